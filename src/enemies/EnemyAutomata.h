#pragma once

#include "enemies/EnemyPlaceholder.h"

// The automaton: for now it walks at the girl like every kind still waiting for its own fight.
class EnemyAutomata : public EnemyPlaceholder {};
