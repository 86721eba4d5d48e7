// The set-pieces, the two endings, drops and camera shakes of the battle director.
#include <random>

#include "battle/Girl.h"
#include "battle/MainController.h"
#include "battle/SoundController.h"
#include "battle/StatusPanel.h"
#include "battle/Sun.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "data/TrophyUtils.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyMoon.h"
#include "engine/Engine.h"
#include "engine/Trace.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/platform/PlatformServices.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using engine::Vec3;
namespace tw = engine::tween;

namespace {

// The offset is zero, so the object jumps on the spot and ends where it started; only height,
// count and time vary.
tw::TweenPtr hop(engine::GameObject* o, float height, int jumps, float t) {
    return tw::jumpBy(o, Vec3{0, 0, 0}, height, jumps, t);
}

// A null source is skipped, so callers check the SoundController itself and pass its fields
// without testing each one.
void play(engine::AudioSource* s) {
    if (s) s->play();
}
void stop(engine::AudioSource* s) {
    if (s) s->stop();
}

}  // namespace

// The finish callback goes on the sequence after the trigger's own steps, so triggerFinished turns
// true once they have played. An early return in appendTriggerSteps skips steps but not this
// callback, so a trigger whose object is missing still finishes. The id is captured by value
// because the callback runs after this call has returned.
void MainController::fireTrigger(const std::string& triggerId) {
    triggerFinished = false;
    engine::Trace::to(engine(), "trigger", {{"id", triggerId}});
    auto seq = newSequence();
    appendTriggerSteps(triggerId, *seq);
    seq->appendCallback([this, triggerId] {
        triggerFinished = true;
        engine::Trace::to(engine(), "trigger_end", {{"id", triggerId}});
    });
}

