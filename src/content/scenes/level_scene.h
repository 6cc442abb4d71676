// Scene 3, the level: the in-level hub with its managers, the street, the restaurant floor and its
// way points, the walk grid, the night shades, the level camera and the level's interface canvas.
// The scene picture, tables, seats and machines of the chosen level are put in by the hub on its
// first frame.
#pragma once

void BuildLevelScene();
