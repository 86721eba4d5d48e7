/*
 * Plays one timed sequence and leaves the screen from the callback at its end. The sequence takes
 * 12.5 s with or without a text, so a missing text changes nothing about when the scene ends.
 */
#include "screens/OpenController.h"

#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;

void OpenController::readFields(const engine::FieldReader& r) {
    r.readComponent("textMsg", textMsg);
}

// On screen from 1.0 s to 12.5 s, red from 6.5 s.
void OpenController::start() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    if (textMsg) {
        gameState(engine()).langUtils().applyLangForText(*textMsg, LangUtils::KEY::OPEN_MSG_HARD);
        gameState(engine()).langUtils().applyFontForText(*textMsg);
        std::weak_ptr<void> life = textMsg->gameObject()->shared_from_this();
        // A second, separate sequence takes the text to alpha 0 in 0.01 s, while the main one is
        // still in its first 1.0 s wait, so the later fade to 1 starts from an invisible text.
        auto first = engine().service<tw::TweenManager>().sequence();
        first->setLink(life);
        first->append(tw::fadeTo(textMsg, life, 0, 0.01f));
        seq->appendInterval(1.0f);
        seq->append(tw::fadeTo(textMsg, life, 1, 0.5f));
        seq->appendInterval(5.0f);
        seq->append(tw::colorTo(textMsg, life, {1, 0, 0, 1}, 1.0f));
        seq->appendInterval(5.0f);
    } else {
        // Matches the other branch: 1.0 + 0.5 + 5.0 + 1.0 + 5.0 = 12.5.
        seq->appendInterval(12.5f);
    }
    seq->appendCallback([this] { leave(); });
}

void OpenController::leave() {
    // Both conditions must hold: a stored count of 2 goes to chapter select even after the last
    // chapter.
    if (gameState(engine()).prefUtils().loadReviewClicked() <= 1 &&
        gameState(engine()).gameManager().currentChapterInfo.chapterId ==
            GameManager::CHAPTER_LAST) {
        goReview();
    } else {
        goChapter();
    }
}

void OpenController::goChapter() {
    engine().loadScene("ChapterScene", FADE);
}

void OpenController::goReview() {
    engine().loadScene("ReviewScene", FADE);
}
