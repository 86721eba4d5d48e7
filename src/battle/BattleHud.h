#pragma once

class MainController;

// The battle screen's controls around the fight: the fast-forward, pause and light-change
// buttons, the light panel, the stop-game dialog, the orb count and the title.
class BattleHud {
  public:
    explicit BattleHud(MainController& director);

    // Once the player confirmed stopping, the dialog does nothing more.
    bool stopGameFlg = false;

    void wireControls();
    void quickEvent();
    void pauseIn();
    void pauseOut();
    void showStatusScene();
    void closeStatus(bool change);
    void OnClickStopGameButton();
    void OnClickStopGameOkButton();
    void OnClickStopGameCancelButton();
    void showStopGamePanel();
    void hideStopGamePanel();
    void updateMoney();
    void showLogo(bool show);

  private:
    void panelSound();

    MainController& director_;
};
