/*
 * Directs a battle: it loads the chapter, advances the fight and turns the sun, and leaves the
 * rest to helpers it owns. start() prepares shared state and must read the chapter before play can
 * begin; update() then lets sound and boss-fall watching run, checks whether the girl is dead,
 * steps the timeline and turns the sun. Other battle classes call the director, which forwards to
 * the timeline, HUD, endings or effects, so they need not know those helpers. gameState gates the
 * fight: outside GamePlay only the two watchers run.
 */
#include "battle/MainController.h"

#include "battle/BattleEffects.h"
#include "battle/BattleEndings.h"
#include "battle/BattleHud.h"
#include "battle/BattleSounds.h"
#include "battle/BattleTimeline.h"
#include "battle/Girl.h"
#include "battle/LightPanel.h"
#include "battle/ShowHide.h"
#include "battle/SoundController.h"
#include "battle/StatusPanel.h"
#include "battle/Sun.h"
#include "battle/SunLight.h"
#include "battle/fx/BossFall.h"
#include "data/DebugDefine.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKinds.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/JsonError.h"
#include "engine/data/ResourceStore.h"
#include "engine/device/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using battle::scaleNow;
using battle::show;
using engine::Vec3;
namespace tw = engine::tween;

// The helpers receive *this while the director is still being built. Their constructors may keep
// the reference but must not call back through it, since the helpers created later do not exist
// yet.
MainController::MainController()
    : timeline_(std::make_unique<BattleTimeline>(*this)),
      hud_(std::make_unique<BattleHud>(*this)),
      endings_(std::make_unique<BattleEndings>(*this)),
      effects_(std::make_unique<BattleEffects>(*this)),
      sounds_(std::make_unique<BattleSounds>(*this)),
      bossFall_(std::make_unique<BossFall>(*this)) {}
// Defined here, where the helper types are complete, because unique_ptr needs the full type to
// delete them.
MainController::~MainController() = default;

void MainController::readFields(const engine::FieldReader& r) {
    r.readComponent("soundController", soundController);
    r.readComponent("sun", sun);
    r.readComponent("girl", girl);
    r.read("preMoney", preMoney);
    r.read("preMoon", preMoon);
    r.readObject("mainCamera", mainCamera);
    r.readComponent("statusPanel", statusPanel);
    r.readComponent("lightPanel", lightPanel);
    r.readComponent("textStory", textStory);
    r.readObject("panelPause", panelPause);
    r.readComponent("btnPauseBack", btnPauseBack);
    r.readObject("stopGamePanel", stopGamePanel);
    r.readComponent("btnPause", btnPause);
    r.readComponent("btnQuick", btnQuick);
    r.readComponent("btnNext", btnNext);
    r.readObject("enemyLayer", enemyLayer);
    r.readComponent("helpImg", helpImg);
    r.readComponent("helpGirlImg", helpGirlImg);
    r.readObject("goEffectThunder", goEffectThunder);
    r.readComponent("textLogo", textLogo);
    r.readComponent("btnMenu", btnMenu);
    r.readComponent("btnStop", btnStop);
    r.readComponent("btnStopOk", btnStopOk);
    r.readComponent("btnStopCancel", btnStopCancel);
}

void MainController::bind() {
    hud_->wireControls();
}

::GameState& MainController::sharedState() const {
    // The leading :: picks the free function; inside the class, gameState means the member that
    // holds the phase of play.
    return ::gameState(engine());
}

// The director's sequences end with the battle scene: a story line still showing when the
// player leaves must not call back into a director that is gone.
std::shared_ptr<tw::Sequence> MainController::newSequence() {
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(weak_from_this());
    return seq;
}

void MainController::setTimeScale(float s) {
    // Setting the scale it already has does nothing, so the trace records changes only.
    if (engine().time().timeScale() == s) return;
    engine().time().setTimeScale(s);
    engine::Trace::to(engine(), "timescale", {{"value", s}});
}

