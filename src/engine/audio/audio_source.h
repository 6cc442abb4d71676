// A sound source on an object: one clip played, stopped, paused and looped, plus fire-and-forget
// one-shots. Muting keeps the sound playing silently, so unmuting goes on from the point reached;
// Stop and a later Play start from the beginning. Switching the object off stops it.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    // Plays the clip each time the source becomes active and enabled.
    bool playOnAwake = true;

    // From the beginning (a playing clip restarts).
    void Play();
    // Another voice of the clip (or this source's clip) on top; volumeScale multiplies volume.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    void PlayOneShot() { PlayOneShot(clip); }
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot plays (also while paused).
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Volume, mute and loop changes reach the playing voices once per frame, whatever the time scale.
    void LateUpdate() override;

private:
    float Level(float scale = 1) const;
    void Sync();

    int voice_ = 0;
    std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
};

}  // namespace engine
