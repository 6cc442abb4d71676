// The sound templates: one per sound-effect key at "Audio/Prefab/<key>" (a sound source holding the
// key's clip and a CommonAudioSource that returns it to the pool when it has played), the menu music
// player "Audio/Prefab/MainBGM", and the sound manager object the hub and level scenes place.
// The clips are made at build time by tool_soundgen below sounds/Audio/Sound and sounds/Audio/Music.
#include <string>
#include <utility>
#include <vector>

#include "content/templates/templates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/pool/object_pool.h"
#include "engine/resources/resources.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/comon_audio.h"
#include "framework/audio/common_audio_source.h"
#include "framework/audio/game_audio_manager.h"

namespace bistro {

namespace {

const std::string kEffectClips = "Audio/Sound/";

engine::AudioSource* AddSource(engine::SceneObject* obj, const std::string& clipPath, float volume, bool loop) {
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Current().LoadAudioClip(clipPath);
    source->playOnAwake = false;
    source->loop = loop;
    source->volume = volume;
    return source;
}

void RegisterEffect(const std::string& key, float volume) {
    engine::Resources::RegisterTemplate(AudioConstant::Audio_SFX_Path + key, [key, volume](engine::SceneObject* parent) {
        engine::SceneObject* root = engine::SceneObject::Create(key, parent);
        AddSource(root, kEffectClips + key, volume, false);
        root->AddComponent<CommonAudioSource>();
        return root;
    });
}

}  // namespace

void RegisterAudioTemplates() {
    using A = AudioConstant;
    // Volumes balance the effects against each other and against the music.
    const std::vector<std::pair<const std::string&, float>> effects{
        {A::BinClose, 0.7f},    {A::ChefClick, 0.6f},   {A::CollectItem, 0.8f}, {A::Combo, 0.8f},
        {A::Customer_1, 0.7f},  {A::Customer_2, 0.7f},  {A::Customer_Leaving, 0.7f},
        {A::Ding, 0.6f},        {A::Door, 0.6f},        {A::DrawPoint, 0.6f},   {A::GameOverAim, 0.8f},
        {A::GameOverFrame, 0.7f}, {A::GameOverGet, 0.8f}, {A::Gold, 0.6f},      {A::Grass, 0.6f},
        {A::Patient, 0.6f},     {A::StarEnd, 0.6f},     {A::StarStart, 0.6f},   {A::Waiter_1, 0.7f},
        {A::Waiter_2, 0.7f},    {A::Yeah, 0.8f},        {A::Mouse, 0.6f},       {A::Tutorial, 0.7f},
        {A::UIEnter, 0.6f},     {A::Button, 0.7f},      {A::UnlockLevel, 0.8f},
    };
    for (const auto& [key, volume] : effects) RegisterEffect(key, volume);

    // The menu music: looping, a little under the effects.
    engine::Resources::RegisterTemplate(A::MainBGM_Path, [](engine::SceneObject* parent) {
        engine::SceneObject* root = engine::SceneObject::Create(AudioConstant::MainBGM, parent);
        AddSource(root, AudioConstant::Audio_Music_Path + AudioConstant::MainBGM, 0.7f, true);
        root->AddComponent<ComonAudio>();
        return root;
    });

    // The sound manager of a hub or level scene: its pool first, so the manager finds it on waking.
    engine::Resources::RegisterTemplate(GameAudioManager::Template_Path, [](engine::SceneObject* parent) {
        engine::SceneObject* root = engine::SceneObject::Create("GameAudioManager", parent);
        root->AddComponent<engine::ObjectPool>();
        root->AddComponent<GameAudioManager>();
        return root;
    });
}

}  // namespace bistro
