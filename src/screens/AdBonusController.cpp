/*
 * Offers a gift in exchange for a rewarded video. start() requests the video at once if a gift is
 * left; pressing OK only raises panelOver, and update() then polls until the video is loaded,
 * fails or takes too long. The gift itself comes from the rewarded callback, which draws it,
 * credits it and flies its picture to the matching count. panelOver doubles as the waiting flag,
 * so every path that ends the wait hides it. The video's handlers point back to this controller
 * and must be cleared before it goes away.
 */
#include "screens/AdBonusController.h"

#include "battle/StatusPanel.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/LangUtils.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/Trace.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "screens/GiftLabels.h"
#include "screens/RewardedVideoHandlers.h"
#include "screens/ScreenUi.h"
#include "services/Adverts.h"
#include "services/RewardedVideo.h"

namespace tw = engine::tween;
using LangKey = LangUtils::KEY;

void AdBonusController::readFields(const engine::FieldReader& r) {
    r.readObject("panelOver", panelOver);
    r.readComponent("statusPanel", statusPanel);
    r.readComponent("textHeader", textHeader);
    r.readComponent("textMsg", textMsg);
    r.readComponent("btnOk", btnOk);
    r.readComponent("btnBack", btnBack);
    r.readComponent("ImageGetItem", ImageGetItem);
    r.readComponent("ImageGetItemOrb", ImageGetItemOrb);
}

void AdBonusController::start() {
    // Sets the normal texts first; the branch for no gift left replaces two of them below.
    GiftLabels::label(engine(), textHeader, textMsg, btnBack, btnOk);
    ScreenUi::bind(btnOk, [this] { showReward(); });
    ScreenUi::bind(btnBack, [this] { goChapter(); });
    if (panelOver) panelOver->setActive(false);
    ScreenUi::setShown(ImageGetItem, false);
    ScreenUi::setShown(ImageGetItemOrb, false);
    if (gameState(engine()).gameManager().isRewardGift()) {
        // Handlers are connected before the request, so that no load event is missed. Loading
        // starts here rather than on OK, which shortens the wait or removes it.
        setupAdVideo();
        RequestRewardBasedVideo();
        return;
    }
    // No gift is left: only the way back remains, and no video is connected or requested.
    ScreenUi::setShown(btnOk, false);
    ScreenUi::label(engine(), textHeader, LangKey::BONAS_MSG_HEADER_STOP);
    ScreenUi::label(engine(), textMsg, LangKey::BONAS_MSG_STOP);
    gameState(engine()).prefUtils().saveGiftBtnClicked(PrefUtils::BOOLINT_FALSE);
}

// Waiting for the video: it shows as soon as it has loaded, or the wait gives up.
void AdBonusController::update() {
    // The timer runs only while the panel is up, so time spent reading the screen doesn't count
    // towards the limit.
    if (!panelOver || !panelOver->activeSelf()) return;
    ctReward.update(engine().time().deltaTime());
    // Checked before isLoaded(): if the limit is reached in the frame the video becomes ready, the
    // wait is still given up.
    if (ctReward.isTimeout()) {
        panelOver->setActive(false);
        ctReward.cnt = 0;
        showError();
        return;
    }
    if (rewardBasedVideo && rewardBasedVideo->isLoaded()) {
        // Hiding the panel first makes the next update() return early, so show() is called once
        // per wait.
        panelOver->setActive(false);
        rewardBasedVideo->show();
    }
}

void AdBonusController::showReward() {
    // This only starts the wait; update() shows the video. OK is then hidden whatever the outcome,
    // so it can't be pressed twice.
    ShowRewardBasedVideo();
    ScreenUi::setShown(btnOk, false);
}

// Phones and the desktop's stand-in both play a video; without any advert network there
// is no video to wait for.
void AdBonusController::ShowRewardBasedVideo() {
    // Null when no video could be connected, so the error shows at once instead of after the full
    // wait.
    if (!rewardBasedVideo) {
        showError();
        return;
    }
    if (panelOver) panelOver->setActive(true);
}

void AdBonusController::showError() {
    ScreenUi::label(engine(), textMsg, LangKey::BONAS_MSG_RESULT_ERROR);
}

// The gift.

AdBonusController::Reward AdBonusController::drawReward(engine::Engine& engine) {
    auto& random = engine.service<engine::Random>();
    // The draw is 0..99 and the chance 50, so 0..49 gives a continue and 50..99 orbs: even odds.
    if (random.range(0, 100) < CONTINUE_CHANCE) return {RewardKind::Continue, 1};
    // Drawing in tens keeps the amount a multiple of 10: a draw of 7 becomes 70 orbs. The upper
    // bound is excluded, hence the + 1 that lets the maximum come up.
    const int tens = random.range(GameDefine::REWARD_GIFT_ORB_MIN / 10,
                                  GameDefine::REWARD_GIFT_ORB_MAX / 10 + 1);
    return {RewardKind::Orb, tens * 10};
}

void AdBonusController::addReward() {
    // With the panel down and the limit out of reach, update() can't replace the gift's message
    // with the timeout error.
    if (panelOver) panelOver->setActive(false);
    ctReward.max = NO_TIMEOUT;
    // The gift's time and count are recorded before the draw, whichever kind comes out; grant()
    // then calls save() on the same preferences.
    gameState(engine()).prefUtils().saveLastGiftTime();
    gameState(engine()).gameManager().addGiftGetCnt();
    grant(drawReward(engine()));
}

