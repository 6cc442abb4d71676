// A small world for the SDK facade: a title scene (0) and a hub scene (1) with their cameras, the
// message box's template and texts, a fresh event bus, a recorder of everything raised on it, and
// a backend that notes the requests it gets before answering them as the installed one does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/ui/camera.h"
#include "framework/utils/json.h"
#include "platform/bus/game_event_bus.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_base.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/config/suite_loader.h"
#include "support/headless_fixture.h"

namespace sdk_test {

using bistro::GameEventBus;
using bistro::Json;
using bistro::SDKMessageKind;
using bistro::ZappzSDKManager;

// One message raised on the bus, copied out of its payload.
struct Raised {
    // The fields keep this order because R in the answers test fills them by position. The
    // defaults are what a message leaves when its payload has no such field, so a Share has an
    // empty id and no gold.
    int kind = 0;
    std::string id;      // userId (Login), productId (PayProduct)
    bool success = false;  // loginState (Login), isSuccess otherwise
    int type = 0;        // AdsType, ShareType
    std::string token;
    int gold = 0;
};

// Keeps copies of the messages, in the order they were raised. The bus callbacks capture this
// object's address, so a Recorder must not be copied or moved once Listen has run.
class Recorder {
public:
    // Only messages raised after this call are seen, so tests choose when to start: calling it
    // after InitData or a login keeps the messages of those steps out of the counts. A second call
    // would add a second set of subscriptions.
    void Listen() {
        GameEventBus& bus = *GameEventBus::GetInstance();
        // Kind 4 is not in the list, so a message of that kind leaves no entry.
        for (int kind : {1, 2, 3, 5, 6, 7, 8})
            subs.push_back(bus.Listen(kind, [this](int key, const engine::BusMessage& m) { Note(key, m); }));
    }
    std::vector<Raised> all;
    int Count(SDKMessageKind kind) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of matching entries.
        for (const auto& r : all) n += r.kind == static_cast<int>(kind);
        return n;
    }

private:
    // Picks the fields by the payload's real type, not by the key. A payload of none of these
    // types still leaves an entry with its kind alone, which is enough for Count.
    void Note(int key, const engine::BusMessage& m) {
        Raised r;
        r.kind = key;
        if (auto* login = dynamic_cast<const bistro::LoginMessage*>(&m)) {
            r.id = login->userId;
            r.success = login->loginState;
            r.token = login->token;
            r.gold = login->totalGold;
        } else if (auto* pay = dynamic_cast<const bistro::PayProductyMessage*>(&m)) {
            r.id = pay->productId;
            r.success = pay->isSuccess;
        } else if (auto* ads = dynamic_cast<const bistro::AdsMessage*>(&m)) {
            r.type = static_cast<int>(ads->type);
            r.success = ads->isSuccess;
        } else if (auto* share = dynamic_cast<const bistro::ShareMessage*>(&m)) {
            r.type = static_cast<int>(share->type);
            r.success = share->isSuccess;
        } else if (auto* real = dynamic_cast<const bistro::RealNameMessage*>(&m)) {
            r.success = real->isSuccess;
        }
        // The copy holds its own strings, so a test can read it after the raise has ended and the
        // payload is gone.
        all.push_back(r);
    }
    std::vector<GameEventBus::Subscription> subs;
};

// The installed backend, noting each request first.
class NotingBackend : public bistro::SDKBase {
public:
    // The notes are held by reference and belong to the fixture, so they must outlive the backend.
    // Each override writes its note before calling the base, because the base may answer within
    // the same call; the note is then already there when listeners run.
    NotingBackend(ZappzSDKManager& facade, std::vector<std::string>& notes) : SDKBase(facade), notes_(notes) {}
    // A note is the method's name, one space and the argument, the form that Requests takes apart
    // again.
    void Init(const std::string& json) override { notes_.push_back("Init " + json); SDKBase::Init(json); }
    void Login(int type) override { notes_.push_back("Login " + std::to_string(type)); SDKBase::Login(type); }
    void doShare(const std::string& json) override { notes_.push_back("doShare " + json); SDKBase::doShare(json); }
    void doReport(const std::string& json) override { notes_.push_back("doReport " + json); SDKBase::doReport(json); }
    void doSendServer(const std::string& json) override {
        notes_.push_back("doSendServer " + json);
        SDKBase::doSendServer(json);
    }
    void doOpenRealName(const std::string& json) override {
        notes_.push_back("doOpenRealName " + json);
        SDKBase::doOpenRealName(json);
    }
    void doLoginRealName(const std::string& json) override {
        notes_.push_back("doLoginRealName " + json);
        SDKBase::doLoginRealName(json);
    }

private:
    std::vector<std::string>& notes_;
};

