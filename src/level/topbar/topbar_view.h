// The view of the top bar: the gold label and coin, the wave bar with its cursor and its day and night
// animations, the fever bar with the five letters and the countdown fill, the pause button, and the
// fever music. The countdown, the coin and the music fades run on real time, because the fever stage
// plays at time scale 0.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/mvc/mvc_view.h"

namespace engine {
class AudioSource;
class SkeletonGraphic;
}  // namespace engine

namespace bistro {

class TopbarOutputData;

class TopbarView : public MVCView {
public:
    static constexpr float Speed = 4.0f;
    static constexpr float cursorStartPos = -37.0f;
    static constexpr float cursorEndPos = 78.0f;
    static constexpr float FeverBar_Down_Y = -124.0f;
    static constexpr float FeverBar_Slide_Time = 0.3f;

    // The model's record (the view never owns it).
    TopbarOutputData* outputData = nullptr;
    // Seconds of fever left.
    float feverDuration = 0;
    engine::Ref<engine::AudioSource> BGAudio;
    engine::Ref<engine::AudioSource> feverAudio;
    bool isMusicStart = false;
    bool isMusicEnd = false;
    engine::Ref<engine::SkeletonGraphic> coinGraphic;
    std::vector<int> showZappzWordList;

    void ShowView(MVCOutputData* record) override;
    void HideView() override {}
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnNewWave();
    void OnGetZappzLetter(const std::string& parameter);
    void OnShowZappzLetter(const std::string& parameter);
    void OnStartFever();
    void OnEndFever();
    void OnGetGold();
    void WriteGold();
    void FindMusic();
    void UpdateFeverCountdown(float realStep);
    void UpdateMusicFade(float realStep);
    engine::SceneObject* Child(const std::string& name, const std::string& path = "") const;
};

}  // namespace bistro
