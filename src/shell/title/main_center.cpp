/*
 * Runs the title screen from the splash to the tap that enters the game. Awake finds the parts and
 * starts listening; the SDK's init answer then starts the splash and prepares the login buttons,
 * and a successful login loads the player data. The splash variants end alike, with the splash
 * hidden and the welcome effect shown. A tap on the welcome button enters the game once the tables
 * are loaded and the facade agrees. The facade, the core and the title's parts may each be absent,
 * so they are tested where they are used.
 */
#include "shell/title/main_center.h"

#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/ui/common_interface.h"
#include "framework/ui/string_table.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_channel.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/scene_constant.h"
#include "shell/game_manager.h"
#include "shell/save/player_money_data.h"
#include "shell/title/user_privacy_window.h"
#include "shell/title/welcome_effect.h"

namespace bistro {

// Set in Awake and cleared in OnDestroy, there only when it still points to the object being
// destroyed.
engine::Ref<MainCenter> MainCenter::instance;

namespace {

ZappzSDKManager* Facade() { return ZappzSDKManager::instance.get(); }

// Null when the root, the object or its Button is missing, so callers need just one test.
engine::Button* ButtonAt(engine::SceneObject* root, const char* path) {
    engine::SceneObject* obj = root ? root->Find(path) : nullptr;
    return obj ? obj->GetComponent<engine::Button>() : nullptr;
}

void SetActive(engine::SceneObject* root, const char* path, bool on) {
    // The name declared in the condition also covers the else: a missing root and a missing path
    // both end in the log line.
    if (engine::SceneObject* obj = root ? root->Find(path) : nullptr) obj->SetActive(on);
    else engine::Log::Debug("MainCenter: the title has no {}", path);
}

}  // namespace

void MainCenter::Awake() {
    MainCenter* live = instance.get();
    // A controller that is on its way out does not keep the place. When the title is loaded again,
    // the new one may wake before the old one's OnDestroy, which then leaves the new instance
    // alone.
    if (!live || live->destroying() || live->sceneObject()->destroying()) instance = this;
    // Undoes a pause or slow motion that an earlier scene may have left behind.
    engine::Time::SetTimeScale(1);
    FindParts();
    if (engine::SceneObject* view = loginView.get()) view->SetActive(false);
    // The callbacks hold this Ref and test it, since a click or message may come after the
    // controller is gone.
    engine::Ref<MainCenter> self(this);
    if (engine::Button* welcome = ButtonAt(canvasTransform.get(), "WelcomeView/Button"))
        welcome->onClick.AddListener([self] {
            if (self) self->OnWelcome();
        });
    else
        engine::Log::Error("{}: the title has no WelcomeView/Button", name());
    // Before the Loader: the core's start-up raises Init at once, and the bus keeps nothing.
    GameEventBus* bus = GameEventBus::GetInstance();
    auto handler = [self](int key, const engine::BusMessage& message) {
        if (self) self->ReceveMsg(key, message);
    };
    // The returned listeners are kept as members so that OnDestroy can end them; one handler
    // serves both kinds and ReceveMsg tells them apart by key.
    loginListener_ = bus->Listen(SDKMessageKind::Login, handler);
    initListener_ = bus->Listen(SDKMessageKind::Init, handler);
}

void MainCenter::FindParts() {
    engine::SceneObject* canvas = canvasTransform.get();
    if (!canvas) {
        engine::Log::Error("{}: the title controller has no canvas set", name());
        return;
    }
    // Found here even though Start also has the canvas, because the init answer can arrive before
    // Start runs.
    loginView = canvas->Find("LoginView");
    if (engine::SceneObject* effect = canvas->Find("WelcomeView/Effect"))
        welcomeEffect = effect->GetComponent<WelcomeEffect>();
    splash = canvas->Find("Splash");
    if (engine::SceneObject* logoObj = canvas->Find("Splash/Bg/Logo")) logo = logoObj->GetComponent<engine::Image>();
    if (engine::SceneObject* privacy = canvas->Find("UserPrivacyWindow"))
        userPrivacyWindow = privacy->GetComponent<UserPrivacyWindow>();
    if (!welcomeEffect || !splash || !logo)
        engine::Log::Error("{}: the title lacks WelcomeView/Effect, Splash or Splash/Bg/Logo", name());
}

void MainCenter::Start() {
    engine::SceneObject* canvas = canvasTransform.get();
    if (!canvas) return;
    GameDataManager::ChangeContentTextByIdRichLabel(canvas->Find("LoginView/Button/Text"), "Login");
    // The language is known only now that the core has started: the labels take their texts.
    ShowLabelTexts(canvas);
    if (CommonInterface::GetInstance().isIPad())
        if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1;
}

void MainCenter::OnDestroy() {
    loginListener_.Reset();
    initListener_.Reset();
    if (instance.get() == this) instance.Reset();
}

void MainCenter::ReceveMsg(int key, const engine::BusMessage& message) {
    if (key == static_cast<int>(SDKMessageKind::Login)) {
        // The bus hands over only the base type. The cast makes sure that a Login message of
        // another class is logged and not read as one.
        if (const auto* login = dynamic_cast<const LoginMessage*>(&message)) OnLogin(*login);
        else engine::Log::Debug("MainCenter: a Login message without its payload");
    } else if (key == static_cast<int>(SDKMessageKind::Init)) {
        OnInit();
    }
}

void MainCenter::OnInit() {
    ZappzSDKManager* facade = Facade();
    GameManager* core = GameManager::instance.get();
    // Without a login there is no account to wait for, so the data is loaded now. Where a login is
    // needed, OnLogin does it once the account is known.
    if (facade && !facade->isNeedLogin && core) core->LoadPlayerDataAndResource();
    StartSplash();
    InitLoginView();
}

void MainCenter::OnLogin(const LoginMessage& message) {
    ZappzSDKManager* facade = Facade();
    GameManager* core = GameManager::instance.get();
    if (message.loginState && core) {
        // Asked before the load, so that the answer describes the state the login found and not
        // what loading may have stored.
        const bool firstRun = core->IsFirstEnterGame();
        core->LoadPlayerDataAndResource();
        if (facade && GetChannelFeatures(facade->curSDKChannel).serverKeepsGold) {
            PlayerMoneyData* money = core->GetPlayerMoneyData();
            // On such channels the server's total normally replaces the local one. On a first run
            // with gold on the server, the server is set back instead: for a total of 500 it is
            // sent -500 and the local amount stays. On a later run 500 becomes the local total. A
            // first run with a total of 0 takes the second branch and sets 0.
            if (message.totalGold != 0 && firstRun) {
                facade->ModifyGold(-message.totalGold, "卸载游戏后，重置金币");
                if (money) money->ToWrite();
            } else if (money) {
                money->SetGoldCount(message.totalGold);
                money->CommintMoneyRecord();
            }
            facade->CheckDropOderList();
        }
    }
    // Runs after a failed login too, so the view follows the facade's login state in either case.
    CheckLoginView();
}

void MainCenter::StartSplash() {
    ZappzSDKManager* facade = Facade();
    // Without a facade the splash still runs, with the features of this default channel, so the
    // title does not stay behind it.
    const SDKChannel channel = facade ? facade->curSDKChannel : SDKChannel::Office_Taptap;
    const ChannelFeatures features = GetChannelFeatures(channel);
    switch (features.splash) {
        case SplashKind::None:
            // Must be set before CheckQQADS, which does nothing while the splash is unfinished.
            isSplashFinish = true;
            if (engine::SceneObject* s = splash.get()) s->SetActive(false);
            if (WelcomeEffect* welcome = welcomeEffect.get()) welcome->Show();
            CheckQQADS();
            ShowTextTipsLater();
            return;
        case SplashKind::ChannelLogoThenMaker: {
            engine::SceneObject* canvas = canvasTransform.get();
            engine::SceneObject* biliObj = canvas ? canvas->Find("Splash/BiliLogo") : nullptr;
            auto* bili = biliObj ? biliObj->GetComponent<engine::Image>() : nullptr;
            std::vector<engine::SpritePtr> sprites = engine::Resources::Current().LoadAllSprites(Bili_Logo_Path);
            // A missing logo image or sprite must not stop the chain, because only the end of the
            // maker's logo hides the splash. The wait is 0 here, as after the channel's logo.
            if (!bili || sprites.empty()) {
                engine::Log::Debug("MainCenter: no channel logo at {}; the maker's logo follows", Bili_Logo_Path);
                ShowCorvanelLogo(0);
                return;
            }
            bili->sprite = sprites.front();
            bili->SetNativeSize();
            // Made transparent before it is switched on; otherwise the logo would show at full
            // strength during the first wait and then jump to the fade.
            bili->color.a = 0;
            biliObj->SetActive(true);
            engine::Ref<MainCenter> self(this);
            engine::Sequence seq = engine::Sequence::Create();
            seq.AppendInterval(Bili_Wait);
            seq.Append(engine::FadeTo(*bili, 1, Bili_Fade_In));
            seq.AppendInterval(Bili_Hold);
            seq.Append(engine::FadeTo(*bili, 0, Bili_Fade_Out));
            // Hands over to the maker's logo, which finishes the splash. Without this call the
            // title would stay covered.
            seq.AppendCallback([self] {
                if (self) self->ShowCorvanelLogo(0);
            });
            seq.SetLink(sceneObject());
            return;
        }
        case SplashKind::Maker:
            ShowCorvanelLogo(1);
            return;
    }
}

// Waits intervalTime, fades the maker's logo in and out and then calls FinishSplash. The wait is 1
// when this logo comes first and 0 when it follows the channel's.
void MainCenter::ShowCorvanelLogo(float intervalTime) {
    ZappzSDKManager* facade = Facade();
    const bool tips = GetChannelFeatures(facade ? facade->curSDKChannel : SDKChannel::Office_Taptap).showsTextTips;
    engine::Ref<MainCenter> self(this);
    auto finish = [self, tips] {
        if (self) self->FinishSplash(tips);
    };
    engine::Sequence seq = engine::Sequence::Create();
    seq.AppendInterval(intervalTime);
    if (engine::Image* image = logo.get()) {
        seq.Append(engine::FadeTo(*image, 1, Logo_Fade_In));
        seq.AppendInterval(Logo_Hold);
        seq.Append(engine::FadeTo(*image, 0, Logo_Fade_Out));
    } else {
        // Without the image the sequence lasts just as long, so the splash still ends through the
        // same callback and at the same time.
        seq.AppendInterval(Logo_Fade_In + Logo_Hold + Logo_Fade_Out);
    }
    seq.AppendCallback(finish);
    seq.SetLink(sceneObject());
}

// The common end of the splashes that show a logo; the branch without a splash does the same steps
// itself. The flag comes first because CheckQQADS tests it.
void MainCenter::FinishSplash(bool tipsOnThisChannel) {
    isSplashFinish = true;
    if (engine::SceneObject* s = splash.get()) s->SetActive(false);
    if (WelcomeEffect* welcome = welcomeEffect.get()) welcome->Show();
    CheckQQADS();
    if (tipsOnThisChannel) ShowTextTipsLater();
}

void MainCenter::ShowTextTipsLater() {
    engine::Ref<engine::SceneObject> canvas = canvasTransform;
    // The callback holds the canvas and not the controller; if the canvas is gone by then,
    // SetActive only logs.
    engine::DelayedCall(this, Text_Tips_Delay, [canvas] { SetActive(canvas.get(), "TextTips", true); });
}

void MainCenter::BindLogin(const char* path, int loginType) {
    engine::Button* button = ButtonAt(loginView.get(), path);
    if (!button) {
        engine::Log::Debug("MainCenter: the login view has no button {}", path);
        return;
    }
    // The facade is looked up at the click and not kept, so the button works with whichever one is
    // live then.
    button->onClick.AddListener([loginType] {
        if (ZappzSDKManager* facade = Facade()) facade->Login(static_cast<LoginType>(loginType));
    });
}

void MainCenter::InitLoginView() {
    ZappzSDKManager* facade = Facade();
    engine::SceneObject* view = loginView.get();
    if (!facade || !facade->isNeedLogin || !view) return;
    // A second init answer (after a log-out) finds the buttons bound already.
    if (!loginBound_) {
        loginBound_ = true;
        BindLogin("Button", static_cast<int>(LoginType::Login_1));
        BindLogin("QQLoginView/QQBtn", static_cast<int>(LoginType::Login_1));
        BindLogin("QQLoginView/WXBtn", static_cast<int>(LoginType::Login_2));
    }
    // The layout depends on the channel and on the SDK's own info, so it is applied at every init
    // answer, unlike the binding above.
    switch (GetLoginViewLayout(static_cast<int>(facade->curSDKChannel), facade->sdkInfo)) {
        case LoginViewLayout::Hidden: view->SetActive(false); break;
        case LoginViewLayout::HideButton: SetActive(view, "Button", false); break;
        case LoginViewLayout::HideQQLoginView: SetActive(view, "QQLoginView", false); break;
        case LoginViewLayout::SocialSprites: {
            engine::Resources& resources = engine::Resources::Current();
            auto setSprite = [&](const char* path, const char* sprite) {
                engine::SceneObject* obj = view->Find(path);
                auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
                // Both the image and the sprite must be found. If either is missing the button
                // keeps its picture and stays usable.
                if (engine::SpritePtr s = resources.FindSprite(Welcome_Menu_Pack, sprite); image && s) image->sprite = s;
                else engine::Log::Debug("MainCenter: no {} for {}", sprite, path);
            };
            setSprite("QQLoginView/QQBtn", "WelcomeSocialButton_5");
            setSprite("QQLoginView/WXBtn", "WelcomeSocialButton_4");
            SetActive(view, "Button", false);
            break;
        }
        case LoginViewLayout::Unchanged: break;
    }
}

void MainCenter::CheckLoginView() {
    ZappzSDKManager* facade = Facade();
    if (!facade || !facade->isNeedLogin) return;
    // Shown exactly while nobody is logged in. Channels that need no login returned above, and
    // their view stays hidden as Awake left it.
    if (engine::SceneObject* view = loginView.get()) view->SetActive(!facade->loginState);
}

void MainCenter::CheckQQADS() {
    ZappzSDKManager* facade = Facade();
    // Needs all of these at once: the splash over, a facade, a finished login and a channel marked
    // isQQ.
    if (isSplashFinish && facade && facade->loginState && GetChannelFeatures(facade->curSDKChannel).isQQ)
        facade->ShowStartView();
}

WelcomeEffect* MainCenter::GetWelcomeEffect() const { return welcomeEffect.get(); }

void MainCenter::OnWelcome() {
    ZappzSDKManager* facade = Facade();
    GameManager* core = GameManager::instance.get();
    engine::Log::Debug("MainCenter: welcome tapped; real name {}, user \"{}\"", facade && facade->isRealName,
                       facade ? facade->userId : std::string());
    if (!facade || !core) return;
    // This test comes before the facade's, so a player without tables sees the load error and
    // nothing is asked of the SDK.
    if (!core->IsGameDataLoaded()) {
        // The game cannot be played without its tables; the player is told again why.
        core->ShowTableLoadError();
        return;
    }
    // The facade may refuse entry. The product request, the welcome effect and the scene change
    // must stay behind this test.
    if (!facade->CheckCanEnterGame()) return;
    facade->RequestProductsData();
    if (WelcomeEffect* welcome = welcomeEffect.get()) welcome->Enter();
    core->LoadScene(SceneConstant::Scene_Pass);
}

}  // namespace bistro
