// The hub's smaller screens: the gold shop with its three packs, the energy refill window with its
// hearts and ad button, the settings board with its switches, language list and credits, and the
// rate and identity-verification prompts.
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "content/templates/templates.h"
#include "content/templates/ui_parts.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/text/arabic.h"
#include "engine/ui/text.h"
#include "shell/energy/common_energy_fly_obj.h"
#include "shell/energy_bar/common_energy_bar.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/misc/gold_menu_manager.h"
#include "menus/misc/rate_tip_controller.h"
#include "menus/misc/rate_tip_view.h"
#include "menus/misc/recovery_menu.h"
#include "menus/misc/setting_menu_controller.h"
#include "menus/misc/setting_menu_model.h"
#include "menus/misc/setting_menu_view.h"
#include "menus/misc/sign_controller.h"
#include "menus/misc/sign_view.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace P = ui_parts;

constexpr const char* Pack = "UI/Pass/Misc";
constexpr engine::Color kGold{1.0f, 0.82f, 0.3f, 1};

SceneObject* Art(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& sprite) {
    return P::Art(name, parent, size, position, Pack, sprite);
}

SceneObject* Button(const std::string& name, SceneObject* parent, Vec2 size, Vec2 position, const std::string& face) {
    return P::Button(name, parent, size, position, Pack, face);
}

// A ribbon title whose label "Text" is set by the screen.
SceneObject* Ribbon(SceneObject* parent, Vec2 at, int fontSize = 56) {
    // The object is named "Title" and its label "Text", so a screen reaches the label through both
    // names. The outline keeps the cream letters readable on the ribbon.
    SceneObject* title = Art("Title", parent, {640, 130}, at, "Ribbon");
    engine::Text* text = P::CenteredLabel(P::Rect("Text", title, {600, 110}), fontSize, P::kCream);
    text->outlineColor = P::kBrown;
    return title;
}

// ---- Gold shop ----

SceneObject* BuildGoldCell(SceneObject* parent, int number, float y) {
    // Numbers start at 1 and appear in both the cell's name and its coin picture. Three labels
    // here are called "Text", under Left, Right and Right/Gold, so they have to be looked up from
    // their own parent.
    SceneObject* cell = Art(fmt::format("Cell_{}", number), parent, {820, 280}, {0, y}, "ShopCell");
    // The buy button: the pack's coins over its price.
    SceneObject* left = Button("Left", cell, {300, 230}, {-235, 0}, "GreenButton");
    // The pile grows with the pack: 150 by 110 for the first, 170 by 130 for the second, 190 by
    // 150 for the third, which still fits the 300 by 230 button.
    Art("Coins", left, {150.0f + 20 * (number - 1), 110.0f + 20 * (number - 1)}, {0, 30},
        fmt::format("CoinPile_{}", number));
    P::CenteredLabel(P::Rect("Text", left, {280, 70}, {0, -72}), 46, P::kCream)->outlineColor = P::kBrown;
    // What the pack is and how much gold it brings.
    SceneObject* right = P::Rect("Right", cell, {470, 250}, {160, 0});
    engine::Text* about = P::Label(P::Rect("Text", right, {450, 120}, {0, 50}), 34, P::kBrown, false);
    about->alignment = engine::TextAlign::MiddleLeft;
    SceneObject* gold = P::Rect("Gold", right, {450, 90}, {0, -65});
    Art("Coin", gold, {72, 72}, {-180, 0}, "Coin");
    engine::Text* amount = P::Label(P::Rect("Text", gold, {340, 90}, {45, 0}), 60, kGold);
    amount->alignment = engine::TextAlign::MiddleLeft;
    amount->outlineColor = P::kBrown;
    return cell;
}

