/*
 * Builds the title scene as one canvas with five layers stacked back to front: the welcome view
 * with its street, the login view, the tips band, the privacy window and the splash. Several parts
 * are made hidden and wait for a component to show them. This code attaches no button listeners;
 * it places the objects and adds the components that run them. MainCenter and the loader are
 * created last, once the whole tree stands.
 */
#include "content/scenes/title_scene.h"

#include <string>

#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/title/loader.h"
#include "shell/title/main_center.h"
#include "shell/title/splash.h"
#include "shell/title/tmp_start_button.h"
#include "shell/title/user_privacy_window.h"
#include "shell/title/welcome_effect.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
namespace P = bistro::ui_parts;
using P::kBrown;
using P::kCream;

const std::string kPack = "UI/Title";

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, kPack, sprite);
}

// A button with a label of a text id.
SceneObject* TextButton(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position,
                        const std::string& face, const std::string& textId, int fontSize, Color color) {
    // The label is inset from the face by 20 units left and right and 10 above and below: a 560 by
    // 150 button gets a 520 by 130 text box.
    SceneObject* button = P::Button(name, parent, size, position, kPack, face);
    P::KeyLabel(P::Rect("Text", button, {size.x - 40, size.y - 20}), textId, fontSize, color);
    return button;
}

// Pictures are made from back to front, since later siblings are drawn over earlier ones. Moving a
// line can hide a part behind the sky or the building.
void BuildStreet(SceneObject* view) {
    P::Picture(P::Stretched("Sky", view), kPack, "Sky");
    Art("Sun", view, {360, 360}, {-300, 720}, "Sun");
    Art("Cloud", view, {340, 140}, {270, 780}, "Cloud");
    Art("Cloud2", view, {220, 90}, {-20, 650}, "Cloud");
    Art("Street", view, {1080, 560}, {0, -680}, "Street");
    Art("Pavement", view, {1080, 90}, {0, -445}, "Pavement");

    // Everything hung on the building is placed from its centre, which is at y -50 in the view.
    // The roof at 400 therefore sits at 350 on the screen, and moving the building moves all its
    // parts.
    SceneObject* building = Art("Building", view, {840, 780}, {0, -50}, "Building");
    Art("Roof", building, {920, 120}, {0, 400}, "Roof");
    SceneObject* sign = Art("SignBoard", building, {680, 220}, {0, 250}, "SignBoard");
    P::KeyLabel(P::Rect("Name", sign, {640, 180}), "Title_GameName", 110, kCream)->outlineColor = kBrown;
    SceneObject* awning = Art("Awning", building, {900, 170}, {0, 80}, "Awning");
    // Five stripes at x -360, -180, 0, 180 and 360. Each is 90 wide, so the bare strips between
    // them are 90 wide too.
    for (int i = 0; i < 5; ++i)
        Art("Stripe" + std::to_string(i + 1), awning, {90, 150}, {-360.0f + 180.0f * static_cast<float>(i), 0},
            "AwningStripe");
    SceneObject* door = Art("Door", building, {230, 380}, {0, -200}, "Door");
    Art("Knob", door, {30, 30}, {70, -10}, "Knob");
    for (float x : {-265.0f, 265.0f}) {
        SceneObject* window = Art(x < 0 ? "WindowLeft" : "WindowRight", building, {230, 210}, {x, -120}, "Window");
        Art("Light", window, {190, 170}, {0, 0}, "WindowLight");
    }
    Art("LampLeft", building, {70, 70}, {-385, 180}, "Lamp");
    Art("LampRight", building, {70, 70}, {385, 180}, "Lamp");
    // The pots belong to the view, not the building, so these are screen positions. At 470 with a
    // width of 120 each pot starts at 410, just overlapping the building's edge at 420.
    for (float x : {-470.0f, 470.0f}) {
        SceneObject* pot = Art(x < 0 ? "PotLeft" : "PotRight", view, {120, 90}, {x, -440}, "Pot");
        Art("Plant", pot, {140, 170}, {0, 110}, "Plant");
    }
    P::KeyLabel(P::Rect("Slogan", view, {960, 130}, {0, 500}), "Title_Slogan", 50, kBrown);
}

