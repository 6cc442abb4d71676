// CommonUtils: localised text and the interface helpers every screen shares.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/text/arabic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/utils/common_utils.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/game_manager.h"

namespace bistro {

namespace {

constexpr engine::Color kGrey{0.7f, 0.7f, 0.7f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// The language table's loader, kept once found. It follows the registry: after a new
// registration the next look-up finds the new loader instead of the replaced one.
std::weak_ptr<LanguageLoader> languageLoader;
// The registry's count when the loader was kept; a different count marks the kept loader as stale.
int languageLoaderRegistration = -1;

// The cache holds the loader weakly and so does not keep it alive; the shared pointer returned
// here does so while the caller works with it. A failed look-up is not remembered as an answer:
// the weak pointer stays empty, so the next call asks the registry again.
std::shared_ptr<LanguageLoader> FindLanguageLoader() {
    GameDataManager& registry = GameDataManager::GetInstance();
    std::shared_ptr<LanguageLoader> loader = languageLoader.lock();
    if (!loader || languageLoaderRegistration != registry.RegistrationCount()) {
        loader = registry.GetLoader<LanguageLoader>(LanguageLoader::File_Name);
        languageLoader = loader;
        languageLoaderRegistration = registry.RegistrationCount();
    }
    return loader;
}

engine::Vec2 XY(engine::Vec3 p) { return {p.x, p.y}; }

// The index wraps modulo 32, so 32 means bit 0 and -1 means bit 31. Without the mask a shift by 32
// or more would be undefined, and the unsigned type keeps bit 31 out of signed shifting.
uint32_t Flag(int index) { return uint32_t{1} << (static_cast<uint32_t>(index) & 31u); }

}  // namespace

// Replaces the two characters backslash and n by one line feed. A backslash before another
// character, or at the end of the text, is copied as it stands. A doubled backslash is not an
// escape: in backslash, backslash, n the first is kept and the other two become the line feed.
std::string CommonUtils::BreakLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Falls back step by step: the current language, then English, then the key itself, so a screen
// has something to show whenever the key is set.
std::string CommonUtils::GetStr(const LocalString& key) {
    if (key.key.empty()) return "[unset]";
    const LanguageType language = GameManager::CurrentLanguage();
    std::shared_ptr<LanguageLoader> loader = FindLanguageLoader();
    if (!loader) {
        // Texts are asked for before the tables are registered only by mistake; show the key
        // rather than fail the screen.
        engine::Log::Error("The text \"{}\" is asked for before the language table is registered", key.key);
        return key.key;
    }
    std::string text = loader->GetContentText(key.key, language);
    // English is asked for a second time only when it was not the language already tried.
    if (text.empty() && language != LanguageType::en_US) text = loader->GetContentText(key.key, LanguageType::en_US);
    if (text.empty()) {
        engine::Log::Debug("The language table has no text for \"{}\"", key.key);
        return key.key;
    }
    // The shaping depends on the chosen language, not on where the text came from, so English
    // fallback text passes through it as well. Keys returned above do not.
    if (language == LanguageType::ar_SA) return engine::ShapeArabic(text);
    return text;
}

engine::Vec2 CommonUtils::GetObjctPosion(const engine::SceneObject* obj) { return XY(obj->transform().position()); }

engine::Vec2 CommonUtils::GetObjctLocalPosion(const engine::SceneObject* obj) {
    return XY(obj->transform().localPosition());
}

engine::Vec2 CommonUtils::GetComponentObjLocalPosion(const engine::Component* component) {
    return GetObjctLocalPosion(component->sceneObject());
}

// Switches the skeleton's renderer flag and leaves the object's own active state alone. An object
// without a skeleton animation is logged and left unchanged.
void CommonUtils::DisplaySceneObject(engine::SceneObject* obj, bool show) {
    auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) {
        engine::Log::Debug("DisplaySceneObject: \"{}\" has no skeleton animation", obj->name());
        return;
    }
    skeleton->rendererEnabled = show;
}

void CommonUtils::DisplaySceneObjectByRenderer(engine::SceneObject* obj, bool show) {
    auto* renderer = obj->GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
        engine::Log::Debug("DisplaySceneObjectByRenderer: \"{}\" has no sprite renderer", obj->name());
        return;
    }
    renderer->SetEnabled(show);
}

