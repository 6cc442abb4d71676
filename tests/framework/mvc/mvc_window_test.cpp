// The window triad: wiring, showing with and without a model, and the road of a message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/material.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_message.h"
#include "framework/mvc/mvc_model.h"
#include "framework/mvc/mvc_output_data.h"
#include "framework/mvc/mvc_view.h"
#include "support/headless_fixture.h"

namespace {

using bistro::MVCInputData;
using bistro::MVCOutputData;

using Trace = std::vector<std::string>;

// Its type matters as much as its number: the model finds it with a dynamic_cast, so any other
// input counts as none.
struct CountInput : MVCInputData {
    int count = 0;
};

struct CountOutput : MVCOutputData {
    explicit CountOutput(int v) : value(v) {}
    int value;
};

// A model whose record holds a number: the input's count when shown, and on "Add" the number
// plus the parameter, in a fresh record (so a view holding the old one would be caught).
class CountModel : public bistro::MVCModel {
public:
    // Must be set before the first call, as the methods write through it unchecked. The model,
    // view and controller of a window share one trace, which is what makes their order visible.
    Trace* trace = nullptr;

    // A null input, or one of another type, is traced as "none" and gives a record of 0. The
    // caller takes ownership of the record.
    std::unique_ptr<MVCOutputData> ProcessInputData(const MVCInputData* input) override {
        auto* in = dynamic_cast<const CountInput*>(input);
        trace->push_back("model.ProcessInputData " + std::string(in ? std::to_string(in->count) : "none"));
        return std::make_unique<CountOutput>(in ? in->count : 0);
    }
    // "Add" needs an earlier ShowView, since it reads the current record, and a parameter that
    // std::stoi can parse. The sum is worked out before the assignment frees the old record: 10
    // with "5" gives a new record of 15. Other messages leave the record as it is.
    void ProcessMessage(const std::string& message, const std::string& parameter) override {
        trace->push_back("model.ProcessMessage " + message + " " + parameter);
        if (message == "Add")
            outputData = std::make_unique<CountOutput>(Output<CountOutput>()->value + std::stoi(parameter));
    }
};

class CountView : public bistro::MVCView {
public:
    Trace* trace = nullptr;

    // The record is only borrowed for the call. A window without a model passes null, traced as
    // "none".
    void ShowView(MVCOutputData* record) override {
        auto* out = dynamic_cast<CountOutput*>(record);
        trace->push_back("view.ShowView " + std::string(out ? std::to_string(out->value) : "none"));
    }
    void HideView() override { trace->push_back("view.HideView"); }
    // The line is the message, the parameter and the record's value with a space between them, so
    // an empty parameter leaves two spaces in a row: "mvcmessage_hiddenview  10".
    void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override {
        auto* out = dynamic_cast<CountOutput*>(record);
        trace->push_back("view.HandleMessage " + message + " " + parameter + " " +
                         (out ? std::to_string(out->value) : "none"));
    }
    // Adds up what is left in the three tables, so 0 means that all of them were emptied before
    // this hook ran.
    void DestroyOther() override {
        const std::size_t left = uiDict.size() + templateDict.size() + materialDict.size();
        trace->push_back("view.DestroyOther tables " + std::to_string(left));
    }
};

class CountController : public bistro::MVCController {
public:
    Trace* trace = nullptr;
    void OnShowedView() override { trace->push_back("controller.OnShowedView"); }
    void OnHiddenView() override { trace->push_back("controller.OnHiddenView"); }
};

class MVCWindowTest : public bistro_test::HeadlessFixture {
protected:
    // Plain pointers that own nothing: the scene objects hold the components. `model` stays null
    // for a window built without one.
    struct Window {
        CountController* controller = nullptr;
        CountModel* model = nullptr;
        CountView* view = nullptr;
    };

    // The triad as a template builds it: fields set before anything wakes.
    Window Build(bool withModel, const std::function<void(engine::SceneObject* root, CountView*)>& extra = {}) {
        Window w;
        app().resources().Build(
            [&](engine::SceneObject* parent) {
                engine::SceneObject* root = engine::SceneObject::Create("CountWindow", parent);
                // The view sits on a child object, so a test can destroy it alone while the
                // controller and the model live on at the root.
                engine::SceneObject* viewObj = engine::SceneObject::Create("View", root);
                w.view = viewObj->AddComponent<CountView>();
                w.view->trace = &trace;
                w.controller = root->AddComponent<CountController>();
                w.controller->trace = &trace;
                // Only the controller's links are set by hand. The way back, from view to
                // controller and from model to view, is left to the window's own creation.
                w.controller->view = w.view;
                if (withModel) {
                    w.model = root->AddComponent<CountModel>();
                    w.model->trace = &trace;
                    w.controller->model = w.model;
                }
                // Runs last, when the triad is complete, but still inside the builder, so lists
                // filled by `extra` are there when the view makes its tables from them.
                if (extra) extra(root, w.view);
                return root;
            },
            "CountWindow", nullptr);
        return w;
    }

