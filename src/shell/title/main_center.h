// The title screen's controller: listens for the SDK's init and login answers, loads the player data
// when the platform allows it, plays the splash logos of the distribution channel, then shows the
// welcome view whose button opens the hub. Where the platform demands a login it shows the login
// view until one succeeds.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "platform/bus/game_event_bus.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace bistro {

struct LoginMessage;
class UserPrivacyWindow;
class WelcomeEffect;

class MainCenter : public engine::Component {
public:
    // Seconds of the maker's logo: fade in, hold, fade out.
    static constexpr float Logo_Fade_In = 1.0f;
    static constexpr float Logo_Hold = 1.0f;
    static constexpr float Logo_Fade_Out = 1.0f;
    // The channel logo of channel 11: wait, fade in, hold, fade out.
    static constexpr float Bili_Wait = 1.0f;
    static constexpr float Bili_Fade_In = 0.5f;
    static constexpr float Bili_Hold = 0.5f;
    static constexpr float Bili_Fade_Out = 0.1f;
    // Seconds from the end of the splash to the "TextTips" notice.
    static constexpr float Text_Tips_Delay = 1.7f;
    static constexpr const char* Bili_Logo_Path = "UI/Logo/BiliLogo";
    static constexpr const char* Welcome_Menu_Pack = "UI/WelcomeMenu";

    // The one controller; an instance whose object was destroyed counts as none.
    static engine::Ref<MainCenter> instance;

    // Set in the scene; every path below is relative to it.
    engine::Ref<engine::SceneObject> canvasTransform;
    engine::Ref<engine::SceneObject> loginView;        // "LoginView"
    engine::Ref<WelcomeEffect> welcomeEffect;          // on "WelcomeView/Effect"
    engine::Ref<engine::SceneObject> splash;           // "Splash"
    engine::Ref<engine::Image> logo;                   // "Splash/Bg/Logo", the maker's logo
    bool isSplashFinish = false;
    engine::Ref<UserPrivacyWindow> userPrivacyWindow;  // on "UserPrivacyWindow"

    // The bus handler: Login (2) and Init (1).
    void ReceveMsg(int key, const engine::BusMessage& message);
    // The SDK facade has stored its init answer.
    void OnInit();
    void OnLogin(const LoginMessage& message);
    void StartSplash();
    // Waits intervalTime, then fades the maker's logo in and out; the welcome view follows.
    void ShowCorvanelLogo(float intervalTime);
    // Binds the login buttons and adapts the login view to the channel; only where a login is needed.
    void InitLoginView();
    // Where a login is needed, the login view shows exactly while nobody is logged in.
    void CheckLoginView();
    void CheckQQADS();
    void CheckQQStartAds() { CheckQQADS(); }
    WelcomeEffect* GetWelcomeEffect() const;
    // The welcome button: the hub, once the platform lets the player in.
    void OnWelcome();

protected:
    // Registers on the event bus; this must happen before the scene's Loader makes the core.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindParts();
    void FinishSplash(bool tipsOnThisChannel);
    void ShowTextTipsLater();
    void BindLogin(const char* path, int loginType);

    GameEventBus::Subscription loginListener_;
    GameEventBus::Subscription initListener_;
    bool loginBound_ = false;
};

}  // namespace bistro
