/*
 * Turns resource paths into texts, scene objects, sprites, skeleton data, sound clips and
 * materials. The cached loaders follow one path: clear lastErrors_, look in their cache, find the
 * file through Locate, parse it, pass the messages to Report, and cache only what succeeded, so a
 * failed load is tried again next time. Sprites from packs and skeletons also pass through
 * Dressed, which puts in real pictures and replaced label words. Templates stand apart: their
 * builders sit in one registry shared by the whole process, and Build runs them.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The map is built on the first call, so a registration made during static initialisation already
// finds it ready.
std::map<std::string, Resources::TemplateBuilder>& Templates() {
    static std::map<std::string, Resources::TemplateBuilder> registry;
    return registry;
}

// With the error_code overload a missing or unreadable path answers false instead of throwing.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string LastPart(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Reads only the first 24 bytes: the 8-byte signature, the length and "IHDR" name of the first
// chunk, then width at 16 and height at 20. A shorter file fails the read. The pixel data is not
// checked.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSig, kSig + 8, h) || std::string_view(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return false;
    // Big-endian: the bytes 0, 0, 1, 44 give 300. The casts come before the shifts because a byte
    // of 128 or more shifted by 24 would overflow a signed int.
    auto be = [&](int at) {
        return static_cast<int>(static_cast<uint32_t>(h[at]) << 24 | static_cast<uint32_t>(h[at + 1]) << 16 |
                                static_cast<uint32_t>(h[at + 2]) << 8 | h[at + 3]);
    };
    width = be(16);
    height = be(20);
    // A stored size above the int range turns negative in the conversion and is refused here along
    // with zero.
    return width > 0 && height > 0;
}

Resources::Resources(Application& app) : app_(app) {
    // The application's own directory must stay at index 0: Locate tries it through FullPath and
    // starts its loop over the others at 1. The order of adding is the order of searching.
    roots_.push_back(app.resourceDir());
    auto add = [&](const std::string& dir) {
        if (!dir.empty() && std::find(roots_.begin(), roots_.end(), dir) == roots_.end()) roots_.push_back(dir);
    };
    for (const auto& dir : app.config().extraResourceDirs) add(dir);
#ifdef BISTRO_GENERATED_RESOURCE_DIR
    add(BISTRO_GENERATED_RESOURCE_DIR);
#endif
}
Resources::~Resources() = default;

Resources& Resources::Current() { return Application::Current().resources(); }

// Answers an empty string for a path that is empty, absolute, holds a backslash or has ".." as a
// whole part: "a/../b" is refused, "a..b" is not. It does not look at the disk.
std::string Resources::FullPath(std::string_view relative) const {
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos) return {};
    std::size_t start = 0;
    // The <= lets a path ending in "/" through one last round with an empty part; substr accepts a
    // start equal to the size.
    while (start <= relative.size()) {
        std::size_t slash = relative.find('/', start);
        std::string_view part = relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return {};
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return app_.resourceDir() + "/" + std::string(relative);
}

// The first root that has the path wins, be it a file or a directory. When none has it the answer
// is still the path in the main root, so callers must test for the file themselves; empty means
// only that FullPath refused it.
std::string Resources::Locate(std::string_view relative) const {
    std::string main = FullPath(relative);
    if (main.empty()) return {};
    std::error_code ec;
    if (fs::exists(main, ec)) return main;
    for (std::size_t i = 1; i < roots_.size(); ++i) {
        std::string other = roots_[i] + "/" + std::string(relative);
        if (fs::exists(other, ec)) return other;
    }
    return main;
}

bool Resources::ReadFile(const std::string& file, std::string& out) const {
    if (!IsFile(file)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // In one read of the file's size: character by character took as long as parsing the tables.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg answers -1 on failure, which must not reach resize as a huge unsigned size.
    if (size < 0 || !in) return false;
    out.resize(static_cast<std::size_t>(size));
    in.read(out.data(), size);
    // A file that shrank meanwhile keeps what could be read.
    out.resize(static_cast<std::size_t>(in.gcount()));
    // A short read sets eof and fail but not bad, so a file that shrank still counts as read.
    return !in.bad();
}

// The new list replaces the last one, and an empty list clears it. Logging comes first because the
// move empties errors.
void Resources::Report(std::vector<std::string> errors) {
    for (const auto& e : errors) Log::Error("{}", e);
    lastErrors_ = std::move(errors);
}

// --- Texts ---

std::string Resources::LoadText(const std::string& path) {
    std::string text;
    // The path is checked before an extension is added: ".." would become "...json" and an empty
    // path ".json", and both would pass. The extension outranks the root, so a .json in an extra
    // root is taken before a .txt in the main one.
    if (!FullPath(path).empty())
        for (const char* ext : {".json", ".txt", ".bytes", ".xml"})
            if (ReadFile(Locate(path + ext), text)) return text;
    Log::Debug("resource text {} not found", path);
    return {};
}

// Tells a missing text from an empty one, since LoadText answers an empty string for both.
bool Resources::TextExists(const std::string& path) const {
    if (FullPath(path).empty()) return false;
    for (const char* ext : {".json", ".txt", ".bytes", ".xml"})
        if (IsFile(Locate(path + ext))) return true;
    return false;
}

// --- Templates ---

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    auto& reg = Templates();
    if (reg.count(path)) Log::Debug("template {} registered again; the new builder replaces the old", path);
    reg[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) { return Templates().count(path) > 0; }

void Resources::UnregisterTemplate(const std::string& path) { Templates().erase(path); }

// Answers a copy, so replacing or erasing the entry while the builder runs does not touch the one
// in use. An unknown path gives an empty builder, which callers test with !.
Resources::TemplateBuilder Resources::FindTemplate(const std::string& path) {
    auto it = Templates().find(path);
    return it == Templates().end() ? TemplateBuilder() : it->second;
}

std::string Resources::TemplateName(const std::string& path) { return LastPart(path); }

SceneObject* Resources::Instantiate(const std::string& path, SceneObject* parent) {
    TemplateBuilder builder = FindTemplate(path);
    if (!builder) {
        Log::Debug("no object template at {}", path);
        return nullptr;
    }
    return Build(builder, TemplateName(path) + "(Clone)", parent);
}

SceneObject* Resources::Instantiate(const std::string& path, Vec3 worldPosition, SceneObject* parent) {
    TemplateBuilder builder = FindTemplate(path);
    if (!builder) {
        Log::Debug("no object template at {}", path);
        return nullptr;
    }
    // The position goes into Build rather than being set on the result, so components already see
    // it when they wake.
    return Build(builder, TemplateName(path) + "(Clone)", parent, false, &worldPosition);
}

SceneObject* Resources::Build(const TemplateBuilder& builder, const std::string& name, SceneObject* parent,
                              bool startInactive, const Vec3* worldPosition) {
    Ref<SceneObject> root;
    // Between BeginBuild and EndBuild the tree is not yet awake, which leaves time to settle
    // parent, name, position and active state. Each BeginBuild needs its EndBuild, hence the call
    // in the catch before rethrowing.
    app_.BeginBuild();
    try {
        root = builder(parent);
        if (root) {
            // A builder that ignored its parent still lands where the caller asked.
            if (parent && root->parent() != parent) root->SetParent(parent, false);
            root->SetName(name);
            // Set after the parent is final, because moving to another parent afterwards without
            // keeping the world position would shift it.
            if (worldPosition) root->transform().SetPosition(*worldPosition);
            if (startInactive) root->SetActive(false);
        }
    } catch (...) {
        app_.EndBuild();
        throw;
    }
    // Wakes the whole tree; a component may destroy its own object while waking (a duplicate
    // singleton), so the answer is read through the ref.
    const bool made = root.get() != nullptr;
    app_.EndBuild();
    // made was taken before waking, so this error is logged only for a builder that returned
    // nothing, not for a copy that destroyed itself.
    if (!made) Log::Error("the template builder of {} made no object", name);
    // A copy that destroyed itself while waking (deferred inside a frame) counts as absent.
    return root && !root->destroying() ? root.get() : nullptr;
}

// --- Sprites ---

SpritePtr Resources::LoosePicture(const std::string& path, const std::string& file) {
    // Cached by resource path, not by file. A file that is no PNG leaves no entry and is reported
    // again at the next call.
    if (auto it = loose_.find(path); it != loose_.end()) return it->second;
    int w = 0, h = 0;
    if (!ReadPngSize(file, w, h)) {
        Report({file + ": not a PNG picture"});
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = LastPart(path);
    s->size = {static_cast<float>(w), static_cast<float>(h)};
    s->imagePath = file;
    loose_[path] = s;
    return s;
}

SpritePackPtr Resources::LoadSpritePack(const std::string& packPath) {
    SpritePackPtr pack = FindPack(packPath);
    if (!pack) Log::Debug("sprite pack {} not found", packPath);
    return pack;
}

// Does the work of LoadSpritePack without the "not found" line, so LoadSprite and LoadAllSprites
// can try a path that may be no pack.
SpritePackPtr Resources::FindPack(const std::string& packPath) {
    lastErrors_.clear();
    if (auto it = packs_.find(packPath); it != packs_.end()) return it->second;
    std::string json = Locate("sprites/" + packPath + ".json");
    std::string text;
    if (json.empty() || !ReadFile(json, text)) return nullptr;
    // Cuts the five characters of ".json" from the located path, so pictures are sought in the
    // same root as the description: ".../UI/Pack.json" with a sprite "icon" looks for
    // ".../UI/Pack/icon.png".
    const std::string base = json.substr(0, json.size() - 5);  // its pictures lie beside it
    SpritePackParse parsed = ParseSpritePack(text, "sprites/" + packPath + ".json", packPath);
    Report(std::move(parsed.errors));
    if (!parsed.pack) return nullptr;
    // Real pictures replace the described placeholders.
    std::vector<SpritePtr> sprites;
    for (const auto& s : parsed.pack->sprites()) sprites.push_back(Dressed(s, base + "/" + s->name + ".png"));
    auto pack = std::make_shared<const SpritePack>(packPath, std::move(sprites));
    packs_[packPath] = pack;
    return pack;
}

// Hands back the same sprite when neither a picture nor a label word applies, otherwise a changed
// copy. An empty png asks for the label word only.
SpritePtr Resources::Dressed(const SpritePtr& sprite, const std::string& png) const {
    if (!sprite) return sprite;
    const bool picture = !png.empty() && IsFile(png);
    const auto word = sprite->label.empty() ? labelWords_.end() : labelWords_.find(sprite->label);
    if (!picture && word == labelWords_.end()) return sprite;
    auto dressed = std::make_shared<Sprite>(*sprite);
    if (picture) dressed->imagePath = png;
    if (word != labelWords_.end()) dressed->label = word->second;
    return dressed;
}

void Resources::SetLabelWords(std::map<std::string, std::string> words) {
    if (words == labelWords_) return;
    labelWords_ = std::move(words);
    // Dressed wrote the old words into these sprites at load time, so they must be loaded anew.
    // Loose pictures get no label and stay cached. Sprites already handed out keep their old
    // words.
    packs_.clear();
    skeletons_.clear();
}

SpritePtr Resources::FindSprite(const std::string& packPath, std::string_view name) {
    SpritePackPtr pack = LoadSpritePack(packPath);
    if (!pack) return nullptr;
    SpritePtr s = pack->Find(name);
    if (!s) Log::Debug("no sprite {} in pack {}", name, packPath);
    return s;
}

// For "UI/Pack/icon" the order is: the first sprite of a pack at that full path, then the sprite
// "icon" in the pack "UI/Pack", then the picture UI/Pack/icon.png. A pack without sprites falls
// through to the next step.
SpritePtr Resources::LoadSprite(const std::string& path) {
    if (SpritePackPtr pack = FindPack(path)) {
        if (!pack->sprites().empty()) return pack->sprites().front();
    }
    auto slash = path.rfind('/');
    if (slash != std::string::npos) {
        if (SpritePackPtr pack = FindPack(path.substr(0, slash)))
            if (SpritePtr s = pack->Find(std::string_view(path).substr(slash + 1))) return s;
    }
    std::string png = Locate("sprites/" + path + ".png");
    if (!png.empty() && IsFile(png)) return LoosePicture(path, png);
    Log::Debug("sprite {} not found", path);
    return nullptr;
}

std::vector<SpritePtr> Resources::LoadAllSprites(const std::string& packOrFolder) {
    std::vector<SpritePtr> out;
    std::string base = Locate("sprites/" + packOrFolder);
    if (base.empty()) {
        Log::Debug("sprite folder {} not found", packOrFolder);
        return out;
    }
    // Names the pack already gave. Their pictures lie in the same-named folder and would otherwise
    // be added a second time as loose ones.
    std::set<std::string> listed;
    bool found = false;
    if (SpritePackPtr pack = FindPack(packOrFolder)) {
        found = true;
        for (const auto& s : pack->sprites()) {
            out.push_back(s);
            listed.insert(s->name);
        }
    }
    std::error_code ec;
    if (fs::is_directory(base, ec)) {
        found = true;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(base, ec))
            if (entry.is_regular_file(ec)) files.push_back(entry.path());
        // Directory order is unspecified; sorting makes the result the same on each run.
        std::sort(files.begin(), files.end());
        // The file test covers a pack that lists no sprites or failed to parse: its folder still
        // belongs to a pack, so the .json files inside are not read as packs.
        const bool isPack = !listed.empty() || IsFile(Locate("sprites/" + packOrFolder + ".json"));
        if (!isPack) {
            // A plain folder: the packs it holds first.
            for (const auto& f : files)
                if (f.extension() == ".json")
                    if (SpritePackPtr pack = FindPack(packOrFolder + "/" + f.stem().string()))
                        for (const auto& s : pack->sprites()) out.push_back(s);
        }
        for (const auto& f : files) {
            if (f.extension() != ".png" || listed.count(f.stem().string())) continue;
            if (SpritePtr s = LoosePicture(packOrFolder + "/" + f.stem().string(), f.string())) out.push_back(s);
        }
    }
    if (!found) {
        Log::Debug("sprite folder {} not found", packOrFolder);
        return out;
    }
    std::set<std::string> seen;
    // Both sprites stay in the result; insert answers false for a name seen before and only a
    // warning follows.
    for (const auto& s : out)
        if (!seen.insert(s->name).second) Log::Warning("sprite folder {} holds two sprites named {}", packOrFolder, s->name);
    return out;
}

// --- Skeleton data, clips, materials ---

SkeletonDataPtr Resources::LoadSkeletonData(const std::string& path) {
    lastErrors_.clear();
    if (auto it = skeletons_.find(path); it != skeletons_.end()) return it->second;
    std::string json = Locate("skeleton/" + path + ".json");
    std::string text;
    if (json.empty() || !ReadFile(json, text)) {
        Log::Debug("skeleton data {} not found", path);
        return nullptr;
    }
    SkeletonDataParse parsed = ParseSkeletonData(text, "skeleton/" + path + ".json", path);
    Report(std::move(parsed.errors));
    if (!parsed.data) return nullptr;
    const std::string base = json.substr(0, json.size() - 5);  // its skins' pictures lie beside it
    for (auto& skin : parsed.data->skins) {
        skin.sprite = Dressed(skin.sprite, base + "/" + skin.name + ".png");
        // Parts have no picture files of their own here, so only their label words are replaced.
        for (SkeletonPart& part : skin.parts) part.sprite = Dressed(part.sprite, "");
    }
    SkeletonDataPtr data = std::move(parsed.data);
    skeletons_[path] = data;
    return data;
}

AudioClipPtr Resources::LoadAudioClip(const std::string& path) {
    lastErrors_.clear();
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::string file;
    // Checked without the extension, as in LoadText. When both files exist the .wav is taken.
    if (!FullPath("sounds/" + path).empty())
        for (const char* ext : {".wav", ".ogg"})
            if (std::string f = Locate("sounds/" + path + ext); IsFile(f)) {
                file = f;
                break;
            }
    if (file.empty()) {
        Log::Debug("sound clip {} not found", path);
        return nullptr;
    }
    AudioFileInfo info = ReadAudioFileInfo(file);
    if (!info.ok) {
        Report({info.error});
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = LastPart(path);
    clip->path = path;
    clip->filePath = file;
    clip->duration = info.duration;
    clip->sampleRate = info.sampleRate;
    clip->channels = info.channels;
    clips_[path] = clip;
    return clip;
}

MaterialPtr Resources::LoadMaterial(const std::string& path) {
    lastErrors_.clear();
    if (auto it = materials_.find(path); it != materials_.end()) return it->second;
    std::string json = Locate("materials/" + path + ".json");
    std::string text;
    if (json.empty() || !ReadFile(json, text)) {
        Log::Debug("material {} not found", path);
        return nullptr;
    }
    MaterialParse parsed = ParseMaterial(text, "materials/" + path + ".json", LastPart(path));
    Report(std::move(parsed.errors));
    // A material with bad fields is cached too, so its messages come with the first load only; a
    // later hit leaves lastErrors_ empty.
    if (parsed.material) materials_[path] = parsed.material;
    return parsed.material;
}

// A use count of 1 means that only the cache holds the entry. A pack must also deny SpritesInUse,
// as its own count says nothing about sprites held separately. What is dropped here is read from
// disk again on the next load and becomes a new object.
void Resources::UnloadUnused() {
    std::erase_if(packs_, [](const auto& kv) { return kv.second.use_count() == 1 && !kv.second->SpritesInUse(); });
    std::erase_if(loose_, [](const auto& kv) { return kv.second.use_count() == 1; });
    std::erase_if(skeletons_, [](const auto& kv) { return kv.second.use_count() == 1; });
    std::erase_if(clips_, [](const auto& kv) { return kv.second.use_count() == 1; });
    std::erase_if(materials_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

// Counts cache entries, so a pack is one however many sprites it has.
std::size_t Resources::cachedCount() const {
    return packs_.size() + loose_.size() + skeletons_.size() + clips_.size() + materials_.size();
}

}  // namespace engine
