// Shared numbers of the level: facings, speeds, world edges, the waiting line, and the separator
// characters of the tables' texts.
#pragma once

namespace bistro {

struct CommonConstant {
    // Facing of a role: 1 looks left, -1 right.
    static constexpr int Direction_Left = 1;
    static constexpr int Direction_Right = -1;

    static constexpr float MAX_SPEED = 0.7f;
    static constexpr float Door_Wait_Time = 0.0f;
    static constexpr int xOffset = 1;
    static constexpr int yOffset = 1;

    // World x of the level's left edge, centre and right edge.
    static constexpr float World_Left_X_Position = -2.0f;
    static constexpr float World_Center_X_Position = 16.0f;
    static constexpr float World_Right_X_Position = 34.0f;

    static constexpr float Fly_Rate = 0.1f;
    // Places in the waiting line.
    static constexpr int Line_Up_Num = 4;
    // Seconds of game time between two checks for customers to summon.
    static constexpr float Summon_Customer_Time = 0.2f;
    static constexpr float Percentage = 100.0f;

    static constexpr char Separator_Sharp = '#';
    static constexpr char Separator_Star = '*';
    static constexpr char Separator_Ampersand = '&';
    static constexpr char Separator_Percent = '%';
    static constexpr char Separator_Caret = '^';
    static constexpr char Separator_Comma = ',';
    static constexpr char Separator_Slash = '/';
    static constexpr char Separator_Hen = '_';
    static constexpr char Separator_FenHao = ';';
};

}  // namespace bistro