// A branch can do three kinds of work. Direct calls run at once, while the sequence is still being
// built. Steps put on seq play in order and hold back the trigger's finish. Steps put on a
// sequence of their own play alongside, and the trigger doesn't wait for them. Moving a step from
// one kind to another changes when the trigger ends.
void MainController::appendTriggerSteps(const std::string& id, tw::Sequence& seq) {
    Enemy* boss = currentBoss();
    engine::GameObject* bossObj = boss ? boss->gameObject() : nullptr;
    engine::GameObject* sunObj = sun ? sun->gameObject() : nullptr;
    auto bossMusic = [this] {
        if (!soundController) return;
        stop(soundController->bgmStage01);
        play(soundController->bgmBoss01);
    };
    // The boss is looked up again when the callback runs, since it may be gone by then; a pointer
    // taken now could be out of date.
    auto bossStarts = [this] {
        if (Enemy* b = currentBoss()) b->move();
    };
    auto btnObj = btnPause ? btnPause->gameObject() : nullptr;

    if (id == "op_sun_appear") {
        // The sun gets the trigger's sequence, so the steps it appends there count towards the
        // trigger's length.
        if (sun) sun->sunOpeningAppear(seq);
    } else if (id == "sun_appear") {
        if (sun) sun->sunAppear(seq);
    } else if (id == "sun_lightoff") {
        if (sun) sun->sunLightOff(seq);
        // This runs while the sequence is being built, so the battle stops at once and not after
        // the light steps queued on seq.
        battleStop();
    } else if (id == "sun_lighton") {
        if (sun) sun->sunLightOn(seq);
    } else if (id == "sun_lighton_norotate") {
        if (sun) sun->sunLightOnAndNoRotate(seq);
    } else if (id == "battle_stop") {
        battleStop();
    } else if (id == "battle_start") {
        battleStart();
        setTimeScale(GameDefine::EVENT_SPEED_NORMAL);
    } else if (id == "change_light_on") {
        if (!btnObj) return;
        // A separate sequence lets the trigger finish without waiting for the button. The button
        // is activated first, or its growth to full size would not be seen.
        auto own = newSequence();
        own->appendCallback([btnObj] { btnObj->setActive(true); });
        own->append(tw::scaleTo(btnObj, Vec3{1, 1, 1}, 0.5f));
    } else if (id == "change_light_strong") {
        if (!btnObj) return;
        auto own = newSequence();
        own->append(tw::scaleTo(btnObj, Vec3{1.2f, 1.2f, 1}, 0.5f));
        own->append(tw::scaleTo(btnObj, Vec3{1, 1, 1}, 0.5f));
        // One round takes 0.5 s up to 1.2 and 0.5 s back to 1, so five rounds come to 5 s, none of
        // which delays the trigger.
        own->setLoops(5);
    } else if (id == "change_light_off") {
        if (!btnObj) return;
        auto own = newSequence();
        own->append(tw::scaleTo(btnObj, Vec3{0, 0, 0}, 0.5f));
        // Deactivation waits for the shrink to end; done earlier, the button would vanish without
        // the animation.
        own->appendCallback([btnObj] { btnObj->setActive(false); });
    } else if (id == "quick_off") {
        // The speed is reset before the button check, so it goes back to 1 even in a scene without
        // a quick button.
        setTimeScale(1);
        if (!btnQuick) return;
        auto q = btnQuick->gameObject();
        auto own = newSequence();
        own->append(tw::scaleTo(q, Vec3{0, 0, 0}, 0.5f));
        own->appendCallback([q] { q->setActive(false); });
    } else if (id == "quick_on") {
        if (!btnQuick) return;
        auto q = btnQuick->gameObject();
        auto own = newSequence();
        own->appendCallback([q] { q->setActive(true); });
        own->append(tw::scaleTo(q, Vec3{1, 1, 1}, 0.5f));
    } else if (id == "sun_no") {
        if (sunObj) seq.append(hop(sunObj, 0.5f, 3, 1));
        // The pause is outside the check: with a sun the trigger lasts 1 + 1 = 2 s, without one it
        // still lasts 1 s.
        seq.appendInterval(1);
    } else if (id == "sun_kubifuri") {
        if (!sunObj) return;
        // The swing starts with a half-length turn from the middle to 45 degrees, then makes three
        // full swings there and back and returns to 0. The total is 0.5 + 3 * 2 + 0.5 + 1 = 8 s.
        seq.append(tw::rotateTo(sunObj, 45, 0.5f));
        for (int i = 0; i < 3; ++i) {
            seq.append(tw::rotateTo(sunObj, -45, 1));
            seq.append(tw::rotateTo(sunObj, 45, 1));
        }
        seq.append(tw::rotateTo(sunObj, 0, 0.5f));
        seq.appendInterval(1);
    } else if (id == "akuma_appear") {
        if (bossObj) seq.append(tw::moveTo(bossObj, Vec3{5, GameDefine::GIRL_POSITION.x, 0}, 1));
    } else if (id == "akuma_jump") {
        // The stage music stops at once, so the jumps play without it; bossMusic brings in the
        // boss tune after them.
        if (soundController) stop(soundController->bgmStage01);
        if (bossObj) {
            seq.append(hop(bossObj, 1, 5, 1));
            seq.append(tw::moveBy(bossObj, Vec3{0, 8, 0}, 0.5f));
        }
        seq.appendCallback(bossMusic);
        // The boss's own move() is called after the tweens above have ended, so the scripted exit
        // is complete before it takes over. The other start triggers keep the same order.
        seq.appendCallback(bossStarts);
    } else if (id == "butler_appear") {
        if (bossObj) seq.append(tw::moveTo(bossObj, Vec3{-8, 0, 0}, 1));
    } else if (id == "butler_start") {
        if (bossObj) seq.append(tw::moveTo(bossObj, Vec3{-8, -10, 0}, 1));
        seq.appendCallback(bossStarts);
        seq.appendCallback(bossMusic);
    } else if (id == "father_appear") {
        if (!bossObj) return;
        // The scale is set to zero at once, so the boss is unseen while it travels to the centre.
        // It then grows there, waits and moves right: 0.5 + 0.5 + 1 + 1 = 3 s.
        bossObj->transform().setLocalScale({0, 0, 0});
        seq.append(tw::moveTo(bossObj, Vec3{0, 0, 0}, 0.5f));
        seq.append(tw::scaleTo(bossObj, Vec3{1, 1, 0}, 0.5f));
        seq.appendInterval(1);
        seq.append(tw::moveTo(bossObj, Vec3{7, 0, 0}, 1));
    } else if (id == "father_start") {
        if (bossObj) seq.append(tw::moveBy(bossObj, Vec3{0, 10, 0}, 0.5f));
        seq.appendCallback(bossStarts);
        seq.appendCallback(bossMusic);
    } else if (id == "walfboss_appear") {
        if (!bossObj) return;
        seq.append(tw::moveTo(bossObj, Vec3{-7, -3.5f, 0}, 1));
        // Joined to the move, so the boss rolls in while it travels: 1800 degrees is five full
        // turns in the same second.
        seq.join(tw::rotateBy(bossObj, 1800, 1));
        seq.append(tw::moveTo(bossObj, Vec3{-7, -2.5f, 0}, 0.5f));
    } else if (id == "walfboss_start") {
        if (bossObj) {
            seq.append(hop(bossObj, 1, 5, 1));
            // The first jumps are on the spot; these carry the boss 5 units to the left of
            // wherever it stands, as the offset is relative.
            seq.append(tw::jumpBy(bossObj, Vec3{-5, 0, 0}, 1, 5, 1));
        }
        seq.appendCallback(bossStarts);
        seq.appendCallback(bossMusic);
    } else if (id == "automata_appear") {
        // Three hops of 2 units bring the boss 6 units to the right in 3 * (0.5 + 1) = 4.5 s. The
        // camera shake has a sequence of its own, 0.5 + 0.1 = 0.6 s long, so it ends within the 1
        // s pause before the next hop.
        for (int i = 0; i < 3; ++i) {
            if (bossObj) seq.append(tw::jumpBy(bossObj, Vec3{2, 0, 0}, 1, 1, 0.5f));
            seq.appendCallback([this] { moveCameraForShakeSmall(); });
            seq.appendInterval(1);
        }
    } else if (id == "automata_start") {
        for (int i = 0; i < 3; ++i) {
            if (bossObj) seq.append(hop(bossObj, 1, 1, 0.5f));
            seq.appendCallback([this] { moveCameraForShakeSmall(); });
            seq.appendInterval(0.5f);
        }
        if (bossObj) seq.append(tw::jumpBy(bossObj, Vec3{-10, 0, 0}, 1, 1, 0.5f));
        seq.appendCallback(bossMusic);
        // The boss tune gets a one-second lead before the boss begins to move.
        seq.appendInterval(1);
        seq.appendCallback(bossStarts);
    } else if (id == "majo_appear") {
        if (!bossObj) return;
        // Width starts at zero and height at full, so after the unseen move to the centre the boss
        // opens out sideways.
        bossObj->transform().setLocalScale({0, 1, 0});
        seq.append(tw::moveTo(bossObj, Vec3{0, 0, 0}, 0.5f));
        seq.append(tw::scaleTo(bossObj, Vec3{1, 1, 0}, 1));
    } else if (id == "majo_start") {
        seq.appendCallback(bossStarts);
        seq.appendCallback(bossMusic);
    } else if (id == "moon_appear") {
        if (bossObj) seq.append(tw::moveTo(bossObj, Vec3{0, 0, 0}, 3));
    } else if (id == "moon_laugh") {
        if (bossObj) seq.append(hop(bossObj, 1, 5, 1));
    } else if (id == "moon_eye_open" || id == "moon_eye_open_boy") {
        if (bossObj) seq.append(hop(bossObj, 1, 5, 1));
        // The cast gives null for a missing boss or one of another type, and the eye change is
        // then skipped while the hop above stays.
        if (auto* moon = dynamic_cast<EnemyMoon*>(boss)) {
            if (id == "moon_eye_open") {
                moon->changeSpEyeOpen(seq);
            } else {
                moon->changeSpEyeOpenBoy(seq);
            }
        }
    } else if (id == "moon_start") {
        if (auto* moon = dynamic_cast<EnemyMoon*>(boss)) moon->changeSpEyeClose(seq);
        if (bossObj) {
            seq.append(tw::rotateBy(bossObj, 1080, 1));
            // Spin and growth share one second: three full turns while the scale goes to 5. The
            // boss tune and move() follow when both are done.
            seq.join(tw::scaleTo(bossObj, Vec3{5, 5, 5}, 1));
        }
        seq.appendCallback(bossStarts);
        seq.appendCallback(bossMusic);
    } else if (id == "moon_stop") {
        seq.appendCallback([this] {
            if (soundController) stop(soundController->bgmBoss01);
        });
        // With the boss tune stopped, three seconds pass before bgmBoss02 starts.
        seq.appendInterval(3);
        seq.appendCallback([this] {
            if (!soundController) return;
            stop(soundController->bgmStage01);
            play(soundController->bgmBoss02);
        });
    } else if (id == "moon_destroy") {
        if (!bossObj) return;
        // This branch only moves the boss to the centre and makes it jump, 3 + 1 = 4 s; it doesn't
        // remove the object.
        seq.append(tw::moveTo(bossObj, Vec3{0, 0, 0}, 3));
        seq.append(hop(bossObj, 1, 5, 1));
    } else if (id == "help_open" || id == "help_girl_open") {
        engine::Image* img = id == "help_open" ? helpImg : helpGirlImg;
        if (!img) return;
        // Activated at once, before the fade begins, because an inactive image would not show it.
        img->gameObject()->setActive(true);
        seq.append(tw::fadeTo(img, img->gameObject()->shared_from_this(), 1, 1));
    } else if (id == "help_close" || id == "help_girl_close") {
        engine::Image* img = id == "help_close" ? helpImg : helpGirlImg;
        // The pause comes before the image check, so the trigger takes at least a second even when
        // the image is missing.
        seq.appendInterval(1);
        if (!img) return;
        seq.append(tw::fadeTo(img, img->gameObject()->shared_from_this(), 0, 1));
        seq.appendCallback([img] { img->gameObject()->setActive(false); });
    } else if (id == "go_ending") {
        gameClear();
    }
    // Any other id: nothing, the trigger finishes on the next tween update.
}

