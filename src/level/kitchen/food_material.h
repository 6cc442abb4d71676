// The flying ingredient lives with the dish data; this name stays for the kitchen's includers.
#pragma once

#include "level/dish/food_material.h"
