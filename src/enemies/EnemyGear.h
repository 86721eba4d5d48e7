#pragma once

#include "enemies/EnemyPlaceholder.h"

// A gear creature: for now it walks at the girl like every kind still waiting for its own fight.
class EnemyGear : public EnemyPlaceholder {};
