// Sits on every sound-effect template: plays the effect and, once its sound has ended, returns the
// object to the sound manager's pool (on the frame after the one on which the end was seen).
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bistro {

enum class AudioState : int32_t { Init = 0, Playing = 1, End = 2 };

class CommonAudioSource : public engine::Component {
public:
    // The sound source on the same object; its clip is set in the template.
    engine::Ref<engine::AudioSource> audioSource;
    AudioState audioState = AudioState::Init;

    // Starts the effect from its beginning.
    void Play();
    // Gives the object a new sound source with that clip, not playing on creation.
    void InitData(const engine::AudioClipPtr& clip);

protected:
    void Awake() override;
    // Every frame, whatever the time scale: effects end and go back while the game is paused.
    void Update() override;
};

}  // namespace bistro