// Puts the cells under a panel that starts at the manager's hidden height and switched off. No
// listener is added to the close and buy buttons in this builder.
SceneObject* BuildGoldMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched("GoldMenu", parent);
    // The panel hangs below the top bar, whose gold label shows each purchase land.
    SceneObject* content = P::Rect("Content", root, {900, 1180}, {0, GoldMenuManager::Hidden_Y});
    P::Picture(content, Pack, "Board", true);
    Ribbon(content, {0, 560});
    Button("CloseBtn", content, {100, 100}, {400, 560}, "CloseButton");
    // Cells stand at y = 300, -10 and -320; a pitch of 310 with cells 280 high leaves 30 between
    // them. The last one ends at -460, inside the panel's lower edge at -590, so a fourth would
    // not fit.
    for (int i = 1; i <= GoldMenuManager::Cell_Count; ++i) BuildGoldCell(content, i, 300.0f - 310.0f * (i - 1));
    content->SetActive(false);
    // Added last, on the root that stays active, so the manager meets a finished tree even if it
    // looks up its parts at once.
    root->AddComponent<GoldMenuManager>();
    return root;
}


// ---- Settings ----

struct LanguageName {
    // Goes into the name of the language's button, while the place in the grid follows the order
    // of the table. Rows can therefore be reordered without changing which number a button stands
    // for, but a number must not be used twice.
    int number;
    const char* name;  // in the language itself where the game's fonts carry its script
};

constexpr LanguageName Language_Names[] = {
    {1, "English"},         {2, "简体中文"},             {3, "繁體中文"},          {4, "日本語"},
    {5, "한국어"},           {6, "Deutsch"},              {7, "Bahasa Indonesia"}, {8, "Bahasa Melayu"},
    {9, "Tiếng Việt"},      {10, "Thai"},                {11, "Filipino"},        {12, "Burmese"},
    {13, "ລາວ"},            {14, "Hindi"},               {15, "Bengali"},         {16, "اردو"},
    {17, "Tamil"},          {18, "Punjabi"},             {19, "Español"},         {20, "Français"},
    {21, "Italiano"},       {22, "Nederlands"},          {23, "Svenska"},         {24, "Norsk"},
    {25, "Dansk"},          {26, "Suomi"},               {27, "Русский"},         {28, "Polski"},
    {29, "Українська"},     {30, "Čeština"},             {31, "Magyar"},          {32, "العربية"},
    {33, "Türkçe"},         {34, "فارسی"},               {35, "Español (MX)"},    {36, "Português (BR)"},
    {37, "English (CA)"},   {38, "Español (US)"},        {39, "Français (CA)"},
};

// The cells' x below is counted from the middle column, (column - 1), so another number of columns
// needs that formula changed too.
constexpr int Language_Columns = 3;
constexpr Vec2 Language_Cell{240, 90};
constexpr float Language_Gap = 20;

// A word picture of the font pack, set by the view at its own size.
SceneObject* Word(const std::string& name, SceneObject* parent, Vec2 at) {
    // The size is only a start value, and there is no sprite yet. Raycasts are off so that the
    // picture does not take the tap meant for the button under it.
    SceneObject* word = P::Rect(name, parent, {200, 120}, at);
    word->AddComponent<engine::Image>()->raycastTarget = false;
    return word;
}

// Joins a button to a view's method. The object must already carry a Button component, because the
// result of GetComponent is used without a test. The view is held through a Ref and asked for on
// each tap, so fn runs only with a live view and a late tap is dropped.
template <class View = SettingMenuView, class Fn>
void OnTap(SceneObject* button, engine::Ref<View> view, Fn fn) {
    button->GetComponent<engine::Button>()->onClick.AddListener([view, fn] {
        if (View* v = view.get()) fn(*v);
    });
}

// A switch of the board: its face, its icon and the two words (the switch's name in Chinese, and
// on or off).
SceneObject* SwitchButton(const std::string& name, SceneObject* parent, const std::string& icon) {
    // Built at the middle of the board, since the view's layout gives the switches their places.
    // Only the two words' offsets inside the button are fixed here.
    SceneObject* button = Button(name, parent, {330, 150}, {0, 0}, "BigButton");
    Art("Icon", button, {70, 70}, {-115, 0}, icon);
    Word("TextImg_1", button, {-25, 3});
    Word("TextImg_2", button, {40, 3});
    return button;
}