// Restores the normal event speed. The time scale is global, so a quickened battle would otherwise
// carry its speed into the next scene.
void MainController::gameFinish() {
    setTimeScale(GameDefine::EVENT_SPEED_NORMAL);
}

// The way out shared by the go methods: the speed is reset before the scene load is requested.
// After gameClear or gameover this repeats their own reset, which sets the same value.
void MainController::routeTo(const std::string& scene, float fade) {
    gameFinish();
    engine().loadScene(scene, fade);
}

void MainController::goShop() {
    routeTo("ShopScene", 1);
}
void MainController::goEnding() {
    routeTo("EpilogueScene", 3);
}
void MainController::goReview() {
    routeTo("ReviewScene", 1);
}
void MainController::goInterAd() {
    routeTo("InterAdScene", 1);
}
void MainController::goChapter() {
    routeTo("ChapterScene", 1);
}
void MainController::goContinue() {
    routeTo("ContinueScene", 1);
}
void MainController::goGameover() {
    routeTo("GameoverScene", 1);
}

void MainController::gameClear() {
    // A reference, not a copy: the current chapter info must not be replaced before the trace and
    // the routing below have used it.
    const std::string& chapterId = sharedState().gameManager().currentChapterInfo.chapterId;
    sharedState().trophyUtils().saveClearResult(sharedState().gameManager().modeHard);
    gameFinish();
    sharedState().gameManager().userSendFlg = true;
    // The stored rank is read before this clear is saved below; zero marks a first clear.
    if (PrefUtils::loadChapterClearRank(chapterId) == 0)
        sharedState().gameManager().currentChapterFirstClear = true;
    if (sharedState().gameManager().modeHard) {
        sharedState().gameManager().currentHardChapterClearSave(1);
    } else {
        sharedState().gameManager().currentChapterClearSave(1);
    }
    std::string route;
    if (chapterId == "Chapter01") {
        route = "ShopScene";
    } else if (chapterId == "Chapter07") {
        route = "EpilogueScene";
    } else {
        sharedState().gameManager().isRewardGift();  // restarts the daily gift count on a new day
        // The review scene is offered after Chapter03 until the review has been clicked; from then
        // on Chapter03 leads to InterAdScene, as does a chapter with no case of its own, such as
        // Chapter05.
        route = chapterId == "Chapter03" && !PrefUtils::loadReviewClicked() ? "ReviewScene"
                                                                            : "InterAdScene";
    }
    engine::Trace::to(engine(), "clear",
                      {{"chapterId", chapterId},
                       {"hard", sharedState().gameManager().modeHard},
                       {"route", route}});
    if (route == "ShopScene")
        goShop();
    else if (route == "EpilogueScene")
        goEnding();
    else if (route == "ReviewScene")
        goReview();
    else
        goInterAd();
}

