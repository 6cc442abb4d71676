// Level 1-1's guided sequence played through the input layer: the steps in their order and what
// each one shows, the customers held back, the chef's taps and the bin held at the guided steps,
// the three cooks' fixed outcomes, and the spotlight that lets only its hole through.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "first_level_guide.h"

namespace {

using first_level_test::FirstLevelGuide;
using first_level_test::kGuidedSteps;
using bistro::FirstLevelTutorial;
using TC = bistro::TutorialConstant;

// Adds a record of what the character said and what the first chef put out. The tests enter the
// level, install an onFrame hook and play the guide. The hook runs before the scripted player acts
// in a frame, so it sees the state the player is about to answer and can slip in taps of its own.
// Most hooks collect their failures in a list that is reported once the guide has been played.
class FirstLevelGuideTest : public FirstLevelGuide {
protected:
    // What the character said, in order: the step, the picture, the text and whether it dimmed.
    struct Said {
        int step;
        std::string picture;
        std::string text;
        bool dimmed;
        // Used twice: to drop a text that merely lasts over several frames, and to compare the
        // whole record with the expected one.
        bool operator==(const Said& o) const {
            return step == o.step && picture == o.picture && text == o.text && dimmed == o.dimmed;
        }
    };
    // Turns the text id into the words the label would show, because the record holds the panel's
    // visible text and not its id.
    Said Says(int step, const char* picture, const char* textId, bool dimmed) { return {step, picture, TextOf(textId), dimmed}; }

    // A dish the first chef put out: the step current then, its dish id and its state.
    struct Cooked {
        // The step at the moment the dish appears, which need not be the one the guide moves on to
        // afterwards.
        int step;
        int foodId;
        int state;
        bool operator==(const Cooked& o) const { return step == o.step && foodId == o.foodId && state == o.state; }
    };
    // Filled by NoteCooked, so it stays empty in a test whose hook does not call that.
    std::vector<Cooked> cooked;
    engine::SceneObject* lastDish = nullptr;
    // Has to run frame by frame, as it finds a new dish by comparing the object the chef holds now
    // with the one from the last call. An empty pass is remembered as null, so a pooled object
    // that comes back later counts as a new dish.
    void NoteCooked() {
        bistro::ChefRoleButton* chef = FirstChef();
        bistro::Dishes* dish = chef ? HeldDish(chef) : nullptr;
        engine::SceneObject* obj = dish ? dish->sceneObject() : nullptr;
        if (obj && obj != lastDish) cooked.push_back({StepId(), dish->GetFoodId(), dish->GetFoodState()});
        lastDish = obj;
    }
};

// Turns a list of steps into one string, for example "1 2 5 ", so that a mismatch prints both
// sequences in full.
std::string Join(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids) out += std::to_string(id) + " ";
    return out;
}

