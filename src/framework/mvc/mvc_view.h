// The view of a window: draws the model's output record, plays its opening and closing animations
// and turns the player's actions into string messages for its controller. The objects, templates
// and materials it works with are listed by the window's template and found again by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/resources/material.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class MVCController;
class MVCOutputData;

class MVCView : public engine::Component {
public:
    // Filled by the window's template; the tables are filled from them when the view wakes.
    std::vector<engine::Ref<engine::SceneObject>> uiList;
    std::map<std::string, engine::Ref<engine::SceneObject>> uiDict;
    std::vector<std::string> templateList;  // resource paths of object templates
    std::map<std::string, std::string> templateDict;  // template name -> resource path
    std::vector<engine::MaterialPtr> materialList;
    std::map<std::string, engine::MaterialPtr> materialDict;
    engine::Ref<MVCController> controller;  // set by the controller when it wakes

    // record: the model's output record, or null for a window without a model.
    virtual void ShowView(MVCOutputData* record) = 0;
    virtual void HideView() = 0;
    virtual void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) = 0;
    // Derived views release what they hold; runs when the view is destroyed.
    virtual void DestroyOther() {}

    // Hands a player's action (or a framework report) to the controller.
    void DispatchMessage(const std::string& message, const std::string& parameter = "");
    void Init(MVCController* c);

    // Null, empty or none for a name that is not in the table.
    engine::SceneObject* FindChildInDict(const std::string& name) const;
    std::string FindPrefabInDict(const std::string& name) const;
    engine::MaterialPtr FindMateralInDict(const std::string& name) const;

    // Shows the word picture of that name from the current language's font pack (pack "Font" of
    // the sprite cache) on the target's image, at the picture's own size. A picture the pack lacks
    // leaves the image as it was.
    static void SetFontPack(engine::SceneObject* target, const std::string& spriteName);

protected:
    // Fills the three tables. A name twice in one list is a template error: it is reported and the
    // entries after it are not added.
    void Awake() override;
    // Drops the lists and tables, then DestroyOther.
    void OnDestroy() override;

private:
    friend class MVCController;
    // Once; also asked by the controller, for a window shown before its view has woken.
    void FillTables();
    bool tablesFilled_ = false;
};

}  // namespace bistro
