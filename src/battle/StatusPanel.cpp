/*
 * Fills the status strip's labels from game state: money from the GameManager, continues from the
 * stored preferences. Values are read only when an update method runs, so code that changes either
 * must call the matching one.
 */
#include "battle/StatusPanel.h"

#include <fmt/format.h>

#include "data/GameManager.h"
#include "data/GameState.h"
#include "data/PrefUtils.h"
#include "engine/Engine.h"
#include "engine/FieldReader.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace tw = engine::tween;

namespace {
// Swells the label to 1.2 and back over one second; the last step is an absolute scale of 1,
// whatever it started at.
void pulse(engine::Engine& e, engine::Text* text) {
    auto seq = e.service<tw::TweenManager>().sequence();
    seq->append(tw::scaleTo(text->gameObject(), engine::Vec3{1.2f, 1.2f, 1}, 0.5f));
    seq->append(tw::scaleTo(text->gameObject(), engine::Vec3{1, 1, 1}, 0.5f));
}
}  // namespace

void StatusPanel::readFields(const engine::FieldReader& r) {
    r.readComponent("textChapter", textChapter);
    r.readComponent("textMoney", textMoney);
    r.readComponent("textLife", textLife);
}

void StatusPanel::awake() {
    if (textChapter) textChapter->setText("");
}

void StatusPanel::start() {
    updateTextMoneyAnime(false);
    updateTextLife();
}

void StatusPanel::updateTextMoneyAnime(bool anime) {
    if (!textMoney) return;
    // Padded to six digits: 1234 shows as x001234, and a longer number is printed whole.
    textMoney->setText(fmt::format("x{:06d}", gameState(engine()).gameManager().getMoney()));
    if (anime) pulse(engine(), textMoney);
}

void StatusPanel::updateTextLifeAnime(bool anime) {
    if (!textLife) return;
    textLife->setText(fmt::format("x{:03d}", gameState(engine()).prefUtils().loadContinueCnt()));
    if (anime) pulse(engine(), textLife);
}