// Samples the window on each frame of the guide and judges the record at the end. Texts, progress
// pictures, cooks and customers are noted continuously; the look of a step is checked once, on the
// first frame that finds it shown.
TEST_F(FirstLevelGuideTest, TheGuideRunsItsStepsInOrderByTapsAndDragsAndEachShowsWhatItSays) {
    EnterFirstLevel();
    std::vector<Said> said;
    std::vector<std::string> numbers, words;
    std::map<int, bool> cookAllowed;
    std::set<int> checked;
    std::vector<std::string> failures;
    int speakingFramesRunning = 0, customersBeforeText = 0;
    // A negative time means not seen yet, so that only the first frame of each event is stored.
    float welcomeSetAt = -1, welcomeShownAt = -1;
    bool someoneFlew = false;
    // Notes a failure with its step and goes on, so one run reports what is wrong at all the
    // steps.
    auto check = [&](bool ok, int step, const std::string& what) {
        if (!ok) failures.push_back("step " + std::to_string(step) + ": " + what);
    };
    onFrame = [&] {
        bistro::TutorialWindow* w = Window();
        const int step = StepId();
        // The clock starts when step 1 becomes current and stops at the first frame on which the
        // character speaks. The 0.05 s allowed around the 4 s is three frames at 60 a second.
        if (welcomeSetAt < 0 && step == TC::TUTORIAL_WLECOME) welcomeSetAt = engine::Time::time();
        // Counts frames with a customer in the scene while step 1 has not been shown; a single
        // such frame fails the test.
        if (!Shown(TC::TUTORIAL_WLECOME) && !Hub()->gameDiningFlowManager->GetCustomerInSceneList().empty())
            ++customersBeforeText;
        if (Speaking()) {
            if (welcomeShownAt < 0) welcomeShownAt = engine::Time::time();
            if (!GameTimeStopped()) ++speakingFramesRunning;
            Said now{step, w->picName, PanelText(), Dimmed()};
            // A text stays up for at least the 30 frames the player takes to read it, yet gives
            // one entry. Only the latest entry is compared, so the same text returning after
            // another one would be recorded again.
            if (said.empty() || !(said.back() == now)) said.push_back(now);
        }
        for (const char* part : {bistro::TutorialWindow::Process_Number_Name, bistro::TutorialWindow::Process_Text_Name}) {
            // Wrapping the name in std::string compares the characters; two const char pointers
            // would be compared by address.
            std::vector<std::string>& list = part == std::string(bistro::TutorialWindow::Process_Number_Name) ? numbers : words;
            const std::string sprite = ProgressSprite(part);
            // The prefix test skips a missing picture, which reads as an empty string, and sprites
            // that do not belong to the progress display. A picture equal to the last one in its
            // list is not added again.
            if (sprite.rfind("TutorialProcess", 0) == 0 && (list.empty() || list.back() != sprite)) list.push_back(sprite);
        }
        NoteCooked();
        for (const auto& ref : Hub()->gameDiningFlowManager->GetCustomerInSceneList())
            if (ref && ref->IsState(bistro::CustomerConstant::State_Fly)) someoneFlew = true;
        // What stands above this line is sampled on each frame, what follows runs once per step. A
        // step that is current but not yet shown is left for a later frame.
        if (step <= 0 || !Shown(step) || checked.count(step)) return;
        checked.insert(step);
        cookAllowed[step] = Tutorial()->IsCookEnabledInTutorial();
        bistro::ChefRoleButton* chef = FirstChef();
        bistro::CustomerID* first = bistro::first_level_parts::FirstCustomer();
        switch (step) {
            case TC::TUTORIAL_WLECOME:
            case TC::TUTORIAL_ORDER_COMPLETE:
            case TC::TUTORIAL_SUPER_DILICIOUS:
                check(Speaking() && GameTimeStopped(), step, "the character speaks and the game stands still");
                break;
            case TC::TUTORIAL_FIRST_CUSTOMER:
                check(Speaking(), step, "the character speaks");
                check(SpotlightDrawn() && first && w->lockedObject.get() == first->sceneObject(), step,
                      "the spotlight is locked on the first customer");
                break;
            case TC::TUTORIAL_TELL_CHEF:
            case TC::TUTORIAL_SECOND_POST_FOOD_COMPLETED:
                check(ButtonShown() && SpotlightInvisible(), step, "an invisible spotlight with its button");
                check(FingerAnimation() == "Tap2" && w->IsFingerShown(), step, "the Tap2 finger");
                // The topmost object at the chef's tap point must be the spotlight's button or a
                // child of it, so the player's tap reaches the guide and not the chef directly.
                check(Hits(*ScreenOfObject(bistro::first_level_parts::TapPartOf(chef)), MaskButton()), step,
                      "the spotlight's button covers the first chef");
                break;
            case TC::TUTORIAL_MAKE_FOOD:
                check(ButtonShown() && FingerAnimation() == "Tap", step, "the spotlight and the Tap finger on the dish");
                check(chef->IsMenuShown(), step, "the chef's dish menu is open");
                break;
            case TC::TUTORIAL_SECOND_ORDER_COMPLETED:
                check(ButtonShown() && FingerAnimation() == "Tap2", step, "the spotlight and the Tap2 finger on the chef");
                // This step asks for two taps, first the chef and then the dish, under one step
                // id. The marker tells the halves apart, and the step has to open with the chef's.
                check(w->GetUserData() == FirstLevelTutorial::Marker_Chef, step, "the marker step_1");
                break;
            case TC::TUTORIAL_MAKE_SECOND_FOOD:
                check(ButtonShown() && FingerAnimation() == "Tap" && chef->IsMenuShown(), step,
                      "the spotlight and the Tap finger on the open menu");
                break;
            case TC::TUTORIAL_FIRST_POST_FOOD:
            case TC::TUTORIAL_SECOND_POST_FOOD:
            case TC::TUTORIAL_POST_SECOND_FOOD:
                // The scripted player relies on the same two conditions: it drags a held dish
                // while the finger moves and no spotlight is shown.
                check(w->IsFingerMoving() && !w->IsMaskShown(), step, "the dragging finger and no spotlight");
                check(FingerAnimation() == "Drag1", step, "the finger presses first");
                break;
            case TC::TUTORIAL_POST_SECOND_FOOD_END:
                check(!w->IsFingerMoving() && !w->IsFingerShown(), step, "the finger stopped");
                check(SpotlightDrawn() && first && w->lockedObject.get() == first->sceneObject() &&
                          first->IsState(bistro::CustomerConstant::State_Eat_Food),
                      step, "the spotlight is locked on the eating customer");
                break;
            case TC::TUTORIAL_FIRST_POST_FOOD_END:
                check(!w->IsFingerMoving() && !w->IsFingerShown(), step, "the finger stopped");
                // Goes on to the default checks as well, since this step asks for no tap either.
                [[fallthrough]];
            default:
                check(!Speaking() && !ButtonShown(), step, "nothing asks for a tap");
                break;
        }
        if (step == TC::TUTORIAL_SECOND_CUSTOMER)
            check(!w->IsMaskShown() && !w->IsFingerShown(), step, "nothing visible");
        // Both directions are tested: the panel must be absent before step 6 and present at each
        // step checked from there on.
        check(w->IsProcessPanelShown() == (step >= TC::TUTORIAL_ORDER), step, "the progress panel is in from step 6 on");
    };

    PlayTheGuide();
    // The guide counts as played as soon as its last step is shown, when the ninth number may
    // still be on its way. Up to two more seconds are allowed for it.
    StepUntil([&] { return numbers.size() >= 9; }, 2);
    // The loop tests its end condition before it calls the hook, so a step reached on the very
    // last frame may not be noted yet. Noting it twice does no harm, because a repeat of the
    // latest step is dropped.
    NoteSteps();

    // The ids have gaps: after 2 comes 5, and after 11 comes 14. The skipped ones must not turn up
    // in the player's list.
    EXPECT_EQ(Join(stepsSeen), Join(kGuidedSteps));
    for (const std::string& f : failures) ADD_FAILURE() << f;
    EXPECT_EQ(customersBeforeText, 0) << "no customer comes during the wait before the first text";
    EXPECT_NEAR(welcomeShownAt - welcomeSetAt, 4.0f, 0.05f) << "the first text comes after 4 s of game time";
    EXPECT_EQ(speakingFramesRunning, 0) << "the game stands still while the character speaks";
    // Seven texts over four steps. The two at step 5 come without the dimmed background, the other
    // five with it.
    const std::vector<Said> expected = {
        Says(1, "TutorialIcon1-2", "TutorialText_3", true),  Says(1, "TutorialIcon2-2", "TutorialText_4", true),
        Says(5, "TutorialIcon1-1", "TutorialText_5", false), Says(5, "TutorialIcon2-1", "TutorialText_6", false),
        Says(7, "TutorialIcon2-3", "TutorialText_11", true), Says(23, "TutorialIcon1-2", "TutorialText_22", true),
        Says(23, "TutorialIcon2-2", "TutorialText_23", true)};
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(said.size(), expected.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_EQ(said[i], expected[i]) << "text " << i << ": step " << said[i].step << " " << said[i].picture << " \""
                                        << said[i].text << "\" dimmed " << said[i].dimmed;
        EXPECT_FALSE(said[i].text.empty());
    }
    std::vector<std::string> wantNumbers, wantWords;
    for (int n = 1; n <= 9; ++n) wantNumbers.push_back("TutorialProcessNum_" + std::to_string(n));
    for (int w : {1, 2, 3, 4, 1, 2, 3, 4, 5}) wantWords.push_back("TutorialProcessWord_" + std::to_string(w));
    EXPECT_EQ(numbers, wantNumbers);
    // Words repeat from one number to the next only where the sequence does.
    std::vector<std::string> distinctWords;
    // The recorder drops a picture equal to the one before it, so the expected words are reduced
    // the same way. In 1 2 3 4 1 2 3 4 5 no two neighbours are equal, so all nine stay.
    for (const std::string& w : wantWords)
        if (distinctWords.empty() || distinctWords.back() != w) distinctWords.push_back(w);
    EXPECT_EQ(words, distinctWords);

    // The chef may be tapped only where the guide asks for it: at 8, at 17 while its marker is set,
    // from 24 on; at 19 only through the spotlight's tap, which sets the marker first.
    for (const auto& [step, allowed] : cookAllowed)
        EXPECT_EQ(allowed, step == TC::TUTORIAL_TELL_CHEF || step == TC::TUTORIAL_SECOND_ORDER_COMPLETED ||
                               step >= TC::TUTORIAL_SECOND_LEAVE)
            << "chef taps at step " << step;
    // The three cooks: two plain dishes 1, then a perfect dish 2, after which the customer flies off.
    const std::vector<Cooked> wantCooked = {{TC::TUTORIAL_MAKE_FOOD, 1, bistro::CookConstant::FoodState_Succeed},
                                            {TC::TUTORIAL_SECOND_ORDER_COMPLETED, 1, bistro::CookConstant::FoodState_Succeed},
                                            {TC::TUTORIAL_MAKE_SECOND_FOOD, 2, bistro::CookConstant::FoodState_Big_Succeed}};
    // Compares order and number too, so an extra dish put out during the guide would fail here.
    EXPECT_EQ(cooked, wantCooked);
    EXPECT_TRUE(someoneFlew) << "the customer of the perfect dish flies off";
    // Counts just the taps on the spotlight's button: one each at steps 8 and 9, two at 17, one
    // each at 19 and 20. Taps that send a text away are not included.
    EXPECT_EQ(spotlightTaps, 6) << "chef, dish, chef, dish, chef, dish";
}