void BuildWelcomeView(SceneObject* canvas) {
    SceneObject* view = P::Stretched("WelcomeView", canvas);
    BuildStreet(view);

    SceneObject* effectObj = P::Stretched("Effect", view);
    SceneObject* start = P::Rect("Start", effectObj, {660, 140}, {0, -600});
    P::Picture(start, kPack, "StartRibbon");
    start->AddComponent<bistro::TmpStartButton>();
    P::Label(P::Rect("World", start, {620, 120}), 64, kBrown);
    start->SetActive(false);

    // Tap anywhere: the whole screen is the welcome button.
    SceneObject* button = P::Stretched("Button", view);
    // A fully clear fill: nothing is seen, yet the button has a graphic that can be hit.
    P::Flat(button, Color::Clear(), true);
    button->AddComponent<engine::Button>();
    button->SetActive(false);

    // Added once both objects exist, because it is handed pointers to them. Both start inactive,
    // so the ribbon and the tap area stay away until they are switched on.
    auto* effect = effectObj->AddComponent<bistro::WelcomeEffect>();
    effect->start = start;
    effect->button = button;
}

void BuildLoginView(SceneObject* canvas) {
    // The single button and the pair share the centre (0, -560), so they would cover each other if
    // shown together. This function hides neither.
    SceneObject* view = P::Stretched("LoginView", canvas);
    TextButton("Button", view, {560, 150}, {0, -560}, "LoginButton", "Login", 60, Color::White());
    SceneObject* pair = P::Rect("QQLoginView", view, {700, 240}, {0, -560});
    P::Button("QQBtn", pair, {210, 210}, {-150, 0}, kPack, "QQButton");
    P::Button("WXBtn", pair, {210, 210}, {150, 0}, kPack, "WXButton");
}

void BuildTextTips(SceneObject* canvas) {
    // At 210 high and centred on -855 the band spans -960 to -750, resting on the bottom edge of a
    // 1920 high canvas.
    SceneObject* tips = P::Rect("TextTips", canvas, {1080, 210}, {0, -855});
    P::Picture(tips, kPack, "TipsBand")->color.a = 0.78f;
    P::KeyLabel(P::Rect("Text", tips, {1000, 190}), "TextTips", 32, kCream, false)->lineSpacing = 1.2f;
    tips->SetActive(false);
}

SceneObject* TipView(const std::string& name, SceneObject* window, const std::string& titleId,
                     const std::string& textId) {
    // A hidden page, larger than the 920 by 1180 content panel so that it covers it when shown.
    // The title ends at y 580 and the text box starts at 570, running down to -650 and leaving 100
    // units of margin below.
    SceneObject* view = P::Rect(name, window, {960, 1500});
    P::Picture(view, kPack, "TipPanel", true);
    P::KeyLabel(P::Rect("Title", view, {860, 120}, {0, 640}), titleId, 60, kBrown);
    engine::Text* text = P::KeyLabel(P::Rect("Text", view, {800, 1220}, {0, -40}), textId, 36, kBrown, false);
    text->alignment = engine::TextAlign::UpperLeft;
    text->lineSpacing = 1.25f;
    view->SetActive(false);
    return view;
}

