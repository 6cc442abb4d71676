// The debug log console of non-release builds ("prefabs/ConsoleWindow"): a small "LOG" tab in the
// screen's top-right corner, above everything, that opens the log panel (the newest entries, the
// mail, clear and SDK-test buttons, a status line) and, from it, the SDK test panel with its three
// buttons under "List". Drawn over the whole game on an overlay canvas; the panels take every tap
// while open, so nothing of the game below reacts. Release builds register nothing.
#include "content/templates/templates.h"

#ifndef BISTRO_RELEASE

#include <string>

#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/log_mail/my_console.h"
#include "platform/sdk_client/test_sdk.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

// Above the message box and the busy overlay: a tester reaches the log whatever the game shows.
constexpr int Sorting_Order = 32000;
constexpr engine::Color kShade{0.05f, 0.06f, 0.08f, 0.92f};
constexpr engine::Color kPanel{0.10f, 0.12f, 0.16f, 0.97f};
constexpr engine::Color kFace{0.22f, 0.36f, 0.55f, 1};
constexpr engine::Color kTab{0.10f, 0.12f, 0.16f, 0.78f};
constexpr engine::Color kInk{0.93f, 0.94f, 0.90f, 1};
constexpr engine::Color kDim{0.70f, 0.74f, 0.78f, 1};

// A flat button with a label of a text id.
SceneObject* FlatButton(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position,
                        const std::string& textId, engine::Color face = kFace, int fontSize = 38) {
    SceneObject* obj = P::Rect(name, parent, size, position);
    P::Flat(obj, face, true);
    obj->AddComponent<engine::Button>();
    P::KeyLabel(P::Stretched("Label", obj), textId, fontSize, kInk);
    return obj;
}

template <class F>
void OnTap(SceneObject* button, engine::Ref<MyConsole> console, F action) {
    button->GetComponent<engine::Button>()->onClick.AddListener([console, action] {
        if (MyConsole* c = console.get()) action(*c);
    });
}

SceneObject* BuildTestPanel(SceneObject* root) {
    SceneObject* panel = P::Stretched("TestSDKPanel", root);
    P::Flat(panel, kShade, true);
    P::KeyLabel(P::Rect("Title", panel, {960, 100}, {0, 760}), "TestSDK_Title", 52, kInk);
    SceneObject* list = P::Rect("List", panel, {760, 520}, {0, 320});
    FlatButton("Btn_0", list, {720, 140}, {0, 180}, "TestSDK_Btn_0");
    FlatButton("Btn_1", list, {720, 140}, {0, 0}, "TestSDK_Btn_1");
    FlatButton("Btn_2", list, {720, 140}, {0, -180}, "TestSDK_Btn_2");
    engine::Text* status = P::Label(P::Rect("Status", panel, {900, 260}, {0, -160}), 36, kDim, false);
    status->lineSpacing = 1.2f;
    FlatButton("CloseButton", panel, {420, 120}, {0, -620}, "TestSDK_Back", {0.40f, 0.22f, 0.20f, 1});
    panel->AddComponent<TestSDK>();
    return panel;
}

SceneObject* BuildConsoleWindow(SceneObject* parent) {
    SceneObject* root = SceneObject::Create("ConsoleWindow", parent);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = Sorting_Order;
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;

    // The tab sits in the strip above every screen's top bar, clear of the game's own buttons.
    SceneObject* tab = FlatButton("OpenButton", root, {150, 58}, {457, 927}, "Console_Open", kTab, 30);

    SceneObject* panel = P::Stretched("Panel", root);
    P::Flat(panel, kPanel, true);
    P::KeyLabel(P::Rect("Title", panel, {700, 90}, {-150, 880}), "Console_Title", 50, kInk);
    P::Label(P::Rect("Count", panel, {300, 90}, {360, 880}), 30, kDim, false);
    engine::Text* entries = P::Label(P::Rect("Entries", panel, {1020, 1360}, {0, 130}), 24, kInk, false);
    entries->alignment = engine::TextAlign::LowerLeft;
    entries->richText = false;
    entries->horizontalOverflow = engine::HorizontalWrap::Overflow;
    entries->verticalOverflow = engine::VerticalWrap::Truncate;
    engine::Text* status = P::Label(P::Rect("Status", panel, {1000, 110}, {0, -610}), 32, {0.98f, 0.85f, 0.45f, 1}, false);
    status->richText = false;
    SceneObject* mail = FlatButton("MailButton", panel, {320, 120}, {-350, -740}, "Console_Mail");
    SceneObject* clear = FlatButton("ClearButton", panel, {320, 120}, {0, -740}, "Console_Clear");
    SceneObject* test = FlatButton("TestButton", panel, {320, 120}, {350, -740}, "Console_Test");
    SceneObject* close = FlatButton("CloseButton", panel, {420, 110}, {0, -880}, "Console_Close", {0.40f, 0.22f, 0.20f, 1});

    SceneObject* testPanel = BuildTestPanel(root);

    auto* console = root->AddComponent<MyConsole>();
    engine::Ref<MyConsole> ref(console);
    OnTap(tab, ref, [](MyConsole& c) { c.Open(); });
    OnTap(close, ref, [](MyConsole& c) { c.Close(); });
    OnTap(mail, ref, [](MyConsole& c) { c.SendMail(); });
    OnTap(clear, ref, [](MyConsole& c) { c.ClearLog(); });
    OnTap(test, ref, [](MyConsole& c) { c.OpenTestPanel(); });
    OnTap(testPanel->Find("CloseButton"), ref, [](MyConsole& c) { c.CloseTestPanel(); });
    panel->SetActive(false);
    testPanel->SetActive(false);
    return root;
}

}  // namespace

void RegisterDebugConsoleTemplates() { engine::Resources::RegisterTemplate(MyConsole::Template_Path, BuildConsoleWindow); }

}  // namespace bistro

#else

namespace bistro {
// Release builds carry neither the log console nor the SDK test panel.
void RegisterDebugConsoleTemplates() {}
}  // namespace bistro

#endif  // BISTRO_RELEASE