// The chef cooks whatever it is given (here the third dish, as if the player had reached it): the
// guided cooks still come out as the guide needs them, whatever the draw of the big success.
class ForcedOutcomes : public FirstLevelGuideTest, public ::testing::WithParamInterface<uint64_t> {};

// The hook orders in the player's place: whenever the guide waits for a dish to be chosen, it
// clicks the third one. The dishes that come out must still be 1, 1 and 2 with their fixed states.
TEST_P(ForcedOutcomes, TheThreeCooksComeOutAsTheGuideNeedsThemWhateverTheChefCooks) {
    // Seeded before the level is entered, so that the draws made while it loads and plays follow
    // from the parameter.
    engine::Random::Seed(GetParam());
    EnterFirstLevel();
    onFrame = [&] {
        NoteCooked();
        bistro::TutorialWindow* w = Window();
        const int step = StepId();
        const bool ordering = ButtonShown() && (step == TC::TUTORIAL_MAKE_FOOD || step == TC::TUTORIAL_MAKE_SECOND_FOOD ||
                                                (step == TC::TUTORIAL_SECOND_ORDER_COMPLETED &&
                                                 w->GetUserData() == FirstLevelTutorial::Marker_Dish));
        // Once the chef is cooking, the order has been placed; without this check the hook would
        // click again on later frames of the same step.
        if (!ordering || FirstChef()->IsCookFood()) return;
        // The index counts from 0 while the cook position counts from 1, so index 2 here goes with
        // position 3 below.
        bistro::FoodMenuButton* third = bistro::first_level_parts::DishButton(FirstChef(), 2);
        ASSERT_NE(third, nullptr);
        third->OnClick();
        ASSERT_TRUE(FirstChef()->IsCookFood());
        ASSERT_EQ(FirstChef()->crtChefCookPosition->position, 3) << "the chef cooks the third dish";
        // With the spotlight and the finger gone, the scripted player finds no button to press
        // after the hook and does not order a dish of its own.
        w->HideMask();
        w->HideFinger();
        // An empty marker is the state in which the second order cooks; left at the dish's marker,
        // the step would still seem to ask for a tap.
        if (step == TC::TUTORIAL_SECOND_ORDER_COMPLETED) w->SetUserData("");
    };
    PlayTheGuide();
    const std::vector<Cooked> wantCooked = {{TC::TUTORIAL_MAKE_FOOD, 1, bistro::CookConstant::FoodState_Succeed},
                                            {TC::TUTORIAL_SECOND_ORDER_COMPLETED, 1, bistro::CookConstant::FoodState_Succeed},
                                            {TC::TUTORIAL_MAKE_SECOND_FOOD, 2, bistro::CookConstant::FoodState_Big_Succeed}};
    EXPECT_EQ(cooked, wantCooked);
}