// A board button with an icon and its word picture.
SceneObject* WordButton(const std::string& name, const std::string& wordName, SceneObject* parent,
                        const std::string& icon, Vec2 size = {330, 150}) {
    SceneObject* button = Button(name, parent, size, {0, 0}, "BigButton");
    // Keeps the icon's middle 55 from the left edge at any width: x = -110 for the usual 330, and
    // -35 for the 180 wide credits button.
    Art("Icon", button, {70, 70}, {-size.x * 0.5f + 55, 0}, icon);
    Word(wordName, button, {35, 3});
    return button;
}

SceneObject* InfoBlock(const std::string& name, SceneObject* parent, const std::string& textId) {
    // Each call puts its block in the same place. None of them is hidden by the builder, so they
    // cover one another until all but one are switched off.
    SceneObject* block = Art(name, parent, {700, 210}, {0, 470}, "InfoPanel");
    P::KeyLabel(P::Rect("Text", block, {640, 180}), textId, 28, P::kBrown, false);
    return block;
}

// Builds the language list as an overlay that starts hidden. The board's language button and the
// close button here call the same view method, with true to open and false to close. The language
// cells themselves get no listener in this builder.
SceneObject* BuildLanguageView(SceneObject* content, engine::Ref<SettingMenuView> view) {
    SceneObject* overlay = P::Stretched("LanguageView", content);
    P::Picture(overlay, Pack, "Backdrop", true);
    SceneObject* bg = Art("BG", overlay, {860, 1240}, {0, -20}, "Panel");
    Art("TitleBand", bg, {640, 130}, {0, 560}, "Ribbon");
    Word("Image_Text", bg, {0, 560});
    SceneObject* close = Button("CloseBtn", bg, {100, 100}, {390, 570}, "CloseButton");
    OnTap(close, view, [](SettingMenuView& v) { v.OnLanguageBtnClicked(false); });

    SceneObject* list = Art("BtnView", overlay, {800, 1020}, {0, -60}, "ListBack");
    // Art leaves this to the caller. With it on, a drag that starts in the gap between two cells
    // still lands on the list and can scroll it.
    list->GetComponent<engine::Image>()->raycastTarget = true;
    list->AddComponent<engine::RectMask2D>();
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    SceneObject* viewport = P::Stretched("Viewport", list);
    // Rounds up, so a last row that is not full still gets its height. The 39 names make (39 + 2)
    // / 3 = 13 rows, and the height is 13 * 110 + 20 = 1450, against a window of 1020, which
    // leaves 430 to scroll.
    const int rows = (static_cast<int>(std::size(Language_Names)) + Language_Columns - 1) / Language_Columns;
    const float height = rows * (Language_Cell.y + Language_Gap) + Language_Gap;
    SceneObject* listContent = P::Rect("Content", viewport, {800, height}, {0, 510});
    auto* rect = listContent->GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, y = 510 (half of the window's 1020) puts the content's top
    // at the window's top, so the list opens on its first row. The position is set again after the
    // pivot because it is the pivot's place that the position describes.
    rect->pivot = {0.5f, 1};
    rect->SetAnchoredPosition({0, 510});
    scroll->content = rect;
    scroll->viewport = viewport->GetComponent<engine::RectTransform>();
    // The cells are laid out here, three to a row from the top.
    SceneObject* grid = P::Stretched("GridLayout", listContent);
    int index = 0;
    for (const LanguageName& language : Language_Names) {
        const int row = index / Language_Columns;
        const int column = index % Language_Columns;
        ++index;
        // Measured from the middle of the content, which is why half the height comes in. The
        // fifth name has index 4, so row 1 and column 1: x = 0 and y = 725 - 20 - 45 - 110 = 550.
        // The last row comes to -660 and ends 20 above the content's lower edge.
        const Vec2 at{(column - 1) * (Language_Cell.x + Language_Gap),
                      height * 0.5f - Language_Gap - Language_Cell.y * 0.5f - row * (Language_Cell.y + Language_Gap)};
        SceneObject* cell = Art(fmt::format("{}{}", SettingMenuView::Language_Button_Prefix, language.number), grid,
                                Language_Cell, at, "LangCell");
        // The mark lies between the cell's face and its name, and is hidden on each cell at first.
        Art("Image_2", cell, Language_Cell, {0, 0}, "LangMark")->SetActive(false);
        engine::Text* label = P::CenteredLabel(P::Rect("Text", cell, {Language_Cell.x - 16, Language_Cell.y}), 28,
                                               SettingMenuView::Plain_Color);
        // Drawn left to right: a right-to-left name is put in display order here.
        label->text = engine::ShapeArabic(language.name);
        // Added after the mark and the label, so the invisible hit area lies over the whole cell.
        SceneObject* hit = P::Stretched("Button", cell);
        P::Flat(hit, {0, 0, 0, 0}, true);
        hit->AddComponent<engine::Button>();
    }
    overlay->SetActive(false);
    return overlay;
}

// Same scheme as the language list: a hidden overlay, opened and closed through one view method
// with true or false.
SceneObject* BuildThankView(SceneObject* content, engine::Ref<SettingMenuView> view) {
    SceneObject* overlay = P::Stretched("ThankView", content);
    P::Picture(overlay, Pack, "Backdrop", true);
    SceneObject* panel = Art("Content", overlay, {860, 1240}, {0, -20}, "Panel");
    SceneObject* title = Art("TitleBG", panel, {640, 130}, {0, 560}, "Ribbon");
    Word("Image_Text", title, {0, 0});
    SceneObject* close = Button("CloseBtn", panel, {100, 100}, {390, 570}, "CloseButton");
    OnTap(close, view, [](SettingMenuView& v) { v.OnThankBtnClicked(false); });
    SceneObject* scrollView = P::Rect("ScrollView", panel, {760, 750}, {0, -20});
    scrollView->AddComponent<engine::RectMask2D>();
    // Fully transparent, but it takes taps, so the credits can be dragged from any point of the
    // window.
    P::Flat(scrollView, {0, 0, 0, 0}, true);
    auto* scroll = scrollView->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    SceneObject* viewport = P::Stretched("Viewport", scrollView);
    // The height is fixed and not measured from the text. The window shows 750 of the 1500;
    // credits that grow longer than that need a larger number here and on the label below, or
    // their end cannot be scrolled into view.
    SceneObject* list = P::Rect("Content", viewport, {720, 1500}, {0, 375});
    auto* rect = list->GetComponent<engine::RectTransform>();
    rect->pivot = {0.5f, 1};
    rect->SetAnchoredPosition({0, 375});
    scroll->content = rect;
    scroll->viewport = viewport->GetComponent<engine::RectTransform>();
    engine::Text* credits = P::KeyLabel(P::Rect("Text", list, {720, 1500}), "SettingMenu_Credits", 34, P::kBrown, false);
    // The text starts at the content's top edge, which is where the scroll view opens.
    credits->alignment = engine::TextAlign::UpperCenter;
    overlay->SetActive(false);
    return overlay;
}

// Builds the board, then the two overlays, then the list of objects for the view, and adds the
// model and the controller at the end. The view component comes first because the buttons'
// handlers need a reference to it.
SceneObject* BuildSettingMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched("SettingMenu", parent);
    SceneObject* content = P::Stretched("Content", root);
    // Content is moved to the hidden height but not switched off, unlike in the gold shop, so its
    // objects are active from the start.
    content->transform().SetLocalPosition({0, SettingMenuView::Hidden_Y, 0});
    auto* view = root->AddComponent<SettingMenuView>();
    engine::Ref<SettingMenuView> ref(view);
    // Placed by the view when it starts (its layout), built here in drawing order.
    SceneObject* background = P::Rect("Background", content, {800, 1300});
    SceneObject* bg = Art("BG", background, {800, 1300}, {0, 80}, "SettingBoard");
    // The board takes the taps that land between its buttons, so they do not fall through to what
    // lies behind.
    bg->GetComponent<engine::Image>()->raycastTarget = true;
    Art("TitleRibbon", background, {600, 130}, {55, 665}, "Ribbon");
    SceneObject* title = Word("TitleText", background, {55, 665});
    SceneObject* close = Button("CloseBtn", background, {100, 100}, {370, 690}, "CloseButton");
    // Closing goes through the hub's manager and not through the view, since the manager holds the
    // flag that says the board is open. The hub is looked up at the tap rather than captured. The
    // tap does nothing when there is no live hub, when it has no manager, or when the flag is
    // already down.
    close->GetComponent<engine::Button>()->onClick.AddListener([] {
        PassCenter* hub = PassCenter::Live();
        if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr; nav && nav->isSettingMenuShowed)
            nav->OnClickSettingBtn(true);
    });
    // The view gets all three blocks; the two Chinese ones share one text id and differ only in
    // name.
    SceneObject* english = InfoBlock("English", background, "SettingMenu_Info_English");
    SceneObject* chinese = InfoBlock("Chinese", background, "SettingMenu_Info_Chinese");
    SceneObject* traditional = InfoBlock("TraditionalChinese", background, "SettingMenu_Info_Chinese");
    // The band holds the mascot, its bubble, the credits button and the version, side by side:
    // the mascot stands inside the band, the bubble reaches into the mascot but not the button.
    Art("MultiLanguage", background, {760, 240}, {0, 225}, "Band");
    Art("Didovaz", background, {150, 190}, {-220, 200}, "Mascot");
    // The bubble begins at x = -160 and the mascot ends at -145, so they overlap by 15; the bubble
    // is added later and draws on top.
    SceneObject* bubble = Art("Bubble", background, {150, 100}, {-85, 235}, "Bubble");
    SceneObject* bubbleWord = Word("BubbleTxtImg", bubble, {0, 0});
    // Scaled and not resized, because the view gives the picture its own size when it sets the
    // word. The same goes for the other word pictures scaled below.
    bubbleWord->transform().SetLocalScale({0.5f, 0.5f, 1});
    SceneObject* thank = WordButton("ThankBtn", "ThankTxtImg", background, "ThankIcon", {180, 110});
    thank->Find("Icon")->transform().SetLocalScale({0.75f, 0.75f, 1});
    // Replaces the place worked out by WordButton. At three quarters the icon is about 52 wide, so
    // at x = -56 it ends near -30 and leaves the rest of the 180 wide button to the word.
    thank->Find("Icon")->transform().SetLocalPosition({-56, 0, 0});
    thank->Find("ThankTxtImg")->transform().SetLocalScale({0.55f, 0.55f, 1});
    thank->Find("ThankTxtImg")->transform().SetLocalPosition({22, 3, 0});
    OnTap(thank, ref, [](SettingMenuView& v) { v.OnThankBtnClicked(true); });
    engine::Text* version = P::Label(P::Rect("VersionText", background, {300, 50}), 30, P::kBrown, false);
    version->text = "V";
    SceneObject* upload = WordButton("UploadBtn", "UploadTxtImg", background, "ThankIcon");
    OnTap(upload, ref, [](SettingMenuView& v) { v.OnUploadBtnClicked(); });
    SceneObject* download = WordButton("DownloadBtn", "DownloadTxtImg", background, "ThankIcon");
    OnTap(download, ref, [](SettingMenuView& v) { v.OnDownloadBtnClicked(); });
    SceneObject* language = WordButton("LanguageBtn", "LanguageTxtImg", background, "LanguageIcon");
    language->Find("LanguageTxtImg")->transform().SetLocalScale({0.85f, 0.85f, 1});
    OnTap(language, ref, [](SettingMenuView& v) { v.OnLanguageBtnClicked(true); });
    SceneObject* fit = WordButton("FitScreenBtn", "FixScreenTxtImg", background, "FitIcon");
    fit->Find("FixScreenTxtImg")->transform().SetLocalScale({0.8f, 0.8f, 1});
    // Hidden at first, and placed at the button's top right corner.
    Art("Tick", fit, {56, 56}, {140, 50}, "Tick")->SetActive(false);
    OnTap(fit, ref, [](SettingMenuView& v) { v.OnFixScreenClicked(); });
    SceneObject* music = SwitchButton("MusicBtn", background, "MusicIcon");
    OnTap(music, ref, [](SettingMenuView& v) { v.OnMusicBtnClicked(); });
    SceneObject* sfx = SwitchButton("SFXBtn", background, "SoundIcon");
    OnTap(sfx, ref, [](SettingMenuView& v) { v.OnSFXBtnClicked(); });
    SceneObject* logout = Button("LoginOutBtn", background, {330, 120}, {0, -420}, "RedButton");
    P::CenteredLabel(P::Stretched("Text", logout), 44, P::kCream);
    OnTap(logout, ref, [](SettingMenuView& v) { v.OnLoginOutClicked(); });
    // Wired like the others but switched off, so it appears only when some code turns it on.
    logout->SetActive(false);
    engine::Text* device = P::Label(P::Rect("DeviceInfo", background, {740, 60}), 24, P::kBrown, false);
    device->color.a = 0.7f;

    // Built after the board and beside it under Content, so both overlays cover the whole board
    // when shown, and move along with it.
    SceneObject* languageView = BuildLanguageView(content, ref);
    SceneObject* thankView = BuildThankView(content, ref);

    // For music and sound the list holds the whole button, because each has two word pictures to
    // fill; for the other buttons it holds just the word picture. The entries have no keys, so
    // keep their order. Each Find runs on the direct parent of the object it names.
    view->uiList = {content,
                    title,
                    background->Find("VersionText"),
                    chinese,
                    traditional,
                    english,
                    music,
                    sfx,
                    bubbleWord,
                    upload->Find("UploadTxtImg"),
                    download->Find("DownloadTxtImg"),
                    language->Find("LanguageTxtImg"),
                    thank->Find("ThankTxtImg"),
                    fit->Find("FixScreenTxtImg"),
                    languageView,
                    thankView};
    auto* model = root->AddComponent<SettingMenuModel>();
    auto* controller = root->AddComponent<SettingMenuController>();
    controller->view = view;
    controller->model = model;
    return root;
}

