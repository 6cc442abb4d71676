// The collection book's names: the templates of its cells, its badge groups and the achievement
// each cell stands for.
#pragma once

#include <string>

namespace bistro {

class CollectItemConstant {
public:
    static constexpr const char* Menu_Template_Path = "prefabs/Pass/CollectItem/CollectMenu";
    static constexpr const char* Menu_Name = "CollectMenu";
    static constexpr const char* Customer_Cell_Path = "prefabs/Pass/CollectItem/CustomerCell";
    static constexpr const char* Secret_Cell_Path = "prefabs/Pass/CollectItem/SecretCell";
    static constexpr const char* Achievement_Cell_Path = "prefabs/Pass/CollectItem/AchievementCell";

    static constexpr int Tab_Secret = 1;
    static constexpr int Tab_Customer = 2;
    static constexpr int Tab_Achievement = 3;
    static constexpr int Secrets_Per_Row = 3;

    // The achievement of an achievement cell (1-based): cells 1 to 8 are "achievement_1" to "_8",
    // 9 the purchase, 10 the rewarded video, 11 all outfits; "" for any other cell.
    static std::string AchievementOfCell(int cell) {
        if (cell >= 1 && cell <= 8) return "achievement_" + std::to_string(cell);
        if (cell == 9) return "achievement_11";
        if (cell == 10) return "achievement_21";
        if (cell == 11) return "achievement_31";
        return {};
    }
    // The cell of an achievement's last number: 11, 21 and 31 are cells 9, 10 and 11.
    static int CellOfAchievementNumber(int number) {
        if (number == 11) return 9;
        if (number == 21) return 10;
        if (number == 31) return 11;
        return number;
    }
};

}  // namespace bistro