// Both seeds must give the same list of cooks, which is how the test shows that the outcome does
// not hang on the draw.
INSTANTIATE_TEST_SUITE_P(Seeds, ForcedOutcomes, ::testing::Values(uint64_t{3}, uint64_t{20261226}));

TEST_F(FirstLevelGuideTest, TheChefIgnoresTapsTheGuideDoesNotAskFor) {
    // A second working chef is put into the save before the level is entered, so that finding one
    // chef at the pass is the level's doing and not just the result of owning one.
    Core().GetPlayerChefData()->UnlockChef("chef_2", 2);
    ASSERT_EQ(Core().GetPlayerChefData()->GetWorkChef(0).size(), 2u);
    EnterFirstLevel();
    Step();
    EXPECT_EQ(Chefs()->allChefButtonDict.size(), 1u) << "the first level has only its first chef at the pass";
    std::set<int> probed;
    std::vector<std::string> failures;
    onFrame = [&] {
        const int step = StepId();
        bistro::ChefRoleButton* chef = FirstChef();
        if (!chef) return;
        // Where nothing of the overlay covers the chef and it holds no dish, the player taps it.
        if (step <= 0 || !Shown(step) || probed.count(step) || step >= TC::TUTORIAL_SECOND_LEAVE) return;
        // A step is marked as probed only after these conditions hold, so a step that begins with
        // the chef covered or busy is tried again on later frames.
        if (Speaking() || Window()->IsMaskShown() || HeldDish(chef) || !chef->isCanUseChef) return;
        probed.insert(step);
        std::optional<engine::Vec2> at = ScreenOfObject(bistro::first_level_parts::TapPartOf(chef));
        if (!at) return;
        Tap(*at);
        // Gives the tap a frame to take effect before the menu is looked at.
        Step();
        if (chef->IsMenuShown() || chef->isSelect) failures.push_back("a tap on the chef at step " + std::to_string(step) + " opened its menu");
    };
    PlayTheGuide();
    for (const std::string& f : failures) ADD_FAILURE() << f;
    // Without this a run that never found a chance to tap would pass. These three steps must have
    // offered one.
    EXPECT_TRUE(probed.count(TC::TUTORIAL_FIRST_POST_FOOD_END) && probed.count(TC::TUTORIAL_LEAVE) &&
                probed.count(TC::TUTORIAL_SECOND_ORDER))
        << "probed at " << probed.size() << " steps";
    // From the guide's end the chef is the player's.
    onFrame = nullptr;
    // The player keeps following the guide here, so remaining texts are tapped away until the chef
    // is free, holds no dish and accepts a tap.
    StepUntil([&] { return !Speaking() && FirstChef()->IsCanOnClick() && !HeldDish(FirstChef()); }, 30);
    Tap(*ScreenOfObject(bistro::first_level_parts::TapPartOf(FirstChef())));
    Step();
    EXPECT_TRUE(FirstChef()->IsMenuShown()) << "after the guide a tap on the chef opens its menu";
}

