/*
 * Builds the loading scene from the outside in: camera and canvas, the night backdrop, the
 * sleeping chef with the tap tip, then the progress bar. Scenery is placed and left alone, while
 * moving parts are handed by pointer to the LoadingAnimationManager or the MouseBar. The
 * GameLoadingManager is made last because it needs both of those components. Nothing runs the
 * progress here; this code makes and links objects only.
 */
#include "content/scenes/loading_scene.h"

#include <string>

#include "content/templates/ui_parts.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/loading/game_loading_manager.h"
#include "shell/loading/loading_animation_manager.h"
#include "shell/loading/mouse_bar.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
namespace P = bistro::ui_parts;
using P::kBrown;

const std::string kPack = "UI/Loading";

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, kPack, sprite);
}

}  // namespace

void BuildLoadingScene() {
    engine::Camera* camera = P::MakeMainCamera({0.18f, 0.14f, 0.25f, 1});
    engine::Canvas* canvas = P::MakeCanvas("Canvas", nullptr, camera, 10);
    SceneObject* root = canvas->sceneObject();

    P::Picture(P::Stretched("Night", root), kPack, "Night");
    Art("Moon", root, {260, 260}, {320, 700}, "Moon");
    // The loop below counts to a fixed 6, so adding or removing a star means changing both places.
    const Vec2 stars[] = {{-380, 780}, {-150, 620}, {60, 820}, {-420, 480}, {200, 500}, {430, 400}};
    for (int i = 0; i < 6; ++i) Art("Star" + std::to_string(i + 1), root, {50, 50}, stars[i], "Star");
    Art("Floor", root, {1080, 620}, {0, -650}, "Floor");

    SceneObject* scene = P::Rect("LoadingAnimation", root, {1080, 900}, {0, 0});
    Art("Bed", scene, {620, 220}, {0, -250}, "Bed");
    auto* sleeper = P::Skeleton(P::Rect("SleepingChi", scene, {300, 300}, {0, -190}), "UI/Loading/SleepingChi", "Sleep");
    SceneObject* tip = P::Rect("TapTip", scene, {560, 110}, {0, 260});
    P::Skeleton(tip, "UI/Loading/TapTip", "Idle");
    auto* animations = scene->AddComponent<bistro::LoadingAnimationManager>();
    animations->sleepingChiAnimation = sleeper;
    animations->tapTipObj = tip;

    // Children are placed from the bar's own centre. The track is 880 wide, so its left end is at
    // -440, where TrackStart sits. The mouse starts at -400 and the aim is at 380, a run of 780
    // units.
    SceneObject* barObj = P::Rect("MouseBar", root, {880, 200}, {0, -620});
    Art("Track", barObj, {880, 44}, {0, -22}, "Track");
    Art("TrackStart", barObj, {40, 80}, {-440, -22}, "TrackStart");
    SceneObject* aim = P::Rect("Aim", barObj, {10, 10}, {380, 0});
    Art("Cheese", aim, {150, 120}, {60, 60}, "Cheese");
    SceneObject* mouse = P::Rect("Mouse", barObj, {150, 110}, {-400, 0});
    auto* mouseSkeleton = P::Skeleton(mouse, "UI/Loading/Mouse", "Run");
    // A child of the mouse, so the percentage travels along with it.
    SceneObject* bubble = Art("ProgressTip", mouse, {170, 96}, {0, 190}, "Bubble");
    engine::Text* percent = P::Label(P::Rect("Text", bubble, {160, 90}), 44, kBrown);
    percent->text = "0%";

    auto* bar = barObj->AddComponent<bistro::MouseBar>();
    bar->mouseViewTransform = mouse;
    bar->mouseObj = mouseSkeleton;
    bar->mouseAimPosition = aim;
    bar->progressText = percent;

    auto* manager = SceneObject::Create("GameLoadingManager")->AddComponent<bistro::GameLoadingManager>();
    manager->mouseBar = bar;
    manager->loadingAnimationManager = animations;
    // The manager and the bar point at each other, so both links must be set.
    bar->gameLoadingManager = manager;
}
