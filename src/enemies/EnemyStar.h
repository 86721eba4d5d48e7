#pragma once

#include "enemies/EnemyPlaceholder.h"

// A star: for now it walks at the girl like every kind still waiting for its own fight.
class EnemyStar : public EnemyPlaceholder {};
