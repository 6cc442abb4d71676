/*
 * Holds a source's sounds as voice ids only: one main voice, where 0 means none, and a list of
 * one-shots. Their clocks and state live in the current Application's AudioSystem, to which every
 * call is forwarded. LateUpdate runs Sync, which forgets ended voices and pushes the public fields
 * to the rest.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace {
AudioSystem& Audio() { return Application::Current().audio(); }
}  // namespace

float AudioSource::Level(float scale) const { return mute ? 0.0f : volume * scale; }

void AudioSource::Play() {
    // Stopped before the clip is checked, so Play with the clip cleared still silences the old
    // sound.
    if (voice_) Audio().Stop(voice_);
    voice_ = 0;
    if (!clip) {
        Log::Debug("sound source on {}: Play without a clip", sceneObject() ? sceneObject()->name() : "?");
        return;
    }
    voice_ = Audio().Play(clip, Level(), loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Debug("sound source on {}: PlayOneShot without a clip", sceneObject() ? sceneObject()->name() : "?");
        return;
    }
    std::erase_if(oneShots_, [](const auto& v) { return !Audio().IsPlaying(v.first); });
    int id = Audio().Play(oneShot, Level(volumeScale), false);
    // The scale is kept beside the id so that Sync can work out the level again from the current
    // volume: 0.8 with a scale of 0.5 gives 0.4.
    if (id) oneShots_.emplace_back(id, volumeScale);
}

void AudioSource::Stop() {
    if (voice_) Audio().Stop(voice_);
    voice_ = 0;
    for (const auto& v : oneShots_) Audio().Stop(v.first);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (voice_) Audio().Pause(voice_);
    for (const auto& v : oneShots_) Audio().Pause(v.first);
}

void AudioSource::UnPause() {
    if (voice_) Audio().Resume(voice_);
    for (const auto& v : oneShots_) Audio().Resume(v.first);
}

bool AudioSource::isPlaying() const {
    if (voice_ && Audio().IsPlaying(voice_)) return true;
    for (const auto& v : oneShots_)
        if (Audio().IsPlaying(v.first)) return true;
    return false;
}

// Looks at the main voice alone: with only one-shots paused it answers false, while isPlaying
// counts them too.
bool AudioSource::isPaused() const { return voice_ && Audio().IsPaused(voice_); }

float AudioSource::time() const { return voice_ ? Audio().Time(voice_) : 0.0f; }

void AudioSource::Sync() {
    AudioSystem& a = Audio();
    if (voice_) {
        if (!a.IsPlaying(voice_)) {
            voice_ = 0;
        } else {
            a.SetVolume(voice_, Level());
            a.SetLoop(voice_, loop);
        }
    }
    std::erase_if(oneShots_, [&](const auto& v) { return !a.IsPlaying(v.first); });
    for (const auto& v : oneShots_) a.SetVolume(v.first, Level(v.second));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// May follow OnDisable; the second Stop finds no ids left and does nothing.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::LateUpdate() { Sync(); }

}  // namespace engine
