/*
 * Holds the tap flag and clears it through a timed tween callback. isTapBlock only reports the
 * flag, so a screen must call blockTap itself.
 */
#include "screens/CommonController.h"

#include "engine/Engine.h"
#include "engine/device/Log.h"
#include "engine/tween/TweenManager.h"

bool CommonController::isTapBlock() const {
    engine::Log::line("tap blocking");
    return tapped_;
}

void CommonController::blockTap() {
    tapped_ = true;
    auto seq = engine().service<engine::tween::TweenManager>().sequence();
    seq->setLink(gameObject()->shared_from_this());
    seq->appendInterval(BLOCK_TIME_DEF);
    seq->appendCallback([this] {
        engine::Log::line("tap block release");
        tapped_ = false;
    });
}
