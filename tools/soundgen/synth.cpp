/*
 * Renders audio in plain arithmetic and saves it as a WAV file. The generators on Track compute
 * one sample at a time from an oscillator, decaying partials, a string loop or filtered noise, and
 * sum it into the shared buffer s_ through Add, which lengthens the take as needed. The effects
 * then rewrite that buffer in place, so their order matters and they act only on what has already
 * been mixed in. Levels may exceed 1 in between; WriteWav clamps whatever remains when it converts
 * to 16 bits.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace soundgen {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

// Rounds to the nearest sample, so 0.01 s gives 441. Negative times become 0 because converting a
// negative float to an unsigned type is undefined.
std::size_t ToSample(float seconds) { return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kRate + 0.5f); }

// One oscillator cycle at phase (in cycles, 0..1).
float Shape(Wave w, float phase, float hz) {
    const float x = kTwoPi * phase;
    switch (w) {
        case Wave::Sine: return std::sin(x);
        case Wave::Triangle: {
            float p = phase - std::floor(phase);
            return p < 0.25f ? 4 * p : p < 0.75f ? 2 - 4 * p : 4 * p - 4;
        }
        case Wave::Square: {
            // Odd harmonics below 9 kHz only: a hollow, rounded square without aliasing.
            float v = 0;
            // The cutoff follows the current frequency: at 1000 Hz the harmonics 1, 3, 5 and 7
            // sound, and 9 is dropped because 9000 is not below the limit. Low notes stop at
            // harmonic 11.
            for (int n = 1; n <= 11 && n * hz < 9000; n += 2) v += std::sin(n * x) / static_cast<float>(n);
            return v * 1.1f;
        }
        case Wave::Saw: {
            float v = 0;
            for (int n = 1; n <= 10 && n * hz < 9000; ++n) v += std::sin(n * x) / static_cast<float>(n);
            return v * 0.6f;
        }
        case Wave::Soft: return std::sin(x) + 0.3f * std::sin(2 * x) + 0.1f * std::sin(3 * x);
    }
    return 0;
}

// A state-variable band-pass filter, tuned per sample.
struct BandPass {
    // Filter state carried from sample to sample, so each burst needs its own BandPass and must
    // call Step once per sample, in order.
    float low = 0, band = 0;
    float Step(float in, float hz, float q) {
        // Keeps f at about 1.2 or less; this kind of filter turns unstable when tuned too high for
        // the sample rate.
        hz = std::clamp(hz, 20.0f, 9000.0f);
        const float f = 2 * std::sin(kPi * hz / kRate);
        low += f * band;
        // Uses the low value just updated but the band value from the previous step. The band / q
        // term is the damping: a larger q rings longer in a narrower band, and q must not be 0.
        const float high = in - low - band / q;
        band += f * high;
        return band;
    }
};
}  // namespace

float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Zero would be a fixed point of these shifts, which is why the constructor replaces a zero seed
// with 1; from a non-zero state they never reach zero.
float Noise::Next() {
    // xorshift32: fast, and the same sequence on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on zero.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Adsr::At(float t, float held) const {
    if (t < 0) return 0;
    // Level while the note is still held. The checks on attack and decay also let either be 0
    // without a division by zero.
    auto sustained = [&](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0f;
        u -= attack;
        if (u < decay) return 1 - (1 - sustain) * (u / decay);
        return sustain;
    };
    if (t < held) return sustained(t);
    // Release starts from the level actually reached, so a short note doesn't jump: with a 0.01 s
    // attack and a 0.005 s hold it fades from 0.5, not from the sustain level.
    const float level = sustained(held);
    const float r = t - held;
    if (release <= 0 || r >= release) return 0;
    // A curved release sounds more natural than a straight ramp.
    const float k = 1 - r / release;
    // Squaring makes the fade fast at first: halfway through the release a quarter of the level is
    // left.
    return level * k * k;
}

Track::Track(float seconds) { s_.assign(ToSample(seconds), 0.0f); }

// Lengthens the take itself with silence, unlike a vector's reserve, and never shortens it. Useful
// before Reverb, whose tail needs room.
void Track::Reserve(float seconds) {
    const std::size_t n = ToSample(seconds);
    if (s_.size() < n) s_.resize(n, 0.0f);
}

// The gap up to i is filled with silence, so sounds can be placed in any order; overlapping ones
// add up without a limit.
void Track::Add(std::size_t i, float v) {
    if (i >= s_.size()) s_.resize(i + 1, 0.0f);
    s_[i] += v;
}

// The other track must not be this one: with a later start, Add would keep growing the very size
// the loop tests.
void Track::Mix(const Track& other, float start, float gain) {
    const std::size_t at = ToSample(start);
    for (std::size_t i = 0; i < other.s_.size(); ++i) Add(at + i, other.s_[i] * gain);
}

void Track::Tone(float start, float held, float hz, float amp, Wave wave, const Adsr& env, float hzEnd,
                 float vibratoDepth, float vibratoRate) {
    const std::size_t at = ToSample(start);
    const std::size_t n = ToSample(env.Length(held));
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float f = hz;
        // Equal times give equal pitch steps: 400 to 100 Hz passes 200 Hz at the halfway point.
        // The min holds hzEnd through the release.
        if (hzEnd > 0 && held > 0) f = hz * std::pow(hzEnd / hz, std::min(1.0f, t / held));
        if (vibratoDepth > 0) {
            // Vibrato is absent for the first 0.12 s and reaches full depth at 0.32 s.
            const float fadeIn = std::min(1.0f, std::max(0.0f, (t - 0.12f) / 0.2f));
            f *= std::pow(2.0f, vibratoDepth * fadeIn * std::sin(kTwoPi * vibratoRate * t) / 12.0f);
        }
        Add(at + i, amp * env.At(t, held) * Shape(wave, phase, f));
        // Phase is accumulated rather than computed as f * t, since with a changing f that product
        // would jump and bend the pitch wrongly. Wrapping it to 0..1 keeps float precision on long
        // notes.
        phase += f / kRate;
        phase -= std::floor(phase);
    }
}

void Track::Bell(float start, float hz, float amp, float decay) {
    // The three tables run in parallel, one entry per partial. Decay entries are multiples of the
    // decay argument, so the high partials die first and leave the fundamental ringing.
    static constexpr std::array<float, 6> kRatio{1.0f, 2.0f, 2.76f, 4.07f, 5.40f, 8.93f};
    static constexpr std::array<float, 6> kAmp{1.0f, 0.55f, 0.42f, 0.18f, 0.22f, 0.09f};
    static constexpr std::array<float, 6> kDecay{1.0f, 0.75f, 0.5f, 0.4f, 0.3f, 0.18f};
    const std::size_t at = ToSample(start);
    // After four decay times the fundamental is down to about 2 percent, so stopping there is
    // barely heard.
    const std::size_t n = ToSample(decay * 4.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float attack = std::min(1.0f, t / 0.002f);
        float v = 0;
        for (std::size_t p = 0; p < kRatio.size(); ++p) {
            const float f = hz * kRatio[p];
            // Skips partials far enough up to sound harsh or approach half the sample rate: at
            // 1500 Hz the 8.93 partial (13395 Hz) goes, while the 5.40 one (8100 Hz) stays.
            if (f > 12000) continue;
            v += kAmp[p] * std::exp(-t / (decay * kDecay[p])) * std::sin(kTwoPi * f * t);
        }
        Add(at + i, amp * attack * v * 0.45f);
    }
}

void Track::Mallet(float start, float hz, float amp, float decay) {
    const std::size_t at = ToSample(start);
    const std::size_t n = ToSample(decay * 5.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float attack = std::min(1.0f, t / 0.0015f);
        // The upper partials give only the knock of the strike: with a decay of 0.35 s their time
        // constants are 0.042 s and 0.0175 s.
        const float v = std::exp(-t / decay) * std::sin(kTwoPi * hz * t) +
                        0.28f * std::exp(-t / (decay * 0.12f)) * std::sin(kTwoPi * hz * 3.99f * t) +
                        0.12f * std::exp(-t / (decay * 0.05f)) * std::sin(kTwoPi * hz * 9.2f * t);
        Add(at + i, amp * attack * v);
    }
}

void Track::Pluck(float start, float hz, float amp, float decay, float brightness, uint32_t seed) {
    // The averaging filter delays by half a sample; take it off the loop so the pitch stays true.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / hz - 0.5f)));
    std::vector<float> ring(static_cast<std::size_t>(period));
    Noise noise(seed * 2654435761u + 17);
    // Twice-smoothed noise: a rounder strike than raw noise, whose first cycle would crackle.
    float smooth = 0, smoother = 0;
    // The floor matters: a factor of 0 would leave the smoothed noise, and so the whole string,
    // silent.
    const float keep = std::clamp(brightness, 0.05f, 1.0f);
    for (auto& r : ring) {
        smooth += keep * (noise.Next() - smooth);
        smoother += keep * (smooth - smoother);
        r = smoother;
    }
    // The averaging in the loop passes a constant offset unchanged, so any mean left in the ring
    // would linger under the note.
    float mean = 0;
    for (float r : ring) mean += r;
    mean /= static_cast<float>(period);
    for (auto& r : ring) r -= mean;
    // Per-sample factor that brings gain to 0.001 (-60 dB) after decay seconds. The averaging
    // takes high frequencies away faster still, which mellows the tone as it rings.
    const float loss = std::pow(0.001f, 1.0f / (decay * kRate));
    const std::size_t at = ToSample(start);
    const std::size_t n = ToSample(decay * 1.2f);
    std::size_t idx = 0;
    float gain = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (idx + 1) % ring.size();
        const float out = ring[idx];
        ring[idx] = 0.5f * (ring[idx] + ring[next]);
        idx = next;
        gain *= loss;
        const float t = static_cast<float>(i) / kRate;
        // The last fifth beyond decay fades linearly to zero: for 0.9 s, from 0.9 s to 1.08 s,
        // which is where n ends.
        const float fadeOut = t > decay ? std::max(0.0f, 1 - (t - decay) / (decay * 0.2f)) : 1.0f;
        const float attack = std::min(1.0f, t / 0.003f);
        Add(at + i, amp * 3.0f * out * gain * fadeOut * attack);
    }
}

void Track::NoiseBurst(float start, float length, float amp, float fromHz, float toHz, float q, const Adsr& env,
                       uint32_t seed) {
    Noise noise(seed * 747796405u + 3);
    BandPass bp;
    const std::size_t at = ToSample(start);
    const std::size_t n = ToSample(env.Length(length));
    const float total = env.Length(length);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The glide spans the release as well, unlike in Tone, where it ends with the hold. Both
        // frequencies must be above 0 for the ratio to work.
        const float hz = fromHz * std::pow(toHz / fromHz, std::min(1.0f, t / total));
        Add(at + i, amp * env.At(t, length) * bp.Step(noise.Next(), hz, q) * 1.5f);
    }
}

void Track::Kick(float start, float amp) {
    const std::size_t at = ToSample(start);
    const std::size_t n = ToSample(0.32f);
    float phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Pitch drops from 120 Hz towards 45 Hz, passing about 73 Hz after 0.035 s; the fast fall
        // makes the thump.
        const float f = 45 + 75 * std::exp(-t / 0.035f);
        const float v = std::sin(kTwoPi * phase) * std::exp(-t / 0.11f);
        Add(at + i, amp * v * std::min(1.0f, t / 0.001f));
        phase += f / kRate;
    }
}

// Layers a noise burst for the rattle over a short falling sine for the drum body. Sustain is 0 in
// both envelopes, so they die away by themselves.
void Track::Snare(float start, float amp, uint32_t seed) {
    Adsr env{0.001f, 0.12f, 0.0f, 0.02f};
    NoiseBurst(start, 0.12f, amp * 0.8f, 2200, 1600, 0.9f, env, seed);
    Tone(start, 0.05f, 190, amp * 0.35f, Wave::Sine, {0.001f, 0.05f, 0.0f, 0.03f}, 160);
}

void Track::HiHat(float start, float amp, float length, uint32_t seed) {
    Adsr env{0.001f, length, 0.0f, 0.01f};
    NoiseBurst(start, length, amp, 8000, 7500, 1.2f, env, seed);
}

void Track::LowPass(float hz) {
    // One-pole smoothing factor: 1000 Hz gives about 0.13, so y moves 13 percent of the way to
    // each new sample.
    const float a = 1 - std::exp(-kTwoPi * hz / kRate);
    float y = 0;
    for (auto& x : s_) {
        y += a * (x - y);
        x = y;
    }
}

// Tracks the low part just as LowPass does and subtracts it, leaving the rest.
void Track::HighPass(float hz) {
    const float a = 1 - std::exp(-kTwoPi * hz / kRate);
    float low = 0;
    for (auto& x : s_) {
        low += a * (x - low);
        x -= low;
    }
}

// Adds the room sound on top of the unchanged dry signal. The take is not lengthened, so echoes
// past its end are lost unless silence was added first.
void Track::Reverb(float wet, float roomSize, float damping) {
    // Eight damped combs into four all-passes: a small, smooth room.
    static constexpr std::array<int, 8> kComb{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllPass{556, 441, 341, 225};
    struct Comb {
        std::vector<float> buf;
        std::size_t i = 0;
        float store = 0;
    };
    std::array<Comb, 8> combs;
    for (std::size_t c = 0; c < combs.size(); ++c) combs[c].buf.assign(static_cast<std::size_t>(kComb[c]), 0.0f);
    std::array<std::vector<float>, 4> passes;
    std::array<std::size_t, 4> passAt{};
    for (std::size_t p = 0; p < passes.size(); ++p) passes[p].assign(static_cast<std::size_t>(kAllPass[p]), 0.0f);
    // A roomSize of 0.8 gives 0.924 and 1 gives 0.98. It has to stay below 1, or the combs would
    // never die away.
    const float feedback = roomSize * 0.28f + 0.7f;
    for (auto& x : s_) {
        const float in = x * 0.015f;
        float sum = 0;
        for (auto& c : combs) {
            const float out = c.buf[c.i];
            // Low-pass inside the feedback path: each trip round the comb loses more treble, as
            // with soft walls.
            c.store = out * (1 - damping) + c.store * damping;
            c.buf[c.i] = in + c.store * feedback;
            c.i = (c.i + 1) % c.buf.size();
            sum += out;
        }
        for (std::size_t p = 0; p < passes.size(); ++p) {
            auto& buf = passes[p];
            const float held = buf[passAt[p]];
            const float out = held - sum;
            buf[passAt[p]] = sum + held * 0.5f;
            passAt[p] = (passAt[p] + 1) % buf.size();
            sum = out;
        }
        x += wet * 3.0f * sum;
    }
}

// The outermost samples become exactly 0. Fades longer than the take are cut to its length, and a
// fade of 0 skips its loop, so nothing is divided by zero.
void Track::FadeEdges(float in, float out) {
    const std::size_t n = s_.size();
    const std::size_t fi = std::min(n, ToSample(in));
    const std::size_t fo = std::min(n, ToSample(out));
    for (std::size_t i = 0; i < fi; ++i) s_[i] *= static_cast<float>(i) / static_cast<float>(fi);
    for (std::size_t i = 0; i < fo; ++i) s_[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
}

void Track::Normalize(float peak) {
    float top = 0;
    for (float x : s_) top = std::max(top, std::fabs(x));
    // A silent take stays as it is, which also avoids dividing by zero.
    if (top <= 0) return;
    const float g = peak / top;
    // With a peak of 1 the loudest sample comes out at 1 and one at half that level at about 0.63,
    // so quiet parts gain more than loud ones.
    for (auto& x : s_) x = std::tanh(x * g * 1.1f) / std::tanh(1.1f);
}

void Track::TrimTail(float threshold) {
    std::size_t end = s_.size();
    while (end > 0 && std::fabs(s_[end - 1]) < threshold) --end;
    // Keeps up to 20 ms after the last sample at or above the threshold, and the fade below covers
    // that same stretch, so the audible part keeps its level when enough tail exists.
    const std::size_t keep = std::min(s_.size(), end + ToSample(0.02f));
    s_.resize(keep);
    FadeEdges(0, 0.02f);
}

void Track::Resize(float seconds) { s_.resize(ToSample(seconds), 0.0f); }

// A start past the end yields pure silence, and a short remainder is padded, so the result has the
// requested length either way.
void Track::Crop(float from, float length) {
    const std::size_t a = std::min(s_.size(), ToSample(from));
    std::vector<float> kept(s_.begin() + static_cast<std::ptrdiff_t>(a), s_.end());
    kept.resize(ToSample(length), 0.0f);
    s_ = std::move(kept);
}

bool WriteWav(const std::string& path, const Track& track) {
    const auto& s = track.samples();
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    // Writes the low byte first by shifting, as WAV requires, whatever the byte order of the
    // machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // Size of all that follows this field: 36 remaining header bytes plus the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    // Bytes per second, at two bytes per mono sample; the next two fields are bytes per frame and
    // bits per sample.
    u32(kRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float x : s) {
        const float c = std::clamp(x, -1.0f, 1.0f);
        // Adding 0.5 before floor rounds to nearest: 0.5 becomes 16384, and -1 becomes -32767.
        const int v = static_cast<int>(std::floor(c * 32767.0f + 0.5f));
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768, 32767))));
    }
    // Replaces an existing file but doesn't create directories, so the target folder must exist.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

}  // namespace soundgen