void BuildPrivacyWindow(SceneObject* canvas) {
    SceneObject* window = P::Stretched("UserPrivacyWindow", canvas);
    SceneObject* backdrop = P::Stretched("BlackBG", window);
    P::Picture(backdrop, kPack, "PrivacyDim", true)->color.a = 0.72f;
    // A button with no action given here: together with the picture it catches taps beside the
    // panel, so they don't reach the views behind.
    backdrop->AddComponent<engine::Button>();

    SceneObject* content = P::Rect("Content", window, {920, 1180}, {0, 0});
    P::Picture(content, kPack, "PrivacyPanel", true);
    P::KeyLabel(P::Rect("Title", content, {820, 120}, {0, 500}), "UserPrivacy_Title", 64, kBrown);
    engine::Text* text =
        P::KeyLabel(P::Rect("Text", content, {760, 600}, {0, 110}), "UserPrivacy_Content", 40, kBrown, false);
    text->alignment = engine::TextAlign::UpperLeft;
    text->lineSpacing = 1.25f;
    TextButton("UserTipBtn", content, {370, 110}, {-195, -280}, "LinkButton", "UserPrivacy_UserTip", 34, kBrown);
    TextButton("PrivateTipBtn", content, {370, 110}, {195, -280}, "LinkButton", "UserPrivacy_PrivateTip", 34, kBrown);

    // These two hang on the window rather than on the content. Both share the same centre, so the
    // buttons still land inside the panel, below the link buttons that end at -335.
    TextButton("CancleBtn", window, {360, 128}, {-200, -460}, "CancelButton", "UserPrivacy_Cancel", 48,
               Color::White());
    TextButton("DoneBtn", window, {360, 128}, {200, -460}, "DoneButton", "UserPrivacy_Done", 48, Color::White());

    // Made after the content and the buttons so that an open page lies over them.
    TipView("UserTipView", window, "UserPrivacy_UserTip", "UserPrivacy_UserTipText");
    TipView("PrivateTipView", window, "UserPrivacy_PrivateTip", "UserPrivacy_PrivateTipText");
    // Unlike WelcomeEffect, this component is handed no pointers, so take care when renaming or
    // moving the children above.
    window->AddComponent<bistro::UserPrivacyWindow>();
    // Confirmed or not, nothing asks for it again: it stays closed unless a screen opens it.
    window->SetActive(false);
}

void BuildSplash(SceneObject* canvas) {
    SceneObject* splash = P::Stretched("Splash", canvas);
    splash->AddComponent<bistro::Splash>();
    SceneObject* bg = P::Stretched("Bg", splash);
    // Takes the taps while the logos play.
    P::Picture(bg, kPack, "SplashBg", true);
    // Soft shapes in the maker's colours around its logo.
    Art("DotA", bg, {520, 520}, {-420, 760}, "SplashDotA");
    Art("DotB", bg, {380, 380}, {430, 520}, "SplashDotB");
    Art("DotC", bg, {300, 300}, {-380, -560}, "SplashDotC");
    Art("DotD", bg, {440, 440}, {400, -800}, "SplashDotD");
    Art("BandTop", bg, {1080, 120}, {0, 900}, "SplashBand");
    Art("BandBottom", bg, {1080, 120}, {0, -900}, "SplashBand");
    SceneObject* logo = P::Rect("Logo", bg, {620, 340});
    // Starts fully transparent but active, so raising the alpha is enough to fade it in.
    P::Picture(logo, kPack, "MakerLogo")->color.a = 0;
    // Hangs on the splash, not on the background, so it doesn't depend on that object staying
    // active. It starts both transparent and inactive; showing it takes both changes.
    SceneObject* bili = P::Rect("BiliLogo", splash, {600, 300});
    P::Flat(bili, {1, 1, 1, 0});
    bili->SetActive(false);
}

}  // namespace

void BuildTitleScene() {
    engine::Camera* camera = P::MakeMainCamera({1.0f, 0.89f, 0.70f, 1});
    engine::Canvas* canvas = P::MakeCanvas("Canvas", nullptr, camera, 10);
    SceneObject* root = canvas->sceneObject();
    // The order of these calls is the stacking order. The splash comes last so that it covers
    // everything while it plays, and the privacy window lies over the login view.
    BuildWelcomeView(root);
    BuildLoginView(root);
    BuildTextTips(root);
    BuildPrivacyWindow(root);
    BuildSplash(root);

    // The controller before the loader: it must listen when the core's start-up raises Init.
    auto* title = SceneObject::Create("MainCenter")->AddComponent<bistro::MainCenter>();
    // Set before the loader is created, so the title controller already knows its canvas when
    // start-up begins.
    title->canvasTransform = root;
    SceneObject::Create("Loader")->AddComponent<bistro::Loader>();
}
