/*
 * Builds the trophy screen from the stored chapter results and shares a picture of it. On start
 * the labels and buttons are set up, the game manager loads, and buildList makes a row per listed
 * trophy, with judge deciding which are won. The two counters filled during that pass become the
 * status text, which shareText later reads back from the label. Sharing runs as a timed sequence,
 * so its steps happen after goShare has returned. Widgets that are not wired up are skipped, while
 * the counting goes on without them.
 */
#include "screens/TrophyController.h"

#include "data/CollectionLists.h"
#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/ScreenParts.h"
#include "screens/TrophyListItem.h"
#include "services/ShareSheet.h"

namespace tw = engine::tween;
using P = ScreenParts;

void TrophyController::readFields(const engine::FieldReader& r) {
    r.readObject("contents", contents);
    r.read("preTrophyListItem", preTrophyListItem);
    r.readComponent("textStatus", textStatus);
    r.readComponent("textTitle", textTitle);
    r.readComponent("btnShare", btnShare);
    r.readComponent("btnBack", btnBack);
}

void TrophyController::start() {
    LangUtils& lang = gameState(engine()).langUtils();
    P::label(lang, btnShare, LangUtils::KEY::SHARE_BTN_YES);
    P::label(lang, btnBack, LangUtils::KEY::BOOK_BTN_BACK);
    if (textTitle) {
        lang.applyLangForText(*textTitle, LangUtils::KEY::ARCHIVE_LABEL_TROPHY);
        lang.applyFontForText(*textTitle);
    }
    P::bind(btnShare, [this] { goShare(); });
    P::bind(btnBack, [this] { goBack(); });
    // The load comes before buildList, which asks the game manager for the chapter list and for
    // whether hard mode is open.
    gameState(engine()).gameManager().load();
    trophies = CollectionLists(engine().services().find<engine::ResourceStore>())
                   .trophies(lang.getCurrentLang());
    buildList();
}

// Starts from nothing each time: old rows are destroyed and both counters reset, so a second call
// does not add to the first. Hard trophies are left out of the total while hard mode is closed:
// with 10 trophies, 3 of them hard, and 2 others won, the status reads "2/7".
void TrophyController::buildList() {
    deleteAllChildren(contents);
    wonCount = 0;
    shownCount = 0;
    float height = 0;
    const bool hardOpen = gameState(engine()).gameManager().isHardOpened();
    for (size_t i = 0; i < trophies.trophyList.size(); ++i) {
        const TrophyInfo& trophy = trophies.trophyList[i];
        if (trophy.mode == TrophyUtils::MODE_HARD && !hardOpen) continue;
        // The index passed on is the place in the full list, so it skips numbers where hard
        // trophies were left out.
        addRow(static_cast<int>(i), trophy);
        ++shownCount;
    }
    if (contents) {
        for (engine::Transform* t : contents->transform().children()) {
            // Rows destroyed at the top of this method can still be among the children here;
            // counting them would make the list too tall.
            if (t->gameObject()->isDestroyed()) continue;
            if (auto* rect = t->gameObject()->getComponent<engine::UiRect>())
                height += rect->size().y;
        }
        // The height becomes the sum of the live rows, so 7 rows of 100 give 700; the width part
        // stays as it was.
        if (auto* rect = contents->getComponent<engine::UiRect>())
            rect->setSizeDelta({rect->sizeDelta().x, height});
    }
    if (textStatus)
        textStatus->setText(std::to_string(wonCount) + "/" + std::to_string(shownCount));
}

// The row may be null, when there is no container or the prefab gives no TrophyListItem. The
// trophy is still judged, counted and traced then, so the status does not depend on the row being
// built.
void TrophyController::addRow(int index, const TrophyInfo& trophy) {
    engine::GameObject* o =
        contents ? engine().instantiate(preTrophyListItem, {0, 0, 0}, &contents->transform())
                 : nullptr;
    TrophyListItem* row = o ? o->getComponent<TrophyListItem>() : nullptr;
    if (row && row->textTitle) row->textTitle->setText(trophy.title);
    if (row && row->textDetail) row->textDetail->setText(trophy.detail);
    const bool won = judge(row, trophy);
    if (won) ++wonCount;
    if (row && row->imgTrophy) {
        row->imgTrophy->setSprite(won ? TROPHY_ON : TROPHY_OFF);
        row->imgTrophy->setColor(won ? CUP_WON : CUP_DIM);
    }
    engine::Trace::to(
        engine(), "trophy",
        {{"id", index}, {"title", trophy.title}, {"mode", trophy.mode}, {"won", won}});
}

