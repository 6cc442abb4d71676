// The tutorial types and the step ids of each tutorial, and the saved tutorial progress values.
// Step ids are per type, so the same number recurs; gameplay compares first-level ids by range, so
// their numbering matters (ids 3, 4, 12 and 13 are skipped).
#pragma once

namespace bistro {

// The tutorial types. Step methods are named with the value + 1 ("TutorialCondition2_5" for
// FirstLevel step 5). Plain ints, as gameplay and the saved data hold them.
struct TutorialType {
    static constexpr int Invalid = -1;
    static constexpr int Begin = 0;
    static constexpr int FirstLevel = 1;
    static constexpr int EndGame = 2;
    static constexpr int SecondLevel = 3;
    static constexpr int WheelCooking = 4;
    static constexpr int Eggplant = 5;
    static constexpr int Rabbit = 6;
    static constexpr int Max = 7;
};

struct TutorialConstant {
    // Begin (hub, before the first level)
    static constexpr int TUTORIAL_MAIN_SCENE = 1;
    static constexpr int TUTORIAL_LEVEL_SELECT = 2;
    static constexpr int TUTORIAL_START_GAME = 3;
    // FirstLevel (level 1-1)
    static constexpr int TUTORIAL_WLECOME = 1;
    static constexpr int TUTORIAL_WLECOME_END = 2;
    static constexpr int TUTORIAL_FIRST_CUSTOMER = 5;
    static constexpr int TUTORIAL_ORDER = 6;
    static constexpr int TUTORIAL_ORDER_COMPLETE = 7;
    static constexpr int TUTORIAL_TELL_CHEF = 8;
    static constexpr int TUTORIAL_MAKE_FOOD = 9;
    static constexpr int TUTORIAL_FIRST_POST_FOOD = 10;
    static constexpr int TUTORIAL_FIRST_POST_FOOD_END = 11;
    static constexpr int TUTORIAL_LEAVE = 14;
    static constexpr int TUTORIAL_SECOND_CUSTOMER = 15;
    static constexpr int TUTORIAL_SECOND_ORDER = 16;
    static constexpr int TUTORIAL_SECOND_ORDER_COMPLETED = 17;
    static constexpr int TUTORIAL_SECOND_POST_FOOD = 18;
    static constexpr int TUTORIAL_SECOND_POST_FOOD_COMPLETED = 19;
    static constexpr int TUTORIAL_MAKE_SECOND_FOOD = 20;
    static constexpr int TUTORIAL_POST_SECOND_FOOD = 21;
    static constexpr int TUTORIAL_POST_SECOND_FOOD_END = 22;
    static constexpr int TUTORIAL_SUPER_DILICIOUS = 23;
    static constexpr int TUTORIAL_SECOND_LEAVE = 24;
    // The special-food hooks of the kitchen: while the current step is the first, a machine's
    // finished item raises the second. They need ids of their own: with one id for both, the
    // shown first step would count as the second already shown, which then never ran.
    static constexpr int TUTORIAL_SPECIAL_FOOD = 99;
    static constexpr int TUTORIAL_SPECIAL_FOOD_DONE = 100;
    // EndGame (results of level 1-1)
    static constexpr int TUTORIAL_DISHES_UNLOCK = 1;  // reserved: nothing raises it
    static constexpr int TUTORIAL_FIRST_DRAW_ITEM = 2;
    static constexpr int TUTORIAL_SECOND_DRAW_ITEM = 3;
    // SecondLevel (hub before level 1-2, and level 1-2)
    static constexpr int TUTORIAL_UNLOCK_COLLECTION_BUTTON = 1;
    static constexpr int TUTORIAL_SECOND_LEVEL_SELECT = 2;
    static constexpr int TUTORIAL_SECOND_LEVEL_START = 3;
    static constexpr int TUTORIAL_SECOND_LEVEL_ZAP = 4;
    // WheelCooking (level 1-5)
    static constexpr int TUTORIAL_WHEEL_COOKING_TELL_CHEF = 1;
    static constexpr int TUTORIAL_WHEEL_COOKING = 2;
    static constexpr int TUTORIAL_WHEEL_COOKING_CHOOSE = 3;
    static constexpr int TUTORIAL_WHEEL_COOKING_MAKE = 4;
    static constexpr int TUTORIAL_WHEEL_COOKING_END = 5;
    // Eggplant (level 1-15) and Rabbit (the first rabbit level)
    static constexpr int TUTORIAL_EGGPLANT = 1;
    static constexpr int TUTORIAL_RABBIT = 1;
    // Saved progress (PlayerTutorialData::tutorialProgress): only moves forward.
    static constexpr int PROGRESS_NONE = 0;
    static constexpr int PROGRESS_FIRST_LEVEL_END = 1;
    static constexpr int PROGRESS_SECOND_LEVEL_END = 2;
    static constexpr int PROGRESS_WHEEL_COOKING_END = 3;
    static constexpr int PROGRESS_EGGPLANT_END = 4;
};

}  // namespace bistro
