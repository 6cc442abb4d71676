/*
 * Runs a pooled sound effect through a small cycle: Init while idle, Playing after Play, End once
 * the source has stopped, then Init again as the object is returned. Update drives the cycle by
 * polling the source.
 */
#include "framework/audio/common_audio_source.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/pool/common_pooled_manager.h"

namespace bistro {

void CommonAudioSource::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void CommonAudioSource::Play() {
    // Set even when there is no source; Update then sees none and ends the effect, so the object
    // still goes back.
    audioState = AudioState::Playing;
    if (engine::AudioSource* source = audioSource.get()) source->Play();
}

void CommonAudioSource::InitData(const engine::AudioClipPtr& clip) {
    audioState = AudioState::Init;
    auto* source = sceneObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    audioSource = source;
}

void CommonAudioSource::Update() {
    switch (audioState) {
        case AudioState::Init:
            return;
        case AudioState::Playing: {
            engine::AudioSource* source = audioSource.get();
            if (!source || !source->isPlaying()) audioState = AudioState::End;
            return;
        }
        case AudioState::End: {
            // Reset before the object is returned; left at End, it would be returned a second time
            // on its next update.
            audioState = AudioState::Init;
            // The pool that handed it out is the object's parent; the sound manager otherwise.
            CommonPooledManager* pool = sceneObject()->parent()
                                            ? sceneObject()->parent()->GetComponentInParent<CommonPooledManager>()
                                            : nullptr;
            // An object with no pool above it goes to the live sound manager instead.
            if (!pool) pool = GameAudioManager::instance.get();
            if (pool) pool->DespawnPrefab(sceneObject());
            else engine::Log::Debug("sound effect {} ended with no sound manager to return to", sceneObject()->name());
            return;
        }
    }
}

}  // namespace bistro
