#pragma once

#include "enemies/EnemyPlaceholder.h"

// The wolf's hound: for now it walks at the girl like every kind still waiting for its own fight.
class EnemyDog : public EnemyPlaceholder {};
