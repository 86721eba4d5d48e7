/*
 * Shows the picture for the current mode, brings in the caption and the buttons on one timed
 * sequence, and lets the player share or leave. share() runs a second sequence: hide the buttons,
 * capture the screen, open the share sheet, bring the buttons back. The capture and the sheet are
 * separate callbacks, so the file path travels between them in capturedImage_.
 */
#include "screens/ShareController.h"

#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/GameObject.h"
#include "engine/device/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/StoryTweens.h"

namespace tw = engine::tween;

void ShareController::readFields(const engine::FieldReader& r) {
    r.readComponent("imageNormal", imageNormal);
    r.readComponent("imageHard", imageHard);
    r.readComponent("btnShare", btnShare);
    r.readComponent("btnBack", btnBack);
    r.readComponent("imageText", imageText);
}

// The caption fades in at 2 s; the buttons have grown by 5.61 s.
void ShareController::start() {
    GameState& state = gameState(engine());
    bool hard = state.gameManager().modeHard;
    if (imageHard) imageHard->gameObject()->setActive(hard);
    if (imageNormal) imageNormal->gameObject()->setActive(!hard);
    auto seq = StoryTweens::sequence(engine(), gameObject());
    // The buttons start at zero size; the sequence below grows them, the share button first.
    for (engine::Button* b : {btnShare, btnBack}) {
        if (b) b->gameObject()->transform().setLocalScale({0, 0, 0});
    }
    if (btnShare) {
        state.langUtils().applyLangForButton<engine::Text>(*btnShare->gameObject(),
                                                           LangUtils::KEY::SHARE_BTN_YES);
        state.langUtils().applyFontForButton<engine::Text>(*btnShare->gameObject());
        btnShare->removeAllListeners();
        btnShare->addListener([this] { share(); });
    }
    if (btnBack) {
        btnBack->removeAllListeners();
        btnBack->addListener([this] { back(); });
    }
    if (imageText) {
        std::weak_ptr<void> life = imageText->gameObject()->shared_from_this();
        // A near-instant fade to zero hides the caption first, so that the later fade has
        // something to bring in.
        seq->append(tw::fadeTo(imageText, life, 0, 0.01f));
        seq->appendInterval(2.0f);
        seq->append(tw::fadeTo(imageText, life, 1, 1.0f));
        seq->appendInterval(1.5f);
    } else {
        // Stands in for the caption steps, 0.01 + 2 + 1 + 1.5 = 4.51 s, so the buttons arrive at
        // the same moment without a caption.
        seq->appendInterval(4.51f);
    }
    if (btnShare) seq->append(tw::scaleTo(btnShare->gameObject(), 1.0f, 0.3f));
    seq->appendInterval(0.5f);
    if (btnBack) seq->append(tw::scaleTo(btnBack->gameObject(), 1.0f, 0.3f));
}

// The buttons step out of the picture while it is taken.
void ShareController::share() {
    auto seq = StoryTweens::sequence(engine(), gameObject());
    // Appended before the callback, so the capture waits until both buttons have shrunk, 0.1 s
    // each and one after the other.
    scaleButtons(*seq, 0, 0.1f);
    seq->appendCallback([this] {
        auto* device = engine().services().find<engine::PlatformServices>();
        // A missing platform service and a failed capture both end up as an empty optional.
        auto file = device ? device->captureScreen(IMAGE_FILE) : std::nullopt;
        if (!file) engine::Log::line("share: no screen capture; sharing the text alone");
        // Written on failure too, so a path from an earlier share is not used again.
        capturedImage_ = file ? file->string() : std::string();
    });
    // With both buttons present the sheet opens 2.2 s after the press: 0.2 s of shrinking and this
    // pause.
    seq->appendInterval(2.0f);
    seq->appendCallback([this] { openShareSheet(); });
    scaleButtons(*seq, 1, 0.1f);
}

void ShareController::openShareSheet() {
    gameState(engine()).gameManager().shareClear(capturedImage_);
}

void ShareController::scaleButtons(tw::Sequence& seq, float scale, float seconds) {
    // Appended, not joined: the buttons scale in turn, and a missing one takes no time.
    for (engine::Button* b : {btnShare, btnBack}) {
        if (b) seq.append(tw::scaleTo(b->gameObject(), scale, seconds));
    }
}

void ShareController::back() {
    GameManager& manager = gameState(engine()).gameManager();
    engine().loadScene(manager.currentChapterFirstClear ? "OpenScene" : "ChapterScene", FADE);
}
