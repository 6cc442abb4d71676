// The ingredient fields live with the dish data; this name stays for the kitchen's includers.
#pragma once

#include "level/dish/common_field.h"
#include "level/dish/food_field.h"