bool MainController::isHeld() const {
    auto* input = engine().services().find<engine::Input>();
    // Without an input service this counts as not held, and the sun turns the released way.
    return input && input->isHeld();
}

// Order matters here: the chapter has to load before its sounds, the timeline and the switch to
// GamePlay, because each of these depends on it having been read.
void MainController::start() {
    GameManager& manager = sharedState().gameManager();
    PrefUtils& prefs = sharedState().prefUtils();
    LangUtils& lang = sharedState().langUtils();
    // 1: the title only shows while a game-over screenshot is taken.
    showLogo(false);
    if (textLogo) {
        lang.applyLangForText(*textLogo, LangUtils::KEY::MAIN_APP_TITLE);
        lang.applyFontForText(*textLogo);
    }
    if (textStory) lang.applyFontForText(*textStory);
    effects_->flashLimiter().setReduced(prefs.loadReduceFlash());
    // 2
    manager.initLightInfoUsed();
    if (!manager.lightInfoList.empty()) {
        // Each battle with a filled light list starts on its first light, whatever was equipped
        // before.
        manager.currentLightInfo = manager.lightInfoList.front();
    }
    // 3
    loadChapter(manager.currentChapterInfo.chapterId);
    // Returning here also leaves gameState at GamePrepare, so update() does not step a timeline
    // that has no chapter.
    if (!currentChapterInfo) return;  // routed back to chapter select
    if (soundController) soundController->loadChapterSound(*currentChapterInfo);
    // 4
    manager.currentChapterClear = false;
    manager.battleFlg = false;
    gameState = GameState::GamePlay;
    timeline_->begin();
    // 5
    if (sun) sun->transform().setPosition({0, 10, 0});
    show(panelPause, false);
    if (textStory) {
        auto s = newSequence();
        // Hides the story text through its alpha and leaves its object active, so a later fade-in
        // is enough to show a line.
        s->append(tw::fadeTo(textStory, textStory->gameObject()->shared_from_this(), 0, 0.01f));
    }
    // 6
    updateMoney();
    // These two buttons are shrunk to nothing here and deactivated further down, so showing them
    // takes both an active object and a restored scale.
    scaleNow(btnPause, 0);
    scaleNow(btnQuick, 0);
    // 7
    if (girl) sharedState().gameSettings().GIRL_POSITION = girl->transform().position();
    // 8
    if (soundController && soundController->bgmStage01) soundController->bgmStage01->play();
    // 9
    if (!manager.currentSaveId.empty()) skipEvent();
    // 10
    show(btnPause, false);
    show(btnQuick, false);
    show(btnNext, false);
    show(lightPanel, false);
    show(stopGamePanel, false);
    show(helpImg, false);
    show(helpGirlImg, false);
    show(goEffectThunder, false);
    // 11
    if (manager.isTutorial() && girl) {
        // Raised before fullCare, so that call already sees the doubled maximum.
        girl->maxHp *= 2;
        girl->fullCare();
    }
    // 12
    prefs.saveStartCnt(prefs.loadStartCnt() + 1);
}

// Reads the chapter, creates its stage and writes the title. On failure currentChapterInfo is left
// null, which is how start() knows to stop.
void MainController::loadChapter(const std::string& chapterId) {
    GameManager& manager = sharedState().gameManager();
    LangUtils& lang = sharedState().langUtils();
    auto* store = engine().services().find<engine::ResourceStore>();
    auto text = store ? store->text(ChapterInfo::resourcePath(chapterId)) : nullptr;
    try {
        // A missing chapter is thrown as the same error that unreadable JSON gives, so both end in
        // the one catch below: logged, chapter dropped, back to chapter select.
        if (!text) throw engine::JsonError("(root)", "chapter not found: " + chapterId);
        currentChapterInfo = std::make_unique<ChapterInfo>(ChapterInfo::fromJson(*text));
    } catch (const engine::JsonError& e) {
        engine::Log::line(std::string("chapter could not be read: ") + e.what());
        currentChapterInfo.reset();
        // Moved out of GamePlay before leaving, so no fight is run without a chapter.
        gameState = GameState::GamePrepare;
        goChapter();
        return;
    }
    engine().instantiate("Prefab/Stage/" + currentChapterInfo->stageGround, {0, 0, 0});
    if (statusPanel && statusPanel->textChapter) {
        lang.applyLangForText(*statusPanel->textChapter, manager.currentChapterInfo.no);
        if (manager.modeHard) {
            // Adds to the text that applyLangForText has just set, so it has to come after that
            // call or the suffix would be overwritten.
            statusPanel->textChapter->setText(statusPanel->textChapter->text() + "  " +
                                              lang.Get(LangUtils::KEY::CHAPTER_MODE_HARD));
        }
        statusPanel->textChapter->gameObject()->setActive(true);
    }
}

