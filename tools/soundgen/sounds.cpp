/*
 * Builds the game's sound effects and music in code: small recipe functions add tones, noise,
 * bells and plucks to a Track and return it finished. Effects end in Finish, which filters, fades,
 * levels and trims them. The three looping tunes hand a play function to Loop, which renders it
 * twice and keeps the second pass; Open is played once and does its own finishing. AllSounds lists
 * the recipes by path, and nothing is rendered until a caller runs a recipe's make. Random parts
 * take constant or index-based seeds, and the recipes share no mutable state.
 */
#include "sounds.h"

#include <array>
#include <cstddef>

namespace soundgen {

namespace {

// Finishing touches every sound effect gets: no click at either end, a common loudness.
Track Finish(Track t, float reverb = 0, float peak = 0.89f) {
    // With reverb at 0 the whole block is skipped, so dry sounds such as Button keep their given
    // length.
    if (reverb > 0) {
        // The extra 0.35 s must be there before the reverb runs, so that the echoes have somewhere
        // to ring out: a 0.6 s track becomes 0.95 s.
        t.Reserve(t.seconds() + 0.35f);
        t.Reverb(reverb, 0.55f, 0.4f);
    }
    // Filtering and fading both change the peak, so they come before Normalize. The other way
    // round, the final loudness would depend on how much each sound lost here.
    t.HighPass(30);
    t.FadeEdges(0.001f, 0.02f);
    // TrimTail below uses a fixed threshold, which only means the same for different sounds once
    // their peaks are set. Against a peak of 0.89, 0.003 is about 49 dB down.
    t.Normalize(peak);
    // Long inaudible tails would keep a pooled effect busy for nothing.
    t.TrimTail(0.003f);
    return t;
}


// --- Interface ---

Track Button() {
    // The two mallets are an octave apart, 1175 over 587 Hz, and the 3 ms noise gives the click
    // its edge.
    Track t(0.12f);
    t.Mallet(0, 1175, 0.7f, 0.022f);
    t.Mallet(0, 587, 0.35f, 0.03f);
    t.NoiseBurst(0, 0.003f, 0.2f, 5000, 4000, 0.8f, {0.0005f, 0.003f, 0, 0.002f}, 3);
    return Finish(t, 0, 0.8f);
}

// Everything heads for the same note, G: the tone slides an octave from 392 to 784 Hz and ends at
// 0.02 + 0.28 = 0.3 s, just where the bell enters an octave higher at 1568 Hz. Move one of these
// times and the others must follow.
Track UIEnter() {
    Track t(0.55f);
    t.NoiseBurst(0, 0.3f, 0.5f, 400, 3500, 2.5f, {0.12f, 0.1f, 0.5f, 0.15f}, 5);
    t.Tone(0.02f, 0.28f, 392, 0.18f, Wave::Sine, {0.1f, 0.1f, 0.6f, 0.12f}, 784);
    t.Bell(0.3f, 1568, 0.2f, 0.35f);
    return Finish(t, 0.15f, 0.75f);
}

// The second bell is a fifth above the first and starts while that one still rings, so the two
// blend.
Track Tutorial() {
    Track t(0.7f);
    t.Bell(0, NoteHz(81), 0.5f, 0.45f);     // A5
    t.Bell(0.13f, NoteHz(88), 0.45f, 0.6f);  // E6
    return Finish(t, 0.2f, 0.75f);
}

Track UnlockLevel() {
    Track t(1.8f);
    // These are MIDI note numbers, 12 to the octave, turned into a frequency by NoteHz.
    const std::array<int, 6> notes{72, 76, 79, 84, 88, 91};  // C5 E5 G5 C6 E6 G6
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // One note each 0.07 s puts the sixth at 0.35 s, where the shimmer of noise starts. The
        // held chord comes in at 0.42 s, where a seventh note would fall, so a new step here means
        // new times below.
        const float at = 0.07f * static_cast<float>(i);
        t.Pluck(at, NoteHz(static_cast<float>(notes[i])), 0.35f, 0.8f, 0.7f, static_cast<uint32_t>(i + 1));
        // Adding 12 doubles the pluck one octave higher, quietly, as a sparkle on top.
        t.Bell(at, NoteHz(static_cast<float>(notes[i] + 12)), 0.12f, 0.5f);
    }
    t.NoiseBurst(0.35f, 0.6f, 0.08f, 6000, 8000, 3.0f, {0.2f, 0.2f, 0.5f, 0.4f}, 9);
    for (int n : {60, 64, 67, 72}) t.Tone(0.42f, 0.6f, NoteHz(static_cast<float>(n)), 0.08f, Wave::Triangle, {0.05f, 0.3f, 0.6f, 0.5f});
    return Finish(t, 0.25f);
}

// --- Customers and waiters ---

// A cartoon voice: a vowel-like tone whose pitch slides, with a little breath.
void Voice(Track& t, float start, float length, float fromHz, float toHz, float amp, uint32_t seed) {
    // Voice only adds to the track, so callers can place several syllables before one call to
    // Finish. The breath is scaled from amp and length as well, so a syllable keeps its character
    // when either changes.
    t.Tone(start, length, fromHz, amp, Wave::Soft, {0.015f, 0.05f, 0.8f, 0.06f}, toHz, 0.4f, 9.0f);
    // The factor is 2.02, not 2, so the overtone is slightly off the octave and roughens the
    // voice: at 480 Hz it lies at 969.6 instead of 960. Both ends of the slide are scaled alike,
    // which keeps that ratio all the way.
    t.Tone(start, length, fromHz * 2.02f, amp * 0.18f, Wave::Sine, {0.015f, 0.05f, 0.7f, 0.05f}, toHz * 2.02f);
    t.NoiseBurst(start, length * 0.6f, amp * 0.05f, 1800, 1500, 2.0f, {0.01f, 0.05f, 0.5f, 0.05f}, seed);
}

// Rising pitch makes it a question: 480 to 760 Hz is about eight semitones up. Customer2 falls
// instead.
Track Customer1() {
    Track t(0.3f);
    Voice(t, 0, 0.14f, 480, 760, 0.6f, 21);  // a curious "hm?"
    return Finish(t, 0.08f, 0.8f);
}

Track Customer2() {
    Track t(0.3f);
    Voice(t, 0, 0.16f, 700, 500, 0.6f, 22);  // a content "mm"
    return Finish(t, 0.08f, 0.8f);
}

// Both syllables sink, the first by one semitone and the second by three, which is what makes it
// sound disappointed.
Track CustomerLeaving() {
    Track t(0.6f);
    Voice(t, 0, 0.16f, NoteHz(76), NoteHz(75), 0.55f, 23);     // E5
    Voice(t, 0.2f, 0.26f, NoteHz(72), NoteHz(69), 0.55f, 24);  // C5 sinking to A4
    return Finish(t, 0.1f, 0.8f);
}

// The second syllable starts 15 ms after the first one's 0.07 s are over and sits clearly higher,
// so the ear hears two syllables and not one slide.
Track Waiter1() {
    Track t(0.3f);
    Voice(t, 0, 0.07f, 620, 660, 0.5f, 31);
    Voice(t, 0.085f, 0.1f, 840, 900, 0.5f, 32);  // "o-kay!"
    return Finish(t, 0.08f, 0.8f);
}

Track Waiter2() {
    Track t(0.32f);
    Voice(t, 0, 0.08f, 560, 600, 0.5f, 33);
    Voice(t, 0.1f, 0.12f, 760, 700, 0.5f, 34);
    return Finish(t, 0.08f, 0.8f);
}

Track Patient() {
    Track t(0.55f);
    // "uh-oh": two hollow tones a fourth apart, with a worried wobble.
    t.Tone(0, 0.13f, NoteHz(64), 0.35f, Wave::Square, {0.01f, 0.05f, 0.8f, 0.04f}, 0, 0.3f, 11);
    // The second tone also slides down a semitone, from note 59 to 58.
    t.Tone(0.18f, 0.2f, NoteHz(59), 0.35f, Wave::Square, {0.01f, 0.05f, 0.8f, 0.12f}, NoteHz(58), 0.3f, 11);
    // Takes the buzz off the square waves. It runs before Finish, whose Normalize makes up for the
    // level lost here.
    t.LowPass(2500);
    return Finish(t, 0.08f, 0.75f);
}

Track Door() {
    Track t(1.6f);
    t.Bell(0, NoteHz(88), 0.6f, 0.7f);     // E6 "ding"
    t.Bell(0.32f, NoteHz(84), 0.6f, 0.9f);  // C6 "dong"
    return Finish(t, 0.2f);
}

// Three squeaks 0.11 s apart, each sliding up 800 Hz in 50 ms and each starting 150 Hz higher than
// the last: 2300 to 3100, 2450 to 3250, 2600 to 3400.
Track Mouse() {
    Track t(0.45f);
    for (int i = 0; i < 3; ++i) {
        const float at = 0.11f * static_cast<float>(i);
        t.Tone(at, 0.05f, 2300 + 150.0f * static_cast<float>(i), 0.4f, Wave::Sine, {0.004f, 0.02f, 0.7f, 0.02f},
               3100 + 150.0f * static_cast<float>(i), 0.8f, 30);
    }
    return Finish(t, 0.05f, 0.7f);
}

// --- Kitchen ---

Track ChefClick() {
    Track t(0.75f);
    t.Mallet(0, 880, 0.5f, 0.03f);
    t.Mallet(0.05f, 1320, 0.4f, 0.03f);
    // The pan starts to sizzle: bright noise with crackles.
    t.NoiseBurst(0.06f, 0.45f, 0.22f, 5500, 4500, 0.7f, {0.05f, 0.1f, 0.7f, 0.2f}, 41);
    Noise pops(77);
    for (int i = 0; i < 14; ++i) {
        // The scaling maps a draw from -1..1 to 0..1, so pops fall between 0.08 and 0.58 s, inside
        // the 0.75 s track. Their loudness then runs from 0.024 to 0.12. The time is drawn in a
        // statement of its own, which fixes the order of the two draws.
        const float at = 0.08f + 0.5f * (pops.Next() * 0.5f + 0.5f);
        t.NoiseBurst(at, 0.004f, 0.12f * (0.6f + 0.4f * pops.Next()), 3500, 3000, 1.5f, {0.001f, 0.004f, 0, 0.003f},
                     static_cast<uint32_t>(50 + i));
    }
    return Finish(t, 0.05f, 0.8f);
}

Track BinClose() {
    Track t(0.5f);
    t.Tone(0, 0.05f, 140, 0.6f, Wave::Sine, {0.001f, 0.06f, 0.3f, 0.1f}, 60);
    // The four partials are not whole multiples of each other (1190 / 620 is about 1.92), so they
    // sound like sheet metal and not like a note. They are held for 10 ms only; the 0.2 s release
    // makes the ring.
    for (float f : {620.0f, 1190.0f, 1730.0f, 2510.0f}) t.Tone(0.005f, 0.01f, f, 0.12f, Wave::Sine, {0.001f, 0.01f, 1, 0.2f});
    t.NoiseBurst(0, 0.03f, 0.3f, 1200, 600, 1.0f, {0.001f, 0.03f, 0, 0.03f}, 61);
    return Finish(t, 0.1f, 0.8f);
}

Track Ding() {
    Track t(1.6f);
    t.Bell(0, NoteHz(91), 0.7f, 0.8f);  // G6: a dish is ready
    return Finish(t, 0.15f, 0.8f);
}

Track Grass() {
    Track t(0.5f);
    Noise shake(91);
    for (int i = 0; i < 9; ++i) {
        // Rustles come 35 ms apart, shifted by up to 10 ms either way so that they don't tick
        // evenly. For i = 0 the shift can make the time negative, hence the clamp to 0 in the call
        // below.
        const float at = 0.035f * static_cast<float>(i) + 0.01f * shake.Next();
        t.NoiseBurst(at < 0 ? 0 : at, 0.03f, 0.35f * (0.7f + 0.3f * shake.Next()), 3800, 2600, 1.2f,
                     {0.005f, 0.03f, 0.2f, 0.04f}, static_cast<uint32_t>(100 + i));
    }
    return Finish(t, 0, 0.7f);
}

Track Combo() {
    Track t(0.9f);
    const std::array<int, 3> notes{72, 76, 79};
    for (std::size_t i = 0; i < notes.size(); ++i)
        t.Pluck(0.06f * static_cast<float>(i), NoteHz(static_cast<float>(notes[i])), 0.45f, 0.5f, 0.75f,
                static_cast<uint32_t>(i + 3));
    // C6 lands at 0.18 s, the next 0.06 s step after the three plucks, and completes the C major
    // run.
    t.Bell(0.18f, NoteHz(84), 0.35f, 0.5f);
    return Finish(t, 0.15f);
}

Track Yeah() {
    Track t(1.0f);
    const std::array<int, 4> notes{79, 83, 86, 91};  // G5 B5 D6 G6
    for (std::size_t i = 0; i < notes.size(); ++i)
        t.Tone(0.055f * static_cast<float>(i), 0.06f, NoteHz(static_cast<float>(notes[i])), 0.2f, Wave::Square,
               {0.003f, 0.04f, 0.6f, 0.08f});
    // The bell repeats the top note one 0.055 s step after the run ends: 4 * 0.055 = 0.22.
    t.Bell(0.22f, NoteHz(91), 0.35f, 0.55f);
    // Placed after the bell, so it softens the square waves and the bell together. GameOverGet
    // does it the other way round.
    t.LowPass(5000);
    return Finish(t, 0.18f);
}

// --- Coins, stars and items ---

// One coin touching another: a few bright, unrelated partials that fade fast.
void Clink(Track& t, float start, float amp, float tune) {
    // An entry is frequency, relative loudness and fade time; higher partials are weaker and die
    // sooner. Only the first entry names its type, and the loop takes the list's type from it, so
    // a typed entry has to stay in the list. The tone is held for 1 ms and the release d does the
    // rest.
    for (auto [f, a, d] : {std::array<float, 3>{2093, 1.0f, 0.16f}, {3170, 0.7f, 0.12f}, {4730, 0.5f, 0.08f},
                           {6210, 0.3f, 0.05f}})
        t.Tone(start, 0.001f, f * tune, amp * a, Wave::Sine, {0.0005f, 0.0f, 1.0f, d});
}

Track Gold() {
    Track t(0.6f);
    Clink(t, 0, 0.35f, 1.0f);
    // tune shifts all partials together: 1.12 moves 2093 to about 2344 Hz, nearly two semitones
    // up. Three different tunings and falling loudness keep the clinks from sounding like one
    // sample repeated.
    Clink(t, 0.075f, 0.3f, 1.12f);
    Clink(t, 0.14f, 0.2f, 1.06f);
    return Finish(t, 0.1f, 0.8f);
}

Track StarStart() {
    Track t(0.7f);
    t.NoiseBurst(0, 0.35f, 0.35f, 500, 6000, 2.0f, {0.1f, 0.1f, 0.6f, 0.15f}, 121);
    t.Tone(0, 0.4f, 600, 0.12f, Wave::Sine, {0.05f, 0.1f, 0.7f, 0.1f}, 1600);
    // C7 rings at 0.38 s, just before the slide ends at 0.4 s. StarEnd opens on the same note, so
    // the two sounds fit together.
    t.Bell(0.38f, NoteHz(96), 0.18f, 0.3f);
    return Finish(t, 0.15f, 0.75f);
}

Track StarEnd() {
    Track t(1.2f);
    t.Bell(0, NoteHz(96), 0.35f, 0.45f);      // C7
    t.Bell(0.06f, NoteHz(91), 0.3f, 0.45f);   // G6
    t.Bell(0.12f, NoteHz(100), 0.3f, 0.6f);   // E7
    t.NoiseBurst(0.05f, 0.3f, 0.05f, 7000, 8500, 3.0f, {0.05f, 0.1f, 0.5f, 0.25f}, 131);
    return Finish(t, 0.2f, 0.8f);
}

Track CollectItem() {
    Track t(1.2f);
    const std::array<int, 4> notes{84, 88, 91, 96};  // C6 E6 G6 C7
    for (std::size_t i = 0; i < notes.size(); ++i)
        t.Bell(0.06f * static_cast<float>(i), NoteHz(static_cast<float>(notes[i])), 0.35f, 0.45f);
    return Finish(t, 0.2f, 0.8f);
}

// --- Results window ---

Track DrawPoint() {
    Track t(0.1f);
    t.Mallet(0, 1760, 0.6f, 0.015f);
    t.NoiseBurst(0, 0.003f, 0.2f, 6000, 5000, 1.0f, {0.0005f, 0.003f, 0, 0.002f}, 141);
    return Finish(t, 0, 0.7f);
}

Track GameOverAim() {
    Track t(1.2f);
    t.Tone(0, 0.04f, 110, 0.4f, Wave::Sine, {0.001f, 0.05f, 0.2f, 0.08f}, 70);  // the stamp
    // The G major chord starts at 0.04 s, as the thump's held part ends. The note number doubles
    // as the seed, so the three plucks get different ones.
    for (int n : {79, 83, 86}) {
        t.Pluck(0.04f, NoteHz(static_cast<float>(n)), 0.25f, 0.7f, 0.6f, static_cast<uint32_t>(n));
        t.Bell(0.04f, NoteHz(static_cast<float>(n + 12)), 0.1f, 0.5f);
    }
    return Finish(t, 0.2f);
}

Track GameOverFrame() {
    Track t(0.9f);
    t.NoiseBurst(0, 0.18f, 0.25f, 800, 2500, 2.0f, {0.06f, 0.05f, 0.5f, 0.1f}, 151);
    t.Bell(0.16f, NoteHz(72), 0.35f, 0.5f);
    return Finish(t, 0.2f, 0.75f);
}

Track GameOverGet() {
    Track t(1.8f);
    // A small brass fanfare: a quick triplet up, then the held chord.
    const std::array<int, 3> run{72, 76, 79};
    for (std::size_t i = 0; i < run.size(); ++i)
        t.Tone(0.09f * static_cast<float>(i), 0.07f, NoteHz(static_cast<float>(run[i])), 0.2f, Wave::Saw,
               {0.01f, 0.05f, 0.7f, 0.05f});
    // The run's last note is let go at 0.18 + 0.07 = 0.25 s, which leaves a short gap before the
    // chord at 0.28 s.
    for (int n : {72, 76, 79, 84})
        t.Tone(0.28f, 0.7f, NoteHz(static_cast<float>(n)), 0.12f, Wave::Saw, {0.02f, 0.2f, 0.7f, 0.4f}, 0, 0.15f, 5);
    // Rounds off the saw waves into something like brass. The bell is added after it on purpose of
    // order: put before, it would lose its high partials too.
    t.LowPass(3200);
    t.Bell(0.28f, NoteHz(96), 0.2f, 0.6f);
    return Finish(t, 0.2f);
}

// --- Music ---

struct Note {
    // Counted from the start of the piece, not of the bar: beat 4 is the first beat of the second
    // bar. Note lengths are in beats too, and Song::Sec turns both into seconds.
    float beat;
    int midi;
    float beats;
};

// Holds the tempo, so that a tune is written in beats and its speed changes in one place. bpm must
// not be 0, as Sec divides by it: at 92 bpm, 4 beats take about 2.61 s.
struct Song {
    float bpm;
    float Sec(float beats) const { return beats * 60.0f / bpm; }
};

// Renders a looping piece twice and keeps the second pass, so the echoes of the end run on into
// the start and the loop has no seam.
Track Loop(const Song& song, int bars, const std::function<void(Track&, float offset)>& play, float reverb) {
    // Assumes four beats to the bar. Eight bars at 92 bpm are 32 beats, about 20.87 s.
    const float length = song.Sec(4.0f * static_cast<float>(bars));
    // Room for both passes, with 2 s to spare for notes that ring beyond the second.
    Track t(length * 2 + 2);
    play(t, 0);
    // The first pass is there for its tail, which rings into the second. play must therefore give
    // the same result both times, seeds included, or the tail at the loop's start would not match
    // the end it follows.
    play(t, length);
    t.Reverb(reverb, 0.75f, 0.35f);
    t.HighPass(35);
    // Comes after the reverb and the filter, so the kept part already holds the echoes of the
    // first pass. There is no fade or trim as in Finish: a fade would leave a dip at the seam, and
    // a trim would change the loop's length and break the beat.
    t.Crop(length, length);
    // Music sits under the effects: the level plays it at full volume.
    t.Normalize(0.45f);
    return t;
}

Track MainBGM() {
    // F major, unhurried: F - Dm - Bb - C, F - Am - Bb - C.
    const Song song{92};
    // One row per bar, lowest note first. Chords are turned over so that no voice moves more than
    // four semitones to the next bar, which is why the roots are kept apart in bass. Both arrays
    // need eight entries, matching the bar count given to Loop.
    const std::array<std::array<int, 4>, 8> chords{{{53, 57, 60, 65},
                                                     {50, 57, 62, 65},
                                                     {50, 53, 58, 62},
                                                     {52, 55, 60, 64},
                                                     {53, 57, 60, 65},
                                                     {52, 57, 60, 64},
                                                     {50, 53, 58, 62},
                                                     {52, 55, 60, 64}}};
    const std::array<int, 8> bass{41, 38, 46, 48, 41, 45, 46, 48};
    // Beats run from 0 up to 32. A note placed at 32 or later would be cut from the second pass,
    // but the first pass would put it at the start of the loop.
    const std::vector<Note> melody{
        {0, 72, 1.5f},   {1.5f, 69, 0.5f}, {2, 65, 1},       {3, 67, 1},                         // bar 1
        {4, 69, 1.5f},   {5.5f, 65, 0.5f}, {6, 62, 2},                                           // bar 2
        {8, 74, 1.5f},   {9.5f, 72, 0.5f}, {10, 70, 1},      {11, 69, 1},                        // bar 3
        {12, 67, 2},     {14, 64, 1},      {15, 67, 1},                                          // bar 4
        {16, 69, 1},     {17, 72, 1},      {18, 77, 1.5f},   {19.5f, 76, 0.5f},                  // bar 5
        {20, 76, 1.5f},  {21.5f, 72, 0.5f}, {22, 69, 2},                                         // bar 6
        {24, 74, 1},     {25, 77, 1},      {26, 74, 1},      {27, 70, 1},                        // bar 7
        {28, 72, 1.5f},  {29.5f, 70, 0.5f}, {30, 67, 1},     {31, 64, 1},                        // bar 8
    };
    // Parts are built from time 0 on tracks of their own and shifted by offset only when mixed, so
    // a part can be filtered without touching the others. Capturing by reference is fine because
    // Loop calls this before the function returns.
    auto play = [&](Track& t, float offset) {
        Track pad, low, arp, lead, shaker;
        for (int bar = 0; bar < 8; ++bar) {
            const float b = 4.0f * static_cast<float>(bar);
            for (int n : chords[static_cast<std::size_t>(bar)]) {
                const float hz = NoteHz(static_cast<float>(n));
                pad.Tone(song.Sec(b), song.Sec(3.8f), hz, 0.07f, Wave::Triangle, {0.5f, 0.6f, 0.8f, 0.8f});
                // A second, slightly sharp copy makes the pad drift slowly: at F3, about 174.6 Hz,
                // a factor of 1.004 beats roughly 0.7 times a second.
                pad.Tone(song.Sec(b), song.Sec(3.8f), hz * 1.004f, 0.05f, Wave::Triangle, {0.6f, 0.6f, 0.8f, 0.8f});
            }
            const float root = static_cast<float>(bass[static_cast<std::size_t>(bar)]);
            low.Tone(song.Sec(b), song.Sec(1.8f), NoteHz(root), 0.32f, Wave::Soft, {0.02f, 0.3f, 0.6f, 0.2f});
            low.Tone(song.Sec(b + 2), song.Sec(1.8f), NoteHz(root + 7), 0.26f, Wave::Soft, {0.02f, 0.3f, 0.6f, 0.2f});
            static constexpr std::array<int, 8> pattern{0, 1, 2, 3, 2, 1, 2, 1};
            for (int e = 0; e < 8; ++e) {
                // The pattern walks up the chord and back, an octave above the pad. In bar 1 that
                // gives 65, 69, 72, 77, 72, 69, 72, 69.
                const int n = chords[static_cast<std::size_t>(bar)][static_cast<std::size_t>(pattern[static_cast<std::size_t>(e)])] + 12;
                arp.Pluck(song.Sec(b + 0.5f * static_cast<float>(e)), NoteHz(static_cast<float>(n)), 0.1f, 0.7f, 0.45f,
                          static_cast<uint32_t>(bar * 8 + e + 1));
                // Odd eighths only, so the shaker falls between the beats.
                if (e % 2 == 1) shaker.HiHat(song.Sec(b + 0.5f * static_cast<float>(e)), 0.035f, 0.04f, static_cast<uint32_t>(bar * 8 + e));
            }
        }
        // Notes are let go 50 ms early to set them apart. The shortest, half a beat, still lasts
        // about 0.28 s.
        for (const Note& m : melody)
            lead.Tone(song.Sec(m.beat), song.Sec(m.beats) - 0.05f, NoteHz(static_cast<float>(m.midi)), 0.2f, Wave::Sine,
                      {0.04f, 0.1f, 0.8f, 0.18f}, 0, 0.18f, 5.0f);
        pad.LowPass(1800);
        t.Mix(pad, offset);
        t.Mix(low, offset);
        t.Mix(arp, offset);
        t.Mix(lead, offset);
        t.Mix(shaker, offset);
    };
    return Loop(song, 8, play, 0.28f);
}

Track OperationBGM() {
    // G major, a busy kitchen: G - Em - C - D, G - Em - Am - D.
    const Song song{112};
    const std::array<std::array<int, 4>, 8> chords{{{55, 59, 62, 67},
                                                     {52, 55, 59, 64},
                                                     {52, 55, 60, 64},
                                                     {54, 57, 62, 66},
                                                     {55, 59, 62, 67},
                                                     {52, 55, 59, 64},
                                                     {52, 57, 60, 64},
                                                     {54, 57, 62, 66}}};
    const std::array<int, 8> bass{43, 40, 48, 50, 43, 40, 45, 50};
    // The last note ends at beat 31, which leaves one beat of rest before the loop starts again.
    const std::vector<Note> melody{
        {0, 74, .5f},  {.5f, 71, .5f},  {1, 67, .5f},  {1.5f, 71, .5f},  {2, 74, 1},      {3, 76, .5f},  {3.5f, 74, .5f},
        {4, 71, 1},    {5, 67, .5f},    {5.5f, 64, .5f}, {6, 67, 1},     {7, 71, 1},
        {8, 72, .5f},  {8.5f, 76, .5f}, {9, 79, 1},    {10, 76, .5f},    {10.5f, 72, .5f}, {11, 76, 1},
        {12, 74, 1.5f}, {13.5f, 78, .5f}, {14, 81, 1}, {15, 78, 1},
        {16, 79, .5f}, {16.5f, 74, .5f}, {17, 71, .5f}, {17.5f, 74, .5f}, {18, 79, 1},    {19, 81, .5f}, {19.5f, 79, .5f},
        {20, 76, 1},   {21, 71, .5f},   {21.5f, 67, .5f}, {22, 71, 1},   {23, 76, 1},
        {24, 72, .5f}, {24.5f, 76, .5f}, {25, 81, 1},  {26, 79, .5f},    {26.5f, 76, .5f}, {27, 72, 1},
        {28, 74, 1},   {29, 78, .5f},   {29.5f, 81, .5f}, {30, 74, 1},
    };
    auto play = [&](Track& t, float offset) {
        Track low, comp, lead, drums;
        for (int bar = 0; bar < 8; ++bar) {
            const float b = 4.0f * static_cast<float>(bar);
            const float root = static_cast<float>(bass[static_cast<std::size_t>(bar)]);
            const Adsr pluckyBass{0.005f, 0.15f, 0.4f, 0.08f};
            // Entries are the beat in the bar, semitones above the root, and length in beats. With
            // root 43, bar 1 plays 43, 50, 43, a short 55 on the half beat, then 50.
            for (auto [beat, step, len] : {std::array<float, 3>{0, 0, 0.45f}, {1, 7, 0.45f}, {2, 0, 0.45f}, {2.5f, 12, 0.2f}, {3, 7, 0.45f}})
                low.Tone(song.Sec(b + beat), song.Sec(len), NoteHz(root + step), 0.3f, Wave::Soft, pluckyBass);
            // The whole chord is plucked on the four off-beats, 0.5 to 3.5, an octave up, in the
            // gaps left by kick and snare.
            for (int off = 0; off < 4; ++off)
                for (int n : chords[static_cast<std::size_t>(bar)])
                    comp.Pluck(song.Sec(b + static_cast<float>(off) + 0.5f), NoteHz(static_cast<float>(n + 12)), 0.05f, 0.22f,
                               0.6f, static_cast<uint32_t>(bar * 31 + off * 7 + n));
            drums.Kick(song.Sec(b), 0.45f);
            drums.Kick(song.Sec(b + 2), 0.4f);
            drums.Snare(song.Sec(b + 1), 0.16f, static_cast<uint32_t>(bar * 2 + 1));
            drums.Snare(song.Sec(b + 3), 0.16f, static_cast<uint32_t>(bar * 2 + 2));
            // Hi-hat seeds run from 200 to 263, clear of the snare's 1 to 16.
            for (int e = 0; e < 8; ++e)
                drums.HiHat(song.Sec(b + 0.5f * static_cast<float>(e)), e % 2 ? 0.06f : 0.035f, 0.035f,
                            static_cast<uint32_t>(200 + bar * 8 + e));
        }
        // The mallet rings for a fixed time, so the lengths in the melody table have no effect in
        // this tune; only start and pitch count.
        for (const Note& m : melody)
            lead.Mallet(song.Sec(m.beat), NoteHz(static_cast<float>(m.midi)), 0.32f, 0.28f);
        t.Mix(low, offset);
        t.Mix(comp, offset);
        t.Mix(lead, offset);
        t.Mix(drums, offset);
    };
    return Loop(song, 8, play, 0.18f);
}

Track Fever() {
    // C major at a gallop: C - G - Am - F, C - G - F - G.
    const Song song{150};
    const std::array<std::array<int, 4>, 8> chords{{{60, 64, 67, 72},
                                                     {59, 62, 67, 71},
                                                     {57, 60, 64, 69},
                                                     {57, 60, 65, 69},
                                                     {60, 64, 67, 72},
                                                     {59, 62, 67, 71},
                                                     {57, 60, 65, 69},
                                                     {59, 62, 67, 71}}};
    const std::array<int, 8> bass{36, 43, 45, 41, 36, 43, 41, 43};
    const std::vector<Note> melody{
        {0, 76, .5f},  {.5f, 79, .5f},  {1, 84, 1},    {2, 83, .5f},  {2.5f, 79, .5f},  {3, 76, 1},
        {4, 74, .5f},  {4.5f, 79, .5f}, {5, 83, 1},    {6, 81, .5f},  {6.5f, 79, .5f},  {7, 74, 1},
        {8, 72, .5f},  {8.5f, 76, .5f}, {9, 81, 1},    {10, 79, .5f}, {10.5f, 76, .5f}, {11, 72, 1},
        {12, 77, 1},   {13, 81, 1},     {14, 84, 1.5f}, {15.5f, 81, .5f},
        {16, 76, .5f}, {16.5f, 79, .5f}, {17, 84, 1},  {18, 83, .5f}, {18.5f, 79, .5f}, {19, 76, 1},
        {20, 74, .5f}, {20.5f, 79, .5f}, {21, 83, 1},  {22, 81, .5f}, {22.5f, 79, .5f}, {23, 74, 1},
        {24, 77, .5f}, {24.5f, 81, .5f}, {25, 84, 1},  {26, 81, .5f}, {26.5f, 77, .5f}, {27, 81, 1},
        {28, 79, 1},   {29, 83, 1},     {30, 86, 1},   {31, 83, .5f}, {31.5f, 79, .5f},
    };
    auto play = [&](Track& t, float offset) {
        Track low, arp, lead, drums;
        for (int bar = 0; bar < 8; ++bar) {
            const float b = 4.0f * static_cast<float>(bar);
            const auto& chord = chords[static_cast<std::size_t>(bar)];
            const float root = static_cast<float>(bass[static_cast<std::size_t>(bar)]);
            // The bass jumps between the root on the beat and its octave on the half beat.
            for (int e = 0; e < 8; ++e)
                low.Tone(song.Sec(b + 0.5f * static_cast<float>(e)), song.Sec(0.4f), NoteHz(root + (e % 2 ? 12.0f : 0.0f)), 0.28f,
                         Wave::Soft, {0.004f, 0.1f, 0.5f, 0.05f});
            static constexpr std::array<int, 8> up{0, 1, 2, 3, 4, 5, 6, 7};
            for (int s = 0; s < 16; ++s) {
                const int i = up[static_cast<std::size_t>(s % 8)];
                // Steps 0 to 3 play the chord and 4 to 7 repeat it an octave higher. The top note
                // of these chords is the lowest plus 12, so steps 3 and 4 share a pitch: bar 1
                // runs 60, 64, 67, 72, 72, 76, 79, 84. Sixteen steps make two runs a bar.
                const int n = chord[static_cast<std::size_t>(i % 4)] + (i >= 4 ? 12 : 0);
                arp.Pluck(song.Sec(b + 0.25f * static_cast<float>(s)), NoteHz(static_cast<float>(n)), 0.07f, 0.2f, 0.8f,
                          static_cast<uint32_t>(bar * 16 + s + 5));
            }
            // Kick on all four beats, with the hi-hat halfway between; the snare joins on the
            // second and fourth.
            for (int beat = 0; beat < 4; ++beat) {
                drums.Kick(song.Sec(b + static_cast<float>(beat)), 0.5f);
                drums.HiHat(song.Sec(b + static_cast<float>(beat) + 0.5f), 0.07f, 0.07f, static_cast<uint32_t>(300 + bar * 4 + beat));
            }
            drums.Snare(song.Sec(b + 1), 0.2f, static_cast<uint32_t>(400 + bar));
            drums.Snare(song.Sec(b + 3), 0.2f, static_cast<uint32_t>(500 + bar));
        }
        // Shortened by a share and not by a fixed time: half a beat at 150 bpm is 0.2 s and sounds
        // for 0.17 s.
        for (const Note& m : melody)
            lead.Tone(song.Sec(m.beat), song.Sec(m.beats) * 0.85f, NoteHz(static_cast<float>(m.midi)), 0.12f, Wave::Square,
                      {0.005f, 0.08f, 0.7f, 0.06f}, 0, 0.12f, 6.0f);
        // Softens the square lead before mixing, so the drums and plucks keep their brightness.
        lead.LowPass(3800);
        t.Mix(low, offset);
        t.Mix(arp, offset);
        t.Mix(lead, offset);
        t.Mix(drums, offset);
    };
    return Loop(song, 8, play, 0.12f);
}

// Bypasses Loop because it has a real ending, and Finish because it needs a far longer fade: 0.8 s
// instead of 0.02. Its peak of 0.55 lies between the loops' 0.45 and the 0.7 or more of the
// effects.
Track Open() {
    // The restaurant opens: a run up G major, then the chord rings out.
    Track t(3.4f);
    const std::array<int, 4> run{67, 71, 74, 79};  // G4 B4 D5 G5
    // Four notes 0.107 s apart; a fifth would fall at about 0.43 s, close to where the chord
    // enters at 0.45 s.
    for (std::size_t i = 0; i < run.size(); ++i) t.Mallet(0.107f * static_cast<float>(i), NoteHz(static_cast<float>(run[i])), 0.45f, 0.3f);
    for (int n : {55, 59, 62, 67}) {
        t.Tone(0.45f, 1.5f, NoteHz(static_cast<float>(n)), 0.09f, Wave::Triangle, {0.05f, 0.4f, 0.7f, 1.0f});
        t.Pluck(0.45f, NoteHz(static_cast<float>(n + 12)), 0.12f, 1.4f, 0.5f, static_cast<uint32_t>(n));
    }
    t.Bell(0.45f, NoteHz(79), 0.3f, 1.0f);
    t.Bell(0.6f, NoteHz(91), 0.12f, 0.5f);
    t.Bell(0.72f, NoteHz(95), 0.12f, 0.5f);
    t.Bell(0.84f, NoteHz(98), 0.12f, 0.6f);
    t.Kick(0.45f, 0.35f);
    t.Reverb(0.22f, 0.7f, 0.35f);
    t.HighPass(35);
    // Follows the reverb so that the echoes are faded as well, and precedes Normalize so that the
    // peak is measured on the final shape.
    t.FadeEdges(0.002f, 0.8f);
    t.Normalize(0.55f);
    return t;
}

}  // namespace

