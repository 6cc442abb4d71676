/*
 * Gives a window's view its lookup tables, its link to the controller and its word pictures. The
 * template's three lists are turned into maps by name once, either on waking or when the
 * controller wires the window, and the Find methods read those maps. Player actions leave through
 * DispatchMessage, while SetFontPack draws on the shared sprite cache.
 */
#include "framework/mvc/mvc_view.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/mvc/mvc_controller.h"

namespace bistro {

namespace {

// Adds one entry; false (after an error line) when the name is already taken.
template <class Value>
bool AddUnique(std::map<std::string, Value>& table, const std::string& name, Value value, const std::string& view,
               const char* list) {
    // emplace leaves an existing entry alone, so the first of two equal names is the one kept.
    if (!table.emplace(name, std::move(value)).second) {
        engine::Log::Error("{}: \"{}\" stands twice in {}; the entries after it are not added", view, name, list);
        return false;
    }
    return true;
}

}  // namespace

void MVCView::Awake() { FillTables(); }

void MVCView::FillTables() {
    if (tablesFilled_) return;
    // Set before the work, so a fill that stops at a duplicate is not started again and its error
    // is logged once.
    tablesFilled_ = true;
    const std::string& self = name();
    for (const auto& ref : uiList) {
        engine::SceneObject* obj = ref.get();
        if (!obj) {
            engine::Log::Debug("{}: an empty entry in uiList is skipped", self);
            continue;
        }
        // The return ends the whole fill, not just this loop. With objects A, B, A, C, uiDict
        // holds A and B, and the template and material tables stay empty.
        if (!AddUnique(uiDict, obj->name(), ref, self, "uiList")) return;
    }
    for (const std::string& path : templateList) {
        if (path.empty()) {
            engine::Log::Debug("{}: an empty entry in templateList is skipped", self);
            continue;
        }
        // The key is the name derived from the path, so two different paths that yield the same
        // name count as a duplicate.
        if (!AddUnique(templateDict, engine::Resources::TemplateName(path), path, self, "templateList")) return;
    }
    for (const auto& material : materialList) {
        if (!material) {
            engine::Log::Debug("{}: an empty entry in materialList is skipped", self);
            continue;
        }
        if (!AddUnique(materialDict, material->name, material, self, "materialList")) return;
    }
}

void MVCView::OnDestroy() {
    uiList.clear();
    uiDict.clear();
    templateList.clear();
    templateDict.clear();
    materialList.clear();
    materialDict.clear();
    // Runs after the lists and tables are emptied, so a derived view can't find its objects by
    // name in here and has to use references of its own.
    DestroyOther();
}

void MVCView::DispatchMessage(const std::string& message, const std::string& parameter) {
    if (MVCController* c = controller.get()) {
        c->HandleMessage(message, parameter);
        return;
    }
    engine::Log::Debug("{}: message \"{}\" dropped, the view has no controller", name(), message);
}

void MVCView::Init(MVCController* c) { controller = c; }

engine::SceneObject* MVCView::FindChildInDict(const std::string& name) const {
    auto it = uiDict.find(name);
    if (it == uiDict.end()) {
        engine::Log::Debug("{}: no object \"{}\" in uiDict", this->name(), name);
        return nullptr;
    }
    return it->second.get();
}

// FillTables skips empty paths, so an empty result means that the name was not found.
std::string MVCView::FindPrefabInDict(const std::string& name) const {
    auto it = templateDict.find(name);
    if (it == templateDict.end()) {
        engine::Log::Debug("{}: no template \"{}\" in templateDict", this->name(), name);
        return {};
    }
    return it->second;
}

engine::MaterialPtr MVCView::FindMateralInDict(const std::string& name) const {
    auto it = materialDict.find(name);
    if (it == materialDict.end()) {
        engine::Log::Debug("{}: no material \"{}\" in materialDict", this->name(), name);
        return nullptr;
    }
    return it->second;
}

void MVCView::SetFontPack(engine::SceneObject* target, const std::string& spriteName) {
    // A null target and a target without an image end the same way, with a log line and no change.
    engine::Image* image = target ? target->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log::Debug("SetFontPack: {} has no image for {}", target ? target->name() : "nothing", spriteName);
        return;
    }
    // The sprite is looked up in the scene table under Font_ plus its name, so the cache must have
    // been filled for the current scene first.
    engine::SpritePtr sprite =
        SubSpriteManager::GetInstance()->GetSubSprite(SubSpriteManagerConstant::PACK_FONT, spriteName);
    if (!sprite) {
        // An image without a sprite draws a flat box; the template's picture is the better stand-in.
        engine::Log::Debug("SetFontPack: the font pack has no {}; {} keeps its picture", spriteName, target->name());
        return;
    }
    image->sprite = std::move(sprite);
    // Follows the assignment because the native size is that of the sprite the image now holds.
    image->SetNativeSize();
}

}  // namespace bistro
