/*
 * Connects the battle's buttons to their actions and carries those out by showing or hiding panels
 * and setting the time scale. A press goes to the director, which is the one object the listeners
 * hold. Pausing is nothing but a time scale of 0, so each way of opening a pausing panel needs a
 * way out that sets it again.
 */
#include "battle/BattleHud.h"

#include <functional>

#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "battle/ShowHide.h"
#include "battle/SoundController.h"
#include "battle/StatusPanel.h"
#include "battle/Sun.h"
#include "data/GameDefine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using battle::show;

namespace {

// A null source is silently skipped, so callers need not check for a missing sound.
void playSound(engine::AudioSource* source) {
    if (source) source->play();
}

}  // namespace

BattleHud::BattleHud(MainController& director) : director_(director) {}

void BattleHud::wireControls() {
    MainController* d = &director_;
    // Every press clicks.
    auto on = [d](engine::Button* b, std::function<void()> f) {
        if (!b) return;
        // Clearing first keeps one listener per button if the controls are wired again; otherwise
        // a press would act twice.
        b->removeAllListeners();
        b->addListener([d, f = std::move(f)] {
            // Looked up at each press, so a sound controller set after the wiring is heard too.
            playSound(d->soundController ? d->soundController->seButton : nullptr);
            f();
        });
    };
    on(d->btnQuick, [d] { d->quickEvent(); });
    on(d->btnNext, [d] { d->nextStep(); });
    on(d->btnPause, [d] { d->showStatusScene(); });
    on(d->btnPauseBack, [d] { d->pauseOut(); });
    on(d->btnMenu, [d] {
        show(d->panelPause, true);
        playSound(d->soundController ? d->soundController->sePanel : nullptr);
        d->pauseIn();
    });
    on(d->btnStop, [d] { d->OnClickStopGameButton(); });
    on(d->btnStopOk, [d] { d->OnClickStopGameOkButton(); });
    on(d->btnStopCancel, [d] { d->OnClickStopGameCancelButton(); });
}

void BattleHud::quickEvent() {
    show(director_.btnQuick, false);
    director_.setTimeScale(GameDefine::EVENT_SPEED_QUICK);
    show(director_.btnNext, false);
}

void BattleHud::pauseIn() {
    director_.setTimeScale(0);
}

void BattleHud::pauseOut() {
    show(director_.panelPause, false);
    // Returns to 1 whatever the speed was before, so a fast-forward does not outlast a pause.
    director_.setTimeScale(1);
}

void BattleHud::showStatusScene() {
    director_.setTimeScale(0);
    show(director_.lightPanel, true);
    panelSound();
    if (director_.lightPanel) director_.lightPanel->reload();
}

void BattleHud::closeStatus(bool change) {
    show(director_.lightPanel, false);
    // Also hides the pause panel, so closing the lights leads straight back to the fight.
    pauseOut();
    if (change && director_.sun) director_.sun->changeLace();
}

void BattleHud::OnClickStopGameButton() {
    showStopGamePanel();
}

void BattleHud::OnClickStopGameOkButton() {
    if (stopGameFlg) return;
    // Set before leaving, because the dialog still takes presses while the next scene loads: a
    // second OK would load it again, and Cancel is ignored from here on.
    stopGameFlg = true;
    director_.goChapter();
}

void BattleHud::OnClickStopGameCancelButton() {
    if (!stopGameFlg) hideStopGamePanel();
}

void BattleHud::showStopGamePanel() {
    show(director_.stopGamePanel, true);
    panelSound();
}

void BattleHud::panelSound() {
    playSound(director_.soundController ? director_.soundController->sePanel : nullptr);
}

void BattleHud::hideStopGamePanel() {
    show(director_.stopGamePanel, false);
}

void BattleHud::updateMoney() {
    if (director_.statusPanel) director_.statusPanel->updateTextMoney();
}

void BattleHud::showLogo(bool on) {
    show(director_.textLogo, on);
}
