// The food machine lives with the machines; this name stays for the kitchen's includers.
#pragma once

#include "level/machine/food_device.h"