// State changes, the speed reset and hiding the pause button happen at once; the scene change
// waits for the sun's fall and one more second.
void MainController::gameover() {
    gameFinish();
    sharedState().gameManager().battleFlg = false;
    gameState = GameState::GameOver;
    if (btnPause) btnPause->gameObject()->setActive(false);
    auto seq = newSequence();
    if (sun) sun->sunGameOverDown(*seq);
    seq->appendInterval(1);
    // The route is chosen when the callback runs, from the values stored by then. No current save
    // id leads to the chapter list; with one, fewer than 1 continue leads to GameoverScene and 1
    // or more to ContinueScene.
    seq->appendCallback([this] {
        std::string route;
        if (sharedState().gameManager().currentSaveId.empty()) {
            route = "ChapterScene";
        } else if (PrefUtils::loadContinueCnt() < 1) {
            route = "GameoverScene";
        } else {
            route = "ContinueScene";
        }
        engine::Trace::to(engine(), "gameover", {{"route", route}});
        if (route == "ChapterScene")
            goChapter();
        else if (route == "GameoverScene")
            goGameover();
        else
            goContinue();
    });
    if (!sharedState().gameManager().isShareGameoverWithChapture()) return;
    auto shot = newSequence();
    // A random moment during the fall: a value of 0.5 gives 0.1 + 1.4 * 0.5 = 0.8 s. This sequence
    // runs beside the one above and doesn't delay the route.
    float wait = 0.1f + 1.4f * engine().service<engine::Random>().value();
    shot->appendInterval(wait);
    shot->appendCallback([this] { showLogo(true); });
    // The logo is shown shortly before the capture so that it is on screen for the picture, and
    // hidden 0.1 s after it.
    shot->appendInterval(0.05f);
    shot->appendCallback([this] {
        if (auto* device = engine().services().find<engine::PlatformServices>()) {
            device->captureScreen("brellith_gameover.png");  // a failure only costs the share image
        }
    });
    shot->appendInterval(0.1f);
    shot->appendCallback([this] { showLogo(false); });
}

