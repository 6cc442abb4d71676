// The customers' talk bubbles: now and then (30 in 100) a short line over the customer, after a
// delay, growing in, held for a second and shrinking away.
#pragma once

#include <string>

namespace bistro {

class CustomerID;

struct CustomerTalkUtils {
    static constexpr int Eat_Good = 1;
    static constexpr int Eat_Bad = 2;
    static constexpr int Angle_Leave = 3;
    static constexpr int Talk_Show_Probability = 30;

    // With a 30 % chance, the bubble shows a random line of the type after delay seconds.
    static void ShowTalk(CustomerID* customer, int type, float delay);
    // The language key "Customer_Talk_<type>_<1 or 2>".
    static const char* GetRandomContentKeyPrefix() { return "Customer_Talk_"; }
    static std::string GetRandomContent(int type);
    static void ShowTalkAnimation(CustomerID* customer, float delay);
    static void HideTalkAnimation(CustomerID* customer);
    // The bubble at scale 0 at once.
    static void InitHideTalk(CustomerID* customer);
    static void CheckEatGood(CustomerID* customer) { ShowTalk(customer, Eat_Good, 5.0f); }
    static void CheckEatBad(CustomerID* customer) { ShowTalk(customer, Eat_Bad, 0.0f); }
    static void CheckLeaveTalk(CustomerID* customer) { ShowTalk(customer, Angle_Leave, 0.0f); }
};

}  // namespace bistro
