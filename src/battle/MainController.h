#pragma once

#include <memory>
#include <string>

#include "data/ChapterInfo.h"
#include "data/EventEnemy.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
namespace tween {
class Sequence;
}
class Button;
class Image;
class Text;
}  // namespace engine

class BattleEffects;
class BattleEndings;
class BattleHud;
class BattleSounds;
class BossFall;
class BattleTimeline;
class Enemy;
class FlashLimiter;
class GameState;
class Girl;
class SoundController;
class LightPanel;
class StatusPanel;
class Sun;

// The director of the battle scene: wires the scene's objects, turns the sun by the held
// touch and offers the operations the other battle objects call. The timeline, the screen's
// controls, the endings and the enemies' effects each have a class of their own.
class MainController : public engine::Behaviour {
  public:
    enum class GameState : int { GamePrepare = 0, GamePlay = 1, GameOver = 2 };

    // Scene references, set in the scene layout.
    SoundController* soundController = nullptr;
    Sun* sun = nullptr;
    Girl* girl = nullptr;
    std::string preMoney;  // template path of the coin that flies to the sun
    std::string preMoon;   // template path of the moon (a continue)
    engine::GameObject* mainCamera = nullptr;
    StatusPanel* statusPanel = nullptr;
    LightPanel* lightPanel = nullptr;
    engine::Text* textStory = nullptr;
    engine::GameObject* panelPause = nullptr;
    engine::Button* btnPauseBack = nullptr;
    engine::GameObject* stopGamePanel = nullptr;
    engine::Button* btnPause = nullptr;
    engine::Button* btnQuick = nullptr;
    engine::Button* btnNext = nullptr;
    engine::GameObject* enemyLayer = nullptr;
    engine::Image* helpImg = nullptr;
    engine::Image* helpGirlImg = nullptr;
    engine::GameObject* goEffectThunder = nullptr;
    engine::Text* textLogo = nullptr;
    // The controls whose operations have no caller but themselves.
    engine::Button* btnMenu = nullptr;        // shows the pause panel
    engine::Button* btnStop = nullptr;        // on the pause panel: stop the battle
    engine::Button* btnStopOk = nullptr;      // the stop dialog's confirm
    engine::Button* btnStopCancel = nullptr;  // and its cancel

    // State.
    std::unique_ptr<ChapterInfo> currentChapterInfo;
    GameState gameState = GameState::GamePrepare;

    MainController();
    ~MainController() override;

    void readFields(const engine::FieldReader& r) override;
    void bind() override;
    void start() override;
    void update() override;

    void loadChapter(const std::string& chapterId);
    Enemy* createEnemy(EventEnemy::EnemyId id, engine::Vec3 posi);
    void battleStart();
    void battleStop();

    // The timeline.
    void nextEvent();
    void skipEvent();
    void nextStep();
    void fireTrigger(const std::string& triggerId);

    // The screen's controls.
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

    // The endings.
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

    // Asked for by enemies.
    void dropMoney(int drop, engine::Vec3 posi);
    void dropMoon(int drop, engine::Vec3 posi);
    void moveCameraForDelete();
    void moveCameraForShake();
    void moveCameraForShakeSmall();
    void effectThunder();
    void addDamageToSun(float damageTime);
    // The battle's flash budget and the player's reduce-flashing choice.
    FlashLimiter& flashLimiter();

    // The boss of the last boss event, or null once it is gone.
    Enemy* currentBoss() const;
    // Whether the primary touch is held this frame (the sun turns by it).
    bool isHeld() const;
    // The global time scale, told to the trace when it changes.
    void setTimeScale(float s);
    std::shared_ptr<engine::tween::Sequence> newSequence();
    // Bosses whose fall has been shown in this battle.
    int bossesFallen() const;
    // The run's game state; in here GameState names the director's own state.
    ::GameState& sharedState() const;

  private:
    void turnSun();

    std::unique_ptr<BattleTimeline> timeline_;
    std::unique_ptr<BattleHud> hud_;
    std::unique_ptr<BattleEndings> endings_;
    std::unique_ptr<BattleEffects> effects_;
    std::unique_ptr<BattleSounds> sounds_;
    std::unique_ptr<BossFall> bossFall_;
};
