/*
 * Runs the settings board: a one-time setup fixes the texts, layout and blocks that depend on the
 * language or platform, and every showing then refreshes the rest and slides the board in. The
 * settings themselves live in the GameManager; a handler changes them there and then redraws its
 * switch from the stored value, so the view keeps no copy. Showing and hiding share one slide, and
 * the controller hears of either only when the slide arrives. Languages are identified by the
 * number at the end of a button's name, and choosing one stores it and offers to quit the game.
 */
#include "menus/misc/setting_menu_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/store/pref_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/comon_audio.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/mvc/mvc_message.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/language_loader.h"
#include "shell/game_manager.h"
#include "shell/save/version_manager.h"

namespace bistro {

namespace {

using engine::SceneObject;

GameManager* Core() { return GameManager::instance.get(); }

LanguageType Language() { return GameManager::CurrentLanguage(); }

void SetActive(SceneObject* obj, bool on) {
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

void SetLocal(SceneObject* obj, engine::Vec3 at) {
    if (obj) obj->transform().SetLocalPosition(at);
}

engine::Text* LabelOf(SceneObject* obj) { return obj ? obj->GetComponent<engine::Text>() : nullptr; }

// The number after the last "_" of a name; 0 when there is none.
int NumberAfterLastUnderscore(const std::string& name) {
    // "Btn_12" gives 12, while "Btn", "Btn_" and "Btn_1a" give 0.
    const std::size_t cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return 0;
    int number = 0;
    for (std::size_t i = cut + 1; i < name.size(); ++i) {
        // The limit is tested before each digit is added, so the number cannot grow past 10009 and
        // a long row of digits gives 0 instead of overflowing.
        if (name[i] < '0' || name[i] > '9' || number > 1000) return 0;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

}  // namespace

// ---- Pure look-ups ----

std::string SettingMenuView::VersionText(const std::string& storedVersion) {
    // A stored "1_2_3" becomes "V1.2.3"; an empty version leaves just "V".
    std::string text = storedVersion;
    std::replace(text.begin(), text.end(), '_', '.');
    return "V" + text;
}

bool SettingMenuView::ShowsSwitchName(LanguageType language) {
    // Only the two Chinese languages show the switch's name beside its on or off word;
    // RefreshSwitch moves the word accordingly.
    return language == LanguageType::zh_CN || language == LanguageType::zh_TW;
}

bool SettingMenuView::HasTexts(LanguageType language) {
    auto texts = GameDataManager::GetInstance().GetLoader<LanguageLoader>(LanguageLoader::File_Name);
    // Without the language table no language counts as having texts, so the list offers none to
    // choose.
    return texts && texts->HasTexts(language);
}

std::string SettingMenuView::SwitchTip(LanguageType before, LanguageType chosen) {
    auto texts = GameDataManager::GetInstance().GetLoader<LanguageLoader>(LanguageLoader::File_Name);
    // Each text is looked up in its own language, not in the current one. A missing table gives
    // two empty texts, and the tip then falls back to its own key.
    const std::string was = texts ? texts->GetContentText(Language_Switch_Tip, before) : std::string();
    const std::string now = texts ? texts->GetContentText(Language_Switch_Tip, chosen) : std::string();
    if (now.empty()) return was.empty() ? std::string(Language_Switch_Tip) : was;
    // Both texts are joined by a blank line, the language being left first. When the first is
    // empty or the two are equal, the text appears once.
    return was.empty() || was == now ? now : was + "\n\n" + now;
}

std::string SettingMenuView::DeviceLine(const std::string& model, engine::Vec2 screen, const std::string& deviceType,
                                        const std::string& userId) {
    // An account id is for the developers' eyes only: a release build never shows it.
    const std::string account = GameManager::isRelease ? std::string() : userId;
    // Screen sizes lose their fraction. Model "A" at 1080 by 1920 in a release build gives
    // "设备信息:A,1080 X 1920,Desktop, ", with nothing after the last comma.
    return fmt::format("设备信息:{},{} X {},{},{} ", model, static_cast<int>(screen.x), static_cast<int>(screen.y),
                       deviceType, account);
}

// ---- Lookups ----

SceneObject* SettingMenuView::Child(const std::string& name) const {
    // A missing child is only worth a debug line; the callers go on with null.
    SceneObject* obj = FindChildInDict(name);
    if (!obj) engine::Log::Debug("SettingMenuView: no child {}", name);
    return obj;
}

SceneObject* SettingMenuView::UnderBackground(const std::string& path) const {
    // Gives null until EnsureStarted has found the board, so anything that uses it must run after
    // that step.
    SceneObject* background = Background.get();
    return background ? background->Find(path) : nullptr;
}

void SettingMenuView::PlayClick() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

// ---- Once per hub scene ----

void SettingMenuView::Start() { EnsureStarted(); }

void SettingMenuView::EnsureStarted() {
    // Both Start and ShowView come through here, in either order, and the first one does the work.
    if (started_) return;
    started_ = true;
    SceneObject* content = Child("Content");
    // 1. The board and its title.
    Background = content ? content->Find("Background") : nullptr;
    MVCView::SetFontPack(Child("TitleText"), "SettingMenu_Title");
    // 2. The information block of the language.
    const LanguageType language = Language();
    const char* block = language == LanguageType::zh_CN   ? "Chinese"
                        : language == LanguageType::zh_TW ? "TraditionalChinese"
                                                          : "English";
    // The names are compared as strings, since comparing the two char pointers would test
    // addresses rather than text.
    for (const char* name : {"Chinese", "TraditionalChinese", "English"}) SetActive(Child(name), name == std::string(block));
    // 3. The save version.
    VersionManager* versions = Core() ? Core()->GetVersionManager() : nullptr;
    if (engine::Text* version = LabelOf(Child("VersionText")))
        version->text = VersionText(versions ? versions->GetPlayerVersion() : std::string());
    // 4. The layout.
    Layout();
    // 5. German words are wider: the on/off words grow.
    if (language == LanguageType::de_DE)
        for (const char* path : {"MusicBtn/TextImg_2", "SFXBtn/TextImg_2"})
            if (SceneObject* word = UnderBackground(path)) word->transform().SetLocalScale({1.3f, 1.3f, 1});
    // 6. Channels that may ask for the information block to stay hidden.
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    if (sdk) {
        const SDKChannel channel = sdk->curSDKChannel;
        // The metadata is asked for only on these channels. The answer "Yes" switches off the
        // block that step 2 has just switched on, so this has to come later.
        const bool asks = channel == SDKChannel::YiJie_Pelnor || channel == SDKChannel::YiJie_Single_Pelnor ||
                          channel == SDKChannel::YiJie_Corvanel || channel == SDKChannel::AnySDK_Corvanel;
        if (asks && sdk->doGetMetaData("isHideSettingInfo") == "Yes") SetActive(Child(block), false);
    }
    // 7. The device line.
    engine::Application& app = engine::Application::Current();
    // The account id is empty without an SDK manager, and the line goes to the log even when the
    // board has no label for it.
    const std::string line = DeviceLine(app.device().Model(), app.device().ScreenSize(), "Desktop", sdk ? sdk->userId : "");
    if (engine::Text* device = LabelOf(UnderBackground("DeviceInfo"))) device->text = line;
    engine::Log::Debug("{}", line);
}

void SettingMenuView::Layout() {
    SceneObject* background = Background.get();
    // Every position below belongs to a child of the background, so without it there is nothing to
    // lay out.
    if (!background) {
        engine::Log::Error("SettingMenuView: the settings have no Content/Background");
        return;
    }
    SetLocal(background, {0, -35, 0});
    if (SceneObject* bg = UnderBackground("BG")) {
        SetLocal(bg, {0, 80, 0});
        if (auto* rect = bg->GetComponent<engine::RectTransform>()) rect->sizeDelta = {800, 1300};
    }
    const struct {
        const char* name;
        engine::Vec3 at;
    } places[] = {{"TitleText", {55, 665, 0}},     {"VersionText", {80, 140, 0}},    {"Didovaz", {-220, 200, 0}},
                  {"Bubble", {-85, 235, 0}},       {"MultiLanguage", {0, 225, 0}},   {"LanguageBtn", {-170, -110, 0}},
                  {"FitScreenBtn", {170, -110, 0}}, {"MusicBtn", {-175, -300, 0}},   {"SFXBtn", {170, -300, 0}},
                  {"ThankBtn", {87, 215, 0}},      {"DeviceInfo", {0, -510, 0}}};
    // The positions are local to the background, so they move along with its offset of -35. A name
    // the board does not have is skipped by SetLocal.
    for (const auto& place : places) SetLocal(UnderBackground(place.name), place.at);
    // Upload and download stay hidden whatever the SDK says; only the logout button depends on it.
    SetActive(UnderBackground("UploadBtn"), false);
    SetActive(UnderBackground("DownloadBtn"), false);
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    // Without an SDK manager the logout button is hidden as well.
    const bool logout = sdk && sdk->isNeedLogout;
    SceneObject* loginOut = UnderBackground("LoginOutBtn");
    SetActive(loginOut, logout);
    if (logout)
        if (engine::Text* text = LabelOf(loginOut ? loginOut->Find("Text") : nullptr))
            text->text = CommonUtils::GetStr(LocalString::TryGet("LoginOut"));
}

// ---- Showing and hiding ----

void SettingMenuView::ShowView(MVCOutputData* /*record*/) {
    // The hub may show the settings before Start has run, and the steps below need the board to be
    // found and laid out.
    EnsureStarted();
    SceneObject* content = Child("Content");
    if (!content) return;
    // 1.
    content->SetActive(true);
    // Two states are kept: open_ turns true at once, isMenuIn only when the board has arrived. A
    // HideView during the slide drops it, and ShowedView is then not sent.
    isMenuIn = false;
    open_ = true;
    // 2. The word pictures of the current language.
    const struct {
        const char* child;
        const char* word;
    } words[] = {{"BubbleTxtImg", "SettingMenu_TipWord"},        {"UploadTxtImg", "SettingMenu_ButtonWord_1"},
                 {"DownloadTxtImg", "SettingMenu_ButtonWord_2"}, {"LanguageTxtImg", "SettingMenu_ButtonWord_3"},
                 {"ThankTxtImg", "SettingMenu_ButtonWord_4"},    {"FixScreenTxtImg", "SettingMenu_ButtonWord_5"}};
    for (const auto& w : words) MVCView::SetFontPack(Child(w.child), w.word);
    // 3. The slide in, reported when it arrives.
    content->transform().SetLocalPosition({0, Hidden_Y, 0});
    engine::Ref<SettingMenuView> self(this);
    slide_.To(content, 0, Slide_Time, [self] {
        if (SettingMenuView* view = self.get()) {
            // Set before the message goes out, so whoever handles ShowedView already finds the
            // menu in.
            view->isMenuIn = true;
            view->DispatchMessage(MVCMessage::ShowedView);
        }
    });
    // 4. The language list, the credits' title and the switches.
    FillLanguageList();
    if (SceneObject* thank = Child("ThankView"))
        MVCView::SetFontPack(thank->Find("Content/TitleBG/Image_Text"), "SettingMenu_Title_3");
    RefreshMusic();
    RefreshSFX();
    RefreshFitScreen();
}

void SettingMenuView::HideView() {
    SceneObject* content = Child("Content");
    if (!content) return;
    isMenuIn = false;
    open_ = false;
    engine::Ref<SettingMenuView> self(this);
    // Starts from wherever the board stands, so a half-finished slide in turns around without a
    // jump. The content object stays active after it arrives.
    slide_.To(content, Hidden_Y, Slide_Time, [self] {
        if (SettingMenuView* view = self.get()) view->DispatchMessage(MVCMessage::HiddenView);
    });
}

// ---- Language list ----

void SettingMenuView::FillLanguageList() {
    SceneObject* view = Child("LanguageView");
    if (!view) return;
    MVCView::SetFontPack(view->Find("BG/Image_Text"), "SettingMenu_Title_2");
    SceneObject* grid = view->Find(Language_Grid_Path);
    if (!grid) {
        engine::Log::Error("SettingMenuView: the language list has no {}", Language_Grid_Path);
        return;
    }
    // An int, so that it can be compared with the numbers in the button names; a button without a
    // number counts as 0.
    const int current = static_cast<int>(Language());
    engine::Ref<SettingMenuView> self(this);
    for (int i = 0; i < grid->childCount(); ++i) {
        SceneObject* button = grid->GetChild(i);
        const int number = NumberAfterLastUnderscore(button->name());
        if (SceneObject* hit = button->Find("Button"))
            if (auto* click = hit->GetComponent<engine::Button>()) {
                // Bound afresh on every showing, once.
                click->onClick.RemoveAllListeners();
                engine::Ref<SceneObject> chosen(button);
                click->onClick.AddListener([self, chosen] {
                    if (SettingMenuView* v = self.get()) v->OnChooseLanguage(chosen.get());
                });
            }
        // The number is checked before the cast, so only a valid language reaches the text table.
        const bool available = IsLanguageTypeNumber(number) && HasTexts(static_cast<LanguageType>(number));
        MarkLanguage(button, number == current, available);
    }
}

void SettingMenuView::MarkLanguage(SceneObject* button, bool marked, bool available) {
    if (!button) return;
    SetActive(button->Find("Image_2"), marked);
    // Marked wins over availability: the current language keeps the marked colour even if it has
    // no texts.
    if (engine::Text* label = LabelOf(button->Find("Text")))
        label->color = marked ? Marked_Color : available ? Plain_Color : Unavailable_Color;
    // A language without texts cannot be chosen: its hit area stays off.
    SetActive(button->Find("Button"), !marked && available);
}

void SettingMenuView::OnChooseLanguage(SceneObject* chooseObj) {
    if (!chooseObj) return;
    // 1.
    const int number = NumberAfterLastUnderscore(chooseObj->name());
    GameManager* core = Core();
    // Tapping the language already stored does nothing: no box, no sound.
    if (!core || number == static_cast<int>(core->GetLanguageType())) return;
    // Checked again here although MarkLanguage switches off the hit area of such a button, since
    // the method is public to other callers through the chosen object.
    if (!IsLanguageTypeNumber(number) || !HasTexts(static_cast<LanguageType>(number))) {
        engine::Log::Warning("SettingMenuView: language {} has no texts; not chosen", number);
        return;
    }
    // 2. Stored first; the box's only button closes the game, which starts again in it. The box
    // says so in the language left and in the one chosen, so that a player who tapped the wrong
    // one still reads it.
    const LanguageType before = core->GetLanguageType();
    const auto chosen = static_cast<LanguageType>(number);
    core->SetLanguageType(chosen);
    // Written out before the box opens, so the choice is kept even if the game is closed in some
    // other way than by its button.
    engine::Application::Current().prefs().Flush();
    if (PopUpWindow* box = PopUpWindow::GetInstance())
        box->ShowConfirmWindowWithText(SwitchTip(before, chosen), [] { engine::Application::Current().Quit(); });
    // 3. The marks.
    if (SceneObject* view = Child("LanguageView"))
        if (SceneObject* grid = view->Find(Language_Grid_Path))
            for (int i = 0; i < grid->childCount(); ++i) {
                SceneObject* button = grid->GetChild(i);
                const int n = NumberAfterLastUnderscore(button->name());
                // Marks by the number just chosen. The chosen button loses its hit area and the
                // former one regains it if it has texts, so the player can still change back.
                MarkLanguage(button, n == number, IsLanguageTypeNumber(n) && HasTexts(static_cast<LanguageType>(n)));
            }
    // 4.
    PlayClick();
}

// ---- Switches ----

void SettingMenuView::RefreshSwitch(const char* name, bool on, const char* nameWord) {
    SceneObject* button = UnderBackground(name);
    if (!button) return;
    SceneObject* word = button->Find("TextImg_2");
    // The word is a picture from the current language's font pack, picked anew at each refresh.
    MVCView::SetFontPack(word, on ? "SettingMenu_Word_On" : "SettingMenu_Word_Off");
    SetActive(word, true);
    SceneObject* title = button->Find("TextImg_1");
    if (ShowsSwitchName(Language())) {
        MVCView::SetFontPack(title, nameWord);
        SetActive(title, true);
        // With the name shown the word moves right to x 74 to make room; alone it sits at x 40.
        SetLocal(word, {74, 3, 0});
    } else {
        SetActive(title, false);
        SetLocal(word, {40, 3, 0});
    }
    // The switch's face says on or off at a glance as well.
    CommonUtils::GrayButtonOrNot(button->Find("Face"), !on);
}

void SettingMenuView::RefreshMusic() {
    GameManager* core = Core();
    // Without a GameManager the switch is drawn as off.
    RefreshSwitch("MusicBtn", core && core->IsOpenMusic, "SettingMenu_Word_BGM");
}

void SettingMenuView::RefreshSFX() {
    GameManager* core = Core();
    RefreshSwitch("SFXBtn", core && core->IsOpenSFX, "SettingMenu_Word_SoundEffect");
}

void SettingMenuView::RefreshFitScreen() {
    GameManager* core = Core();
    SetActive(UnderBackground("FitScreenBtn/Tick"), core && core->isIphoneX);
}

void SettingMenuView::OnMusicBtnClicked() {
    GameManager* core = Core();
    if (!core) return;
    // The setting changes first; the scene's music and the switch's picture are then brought in
    // line with it.
    core->SetupMusic();
    if (ComonAudio* music = ComonAudio::instance.get()) music->CheckCrtScenePlay();
    RefreshMusic();
    PlayClick();
}

void SettingMenuView::OnSFXBtnClicked() {
    GameManager* core = Core();
    if (!core) return;
    core->SetupSFX();
    RefreshSFX();
    // Heard only when the switch is now on.
    PlayClick();
}

// ---- Other handlers ----

void SettingMenuView::OnLanguageBtnClicked(bool isShow) {
    SetActive(Child("LanguageView"), isShow);
    PlayClick();
}

void SettingMenuView::OnThankBtnClicked(bool isShow) {
    SceneObject* thank = Child("ThankView");
    SetActive(thank, isShow);
    // On closing, the credits list goes back to y 375, so the next opening begins at the same
    // place however far it had moved.
    if (!isShow)
        if (SceneObject* list = thank ? thank->Find(Credits_List_Path) : nullptr) list->transform().SetLocalPosition({0, 375, 0});
    PlayClick();
}

void SettingMenuView::OnFixScreenClicked() {
    engine::Log::Debug("SettingMenuView::OnFixScreenClicked");
    GameManager* core = Core();
    if (!core) return;
    // The mode is changed before the hub is told, since the top bar, the buttons and the ready
    // menu are to be arranged for the new one. Without a live hub only the tick on the board is
    // updated.
    core->SwichIphoneX();
    if (PassCenter* hub = PassCenter::Live()) {
        if (GamePassManager* nav = hub->gamePassManager.get()) {
            nav->ShowTopBar();
            nav->ShowAllButtons();
        }
        if (GameReadyMenuManager* ready = hub->gameReadyMenuManager.get()) ready->CheckInitIphoneX();
    }
    RefreshFitScreen();
    PlayClick();
}

void SettingMenuView::OnUploadBtnClicked() {
    // The click is played whether or not there is a GameManager to do the upload; the download
    // below behaves alike.
    if (GameManager* core = Core()) core->Upload();
    PlayClick();
}

void SettingMenuView::OnDownloadBtnClicked() {
    if (GameManager* core = Core()) core->Download();
    PlayClick();
}

void SettingMenuView::OnLoginOutClicked() {
    // Without an SDK manager nothing happens, and unlike the other handlers this one plays no
    // click.
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get()) sdk->Logout();
}

}  // namespace bistro
