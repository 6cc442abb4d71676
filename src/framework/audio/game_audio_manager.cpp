/*
 * Keeps a scene's sound effects and named music under one live manager. AddPrefabs reads the
 * active scene, registers effect templates with the pool and, in the level, creates the music
 * sources as children. PlaySFX takes an object from the pool and starts it, and its
 * CommonAudioSource returns it when the sound ends. Music stays filed in musicAudios until
 * StopAndRemoveMusic takes it out.
 */
#include "framework/audio/game_audio_manager.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/common_audio_source.h"
#include "shell/game_manager.h"

namespace bistro {

engine::Ref<GameAudioManager> GameAudioManager::instance;

namespace {

// Pool settings for one effect, listed in the order AddAudioPrefab takes them. The lists below
// fill them by position, so reordering the fields would silently change the entries that spell out
// all seven values.
struct SoundOptions {
    std::string key;
    int preloadAmount = 0;
    bool cullDespawned = true;
    int cullAbove = 2;
    int cullDelay = 30;
    int cullMaxPerPass = 5;
    int limitAmount = -1;
};

// The hub's effects (scene 1), with the usual options.
std::vector<SoundOptions> HubSounds() {
    using A = AudioConstant;
    return {{A::Tutorial}, {A::UIEnter}, {A::Button}, {A::UnlockLevel}, {A::Waiter_1}, {A::GameOverGet}};
}

// The level's effects (scene 3); the results window adds its own three when it opens.
std::vector<SoundOptions> LevelSounds() {
    using A = AudioConstant;
    // Entries with a key alone keep the defaults. Customer_1 reads as no preloading, culling on,
    // cullAbove 0, cullDelay 15, cullMaxPerPass 2 and no limit.
    return {
        {A::Button},
        {A::Tutorial},
        {A::BinClose},
        {A::ChefClick},
        {A::Combo},
        {A::Customer_1, 0, true, 0, 15, 2, -1},
        {A::Customer_2},
        {A::Customer_Leaving},
        {A::Ding, 0, true, 3, 30, 5, -1},
        {A::Door},
        {A::Gold},
        {A::Patient},
        {A::StarEnd},
        {A::StarStart},
        {A::Waiter_1},
        {A::Waiter_2},
        {A::Yeah},
        {A::Grass, 0, true, 0, 10, 3, -1},
        {A::CollectItem, 0, true, 0, 30, 2, -1},
        {A::GameOverGet},
        {A::Mouse, 0, true, 0, 30, 2, -1},
    };
}

bool SoundEffectsOn() {
    GameManager* core = GameManager::instance.get();
    // Without a game manager there is no switch to ask, so effects are heard.
    return core ? core->IsOpenSFX : true;
}

// Gives "Open" for "Audio/Music/Open"; a path without a slash comes back whole.
std::string LastPart(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void GameAudioManager::Awake() {
    GameAudioManager* live = instance.get();
    // A second manager leaves before its pool is set up and so registers nothing. One that is
    // already being destroyed does not block its successor, which matters when scenes overlap
    // during a change.
    if (live && live != this && !live->destroying()) return;
    instance = this;
    InitPooledManager();
}

void GameAudioManager::OnDestroy() {
    // A manager that was replaced, or never became the instance, must not clear the handle of the
    // live one.
    if (instance.get() == this) instance.Reset();
}

void GameAudioManager::AddPrefabs() {
    const int scene = engine::Application::Current().scenes().ActiveSceneIndex();
    std::vector<SoundOptions> sounds;
    // Other scenes leave the list empty and register no effects.
    if (scene == 1) sounds = HubSounds();
    else if (scene == 3) sounds = LevelSounds();
    for (const SoundOptions& s : sounds)
        AddAudioPrefab(AudioConstant::Audio_SFX_Path + s.key, s.preloadAmount, s.cullDespawned, s.cullAbove,
                       s.cullDelay, s.cullMaxPerPass, s.limitAmount);
    if (scene == 3) CreatOperationMusic();
}

void GameAudioManager::AddAudioPrefab(const std::string& path, int preloadAmount, bool cullDespawned, int cullAbove,
                                      int cullDelay, int cullMaxPerPass, int limitAmount) {
    // A capped sound pool would drop effects; the game never wants that.
    (void)limitAmount;
    AddPrefab(path, preloadAmount, cullDespawned, cullAbove, cullDelay, cullMaxPerPass, -1);
}

void GameAudioManager::CreatOperationMusic() {
    CreatMusicObj(AudioConstant::Open_Path, false);
    CreatMusicObj(AudioConstant::OperationBGM_Path, true);
}

engine::AudioSource* GameAudioManager::CreatMusicObj(const std::string& path, bool loop) {
    engine::AudioClipPtr clip = engine::Resources::Current().LoadAudioClip(path);
    // The clip's own name wins over the path, so GetMusic finds the source by that name; the
    // path's last part stands in when loading fails.
    const std::string name = clip ? clip->name : LastPart(path);
    if (!clip) engine::Log::Debug("music {} has no clip at {}; it stays silent", name, path);
    // The second test lets a name be made again when its filed source has since been destroyed;
    // the assignment below then replaces the empty handle.
    if (auto it = musicAudios.find(name); it != musicAudios.end() && it->second) {
        engine::Log::Error("music {} is already made by this sound manager; {} is not made again", name, path);
        return it->second.get();
    }
    engine::SceneObject* obj = engine::SceneObject::Create(name, sceneObject());
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->loop = loop;
    musicAudios[name] = source;
    return source;
}

void GameAudioManager::PlaySFX(const std::string& audioName) {
    if (!SoundEffectsOn()) return;
    // The switch is tested before this, so a muted game takes nothing from the pool.
    engine::SceneObject* obj = SpawnPrefabObj(audioName);
    if (!obj) return;
    if (auto* effect = obj->GetComponent<CommonAudioSource>()) {
        effect->Play();
    } else {
        engine::Log::Debug("sound template {} has no CommonAudioSource; returning it", audioName);
        // Without a CommonAudioSource nothing would notice the end of the sound, so the object is
        // handed back at once.
        DespawnPrefab(obj);
    }
}

engine::AudioSource* GameAudioManager::GetMusic(const std::string& name) {
    // Uses find because operator[] would file an empty entry for an unknown name. The result can
    // also be null when the name is filed but its source is gone.
    auto it = musicAudios.find(name);
    if (it == musicAudios.end()) return nullptr;
    return it->second.get();
}

void GameAudioManager::PlayMusic(const std::string& name) {
    if (engine::AudioSource* s = GetMusic(name)) s->Play();
}

void GameAudioManager::VoiceAudiocSource(const std::string& name, bool isVoice) {
    if (engine::AudioSource* s = GetMusic(name)) s->mute = !isVoice;
}

void GameAudioManager::PlayAudioWithoutSwitch(const std::string& name) {
    // Unlike PlayMusic, this leaves a running track at its current position.
    if (engine::AudioSource* s = GetMusic(name); s && !s->isPlaying()) s->Play();
}

bool GameAudioManager::IsMusicPlaying(const std::string& name) {
    engine::AudioSource* s = GetMusic(name);
    return s && s->isPlaying();
}

void GameAudioManager::StopAndRemoveMusic(const std::string& name) {
    auto it = musicAudios.find(name);
    if (it == musicAudios.end()) return;
    // The handle is copied out first, since erasing the entry destroys the one in the map. With
    // the name free, CreatMusicObj can file a new source under it straight away.
    engine::Ref<engine::AudioSource> source = it->second;
    musicAudios.erase(it);
    if (engine::AudioSource* s = source.get()) {
        s->Stop();
        engine::Destroy(s->sceneObject());
    }
}

void GameAudioManager::StopAllSFX() {
    engine::SceneObject* root = sceneObject();
    // Looks at direct children, where CreatMusicObj also places the music. A stopped effect is not
    // despawned here: its own Update sees the silence and returns it.
    for (int i = 0; i < root->childCount(); ++i) {
        engine::SceneObject* child = root->GetChild(i);
        // The match is by object name, which CreatMusicObj takes from the clip, so renaming a
        // music object would make it stop here too.
        if (!child || child->name() == AudioConstant::BG_Open || child->name() == AudioConstant::OperationBGM) continue;
        if (auto* s = child->GetComponent<engine::AudioSource>()) s->Stop();
    }
}

}  // namespace bistro
