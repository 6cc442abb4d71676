// A guest waiting for its dishes reads on a phone-sized screen: the figure, the dish it ordered, its
// patience bar and what it says are drawn large enough to tell apart, measured on the frames the
// level draws; two guests at one table never have their orders drawn over each other.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/draw_list.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/customer/customer_talk_utils.h"
#include "level/floor/seat.h"
#include "level/order/customer_food_manager.h"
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
    // Plays, serving nobody, until two guests of one table wait for their food.
    std::pair<bistro::CustomerID*, bistro::CustomerID*> UntilNeighboursWaitForFood(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            bistro::GameDiningFlowManager* flow = Hub() ? Hub()->gameDiningFlowManager.get() : nullptr;
            if (!flow) continue;
            std::vector<bistro::CustomerID*> waiting;
            for (const auto& ref : flow->customerInSceneList)
                if (bistro::CustomerID* c = ref.get();
                    c && c->GetMyState() == CustomerConstant::State_Wait_Food && c->GetSeat())
                    waiting.push_back(c);
            for (bistro::CustomerID* a : waiting)
                for (bistro::CustomerID* b : waiting)
                    if (a != b && a->GetSeat()->GetSeatArea() == b->GetSeat()->GetSeatArea()) return {a, b};
        }
        return {nullptr, nullptr};
    }
};

// Whatever the two ordered (one to four dishes each), both bubbles show whole on the screen, apart,
// each over its own guest.
TEST_F(GuestReadability, TheOrdersOfTwoGuestsAtOneTableNeverCoverEachOther) {
    EnterLevel(3);
    auto [left, right] = UntilNeighboursWaitForFood(150);
    ASSERT_NE(left, nullptr) << Describe();
    StepSeconds(1);  // the bubbles have opened
    if (left->transform().position().x > right->transform().position().x) std::swap(left, right);
    auto show = [](bistro::CustomerID* guest, int k) {
        guest->customerFoodManager->HideAllOrderStyle();
        engine::SceneObject* style = guest->customerFoodManager->GetOrderStyle(k);
        style->SetActive(true);
        style->transform().SetLocalScale({1, 1, 1});
        return style;
    };
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b) {
            engine::SceneObject* leftBubble = show(left, a);
            engine::SceneObject* rightBubble = show(right, b);
            Step();
            const engine::DrawList& frame = backend().lastFrame();
            const std::string what = std::to_string(a) + " and " + std::to_string(b) + " dishes";
            const DrawnBox l = DrawnBox::Of(frame, leftBubble), r = DrawnBox::Of(frame, rightBubble);
            EXPECT_FALSE(l.Overlaps(r)) << what;
            EXPECT_LE(l.right, r.left) << what << ": the left guest's order stays on the left";
            EXPECT_TRUE(l.Inside(DrawnBox::Screen(frame)) && r.Inside(DrawnBox::Screen(frame))) << what;
            for (auto [guest, cloud] : {std::pair{left, l}, std::pair{right, r}}) {
                const DrawnBox figure = DrawnBox::Of(frame, guest->sceneObject()->Find("Animator"));
                const float middle = (figure.left + figure.right) / 2;
                EXPECT_TRUE(cloud.left < middle && middle < cloud.right) << what << ": a bubble stands over its guest";
            }
            // The patience bars stand apart too.
            EXPECT_FALSE(DrawnBox::Of(frame, left->sceneObject()->Find("ImpatientTime"))
                             .Overlaps(DrawnBox::Of(frame, right->sceneObject()->Find("ImpatientTime"))));
        }
}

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
