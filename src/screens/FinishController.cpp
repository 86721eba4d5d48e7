/*
 * Destroys what the epilogue kept alive, then runs a 4 second wait linked to this object before it
 * loads ShareScene.
 */
#include "screens/FinishController.h"

#include "data/GameState.h"
#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "screens/EpilogueController.h"
#include "screens/StoryTweens.h"

void FinishController::start() {
    EpilogueController::destroyAll(gameState(engine()));
    auto seq = StoryTweens::sequence(engine(), gameObject());
    seq->appendInterval(WAIT);
    seq->appendCallback([this] { engine().loadScene("ShareScene", SHARE_FADE); });
}