// Every chapter of the list is judged, so a mark can show where a trophy still fails.
bool TrophyController::judge(TrophyListItem* row, const TrophyInfo& trophy) {
    const auto& chapters = gameState(engine()).gameManager().chapterList.chapterInfoList;
    // Starting from "not empty" keeps a trophy from counting as won when there are no chapters to
    // judge.
    bool all = !chapters.empty();
    for (size_t j = 0; j < chapters.size(); ++j) {
        const bool pass =
            gameState(engine()).trophyUtils().checkTrophy(trophy, chapters[j].chapterId);
        // The check is made before this line, outside the &&, so an earlier failure does not cut
        // the later chapters short.
        all = all && pass;
        if (row && j < row->trophyClearImageList.size() && row->trophyClearImageList[j])
            row->trophyClearImageList[j]->setActive(pass);
    }
    if (row) {
        // A row can have more marks than there are chapters. With 5 chapters and 8 marks, marks 5
        // to 7 are surplus, and their parent slot is hidden so that no empty place is left
        // showing.
        for (size_t j = chapters.size(); j < row->trophyClearImageList.size(); ++j) {
            if (engine::GameObject* mark = row->trophyClearImageList[j]) {
                if (engine::GameObject* slot = mark->transform().parent()
                                                   ? mark->transform().parent()->gameObject()
                                                   : nullptr)
                    slot->setActive(false);
            }
        }
    }
    return all;
}

void TrophyController::deleteAllChildren(engine::GameObject* container) {
    if (!container) return;
    // The children are copied out first, so destroying them cannot disturb the list being walked.
    std::vector<engine::GameObject*> rows;
    for (engine::Transform* t : container->transform().children()) rows.push_back(t->gameObject());
    for (engine::GameObject* o : rows) engine().destroy(o);
}

std::string TrophyController::shareText() {
    const std::string status = textStatus ? textStatus->text() : std::string();
    return "Trophy " + status +
           " \n\nAndroid/iOS: " + gameState(engine()).gameSettings().URL_BRELLITH_LANDING +
           " \n\n" + gameState(engine()).langUtils().Get(LangUtils::KEY::SHARE_HASHTAG);
}

// Order matters: the buttons shrink to nothing before the capture so they stay out of the picture,
// and grow back after the share call. The share follows the capture by SHARE_WAIT, 2 seconds.
void TrophyController::goShare() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    // The callbacks below hold a bare this, so the sequence is tied to this game object.
    seq->setLink(gameObject()->shared_from_this());
    for (engine::Button* b : {btnShare, btnBack}) {
        if (b) seq->append(tw::scaleTo(b->gameObject(), 0.0f, BUTTON_SCALE_TIME));
    }
    // The path is not known until the first callback runs. Both callbacks hold the same string, so
    // what the capture writes is what the share reads.
    auto image = std::make_shared<std::string>();
    seq->appendCallback([this, image] { *image = capture(); });
    seq->appendInterval(SHARE_WAIT);
    seq->appendCallback([this, image] {
        auto* sheet = engine().services().find<services::ShareSheet>();
        if (!sheet) {
            engine::Log::line("no share sheet");
            return;
        }
        sheet->share(shareText(), "", *image);
    });
    for (engine::Button* b : {btnShare, btnBack}) {
        if (b) seq->append(tw::scaleTo(b->gameObject(), 1.0f, BUTTON_SCALE_TIME));
    }
}

// A failed capture shares the text alone rather than naming a file that is not there.
std::string TrophyController::capture() {
    auto* device = engine().services().find<engine::PlatformServices>();
    std::optional<std::filesystem::path> shot =
        device ? device->captureScreen(SHARE_IMAGE) : std::nullopt;
    if (!shot) engine::Log::line("trophy screenshot failed: sharing the text alone");
    return shot ? shot->string() : std::string();
}

// Japanese and Korean return to the archive scene, the other languages to the chapter scene.
void TrophyController::goBack() {
    const auto lang = gameState(engine()).langUtils().getCurrentLang();
    const bool archive =
        lang == LangUtils::LANGUAGE::JAPANESE || lang == LangUtils::LANGUAGE::KOREA;
    engine().loadScene(archive ? "ArchiveScene" : "ChapterScene", BACK_FADE);
}
