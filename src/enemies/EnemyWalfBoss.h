#pragma once

#include "enemies/EnemyPlaceholder.h"

// The wolf: for now it walks at the girl like every kind still waiting for its own fight.
class EnemyWalfBoss : public EnemyPlaceholder {};
