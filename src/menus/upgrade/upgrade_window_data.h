// The records of the upgrade window: it opens without input, its state is the tab shown and the one
// shown before the last change, and its one message switches the tab.
#pragma once

#include <string>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"

namespace bistro {

class UpgradeMenuInputData : public MVCInputData {};

class UpgradeMenuOutputData : public MVCOutputData {
public:
    static constexpr int Chef_Tab = 1;
    static constexpr int Menu_Tab = 2;
    static constexpr int Restaurant_Tab = 3;

    int preTabIndex = 0;  // 0 until the first change
    int tabIndex = Chef_Tab;
};

struct UpgradeMenuMessage {
    // Parameter: the new tab number as decimal text.
    static inline const std::string ChangeTab = "ChangeTab";
};

}  // namespace bistro
