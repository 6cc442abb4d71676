/*
 * Registers handlers under integer keys on an event bus, sends messages and compares the resulting
 * call log with the expected order. The rules checked are that handlers run in the order of
 * registration, that one removed during a send is skipped if its turn has not come, and that one
 * added during a send waits for the next. Nested sends, a handler that removes itself and a
 * handler that throws must all leave the bus fit for further sends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bus/event_bus.h"

namespace {
using engine::BusMessage;
using engine::BusToken;
using engine::EventBus;

// Payloads reach a handler as a const BusMessage& and are told apart by dynamic_cast, which gives
// null for the wrong kind.
struct PayMessage : BusMessage {
    std::string productId;
    bool isSuccess = false;
};
struct AdsMessage : BusMessage {
    int type = 0;
};

class EventBusTest : public ::testing::Test {
protected:
    // A handler that writes its name to the call log.
    BusToken Listen(int key, std::string name) {
        // The name is captured by value, since the parameter is gone by the time a message is
        // sent.
        return bus.Register(key, [this, name](int, const BusMessage&) { calls.push_back(name); });
    }
    EventBus bus;
    std::vector<std::string> calls;
};

TEST_F(EventBusTest, HandlersRunInRegistrationOrderOnTheirKeyOnly) {
    Listen(6, "a");
    Listen(5, "other key");
    Listen(6, "b");
    Listen(6, "c");
    bus.Send(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(bus.HandlerCount(6), 3u);
}

TEST_F(EventBusTest, HandlersGetTheKeyAndTheTypedPayload) {
    int seenKey = 0;
    std::string product;
    bool wrongKindSeen = false;
    bus.Register(3, [&](int key, const BusMessage& m) {
        seenKey = key;
        if (auto* pay = dynamic_cast<const PayMessage*>(&m)) product = pay->productId;
        wrongKindSeen = dynamic_cast<const AdsMessage*>(&m) != nullptr;
    });
    PayMessage pay;
    pay.productId = "consumeItem_11";
    pay.isSuccess = true;
    bus.Send(3, pay);
    EXPECT_EQ(seenKey, 3);
    EXPECT_EQ(product, "consumeItem_11");
    EXPECT_FALSE(wrongKindSeen);
}

TEST_F(EventBusTest, AMessageSentBeforeAnyoneListensIsLost) {
    bus.Send(8);
    Listen(8, "late");
    EXPECT_TRUE(calls.empty());
    bus.Send(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventBusTest, UnregisterStopsDeliveryAndIgnoresUnknownTokens) {
    BusToken a = Listen(1, "a");
    Listen(1, "b");
    bus.Unregister(a);
    // A token already removed, token 0 and one never given out are all ignored, and "b" keeps its
    // registration.
    bus.Unregister(a);
    bus.Unregister(0);
    bus.Unregister(987654);
    EXPECT_FALSE(bus.Has(a));
    bus.Send(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

// Changes made by handlers during a send, as a table: which handler does what, and who runs.
struct ReentryCase {
    const char* name;
    // Index of the handler (0..3) that acts, and what it does to which other handler.
    int actor;
    enum Action { UnregisterSelf, UnregisterOther, RegisterNew } action;
    // Read for UnregisterOther only; the other two actions ignore it.
    int target;
    std::vector<std::string> firstSend;
    std::vector<std::string> secondSend;
};

class EventBusReentryTest : public EventBusTest, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(EventBusReentryTest, ChangesDuringASendFollowTheRules) {
    const ReentryCase& c = GetParam();
    std::vector<BusToken> tokens(4);
    for (int i = 0; i < 4; ++i) {
        std::string name(1, static_cast<char>('a' + i));
        // Each handler captures its index and name by value but tokens by reference, because its
        // own token is stored only after Register returns. By the time of the first send all four
        // are filled in.
        tokens[i] = bus.Register(7, [this, i, name, &c, &tokens](int, const BusMessage&) {
            calls.push_back(name);
            if (i != c.actor) return;
            switch (c.action) {
                case ReentryCase::UnregisterSelf:
                    bus.Unregister(tokens[i]);
                    break;
                case ReentryCase::UnregisterOther:
                    // The actor runs again in the second send and removes the same token once
                    // more, which must have no effect.
                    bus.Unregister(tokens[c.target]);
                    break;
                case ReentryCase::RegisterNew:
                    // The size check keeps this to one new handler, although the actor runs in
                    // both sends.
                    if (tokens.size() == 4) tokens.push_back(Listen(7, "new"));
                    break;
            }
        });
    }
    bus.Send(7);
    EXPECT_EQ(calls, c.firstSend);
    calls.clear();
    bus.Send(7);
    EXPECT_EQ(calls, c.secondSend);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EventBusReentryTest,
    ::testing::Values(
        ReentryCase{"SelfOff", 1, ReentryCase::UnregisterSelf, 1, {"a", "b", "c", "d"}, {"a", "c", "d"}},
        ReentryCase{"LaterOneSkipped", 0, ReentryCase::UnregisterOther, 2, {"a", "b", "d"}, {"a", "b", "d"}},
        // Removing one that already ran must not make the next one be skipped.
        ReentryCase{"EarlierOneGone", 2, ReentryCase::UnregisterOther, 0, {"a", "b", "c", "d"}, {"b", "c", "d"}},
        ReentryCase{"LastOneOff", 3, ReentryCase::UnregisterSelf, 3, {"a", "b", "c", "d"}, {"a", "b", "c"}},
        ReentryCase{"NewOneWaits", 1, ReentryCase::RegisterNew, 0, {"a", "b", "c", "d"}, {"a", "b", "c", "d", "new"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventBusTest, AHandlerMaySendAgainAndEmptyTheListUnderwayWithoutHarm) {
    std::vector<BusToken> tokens;
    int depth = 0;
    tokens.push_back(bus.Register(100, [&](int, const BusMessage&) {
        calls.push_back("outer");
        // Only the first run sends again. The inner run logs "outer", removes both handlers and
        // sends 101; the first run then resumes, removes them again to no effect and sends 101
        // itself. That gives outer, outer, other, other.
        if (depth++ == 0) bus.Send(100);  // nested send of the same key
        for (BusToken t : tokens) bus.Unregister(t);
        bus.Send(101);
    }));
    tokens.push_back(Listen(100, "second"));
    Listen(101, "other");
    bus.Send(100);
    // The nested run unregisters both before "second" is reached, in the nested send and the outer.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "outer", "other", "other"}));
    EXPECT_EQ(bus.HandlerCount(100), 0u);
    calls.clear();
    // A key whose list was emptied in the middle of a send must accept handlers again.
    Listen(100, "again");
    bus.Send(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

TEST_F(EventBusTest, AHandlerMayDestroyWhatItCapturedWhileRunning) {
    // The handler unregisters itself and so drops its own closure; the call must still finish safely.
    auto text = std::make_shared<std::string>("still here");
    BusToken self = 0;
    std::string seen;
    // The token is captured by reference because it is known only once Register has returned.
    self = bus.Register(9, [this, text, &self, &seen](int, const BusMessage&) {
        bus.Unregister(self);
        // Read after the handler has removed itself, so the bus must keep the closure alive until
        // the call returns.
        seen = *text;
    });
    // From here on only the registered closure keeps the string alive.
    text.reset();
    bus.Send(9);
    EXPECT_EQ(seen, "still here");
}

TEST_F(EventBusTest, InstancesAreIndependent) {
    EventBus sdkBus;
    Listen(5, "game");
    // Both buses write to the same log, so a message leaking across would add "game" to it.
    sdkBus.Register(5, [&](int, const BusMessage&) { calls.push_back("sdk"); });
    sdkBus.Send(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"sdk"}));
}

TEST_F(EventBusTest, AThrowingHandlerLeavesTheBusUsable) {
    BusToken a = 0;
    a = bus.Register(2, [&](int, const BusMessage&) {
        bus.Unregister(a);
        throw std::runtime_error("boom");
    });
    Listen(2, "b");
    // The exception passes out of Send and ends it before "b" is reached, so the one "b" in the
    // log comes from the second send.
    EXPECT_THROW(bus.Send(2), std::runtime_error);
    bus.Send(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    // The removal made just before the throw still holds, and only "b" is left.
    EXPECT_EQ(bus.HandlerCount(2), 1u);
}

}  // namespace
