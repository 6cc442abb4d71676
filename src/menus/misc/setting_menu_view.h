// The settings board: switches for the music and the sound effects (acting at once, stored by the
// application core), the language list (a choice is stored and the game closes, to start again in
// the new language), the fit-screen switch for phones with a notch, the credits, a log-out button
// where the platform wants one, the save version and a line about the device. It slides down from
// above; a request while it slides turns it around.
//
// Registered children (uiList): "Content", "TitleText", "VersionText", the information blocks
// "Chinese", "TraditionalChinese", "English", "MusicBtn", "SFXBtn" (each with "TextImg_1" and
// "TextImg_2"), the word pictures "BubbleTxtImg", "UploadTxtImg", "DownloadTxtImg",
// "LanguageTxtImg", "ThankTxtImg", "FixScreenTxtImg", and the overlays "LanguageView" and
// "ThankView". The language buttons are the children "LanguageBtn_<number>" of
// "LanguageView/BtnView/Viewport/Content/GridLayout", each with "Image_2" (the mark), "Text" and
// "Button" (its hit area).
#pragma once

#include <string>

#include "engine/core/math.h"
#include "framework/mvc/mvc_view.h"
#include "menus/misc/hub_panel.h"
#include "shell/config/language_type.h"

namespace engine {
class SceneObject;
}

namespace bistro {

class SettingMenuView : public MVCView {
public:
    static constexpr float Hidden_Y = 1900.0f;
    static constexpr float Slide_Time = 0.25f;
    static constexpr const char* Language_Button_Prefix = "LanguageBtn_";
    // Below "LanguageView".
    static constexpr const char* Language_Grid_Path = "BtnView/Viewport/Content/GridLayout";
    static constexpr const char* Credits_List_Path = "Content/ScrollView/Viewport/Content";
    static constexpr const char* Language_Switch_Tip = "Language_Switch_Tip";
    // Label colours of the marked language, of a selectable one and of one without texts.
    static constexpr engine::Color Marked_Color{246 / 255.0f, 230 / 255.0f, 205 / 255.0f, 1};
    static constexpr engine::Color Plain_Color{145 / 255.0f, 80 / 255.0f, 36 / 255.0f, 1};
    static constexpr engine::Color Unavailable_Color{145 / 255.0f, 80 / 255.0f, 36 / 255.0f, 0.35f};

    // The body has slid in and not yet started out.
    bool isMenuIn = false;
    engine::Ref<engine::SceneObject> Background;  // "Content/Background"

    void ShowView(MVCOutputData* record) override;
    void HideView() override;
    void HandleMessage(const std::string& /*message*/, const std::string& /*parameter*/, MVCOutputData* /*record*/) override {}
    void DestroyOther() override { slide_.Kill(); }

    bool IsMenuIn() const { return isMenuIn; }
    // Shown or sliding in.
    bool IsOpen() const { return open_; }
    bool IsMoving() const { return slide_.Moving(); }

    // ---- Bound in the template ----
    void OnMusicBtnClicked();
    void OnSFXBtnClicked();
    void OnLanguageBtnClicked(bool isShow);
    void OnFixScreenClicked();
    void OnThankBtnClicked(bool isShow);
    void OnUploadBtnClicked();
    void OnDownloadBtnClicked();
    void OnLoginOutClicked();
    // A language button; its language is the number after the last "_" of its name.
    void OnChooseLanguage(engine::SceneObject* chooseObj);

    void RefreshMusic();
    void RefreshSFX();

    // "V1.2.6" for the stored version "1_2_6".
    static std::string VersionText(const std::string& storedVersion);
    // The character skin and the word layout follow the language: Chinese shows a word before the
    // switch's on/off word.
    static bool ShowsSwitchName(LanguageType language);
    // Whether the language table holds texts of the language (only those can be chosen).
    static bool HasTexts(LanguageType language);
    // The text of "Language_Switch_Tip" in the language left, then in the one chosen.
    static std::string SwitchTip(LanguageType before, LanguageType chosen);
    // The device line: model, screen size, device type and, outside release builds, the user id.
    static std::string DeviceLine(const std::string& model, engine::Vec2 screen, const std::string& deviceType,
                                  const std::string& userId);

protected:
    void Start() override;

private:
    void EnsureStarted();
    void Layout();
    void FillLanguageList();
    void MarkLanguage(engine::SceneObject* button, bool marked, bool available);
    void RefreshSwitch(const char* name, bool on, const char* nameWord);
    void RefreshFitScreen();
    engine::SceneObject* Child(const std::string& name) const;
    engine::SceneObject* UnderBackground(const std::string& path) const;
    static void PlayClick();

    PanelSlide slide_;
    bool started_ = false;
    bool open_ = false;
};

}  // namespace bistro
