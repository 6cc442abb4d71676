/*
 * Keeps a list of playing voices timed by the application's unscaled clock and mirrors them on a
 * sound device when there is one. Play hands out an id even if no device takes the sound, so
 * playing state and position work without one. Update advances the voices once a frame and ends
 * them by clip length or when the device lets go. Clip handles are cached by file path and belong
 * to the attached device, so Attach clears them when the device changes.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {

AudioSystem::AudioSystem(Application& app) : app_(app), attached_(Output()) {}

AudioSystem::~AudioSystem() {
    // Voices stop before the clips they play are unloaded.
    StopAll();
    if (AudioOutput* out = Output())
        for (const auto& [file, handle] : outputClips_) out->UnloadClip(handle);
}

AudioOutput* AudioSystem::Output() const { return app_.backend().Audio(); }

float AudioSystem::Effective(float volume) const {
    // The voice's volume is clamped before the master scales it: 2 counts as 1, and 0.5 under a
    // master of 0.5 gives 0.25.
    return masterMute_ ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * masterVolume_;
}

int AudioSystem::OutputClip(const AudioClipPtr& clip) {
    AudioOutput* out = Output();
    if (!out || clip->filePath.empty()) return 0;
    auto it = outputClips_.find(clip->filePath);
    if (it != outputClips_.end()) return it->second;
    int handle = out->LoadClip(clip->filePath);
    if (handle <= 0) Log::Warning("sound {}: the sound device could not load {}", clip->name, clip->filePath);
    // A failed load is stored as well, so the file is not tried, or warned about, at each play.
    outputClips_[clip->filePath] = handle;
    return handle;
}

int AudioSystem::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) {
        Log::Debug("audio: play without a clip");
        return 0;
    }
    Voice v;
    v.clip = clip;
    v.volume = volume;
    v.loop = loop;
    // Update skips the frame a voice starts in, so that frame's delta does not count towards its
    // position.
    v.startFrame = app_.frameCount();
    if (int handle = OutputClip(clip); handle > 0) v.outVoice = Output()->Play(handle, Effective(volume), loop);
    v.deviceLoops = loop;
    // Ids count up, so the id of an ended voice finds nothing instead of a newer sound.
    int id = nextVoice_++;
    voices_[id] = std::move(v);
    return id;
}

void AudioSystem::Finish(std::map<int, Voice>::iterator it) {
    if (it->second.outVoice > 0)
        if (AudioOutput* out = Output()) out->Stop(it->second.outVoice);
    // The iterator is invalid after this; loops must step past it first.
    voices_.erase(it);
}

void AudioSystem::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Finish(it);
}

void AudioSystem::Pause(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.paused) return;
    it->second.paused = true;
    if (it->second.outVoice > 0)
        if (AudioOutput* out = Output()) out->Pause(it->second.outVoice);
}

void AudioSystem::Resume(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    it->second.paused = false;
    // The frame it resumes in does not count, as for a fresh start.
    it->second.startFrame = app_.frameCount();
    if (it->second.outVoice > 0)
        if (AudioOutput* out = Output()) out->Resume(it->second.outVoice);
}

void AudioSystem::SetVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    if (it->second.outVoice > 0)
        if (AudioOutput* out = Output()) out->SetVolume(it->second.outVoice, Effective(volume));
}

void AudioSystem::SetLoop(int voice, bool loop) {
    auto it = voices_.find(voice);
    // Only the flag changes here. Update reads it, and reopens the device voice if that was
    // started without a loop.
    if (it != voices_.end()) it->second.loop = loop;
}

bool AudioSystem::IsPlaying(int voice) const { return voices_.count(voice) > 0; }

bool AudioSystem::IsPaused(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

float AudioSystem::Time(int voice) const {
    auto it = voices_.find(voice);
    // This is the position Update has counted, not one asked of the device.
    return it == voices_.end() ? 0.0f : static_cast<float>(it->second.position);
}

void AudioSystem::StopAll() {
    while (!voices_.empty()) Finish(voices_.begin());
}

void AudioSystem::SetMasterVolume(float v) {
    masterVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (AudioOutput* out = Output())
        for (const auto& [id, voice] : voices_)
            if (voice.outVoice > 0) out->SetVolume(voice.outVoice, Effective(voice.volume));
}

void AudioSystem::SetMasterMute(bool on) {
    masterMute_ = on;
    // Setting the same master volume again sends every device voice its new effective volume; the
    // stored value survives muting.
    SetMasterVolume(masterVolume_);
}

int AudioSystem::playingCount() const { return static_cast<int>(voices_.size()); }

void AudioSystem::Attach(AudioOutput* out) {
    attached_ = out;
    outputClips_.clear();
    if (!out) return;
    // The device may open after the first frames (it waits until the window has shown one): what
    // plays by then starts on it now, from the beginning, music and all.
    for (auto& [id, v] : voices_) {
        if (v.outVoice > 0) continue;
        const int handle = OutputClip(v.clip);
        if (handle <= 0) continue;
        v.outVoice = out->Play(handle, Effective(v.volume), v.loop);
        v.deviceLoops = v.loop;
        // A paused voice is started and paused at once, so Resume has a device voice to continue.
        if (v.outVoice > 0 && v.paused) out->Pause(v.outVoice);
    }
}

void AudioSystem::Update() {
    const double dt = app_.clock().unscaledDeltaTime;
    AudioOutput* out = Output();
    if (out != attached_) Attach(out);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (v.paused || v.startFrame == app_.frameCount()) {
            ++it;
            continue;
        }
        // The device may give up on a voice (a lost device, a failed decode): that ends it too.
        bool deviceDone = v.outVoice > 0 && out && !out->IsPlaying(v.outVoice);
        v.position += dt;
        const double len = v.clip->duration;
        if (v.loop) {
            // In a clip of 2 seconds, 2.1 wraps to 0.1.
            if (len > 0) v.position = std::fmod(v.position, len);
            // A voice switched to looping after it started was opened on the device without a
            // loop: open it again, looping, when the device lets it go.
            if (deviceDone && !v.deviceLoops) {
                if (int handle = OutputClip(v.clip); handle > 0) v.outVoice = out->Play(handle, Effective(v.volume), true);
                // Set so that this reopening happens once; if the device lets go again, the voice
                // ends.
                v.deviceLoops = true;
                deviceDone = v.outVoice <= 0;
            }
            if (!deviceDone) {
                ++it;
                continue;
            }
        } else if (v.position + 1e-6 < len && !deviceDone) {
            // The small slack absorbs rounding in the summed deltas: 1.9999995 of 2 seconds counts
            // as finished.
            ++it;
            continue;
        }
        // The iterator moves on before Finish erases the entry; erasing from a map leaves the
        // other iterators valid.
        auto done = it++;
        Finish(done);
    }
}

}  // namespace engine