void MainController::dropMoney(int drop, Vec3 posi) {
    engine::GameObject* coin = engine().instantiate(preMoney, posi);
    // With no coin to fly, the money is credited straight away, so the reward doesn't depend on
    // the template.
    if (!coin) {
        sharedState().gameManager().addMoney(drop);
        updateMoney();
        return;
    }
    Vec3 target = sun ? sun->transform().position() : GameDefine::SUN_POSITION;
    auto seq = newSequence();
    seq->append(tw::jumpBy(coin, Vec3{0, 0, 0}, 5, 1, 0.5f));
    seq->append(tw::moveTo(coin, target, 0.5f)->setEase(tw::Ease::Linear));
    // Shrinking is joined to the flight, so coin and size reach their end together. The money is
    // added after 0.5 + 0.5 = 1 s, not at the drop.
    seq->join(tw::scaleTo(coin, Vec3{0, 0, 0}, 0.5f)->setEase(tw::Ease::Linear));
    auto life = coin->ref();
    seq->appendCallback([this, drop, life] {
        sharedState().gameManager().addMoney(drop);
        engine::Trace::to(engine(), "money", {{"value", sharedState().gameManager().getMoney()}});
        updateMoney();
        // The coin may have been destroyed during the flight, so it is fetched through its ref and
        // destroyed only if still there.
        if (auto* c = life.get()) engine().destroy(c);
    });
}

