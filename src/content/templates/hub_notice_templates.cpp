// The hub's unlock and reward notice (a dimmed screen with an animated gift behind the icon, a text
// panel with a ribbon title, an OK button and the share controls) and the badge dot that the hub's
// buttons and the screens' cells wear.
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/hub/new_function_controller.h"
#include "menus/hub/new_function_model.h"
#include "menus/hub/new_function_view.h"
#include "menus/hub/red_point.h"

namespace bistro {

namespace {

using engine::SceneObject;
namespace P = ui_parts;

constexpr const char* Pack = "UI/Pass/Notice";
constexpr const char* Gift_Skeleton = "UI/Notice/GiftEffect";
constexpr const char* Confirm_Text = "Attention_Word_Yes";

SceneObject* BuildNewFunctionWindow(SceneObject* parent) {
    SceneObject* root = P::Stretched(NewFunctionController::Window_Name, parent);

    SceneObject* content = P::Stretched("Content", root);
    // Takes every tap while the notice is open, so nothing of the hub below reacts.
    P::Picture(content, Pack, "Backdrop", true);

    SceneObject* gift = P::Rect("GiftEffect", content, {700, 700}, {0, 380});
    P::Skeleton(gift, Gift_Skeleton, "");
    SceneObject* item = P::Rect("Item", content, {160, 160}, {0, 380});
    item->AddComponent<engine::Image>();
    item->transform().SetLocalScale({0, 0, 1});

    SceneObject* tips = P::Rect("TipsBG", content, {900, 420}, {0, -200});
    P::Picture(tips, Pack, "Panel");
    P::Art("TitleRibbon", tips, {720, 130}, {0, 205}, Pack, "TitleRibbon");
    P::CenteredLabel(P::Rect("Title", tips, {680, 110}, {0, 210}), 48, P::kCream);
    SceneObject* text = P::Rect("Text", tips, {800, 250}, {0, -30});
    P::CenteredLabel(text, 42, P::kBrown);
    tips->transform().SetLocalScale({0, 0, 1});

    SceneObject* confirm = P::Button("ConfirmButton", content, {380, 130}, {0, -560}, Pack, "ConfirmButton");
    P::KeyLabel(P::Stretched("Label", confirm), Confirm_Text, 50, P::kCream)->alignment = engine::TextAlign::MiddleCenter;

    SceneObject* share = P::Button("ShareButton", content, {360, 120}, {0, -740}, Pack, "ShareButton");
    P::Rect("ImageText", share, {300, 80})->AddComponent<engine::Image>();
    share->transform().SetLocalScale({0, 0, 1});
    content->SetActive(false);

    SceneObject* logo = P::Rect("ShareLogo", root, {400, 160}, {0, 820});
    P::Picture(logo, Pack, "ShareLogo");
    P::Rect("Logo", logo, {360, 130})->AddComponent<engine::Image>();
    logo->SetActive(false);

    auto* view = root->AddComponent<NewFunctionView>();
    view->uiList = {content, gift, item, tips, text, share, logo};
    auto* model = root->AddComponent<NewFunctionModel>();
    auto* controller = root->AddComponent<NewFunctionController>();
    controller->view = view;
    controller->model = model;
    engine::Ref<NewFunctionView> tapped(view);
    confirm->GetComponent<engine::Button>()->onClick.AddListener([tapped] {
        if (tapped) tapped->OnButtonClicked();
    });
    return root;
}

// Off until a screen lights it: RedPoint::Check shows the dot.
SceneObject* BuildRedPoint(SceneObject* parent) {
    SceneObject* dot = P::Rect("RedPoint", parent, {44, 44});
    P::Picture(dot, Pack, "RedPoint");
    dot->AddComponent<RedPoint>();
    dot->SetActive(false);
    return dot;
}

}  // namespace

void RegisterHubNoticeTemplates() {
    engine::Resources::RegisterTemplate(NewFunctionController::Template_Path, BuildNewFunctionWindow);
    engine::Resources::RegisterTemplate(RedPoint::Template_Path, BuildRedPoint);
}

}  // namespace bistro
