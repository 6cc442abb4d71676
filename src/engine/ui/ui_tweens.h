// Tween shortcuts for drawn things: alpha fades and colours of graphics (images, texts, UI
// skeletons), sprite renderers and canvas groups, an image's fill amount, a slider's value, and
// moves of a rectangle's anchored position. Each targets and is linked to the component it changes,
// so it dies with it and KillTweensOf(component) finds it. Fades change only the alpha; the
// single-axis moves write only their axis.
#pragma once

#include "engine/core/math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class SpriteRenderer;
class Tween;

Tween FadeTo(Graphic& g, float alpha, float duration);
Tween FadeTo(SpriteRenderer& r, float alpha, float duration);
Tween FadeTo(CanvasGroup& g, float alpha, float duration);
Tween ColorTo(Graphic& g, Color end, float duration);
Tween ColorTo(SpriteRenderer& r, Color end, float duration);
Tween FillAmountTo(Image& img, float end, float duration);
Tween ValueTo(Slider& s, float end, float duration);
Tween AnchorMoveTo(RectTransform& rt, Vec2 end, float duration);
Tween AnchorMoveXTo(RectTransform& rt, float x, float duration);
Tween AnchorMoveYTo(RectTransform& rt, float y, float duration);
Tween SizeDeltaTo(RectTransform& rt, Vec2 end, float duration);

}  // namespace engine