// ---- Energy refill window ----

SceneObject* BuildRecoveryHeart(SceneObject* parent) {
    // A template of its own and not part of the window, so hearts can be made one by one. The
    // window knows it only by path.
    SceneObject* heart = Art("EnergyFlyObj", parent, {70, 64}, {0, 0}, "HeartOne");
    heart->AddComponent<CommonEnergyFlyObj>();
    return heart;
}

// The left half sells five hearts and the right half gives one for an ad. The builder sets neither
// texts nor listeners on them; it gives RecoveryMenu a finished tree with fixed object names.
SceneObject* BuildRecoveryMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched("RecoveryMenu", parent);
    // Invisible, but covers the screen and takes the taps beside the window, so nothing behind it
    // reacts.
    P::Flat(P::Stretched("BlackImg", root), {0, 0, 0, 0}, true);
    SceneObject* content = Art("Content", root, {860, 1080}, {0, 40}, "Board");
    content->GetComponent<engine::Image>()->raycastTarget = true;
    SceneObject* ribbon = Art("TitleBand", content, {640, 130}, {0, 480}, "Ribbon");
    engine::Text* title = P::CenteredLabel(P::Rect("Title", content, {600, 110}, {0, 480}), 52, P::kCream);
    title->outlineColor = P::kBrown;
    (void)ribbon;
    Button("CloseBtn", content, {100, 100}, {390, 490}, "CloseButton");
    // The window's own bar, the hearts' target; its add button would only open this window again.
    if (SceneObject* bar = engine::Resources::Current().Instantiate(CommonEnergyBar::TemplatePath, content)) {
        bar->SetName("EnergyBar");
        bar->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 320});
        // Removed at once and not at the end of the frame, so the button is already gone when
        // RecoveryMenu is added below.
        if (SceneObject* add = bar->Find("AddBtn")) engine::DestroyImmediate(add);
    }
    // Five hearts for the store.
    SceneObject* five = Art("Heart_Five", content, {240, 170}, {-195, 90}, "HeartFive");
    P::CenteredLabel(P::Rect("Tip", five, {320, 70}, {0, -125}), 36, P::kBrown);
    SceneObject* buy = Button("Btn_0", content, {320, 130}, {-195, -150}, "GreenButton");
    P::CenteredLabel(P::Stretched("Num", buy), 48, P::kCream)->outlineColor = P::kBrown;
    // One heart for an ad, or how long until the next one.
    Art("Heart", content, {170, 170}, {195, 90}, "HeartOne");
    // The ad button and the three time labels share the right half and are all active when the
    // builder returns, so whoever shows one has to hide the others. TimeTip_0 fills the button's
    // place alone; TimeTip_1 and TimeTip_2 are the upper and lower line of a pair.
    SceneObject* ad = Button("ADBtn", content, {320, 130}, {195, -150}, "BlueButton");
    Art("Icon", ad, {70, 56}, {-110, 0}, "AdIcon");
    P::CenteredLabel(P::Rect("Tip", ad, {220, 110}, {35, 0}), 32, P::kCream)->outlineColor = P::kBrown;
    P::CenteredLabel(P::Rect("TimeTip_0", content, {340, 150}, {195, -150}), 30, P::kBrown);
    P::CenteredLabel(P::Rect("TimeTip_1", content, {340, 60}, {195, -115}), 30, P::kBrown);
    P::CenteredLabel(P::Rect("TimeTip_2", content, {340, 110}, {195, -185}), 28, P::kBrown);
    SceneObject* tip = Art("Tip", content, {760, 130}, {0, -370}, "TipBar");
    P::CenteredLabel(P::Rect("Word", tip, {720, 110}), 32, P::kBrown);
    // Stores the path under which the heart template is registered at the end of this file; the
    // two must stay the same constant.
    root->AddComponent<RecoveryMenu>()->commonEnergyFlyObj = RecoveryMenu::Heart_Template_Path;
    // Closed until the energy bar's add button opens it.
    root->SetActive(false);
    return root;
}

