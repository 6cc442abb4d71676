/*
 * Runs a three-tab collection window for secret items, customer types and achievements. Enabling
 * it loads the tables and opens the secret tab; from there a tab change goes through
 * SelectSwitchButton to FillPanel, which fills the chosen list and then has the badges checked.
 * Cells are found again by name, so the number at the end of a cell's name links a tap, a table
 * entry and the selection. Secret and customer cells are built once and refreshed on later fills,
 * while achievement cells are rebuilt on the first fill after HideView. An unlock message redraws
 * a single achievement cell in between.
 */
#include "menus/collection/collect_item_window.h"

#include <algorithm>
#include <charconv>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/skeleton_data_asset_constant.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/mvc/mvc_view.h"
#include "framework/ui/local_string.h"
#include "framework/utils/animation_utils.h"
#include "framework/utils/common_utils.h"
#include "menus/collection/collect_item_constant.h"
#include "menus/collection/game_collect_item_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point.h"
#include "menus/hub/red_point_manager.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/achievement_loader.h"
#include "shell/config/customer_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/config/item_loader.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"

namespace bistro {

namespace {

using engine::SceneObject;
using C = CollectItemConstant;

void SetActive(SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Passes null through, so lookups can be chained and handed to SetActive, SetText or ShowSprite
// without a check at every step; a missing child simply leaves that part undrawn.
SceneObject* Under(SceneObject* obj, const std::string& path) { return obj ? obj->Find(path) : nullptr; }

std::string Localised(const std::string& textId) { return CommonUtils::GetStr(LocalString::TryGet(textId)); }

void SetText(SceneObject* obj, const std::string& text) {
    if (engine::Text* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// The integer after the last "_" of a name; 0 when there is none.
int NumberAfterLastUnderscore(const std::string& name) {
    // The whole tail must be a number: "SecretCell_12" gives 12, while "SecretCell_12a",
    // "SecretCell_" and a value too large for int all give 0. A minus sign does parse, which is
    // why the tap handlers test for less than 1 and not just for 0.
    const std::size_t at = name.rfind('_');
    if (at == std::string::npos) return 0;
    int value = 0;
    const char* begin = name.data() + at + 1;
    const char* end = name.data() + name.size();
    auto [stop, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && stop == end ? value : 0;
}

// An empty name or an absent cache gives null without a lookup, and callers must accept a null
// sprite.
engine::SpritePtr CachedSprite(const std::string& pack, const std::string& name) {
    SubSpriteManager* cache = SubSpriteManager::GetInstance();
    return cache && !name.empty() ? cache->GetSubSprite(pack, name) : nullptr;
}

// The sprite on the object's image at the sprite's own size, white.
void ShowSprite(SceneObject* obj, const engine::SpritePtr& sprite) {
    auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // A null sprite is assigned too, so the picture of an earlier fill does not linger; only the
    // resize is skipped, since there is no size to take.
    image->sprite = sprite;
    image->color = engine::Color::White();
    if (sprite) image->SetNativeSize();
}

void SetMaterial(SceneObject* obj, const engine::MaterialPtr& material) {
    if (!obj) return;
    // The skeleton is preferred and the image is used only when there is none, so one call serves
    // both the customer figures and the heart icons. A null material is assigned as it is, which
    // takes off the one set by an earlier fill.
    if (auto* skeleton = obj->GetComponent<engine::SkeletonGraphic>()) skeleton->material = material;
    else if (auto* image = obj->GetComponent<engine::Image>()) image->material = material;
}

const char* GroupOfTab(int tab) {
    switch (tab) {
        case C::Tab_Customer: return RedPointManager::Group_Customer;
        case C::Tab_Achievement: return RedPointManager::Group_Achievement;
        default: return RedPointManager::Group_Secret;
    }
}

// Looked up afresh on each use and null while there is no live hub or the hub has no manager, so
// callers test the result and go on without badges.
RedPointManager* Badges() {
    PassCenter* hub = PassCenter::Live();
    return hub ? hub->redPointManager.get() : nullptr;
}

}  // namespace

// ---- Lifecycle ----

void CollectItemWindow::OnEnable() {
    // The hub's manager and the player's record are taken again on each enabling. InitData comes
    // before the badge check, so the first tab is already filled, with its badges registered, when
    // the collection group is checked.
    PassCenter* hub = PassCenter::Live();
    gameCollectItemManager = hub ? hub->gameCollectItemManager : engine::Ref<GameCollectItemManager>();
    playerCollectItemData = Collection();
    InitData();
    if (RedPointManager* badges = Badges()) badges->CheckRedPointGroup(RedPointManager::Group_Collection);
}

void CollectItemWindow::Start() {
    // The flag keeps a second call from listening twice, which would redraw an achievement cell
    // twice for one unlock.
    if (started_) return;
    started_ = true;
    for (int i = 1; i <= 3; ++i)
        MVCView::SetFontPack(Under(topbar.get(), "SwitchButton_" + std::to_string(i) + "/Image"),
                             "CollectButtonWord_" + std::to_string(i));
    playerCollectItemData = Collection();
    // The listener holds a reference and asks it for the window when a message arrives, so a
    // message that finds no window is dropped.
    engine::Ref<CollectItemWindow> self(this);
    unlockSubscription_ = GameEventBus::GetInstance()->Listen(
        GameMessageKind::Achievement_Unlock, [self](int key, const engine::BusMessage& message) {
            if (CollectItemWindow* w = self.get()) w->ReceveMsg(key, message);
        });
}

void CollectItemWindow::OnDestroy() {
    fillMaterial.reset();
    fadeMaterial.reset();
    unlockSubscription_.Reset();
}

// Null until the game manager exists. The panels ask here at each fill instead of relying on the
// stored field, and treat null as nothing owned, met or reached.
PlayerCollectItemData* CollectItemWindow::Collection() const {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerCollectItemData() : nullptr;
}

// The loaders must be set before the tab is selected, because the fill that follows reads them.
// SelectSwitchButton is called directly: ClickSwitchButton1 would return early if the secret tab
// were still the selected one from the last opening, and nothing would be refreshed.
void CollectItemWindow::InitData() {
    GameDataManager& tables = GameDataManager::GetInstance();
    achievementLoader = tables.GetLoader<AchievementLoader>(AchievementLoader::File_Name);
    itemLoader = tables.GetLoader<ItemLoader>(ItemLoader::File_Name);
    SelectSwitchButton(C::Tab_Secret);
}

void CollectItemWindow::PlayButtonSound() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

// ---- Tabs ----

void CollectItemWindow::ClickSwitchButton1() {
    // A tap on the open tab does nothing, not even a sound. Otherwise UnActiveRedPoint must come
    // before SelectSwitchButton, since it works on selectedSwitchButton and has to see the tab
    // being left, not the one being opened. The other two tab handlers keep the same order.
    if (selectedSwitchButton == C::Tab_Secret) return;
    UnActiveRedPoint();
    SelectSwitchButton(C::Tab_Secret);
    PlayButtonSound();
}

void CollectItemWindow::ClickSwitchButton2() {
    if (selectedSwitchButton == C::Tab_Customer) return;
    UnActiveRedPoint();
    SelectSwitchButton(C::Tab_Customer);
    PlayButtonSound();
}

void CollectItemWindow::ClickSwitchButton3() {
    if (selectedSwitchButton == C::Tab_Achievement) return;
    UnActiveRedPoint();
    SelectSwitchButton(C::Tab_Achievement);
    PlayButtonSound();
}

void CollectItemWindow::SelectSwitchButton(int tab) {
    // The panel is made active before it is filled, and the other two are switched off in the same
    // pass, so exactly one of tabs 1 to 3 is shown for a valid number.
    selectedSwitchButton = tab;
    for (int i = 1; i <= 3; ++i) {
        SceneObject* button = Under(topbar.get(), "SwitchButton_" + std::to_string(i));
        SetActive(Under(button, "BackgroundSelected"), i == tab);
        SetActive(Under(button, "BackgroundNormal"), i != tab);
        SetActive(Under(panels.get(), "Panel_" + std::to_string(i)), i == tab);
    }
    FillPanel(tab);
}

void CollectItemWindow::FillPanel(int tab) {
    if (tab == C::Tab_Secret) FillSecretPanel();
    else if (tab == C::Tab_Customer) FillCustomerPanel();
    else if (tab == C::Tab_Achievement) FillAchievementPanel();
    // Comes after the fill, because the fill may have just registered new badges; reloading
    // earlier would pass over them.
    if (RedPointManager* badges = Badges()) {
        badges->ReloadData();
        badges->CheckRedPointGroup(GroupOfTab(tab));
    }
}

// Clears the badge of the tab that is selected at the time of the call. A tab number outside the
// three leaves the name null and nothing is cleared.
void CollectItemWindow::UnActiveRedPoint() {
    const char* name = nullptr;
    if (selectedSwitchButton == C::Tab_Secret) name = PlayerCollectItemData::Red_Point_Secret;
    else if (selectedSwitchButton == C::Tab_Customer) name = PlayerCollectItemData::Red_Point_Customer;
    else if (selectedSwitchButton == C::Tab_Achievement) name = PlayerCollectItemData::Red_Point_Achievement;
    if (RedPointManager* badges = Badges(); badges && name) badges->UnActiveRedPoint(name, true);
}

// ---- Cells shared ----

SceneObject* CollectItemWindow::ListOf(int tab) const {
    // Any number other than the secret or customer tab falls to the achievement list.
    SceneObject* view = tab == C::Tab_Secret     ? secretScrollView.get()
                        : tab == C::Tab_Customer ? customerScrollView.get()
                                                 : achievementScrollView.get();
    return Under(view, "Viewport/Content");
}

// Reads back what SetDetail wrote. The bar is a sibling of the scroll view, hence the step up to
// the parent. Any tab but the secret one reads the customer bar, and a missing label gives an
// empty string.
std::string CollectItemWindow::DetailText(int tab) const {
    SceneObject* view = tab == C::Tab_Secret ? secretScrollView.get() : customerScrollView.get();
    SceneObject* label = Under(view ? view->parent() : nullptr, "BottomBar/Description");
    engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

void CollectItemWindow::SetDetail(SceneObject* scrollView, const std::string& textId) {
    SetText(Under(scrollView ? scrollView->parent() : nullptr, "BottomBar/Description"), Localised(textId));
}

// The name given here is the cell's identity: later fills find the cell by it and the tap handlers
// read the number off its end, so renaming a cell breaks both.
SceneObject* CollectItemWindow::MakeCell(const std::string& templatePath, SceneObject* list, const std::string& name) {
    SceneObject* cell = CommonUtils::CreatObjectFromTemplate(list, templatePath);
    if (cell) cell->SetName(name);
    return cell;
}

void CollectItemWindow::WireTap(SceneObject* cell, void (CollectItemWindow::*handler)(SceneObject*)) {
    SceneObject* button = Under(cell, "Button");
    auto* tap = button ? button->GetComponent<engine::Button>() : nullptr;
    if (!tap) return;
    // The listener keeps references rather than raw pointers and checks the window before calling.
    // The handler receives the button, not the cell, so each handler climbs to the parent to find
    // which cell was tapped.
    engine::Ref<CollectItemWindow> self(this);
    engine::Ref<SceneObject> hit(button);
    tap->onClick.AddListener([self, hit, handler] {
        if (CollectItemWindow* w = self.get()) (w->*handler)(hit.get());
    });
}

void CollectItemWindow::RegisterBadge(SceneObject* cell, const std::string& name, RedPoint* tab) {
    SceneObject* dot = Under(cell, "RedPoint");
    RedPoint* badge = dot ? dot->GetComponent<RedPoint>() : nullptr;
    if (!badge) return;
    // The name is set first, so that the tab and the manager both receive a badge that already has
    // it. Without a tab badge the cell's badge is still registered, just without a parent.
    badge->redPointName = name;
    if (tab) tab->AddChild(badge);
    if (RedPointManager* badges = Badges()) badges->AddRedPoint(badge);
}

void CollectItemWindow::Highlight(engine::Ref<SceneObject>& previous, SceneObject* cell) {
    // The old cell is reset before the new one is marked. A refill selects cell 1 again even if it
    // was already marked, and in the reverse order that cell would end up looking unselected.
    if (SceneObject* old = previous.get()) {
        SetActive(Under(old, "Background"), true);
        SetActive(Under(old, "BackgroundSelected"), false);
    }
    previous = cell;
    SetActive(Under(cell, "Background"), false);
    SetActive(Under(cell, "BackgroundSelected"), true);
}

// Sizes the list (its pivot on its top edge) for that many rows and stacks its shown cells from
// the top, one row height apart, after its fixed first child.
static void StackRows(SceneObject* list, float rowHeight, int rows) {
    // Cells sit at the middle of their rows: with a row height of 100 the first is at -50, the
    // second at -150, and three rows make the list 300 high. Hidden or dying cells are skipped
    // without using up a place, so no gap is left for them.
    auto* rect = list ? list->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    rect->sizeDelta = {rect->sizeDelta.x, rowHeight * static_cast<float>(rows)};
    int placed = 0;
    for (int i = 1; i < list->childCount(); ++i) {
        SceneObject* child = list->GetChild(i);
        if (!child || !child->activeSelf() || child->destroying()) continue;
        child->transform().SetLocalPosition({0, -rowHeight * (static_cast<float>(placed) + 0.5f), 0});
        ++placed;
    }
}

// ---- Secret items ----

void CollectItemWindow::FillSecretPanel() {
    // The list is rebuilt on each fill but the cells are built only once, so entry k must stay the
    // item drawn in cell k + 1. That holds as long as the table and the filter give the same items
    // in the same order.
    secretItems_.clear();
    if (itemLoader)
        for (const ItemDataPtr& item : itemLoader->GetAllItemData().Values())
            if (item && NumberAfterLastUnderscore(item->refId) < PlayerCollectItemData::Secret_Item_Number_Limit)
                secretItems_.push_back(item);
    // Stable, so items of one type keep the order in which the loader lists them.
    std::stable_sort(secretItems_.begin(), secretItems_.end(),
                     [](const ItemDataPtr& a, const ItemDataPtr& b) { return a->itemType < b->itemType; });
    SceneObject* list = ListOf(C::Tab_Secret);
    if (!list) return;
    const int count = static_cast<int>(secretItems_.size());
    // Rounds up: 7 items give 7 / 3 = 2 full rows and one more for the remainder, so 3; 6 items
    // give exactly 2.
    const int rows = count / C::Secrets_Per_Row + (count % C::Secrets_Per_Row ? 1 : 0);
    if (!hasInitSecretPanel) {
        SceneObject* row = nullptr;
        for (int k = 0; k < count; ++k) {
            const ItemDataPtr& item = secretItems_[static_cast<std::size_t>(k)];
            if (k % C::Secrets_Per_Row == 0)
                row = MakeCell(C::Secret_Cell_Path, list, "SecretCell_" + std::to_string(k / C::Secrets_Per_Row + 1));
            // For k = 4 this is SubCell_2 of the row made at k = 3, SecretCell_2. If the row could
            // not be made, the lookup gives null and its items are passed over.
            SceneObject* sub = Under(row, "SubCell_" + std::to_string(k % C::Secrets_Per_Row + 1));
            if (!sub) continue;
            if (engine::SpritePtr sprite = CachedSprite(SubSpriteManagerConstant::PACK_ITEM, item->bigIcon)) {
                ShowSprite(Under(sub, "ItemImage/Image"), sprite);
                if (auto* image = Under(sub, "ItemImage/Image") ? Under(sub, "ItemImage/Image")->GetComponent<engine::Image>() : nullptr)
                    image->type = engine::ImageType::Tiled;
                // Picture and silhouette carry the same sprite from the start; the loop further
                // down only switches between them, so gaining an item later needs no new sprite.
                ShowSprite(Under(sub, "Silhouette"), sprite);
            }
            WireTap(sub, &CollectItemWindow::OnClickSecretCell);
            RegisterBadge(sub, item->refId, secretRedPoint.get());
        }
        StackRows(list, Secret_Row_Height, rows);
        hasInitSecretPanel = true;
    }
    // Runs on every fill, not just the first, so that items gained since the last visit change
    // from silhouette to picture.
    PlayerCollectItemData* owned = Collection();
    for (int j = 0; j < count; ++j) {
        SceneObject* sub = SecretSubCell(j + 1);
        const bool has = owned && owned->IsExistItem(secretItems_[static_cast<std::size_t>(j)]->refId);
        SetActive(Under(sub, "ItemImage"), has);
        SetActive(Under(sub, "Silhouette"), !has);
    }
    // The last row's places after the last item stay empty.
    if (count > 0)
        for (int s = count % C::Secrets_Per_Row; s != 0 && s < C::Secrets_Per_Row; ++s)
            SetActive(Under(list, "SecretCell_" + std::to_string(rows) + "/SubCell_" + std::to_string(s + 1)), false);
    // The detail is drawn again even when cell 1 was selected before: the item may be owned now.
    selectedSecretCell = 0;
    SelectSecretCell(1);
}

// Turns a 1-based item place into row and column: 6 gives (6 - 1) / 3 + 1 = row 2 and (6 - 1) % 3
// + 1 = place 3. OnClickSecretCell does the reverse, and the two must change together.
SceneObject* CollectItemWindow::SecretSubCell(int n) const {
    if (n < 1) return nullptr;
    return Under(ListOf(C::Tab_Secret), "SecretCell_" + std::to_string((n - 1) / C::Secrets_Per_Row + 1) + "/SubCell_" +
                                            std::to_string((n - 1) % C::Secrets_Per_Row + 1));
}

void CollectItemWindow::SelectSecretCell(int n) {
    // Tapping the selected cell again is skipped. Fills set the stored number to 0 first, as no
    // cell has that number, to force a redraw.
    if (n == selectedSecretCell) return;
    selectedSecretCell = n;
    // The cell keeps its own item: item numbers need not run without gaps.
    if (n >= 1 && n <= static_cast<int>(secretItems_.size())) {
        const ItemDataPtr& item = secretItems_[static_cast<std::size_t>(n - 1)];
        PlayerCollectItemData* owned = Collection();
        // An item not yet owned shows the question text, so its description is not given away.
        SetDetail(secretScrollView.get(), owned && owned->IsExistItem(item->refId) ? item->description : "Upgrade_Question_1");
    }
    Highlight(preSelectedSecretCell, SecretSubCell(n));
}

void CollectItemWindow::OnClickSecretCell(SceneObject* button) {
    SceneObject* sub = button ? button->parent() : nullptr;
    SceneObject* row = sub ? sub->parent() : nullptr;
    if (!row) return;
    const int s = NumberAfterLastUnderscore(sub->name());
    const int r = NumberAfterLastUnderscore(row->name());
    if (s < 1 || r < 1) return;
    // Place 3 of row 2 gives 3 + 3 * 2 - 3 = 6, the number SecretSubCell(6) leads back to.
    SelectSecretCell(s + C::Secrets_Per_Row * r - C::Secrets_Per_Row);
    PlayButtonSound();
}

// ---- Customer types ----

void CollectItemWindow::FillCustomerPanel() {
    auto customers = GameDataManager::GetInstance().GetLoader<CustomerLoader>(CustomerLoader::File_Name);
    // Without a loader the count is 0 and the loops below do not run, which is what makes the
    // unchecked use of customers inside them valid.
    const int n = customers ? static_cast<int>(customers->GetAllCustomerTypeDataList().size()) : 0;
    SceneObject* list = ListOf(C::Tab_Customer);
    if (!list) return;
    if (!hasInitCustomerPanel) {
        for (int i = 1; i <= n; ++i) {
            SceneObject* cell = MakeCell(C::Customer_Cell_Path, list, "CustomerCell_" + std::to_string(i));
            if (!cell) continue;
            WireTap(cell, &CollectItemWindow::OnClickCustomerCell);
            MVCView::SetFontPack(Under(cell, "TagNormal/Image"), "CollectRankWord_1");
            MVCView::SetFontPack(Under(cell, "TagRare/Image"), "CollectRankWord_2");
            RegisterBadge(cell, "customerType_" + std::to_string(i), customerRedPoint.get());
        }
        StackRows(list, Customer_Row_Height, n);
        hasInitCustomerPanel = true;
    }
    // Scrolled to the top.
    if (auto* scroll = customerScrollView ? customerScrollView->GetComponent<engine::ScrollRect>() : nullptr) {
        // Stopped before the position is set, so that leftover scrolling speed does not carry the
        // list away from the top.
        scroll->StopMovement();
        scroll->SetVerticalNormalizedPosition(1);
    }
    PlayerCollectItemData* met = Collection();
    for (int i = 1; i <= n; ++i) {
        SceneObject* cell = Under(list, "CustomerCell_" + std::to_string(i));
        CustomerTypeDataPtr type = customers->GetCustomerTypeDataDict(i);
        if (!cell || !type) continue;
        const int v = met ? met->GetSatisfaction(type->refId) : 0;
        SetActive(Under(cell, "TagRare"), type->rare);
        SetActive(Under(cell, "TagNormal"), !type->rare);
        // 30 of 40 gives 0.75, and 50 of 40 is cut to 1. A type with a maximum of 0 stays at 0,
        // which avoids the division by zero.
        float fill = type->maxSatisfaction > 0 ? static_cast<float>(v) / static_cast<float>(type->maxSatisfaction) : 0.0f;
        fill = std::min(fill, 1.0f);
        if (SceneObject* bar = Under(cell, "ProgressBar/Bar"))
            if (auto* image = bar->GetComponent<engine::Image>()) image->fillAmount = fill;
        SetText(Under(cell, "Name"), Localised(v > 0 ? type->name : "Upgrade_Question_1"));
        if (SceneObject* figure = Under(cell, "character")) {
            AnimationUtils::ChangeAndFreezeAnimation(figure, SkeletonDataAssetConstant::ASSET_CUSTOMER, type->clothes, "Idle");
            // A type with no satisfaction yet is drawn in the fill material and its name is
            // replaced by the question text; null brings back the normal look once satisfaction is
            // above 0.
            SetMaterial(figure, v <= 0 ? fillMaterial : nullptr);
        }
        // Comparing exactly with 1 works because the cut above yields exactly 1 for any value at
        // or over the maximum; until then the heart stays faded.
        SetMaterial(Under(cell, "ProgressBar/HeartIcon"), fill != 1.0f ? fadeMaterial : nullptr);
    }
    // Set to 0 so that selecting cell 1 is not skipped; its description may have become visible
    // since the last fill.
    selectedCustomerCell = 0;
    SelectCustomerCell(1);
}

void CollectItemWindow::SelectCustomerCell(int n) {
    if (n == selectedCustomerCell) return;
    selectedCustomerCell = n;
    Highlight(preSelectedCustomerCell, Under(ListOf(C::Tab_Customer), "CustomerCell_" + std::to_string(n)));
    auto customers = GameDataManager::GetInstance().GetLoader<CustomerLoader>(CustomerLoader::File_Name);
    // The highlight has already moved by now, so a number without a customer type still changes
    // the selection but leaves the old description standing.
    CustomerTypeDataPtr type = customers ? customers->GetCustomerTypeDataDict(n) : nullptr;
    if (!type) return;
    PlayerCollectItemData* met = Collection();
    SetDetail(customerScrollView.get(), met && met->GetSatisfaction(type->refId) > 0 ? type->description : "Upgrade_Question_2");
}

void CollectItemWindow::OnClickCustomerCell(SceneObject* button) {
    SceneObject* cell = button ? button->parent() : nullptr;
    if (!cell) return;
    const int n = NumberAfterLastUnderscore(cell->name());
    if (n < 1) return;
    SelectCustomerCell(n);
    PlayButtonSound();
}

// ---- Achievements ----

void CollectItemWindow::FillAchievementPanel() {
    SceneObject* list = ListOf(C::Tab_Achievement);
    // While the flag is set the cells are left alone, selection included, because unlocks reach
    // them through OnUpdateAchievementCell. HideView clears the flag, so the next opening starts
    // over.
    if (!list || hasInitAchievementPanel) return;
    // The fixed first child stays; the cells of the last opening go.
    while (list->childCount() > 1) engine::DestroyImmediate(list->GetChild(list->childCount() - 1));
    const int rows = achievementLoader ? achievementLoader->GetLength() : 0;
    const std::vector<AchievementDataPtr> table =
        achievementLoader ? achievementLoader->GetAllAchievementData().Values() : std::vector<AchievementDataPtr>{};
    int shownCells = 0;
    const bool ads = ZappzSDKManager::instance && ZappzSDKManager::instance->isCanAds;
    for (int i = 1; i <= rows; ++i) {
        SceneObject* cell = MakeCell(C::Achievement_Cell_Path, list, "AchievementCell_" + std::to_string(i));
        if (!cell) continue;
        WireTap(cell, &CollectItemWindow::OnClickAchieveCell);
        // Cells past the eleven the book names show the table's row of their place.
        const std::string id = C::AchievementOfCell(i);
        AchievementDataPtr row = id.empty() ? table[static_cast<std::size_t>(i - 1)] : achievementLoader->GetAchievementData(id);
        if (row) {
            FillAchievementSubCell(cell, row);
            RegisterBadge(cell, row->refId, achievementRedPoint.get());
        } else {
            // A named achievement the table lacks: an empty cell without a badge.
            SetActive(Under(cell, "RedPoint"), false);
        }
        // Cell 10 stands for the rewarded video and is hidden when ads are not available. It still
        // exists under its name, but is left out of the count, so the list is one row shorter and
        // cell 11 moves up into its place.
        if (i == 10 && !ads) cell->SetActive(false);
        else ++shownCells;
    }
    StackRows(list, Achievement_Row_Height, shownCells);
    hasInitAchievementPanel = true;
    selectedAchieveCell = 0;
    SelectAchieveCell(1);
}

void CollectItemWindow::FillAchievementSubCell(SceneObject* cell, const AchievementDataPtr& row) {
    if (!cell || !row) return;
    PlayerCollectItemData* data = Collection();
    // An achievement not reached yet shows the placeholder icon and the question text, though its
    // name is always shown.
    const int reached = data ? data->GetAchievementReachCount(row->refId) : 0;
    ShowSprite(Under(cell, "Icon"), CachedSprite(SubSpriteManagerConstant::PACK_ACHIEVEMENT, reached != 0 ? row->icon : "AchiIcon_0"));
    SetText(Under(cell, "Name"), Localised(row->name));
    SetText(Under(cell, "Description"), Localised(reached != 0 ? row->description : "Question"));
    SceneObject* state = Under(cell, "RewardState");
    // Without gold there is nothing to claim, so the whole reward area is hidden.
    if (row->gold == 0) {
        SetActive(state, false);
        return;
    }
    SetActive(state, true);
    const AchievementRecord* record = data ? data->GetAchievementRecord(row->refId) : nullptr;
    // Having no record counts as not taken, and the gold amount is shown; any state other than 0
    // shows the "Got" text instead.
    const bool taken = record && record->state != 0;
    SetActive(Under(state, "ShowReward"), !taken);
    SetActive(Under(state, "GetReward"), taken);
    if (taken) SetText(Under(state, "GetReward/Text"), Localised("Got"));
    else SetText(Under(state, "ShowReward/Text"), std::to_string(row->gold));
}

void CollectItemWindow::SelectAchieveCell(int n) {
    if (n == selectedAchieveCell) return;
    selectedAchieveCell = n;
    Highlight(preSelectedAchieveCell, Under(ListOf(C::Tab_Achievement), "AchievementCell_" + std::to_string(n)));
}

void CollectItemWindow::OnClickAchieveCell(SceneObject* button) {
    SceneObject* cell = button ? button->parent() : nullptr;
    if (!cell) return;
    const int n = NumberAfterLastUnderscore(cell->name());
    if (n < 1) return;
    SelectAchieveCell(n);
    PlayButtonSound();
}

void CollectItemWindow::ReceveMsg(int key, const engine::BusMessage& message) {
    if (key != static_cast<int>(GameMessageKind::Achievement_Unlock)) return;
    // A message of another type under this key is ignored, since the cast then gives null.
    if (const auto* unlock = dynamic_cast<const AchievementUnlockMessage*>(&message)) OnUpdateAchievementCell(unlock->refId);
}

void CollectItemWindow::OnUpdateAchievementCell(const std::string& refId) {
    // Before the cells are built there is nothing to redraw, and the later fill reads the player's
    // record itself.
    if (!hasInitAchievementPanel || !achievementLoader) return;
    // "achievement_21" ends in 21, which is cell 10, while "achievement_3" is cell 3. A name
    // without a number gives 0, for which there is no cell, so nothing is drawn.
    const int cellNumber = C::CellOfAchievementNumber(NumberAfterLastUnderscore(refId));
    SceneObject* cell = Under(ListOf(C::Tab_Achievement), "AchievementCell_" + std::to_string(cellNumber));
    AchievementDataPtr row = achievementLoader->GetAchievementData(refId);
    if (cell && row) FillAchievementSubCell(cell, row);
}

void CollectItemWindow::GrayAchievementSubCellOrNot(SceneObject* subCell, bool gray) {
    if (!subCell) return;
    for (const char* name : {"Background", "Icon"})
        if (SceneObject* obj = subCell->Find(name))
            if (auto* image = obj->GetComponent<engine::Image>()) image->color = gray ? Gray_Image : engine::Color::White();
    // Takes a child called "Title" first and falls back to "Name", the label
    // FillAchievementSubCell writes to.
    SceneObject* title = subCell->Find("Title");
    if (!title) title = subCell->Find("Name");
    if (auto* label = title ? title->GetComponent<engine::Text>() : nullptr) label->color = gray ? Gray_Title : Title_Colour;
    if (SceneObject* d = subCell->Find("Description"))
        if (auto* label = d->GetComponent<engine::Text>()) label->color = gray ? Gray_Description : Description_Colour;
}

// ---- Closing ----

void CollectItemWindow::HideView() {
    // Leaving the window counts as leaving the open tab, so that tab's badge is cleared as on a
    // tab change.
    UnActiveRedPoint();
    // Makes the next achievement fill destroy the old cells and build new ones. Their badges are
    // therefore withdrawn here, so that the manager and the tab do not hold badges of cells about
    // to go. The secret and customer cells live on and keep theirs.
    hasInitAchievementPanel = false;
    RedPoint* tab = achievementRedPoint.get();
    if (RedPointManager* badges = Badges(); badges && tab)
        for (const auto& child : tab->children)
            if (RedPoint* c = child.get()) badges->RemoveRedPoint(c);
    // Comes after the loop, which needs the tab's children to know which badges to withdraw from
    // the manager.
    if (tab) tab->RemoveAllChildren();
}

}  // namespace bistro