// Taps that miss the spotlight's hole are caught by the spotlight: nothing under it reacts and the
// step stays as it was; a dish cannot be picked up while the invisible spotlight of a serving step
// still covers it.
TEST_F(FirstLevelGuideTest, ATapOutsideTheSpotlightDoesNothingWhileTheOverlayBlocks) {
    EnterFirstLevel();
    std::set<std::string> probed;
    std::vector<std::string> failures;
    onFrame = [&] {
        bistro::TutorialWindow* w = Window();
        const int step = StepId();
        if (!w || step <= 0 || Speaking() || !w->IsMaskShown()) return;
        // Built from step, marker and whether the button is shown, so the two halves of step 17
        // are probed separately, as is a wait without a button.
        const std::string key = std::to_string(step) + "/" + w->GetUserData() + "/" + (ButtonShown() ? "button" : "none");
        if (probed.count(key)) return;
        bistro::ChefRoleButton* chef = FirstChef();
        if (ButtonShown()) {
            // The point must hit the spotlight itself. If none is found on this frame, the key
            // stays open and a later frame tries again.
            std::optional<engine::Vec2> at = OutsideSpotlightPoint();
            if (!at) return;
            probed.insert(key);
            const bool menu = chef->IsMenuShown();
            const std::string marker = w->GetUserData();
            const int taps = spotlightTaps;
            Tap(*at);
            Step();
            // The marker is compared along with the step, because moving from the chef to the dish
            // at step 17 changes only the marker.
            if (StepId() != step || !ButtonShown() || w->GetUserData() != marker || chef->IsMenuShown() != menu ||
                spotlightTaps != taps)
                failures.push_back("a tap outside the spotlight changed step " + key);
            return;
        }
        // The wait of a serving step: the dish is out under an invisible spotlight in the middle.
        bistro::Dishes* dish = HeldDish(chef);
        if (!dish || !SpotlightInvisible()) return;
        std::optional<engine::Vec2> from = ScreenOfObject(dish->sceneObject());
        bistro::CustomerID* customer = bistro::first_level_parts::ServedCustomer();
        std::optional<engine::Vec2> to = ScreenOfObject(SlotOf(customer));
        // The dish must really lie under the spotlight. Were it uncovered, the drag would be a
        // proper serving and prove nothing about the overlay.
        if (!from || !to || !Hits(*from, w->mask->sceneObject())) return;
        probed.insert(key);
        const std::size_t orders = customer->GetCustomerFoodManager()->tempOrderFoodIdList.size();
        Drag(*from, *to, 3);
        // The dish still at the chef and an unchanged number of open orders together show that the
        // drag reached neither end.
        if (!HeldDish(chef) || customer->GetCustomerFoodManager()->tempOrderFoodIdList.size() != orders)
            failures.push_back("a drag under the serving step's spotlight moved the dish at " + key);
    };
    PlayTheGuide();
    for (const std::string& f : failures) ADD_FAILURE() << f;
    // These strings follow the format of the key above. The double slash at 19 stands for an empty
    // marker, and 17 appears once for each of its two markers.
    for (const char* key : {"8/unset/button", "9/unset/button", "17/step_1/button", "17/step_2/button", "19//button",
                            "20/step_2/button"})
        EXPECT_TRUE(probed.count(key)) << "no tap outside the spotlight at " << key;
    int serveWaits = 0;
    for (const std::string& key : probed) serveWaits += key.find("/none") != std::string::npos ? 1 : 0;
    // One is enough, since a wait is tried only on a frame where the dish and the customer are on
    // screen and the spotlight covers the dish.
    EXPECT_GE(serveWaits, 1) << "a drag under an invisible spotlight was tried";
}