// ---- Rate prompt ----

constexpr const char* Rate_Character = "UI/RateTip/Chef";

// The prompt has two stages on one board: No and Yes at the view's start places, and a single Get
// button in the middle at the same height, hidden at first.
SceneObject* BuildRateTip(SceneObject* parent) {
    SceneObject* root = P::Stretched("RateTip", parent);
    SceneObject* content = P::Stretched("Content", root);
    P::Picture(content, Pack, "Backdrop", true);
    SceneObject* board = Art("Board", content, {820, 700}, {0, -80}, "RateBoard");
    SceneObject* character = P::Rect("Skeleton", content, {240, 300}, {0, 270});
    P::Skeleton(character, Rate_Character, "Idle");
    // The pivot is at the feet. The board is 700 high around y = -80, so its top edge is at 270,
    // the same y as the character, which therefore stands on the board.
    character->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};
    SceneObject* text = P::Rect("Text", board, {720, 220}, {0, 120});
    P::KeyLabel(text, "RateTip_Text", 42, P::kBrown);
    auto* view = root->AddComponent<RateTipView>();
    engine::Ref<RateTipView> ref(view);
    SceneObject* no = Button("NoButton", board, {300, 120}, {RateTipView::No_Start_X, -180}, "GrayButton");
    P::KeyLabel(P::Stretched("Label", no), "RateTip_No", 44, P::kCream);
    SceneObject* yes = Button("YesButton", board, {300, 120}, {RateTipView::Yes_Start_X, -180}, "GreenButton");
    P::KeyLabel(P::Stretched("Label", yes), "RateTip_Yes", 44, P::kCream);
    SceneObject* get = Button("GetButton", board, {360, 130}, {0, -180}, "GreenButton");
    P::KeyLabel(P::Stretched("Label", get), "RateTip_Get", 44, P::kCream);
    // Needs the labels to exist by the name "Label" on all three buttons, as the result is used
    // without a test.
    for (SceneObject* label : {no->Find("Label"), yes->Find("Label"), get->Find("Label")})
        label->GetComponent<engine::Text>()->outlineColor = P::kBrown;
    OnTap<RateTipView>(no, ref, [](RateTipView& v) { v.OnNoButtonClicked(); });
    OnTap<RateTipView>(yes, ref, [](RateTipView& v) { v.OnYesButtonClicked(); });
    OnTap<RateTipView>(get, ref, [](RateTipView& v) { v.OnGetButtonClicked(); });
    get->SetActive(false);
    // Hidden on its own, like the Get button, so switching Content on does not bring either of
    // them up; each has to be shown separately.
    text->SetActive(false);
    content->SetActive(false);
    // Filled once the buttons exist and before the controller is linked to the view. This prompt
    // has no model.
    view->uiList = {content, character, no, yes, get, text};
    auto* controller = root->AddComponent<RateTipController>();
    controller->view = view;
    return root;
}

