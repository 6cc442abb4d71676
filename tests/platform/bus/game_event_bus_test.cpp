// The game's event bus as listeners meet it: one bus for the game, delivery in registration order,
// nothing kept for late listeners, typed handlers, and registrations that end with their owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "support/headless_fixture.h"

namespace {

using bistro::GameEventBus;
using bistro::LoginMessage;
using bistro::SDKMessageKind;

static_assert(GameEventBus::HasHiddenDefaultConstructor(), "only the singleton base makes the bus");

class GameEventBusTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        GameEventBus::GetInstance()->Dispose();
    }
    void TearDown() override {
        GameEventBus::GetInstance()->Dispose();
        HeadlessFixture::TearDown();
    }
    GameEventBus& Bus() { return *GameEventBus::GetInstance(); }
    std::vector<std::string> trace;
};

TEST_F(GameEventBusTest, EveryoneReachesTheSameBusUntilItIsDisposed) {
    GameEventBus* first = GameEventBus::GetInstance();
    EXPECT_EQ(GameEventBus::GetInstance(), first);
    EXPECT_EQ(GameEventBus::Existing(), first);
    first->Register(1, [](int, const engine::BusMessage&) {});
    first->Dispose();
    EXPECT_EQ(GameEventBus::Existing(), nullptr);
    EXPECT_EQ(GameEventBus::GetInstance()->HandlerCount(1), 0u) << "a disposed bus's listeners are gone with it";
}

TEST_F(GameEventBusTest, HandlersRunInRegistrationOrderInsideTheSend) {
    Bus().Register(SDKMessageKind::Login, [&](int key, const engine::BusMessage&) { trace.push_back("a" + std::to_string(key)); });
    Bus().Register(2, [&](int key, const engine::BusMessage&) { trace.push_back("b" + std::to_string(key)); });
    Bus().Register(SDKMessageKind::Init, [&](int, const engine::BusMessage&) { trace.push_back("init"); });
    Bus().Send(SDKMessageKind::Login, LoginMessage{});
    EXPECT_EQ(trace, (std::vector<std::string>{"a2", "b2"})) << "enum and int keys are the same key";
}

TEST_F(GameEventBusTest, AMessageSentBeforeAnyoneListensIsLost) {
    Bus().Send(SDKMessageKind::Init);
    Bus().Register(SDKMessageKind::Init, [&](int, const engine::BusMessage&) { trace.push_back("init"); });
    EXPECT_TRUE(trace.empty());
    Bus().Send(SDKMessageKind::Init);
    EXPECT_EQ(trace, std::vector<std::string>{"init"});
}

TEST_F(GameEventBusTest, ATypedHandlerSkipsAPayloadOfAnotherType) {
    Bus().RegisterFor<LoginMessage>(SDKMessageKind::Login,
                                    [&](const LoginMessage& m) { trace.push_back("login " + m.userId); });
    LoginMessage login;
    login.userId = "u1";
    Bus().Send(SDKMessageKind::Login, bistro::ShareMessage{});
    Bus().Send(SDKMessageKind::Login, login);
    EXPECT_EQ(trace, std::vector<std::string>{"login u1"});
}

TEST_F(GameEventBusTest, ASubscriptionEndsWithItsOwner) {
    {
        GameEventBus::Subscription sub =
            Bus().Listen(SDKMessageKind::Share, [&](int, const engine::BusMessage&) { trace.push_back("share"); });
        EXPECT_TRUE(sub.active());
        GameEventBus::Subscription moved = std::move(sub);
        EXPECT_FALSE(sub.active());
        EXPECT_TRUE(moved.active());
        Bus().Send(SDKMessageKind::Share);
    }
    Bus().Send(SDKMessageKind::Share);
    EXPECT_EQ(trace, std::vector<std::string>{"share"});
    EXPECT_EQ(Bus().HandlerCount(SDKMessageKind::Share), 0u);
}

TEST_F(GameEventBusTest, ASubscriptionOfADisposedBusLeavesTheNewBusAlone) {
    GameEventBus::Subscription old =
        Bus().Listen(SDKMessageKind::Ads, [&](int, const engine::BusMessage&) { trace.push_back("old"); });
    GameEventBus::GetInstance()->Dispose();
    // The new bus hands out the same first token.
    GameEventBus::Subscription fresh =
        Bus().Listen(SDKMessageKind::Ads, [&](int, const engine::BusMessage&) { trace.push_back("new"); });
    ASSERT_EQ(old.token(), fresh.token());
    EXPECT_FALSE(old.active());
    old.Reset();
    Bus().Send(SDKMessageKind::Ads);
    EXPECT_EQ(trace, std::vector<std::string>{"new"});
}

TEST_F(GameEventBusTest, AHandlerMayEndItsOwnSubscriptionWhileItRuns) {
    GameEventBus::Subscription sub;
    sub = Bus().Listen(SDKMessageKind::Init, [&](int, const engine::BusMessage&) {
        trace.push_back("once");
        sub.Reset();
    });
    Bus().Register(SDKMessageKind::Init, [&](int, const engine::BusMessage&) { trace.push_back("other"); });
    Bus().Send(SDKMessageKind::Init);
    Bus().Send(SDKMessageKind::Init);
    EXPECT_EQ(trace, (std::vector<std::string>{"once", "other", "other"}));
}

}  // namespace