void MainController::update() {
    // Sound and picture first: they only watch, and still have work once the fight is over.
    sounds_->watch();
    bossFall_->watch();
    if (gameState != GameState::GamePlay) return;
    // Checked ahead of the timeline, so the update that finds her dead starts no further story or
    // enemy events.
    if (girl && girl->girlState == Girl::GirlState::Dead) {
        gameover();
        return;
    }
    timeline_->step(engine().time().deltaTime());
    turnSun();
}

void MainController::turnSun() {
    if (!sun) return;
    bool rotate = sun->isRotate();
    if (rotate && sun->getCurrentSunLight()) {
        // Scaled by frame time, so the turning rate does not depend on the frame rate: speed 1.5
        // over 0.02 seconds gives 1.5 * 0.02 * 40 = 1.2, or 60 a second. Holding turns one way and
        // releasing turns back, so the sun does not rest while it may rotate.
        float step = sun->getCurrentSunLight()->speed * engine().time().deltaTime() * 40.0f;
        sun->transform().rotate(isHeld() ? step : -step);
    }
    // Pausing is possible only while the sun may rotate; at other times the button is disabled.
    if (btnPause) btnPause->setInteractable(rotate);
    // While the Sun turns, a pad's buttons are the hold: no menu focus to click by accident.
    auto* focus = engine().services().find<engine::FocusNavigator>();
    // The time scale test leaves menu focus working while time is stopped.
    if (focus && rotate && engine().time().timeScale() > 0) focus->holdOnly();
}

// Creates an enemy of the given kind under the enemy layer, or without a parent if there is no
// layer. Returns null when the template cannot be created or holds no Enemy, so callers must
// check.
Enemy* MainController::createEnemy(EventEnemy::EnemyId id, Vec3 posi) {
    const char* path = EnemyKinds::forId(id).templatePath;
    engine::GameObject* obj =
        engine().instantiate(path, posi, enemyLayer ? &enemyLayer->transform() : nullptr);
    Enemy* enemy = obj ? obj->getComponent<Enemy>() : nullptr;
    if (!enemy) {
        engine::Log::line(std::string("enemy template has no enemy: ") + path);
        // Removes the object that turned out to hold no Enemy, so it does not stay behind in the
        // scene.
        if (obj) engine().destroy(obj);
        return nullptr;
    }
    // Set before the adjustments below, so the enemy already knows its director and kind when they
    // run.
    enemy->mainController = this;
    enemy->enemyId = id;
    if (sharedState().gameManager().modeHard) enemy->applyHardMode();
    // Comes after hard mode, so the tenth is taken from whatever maximum that left: 200 becomes
    // 20. fullCare follows because the maximum has changed.
    if (sharedState().debugDefine().DEBUG_ENEMY_WEAK) {
        enemy->maxHp = enemy->maxHp / 10;
        enemy->fullCare();
    }
    return enemy;
}

