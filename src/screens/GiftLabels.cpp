/*
 * Fills the shared texts through ScreenUi. The caption is formatted here because it needs the
 * smallest and largest orb counts, and the ok button gets a font but keeps its own text.
 */
#include "screens/GiftLabels.h"

#include "data/GameDefine.h"
#include "data/LangUtils.h"
#include "engine/ui/Text.h"
#include "screens/ScreenUi.h"

using LangKey = LangUtils::KEY;

void GiftLabels::label(engine::Engine& e, engine::Text* header, engine::Text* msg,
                       engine::Button* back, engine::Button* ok) {
    ScreenUi::label(e, header, LangKey::BONAS_MSG_HEADER);
    if (msg) {
        msg->setText(ScreenUi::formatted(
            e, LangKey::BONAS_MSG_RESULT,
            {GameDefine::REWARD_GIFT_ORB_MIN, GameDefine::REWARD_GIFT_ORB_MAX}));
        ScreenUi::font(e, msg);
    }
    ScreenUi::label(e, back, LangKey::BONAS_BTN_BACK);
    ScreenUi::font(e, ok);
}
