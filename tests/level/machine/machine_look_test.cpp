// What a player reads and sees of a kitchen machine agrees everywhere: the sign on the machine in
// the level names it as the texts and the upgrade window do, and its drink has one colour on the
// machine, in the order bubble, on the serving plate and on the table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "framework/utils/json.h"

namespace {

using bistro::Json;

Json Resource(const std::string& path) {
    const char* dir = std::getenv("BISTRO_RESOURCE_DIR");
    if (!dir) {
        ADD_FAILURE() << "BISTRO_RESOURCE_DIR is not set";
        return Json::object();
    }
    std::ifstream file(std::string(dir) + "/" + path);
    if (!file.good()) {
        ADD_FAILURE() << path << " is missing";
        return Json::object();
    }
    return Json::parse(file);
}

const Json* Skin(const Json& skeleton, const std::string& name) {
    for (const Json& skin : skeleton["skins"])
        if (skin["name"] == name) return &skin;
    return nullptr;
}

const Json* Part(const Json& skin, const std::string& name) {
    if (!skin.contains("parts")) return nullptr;
    for (const Json& part : skin["parts"])
        if (part["name"] == name) return &part;
    return nullptr;
}

// The colour of a skin's named part, or of the skin itself when part is empty.
std::string Colour(const Json& skeleton, const std::string& skin, const std::string& part) {
    const Json* s = Skin(skeleton, skin);
    if (!s) return "<no skin " + skin + ">";
    if (part.empty()) return s->value("color", "<no colour>");
    const Json* p = Part(*s, part);
    return p ? p->value("color", "<no colour>") : "<no part " + part + ">";
}

TEST(MachineLook, EachMachineCarriesItsOwnNameAndItsDrinkOneColour) {
    const Json texts = Resource("json/common/language.json")["data"];
    const Json machines = Resource("skeleton/Level/Kitchen/Device.json");
    const Json icons = Resource("sprites/UI/Pass/UpgradeMenu/DeviceIcon.json");
    const Json onMachine = Resource("skeleton/Level/Kitchen/DeviceFood.json");
    const Json inBubble = Resource("skeleton/Level/Customer/OrderDish.json");
    const Json onPlate = Resource("skeleton/Level/Table/Food.json");
    const Json glass = Resource("skeleton/Level/Table/Glass.json");
    const Json bigGlass = Resource("skeleton/Level/Table/BigGlass.json");

    for (int n = 1; n <= 5; ++n) {
        // "Lemonade Machine: squeezes ..." names machine 1 "Lemonade".
        const std::string described =
            texts["Restaurant_Panel_Device_Description_" + std::to_string(n)]["en-US"].get<std::string>();
        const std::string name = described.substr(0, described.find(" Machine"));
        ASSERT_FALSE(name.empty()) << described;
        for (int level = 1; level <= 4; ++level) {
            const std::string skin = "device_" + std::to_string(n) + "_" + std::to_string(level);
            const Json* machine = Skin(machines, skin);
            ASSERT_NE(machine, nullptr) << skin;
            const Json* sign = Part(*machine, "sign");
            ASSERT_NE(sign, nullptr) << skin;
            EXPECT_EQ(sign->value("label", ""), name) << skin;
            std::string icon;
            for (const Json& sprite : icons["sprites"])
                if (sprite["name"] == "DeviceIcon_" + std::to_string(n) + "_" + std::to_string(level))
                    icon = sprite.value("label", "");
            EXPECT_EQ(icon.substr(0, name.size()), name) << "upgrade icon of " << skin;
        }
        const std::string item = std::to_string(100 + n) + "_2";
        const std::string colour = Colour(inBubble, item, "glass");
        EXPECT_EQ(Colour(onMachine, item, "drink"), colour) << item << " on the machine";
        EXPECT_EQ(Colour(onPlate, item, ""), colour) << item << " being served";
        EXPECT_EQ(Colour(glass, item, ""), colour) << item << " in the table's glass";
        EXPECT_EQ(Colour(bigGlass, item, ""), colour) << item << " in the table's big glass";
    }
}

}  // namespace
