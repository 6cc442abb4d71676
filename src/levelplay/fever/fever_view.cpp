/*
 * Runs the stage as a chain of tweens: ShowView freezes the restaurant, OpenBackdrop widens the
 * backdrop, and OnBackdropOpened brings the first clouds and starts the countdown. Each cloud then
 * cycles through cloudsState: ShowCloud, OnCloudShowed with a new angel, OnAteDone, HideCloud, and
 * OnCloudHidden, which calls in another. Stage tweens go through Run so that PauseFever can hold
 * them; the closing fade is the exception. HideView sets ending_, which stops new clouds, and
 * destroys the stage after the fade.
 */
#include "levelplay/fever/fever_view.h"

#include <algorithm>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/base/template_path_constant.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/my_string_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/pause/game_time_manager.h"
#include "level/topbar/topbar_controller.h"
#include "level/topbar/topbar_message.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/fever/angel.h"
#include "levelplay/fever/fever_input_data.h"
#include "levelplay/fever/fever_message.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_window.h"
#include "shell/game_manager.h"
#include "shell/save/player_tutorial_data.h"

namespace bistro {

using engine::Vec3;

// The four arrays share one index, the cloud's child number. Entry 2 has the same source and
// destination, so a glide would show no movement there.
const std::array<Vec3, FeverView::Cloud_Count> FeverView::cloudsSrcPos = {
    Vec3{800, 440, 0}, Vec3{-800, 350, 0}, Vec3{0, 20, 0}, Vec3{-800, -330, 0}, Vec3{800, -380, 0}};
const std::array<Vec3, FeverView::Cloud_Count> FeverView::cloudsDestPos = {
    Vec3{340, 440, 0}, Vec3{-400, 350, 0}, Vec3{0, 20, 0}, Vec3{-380, -330, 0}, Vec3{400, -380, 0}};
// Local places under HeavenObjects, which PlaceHeavenInWorld brings to world units. They also
// decide the way out: x 4 is left of Angel::Middle_X, so angels 2 and 4 leave to the right and the
// other three to the left.
const std::array<Vec3, FeverView::Cloud_Count> FeverView::angelPos = {
    Vec3{27, 27, 8}, Vec3{4, 25, 8}, Vec3{17, 15, 8}, Vec3{4, 4, 8}, Vec3{28, 3, 8}};
const std::array<const char*, FeverView::Cloud_Count> FeverView::cloudsInAnimation = {"L3", "L1", "L2", "L3", "L1"};

namespace {

EventCenter* Hub() { return EventCenter::instance.get(); }

// "L1".."L3" <-> "H1".."H3": the same cloud shape coming in and floating.
std::string WithLetter(const std::string& animation, char letter) {
    // A name too short to hold a letter and a number comes back unchanged, which also keeps out[0]
    // off an empty string. "L3" with 'H' gives "H3".
    if (animation.size() < 2) return animation;
    std::string out = animation;
    out[0] = letter;
    return out;
}

// Counted from 0, so these are angels 2 and 4, the same two that Angel::OnUp turns round for the
// flight; change both places together.
bool IsMirrored(int cloud) { return cloud == 1 || cloud == 3; }

}  // namespace

void FeverView::Awake() {
    MVCView::Awake();
    // Not when the stage was opened before the view woke.
    if (!isFeverStart) cloudsState.fill(CloudState::Hidden);
}

void FeverView::Start() {
    GameManager* core = GameManager::instance.get();
    if (core && core->isIphoneX)
        if (engine::SceneObject* background = FindChildInDict("Background"))
            if (engine::SceneObject* sky = background->Find("Background_1")) {
                sky->transform().SetLocalPosition({0, -120, 0});
                // Mirrored vertically: the sky's bright edge stays under the notch.
                sky->transform().SetLocalScale({3.5f, -3.9f, 1});
            }
}

// Makes a tween part of the stage: on real time, linked to the stage object and listed for pause
// and resume. The returned reference points into the vector and holds only until the next Run, so
// attach OnComplete at once.
engine::Tween& FeverView::Run(engine::Tween tween) {
    // Finished tweens are dropped on each call, so the list does not grow with every cloud that
    // comes and goes.
    runningTweeners.erase(std::remove_if(runningTweeners.begin(), runningTweeners.end(),
                                         [](const engine::Tween& t) { return !t.IsActive(); }),
                          runningTweeners.end());
    tween.SetUpdate(true).SetLink(sceneObject());
    // The player's pause holds a tween made while it lasts, too.
    if (paused_) tween.SetUpdate(false).Pause();
    runningTweeners.push_back(tween);
    return runningTweeners.back();
}

// Returns null when the container is missing or has too few children; the cloud's state still
// advances then, without a picture.
engine::SceneObject* FeverView::Cloud(int i) const {
    engine::SceneObject* clouds = FindChildInDict("Clouds");
    if (!clouds || i < 0 || i >= clouds->childCount()) return nullptr;
    return clouds->GetChild(i);
}

engine::SkeletonGraphic* FeverView::CloudSkeleton(int i) const {
    engine::SceneObject* cloud = Cloud(i);
    return cloud ? cloud->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

// An empty skin keeps the present one. The starting fields are written before Initialize, which
// rebuilds the skeleton from them; startingAnimation also serves as the record of the cloud's
// shape that OnCloudShowed and HideCloud read back.
void FeverView::SetCloudLook(int i, const std::string& skin, const std::string& animation, bool loop) {
    engine::SkeletonGraphic* skeleton = CloudSkeleton(i);
    if (!skeleton) return;
    if (!skin.empty()) skeleton->initialSkinName = skin;
    skeleton->startingAnimation = animation;
    skeleton->startingLoop = loop;
    skeleton->Initialize(true);
}

int FeverView::CountClouds(CloudState state) const {
    return static_cast<int>(std::count(cloudsState.begin(), cloudsState.end(), state));
}

// Takes the cloud's index from 0, while the object names count from 1: cloud 2 carries the angel
// numbered 3.
engine::SceneObject* FeverView::GetAngel(int cloud) const {
    engine::SceneObject* heaven = FindChildInDict("HeavenObjects");
    return heaven ? heaven->Find(Angel_Name_Prefix + std::to_string(cloud + 1)) : nullptr;
}

// ---- Opening ----

void FeverView::ShowView(MVCOutputData* record) {
    if (isFeverStart) return;
    // Set before the object is activated, because an Awake that runs from then on must not reset
    // the cloud states of an open stage.
    isFeverStart = true;
    // Lowest window of the level canvas: the top bar with its countdown, the pause window and the
    // tutorial overlay stay above the stage.
    sceneObject()->SetAsFirstSibling();
    sceneObject()->SetActive(true);
    InitClouds();
    // Without the template angelPrefab stays empty and OnCloudShowed stops before making an angel.
    // The clouds still come in, but with nobody to feed they stay until the stage ends.
    if (engine::Resources::HasTemplate(TemplatePathConstant::Angel)) angelPrefab = TemplatePathConstant::Angel;
    else engine::Log::Error("FeverView: the angel template {} is missing; no angel will come", TemplatePathConstant::Angel);
    if (const auto* data = dynamic_cast<const FeverOutputData*>(record)) Angle_Type = data->Angle_Type;
    // Read at opening and kept, since HideView marks the fever as entered; it decides whether the
    // finger is shown.
    if (PlayerTutorialData* tutorial = GameManager::instance ? GameManager::instance->GetplayerTutorialData() : nullptr)
        firstFever_ = tutorial->hasEnterTheFever == 0;
    PlaceHeavenInWorld();
    if (engine::SceneObject* block = FindChildInDict("Block")) block->SetActive(true);
    if (engine::SceneObject* sign = FindChildInDict("FeverSign")) {
        if (auto* skeleton = sign->GetComponent<engine::SkeletonGraphic>()) {
            skeleton->startingAnimation = "Play";
            skeleton->startingLoop = false;
            skeleton->Initialize(true);
        }
        sign->SetActive(true);
    }
    engine::Ref<FeverView> self(this);
    // Two independent timers start here: one opens the backdrop, the other takes the sign away.
    Run(engine::Timer(sceneObject(), Backdrop_Delay)).OnComplete([self] {
        if (self) self->OpenBackdrop();
    });
    Run(engine::Timer(sceneObject(), Sign_Seconds)).OnComplete([self] {
        if (self)
            if (engine::SceneObject* sign = self->FindChildInDict("FeverSign")) sign->SetActive(false);
    });
    // Freezes the restaurant. Whatever must still move on the stage is driven by Run, put on the
    // hub's ignore list, or stepped by hand in Update.
    if (EventCenter* hub = Hub()) {
        if (GameChefManager* chefs = hub->gameChefManager.get()) chefs->CancelAllChef();
        if (GameTimeManager* time = hub->gameTimeManager.get()) time->PauseTimeScale();
        hub->PauseFloorAnimation();
    }
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->ChangeFoodMaterialLayer(false);
}

void FeverView::InitClouds() {
    if (engine::SceneObject* clouds = FindChildInDict("Clouds")) clouds->SetActive(true);
    for (int i = 0; i < Cloud_Count; ++i) {
        cloudsState[static_cast<std::size_t>(i)] = CloudState::Hidden;
        if (engine::SceneObject* cloud = Cloud(i)) {
            cloud->transform().SetLocalPosition(cloudsSrcPos[static_cast<std::size_t>(i)]);
            // This cloud comes in by growing instead of gliding, so hidden means scale 0 for it.
            if (i == Popping_Cloud) cloud->transform().SetLocalScale({0, 0, 1});
        }
    }
}

void FeverView::PlaceHeavenInWorld() {
    engine::SceneObject* heaven = FindChildInDict("HeavenObjects");
    if (!heaven) return;
    heaven->SetActive(true);
    // The angels' places are world places: the parent undoes the canvas's placement and scale.
    const Vec3 parentScale = heaven->parent() ? heaven->parent()->transform().lossyScale() : Vec3{1, 1, 1};
    // A parent scale of 0.02 gives 50 here, so a child at local 27 lands at world 27. A scale of 0
    // would divide by zero and is treated as 1.
    const float sx = parentScale.x != 0 ? 1 / parentScale.x : 1;
    const float sy = parentScale.y != 0 ? 1 / parentScale.y : 1;
    heaven->transform().SetLocalScale({sx, sy, 1});
    heaven->transform().SetPosition({0, 0, 0});
}

void FeverView::OpenBackdrop() {
    engine::SceneObject* background = FindChildInDict("Background");
    // A stage without a backdrop goes straight on, because the countdown starts only in
    // OnBackdropOpened.
    if (!background) {
        OnBackdropOpened();
        return;
    }
    // Narrowed to nothing before it becomes active, so it is not seen at full width first. It then
    // grows to Backdrop_Wide, and OnBackdropOpened settles it at 1.
    background->transform().SetLocalScale({0, 1, 1});
    background->SetActive(true);
    engine::Ref<FeverView> self(this);
    Run(engine::ScaleXTo(background->transform(), Backdrop_Wide, Backdrop_Step)).OnComplete([self] {
        if (self) self->OnBackdropOpened();
    });
}

void FeverView::OnBackdropOpened() {
    if (engine::SceneObject* background = FindChildInDict("Background"))
        Run(engine::ScaleXTo(background->transform(), 1.0f, Backdrop_Step));
    // ShowCloud marks its cloud as coming in at once, so the next round of the loop picks a
    // different one.
    for (int n = 0; n < Clouds_At_Start; ++n) RandomShowOneCloud();
    if (engine::SceneObject* sparv = FindChildInDict("Sparv")) {
        if (EventCenter* hub = Hub()) hub->AddIgnoreTimeObj(EventCenter::Fever_Type, sparv);
        sparv->SetActive(true);
    }
    // Comes after the clouds are called in, because the finger chooses among those coming in or
    // shown.
    if (firstFever_) ShowTutorialFinger();
    if (EventCenter* hub = Hub())
        if (TopbarController* topbar = hub->topbarController.get()) {
            topbar->HandleMessage(TopbarMessage::StartFever);
            return;
        }
    // Without the top bar's countdown nothing would ever end the stage and the closing would hang.
    engine::Log::Warning("FeverView: no top bar counts the fever down; the stage ends at once");
    if (MVCController* c = controller.get()) c->HideView();
    if (EventCenter* hub = Hub()) {
        // The closing fade runs on game time and would stand still if the time scale stayed
        // paused.
        if (GameTimeManager* time = hub->gameTimeManager.get()) time->ResumeTimeScale();
        hub->OnEndFever();
    }
}

// ---- Clouds ----

void FeverView::RandomShowOneCloud() {
    // The clouds sent off by HideView also end in OnCloudHidden, which calls here; without this
    // check they would bring new clouds into a closing stage.
    if (ending_) return;
    std::vector<int> hidden;
    for (int i = 0; i < Cloud_Count; ++i)
        if (cloudsState[static_cast<std::size_t>(i)] == CloudState::Hidden) hidden.push_back(i);
    if (hidden.empty()) return;
    // The upper bound is not drawn. With clouds 0, 3 and 4 hidden the draw is 0 to 2, and a 2
    // picks cloud 4.
    const int r = engine::Random::Range(0, static_cast<int>(hidden.size()));
    ShowCloud(hidden[static_cast<std::size_t>(r)]);
}

void FeverView::ShowCloud(int i) {
    engine::SceneObject* cloud = Cloud(i);
    const auto at = static_cast<std::size_t>(i);
    // The state changes before the movement starts, so a pick made meanwhile does not choose this
    // cloud again.
    cloudsState[at] = CloudState::HideToShow;
    SetCloudLook(i, "C1", cloudsInAnimation[at], false);
    engine::Ref<FeverView> self(this);
    auto showed = [self, i] {
        if (self) self->OnCloudShowed(i);
    };
    // A missing cloud object counts as shown at once, so its angel still comes.
    if (!cloud) {
        showed();
        return;
    }
    if (i == Popping_Cloud) {
        Pop(cloud, 1.0f, showed);
        return;
    }
    // Put back at its source each time, so that the glide starts from off stage.
    cloud->transform().SetLocalPosition(cloudsSrcPos[at]);
    Run(engine::LocalMoveTo(cloud->transform(), cloudsDestPos[at], Cloud_Glide).SetEase(engine::Ease::InOutCirc))
        .OnComplete(showed);
}

// Scales in two steps with an overshoot: 0 to 1.2 to 1 when coming in, 1 to 1.2 to 0 when leaving.
// If the view or the cloud goes between the steps, done is not called.
void FeverView::Pop(engine::SceneObject* cloud, float endScale, std::function<void()> done) {
    engine::Ref<FeverView> self(this);
    engine::Ref<engine::SceneObject> target(cloud);
    Run(engine::ScaleTo(cloud->transform(), Vec3{1.2f, 1.2f, 1}, Cloud_Pop_Step))
        .OnComplete([self, target, endScale, done] {
            FeverView* view = self.get();
            engine::SceneObject* c = target.get();
            if (!view || !c) return;
            view->Run(engine::ScaleTo(c->transform(), Vec3{endScale, endScale, 1}, Cloud_Pop_Step)).OnComplete(done);
        });
}

void FeverView::OnCloudShowed(int i) {
    const auto at = static_cast<std::size_t>(i);
    cloudsState[at] = CloudState::Showed;
    // "L3" becomes a looping "H3" of the same shape; the empty skin leaves "C1" in place.
    if (engine::SkeletonGraphic* skeleton = CloudSkeleton(i))
        SetCloudLook(i, "", WithLetter(skeleton->startingAnimation, 'H'), true);
    if (angelPrefab.empty()) return;
    engine::SceneObject* heaven = FindChildInDict("HeavenObjects");
    engine::SceneObject* angel = engine::Resources::Current().Instantiate(angelPrefab, heaven ? heaven : sceneObject());
    if (!angel) return;
    // The number in the name is the link back to the cloud: OnAteDone reads it to know which one
    // must leave.
    angel->SetName(Angel_Name_Prefix + std::to_string(i + 1));
    angel->transform().SetLocalPosition(angelPos[at]);
    AnimationUtils::PlayAnimation(angel, "FadeIn", false);
    if (EventCenter* hub = Hub()) hub->AddIgnoreTimeObj(EventCenter::Fever_Type, angel);
    AnimationUtils::SwiftAnimationFace(angel, IsMirrored(i));
    if (Angel* a = angel->GetComponent<Angel>()) a->num = i + 1;
    // An angel made during the player's pause has just been put on the ignore list, as have its
    // effects, so it is brought in line with those PauseFever has already held.
    if (paused_)
        if (Angel* a = angel->GetComponent<Angel>()) {
            if (EventCenter* hub = Hub()) hub->RemoveTimeObj(EventCenter::Fever_Type, angel);
            a->OnPause();
        }
    engine::Ref<engine::SceneObject> made(angel);
    // Leaves "FadeIn" time to play before the idle loop takes over.
    Run(engine::Timer(angel, Angel_Idle_Delay)).OnComplete([made] {
        engine::SceneObject* a = made.get();
        // A fed angel is already flying.
        if (a && a->name() != Hidden_Angel_Name) AnimationUtils::PlayAnimation(a, "Idle", true);
    });
}

void FeverView::HideCloud(int i) {
    engine::SceneObject* cloud = Cloud(i);
    const auto at = static_cast<std::size_t>(i);
    // Draws from "C2" to "C4", so a leaving cloud never wears the "C1" it came in with.
    const std::string skin = "C" + std::to_string(engine::Random::Range(2, 5));
    std::string leaving = cloudsInAnimation[at];
    // Must be read before SetCloudLook overwrites it: a floating "H3" leaves as "L3". The table's
    // entry serves when there is no skeleton.
    if (engine::SkeletonGraphic* skeleton = CloudSkeleton(i)) leaving = WithLetter(skeleton->startingAnimation, 'L');
    SetCloudLook(i, skin, leaving, false);
    cloudsState[at] = CloudState::ShowToHide;
    engine::Ref<FeverView> self(this);
    auto hidden = [self, i] {
        if (self) self->OnCloudHidden(i);
    };
    if (!cloud) {
        hidden();
        return;
    }
    // When the stage ends a cloud may still be gliding in. Its old tween would pull against the
    // new one and on arrival set the state to Showed and add an angel.
    engine::KillTweensOf(cloud->transform());
    if (i == Popping_Cloud) {
        Pop(cloud, 0.0f, hidden);
        return;
    }
    Run(engine::LocalMoveTo(cloud->transform(), cloudsSrcPos[at], Cloud_Glide).SetEase(engine::Ease::InOutCirc))
        .OnComplete(hidden);
}

void FeverView::OnCloudHidden(int i) {
    // Another cloud comes in first, so the leaving one is not a candidate itself.
    RandomShowOneCloud();
    // From here on the cloud can be picked again.
    cloudsState[static_cast<std::size_t>(i)] = CloudState::Hidden;
}

// ---- Feeding ----

void FeverView::OnAteDone(const std::string& angelName) {
    engine::SceneObject* heaven = FindChildInDict("HeavenObjects");
    engine::SceneObject* obj = heaven ? heaven->Find(angelName) : nullptr;
    // A fed angel stays under HeavenObjects until its flight ends, so its new name is refused as
    // well.
    if (!obj || angelName == Hidden_Angel_Name) {
        engine::Log::Debug("FeverView: no angel \"{}\" to feed", angelName);
        return;
    }
    // No second dish can hit it.
    for (auto* collider : obj->GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    // A name ending in 3 gives angel 3 and therefore cloud 2.
    const int num = MyStringUtils::GetLastNumber(angelName);
    Angel* angel = obj->GetComponent<Angel>();
    float flyTime = 0;
    if (angel) {
        angel->num = num;
        angel->Fly();
        // Read after Fly, which may be the call that first measures the animation.
        flyTime = angel->flyTime_1;
    }
    // Renamed only once the number has been read. The idle timer from OnCloudShowed checks this
    // name and then leaves the flight animation alone.
    obj->SetName(Hidden_Angel_Name);
    const int cloud = num - 1;
    if (cloud >= 0 && cloud < Cloud_Count) {
        engine::Ref<FeverView> self(this);
        // The cloud stays until "Fly1" is over and a short delay has passed, so it does not slide
        // away under an angel still on it.
        Run(engine::Timer(sceneObject(), flyTime + Cloud_Leave_Delay)).OnComplete([self, cloud] {
            // Once the stage is ending HideView has already sent this cloud off, and a second
            // HideCloud would restart its exit.
            if (self && !self->ending_) self->HideCloud(cloud);
        });
    }
    // The finger moves on only when the angel it points at was fed: index 1 matches angel 2.
    if (firstFever_ && num == tutorialCloudIndex + 1) ShowTutorialFinger();
}

void FeverView::ShowTutorialFinger() {
    // Takes the lowest cloud in view other than the current one, which was just fed but still
    // counts as Showed until its timer runs out. With clouds 1 and 3 shown and the finger on 1 it
    // goes to 3; if there is no other, the index stays.
    for (int i = 0; i < Cloud_Count; ++i) {
        const CloudState s = cloudsState[static_cast<std::size_t>(i)];
        if ((s == CloudState::HideToShow || s == CloudState::Showed) && i != tutorialCloudIndex) {
            tutorialCloudIndex = i;
            break;
        }
    }
    EventCenter* hub = Hub();
    GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr;
    if (!tutorial || tutorialCloudIndex < 0) return;
    tutorial->ShowTutorialWindow();
    if (TutorialWindow* window = tutorial->GetTutorialWindow()) {
        // Only the finger: the overlay's dimming mask would catch the drags the finger asks for.
        if (engine::SceneObject* mask = window->sceneObject()->Find(Tutorial_Mask_Name)) mask->SetActive(false);
        window->HideMoveFinger();
        // Points at the cloud's final place, so the finger is right even while the cloud is still
        // gliding in.
        window->MoveFinger(Finger_Start, cloudsDestPos[static_cast<std::size_t>(tutorialCloudIndex)]);
    }
}

// ---- Pause ----

void FeverView::PauseFever() {
    // A repeated pause, or one before the stage opens, changes nothing.
    if (paused_ || !isFeverStart) return;
    paused_ = true;
    EventCenter* hub = Hub();
    // Whatever was exempt from the time scale goes back under it, here and for each angel below.
    if (engine::SceneObject* sparv = FindChildInDict("Sparv"))
        if (hub) hub->RemoveTimeObj(EventCenter::Fever_Type, sparv);
    if (engine::SceneObject* heaven = FindChildInDict("HeavenObjects"))
        for (Angel* angel : heaven->GetComponentsInChildren<Angel>(true)) {
            if (hub) hub->RemoveTimeObj(EventCenter::Fever_Type, angel->sceneObject());
            angel->OnPause();
        }
    // Moved to game time and paused as well, so these tweens stay held even if the time scale
    // changes before ResumeFever.
    for (engine::Tween& t : runningTweeners)
        if (t.IsActive()) t.SetUpdate(false).Pause();
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->PauseGlodAndStar();
    if (firstFever_ && hub)
        if (GameTutorialManager* tutorial = hub->gameTutorialManager.get())
            if (TutorialWindow* window = tutorial->GetTutorialWindow()) window->HideMoveFinger();
}

void FeverView::ResumeFever() {
    if (!paused_) return;
    // Cleared before anything else runs, since Run holds each new tween while it is set.
    paused_ = false;
    EventCenter* hub = Hub();
    // HideView calls this with ending_ already set; the sparv, like the finger below, is then
    // about to be removed and is not brought back.
    if (engine::SceneObject* sparv = FindChildInDict("Sparv"))
        if (hub && !ending_) hub->AddIgnoreTimeObj(EventCenter::Fever_Type, sparv);
    if (engine::SceneObject* heaven = FindChildInDict("HeavenObjects"))
        for (Angel* angel : heaven->GetComponentsInChildren<Angel>(true)) {
            if (hub) hub->AddIgnoreTimeObj(EventCenter::Fever_Type, angel->sceneObject());
            angel->OnResume();
        }
    for (engine::Tween& t : runningTweeners)
        if (t.IsActive()) t.SetUpdate(true).Play();
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->OnResumeGlodAndStar();
    // The finger returns to the cloud it pointed at before the pause; no new one is chosen.
    if (firstFever_ && !ending_ && tutorialCloudIndex >= 0 && hub)
        if (GameTutorialManager* tutorial = hub->gameTutorialManager.get())
            if (TutorialWindow* window = tutorial->GetTutorialWindow())
                window->MoveFinger(Finger_Start, cloudsDestPos[static_cast<std::size_t>(tutorialCloudIndex)]);
}

void FeverView::HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* /*record*/) {
    if (message == FeverMessage::AteDone) OnAteDone(parameter);
    else if (message == FeverMessage::PauseFever) PauseFever();
    else if (message == FeverMessage::ResumeFever) ResumeFever();
}

// ---- Every frame ----

void FeverView::Update() {
    // The cloud and sign skeletons stand at time scale 0: the stage moves them by the fixed step.
    // Whoever owes the stage, it plays alike (the parade's stage moves its clouds too).
    if (!isFeverStart || paused_ || ending_) return;
    const float step = engine::Time::PauseProofStep();
    for (int i = 0; i < Cloud_Count; ++i)
        if (engine::SkeletonGraphic* skeleton = CloudSkeleton(i)) skeleton->Update(step);
    if (engine::SceneObject* sign = FindChildInDict("FeverSign"))
        if (sign->activeInHierarchy())
            if (auto* skeleton = sign->GetComponent<engine::SkeletonGraphic>()) skeleton->Update(step);
}

// ---- End ----

void FeverView::HideView() {
    // A stage that never opened has nothing to close, and a second call would start the exit and
    // the fade again.
    if (!isFeverStart || ending_) return;
    ending_ = true;
    // Must come before HideCloud: while paused_ is set, Run would hold every exit tween made
    // below.
    if (paused_) ResumeFever();
    // The angels vanish at once, fed or not, while the clouds still travel out.
    if (engine::SceneObject* heaven = FindChildInDict("HeavenObjects")) heaven->SetActive(false);
    for (int i = 0; i < Cloud_Count; ++i) HideCloud(i);
    engine::Ref<engine::SceneObject> stage(sceneObject());
    engine::Ref<FeverView> self(this);
    // Holds the stage object apart from the view, so the object is still destroyed if the view
    // component has gone.
    auto done = [self, stage] {
        if (FeverView* view = self.get())
            for (const char* name : {"Block", "Background", "Clouds"})
                if (engine::SceneObject* obj = view->FindChildInDict(name)) obj->SetActive(false);
        if (engine::SceneObject* s = stage.get()) engine::Destroy(s);
    };
    engine::SceneObject* background = FindChildInDict("Background");
    // The fade works on the image of the backdrop's first child; without one the stage is taken
    // down with no fade.
    engine::Image* sky = background && background->childCount() > 0 ? background->GetChild(0)->GetComponent<engine::Image>()
                                                                    : nullptr;
    if (sky) {
        engine::Ref<engine::Image> image(sky);
        // On game time: the top bar sets the time scale back to 1 right after.
        engine::To([image] { return image ? image->color.a : 0.0f; },
                   [image](float a) {
                       if (image) image->color.a = a;
                   },
                   0.0f, End_Fade)
            .SetTarget(sky)
            .SetLink(sceneObject())
            .OnComplete(done);
    } else {
        done();
    }
    if (engine::SceneObject* sparv = FindChildInDict("Sparv")) {
        // Taken off the ignore list before the stage is destroyed with the sparv in it.
        if (EventCenter* hub = Hub()) hub->RemoveTimeObj(EventCenter::Fever_Type, sparv);
        sparv->SetActive(false);
    }
    if (firstFever_) {
        EventCenter* hub = Hub();
        if (GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr) {
            if (TutorialWindow* window = tutorial->GetTutorialWindow()) window->HideMoveFinger();
            tutorial->HideTutorialWindow();
        }
        if (PlayerTutorialData* data = GameManager::instance ? GameManager::instance->GetplayerTutorialData() : nullptr) {
            // The first fever is marked at its end, not at its opening, so the finger helps for
            // the whole of it.
            data->MarkFeverEntered();
        }
    }
}

// Only the list is dropped here; the tweens themselves are tied to the stage object by the link
// set in Run.
void FeverView::DestroyOther() { runningTweeners.clear(); }

}  // namespace bistro
