#pragma once

#include <string>

class MainController;

// How a battle ends: the clear (saves the result, routes on by chapter), the game over (the
// sun falls, a share picture is taken, routes by checkpoint and continues) and the routes.
class BattleEndings {
  public:
    explicit BattleEndings(MainController& director);

    void gameClear();
    void gameover();
    void gameFinish();
    void goShop();
    void goEnding();
    void goReview();
    void goInterAd();
    void goChapter();
    void goContinue();
    void goGameover();

  private:
    void saveClear();
    std::string clearRoute() const;
    void takeRoute(const std::string& scene);
    std::string gameoverRoute() const;
    void takeSharePicture();
    void routeTo(const std::string& scene, float fade);

    MainController& director_;
    // The clear is taken once: a chapter ending on a trigger would otherwise clear every frame
    // until the next scene has faded in.
    bool cleared_ = false;
};