// Recipes live in the unnamed namespace, so this list is the only way to reach them: a new sound
// must be added here to be written. The path becomes the file's name below the sounds folder, so
// it has to be unique, or the later entry would overwrite the earlier one.
const std::vector<SoundRecipe>& AllSounds() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid and repeated calls are cheap. Entries hold functions, not audio.
    static const std::vector<SoundRecipe> sounds{
        {"Audio/Sound/BinClose", BinClose},
        {"Audio/Sound/ChefClick", ChefClick},
        {"Audio/Sound/CollectItem", CollectItem},
        {"Audio/Sound/Combo", Combo},
        {"Audio/Sound/Customer_1", Customer1},
        {"Audio/Sound/Customer_2", Customer2},
        {"Audio/Sound/Customer_Leaving", CustomerLeaving},
        {"Audio/Sound/Ding", Ding},
        {"Audio/Sound/Door", Door},
        {"Audio/Sound/DrawPoint", DrawPoint},
        {"Audio/Sound/GameOverAim", GameOverAim},
        {"Audio/Sound/GameOverFrame", GameOverFrame},
        {"Audio/Sound/GameOverGet", GameOverGet},
        {"Audio/Sound/Gold", Gold},
        {"Audio/Sound/Grass", Grass},
        {"Audio/Sound/Patient", Patient},
        {"Audio/Sound/StarEnd", StarEnd},
        {"Audio/Sound/StarStart", StarStart},
        {"Audio/Sound/Waiter_1", Waiter1},
        {"Audio/Sound/Waiter_2", Waiter2},
        {"Audio/Sound/Yeah", Yeah},
        {"Audio/Sound/Mouse", Mouse},
        {"Audio/Sound/Tutorial", Tutorial},
        {"Audio/Sound/UIEnter", UIEnter},
        {"Audio/Sound/Button", Button},
        {"Audio/Sound/UnlockLevel", UnlockLevel},
        {"Audio/Music/Open", Open},
        {"Audio/Music/OperationBGM", OperationBGM},
        {"Audio/Music/Fever", Fever},
        {"Audio/Music/MainBGM", MainBGM},
    };
    return sounds;
}

}  // namespace soundgen
