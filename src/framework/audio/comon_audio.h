// The menu music player: one object made at start-up from "Audio/Prefab/MainBGM" and kept across
// scene changes. It plays in the title and hub scenes (muted, not stopped, while the music switch is
// off) and is stopped in the loading and level scenes; it follows each scene change by itself.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bistro {

class ComonAudio : public engine::Component {
public:
    static engine::Ref<ComonAudio> instance;

    // The sound source on its own object (clip and looping set in the template).
    engine::Ref<engine::AudioSource> audioSource;

    // Scene 2 (loading) or 3 (level): stopped. Any other: muted or heard by the music switch, and
    // started from the beginning when it is not playing.
    void CheckPlay(int sceneNum);
    // CheckPlay with the active scene.
    void CheckCrtScenePlay();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int sceneListener_ = 0;
};

}  // namespace bistro
