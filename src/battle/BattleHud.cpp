#include "battle/BattleHud.h"

#include <functional>

#include "battle/LightPanel.h"
#include "battle/MainController.h"
#include "battle/ShowHide.h"
#include "battle/StatusPanel.h"
#include "battle/Sun.h"
#include "data/GameDefine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using battle::show;

BattleHud::BattleHud(MainController& director) : director_(director) {}

void BattleHud::wireControls() {
    auto on = [](engine::Button* b, std::function<void()> f) {
        if (!b) return;
        b->removeAllListeners();
        b->addListener(std::move(f));
    };
    MainController* d = &director_;
    on(d->btnQuick, [d] { d->quickEvent(); });
    on(d->btnNext, [d] { d->nextStep(); });
    on(d->btnPause, [d] { d->showStatusScene(); });
    on(d->btnPauseBack, [d] { d->pauseOut(); });
    on(d->btnMenu, [d] {
        show(d->panelPause, true);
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
    director_.setTimeScale(1);
}

void BattleHud::showStatusScene() {
    director_.setTimeScale(0);
    show(director_.lightPanel, true);
    if (director_.lightPanel) director_.lightPanel->reload();
}

void BattleHud::closeStatus(bool change) {
    show(director_.lightPanel, false);
    pauseOut();
    if (change && director_.sun) director_.sun->changeLace();
}

void BattleHud::OnClickStopGameButton() {
    showStopGamePanel();
}

void BattleHud::OnClickStopGameOkButton() {
    if (stopGameFlg) return;
    stopGameFlg = true;
    director_.goChapter();
}

void BattleHud::OnClickStopGameCancelButton() {
    if (!stopGameFlg) hideStopGamePanel();
}

void BattleHud::showStopGamePanel() {
    show(director_.stopGamePanel, true);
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
