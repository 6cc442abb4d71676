// A guest waiting for its dishes reads on a phone-sized screen: the figure, the dish it ordered, its
// patience bar and what it says are drawn large enough to tell apart, measured on the frames the
// level draws.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/draw_list.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/customer/customer_talk_utils.h"
#include "level_fixture.h"
#include "support/drawn_box.h"

namespace {

using bistro::CustomerConstant;
using bistro_test::DrawnBox;
using level_e2e::LevelFixture;

class GuestReadability : public LevelFixture {
protected:
    // Plays, serving nobody, until a guest waits for its food with its order bubble open.
    bistro::CustomerID* UntilAGuestWaitsForFood(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            bistro::GameDiningFlowManager* flow = Hub() ? Hub()->gameDiningFlowManager.get() : nullptr;
            if (!flow) continue;
            for (const auto& ref : flow->customerInSceneList)
                if (bistro::CustomerID* c = ref.get(); c && c->GetMyState() == CustomerConstant::State_Wait_Food)
                    return c;
        }
        return nullptr;
    }
};

TEST_F(GuestReadability, AWaitingGuestItsOrderAndItsPatienceAreDrawnLargeEnoughToRead) {
    EnterLevel(3);
    bistro::CustomerID* guest = UntilAGuestWaitsForFood(120);
    ASSERT_NE(guest, nullptr) << Describe();
    StepSeconds(1);  // the bubble has opened
    engine::SceneObject* root = guest->sceneObject();
    engine::SceneObject* bubble = root->Find("OrderStyle/OrderStyle_1");
    for (int k = 2; k <= 4 && !(bubble && bubble->activeInHierarchy()); ++k)
        bubble = root->Find("OrderStyle/OrderStyle_" + std::to_string(k));
    ASSERT_TRUE(bubble && bubble->activeInHierarchy()) << "the order bubble shows";

    const engine::DrawList& frame = backend().lastFrame();
    const float w = frame.screenSize.x, h = frame.screenSize.y;
    const DrawnBox figure = DrawnBox::Of(frame, root->Find("Animator"));
    const DrawnBox cloud = DrawnBox::Of(frame, bubble);
    const DrawnBox dish = DrawnBox::Of(frame, bubble->Find("OrderFood_1/DishesTips"));
    const DrawnBox track = DrawnBox::Of(frame, root->Find("ImpatientTime"));
    const DrawnBox fill = DrawnBox::Of(frame, root->Find("ImpatientTime/Fill Area/Fill"));

    // At 540 x 960: a figure of 58 px or more, a dish of 30 px, a bar of 40 x 8 px with a fill of 6.
    EXPECT_GE(figure.height(), 0.06f * h) << "the guest";
    EXPECT_GE(dish.width(), 0.055f * w) << "the ordered dish";
    EXPECT_GE(track.width(), 0.075f * w) << "the patience bar";
    EXPECT_GE(track.height(), 0.0085f * h) << "the patience bar";
    EXPECT_GE(fill.height(), 0.006f * h) << "the patience bar's fill";
    // The bar is not hidden under the bubble, and both stand over the guest's head.
    EXPECT_FALSE(track.Overlaps(cloud));
    EXPECT_GE(track.bottom, figure.top - 0.002f * h);
    EXPECT_GT(cloud.bottom, track.bottom);

    // What the guest says when its order is over: words of 8 px or more, in a bubble on screen.
    engine::SceneObject* words = root->Find("Talk/Text");
    ASSERT_NE(words, nullptr);
    words->GetComponent<engine::Text>()->text = bistro::CommonUtils::GetStr(bistro::LocalString{"Customer_Talk_1_1"});
    bistro::CustomerTalkUtils::ShowTalkAnimation(guest, 0);
    StepSeconds(0.5f);
    const engine::DrawList& spoken = backend().lastFrame();
    int font = 0;
    for (const engine::DrawCommand& c : spoken.commands)
        if (c.sourceId == words->GetInstanceID() && c.kind == engine::DrawCommand::Kind::Text && !c.runs.empty())
            font = c.runs.front().fontSize;
    EXPECT_GE(font, 0.0085f * h) << "the guest's words";
    EXPECT_TRUE(DrawnBox::Of(spoken, root->Find("Talk")).Inside(DrawnBox::Screen(spoken))) << "the guest's words";
}

}  // namespace