// An empty small list is a subset of everything. Duplicates are not counted: {"a", "a"} is a
// subset of {"a"}. The nested search costs the product of both sizes, so keep the lists short.
bool CommonUtils::isSubset(const std::vector<std::string>& big, const std::vector<std::string>& small) {
    for (const std::string& s : small) {
        bool found = false;
        for (const std::string& b : big)
            if (b == s) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

// The two axes are drawn separately, so the point falls in a square of side 2 * range around the
// centre, not in a circle. For point (1, 2) and range 0.5, x lies between 0.5 and 1.5 and y
// between 1.5 and 2.5.
engine::Vec2 CommonUtils::GetRandomPosition(engine::Vec3 point, float range) {
    const float x = engine::Random::Range(point.x - range, point.x + range);
    const float y = engine::Random::Range(point.y - range, point.y + range);
    return {x, y};
}

float CommonUtils::GetXDistance(const engine::SceneObject* a, const engine::SceneObject* b) {
    return std::fabs(a->transform().position().x - b->transform().position().x);
}

// Clamps the point to the rectangle and drops z. The minimum is tested first, so the limits must
// be in order: with minX 5 and maxX 3, an x of 4 would give 5 and an x of 6 would give 3.
engine::Vec2 CommonUtils::GetRulePosition(engine::Vec3 point, float minX, float maxX, float minY, float maxY) {
    const float x = point.x <= minX ? minX : point.x >= maxX ? maxX : point.x;
    const float y = point.y <= minY ? minY : point.y >= maxY ? maxY : point.y;
    return {x, y};
}

float CommonUtils::GetTriangleHypotenuse(float a, float b) { return std::sqrt(a * a + b * b); }

bool CommonUtils::IsInRange(const engine::SceneObject* a, const engine::SceneObject* b, float x, float y) {
    const engine::Vec3 pa = a->transform().position();
    const engine::Vec3 pb = b->transform().position();
    // A box test on world positions with strict limits: objects exactly x apart are out of range,
    // and an x or y of 0 is never in range.
    return std::fabs(pa.x - pb.x) < x && std::fabs(pa.y - pb.y) < y;
}

void CommonUtils::ChangeSpriteLayerName(const std::vector<engine::SceneObject*>& objs, const std::string& layerName) {
    for (engine::SceneObject* obj : objs) {
        if (!obj) continue;
        // The sprite renderer takes precedence, so an object that has both gets the layer on its
        // sprite only. Objects with neither are passed over, and children are not visited.
        if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
            sprite->sortingLayerName = layerName;
        else if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>())
            skeleton->sortingLayerName = layerName;
    }
}

void CommonUtils::ChangeCanvasLayerName(engine::SceneObject* obj, const std::string& layerName) {
    auto* canvas = obj->GetComponent<engine::Canvas>();
    if (!canvas) {
        engine::Log::Debug("ChangeCanvasLayerName: \"{}\" has no canvas", obj->name());
        return;
    }
    canvas->sortingLayerName = layerName;
}

// Accepts a null canvas, unlike the object in ChangeCanvasLayerName, and also sets the override
// flag and the order, which that method leaves as they were.
void CommonUtils::SetupSorting(engine::Canvas* canvas, const std::string& layerName, int order) {
    if (!canvas) {
        engine::Log::Debug("SetupSorting: no canvas for the layer \"{}\"", layerName);
        return;
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = layerName;
    canvas->sortingOrder = order;
}

void CommonUtils::DestoryAllChild(engine::SceneObject* obj, bool immediate) {
    // Child 0 is fetched afresh each time because the remaining children move up after a removal.
    // The loop ends only because DestroyImmediate lowers the child count before it returns.
    if (immediate) {
        while (obj->childCount() > 0) engine::DestroyImmediate(obj->GetChild(0));
        return;
    }
    // Outside a frame the engine destroys at once, which would shift the indexes under the loop.
    std::vector<engine::SceneObject*> children;
    for (int i = 0; i < obj->childCount(); ++i) children.push_back(obj->GetChild(i));
    for (engine::SceneObject* child : children) engine::Destroy(child);
}

// Tints the object and its whole subtree by recursion. Switching back writes plain white and does
// not restore earlier colours, so a child that had its own tint loses it after one grey and
// un-grey round.
void CommonUtils::GrayButtonOrNot(engine::SceneObject* obj, bool grey) {
    if (!obj) return;
    ChangeSceneObjectColor(obj, grey ? kGrey : kWhite);
    for (int i = 0; i < obj->childCount(); ++i) GrayButtonOrNot(obj->GetChild(i), grey);
}

void CommonUtils::ChangeSceneObjectColor(engine::SceneObject* obj, engine::Color color) {
    // One component is coloured, the first found in this order: image, sprite renderer, skeleton
    // graphic, skeleton animation. An object with none of them is left unchanged without a log
    // entry.
    if (auto* image = obj->GetComponent<engine::Image>()) {
        image->color = color;
    } else if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) {
        sprite->color = color;
    } else if (auto* graphic = obj->GetComponent<engine::SkeletonGraphic>()) {
        graphic->color = color;
    } else if (auto* skeleton = obj->GetComponent<engine::SkeletonAnimation>()) {
        // Covers the animator-driven skeleton too, which is a skeleton animation.
        skeleton->skeletonColor = color;
    }
}

void CommonUtils::ChangeSprite(engine::SceneObject* obj, const engine::SpritePtr& sprite) {
    if (auto* renderer = obj->GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = sprite;
    } else if (auto* image = obj->GetComponent<engine::Image>()) {
        image->sprite = sprite;
        // An image is resized to the new sprite's native size, which overrides a size set before;
        // callers that need their own size must set it after this call.
        image->SetNativeSize();
    }
}

void CommonUtils::ChangeSprite(engine::SceneObject* obj, const std::string& packName, const std::string& spriteName) {
    // A sprite the cache does not hold is applied all the same: the picture shows nothing.
    ChangeSprite(obj, SubSpriteManager::GetInstance()->GetSubSprite(packName, spriteName));
}

void CommonUtils::ChangeSpriteFont(engine::SceneObject* obj, const std::string& spriteName) {
    ChangeSprite(obj, SubSpriteManagerConstant::PACK_FONT, spriteName);
}

engine::SceneObject* CommonUtils::CreatObjectFromTemplate(engine::SceneObject* parent, const std::string& path) {
    engine::SceneObject* made = engine::Resources::Current().Instantiate(path, parent);
    if (!made) return nullptr;
    // Scale and position are reset to put the new object at its parent's origin, overriding what
    // the template stored. Rotation is not touched here.
    made->transform().SetLocalScale({1, 1, 1});
    made->transform().SetLocalPosition({0, 0, 0});
    return made;
}

// Returns the masked bit at its own place value, not 0 or 1. With bits 12, index 3 gives 8 and
// index 0 gives 0. Index 31 gives a negative number when set, so compare the result with 0 instead
// of testing for 1 or for a positive value.
int CommonUtils::GetInBits(int bits, int index) {
    return static_cast<int>(static_cast<uint32_t>(bits) & Flag(index));
}

// Changes the caller's variable in place: 5 with index 1 becomes 7. A bit already set stays set.
void CommonUtils::SetInBits(int& bits, int index) { bits = static_cast<int>(static_cast<uint32_t>(bits) | Flag(index)); }

void CommonUtils::AddButtonClick(engine::SceneObject* root, const std::string& path, std::function<void()> fn) {
    // A null root, a path that finds nothing and an object without a button all end in the same
    // log entry, and fn is then dropped.
    engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    engine::Button* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Debug("{}: no button at {}", root ? root->name() : std::string("(none)"), path);
        return;
    }
    // The listener is added beside those already there, so setting up the same screen twice
    // registers fn twice.
    button->onClick.AddListener(std::move(fn));
}

}  // namespace bistro
