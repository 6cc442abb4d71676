// Purchases through the billing bridge and the store's prices: one purchase waits at a time, the
// answer reaches the caller's own callbacks once, and offline nothing is bought.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "framework/popup/pop_up_window.h"
#include "engine/ui/text.h"
#include "sdk_fixture.h"

namespace {

using namespace sdk_test;
using bistro::ProductInfo;

// Plays the store by hand: the pay hook notes the id and keeps the callback, and a test answers
// whenever it likes by calling pending. What the caller hears is collected as text in outcomes.
class PayTest : public SDKFixture {
protected:
    void SetUp() override {
        SDKFixture::SetUp();
        sdk = Facade();
        sdk->hooks.billing.pay = [this](const std::string& id, bistro::SDKHooks::Billing::PayCallback done) {
            asked.push_back(id);
            // Only the latest callback is kept, so a test that still needs an earlier one must
            // copy it before buying again.
            pending = std::move(done);
        };
        sdk->InitData();
    }
    ProductInfo Product(const std::string& id) { return ProductInfo{id, "name", 6, ""}; }
    // A success is noted as "ok id", with " info" added if the JSON is not null, and a failure as
    // "fail id code". The id is captured by value because the answer can come long after Buy has
    // returned and its reference parameter is gone.
    void Buy(const std::string& id) {
        sdk->Pay(Product(id), [this, id](const Json& info) { outcomes.push_back("ok " + id + (info.is_null() ? "" : " info")); },
                 [this](int code, const std::string& pid) { outcomes.push_back("fail " + pid + " " + std::to_string(code)); });
    }

    ZappzSDKManager* sdk = nullptr;
    std::vector<std::string> asked;
    bistro::SDKHooks::Billing::PayCallback pending;
    std::vector<std::string> outcomes;
};

TEST_F(PayTest, TheStoresAnswerReachesTheCallersCallbacksWithTheIdAsGiven) {
    Buy("consumeItem_31");
    EXPECT_EQ(asked, std::vector<std::string>{"consumeItem_31"});
    EXPECT_TRUE(outcomes.empty()) << "nothing before the store answers";
    // The store answers with the id in lower case, yet the caller gets back the spelling it passed
    // in. Code 0 is success; the 7 further down is passed on as a failure code.
    pending("consumeitem_31", 0);
    EXPECT_EQ(outcomes, std::vector<std::string>{"ok consumeItem_31"});

    Buy("consumeItem_11");
    pending("consumeitem_11", 7);
    EXPECT_EQ(outcomes.back(), "fail consumeItem_11 7");
}

TEST_F(PayTest, OnlyOnePurchaseWaitsForItsAnswerAtATime) {
    Buy("consumeItem_11");
    // A copy, so that the first purchase can still be answered even if the hook were to replace
    // pending.
    bistro::SDKHooks::Billing::PayCallback first = pending;
    EXPECT_TRUE(sdk->isPayPending());

    Buy("consumeItem_12");  // refused at once; the first keeps its callback
    EXPECT_EQ(asked, std::vector<std::string>{"consumeItem_11"});
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail consumeItem_12 " + std::to_string(ZappzSDKManager::Pay_Code_Busy)});

    first("consumeitem_11", 0);
    first("consumeitem_11", 0);  // a second answer to the same purchase changes nothing
    EXPECT_EQ(outcomes.back(), "ok consumeItem_11");
    // Two outcomes in all: the busy refusal of consumeItem_12 and a single success for
    // consumeItem_11.
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(sdk->isPayPending());

    // The first answer freed the slot, so the product refused before now reaches the store.
    Buy("consumeItem_12");
    EXPECT_EQ(asked.back(), "consumeItem_12");
}

// Being offline calls neither callback: a caller that waits for one hears nothing, and the message
// box alone tells the player.
TEST_F(PayTest, OfflineTheBoxSaysSoAndNothingIsBoughtOrAnswered) {
    app().device().SetOnline(false);
    Buy("consumeItem_11");
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(sdk->isPayPending());
    bistro::PopUpWindow* box = bistro::PopUpWindow::instance.get();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsShowing());
    EXPECT_EQ(box->text->text, "No connection.");
}