// Once the second order is in the pan, the spotlight is gone; tapping where it was, or the chef,
// changes nothing until the dish comes out. A spotlight tap that still came (the marker asking for
// the dish) while the chef cooks is ignored.
TEST_F(FirstLevelGuideTest, ASecondTapAtTheSecondOrderWhileTheChefCooksChangesNothing) {
    EnterFirstLevel();
    bool probed = false;
    std::string failure;
    onFrame = [&] {
        bistro::ChefRoleButton* chef = FirstChef();
        bistro::TutorialWindow* w = Window();
        // Waits for the moment after the second order: the chef cooks and the marker has been
        // emptied.
        if (probed || StepId() != TC::TUTORIAL_SECOND_ORDER_COMPLETED || !chef->IsCookFood() || w->GetUserData() != "")
            return;
        // Set before the taps, so that the probe runs once even though the step lasts for many
        // more frames.
        probed = true;
        const int count = chef->count;
        std::optional<engine::Vec2> dishPlace = ScreenOfObject(
            bistro::first_level_parts::TapPartOf(bistro::first_level_parts::DishButton(chef, 0)));
        std::optional<engine::Vec2> chefPlace = ScreenOfObject(bistro::first_level_parts::TapPartOf(chef));
        // A button that is not active has no screen position, so this tap is left out when the
        // menu is closed.
        if (dishPlace) Tap(*dishPlace);
        if (chefPlace) Tap(*chefPlace);
        Step();
        if (StepId() != TC::TUTORIAL_SECOND_ORDER_COMPLETED || w->GetUserData() != "" || chef->count != count ||
            !chef->IsCookFood() || chef->IsMenuShown() || ButtonShown())
            failure = "taps while the second order cooks changed the step";
        // The spotlight's tap of the dish step, while the chef still cooks.
        w->SetUserData(FirstLevelTutorial::Marker_Dish);
        // With the spotlight gone no tap on the screen can reach its button, so the handler is
        // called directly. The marker has to survive the call, which shows that the tap was not
        // taken as an order.
        w->OnClick();
        if (chef->count != count || chef->crtChefCookPosition->position != 1 || ButtonShown() ||
            w->GetUserData() != FirstLevelTutorial::Marker_Dish)
            failure += "; the dish step's tap ordered again while the chef cooked";
        // Puts back the empty marker that the hook found, so the guide goes on as if the probe had
        // not happened.
        w->SetUserData("");
    };
    PlayTheGuide();
    EXPECT_TRUE(probed);
    EXPECT_EQ(failure, "");
}

