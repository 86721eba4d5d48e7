#pragma once

#include "enemies/EnemyPlaceholder.h"

// The witch: for now it walks at the girl like every kind still waiting for its own fight.
class EnemyMajo : public EnemyPlaceholder {};