TEST_F(PayTest, WithoutABillingBridgeThePurchaseFailsAtOnce) {
    // Removes the hook that SetUp installed. Unlike the offline case, the failure callback does
    // run, and it runs before Buy returns.
    sdk->hooks.billing.pay = nullptr;
    Buy("consumeItem_41");
    EXPECT_EQ(outcomes, std::vector<std::string>{"fail consumeItem_41 " +
                                                 std::to_string(ZappzSDKManager::Pay_Code_No_Billing)});
    EXPECT_FALSE(sdk->isPayPending());
}

TEST_F(PayTest, AbsentCallbacksAreSkipped) {
    sdk->Pay(Product("consumeItem_11"), nullptr, nullptr);
    // A failure code, so the callback that would be due is the absent one. The purchase must still
    // be closed, or every later one would be refused as busy.
    pending("consumeitem_11", 3);
    EXPECT_FALSE(sdk->isPayPending());
}

// The hooks read prices and currency at the moment they are called, so a test changes what the
// store knows just by assigning these fields.
class PriceTest : public SDKFixture {
protected:
    void SetUp() override {
        SDKFixture::SetUp();
        sdk = Facade();
        sdk->hooks.billing.queryProductInfo = [this](const std::string& list) { queries.push_back(list); };
        sdk->hooks.billing.productsInfo = [this] { return prices; };
        sdk->hooks.billing.currencyCode = [this] { return currency; };
    }
    ZappzSDKManager* sdk = nullptr;
    std::vector<std::string> queries;
    std::map<std::string, std::string> prices;
    std::string currency;
};

TEST_F(PriceTest, PricesAreAskedOnceOnlineInTheShopsOrder) {
    app().device().SetOnline(false);
    sdk->RequestProductsData();
    // The offline call sends nothing, and the single query seen after the next call shows that it
    // was not kept and added to it.
    EXPECT_TRUE(queries.empty());

    app().device().SetOnline(true);
    sdk->RequestProductsData();
    // One query carries the whole list: the ids in lower case, joined by "&", in the shop's order
    // and not by number.
    EXPECT_EQ(queries, std::vector<std::string>{
                           "consumeitem_31&consumeitem_11&consumeitem_12&consumeitem_13&consumeitem_41"});
    EXPECT_FALSE(sdk->isQuesetCompelete());

    // Nothing announces the prices; the request counts as complete once the hooks return them
    // together with a currency.
    prices = {{"consumeitem_11", "0.99"}};
    currency = "USD";
    EXPECT_TRUE(sdk->isQuesetCompelete());
    sdk->RequestProductsData();
    EXPECT_EQ(queries.size(), 1u) << "known prices are not asked again";
}

TEST_F(PriceTest, APriceIsFoundWhateverTheIdsLetterCase) {
    prices = {{"consumeitem_11", "0.99"}, {"consumeitem_12", "4.99"}};
    currency = "USD";
    // The map key is "consumeitem_11", so the id is brought to lower case before the lookup. With
    // the currency in front, the other product reads "USD" + "4.99".
    EXPECT_EQ(sdk->GetProductPrice("consumeItem_11"), std::optional<std::string>("0.99"));
    EXPECT_EQ(sdk->GetProductPriceWithSymbol("consumeItem_12"), "USD4.99");
    // An unknown price is an empty optional here but an empty string in the variant with the
    // symbol, so callers must test each in its own way.
    EXPECT_EQ(sdk->GetProductPrice("consumeItem_41"), std::nullopt);
    EXPECT_EQ(sdk->GetProductPriceWithSymbol("consumeItem_41"), "") << "a currency alone is no price";
    EXPECT_EQ(sdk->productsInfo().size(), 2u);
    EXPECT_EQ(sdk->currencySymbol(), "USD");
}

}  // namespace
