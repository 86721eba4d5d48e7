/*
 * Maps trigger ids to the functions that stage them. ROWS is a constant array built at compile
 * time; triggerTable exposes all of it for reading, and findTrigger picks out one function by id.
 * Every stage function takes a context and a sequence, which lets one table hold them all. A new
 * trigger needs its function, the header included here and one row.
 */
#include "battle/triggers/TriggerTable.h"

#include <algorithm>
#include <array>

#include "battle/triggers/AkumaTriggers.h"
#include "battle/triggers/AutomataTriggers.h"
#include "battle/triggers/BattleTriggers.h"
#include "battle/triggers/ButlerTriggers.h"
#include "battle/triggers/ButtonTriggers.h"
#include "battle/triggers/FatherTriggers.h"
#include "battle/triggers/HelpTriggers.h"
#include "battle/triggers/MajoTriggers.h"
#include "battle/triggers/MoonTriggers.h"
#include "battle/triggers/SunTriggers.h"
#include "battle/triggers/WalfBossTriggers.h"

namespace {

// The only list of trigger ids: the content linter and the tests read it from here.
constexpr std::array ROWS = {
    TriggerRow{"op_sun_appear", stageOpSunAppear},
    TriggerRow{"sun_appear", stageSunAppear},
    TriggerRow{"sun_lightoff", stageSunLightOff},
    TriggerRow{"sun_lighton", stageSunLightOn},
    TriggerRow{"sun_lighton_norotate", stageSunLightOnNoRotate},
    TriggerRow{"battle_stop", stageBattleStop},
    TriggerRow{"battle_start", stageBattleStart},
    TriggerRow{"change_light_on", stageChangeLightOn},
    TriggerRow{"change_light_strong", stageChangeLightStrong},
    TriggerRow{"change_light_off", stageChangeLightOff},
    TriggerRow{"light_gift", stageLightGift},
    TriggerRow{"quick_off", stageQuickOff},
    TriggerRow{"quick_on", stageQuickOn},
    TriggerRow{"sun_no", stageSunNo},
    TriggerRow{"sun_kubifuri", stageSunKubifuri},
    TriggerRow{"akuma_appear", stageAkumaAppear},
    TriggerRow{"akuma_jump", stageAkumaJump},
    TriggerRow{"butler_appear", stageButlerAppear},
    TriggerRow{"butler_start", stageButlerStart},
    TriggerRow{"father_appear", stageFatherAppear},
    TriggerRow{"father_start", stageFatherStart},
    TriggerRow{"walfboss_appear", stageWalfBossAppear},
    TriggerRow{"walfboss_start", stageWalfBossStart},
    TriggerRow{"automata_appear", stageAutomataAppear},
    TriggerRow{"automata_start", stageAutomataStart},
    TriggerRow{"majo_appear", stageMajoAppear},
    TriggerRow{"majo_start", stageMajoStart},
    TriggerRow{"moon_appear", stageMoonAppear},
    TriggerRow{"moon_laugh", stageMoonLaugh},
    TriggerRow{"moon_eye_open", stageMoonEyeOpen},
    TriggerRow{"moon_eye_open_boy", stageMoonEyeOpenBoy},
    TriggerRow{"moon_start", stageMoonStart},
    TriggerRow{"moon_stop", stageMoonStop},
    TriggerRow{"moon_destroy", stageMoonDestroy},
    TriggerRow{"help_open", stageHelpOpen},
    TriggerRow{"help_close", stageHelpClose},
    TriggerRow{"help_girl_open", stageHelpGirlOpen},
    TriggerRow{"help_girl_close", stageHelpGirlClose},
    TriggerRow{"go_ending", stageGoEnding},
};

}  // namespace

// The span points into ROWS, which lives for the whole run, so the view stays valid and no rows
// are copied. They come in the order written, and the array takes its size from them, so there is
// no count to keep in step.
std::span<const TriggerRow> triggerTable() {
    return ROWS;
}

// Returns null for an unknown id, so callers must test the result before calling it. The match is
// exact: "moon_start" gives stageMoonStart, while "moon" gives null.
TriggerStage findTrigger(std::string_view id) {
    // The projection makes find compare the ids alone yet return the whole row. It stops at the
    // first match, so a second row with the same id would never be reached.
    auto row = std::ranges::find(ROWS, id, &TriggerRow::id);
    // end() lies past the last row and must be ruled out before stage is read.
    return row == ROWS.end() ? nullptr : row->stage;
}