void MainController::battleStart() {
    sharedState().gameManager().battleFlg = true;
    engine::Trace::to(engine(), "battle", {{"on", true}});
    if (girl && girl->seqWalk) {
        girl->seqWalk->restart();
        girl->seqWalk->play();
    }
    if (btnNext) {
        // Disabled at once, as the button stays on screen for the half second it takes to shrink
        // and could otherwise be pressed again.
        btnNext->setInteractable(false);
        auto s = newSequence();
        s->append(tw::scaleTo(btnNext->gameObject(), Vec3{0, 0, 0}, 0.5f));
        s->appendCallback([this] { btnNext->gameObject()->setActive(false); });
    }
}

void MainController::battleStop() {
    sharedState().gameManager().battleFlg = false;
    engine::Trace::to(engine(), "battle", {{"on", false}});
    if (girl) {
        girl->pauseWalk();
        girl->invisibleStatus();
    }
}

// Forwarded to the class that owns the concern.
void MainController::nextEvent() {
    timeline_->nextEvent();
}
void MainController::skipEvent() {
    timeline_->skipEvent();
}
void MainController::nextStep() {
    timeline_->nextStep();
}
void MainController::fireTrigger(const std::string& triggerId) {
    timeline_->fireTrigger(triggerId);
}
int MainController::bossesFallen() const {
    return bossFall_->fallen();
}

Enemy* MainController::currentBoss() const {
    return timeline_->currentBoss();
}

void MainController::quickEvent() {
    hud_->quickEvent();
}
void MainController::pauseIn() {
    hud_->pauseIn();
}
void MainController::pauseOut() {
    hud_->pauseOut();
}
void MainController::showStatusScene() {
    hud_->showStatusScene();
}
// The light panel passes true after a light is paid for and equipped, false when the player backs
// out.
void MainController::closeStatus(bool change) {
    hud_->closeStatus(change);
}
void MainController::OnClickStopGameButton() {
    hud_->OnClickStopGameButton();
}
void MainController::OnClickStopGameOkButton() {
    hud_->OnClickStopGameOkButton();
}
void MainController::OnClickStopGameCancelButton() {
    hud_->OnClickStopGameCancelButton();
}
void MainController::showStopGamePanel() {
    hud_->showStopGamePanel();
}
void MainController::hideStopGamePanel() {
    hud_->hideStopGamePanel();
}
void MainController::updateMoney() {
    hud_->updateMoney();
}
void MainController::showLogo(bool on) {
    hud_->showLogo(on);
}

void MainController::gameClear() {
    endings_->gameClear();
}
// Called by update() when the girl is found dead.
void MainController::gameover() {
    endings_->gameover();
}
void MainController::gameFinish() {
    endings_->gameFinish();
}
void MainController::goShop() {
    endings_->goShop();
}
void MainController::goEnding() {
    endings_->goEnding();
}
void MainController::goReview() {
    endings_->goReview();
}
void MainController::goInterAd() {
    endings_->goInterAd();
}
// Also reached from loadChapter() when the chapter cannot be read, so it has to work while
// currentChapterInfo is null.
void MainController::goChapter() {
    endings_->goChapter();
}
void MainController::goContinue() {
    endings_->goContinue();
}
void MainController::goGameover() {
    endings_->goGameover();
}

void MainController::dropMoney(int drop, Vec3 posi) {
    effects_->dropMoney(drop, posi);
}
void MainController::dropMoon(int drop, Vec3 posi) {
    effects_->dropMoon(drop, posi);
}
void MainController::moveCameraForDelete() {
    effects_->moveCameraForDelete();
}
void MainController::moveCameraForShake() {
    effects_->moveCameraForShake();
}
void MainController::moveCameraForShakeSmall() {
    effects_->moveCameraForShakeSmall();
}
void MainController::effectThunder() {
    effects_->effectThunder();
}
// The reference points into effects_, so it must not be kept beyond the director's life. start()
// sets the limiter from the player's reduced-flash preference.
FlashLimiter& MainController::flashLimiter() {
    return effects_->flashLimiter();
}
// Goes straight to the sun and not through a helper; without a sun the call is ignored.
void MainController::addDamageToSun(float damageTime) {
    if (sun) sun->addDamage(damageTime);
}
