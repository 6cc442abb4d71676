// Tables kept as XML: each registered loader reads "xml/<its file name>"; a missing file, a
// malformed one and a refused one are each logged as a failed load while the others load; an
// unknown loader name is reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "shell/config/common_loader.h"
#include "shell/config/fever_data.h"
#include "shell/config/xml_loader.h"
#include "shell/save/player_money_data.h"
#include "support/headless_fixture.h"

namespace {

using bistro::FeverInteractionData;

// The fever's tapping steps: <step clickCount=".." goldCount=".."/>; a table without steps is refused.
class FeverStepsLoader : public bistro::XMLLoader {
public:
    explicit FeverStepsLoader(std::string file) : XMLLoader(std::move(file)) {}
    bool Load(const engine::XmlDocument& document) override {
        for (const engine::XmlElement* step : document.root().Children("step")) {
            FeverInteractionData row;
            row.refId = step->Attribute("refId").value_or("");
            row.clickCount = std::stoi(step->Attribute("clickCount").value_or("0"));
            row.goldCount = std::stoi(step->Attribute("goldCount").value_or("0"));
            steps.push_back(row);
        }
        return !steps.empty();
    }
    std::vector<FeverInteractionData> steps;
};

class XmlLoaderTest : public bistro_test::HeadlessFixture {
protected:
    engine::AppConfig MakeConfig() override {
        engine::AppConfig cfg = HeadlessFixture::MakeConfig();
        cfg.resourceDir = res_.path();
        return cfg;
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(res_.path() + "/xml");
        std::ofstream(res_.path() + "/xml/" + name + ".xml") << text;
    }
    bistro_test::TempDir res_;
};

TEST_F(XmlLoaderTest, EachLoaderReadsItsFileAndAFailureDoesNotStopTheOthers) {
    Write("fever", R"(<fever><step refId="fever_1" clickCount="5" goldCount="20"/>)"
                   R"(<step refId="fever_2" clickCount="8" goldCount="35"/></fever>)");
    Write("broken", "<fever><step></fever>");
    Write("empty", "<fever/>");
    bistro::XMLLoaderManager manager;
    auto fever = std::make_shared<FeverStepsLoader>("fever");
    for (const char* name : {"broken", "empty", "missing"}) manager.RegisterLoader(std::make_shared<FeverStepsLoader>(name));
    manager.RegisterLoader(fever);

    EXPECT_FALSE(manager.Load());
    ASSERT_EQ(fever->steps.size(), 2u);
    EXPECT_EQ(fever->steps[1].refId, "fever_2");
    EXPECT_EQ(fever->steps[1].clickCount, 8);
    EXPECT_EQ(fever->steps[1].goldCount, 35);
    for (const char* name : {"broken", "empty", "missing"})
        EXPECT_TRUE(engine::Log::Contains(std::string(name) + ".xml load failed!")) << name;
    EXPECT_EQ(manager.GetLoader("fever"), fever);
    EXPECT_EQ(manager.GetLoader("chef"), nullptr);
    EXPECT_TRUE(engine::Log::Contains("try to get a not exist loader named chef.xml!"));
}

// A table record's price: the member "moneyData" {"moneyKind", "number"}; a missing member or
// field fails the record as every strict reader does.
TEST(MoneyDataReader, ReadsTheKindAndTheNumberOfARecordsPrice) {
    const bistro::Json record = bistro::Json::parse(R"({"moneyData": {"moneyKind": 2, "number": "150"}})");
    const bistro::MoneyData price = bistro::CommonLoader::readMoneyData(record);
    EXPECT_EQ(price.kind, 2);
    EXPECT_EQ(price.number, 150);
    EXPECT_ANY_THROW(bistro::CommonLoader::readMoneyData(bistro::Json::parse(R"({"price": {}})")));
    EXPECT_ANY_THROW(bistro::CommonLoader::readMoneyData(bistro::Json::parse(R"({"moneyData": {"number": 1}})")));
}

}  // namespace
