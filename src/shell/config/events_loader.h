// The wave-and-level table: customer waves, special waves, wave rules and the months with their
// levels, read in that order into the level catalogue (GenerationDataManager). While it reads it
// looks records up in the item, customer, reward-box, scene and aim tables, loaded before it.
#pragma once

#include <string>
#include <vector>

#include "shell/config/common_loader.h"
#include "shell/config/customer_data.h"
#include "shell/config/generation_data.h"
#include "shell/config/pass_level_data.h"

namespace bistro {

class CustomerLoader;

class EventsLoader : public CommonLoader {
public:
    EventsLoader();
    // The catalogue this loader filled is emptied with it.
    ~EventsLoader() override;

    void ChangeGameRecordData(const Json& data) override;
    // Every dish a level cooks is in the dish table, which loads after this one.
    void CheckLaterTables() override;

    // The number of customers of the waves.
    static int GetTotalCustomerCount(const std::vector<CommonGenerationDataPtr>& waves);
    // The customer types of a comma-separated text of type numbers; unknown types and a text that
    // is no list of numbers are left out (logged); the empty text gives none.
    static std::vector<CustomerTypeDataPtr> LoadNewCustomerType(const CustomerLoader& customerLoader,
                                                                const std::string& text);

    // The readers of one record each, for the loader and its tests.
    static std::shared_ptr<CommonGenerationData> ReadWave(const Json& record, uint8_t kind);
    // The waves named by a "commonEvents" text: "n" is wave n, "a_b" the waves a to b (none when
    // a > b), an empty piece none. Also answers the number of pieces (a range counts as one).
    static std::vector<int> ReadWaveNumbers(const std::string& text, int& pieces);
    static BigEventDataPtr ReadBigEvent(const Json& object);
    static SmallEventDataPtr ReadSmallEvent(const Json& object);

private:
    void ReadRule(const Json& record);
    void ReadMonth(const Json& record);
    static void CheckNextLevels(const Json& data);
    std::shared_ptr<PassLevelData> ReadLevel(const Json& record) const;
};

}  // namespace bistro
