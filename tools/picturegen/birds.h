#pragma once
#include "model.h"

#include <vector>

// The 77 birds, indexed by icon number (element 0 is icon 1).
const std::vector<Bird>& allBirds();
const Bird& birdFor(int iconNumber);

// The same bird in flight, side view with raised wings.
Bird flying(Bird b, double span = 2.1, double sweep = 0.6);
