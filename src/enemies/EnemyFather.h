#pragma once

#include "enemies/EnemyPlaceholder.h"

// The master of the mansion: for now it walks at the girl like every kind still waiting for its own
// fight.
class EnemyFather : public EnemyPlaceholder {};