    Trace trace;
};

// Build sets neither of these two links, so finding them shows that waking the window made them.
TEST_F(MVCWindowTest, CreationWiresTheTriad) {
    Window w = Build(true);
    EXPECT_EQ(w.view->controller.get(), w.controller);
    EXPECT_EQ(w.model->view.get(), w.view);
}

TEST_F(MVCWindowTest, ShowViewRunsTheModelThenShowsItsRecord) {
    Window w = Build(true);
    CountInput input;
    input.count = 7;
    w.controller->ShowView(&input);
    EXPECT_EQ(trace, (Trace{"model.ProcessInputData 7", "view.ShowView 7"}));
    ASSERT_NE(w.model->Output<CountOutput>(), nullptr);
    EXPECT_EQ(w.model->Output<CountOutput>()->value, 7);

    // Cleared so that the next check sees the hide alone: it goes straight to the view and leaves
    // no line from the model.
    trace.clear();
    w.controller->HideView();
    EXPECT_EQ(trace, (Trace{"view.HideView"}));
}

struct RouteCase {
    const char* name;
    std::string message;
    std::string parameter;
    Trace expected;
};

// GoogleTest finds this by argument type and prints the case's name. Without it, a failing case
// would be shown as raw bytes.
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class MVCRouteTest : public MVCWindowTest, public ::testing::WithParamInterface<RouteCase> {};

// The window is shown first because "Add" reads the record that showing makes. Clearing the trace
// then drops the two lines of the show, so only the message's road is compared.
TEST_P(MVCRouteTest, MessageTakesItsRoad) {
    Window w = Build(true);
    CountInput input;
    input.count = 10;
    w.controller->ShowView(&input);
    trace.clear();

    w.controller->HandleMessage(GetParam().message, GetParam().parameter);
    EXPECT_EQ(trace, GetParam().expected);
}

// The expected lines follow from the shown count of 10: "Add" with "5" makes 15, and messages the
// model does not know leave 10. Framework messages match by exact case and never reach the model
// or the view. The case names become part of the test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Messages, MVCRouteTest,
    ::testing::Values(
        RouteCase{"showed_stops_at_the_controller", "MVCMessage_ShowedView", "", {"controller.OnShowedView"}},
        RouteCase{"hidden_stops_at_the_controller", "MVCMessage_HiddenView", "x", {"controller.OnHiddenView"}},
        // The view sees the record the model has just made, not the one it showed.
        RouteCase{"other_goes_to_the_model_then_the_view",
                  "Add",
                  "5",
                  {"model.ProcessMessage Add 5", "view.HandleMessage Add 5 15"}},
        RouteCase{"other_case_is_an_ordinary_message",
                  "mvcmessage_hiddenview",
                  "",
                  {"model.ProcessMessage mvcmessage_hiddenview ", "view.HandleMessage mvcmessage_hiddenview  10"}},
        RouteCase{"empty_message_is_ordinary", "", "", {"model.ProcessMessage  ", "view.HandleMessage   10"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MVCWindowTest, WindowWithoutAModelShowsWithoutARecordAndKeepsOnlyFrameworkMessages) {
    Window w = Build(false);
    w.controller->ShowView(nullptr);
    EXPECT_EQ(trace, (Trace{"view.ShowView none"}));

    trace.clear();
    w.controller->HandleMessage("Add", "1");
    // `trace[0]` is read only when the check fails, and then the trace has at least one entry.
    EXPECT_TRUE(trace.empty()) << trace[0];
    // Sent from the view this time, which shows that the link from view to controller works
    // without a model too.
    w.view->DispatchMessage(bistro::MVCMessage::HiddenView);
    EXPECT_EQ(trace, (Trace{"controller.OnHiddenView"}));
}

// A tap needs the whole chain: a tagged camera, a canvas drawn by it, and an image and a button of
// some size on the tab. The count of 1 plus the button's "3" gives the 4 in the last line.
TEST_F(MVCWindowTest, AButtonOfTheViewSendsItsMessageThroughTheController) {
    Window w = Build(true, [](engine::SceneObject* root, CountView* view) {
        engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera", root);
        camObj->SetTag("MainCamera");
        camObj->transform().SetLocalPosition({0, 0, -10});
        auto* cam = camObj->AddComponent<engine::Camera>();
        engine::SceneObject* canvasObj = engine::SceneObject::Create("Canvas", view->sceneObject());
        canvasObj->AddComponent<engine::RectTransform>();
        canvasObj->AddComponent<engine::Canvas>()->worldCamera = cam;
        engine::SceneObject* tab = engine::SceneObject::Create("Tab3", canvasObj);
        tab->AddComponent<engine::RectTransform>()->sizeDelta = {200, 120};
        tab->transform().SetLocalPosition({250, -400, 0});
        tab->AddComponent<engine::Image>();
        // The listener holds a Ref and tests it at each click, so a click that comes after the
        // view is gone does nothing.
        engine::Ref<CountView> ref(view);
        tab->AddComponent<engine::Button>()->onClick.AddListener([ref] {
            if (ref) ref->DispatchMessage("Add", "3");
        });
    });
    CountInput input;
    input.count = 1;
    w.controller->ShowView(&input);
    trace.clear();
    // Gives the new objects a frame before the tab's place on the screen is asked for. The trace
    // is already cleared, so a message sent by the frame itself would fail the test.
    Step();

    // The result is empty when no place can be given, so it is checked before it is dereferenced.
    auto at = engine::ui::ScreenPositionOf(w.view->sceneObject()->Find("Canvas/Tab3"));
    ASSERT_TRUE(at.has_value());
    Tap(*at);
    EXPECT_EQ(trace, (Trace{"model.ProcessMessage Add 3", "view.HandleMessage Add 3 4"}));
}

// Shows a window from its own creation hook, as a scene's hub shows the top bar it has just made.
class Starter : public engine::Component {
public:
    engine::Ref<CountController> window;
    std::function<void()> then;

protected:
    // The input lives on the stack, so the window must be done with it when ShowView returns.
    // `then` runs after the show but still inside this Awake, before later components wake.
    void Awake() override {
        CountInput input;
        input.count = 2;
        if (window) window->ShowView(&input);
        if (then) then();
    }
};

// The show, the table look-up and the message all come before the window's own hooks, so each must
// work without relying on them. The count of 2 from Starter plus "1" gives 3, and the later waking
// adds no line to the trace.
TEST_F(MVCWindowTest, AWindowShownBeforeItHasWokenWorks) {
    engine::SceneObject* title = nullptr;
    bool titleFound = false;
    app().resources().Build(
        [&](engine::SceneObject* parent) {
            engine::SceneObject* root = engine::SceneObject::Create("Hub", parent);
            // Made first, so it wakes first and shows the window before the window's own hooks ran.
            auto* starter = root->AddComponent<Starter>();
            engine::SceneObject* windowObj = engine::SceneObject::Create("CountWindow", root);
            auto* view = windowObj->AddComponent<CountView>();
            view->trace = &trace;
            title = engine::SceneObject::Create("Title", windowObj);
            view->uiList = {title};
            auto* model = windowObj->AddComponent<CountModel>();
            model->trace = &trace;
            auto* controller = windowObj->AddComponent<CountController>();
            controller->trace = &trace;
            controller->view = view;
            controller->model = model;
            starter->window = controller;
            // `view` is a local of the builder and is captured by value. `titleFound` and `title`
            // belong to the test body, which outlives the call, so references to them stay valid.
            starter->then = [&titleFound, &title, view] {
                titleFound = view->FindChildInDict("Title") == title;
                view->DispatchMessage("Add", "1");
            };
            return root;
        },
        "Hub", nullptr);
    EXPECT_TRUE(titleFound);
    EXPECT_EQ(trace, (Trace{"model.ProcessInputData 2", "view.ShowView 2", "model.ProcessMessage Add 1",
                            "view.HandleMessage Add 1 3"}));
}

// Prefabs are keyed by the last part of their path: "prefabs/Menu/ItemCell" is found as
// "ItemCell", and the full path is no key. An unknown prefab gives an empty string, an unknown
// child or material gives null.
TEST_F(MVCWindowTest, TablesAreFilledFromTheListsAndLookUpsOfUnknownNamesGiveNone) {
    engine::SceneObject* title = nullptr;
    Window w = Build(true, [&](engine::SceneObject* root, CountView* view) {
        title = engine::SceneObject::Create("Title", root);
        view->uiList = {title, engine::SceneObject::Create("Close", root)};
        view->templateList = {"prefabs/Menu/ItemCell", "prefabs/Menu/StarIcon"};
        view->materialList = {engine::Material::Make("Grey", engine::MaterialLook::Grey)};
    });
    EXPECT_EQ(w.view->FindChildInDict("Title"), title);
    EXPECT_EQ(w.view->FindChildInDict("Missing"), nullptr);
    EXPECT_EQ(w.view->FindPrefabInDict("ItemCell"), "prefabs/Menu/ItemCell");
    EXPECT_EQ(w.view->FindPrefabInDict("prefabs/Menu/ItemCell"), "");
    ASSERT_NE(w.view->FindMateralInDict("Grey"), nullptr);
    EXPECT_EQ(w.view->FindMateralInDict("Grey")->look, engine::MaterialLook::Grey);
    EXPECT_EQ(w.view->FindMateralInDict("Fade"), nullptr);
}

// The first "Icon" is kept and the second ends the filling for good: "Label" after it is not
// entered, and neither is the prefab list, which comes later. A repeated name thus costs more than
// its own entry.
TEST_F(MVCWindowTest, ANameTwiceInAListIsReportedAndStopsTheFilling) {
    Window w = Build(true, [&](engine::SceneObject* root, CountView* view) {
        view->uiList = {engine::SceneObject::Create("Icon", root), engine::SceneObject::Create("Icon", root),
                        engine::SceneObject::Create("Label", root)};
        view->templateList = {"prefabs/Menu/ItemCell"};
    });
    EXPECT_TRUE(engine::Log::Contains("\"Icon\" stands twice in uiList"));
    EXPECT_NE(w.view->FindChildInDict("Icon"), nullptr);
    EXPECT_EQ(w.view->FindChildInDict("Label"), nullptr);
    EXPECT_EQ(w.view->FindPrefabInDict("ItemCell"), "");
}

// "Title" gives the tables something to lose; without it a count of 0 would prove nothing. It
// hangs from the root, so it is not destroyed along with the view.
TEST_F(MVCWindowTest, DestroyingTheViewDropsItsTablesBeforeDestroyOther) {
    Window w = Build(true, [&](engine::SceneObject* root, CountView* view) {
        view->uiList = {engine::SceneObject::Create("Title", root)};
    });
    engine::DestroyImmediate(w.view->sceneObject());
    EXPECT_EQ(trace, (Trace{"view.DestroyOther tables 0"}));
}

TEST_F(MVCWindowTest, AMessageSentFromAHandlerIsDoneBeforeTheSenderGoesOn) {
    // The view answers "Add" by sending "Note" at once; the model sees "Note" before "Add" ends.
    class EchoView : public CountView {
    public:
        // The base call comes first so that the "Add" line is traced before "Note" goes out.
        // Answering only "Add" ends the chain, since "Note" comes back through this same method.
        void HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) override {
            CountView::HandleMessage(message, parameter, record);
            if (message == "Add") DispatchMessage("Note", "echo");
        }
    };
    EchoView* echo = nullptr;
    CountController* controller = nullptr;
    app().resources().Build(
        [&](engine::SceneObject* parent) {
            engine::SceneObject* root = engine::SceneObject::Create("EchoWindow", parent);
            echo = root->AddComponent<EchoView>();
            echo->trace = &trace;
            auto* model = root->AddComponent<CountModel>();
            model->trace = &trace;
            controller = root->AddComponent<CountController>();
            controller->trace = &trace;
            controller->view = echo;
            controller->model = model;
            return root;
        },
        "EchoWindow", nullptr);
    // A null input makes a record of 0, which "Add" needs: 0 plus "2" gives the 2 that both view
    // lines show.
    controller->ShowView(nullptr);
    trace.clear();
    controller->HandleMessage("Add", "2");
    // Marks the point where HandleMessage has returned. A queued "Note" would be traced after this
    // line or not at all.
    trace.push_back("sender goes on");
    EXPECT_EQ(trace, (Trace{"model.ProcessMessage Add 2", "view.HandleMessage Add 2 2",
                            "model.ProcessMessage Note echo", "view.HandleMessage Note echo 2", "sender goes on"}));
}

}  // namespace