void MainController::dropMoon(int drop, Vec3 posi) {
    engine::GameObject* moon = engine().instantiate(preMoon, posi);
    Vec3 target = sun ? sun->transform().position() : GameDefine::SUN_POSITION;
    auto seq = newSequence();
    if (moon) {
        seq->append(tw::jumpBy(moon, Vec3{0, 0, 0}, 5, 1, 0.5f));
        seq->append(tw::moveTo(moon, target, 0.5f)->setEase(tw::Ease::Linear));
        seq->appendInterval(1);
        seq->join(tw::scaleTo(moon, Vec3{0, 0, 0}, 0.5f)->setEase(tw::Ease::Linear));
    }
    // Without a moon the ref is empty and the sequence holds just the callback, so the continue is
    // still granted.
    auto life = moon ? moon->ref() : engine::Ref<engine::GameObject>();
    seq->appendCallback([this, drop, life] {
        sharedState().gameManager().addContinueCnt(drop);
        engine::Trace::to(engine(), "continues", {{"value", PrefUtils::loadContinueCnt()}});
        if (statusPanel) statusPanel->updateTextLifeAnime(true);
        if (soundController) play(soundController->seItem);
        if (auto* m = life.get()) engine().destroy(m);
    });
}

void MainController::moveCameraForDelete() {
    if (!mainCamera) return;
    auto seq = newSequence();
    seq->append(tw::moveTo(mainCamera, Vec3{0, 0.2f, -10}, 0.1f)->setEase(tw::Ease::Linear));
    seq->append(tw::moveTo(mainCamera, Vec3{0, -0.2f, -10}, 0.1f)->setEase(tw::Ease::Linear));
    // The targets are absolute and keep z at -10. Ending on the rest position means repeated
    // shakes can't make the camera drift.
    seq->append(tw::moveTo(mainCamera, Vec3{0, 0, -10}, 0.1f)->setEase(tw::Ease::Linear));
}

void MainController::moveCameraForShake() {
    if (!mainCamera) return;
    auto seq = newSequence();
    // The negative height makes the camera dip below its rest position instead of rising above it.
    seq->append(tw::jumpTo(mainCamera, Vec3{0, 0, -10}, -1, 5, 0.5f)->setEase(tw::Ease::Linear));
    seq->append(tw::moveTo(mainCamera, Vec3{0, 0, -10}, 0.1f)->setEase(tw::Ease::Linear));
}

void MainController::moveCameraForShakeSmall() {
    if (!mainCamera) return;
    auto seq = newSequence();
    seq->append(tw::jumpTo(mainCamera, Vec3{0, 0, -10}, -0.5f, 3, 0.5f)->setEase(tw::Ease::Linear));
    seq->append(tw::moveTo(mainCamera, Vec3{0, 0, -10}, 0.1f)->setEase(tw::Ease::Linear));
}

void MainController::effectThunder() {
    if (!goEffectThunder) return;
    engine::GameObject* fx = goEffectThunder;
    auto seq = newSequence();
    // One scene object is switched on and off, not created anew. The five 0.1 s periods follow
    // each other directly, 0.5 s in total.
    for (int i = 0; i < 5; ++i) {
        seq->appendCallback([fx] { fx->setActive(true); });
        seq->appendInterval(0.1f);
        seq->appendCallback([fx] { fx->setActive(false); });
    }
    seq->appendInterval(0.5f);
    seq->appendCallback([fx] { fx->setActive(false); });
}

void MainController::addDamageToSun(float damageTime) {
    if (sun) sun->addDamage(damageTime);
}
