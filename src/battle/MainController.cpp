#include "battle/MainController.h"

#include <fmt/format.h>

#include "battle/Girl.h"
#include "battle/SoundController.h"
#include "battle/StatusController.h"
#include "battle/StatusPanel.h"
#include "battle/Sun.h"
#include "battle/SunLight.h"
#include "data/DebugDefine.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "enemies/Enemy.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Vec3;
namespace tw = engine::tween;

MainController::MainController() = default;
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
    wireControls();
}

void MainController::wireControls() {
    auto on = [](engine::Button* b, std::function<void()> f) {
        if (!b) return;
        b->removeAllListeners();
        b->addListener(std::move(f));
    };
    on(btnQuick, [this] { quickEvent(); });
    on(btnNext, [this] { nextStep(); });
    on(btnPause, [this] { showStatusScene(); });
    on(btnPauseBack, [this] { pauseOut(); });
    on(btnMenu, [this] {
        if (panelPause) panelPause->setActive(true);
        pauseIn();
    });
    on(btnStop, [this] { OnClickStopGameButton(); });
    on(btnStopOk, [this] { OnClickStopGameOkButton(); });
    on(btnStopCancel, [this] { OnClickStopGameCancelButton(); });
}

::GameState& MainController::sharedState() const {
    return ::gameState(engine());
}

std::shared_ptr<tw::Sequence> MainController::newSequence() {
    return engine().service<tw::TweenManager>().sequence();
}

void MainController::setTimeScale(float s) {
    if (engine().time().timeScale() == s) return;
    engine().time().setTimeScale(s);
    engine::Trace::to(engine(), "timescale", {{"value", s}});
}

bool MainController::isHeld() const {
    auto* input = engine().services().find<engine::Input>();
    return input && input->isHeld();
}