void AdBonusController::grant(const Reward& reward) {
    // One flag picks the counter, message, picture and target together, so they can't disagree.
    const bool continues = reward.kind == RewardKind::Continue;
    std::string msg;
    if (continues) {
        gameState(engine()).gameManager().addContinueCnt(1);
        msg = gameState(engine()).langUtils().Get(LangKey::BONAS_MSG_RESULT_SUCCESS);
    } else {
        gameState(engine()).gameManager().addMoney(reward.amount);
        msg = ScreenUi::formatted(engine(), LangKey::BONAS_MSG_RESULT_SUCCESS_ORB, {reward.amount});
    }
    if (textMsg) {
        textMsg->setText(msg);
        textMsg->setColor(MSG_YELLOW);
    }
    // Credited and saved before the animation starts, so the gift doesn't depend on the picture
    // arriving.
    gameState(engine()).prefUtils().save();
    engine::Trace::to(engine(), "gift",
                      {{"kind", continues ? "continue" : "orb"}, {"amount", reward.amount}});
    // Stays null without a status panel; flyPicture() then hops and waits without flying anywhere.
    engine::Text* target = nullptr;
    if (statusPanel) target = continues ? statusPanel->textLife : statusPanel->textMoney;
    flyPicture(continues ? ImageGetItem : ImageGetItemOrb, target, continues);
}

// The picture hops once where it is, waits, then flies onto its count, which pops.
void AdBonusController::flyPicture(engine::Image* picture, engine::Text* target, bool continues) {
    if (!picture) return;
    engine::GameObject* o = picture->gameObject();
    o->setActive(true);
    engine::Vec3 delta{0, 0, 0};
    // The picture and the count may have different parents, so both centres go to screen space and
    // back into the picture's parent space, where local moves are measured. Centres rather than
    // positions are compared, so differing pivots don't matter. With a at (0, -100) and b at (200,
    // 300), delta is (200, 400).
    if (target && o->transform().parent()) {
        const engine::UiFrame parent = engine::UiFrame::of(*o->transform().parent()->gameObject());
        const engine::UiFrame from = engine::UiFrame::of(*o);
        const engine::UiFrame to = engine::UiFrame::of(*target->gameObject());
        auto centre = [](const engine::UiFrame& f) {
            return f.toScreen.apply({f.x + f.w * 0.5f, f.y + f.h * 0.5f});
        };
        const engine::Vec2 a = parent.toLocal(centre(from)), b = parent.toLocal(centre(to));
        delta = {b.x - a.x, b.y - a.y, 0};
    }
    auto seq = engine().service<tw::TweenManager>().sequence();
    seq->setLink(o->shared_from_this());
    // A zero offset makes the jump land where it began. Hop 0.5 s, pause 1 s and flight 0.5 s
    // bring the callback after 2 s.
    seq->append(tw::jumpBy(o, {0, 0, 0}, 150, 1, 0.5f));
    seq->appendInterval(1.0f);
    seq->append(tw::localMoveBy(o, delta, 0.5f));
    // The count was already credited in grant(); only its display waits for the picture to land.
    seq->appendCallback([this, o, continues] {
        o->setActive(false);
        if (!statusPanel) return;
        continues ? statusPanel->updateTextLifeAnime(true)
                  : statusPanel->updateTextMoneyAnime(true);
    });
}

// Adverts.

void AdBonusController::setupAdVideo() {
    // May yield null, which the other methods treat as having no video.
    rewardBasedVideo = connectRewardedVideo(engine(), *this, "gift");
}

void AdBonusController::RequestRewardBasedVideo() {
    // With no video nothing is requested, and the player learns of it on pressing OK.
    if (rewardBasedVideo)
        rewardBasedVideo->load(gameState(engine()).gameSettings().AD_REWARD_BONAS +
                               CreateAdRequest());
}

void AdBonusController::clearRewardEvent() {
    // Detaches the callbacks but keeps the pointer. Both goChapter() and onDestroy() come through
    // here, so it may run twice.
    if (rewardBasedVideo) rewardBasedVideo->clearHandlers();
}

void AdBonusController::onDestroy() {
    clearRewardEvent();
}

void AdBonusController::HandleRewardBasedVideoLoaded() {
    engine::Log::line("HandleRewardBasedVideoLoaded event received");
}

void AdBonusController::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::Log::line("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    // A failed load ends the wait now instead of letting it run to the limit. It can also arrive
    // before OK is pressed, when the panel is already hidden.
    if (panelOver) panelOver->setActive(false);
    showError();
}

void AdBonusController::HandleRewardBasedVideoOpened() {
    engine::Log::line("HandleRewardBasedVideoOpened event received");
}

void AdBonusController::HandleRewardBasedVideoStarted() {
    engine::Log::line("HandleRewardBasedVideoStarted event received");
}

void AdBonusController::HandleRewardBasedVideoClosed() {
    // Closing the video grants nothing; only the rewarded event does.
    engine::Log::line("HandleRewardBasedVideoClosed event received");
}

void AdBonusController::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    // The network's amount and type are just logged; what the player gets is decided by
    // drawReward().
    engine::Log::line("HandleRewardBasedVideoRewarded event received for " +
                      std::to_string(amount) + " " + type);
    addReward();
}

void AdBonusController::HandleRewardBasedVideoLeftApplication() {
    engine::Log::line("HandleRewardBasedVideoLeftApplication event received");
}

// Leaving.

void AdBonusController::goChapter() {
    // Cleared before the fade begins, so a late video event can't reach a screen that is being
    // left.
    clearRewardEvent();
    engine().loadScene("ChapterScene", FADE);
}
