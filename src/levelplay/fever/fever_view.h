// The fever stage over the closed restaurant: a heavenly backdrop opens, clouds glide in carrying
// angels, the player drags the cooked dishes onto the angels; a fed angel pays, blasts off and its
// cloud leaves while another comes in. The top bar counts the stage's 15 s down after "StartFever"
// and hides the stage again. Everything of the stage runs on real time, since the restaurant below
// stands at time scale 0; the player's pause ("PauseFever") holds it all.
//
// Named children (uiList): "Clouds" (five cloud skeletons in cloud order), "HeavenObjects" (the
// angels' parent, placed so that its local space is the world's), "Background" (first child: the
// sky image), "Block", "FeverSign", "Sparv". The angel template is "prefabs/OperationPrefab/Fever/Angel".
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "framework/mvc/mvc_view.h"
#include "levelplay/fever/cloud_state.h"

namespace engine {
class SkeletonGraphic;
}

namespace bistro {

class FeverView : public MVCView {
public:
    static constexpr int Cloud_Count = 5;
    static constexpr int Clouds_At_Start = 3;
    static constexpr int Popping_Cloud = 2;  // the middle cloud pops instead of gliding
    static constexpr float Sign_Seconds = 0.8f;
    static constexpr float Backdrop_Delay = 0.5f;
    static constexpr float Backdrop_Step = 0.6f;
    static constexpr float Backdrop_Wide = 1.8f;
    static constexpr float Cloud_Glide = 0.4f;
    static constexpr float Cloud_Pop_Step = 0.2f;
    static constexpr float Angel_Idle_Delay = 0.67f;
    static constexpr float Cloud_Leave_Delay = 0.5f;  // after the fed angel's "Fly1"
    static constexpr float End_Fade = 0.4f;
    static inline const engine::Vec3 Finger_Start{-270, -800, 0};
    static constexpr const char* Hidden_Angel_Name = "HiddenAngel";
    static constexpr const char* Angel_Name_Prefix = "Angel_";
    static constexpr const char* Tutorial_Mask_Name = "Mask";

    static const std::array<engine::Vec3, Cloud_Count> cloudsSrcPos;
    static const std::array<engine::Vec3, Cloud_Count> cloudsDestPos;
    static const std::array<engine::Vec3, Cloud_Count> angelPos;
    static const std::array<const char*, Cloud_Count> cloudsInAnimation;

    std::array<CloudState, Cloud_Count> cloudsState{};
    std::string angelPrefab;  // the angel template's path, once the stage has opened
    bool isFeverStart = false;
    std::vector<engine::Tween> runningTweeners;
    int tutorialCloudIndex = -1;
    int Angle_Type = 0;

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;
    void DestroyOther() override;

    // Clouds now in that state.
    int CountClouds(CloudState state) const;
    // The "Angel_" object of a cloud (index 0 to 4) under "HeavenObjects", or null.
    engine::SceneObject* GetAngel(int cloud) const;
    bool IsPaused() const { return paused_; }
    bool IsEnding() const { return ending_; }
    // The first fever of the player: the tutorial finger guides the first feeding.
    bool IsFirstFever() const { return firstFever_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitClouds();
    void PlaceHeavenInWorld();
    void OpenBackdrop();
    void OnBackdropOpened();
    void RandomShowOneCloud();
    void ShowCloud(int i);
    // The middle cloud swells to 1.2, then goes to endScale.
    void Pop(engine::SceneObject* cloud, float endScale, std::function<void()> done);
    void OnCloudShowed(int i);
    void HideCloud(int i);
    void OnCloudHidden(int i);
    void OnAteDone(const std::string& angelName);
    void ShowTutorialFinger();
    void PauseFever();
    void ResumeFever();

    // A tween of the stage: real time, kept in runningTweeners while it runs, dies with the stage.
    engine::Tween& Run(engine::Tween tween);
    engine::SceneObject* Cloud(int i) const;
    engine::SkeletonGraphic* CloudSkeleton(int i) const;
    void SetCloudLook(int i, const std::string& skin, const std::string& animation, bool loop);

    bool paused_ = false;
    bool ending_ = false;
    bool firstFever_ = false;
};

}  // namespace bistro