namespace {
void show(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
template <class C>
void show(C* c, bool on) {
    if (c) c->gameObject()->setActive(on);
}
template <class C>
void scaleNow(C* c, float s) {
    if (c) c->transform().setLocalScale({s, s, s});
}
}  // namespace

void MainController::start() {
    // 1: the title only shows while a game-over screenshot is taken.
    showLogo(false);
    if (textLogo) {
        sharedState().langUtils().applyLangForText(*textLogo, LangUtils::KEY::MAIN_APP_TITLE);
        sharedState().langUtils().applyFontForText(*textLogo);
    }
    if (textStory) sharedState().langUtils().applyFontForText(*textStory);
    // 2
    sharedState().gameManager().initLightInfoUsed();
    if (!sharedState().gameManager().lightInfoList.empty()) {
        sharedState().gameManager().currentLightInfo =
            sharedState().gameManager().lightInfoList.front();
    }
    // 3
    loadChapter(sharedState().gameManager().currentChapterInfo.chapterId);
    if (!currentChapterInfo) return;  // routed back to chapter select
    if (soundController) soundController->loadChapterSound(*currentChapterInfo);
    // 4
    sharedState().gameManager().currentChapterClear = false;
    sharedState().gameManager().battleFlg = false;
    gameState = GameState::GamePlay;
    ctEvent = engine::CountTimer(0.1f);
    seqText = newSequence();
    // 5
    if (sun) sun->transform().setPosition({0, 10, 0});
    show(panelPause, false);
    if (textStory) {
        auto s = newSequence();
        s->append(tw::fadeTo(textStory, textStory->gameObject()->shared_from_this(), 0, 0.01f));
    }
    // 6
    updateMoney();
    scaleNow(btnPause, 0);
    scaleNow(btnQuick, 0);
    // 7
    if (girl) GameDefine::GIRL_POSITION = girl->transform().position();
    // 8
    if (soundController && soundController->bgmStage01) soundController->bgmStage01->play();
    // 9
    if (!sharedState().gameManager().currentSaveId.empty()) skipEvent();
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
    if (sharedState().gameManager().isTutorial() && girl) {
        girl->maxHp *= 2;
        girl->fullCare();
    }
    // 12
    PrefUtils::saveStartCnt(PrefUtils::loadStartCnt() + 1);
}

void MainController::loadChapter(const std::string& chapterId) {
    auto* store = engine().services().find<engine::ResourceStore>();
    auto text = store ? store->text(ChapterInfo::resourcePath(chapterId)) : nullptr;
    try {
        if (!text) throw engine::JsonError("(root)", "chapter not found: " + chapterId);
        currentChapterInfo = std::make_unique<ChapterInfo>(ChapterInfo::fromJson(*text));
    } catch (const engine::JsonError& e) {
        engine::Log::line(std::string("chapter could not be read: ") + e.what());
        currentChapterInfo.reset();
        gameState = GameState::GamePrepare;
        goChapter();
        return;
    }
    engine().instantiate("Prefab/Stage/" + currentChapterInfo->stageGround, {0, 0, 0});
    if (statusPanel && statusPanel->textChapter) {
        sharedState().langUtils().applyLangForText(
            *statusPanel->textChapter, sharedState().gameManager().currentChapterInfo.no);
        if (sharedState().gameManager().modeHard) {
            statusPanel->textChapter->setText(
                statusPanel->textChapter->text() + "  " +
                sharedState().langUtils().Get(LangUtils::KEY::CHAPTER_MODE_HARD));
        }
        statusPanel->textChapter->gameObject()->setActive(true);
    }
}

void MainController::update() {
    if (gameState != GameState::GamePlay) return;
    if (girl && girl->girlState == Girl::GirlState::Dead) {
        gameover();
        return;
    }
    trackBoss();
    float dt = engine().time().deltaTime();
    ctEvent.update(dt);
    if (ctEvent.isTimeout() && triggerFinished && currentChapterInfo) {
        const auto& events = currentChapterInfo->eventInfoList;
        if (eventIndex < static_cast<int>(events.size())) {
            currentEventInfo = &events[static_cast<size_t>(eventIndex)];
            if (!currentEventInfo->saveId.empty() &&
                currentEventInfo->saveId != sharedState().gameManager().currentSaveId) {
                sharedState().gameManager().currentSaveId = currentEventInfo->saveId;
                engine::Trace::to(engine(), "checkpoint",
                                  {{"saveId", sharedState().gameManager().currentSaveId}});
            }
        } else {
            gameClear();
        }
        if (textStory) textStory->setText("");
        if (currentEventInfo) handleEvent(*currentEventInfo);
    }
    turnSun();
}

void MainController::turnSun() {
    if (!sun) return;
    bool rotate = sun->isRotate();
    if (rotate && sun->getCurrentSunLight()) {
        float step = sun->getCurrentSunLight()->speed * engine().time().deltaTime() * 40.0f;
        sun->transform().rotate(isHeld() ? step : -step);
    }
    if (btnPause) btnPause->setInteractable(rotate);
}

void MainController::handleEvent(const EventInfo& e) {
    // Told once when the timeline takes the event up, not on every frame it stays pending.
    if (tracedEventIndex_ != eventIndex) {
        tracedEventIndex_ = eventIndex;
        int index = currentChapterInfo
                        ? static_cast<int>(&e - currentChapterInfo->eventInfoList.data())
                        : -1;
        engine::Trace::to(
            engine(), "event",
            {{"index", index}, {"type", static_cast<int>(e.type)}, {"saveId", e.saveId}});
    }
    switch (e.type) {
        case EventInfo::Type::Enemy:
            handleEnemyEvent(e);
            break;
        case EventInfo::Type::Story:
            handleStoryEvent(e);
            break;
        case EventInfo::Type::Trigger:
            handleTriggerEvent(e);
            break;
        case EventInfo::Type::Boss:
            handleBossEvent(e);
            break;
        case EventInfo::Type::Sound:
            nextEvent();
            break;  // no payload: consumed
        default:
            nextEvent();
            break;
    }
}

void MainController::handleEnemyEvent(const EventInfo& e) {
    const EventEnemy& ee = e.eventEnemy;
    if (!ee.hard || sharedState().gameManager().modeHard) {
        Enemy* enemy =
            createEnemy(ee.enemyId, {static_cast<float>(ee.x), static_cast<float>(ee.y), 0});
        if (enemy) {
            if (ee.hp >= 1) enemy->setHp(ee.hp);
            if (ee.move) enemy->move();
            if (ee.boss) {
                enemyCurrentBoss = enemy->gameObject()->getRef<Enemy>();
                bossSeen_ = true;
                lastBossHp_ = enemy->hp;
                lastBossMaxHp_ = enemy->maxHp;
            }
            enemy->traceCreated(ee.boss);
        }
    }
    nextEvent();
}

void MainController::handleStoryEvent(const EventInfo& e) {
    const EventStory& st = e.eventStory;
    bool shown = st.mode == EventStory::Mode::Common ||
                 (st.mode == EventStory::Mode::Hard && sharedState().gameManager().modeHard) ||
                 (st.mode == EventStory::Mode::Normal && !sharedState().gameManager().modeHard);
    if (!shown) {
        nextEvent();
        ctEvent.cnt = 9999;
        return;
    }
    std::string line = sharedState().langUtils().GetChapterText(st.text);
    if (textStory) textStory->setText(line);
    engine::Trace::to(engine(), "story", {{"key", st.text}, {"text", line}});
    if (seqText) seqText->kill();
    seqText = newSequence();
    auto life = textStory ? textStory->gameObject()->shared_from_this() : nullptr;
    if (textStory) seqText->append(tw::fadeTo(textStory, life, 1, 1));
    seqText->appendCallback([this] {
        if (!sharedState().gameManager().battleFlg && engine().time().timeScale() < 2 && btnNext) {
            btnNext->gameObject()->setActive(true);
            btnNext->setInteractable(true);
            scaleNow(btnNext, 1);
        }
    });
    seqText->appendInterval(e.nextEventTime - 2);
    if (textStory) seqText->append(tw::fadeTo(textStory, life, 0, 1));
    seqText->appendCallback([this] {
        if (btnNext) btnNext->setInteractable(false);
    });
    nextEvent();
}

void MainController::handleTriggerEvent(const EventInfo& e) {
    if (e.eventTrigger.deleteEnemyId == EventEnemy::EnemyId::None ||
        (enemyLayer && enemyLayer->transform().childCount() == 0)) {
        fireTrigger(e.eventTrigger.triggerId);
        nextEvent();
    }
}

void MainController::trackBoss() {
    if (Enemy* boss = enemyCurrentBoss.get()) {
        lastBossHp_ = boss->hp;
        lastBossMaxHp_ = boss->maxHp;
    }
}

// A gate that no boss was created for passes, so the player is never stuck on broken content.
void MainController::handleBossEvent(const EventInfo& e) {
    Enemy* boss = enemyCurrentBoss.get();
    if (!boss && !bossSeen_) {
        const std::string& chapter = currentChapterInfo ? currentChapterInfo->chapterId : "";
        engine::Log::line(
            fmt::format("boss gate without a boss: {} event {}", chapter, eventIndex));
        nextEvent();
        return;
    }
    bool below = false;
    if (boss) {
        below = boss->isDamagePer(e.eventBoss.damagePer);
    } else if (enemyCurrentBoss.expired() && lastBossMaxHp_ > 0) {
        // The boss is gone: judge by the last life it had (0 once it was killed).
        float per = static_cast<float>(lastBossHp_) / static_cast<float>(lastBossMaxHp_) * 100.0f;
        below = per < static_cast<float>(e.eventBoss.damagePer);
    }
    if (below) nextEvent();
}

Enemy* MainController::currentBoss() const {
    return enemyCurrentBoss.get();
}

void MainController::nextEvent() {
    ctEvent.reset();
    if (currentEventInfo) ctEvent.max = currentEventInfo->nextEventTime;
    ++eventIndex;
}

std::string MainController::enemyTemplateName(EventEnemy::EnemyId id) {
    using Id = EventEnemy::EnemyId;
    switch (id) {
        case Id::Akuma:
            return "EnemyAkuma";
        case Id::Bat:
            return "EnemyBat";
        case Id::Butler:
            return "EnemyButler";
        case Id::Batfat:
            return "EnemyBatfat";
        case Id::Mouse:
            return "EnemyMouse";
        case Id::Father:
            return "EnemyFather";
        case Id::WalfBoss:
            return "EnemyWalfBoss";
        case Id::Dog:
            return "EnemyDog";
        case Id::Walf:
            return "EnemyBat";
        case Id::Snake:
            return "EnemySnake";
        case Id::Automata:
            return "EnemyAutomata";
        case Id::Knight:
            return "EnemyKnight";
        case Id::Gear:
            return "EnemyGear";
        case Id::Majo:
            return "EnemyMajo";
        case Id::Hasami:
            return "EnemyHasami";
        case Id::Zombie:
            return "EnemyZombie";
        case Id::Soul:
            return "EnemySoul";
        case Id::SoulRed:
            return "EnemySoulRed";
        case Id::Moon:
            return "EnemyMoon";
        case Id::Star:
            return "EnemyStar";
        case Id::Meteo:
            return "EnemyMeteo";
        default:
            return "EnemyBat";
    }
}

Enemy* MainController::createEnemy(EventEnemy::EnemyId id, Vec3 posi) {
    std::string name = enemyTemplateName(id);
    engine::GameObject* obj = engine().instantiate("Prefab/Enemy/" + name, posi,
                                                   enemyLayer ? &enemyLayer->transform() : nullptr);
    Enemy* enemy = obj ? obj->getComponent<Enemy>() : nullptr;
    if (!enemy) {
        engine::Log::line("enemy template has no enemy: " + name);
        if (obj) engine().destroy(obj);
        return nullptr;
    }
    enemy->mainController = this;
    enemy->enemyId = id;
    if (sharedState().gameManager().modeHard) {
        enemy->maxHp = static_cast<int>(static_cast<float>(enemy->maxHp) * 1.2f);
        enemy->fullCare();
        enemy->breakDamage = static_cast<int>(static_cast<float>(enemy->breakDamage) * 1.1f);
    }
    if (DebugDefine::DEBUG_ENEMY_WEAK) {
        enemy->maxHp = enemy->maxHp / 10;
        enemy->fullCare();
    }
    return enemy;
}

void MainController::skipEvent() {
    gameState = GameState::GamePrepare;
    const auto& events = currentChapterInfo->eventInfoList;
    while (eventIndex < static_cast<int>(events.size())) {
        currentEventInfo = &events[static_cast<size_t>(eventIndex)];
        if (currentEventInfo->saveId == sharedState().gameManager().currentSaveId) break;
        nextEvent();
    }
    if (eventIndex >= static_cast<int>(events.size())) {
        engine::Log::line("checkpoint not in chapter: " +
                          sharedState().gameManager().currentSaveId);
    }
    auto seq = newSequence();
    if (sun) sun->sunOpeningAppear(*seq);
    seq->appendCallback([this] {
        gameState = GameState::GamePlay;
        battleStart();
        if (sharedState().gameManager().currentSaveId != "boss" && btnPause) {
            auto s = newSequence();
            s->appendCallback([this] { btnPause->gameObject()->setActive(true); });
            s->append(tw::scaleTo(btnPause->gameObject(), Vec3{1, 1, 1}, 0.1f));
        }
    });
}

void MainController::quickEvent() {
    show(btnQuick, false);
    setTimeScale(GameDefine::EVENT_SPEED_QUICK);
    show(btnNext, false);
}

void MainController::nextStep() {
    if (!btnNext || !btnNext->interactable()) return;
    btnNext->setInteractable(false);
    if (seqText) seqText->kill();
    ctEvent.cnt = 9999;
    if (textStory) {
        auto s = newSequence();
        s->append(tw::fadeTo(textStory, textStory->gameObject()->shared_from_this(), 0, 0.3f));
    }
}

void MainController::battleStart() {
    sharedState().gameManager().battleFlg = true;
    engine::Trace::to(engine(), "battle", {{"on", true}});
    if (girl && girl->seqWalk) {
        girl->seqWalk->restart();
        girl->seqWalk->play();
    }
    if (btnNext) {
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

void MainController::pauseIn() {
    setTimeScale(0);
}

void MainController::pauseOut() {
    show(panelPause, false);
    setTimeScale(1);
}

void MainController::showStatusScene() {
    setTimeScale(0);
    show(lightPanel, true);
    if (lightPanel) lightPanel->reload();
}

void MainController::closeStatus(bool change) {
    show(lightPanel, false);
    pauseOut();
    if (change && sun) sun->changeLace();
}

void MainController::OnClickStopGameButton() {
    showStopGamePanel();
}

void MainController::OnClickStopGameOkButton() {
    if (stopGameFlg) return;
    stopGameFlg = true;
    goChapter();
}

void MainController::OnClickStopGameCancelButton() {
    if (!stopGameFlg) hideStopGamePanel();
}

void MainController::showStopGamePanel() {
    show(stopGamePanel, true);
}
void MainController::hideStopGamePanel() {
    show(stopGamePanel, false);
}

void MainController::updateMoney() {
    if (statusPanel) statusPanel->updateTextMoney();
}

void MainController::showLogo(bool on) {
    show(textLogo, on);
}
