// A small offline synthesiser for the game's placeholder sounds: oscillators, envelopes, filters,
// a plucked string, bells, noise, a room reverb and a 16-bit PCM WAV writer. Everything is
// deterministic: the same program writes the same bytes on every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

// MIDI note number to frequency (A4 = 69 = 440 Hz).
float NoteHz(float midi);

// Reproducible white noise in [-1, 1].
class Noise {
public:
    explicit Noise(uint32_t seed = 0x2545F491u) : state_(seed ? seed : 1u) {}
    float Next();

private:
    uint32_t state_;
};

// Attack, decay, sustain level and release in seconds; the note is held for its length, then
// released.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    float At(float t, float held) const;
    float Length(float held) const { return held + release; }
};

enum class Wave { Sine, Triangle, Square, Saw, Soft };

// A mono take that sounds are mixed into; it grows as sounds are added past its end.
class Track {
public:
    explicit Track(float seconds = 0);

    std::vector<float>& samples() { return s_; }
    const std::vector<float>& samples() const { return s_; }
    float seconds() const { return static_cast<float>(s_.size()) / kRate; }
    void Reserve(float seconds);
    void Add(std::size_t i, float v);
    void Mix(const Track& other, float start, float gain = 1);

    // A held note: frequency glides exponentially from hz to hzEnd (0: no glide) over the
    // note, with vibrato of depth semitones at rate Hz after a short delay.
    void Tone(float start, float held, float hz, float amp, Wave wave, const Adsr& env, float hzEnd = 0,
              float vibratoDepth = 0, float vibratoRate = 5.5f);
    // A struck bell or chime: inharmonic partials, each fading at its own rate.
    void Bell(float start, float hz, float amp, float decay = 1.2f);
    // A soft mallet (marimba-like): a fundamental and a quickly fading fourth harmonic.
    void Mallet(float start, float hz, float amp, float decay = 0.35f);
    // A plucked string (Karplus-Strong); brightness 0..1.
    void Pluck(float start, float hz, float amp, float decay = 0.9f, float brightness = 0.5f, uint32_t seed = 1);
    // Filtered noise: its band-pass centre glides from lowHz to highHz; q sharpens the band.
    void NoiseBurst(float start, float length, float amp, float fromHz, float toHz, float q, const Adsr& env,
                    uint32_t seed = 7);
    // Percussion for the music.
    void Kick(float start, float amp);
    void Snare(float start, float amp, uint32_t seed = 11);
    void HiHat(float start, float amp, float length = 0.05f, uint32_t seed = 13);

    // Effects on the whole take.
    void LowPass(float hz);
    void HighPass(float hz);
    void Reverb(float wet, float roomSize = 0.8f, float damping = 0.35f);
    // Fades in and out over the given seconds, so the take neither starts nor ends with a click.
    void FadeEdges(float in, float out);
    // Scales to the peak and rounds off anything louder with a soft curve.
    void Normalize(float peak);
    // Cuts the tail once it stays below threshold (of full scale) and softens the new end.
    void TrimTail(float threshold);
    // Cuts or pads to exactly that length.
    void Resize(float seconds);
    // Keeps [from, from + length) only.
    void Crop(float from, float length);

private:
    std::vector<float> s_;
};

// Writes mono 16-bit PCM at kRate; false when the file cannot be written.
bool WriteWav(const std::string& path, const Track& track);

}  // namespace soundgen
