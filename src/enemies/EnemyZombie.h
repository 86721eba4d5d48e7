#pragma once

#include "enemies/EnemyPlaceholder.h"

// A zombie: for now it walks at the girl like every kind still waiting for its own fight.
class EnemyZombie : public EnemyPlaceholder {};
