/*
 * Draws the hub's room and runs the furniture editor laid over it. Taps on tabs and cells do not
 * change the record in outputData: their handlers dispatch a message, and HandleMessage redraws
 * cells, room and price from the record. The flags open_, editing_ and isScaling decide which
 * buttons respond, so a zoom or a slide-out is not interrupted by another change of mode. Pictures
 * come from three sprite tables, which must be filled before a slot is drawn. A purchase runs from
 * OnConfirmButtonClicked through a confirmation box to EditSucceed, which leaves edit mode and
 * flushes the save.
 */
#include "menus/collection/furniture_view.h"

#include <algorithm>
#include <charconv>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/store/pref_store.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/mvc/mvc_message.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/share_art.h"
#include "framework/utils/string_utils.h"
#include "menus/collection/furniture_output_data.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "platform/sdk/sdk_utils.h"
#include "platform/sdk_manager/sdk_channel.h"
#include "platform/sdk_manager/sdk_types.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/furniture_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_furniture_data.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

using engine::SceneObject;

// The room object of each slot (subType 1 to 8).
constexpr const char* Slot_Names[] = {"Background", "BookShelf", "Box", "Table", "Food", "Music", "WindBell", "Bed"};

// A null object is accepted here and in Under and SetText, so the result of a failed lookup can be
// passed straight on and the call does nothing.
void SetActive(SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

SceneObject* Under(SceneObject* obj, const std::string& path) { return obj ? obj->Find(path) : nullptr; }

void SetText(SceneObject* obj, const std::string& text) {
    if (engine::Text* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void PlaySound(const std::string& name) {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(name);
}

std::string Localised(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

GameManager* Core() { return GameManager::instance.get(); }
// Null while there is no game manager, as is Wallet(), so callers test the result before use.
PlayerFurnitureData* Owned() { return Core() ? Core()->GetPlayerFurnitureData() : nullptr; }
PlayerMoneyData* Wallet() { return Core() ? Core()->GetPlayerMoneyData() : nullptr; }
bool Notched() { return Core() && Core()->isIphoneX; }

std::shared_ptr<FurnitureLoader> Table() {
    return GameDataManager::GetInstance().GetLoader<FurnitureLoader>(FurnitureLoader::File_Name);
}

// Gives null for a name the table lacks. Unlike operator[], the lookup does not add an empty
// entry, which would make the emptiness tests in LoadSprite fail.
engine::SpritePtr Find(const FurnitureView::SpriteTable& table, const std::string& name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

// Gives the number that ends a name: "Tab_3" gives 3. The digits must run to the end of the name,
// so "Tab_3a" gives 0, as do a name with no underscore, nothing after it, or a number too large
// for int.
int NumberAfterLastUnderscore(const std::string& name) {
    const std::size_t at = name.rfind('_');
    if (at == std::string::npos) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(name.data() + at + 1, name.data() + name.size(), value);
    return ec == std::errc() && end == name.data() + name.size() ? value : 0;
}

// The price of the previewed pieces the player does not own yet.
int PriceOfPreviews(const FurnitureOutputData* state) {
    int sum = 0;
    auto table = Table();
    PlayerFurnitureData* owned = Owned();
    // No record or no price table gives 0, the same result as when nothing is left to pay for.
    if (!state || !table) return 0;
    for (const std::string& id : state->previewList) {
        FurnitureDataPtr row = table->GetFurnitureData(id);
        // Ids without a table row add nothing. With an owned piece at 200 and a new one at 300 in
        // the list, the sum is 300; without the player's furniture data both would count, giving
        // 500.
        if (row && !(owned && owned->IsUnlockFurniture(id))) sum += row->price;
    }
    return sum;
}

}  // namespace

// Links the tween to this view's scene object. Completion callbacks still capture an engine::Ref
// and test it, because they run later than the call that set them.
engine::Tween FurnitureView::Run(engine::Tween tween) {
    tween.SetLink(sceneObject());
    return tween;
}

bool FurnitureView::SharingAllowed() {
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    return sdk && sdk->isCanShare;
}

// Slot numbers start at 1 and the array at 0, so 1 gives "Background", 8 gives "Bed", and 0 or 9
// gives null. The upper limit has to match the length of Slot_Names.
SceneObject* FurnitureView::SlotObject(int subType) const {
    if (subType < 1 || subType > 8) return nullptr;
    return FindChildInDict(Slot_Names[subType - 1]);
}

// The top panel rests at 1300 - 500 = 800, or at 1300 - 380 = 920 on a notched screen. The gold
// bar travels the same distance from 0, so both slide in together; HideView sends them back to
// 1300 and 0.
float FurnitureView::GetTopPosY() const { return Top_Closed_Y - (Notched() ? Panel_Drop_Notch : Panel_Drop); }
float FurnitureView::GetGoldBarPosY() const { return -(Notched() ? Panel_Drop_Notch : Panel_Drop); }
float FurnitureView::GetBottomInPosY() const { return Notched() ? Bottom_Shown_Y_Notch : Bottom_Shown_Y; }

// ---- Setting up ----

void FurnitureView::Awake() { MVCView::Awake(); }

void FurnitureView::Start() { SetUp(); }

void FurnitureView::SetUp() {
    // Start and ShowView both call this. Without the flag the second call would add the listeners
    // again, and one tap would run its handler twice.
    if (setUp_) return;
    setUp_ = true;
    engine::Ref<FurnitureView> self(this);
    // Connects a named button to a member function. A missing button is logged and skipped, so the
    // remaining ones are still connected.
    auto wire = [&](const char* name, void (FurnitureView::*handler)()) {
        SceneObject* obj = FindChildInDict(name);
        auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
        if (!button) {
            engine::Log::Debug("FurnitureView: no button {}", name);
            return;
        }
        button->onClick.AddListener([self, handler] {
            if (FurnitureView* v = self.get()) (v->*handler)();
        });
    };
    wire("QuitButton", &FurnitureView::OnQuitButtonClicked);
    wire("EditButton", &FurnitureView::OnEditButtonClicked);
    wire("ConfirmButton", &FurnitureView::OnConfirmButtonClicked);
    wire("CancelButton", &FurnitureView::OnCancelButtonClicked);
    if (SceneObject* tabs = FindChildInDict("TabButtons"))
        for (int p = 0; p < tabs->childCount(); ++p) {
            SceneObject* tab = tabs->GetChild(p);
            // The handler receives the number at the end of the tab's name, while the word image
            // and UpdateTabButtons go by position. Names must therefore follow the child order:
            // the third child has to end in "_3".
            const int number = NumberAfterLastUnderscore(tab->name());
            if (auto* button = tab->GetComponent<engine::Button>())
                button->onClick.AddListener([self, number] {
                    if (FurnitureView* v = self.get()) v->OnTabButtonClicked(number);
                });
            SetFontPack(Under(tab, "Image"), "Furniture_Word_" + std::to_string(p + 1));
        }
    SetFontPack(FindChildInDict("TotalImgTxt"), "Furniture_Word_4");
    if (SceneObject* figure = FindChildInDict("Didovaz"))
        if (auto* button = figure->Find("Button") ? figure->Find("Button")->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([] { PlaySound(AudioConstant::Waiter_1); });
    if (SceneObject* share = FindChildInDict("ShareButton")) {
        if (SharingAllowed()) {
            ShareArt::Apply(nullptr, share);
            // Starts at zero scale so that ShowShareBtn can grow it to full size when the editor
            // opens. Without sharing the object is switched off instead, and both share tweens are
            // skipped.
            share->transform().SetLocalScale({0, 0, 1});
            if (auto* button = share->GetComponent<engine::Button>())
                button->onClick.AddListener([self] {
                    if (FurnitureView* v = self.get()) v->OnShareButtonClicked();
                });
        } else {
            share->SetActive(false);
        }
    }
    if (Notched())
        if (SceneObject* background = Under(FindChildInDict("Bottom"), "Background")) {
            background->transform().SetLocalScale({2.6f, 4, 1});
            background->transform().SetLocalPosition({0, -890, 0});
        }
}

void FurnitureView::OnShareButtonClicked() {
    SceneObject* share = FindChildInDict("ShareButton");
    if (!share) return;
    // The button is hidden before the share call, and the timer below brings it back after 0.3
    // seconds. The timer is started outside the SDK test, so the button returns even when there is
    // no SDK to share with.
    share->SetActive(false);
    const std::string title = Localised("Appication_Name");
    if (ZappzSDKManager* sdk = ZappzSDKManager::instance.get())
        sdk->ShareFullScreen(ShareType::Share_2, title, "[" + title + "]:" + Localised("ShareContent_3"));
    engine::Ref<SceneObject> back(share);
    Run(engine::Timer(sceneObject(), Share_Back_Delay)).SetUpdate(true).OnComplete([back] {
        if (SceneObject* b = back.get()) b->SetActive(true);
    });
}

// ---- Sprites ----

void FurnitureView::LoadSprite() {
    // Fills just the tables that are empty, so calling it again while the editor is open loads
    // nothing twice. Without the sprite manager the tables stay as they are.
    SubSpriteManager* cache = SubSpriteManager::GetInstance();
    if (!cache) return;
    if (furnitureSprite.empty()) furnitureSprite = cache->LoadSprite(Furniture_Pack);
    if (iconSprite.empty()) iconSprite = cache->LoadSprite(Icon_Pack);
    if (floorSprite.empty()) {
        floorSprite = cache->LoadSprite(Floor_Pack);
        // Both floor packs share one table. emplace does not overwrite, so a name found in both
        // packs keeps the sprite of the first.
        for (auto& [name, sprite] : cache->LoadSprite(Floor_Pack_2)) floorSprite.emplace(name, sprite);
    }
}

void FurnitureView::ClearSprite() {
    furnitureSprite.clear();
    iconSprite.clear();
    floorSprite.clear();
}

// Leaves floorSprite filled. LoadSprite tests each table separately, so a later load would refill
// the other two and keep the floors.
void FurnitureView::DestroyOther() {
    furnitureSprite.clear();
    iconSprite.clear();
}

// ---- The room ----

void FurnitureView::SetFurnitureSprite(int subType, const std::string& spriteName) {
    // Shows a piece in its slot, or empties the slot when the name is empty or not in the table.
    // Slot 1 is looked up among the floors, the others among the furniture, so the tables have to
    // be loaded first or a valid name would blank its slot.
    SceneObject* slot = SlotObject(subType);
    auto* image = slot ? slot->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::SpritePtr sprite = spriteName.empty() ? nullptr : Find(subType == 1 ? floorSprite : furnitureSprite, spriteName);
    if (sprite) {
        image->sprite = sprite;
        image->SetNativeSize();
        image->SetEnabled(true);
    } else {
        image->sprite = nullptr;
        image->SetEnabled(false);
    }
    // The floor has two further images above and below it. They are matched by the number in the
    // floor's name, even if the floor's own sprite was not found.
    if (subType == 1) CheckBGTopAndBottom(spriteName, slot);
}

void FurnitureView::CheckBGTopAndBottom(const std::string& spriteName, SceneObject* background) {
    // With an empty name the two edge images keep what they show.
    if (spriteName.empty() || !background) return;
    // A floor whose name ends in "_4" gets "F4_1" at the top and "F4_2" at the bottom. A name
    // without a final number would look for "F0_1" and "F0_2".
    const std::string n = std::to_string(NumberAfterLastUnderscore(spriteName));
    for (const auto& [part, suffix] : {std::pair{"Top", "_1"}, std::pair{"Bottom", "_2"}}) {
        auto* image = background->Find(part) ? background->Find(part)->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->sprite = Find(floorSprite, "F" + n + suffix);
        if (image->sprite) image->SetNativeSize();
    }
}

void FurnitureView::DrawWornFurniture() {
    // Goes through the equipped pieces, so a slot with nothing equipped is not touched. Clearing a
    // tried piece from such a slot is the work of the CancelPreViewList message.
    auto table = Table();
    PlayerFurnitureData* owned = Owned();
    if (!table || !owned) return;
    for (const std::string& id : owned->GetEquippedFurnitureList())
        if (FurnitureDataPtr row = table->GetFurnitureData(id)) SetFurnitureSprite(row->subType, row->subSpriteName);
}

void FurnitureView::OnUpdateScene(bool isInit) {
    // Loading comes before drawing because SetFurnitureSprite blanks a slot whose sprite it cannot
    // find. A call with false relies on tables that are already filled.
    if (isInit) LoadSprite();
    DrawWornFurniture();
    UpdatePuddingPosition();
    // The tables stay while the editor is open: it draws previews from them.
    if (isInit && !open_) ClearSprite();
}

void FurnitureView::UpdatePuddingPosition() {
    // Picks a random place for the figure among the worn pieces that have a spot, plus the default
    // spot 0. With pieces of types 6 and 8 worn, the choices are 6, 8 and 0.
    auto table = Table();
    PlayerFurnitureData* owned = Owned();
    if (!table || !owned) return;
    const auto& spots = FurnitureOutputData::pudingPosition();
    std::vector<int> choices;
    for (const std::string& id : owned->GetEquippedFurnitureList()) {
        FurnitureDataPtr row = table->GetFurnitureData(id);
        if (!row || row->subType == 0 || !spots.count(row->subType)) continue;
        // A type is added once, however many equipped entries share it, so duplicates do not raise
        // its chances.
        if (std::find(choices.begin(), choices.end(), row->subType) == choices.end()) choices.push_back(row->subType);
    }
    // With no suitable piece worn the figure is left where it stands, and puddingSpot_ keeps its
    // value.
    if (choices.empty()) return;
    // Spot 0 is added without the lookup the other choices went through. The position table must
    // contain it, because spots.at throws for a missing key.
    choices.push_back(0);
    // The result is used directly as an index, so it has to stay below choices.size(): with three
    // choices, 0 to 2.
    const int spot = choices[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size())))];
    SceneObject* figure = FindChildInDict("Didovaz");
    if (!figure) return;
    puddingSpot_ = spot;
    figure->transform().SetLocalPosition(spots.at(spot));
    if (spot == 8) AnimationUtils::ChangeSkeletonDataAssetBySkeletonGraphic(figure, "Pudding_3", "Play");
    else if (spot == 6) AnimationUtils::ChangeSkeletonDataAssetBySkeletonGraphic(figure, "Pudding_2", "Play");
    else AnimationUtils::ChangeSkeletonDataAssetBySkeletonGraphic(figure, "Pudding_1", "Action1");
}

// ---- Opening and closing ----

void FurnitureView::ShowView(MVCOutputData* record) {
    // The cast also gives null for a null record, so both a missing record and one of another type
    // end here before the view has changed.
    auto* data = dynamic_cast<FurnitureOutputData*>(record);
    if (!data) {
        engine::Log::Error("FurnitureView: shown without a furniture record");
        return;
    }
    // The editor may be shown before Start has run. The listeners and the share button's zero
    // scale must be in place before the slides and ShowShareBtn below.
    SetUp();
    if (FurnitureCellObj.empty()) FurnitureCellObj = Cell_Template_Path;
    LoadSprite();
    // The pointer is kept without ownership and read by later taps and messages, so the record has
    // to outlive its use here.
    outputData = data;
    open_ = true;
    SetActive(FindChildInDict("Content"), true);
    if (SceneObject* top = FindChildInDict("Top")) Run(engine::LocalMoveYTo(top->transform(), GetTopPosY(), Slide_Time));
    if (SceneObject* gold = FindChildInDict("GoldBar"))
        Run(engine::LocalMoveYTo(gold->transform(), GetGoldBarPosY(), Slide_Time));
    ShowGold();
    ShowShareBtn();
}

void FurnitureView::HideView() {
    // Cleared before the slide begins, so the quit and edit buttons do nothing while the panel is
    // leaving.
    open_ = false;
    engine::Ref<FurnitureView> self(this);
    if (SceneObject* top = FindChildInDict("Top"))
        Run(engine::LocalMoveYTo(top->transform(), Top_Closed_Y, Slide_Time)).OnComplete([self] {
            if (FurnitureView* v = self.get()) v->DispatchMessage(MVCMessage::HiddenView);
        });
    else
        DispatchMessage(MVCMessage::HiddenView);
    if (SceneObject* gold = FindChildInDict("GoldBar")) Run(engine::LocalMoveYTo(gold->transform(), 0, Slide_Time));
    HideShareBtn();
    // The next ShowView, or a room update with isInit set, loads the tables again.
    ClearSprite();
    FurnitureCellObj.clear();
}

void FurnitureView::OnQuitButtonClicked() {
    // Quitting is refused in edit mode; the player leaves that first through confirm or cancel.
    // The close then goes through the controller, not straight to this view's HideView.
    if (isScaling || !open_ || editing_) return;
    if (MVCController* c = controller.get()) c->HideView();
}

void FurnitureView::ShowGold() {
    PlayerMoneyData* wallet = Wallet();
    SetText(Under(FindChildInDict("GoldBar"), "GoldCount"), std::to_string(wallet ? wallet->GetGoldCount() : 0));
}

// ---- Edit mode ----

void FurnitureView::OnEditButtonClicked() {
    if (isScaling || !open_ || editing_) return;
    editing_ = true;
    if (SceneObject* bottom = FindChildInDict("Bottom"))
        Run(engine::LocalMoveYTo(bottom->transform(), GetBottomInPosY(), Slide_Time));
    SetActive(FindChildInDict("QuitButton"), false);
    SetActive(FindChildInDict("EditButton"), false);
    SetActive(FindChildInDict("ConfirmButton"), true);
    SetActive(FindChildInDict("CancelButton"), true);
    // InitCell creates the cells and UpdateCell finds them by name to fill them in, so the order
    // matters.
    InitCell();
    UpdateCell();
    UpdateTabButtons();
    sumPrice = 0;
    // ShowPrice acts only from "hide", so this reset lets the first price of the new session slide
    // in.
    middleState = "hide";
    if (SceneObject* scene = FindChildInDict("Scene")) {
        // Set just when there is a scene to zoom. The tween's completion clears it, so setting it
        // without a tween would leave the edit, confirm, cancel and quit buttons locked.
        isScaling = true;
        engine::Ref<FurnitureView> self(this);
        zoom_ = Run(engine::ScaleTo(scene->transform(), Edit_Zoom, Zoom_Time)).OnComplete([self] {
            if (FurnitureView* v = self.get()) v->isScaling = false;
        });
    }
    HideShareBtn();
}

void FurnitureView::OnCancelButtonClicked() {
    if (isScaling || !editing_) return;
    LeaveEditMode();
}

void FurnitureView::LeaveEditMode() {
    // Shared by cancelling and buying. On the buying path EditSucceed has already dispatched
    // BuySucceed, so the CancelEdit sent here comes after the purchase has been announced.
    editing_ = false;
    if (SceneObject* bottom = FindChildInDict("Bottom")) Run(engine::LocalMoveYTo(bottom->transform(), Bottom_Hidden_Y, Slide_Time));
    DispatchMessage("CancelEdit");
    SetActive(FindChildInDict("QuitButton"), true);
    SetActive(FindChildInDict("EditButton"), true);
    SetActive(FindChildInDict("ConfirmButton"), false);
    SetActive(FindChildInDict("CancelButton"), false);
    // Does nothing if the price panel was not out, as when no unpaid piece was tried.
    HidePrice();
    if (SceneObject* scene = FindChildInDict("Scene")) {
        isScaling = true;
        engine::Ref<FurnitureView> self(this);
        zoom_ = Run(engine::ScaleTo(scene->transform(), 1.0f, Zoom_Time)).OnComplete([self] {
            if (FurnitureView* v = self.get()) v->isScaling = false;
        });
    }
}

void FurnitureView::OnConfirmButtonClicked() {
    if (isScaling || !editing_) return;
    // Worked out afresh from the record, so the decision does not depend on the last UpdatePrice.
    sumPrice = PriceOfPreviews(outputData);
    // Nothing to pay: the tried pieces are already owned, or none were tried. The change goes
    // through without a box, a connection check or a look at the gold.
    if (sumPrice == 0) {
        EditSucceed();
        return;
    }
    ZappzSDKManager* sdk = ZappzSDKManager::instance.get();
    // On this one channel a purchase needs a connection. Free changes have already returned above
    // and work offline.
    if (sdk && sdk->curSDKChannel == SDKChannel::YiJie_Pelnor && !SDKUtils::IsCanConnet()) {
        if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow("Network_No_Connet");
        return;
    }
    PlayerMoneyData* wallet = Wallet();
    PopUpWindow* box = PopUpWindow::GetInstance();
    // The editor's own rule: the gold must be more than the total, equal is not enough.
    if (!wallet || wallet->GetGoldCount() <= sumPrice) {
        if (box) box->ShowConfirmWindow("Gold_Not_Enough");
        return;
    }
    if (!box) return;
    engine::Ref<FurnitureView> self(this);
    // Price and reason are copied now, because the answer comes later and both the record and
    // sumPrice may have changed by then.
    const int price = sumPrice;
    const std::string reason = outputData ? outputData->getPreviewListStr() : std::string();
    box->ShowConfirmOrCancelWindowWithText(
        StringUtils::ReplaceAll(Localised("Buy_Furniture_Tips"), "{0}", std::to_string(price)), [self, price, reason] {
            // Runs when the player accepts, possibly after the view has gone or edit mode has
            // ended, so everything it needs is fetched and tested again.
            FurnitureView* v = self.get();
            PlayerMoneyData* w = Wallet();
            // The previews may not have changed while the box was up; the price paid is the one asked.
            if (!v || !v->editing_ || !w || PriceOfPreviews(v->outputData) != price) return;
            // The gold is taken before the success is announced. If the wallet refuses, the
            // callback stops here, still in edit mode with the previews in place.
            if (!w->ReduceGoldCount(price, reason)) return;
            PassCenter* hub = PassCenter::Live();
            // Refreshes the hub's own gold text; the editor's gold bar is redrawn by ShowGold in
            // EditSucceed.
            if (GamePassManager* nav = hub ? hub->gamePassManager.get() : nullptr) nav->UpdateGoldText();
            v->EditSucceed();
        });
}

void FurnitureView::EditSucceed() {
    // Sent while editing_ is still set and before LeaveEditMode, whose CancelEdit message redraws
    // the room from the equipped list.
    DispatchMessage("BuySucceed");
    LeaveEditMode();
    ShowShareBtn();
    ShowGold();
    // The gold paid and the pieces gained are kept together, at once.
    if (engine::Application* app = engine::Application::CurrentOrNull())
        if (!app->prefs().Flush()) engine::Log::Warning("FurnitureView: the purchase is kept for the next save");
}

// ---- Cells ----

void FurnitureView::OnTabButtonClicked(int tab) {
    // Tapping the tab already shown does nothing, which saves rebuilding its cells.
    if (!outputData || tab == outputData->tabButtonIndex) return;
    PlaySound(AudioConstant::Button);
    DispatchMessage("ChangeTab", std::to_string(tab));
}

void FurnitureView::OnFurnitureCellClicked(int cell) {
    FurnitureDataPtr row = outputData ? outputData->CellFurniture(cell) : nullptr;
    if (!row) return;
    PlaySound(AudioConstant::Button);
    // A second tap on a tried piece takes it off again. The two messages carry different
    // parameters: CancelPreview the furniture id, SelectCell the cell's number, and HandleMessage
    // reads them accordingly.
    if (outputData->IsPreviewed(row->refId)) DispatchMessage("CancelPreview", row->refId);
    else DispatchMessage("SelectCell", std::to_string(cell));
}

void FurnitureView::OnCancelFurnitureClicked() {
    PlaySound(AudioConstant::Button);
    DispatchMessage("CancelFurniture");
}

void FurnitureView::InitCell() {
    // Rebuilds the row for the current tab. The old cells are destroyed immediately because the
    // loop below waits for childCount to fall; a deferred destroy would keep it running forever.
    SceneObject* list = Under(FindChildInDict("ScrollView"), "Viewport/Content");
    if (!list || !outputData) return;
    while (list->childCount() > 0) engine::DestroyImmediate(list->GetChild(list->childCount() - 1));
    // Returns the row to its start horizontally and keeps its height, so a new tab does not open
    // scrolled to the old position.
    list->transform().SetLocalPosition({0, list->transform().localPosition().y, 0});
    const std::string path = FurnitureCellObj.empty() ? Cell_Template_Path : FurnitureCellObj;
    engine::Ref<FurnitureView> self(this);
    int made = 0;
    // Centres a cell in its share of the row: the first at 20 + 215 * 0.5 = 127.5, the second at
    // 342.5. The counter rises only for cells really placed, so a cell that could not be created
    // leaves no gap.
    auto place = [&](SceneObject* cell) {
        cell->transform().SetLocalPosition({Cell_Left_Inset + Cell_Spacing * (static_cast<float>(made) + 0.5f), 0, 0});
        ++made;
    };
    // The third tab begins with a cell for taking its furniture off. Its name has no number, so
    // UpdateCell passes over it and the furniture cells still count from 1.
    if (outputData->tabButtonIndex == 3)
        if (SceneObject* cancel = CommonUtils::CreatObjectFromTemplate(list, path)) {
            cancel->SetName(Cancel_Cell);
            for (const char* part : {"Locked", "UnLocked", "Equip", "Frame", "Icon"}) SetActive(cancel->Find(part), false);
            SetActive(cancel->Find("CancelVisual"), true);
            if (auto* button = cancel->Find("Button") ? cancel->Find("Button")->GetComponent<engine::Button>() : nullptr)
                button->onClick.AddListener([self] {
                    if (FurnitureView* v = self.get()) v->OnCancelFurnitureClicked();
                });
            place(cancel);
        }
    const int count = static_cast<int>(outputData->TabList().size());
    for (int i = 1; i <= count; ++i) {
        SceneObject* cell = CommonUtils::CreatObjectFromTemplate(list, path);
        if (!cell) continue;
        // The number in the name is how UpdateCell finds the cell again. It is also what the click
        // passes on, and it starts at 1.
        cell->SetName(Cell_Prefix + std::to_string(i));
        SetActive(cell->Find("CancelVisual"), false);
        if (auto* button = cell->Find("Button") ? cell->Find("Button")->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([self, i] {
                if (FurnitureView* v = self.get()) v->OnFurnitureCellClicked(i);
            });
        place(cell);
    }
    // The width follows the cells placed: four give 215 * 4 + 20 = 880, which is where the fourth
    // cell's share of the row ends.
    if (auto* rect = list->GetComponent<engine::RectTransform>())
        rect->sizeDelta = {Cell_Spacing * static_cast<float>(made) + Cell_Left_Inset, 0};
}

void FurnitureView::UpdateCell() {
    SceneObject* list = Under(FindChildInDict("ScrollView"), "Viewport/Content");
    PlayerFurnitureData* owned = Owned();
    if (!list || !outputData) return;
    const int count = static_cast<int>(outputData->TabList().size());
    for (int i = 1; i <= count; ++i) {
        SceneObject* cell = list->Find(Cell_Prefix + std::to_string(i));
        FurnitureDataPtr f = outputData->CellFurniture(i);
        if (!cell || !f) continue;
        // Without the player's furniture data a piece counts as not owned, so its cell shows the
        // lock and the price.
        const bool has = owned && owned->IsUnlockFurniture(f->refId);
        if (has) SetFontPack(cell->Find("UnLocked/Image"), "SuiteMenu_Unlocked");
        SetActive(cell->Find("UnLocked"), has);
        SetActive(cell->Find("Locked"), !has);
        if (!has) SetText(cell->Find("Locked/Price"), std::to_string(f->price));
        SetActive(cell->Find("Equip"), owned && owned->IsEquipFurniture(f->refId));
        SetActive(cell->Find("Frame"), outputData->IsPreviewed(f->refId));
        if (SceneObject* icon = cell->Find("Icon")) {
            icon->SetActive(true);
            if (auto* image = icon->GetComponent<engine::Image>()) {
                // An icon missing from the table clears the picture and leaves the image's size
                // alone.
                image->sprite = Find(iconSprite, f->icon);
                if (image->sprite) image->SetNativeSize();
            }
        }
    }
}

void FurnitureView::UpdateTabButtons() {
    SceneObject* tabs = FindChildInDict("TabButtons");
    if (!tabs || !outputData) return;
    for (int p = 0; p < tabs->childCount(); ++p) {
        SceneObject* tab = tabs->GetChild(p);
        // Tabs are numbered by position from 1, matching tabButtonIndex.
        const bool selected = outputData->tabButtonIndex == p + 1;
        if (auto* image = tab->GetComponent<engine::Image>()) {
            image->sprite = Find(furnitureSprite, selected ? "Furniture_ButtonBG_1" : "Furniture_ButtonBG_2");
            if (image->sprite) image->SetNativeSize();
        }
        const engine::Vec3 at = tab->transform().localPosition();
        // The selected tab stands 12 units higher than the others, at 182 against 170; x is kept.
        // It also stops taking taps until another tab is chosen.
        tab->transform().SetLocalPosition({at.x, selected ? Tab_Selected_Y : Tab_Y, 0});
        if (auto* button = tab->GetComponent<engine::Button>()) button->interactable = !selected;
    }
}

void FurnitureView::UpdatePanel() {
    UpdateCell();
    UpdateTabButtons();
}

void FurnitureView::UpdatePrice() {
    // The sum is read from the record's preview list, so the record has to be up to date before
    // the message that leads here is handled.
    sumPrice = PriceOfPreviews(outputData);
    if (sumPrice <= 0) HidePrice();
    else ShowPrice();
    if (SceneObject* label = FindChildInDict("TotalPrice")) {
        SetText(label, std::to_string(sumPrice));
        // Uses the same strict comparison as the confirm button: with a total of 300, 300 gold
        // shows the short colour and 301 the normal one.
        PlayerMoneyData* wallet = Wallet();
        if (auto* text = label->GetComponent<engine::Text>())
            text->color = wallet && wallet->GetGoldCount() > sumPrice ? Price_Colour : Price_Short_Colour;
    }
}

void FurnitureView::ShowPrice() {
    // The state lets the slide start once, so a total that changes from 300 to 500 updates the
    // label without moving the panel again.
    if (middleState != "hide") return;
    middleState = "show";
    SceneObject* middle = FindChildInDict("Middle");
    if (!middle) return;
    // Stops a slide still running the other way; otherwise two tweens would set the same x
    // position.
    middle_.Kill();
    middle_ = Run(engine::LocalMoveXTo(middle->transform(), Middle_Shown_X, Price_Time));
}

void FurnitureView::HidePrice() {
    // The counterpart of ShowPrice, acting only from "show", so the repeated calls from
    // UpdatePrice at a total of 0 start no new slide.
    if (middleState != "show") return;
    middleState = "hide";
    SceneObject* middle = FindChildInDict("Middle");
    if (!middle) return;
    middle_.Kill();
    middle_ = Run(engine::LocalMoveXTo(middle->transform(), Middle_Hidden_X, Price_Time));
}

void FurnitureView::ShowShareBtn() {
    SceneObject* share = FindChildInDict("ShareButton");
    if (SharingAllowed() && share) Run(engine::ScaleTo(share->transform(), 1.0f, Share_Time));
}

void FurnitureView::HideShareBtn() {
    SceneObject* share = FindChildInDict("ShareButton");
    if (SharingAllowed() && share) Run(engine::ScaleTo(share->transform(), {0, 0, 1}, Share_Time));
}

// ---- Messages ----

void FurnitureView::HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) {
    // A record of another type, or null, leaves the previous one in use.
    if (auto* data = dynamic_cast<FurnitureOutputData*>(record)) outputData = data;
    auto table = Table();
    if (message == FurnitureMessage::ChangeTab) {
        // The new tab has its own list, so its cells must exist before UpdatePanel fills them.
        InitCell();
        UpdatePanel();
    } else if (message == FurnitureMessage::SelectCell) {
        UpdatePanel();
        // Stays 0 if the parameter is not a number, and 0 is no cell's number because cells count
        // from 1.
        int n = 0;
        std::from_chars(parameter.data(), parameter.data() + parameter.size(), n);
        if (FurnitureDataPtr f = outputData ? outputData->CellFurniture(n) : nullptr)
            SetFurnitureSprite(f->subType, f->subSpriteName);
        UpdatePrice();
    } else if (message == FurnitureMessage::CancelPreview) {
        UpdatePanel();
        FurnitureDataPtr f = table ? table->GetFurnitureData(parameter) : nullptr;
        PlayerFurnitureData* owned = Owned();
        if (f) {
            // Taking off a tried piece brings back the one worn in the same slot. If none is worn,
            // the empty name blanks the slot.
            const std::string wornId = owned ? owned->GetEquippedFurniture(f->subType) : std::string();
            FurnitureDataPtr worn = wornId.empty() ? nullptr : table->GetFurnitureData(wornId);
            SetFurnitureSprite(f->subType, worn ? worn->subSpriteName : std::string());
        }
        UpdatePrice();
    } else if (message == FurnitureMessage::CancelEdit) {
        DrawWornFurniture();
    } else if (message == FurnitureMessage::CancelPreViewList) {
        if (outputData && table)
            for (const std::string& id : outputData->previewList)
                if (FurnitureDataPtr f = table->GetFurnitureData(id)) SetFurnitureSprite(f->subType, "");
    } else if (message == FurnitureMessage::BuySucceed) {
        // Draws with the tables already loaded, since the editor is open, and may move the figure
        // to a newly worn piece.
        OnUpdateScene(false);
    } else if (message == FurnitureMessage::UpdateScene) {
        OnUpdateScene(true);
    } else if (message == FurnitureMessage::CancelFurniture) {
        // Empties the slots that the current tab's pieces belong to, whether a slot showed a worn
        // piece or a tried one.
        if (outputData)
            for (const FurnitureDataPtr& f : outputData->TabList()) SetFurnitureSprite(f->subType, "");
        UpdatePanel();
        UpdatePrice();
    }
}

}  // namespace bistro
