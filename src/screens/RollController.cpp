/*
 * Shows the entries of the roll list one after another on a timer, then loads the ending scene.
 * awake() fetches the list and clears the two text fields. From then on update() drives everything
 * through two shared values: the limit of ctEnding, rewritten for each entry, and index, which
 * points at the next entry to show.
 */
#include "screens/RollController.h"

#include "data/CollectionLists.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/data/ResourceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RollController::readFields(const engine::FieldReader& r) {
    r.readComponent("text", text);
    r.readComponent("textName", textName);
    r.readComponent("image", image);
}

void RollController::awake() {
    rollList = CollectionLists(engine().services().find<engine::ResourceStore>()).rollList();
    LangUtils& lang = gameState(engine()).langUtils();
    for (engine::Text* t : {text, textName}) {
        if (!t) continue;
        t->setText("");
        lang.applyFontForText(*t);
    }
}

// The first entry shows on the first frame; each stays its own time.
void RollController::update() {
    ctEnding.update(engine().time().deltaTime());
    if (!ctEnding.isTimeout()) return;
    ctEnding.reset();
    // Reached only once the timer has run out, so the last entry also gets its full time. An empty
    // list goes straight to the ending.
    if (index >= static_cast<int>(rollList.rollList.size())) {
        // Keeps the timer from running out again during the fade, which would request the scene a
        // second time.
        ctEnding.max = NEVER;
        goEnding();
        return;
    }
    const RollInfo& info = rollList.rollList[index];
    showRoll(info);
    ctEnding.max = info.nextEventTime;
    ++index;
}

void RollController::showRoll(const RollInfo& info) {
    const LangUtils& lang = gameState(engine()).langUtils();
    if (text) text->setText(lang.Get(info.text));
    if (textName) textName->setText(lang.Get(info.name));
    if (!image) return;
    bool hard = gameState(engine()).gameManager().modeHard;
    std::string picture = hard ? getRollImgHard(info) : getRollImgNormal(info);
    // An absent picture leaves the frame empty rather than a blank square.
    static constexpr const char* PNG[] = {".png"};
    auto* store = engine().services().find<engine::ResourceStore>();
    // The thumbnail is tested rather than the path, because the folder prefix makes the path
    // non-empty even without one.
    bool there = !info.thumbnail.empty() && store && store->resolve(picture, PNG);
    image->setSprite(there ? picture : std::string());
    image->gameObject()->setActive(there);
}

void RollController::goEnding() {
    engine().loadScene("EndingScene", ENDING_FADE);
}

std::string RollController::getRollImgNormal(const RollInfo& info) {
    return "Roll/Img/" + info.thumbnail;
}

std::string RollController::getRollImgHard(const RollInfo& info) {
    return getRollImgNormal(info) + "_color";
}
