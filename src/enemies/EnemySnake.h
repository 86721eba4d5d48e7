#pragma once

#include "enemies/EnemyPlaceholder.h"

// A snake: for now it walks at the girl like every kind still waiting for its own fight.
class EnemySnake : public EnemyPlaceholder {};
