// A stand-in title scene until the real one exists: a camera, a few world sprites and a title
// with a button, so the window and screen captures show a real picture.
#pragma once

void BuildPlaceholderScene();
