#pragma once

#include "enemies/EnemyPlaceholder.h"

// The witch's scissors: for now it walks at the girl like every kind still waiting for its own
// fight.
class EnemyHasami : public EnemyPlaceholder {};