// At the serving steps a dish dropped on the bin goes back to the chef; once the guide is over the
// bin takes it as on any other day.
TEST_F(FirstLevelGuideTest, TheBinGivesTheDishBackAtTheServingStepsAndTakesItAfterTheGuide) {
    EnterFirstLevel();
    std::set<int> refused;
    std::vector<std::string> failures;
    bool binnedAfter = false;
    onFrame = [&] {
        bistro::ChefRoleButton* chef = FirstChef();
        bistro::Dishes* dish = chef ? HeldDish(chef) : nullptr;
        const int step = StepId();
        if (!dish) return;
        if (Shown(TC::TUTORIAL_SECOND_LEAVE)) {
            // A text may still be up when the last step is shown; the bin is tried once it is
            // gone.
            if (binnedAfter || Speaking()) return;
            binnedAfter = true;
            BinItem(dish->sceneObject());
            // These frames pass inside the hook, before the scripted player's next move, so it
            // cannot serve the dish while the bin is deciding.
            StepSeconds(0.5f);
            if (HeldDish(chef) || chef->count != 0) failures.push_back("after the guide the bin did not take the dish");
            return;
        }
        // The moving finger marks a serving step, and each of them is tried once, with the dish it
        // asks the player to drag.
        if (refused.count(step) || !Window()->IsFingerMoving()) return;
        refused.insert(step);
        const engine::Vec3 place = dish->transform().position();
        BinItem(dish->sceneObject());
        StepSeconds(0.5f);
        // The chef is asked again for its dish, because whether it still has one is the very thing
        // being tested.
        bistro::Dishes* back = HeldDish(chef);
        if (!back || chef->count != 1 || StepId() != step) {
            failures.push_back("the bin took the dish at step " + std::to_string(step));
            return;
        }
        const engine::Vec3 now = back->transform().position();
        if (std::abs(now.x - place.x) > 0.01f || std::abs(now.y - place.y) > 0.01f)
            failures.push_back("the dish did not go back to its place at step " + std::to_string(step));
    };
    PlayTheGuide();
    // All three serving steps must have been tried; a missing one would mean that its refusal was
    // not tested.
    EXPECT_EQ(refused, (std::set<int>{TC::TUTORIAL_FIRST_POST_FOOD, TC::TUTORIAL_SECOND_POST_FOOD, TC::TUTORIAL_POST_SECOND_FOOD}));
    // Plays on until a dish has been binned and the level's result is saved, so throwing one away
    // must not keep the level from ending.
    ASSERT_TRUE(PlayOn([&] { return binnedAfter && Saved_(); }, 400)) << "binned after the guide " << binnedAfter << "; "
                                                                     << Describe();
    for (const std::string& f : failures) ADD_FAILURE() << f;
}

}  // namespace
