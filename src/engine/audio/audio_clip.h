// A sound clip: its name (the key the game files sounds by), the file it plays from and its length,
// read from the file's header so that silent runs keep the right timing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;      // the resource path's last part ("OperationBGM")
    std::string path;      // resource path below sounds/ ("Audio/Music/OperationBGM")
    std::string filePath;  // absolute file, empty for a clip made in code
    float duration = 0;    // seconds
    int sampleRate = 0;
    int channels = 0;

    // A clip without a file (tests, generated sounds): plays silently for its duration.
    static std::shared_ptr<const AudioClip> Make(std::string name, float duration);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// What a sound file's header says. ok is false (and error says why) for anything unreadable.
struct AudioFileInfo {
    bool ok = false;
    std::string error;
    float duration = 0;
    int sampleRate = 0;
    int channels = 0;
};

// RIFF/WAVE: the fmt chunk's byte rate and the data chunk's length. bytes may be the file's start
// only; fileSize is then the whole file's length (a data length past the file's end is cut to it).
AudioFileInfo ReadWavInfo(const std::vector<uint8_t>& bytes, uint64_t fileSize = 0);
// Ogg Vorbis: the identification header's sample rate and the last page's granule position.
AudioFileInfo ReadOggInfo(const std::vector<uint8_t>& bytes);
// By the file's extension (.wav or .ogg).
AudioFileInfo ReadAudioFileInfo(const std::string& filePath);

}  // namespace engine