// Both scenes are built by this one function, so tests can tell them apart only by their index.
inline void BuildCameraScene() {
    engine::SceneObject* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
}

class SDKFixture : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        // The base comes first because the lines below already use app().
        HeadlessFixture::SetUp();
        RegisterContent();
        app().scenes().RegisterScene(0, "Title", BuildCameraScene);
        app().scenes().RegisterScene(1, "Hub", BuildCameraScene);
        // The bus is reached through a static instance, so it is emptied here lest listeners from
        // an earlier test hear this one's messages.
        GameEventBus::GetInstance()->Dispose();

        auto language = std::make_shared<bistro::LanguageLoader>();
        // The tests compare the box's text with the en-US entry of Quit_Tip. The keys must match
        // those the code asks for letter by letter, Network_No_Connet included.
        language->ChangeGameRecordData(Json::parse(R"({
            "Quit_Tip": {"en-US": "Do you want to quit?", "Zh-CN": "确定退出游戏吗？"},
            "Network_No_Connet": {"en-US": "No connection.", "Zh-CN": "网络未连接。"}
        })"));
        auto suite = std::make_shared<bistro::SuiteLoader>();
        // Each item serves a case of the lost-order tests: 11 and 12 give their param as gold, 13
        // has a param that is no number, 31 adds patience and 41 gives five hearts. Changing a
        // param changes the expected effects there.
        suite->ChangeGameRecordData(Json::parse(R"({
            "skinSuite": {"configData": {}},
            "consumeItem": {"configData": {
                "consumeItem_11": {"refId": "consumeItem_11", "name": "n", "onestoreRefId": "o", "price": 6, "param": "2000"},
                "consumeItem_12": {"refId": "consumeItem_12", "name": "n", "onestoreRefId": "o", "price": 30, "param": "12000"},
                "consumeItem_13": {"refId": "consumeItem_13", "name": "n", "onestoreRefId": "o", "price": 98, "param": "lots"},
                "consumeItem_31": {"refId": "consumeItem_31", "name": "n", "onestoreRefId": "o", "price": 3, "param": "1"},
                "consumeItem_41": {"refId": "consumeItem_41", "name": "n", "onestoreRefId": "o", "price": 1, "param": "5"}
            }}
        })"));
        bistro::LoaderMap loaders;
        loaders[bistro::LanguageLoader::File_Name] = language;
        loaders[bistro::SuiteLoader::File_Name] = suite;
        // The map is moved from here, so loaders must not be read afterwards.
        bistro::GameDataManager::GetInstance().RegisterLoader(std::move(loaders));

        // A step follows the load so that the title is in place before the test body begins.
        app().scenes().LoadScene(0);
        Step();
    }
    void TearDown() override {
        GameEventBus::GetInstance()->Dispose();
        HeadlessFixture::TearDown();
    }

    // The facade as the application core sets it up, with the noting backend installed.
    ZappzSDKManager* Facade() {
        // This only installs the factory; the backend appears with InitData, so a test can still
        // set hooks or check the state without a backend in between. The factory captures the
        // fixture, whose requests list the backend writes to.
        ZappzSDKManager* sdk = ZappzSDKManager::GetInstance();
        sdk->SetBackendFactory([this](ZappzSDKManager& f) { return std::make_unique<NotingBackend>(f, requests); });
        return sdk;
    }
    // An answer as the phone sends it: by name to the facade's object.
    bool Answer(const std::string& method, const std::string& text) {
        // The result tells whether the call found its target, not whether the answer was accepted:
        // a refused login still returns true.
        return engine::SendMessage(ZappzSDKManager::Tag, method, text);
    }
    // The request notes that begin with a word.
    std::vector<std::string> Requests(const std::string& word) const {
        // The space after the word belongs to the match, so "Login" cannot pick up a longer method
        // name that starts the same way. For the note "Login 2" the returned part is "2".
        std::vector<std::string> out;
        for (const auto& r : requests)
            if (r.rfind(word + " ", 0) == 0) out.push_back(r.substr(word.size() + 1));
        return out;
    }

    Recorder recorder;
    std::vector<std::string> requests;
};

}  // namespace sdk_test
