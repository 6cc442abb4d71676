// Everything the game loads by resource path (without extension, relative to the resources
// folder): texts, object templates, sprites, skeleton data, sound clips and materials. Loaded data
// is cached by path and shared; UnloadUnused drops what nobody holds any more. A missing path
// answers empty or null and writes a debug line naming it.
//
// Files are searched in the resources folder first, then in the further roots of
// AppConfig::extraResourceDirs, then in the build's generated resources (the sounds made at build
// time); the first root that has a file (or a sprite folder) serves it, and a pack's or skeleton's
// pictures are read from the root its JSON file came from.
//
// Where each kind lives below a root:
//   texts          <path>.json, <path>.txt, <path>.bytes or <path>.xml
//   sprite packs   sprites/<pack>.json; a real picture sprites/<pack>/<sprite>.png replaces the
//                  described placeholder; loose pictures sprites/<path>.png
//   skeleton data  skeleton/<path>.json (a skin's real picture: skeleton/<path>/<skin>.png)
//   sound clips    sounds/<path>.wav or sounds/<path>.ogg
//   materials      materials/<path>.json
// Object templates are not files: content code registers a builder for each template path.
//
// Cloning an existing object (as opposed to building a template) is not offered: objects carry no
// serialised form to copy from, so every copy is built by its template's builder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "engine/resources/material.h"
#include "engine/resources/sprite_pack.h"

namespace engine {

class Application;
class SceneObject;

class Resources {
public:
    // Builds a template's object tree under parent (null: a root of the active scene) and answers its
    // root. It runs inside a build scope: components wake once the whole tree stands.
    using TemplateBuilder = std::function<SceneObject*(SceneObject* parent)>;

    explicit Resources(Application& app);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The current application's resources.
    static Resources& Current();

    // --- Texts ---
    // The text of path.json, path.txt, path.bytes or path.xml (first found); empty when none exists.
    std::string LoadText(const std::string& path);
    bool TextExists(const std::string& path) const;

    // --- Object templates (a registry for the whole process; content registers at start-up) ---
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(const std::string& path);
    static void UnregisterTemplate(const std::string& path);
    static TemplateBuilder FindTemplate(const std::string& path);
    // The name a template's copies carry: its path's last part ("prefabs/PopUpWindow" -> "PopUpWindow").
    static std::string TemplateName(const std::string& path);

    // Builds a copy of the template named "<last path part>(Clone)" under parent; every component's
    // Awake and OnEnable have run when it returns. Null (and a log line) for an unknown path.
    SceneObject* Instantiate(const std::string& path, SceneObject* parent = nullptr);
    // The same, placed at a world position before its components wake.
    SceneObject* Instantiate(const std::string& path, Vec3 worldPosition, SceneObject* parent = nullptr);
    // Builds with a builder directly; for pools that were handed a builder instead of a path. When
    // startInactive is set the root is switched off before anything wakes (Awake then waits for
    // its first activation).
    SceneObject* Build(const TemplateBuilder& builder, const std::string& name, SceneObject* parent,
                       bool startInactive = false, const Vec3* worldPosition = nullptr);

    // --- Sprites ---
    // "UI/FontPack/1/Start": the sprite "Start" of the pack "UI/FontPack/1"; a pack path alone
    // gives its first sprite; else a loose picture sprites/<path>.png. Null when none exists.
    SpritePtr LoadSprite(const std::string& path);
    // Every sprite of a pack (in the pack's order, then loose pictures of its folder that the pack
    // does not list, by name); for a plain folder, the sprites of its packs (by file name) and its
    // loose pictures (by name). Sub-folders are not searched. Empty when nothing is there.
    std::vector<SpritePtr> LoadAllSprites(const std::string& packOrFolder);
    SpritePackPtr LoadSpritePack(const std::string& packPath);
    // The sprite of that name in a pack, or null.
    SpritePtr FindSprite(const std::string& packPath, std::string_view name);

    // --- Skeleton data, sound clips, materials ---
    SkeletonDataPtr LoadSkeletonData(const std::string& path);
    AudioClipPtr LoadAudioClip(const std::string& path);
    MaterialPtr LoadMaterial(const std::string& path);

    // The words the placeholders' labels are drawn in: a label found among them shows its word
    // (the game's language). Sprites and skeletons loaded from now on carry them; when the words
    // change, the cached ones are dropped so that the next load reads them anew (what already holds
    // one keeps its label).
    void SetLabelWords(std::map<std::string, std::string> words);

    // Drops cached data that nothing outside the cache holds.
    void UnloadUnused();
    // Cached entries, for tests and the debug console.
    std::size_t cachedCount() const;

    // The messages of the last load that found bad data ("file: field: message"), also logged as errors.
    const std::vector<std::string>& lastErrors() const { return lastErrors_; }

    // Absolute path below the resources folder; empty for a path that is empty, absolute or climbs
    // out with "..".
    std::string FullPath(std::string_view relative) const;
    // The file or folder of that relative path in the first root that has it; FullPath when none
    // has it (so messages name the resources folder); empty for a bad path.
    std::string Locate(std::string_view relative) const;
    // The roots searched, in order.
    const std::vector<std::string>& roots() const { return roots_; }

private:
    bool ReadFile(const std::string& file, std::string& out) const;
    void Report(std::vector<std::string> errors);
    SpritePackPtr FindPack(const std::string& packPath);  // silent when missing
    SpritePtr LoosePicture(const std::string& path, const std::string& file);
    // The sprite as drawn here: with the real picture lying at png when there is one, its label in
    // the words set.
    SpritePtr Dressed(const SpritePtr& sprite, const std::string& png) const;

    Application& app_;
    std::vector<std::string> roots_;
    std::map<std::string, SpritePackPtr> packs_;
    std::map<std::string, SpritePtr> loose_;
    std::map<std::string, SkeletonDataPtr> skeletons_;
    std::map<std::string, AudioClipPtr> clips_;
    std::map<std::string, MaterialPtr> materials_;
    std::map<std::string, std::string> labelWords_;
    std::vector<std::string> lastErrors_;
};

// Reads a PNG file's width and height from its header; false when it is no PNG.
bool ReadPngSize(const std::string& file, int& width, int& height);

}  // namespace engine