// ---- Identity-verification prompt ----

SceneObject* BuildSignMenu(SceneObject* parent) {
    SceneObject* root = P::Stretched("SignMenu", parent);
    SceneObject* content = P::Stretched("Content", root);
    content->transform().SetLocalPosition({0, SignView::Hidden_Y, 0});
    SceneObject* board = Art("Board", content, {820, 900}, {0, 0}, "SignBoard");
    board->GetComponent<engine::Image>()->raycastTarget = true;
    Art("TitleBand", board, {640, 130}, {0, 400}, "Ribbon");
    Word("TitleImg", board, {0, 400});
    Art("Card", board, {260, 170}, {0, 170}, "IdCard");
    Word("ContentImg", board, {0, -40});
    // A child of Content and not of the board, though it lies within it: the board reaches down to
    // -450 and the button ends at -370. Being added later it draws over the board, but moving the
    // board alone would leave it behind.
    SceneObject* button = Button("Button", content, {360, 140}, {0, -300}, "GreenButton");
    Word("BtnImg", button, {0, 3});
    auto* view = root->AddComponent<SignView>();
    auto* controller = root->AddComponent<SignController>();
    controller->view = view;
    return root;
}

}  // namespace

// Ties each builder to the path its own class names. The heart has a separate entry because the
// refill window refers to it by path.
void RegisterHubMiscTemplates() {
    engine::Resources::RegisterTemplate(GoldMenuManager::Template_Path, BuildGoldMenu);
    engine::Resources::RegisterTemplate(SettingMenuController::Template_Path, BuildSettingMenu);
    engine::Resources::RegisterTemplate(RecoveryMenu::Template_Path, BuildRecoveryMenu);
    engine::Resources::RegisterTemplate(RecoveryMenu::Heart_Template_Path, BuildRecoveryHeart);
    engine::Resources::RegisterTemplate(RateTipController::Template_Path, BuildRateTip);
    engine::Resources::RegisterTemplate(SignController::Template_Path, BuildSignMenu);
}

}  // namespace bistro
