// The sound manager of the hub and level scenes: a pool of one sound-effect template per key
// registered for the scene, played only while the sound-effect switch is on, and a table of named
// music sources (the level's music) that the music switch mutes rather than stops.
//
// Code that may run where no manager lives checks first:
//   if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "framework/pool/common_pooled_manager.h"

namespace bistro {

class GameAudioManager : public CommonPooledManager {
public:
    // The template each hub and level scene places (its pool with the manager).
    static constexpr const char* Template_Path = "prefabs/Audio/GameAudioManager";

    // The first manager that woke while no live one existed; empty where no scene holds one.
    static engine::Ref<GameAudioManager> instance;

    // Music name (the clip's name) to its sound source.
    std::map<std::string, engine::Ref<engine::AudioSource>> musicAudios;

    std::string GetPoolName() override { return "GameAudioManager"; }
    // The current scene's sound templates; in the level scene then the level's music.
    void AddPrefabs() override;

    // Registers the sound template at the path with these options, always without a limit.
    void AddAudioPrefab(const std::string& path, int preloadAmount, bool cullDespawned, int cullAbove, int cullDelay,
                        int cullMaxPerPass, int limitAmount);
    // "Open" once, then the looping "OperationBGM".
    void CreatOperationMusic();
    // A new object named after the clip, under the manager, with a source holding the clip that does
    // not play on creation, filed under the clip's name. A name already filed is an error: nothing is
    // made and the filed source is answered.
    engine::AudioSource* CreatMusicObj(const std::string& path, bool loop);

    // The effect of that key, from the pool, when the sound-effect switch is on.
    void PlaySFX(const std::string& audioName);
    // From its start; nothing for an unknown name.
    void PlayMusic(const std::string& name);
    engine::AudioSource* GetMusic(const std::string& name);
    // Muted when isVoice is false, heard when true.
    void VoiceAudiocSource(const std::string& name, bool isVoice);
    // Plays it only when it is not already playing.
    void PlayAudioWithoutSwitch(const std::string& name);
    bool IsMusicPlaying(const std::string& name);
    void StopAndRemoveMusic(const std::string& name);
    // Stops every child's sound except the music "Open" and "OperationBGM": the pooled effects and
    // a fever tune stop.
    void StopAllSFX();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bistro
