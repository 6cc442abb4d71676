/*
 * Fills and drives the ready menu's window: a card per level with its aims, collectable and reward
 * preview, the chef slots, the patience item's panel and the flight of hearts at the start. Init
 * wires the scene objects once, and Show rebuilds the card from the manager's passLevelData, so
 * that field has to be set before Show. Browsing writes the newly chosen level back to the same
 * field, which keeps the card on view and the level to be entered the same. Closing the menu and
 * paying are handed over to GameReadyMenuManager, while money, chef, collection and progress data
 * come from the running game.
 */
#include "menus/ready/ready_menu_window.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/base/template_path_constant.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/mvc/mvc_view.h"
#include "framework/popup/pop_up_window.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_string_utils.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "menus/hub/pass_center.h"
#include "menus/ready/choose_chef_button.h"
#include "menus/ready/game_ready_menu_manager.h"
#include "platform/sdk/sdk_utils.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/config/generation_data_manager.h"
#include "shell/config/pass_data.h"
#include "shell/energy/common_energy_fly_obj.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "framework/utils/string_utils.h"

namespace bistro {

namespace {

using engine::SceneObject;
using engine::Vec3;

void PlayButton() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

// Takes null, as do SetLabel's callers, so the result of a Find can be passed on unchecked when a
// prefab lacks the part.
void SetActive(SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetLabel(SceneObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

std::string Localised(const std::string& key) { return CommonUtils::GetStr(LocalString::TryGet(key)); }

// The language tables write a number as "{0}".
std::string FillNumber(const std::string& text, int number) { return StringUtils::ReplaceAll(text, "{0}", std::to_string(number)); }


void OnClick(engine::SceneObject* root, const std::string& path, std::function<void()> fn) {
    CommonUtils::AddButtonClick(root, path, std::move(fn));
}

// Null while no game is running, like the three getters below; callers then treat the data as
// nothing owned or finished.
PlayerChefData* Chefs() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerChefData() : nullptr;
}
PlayerPassData* PassProgress() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerPassData() : nullptr;
}
PlayerMoneyData* Money() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerMoneyData() : nullptr;
}
PlayerCollectItemData* Collection() {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerCollectItemData() : nullptr;
}

// Both cards of a turn move with this linear ease over the same time and distance, so the gap
// between them stays constant. An empty done is not attached to the tween.
void SlideX(SceneObject* card, float x, float seconds, std::function<void()> done = {}) {
    engine::Tween t = engine::LocalMoveXTo(card->transform(), x, seconds).SetEase(engine::Ease::Linear);
    if (done) t.OnComplete(std::move(done));
}

}  // namespace

// ---- Texts ----

std::string ReadyMenuWindow::GetAimText(uint8_t aimType, const CommonAimData& row) {
    // The type is formatted as a number, not as a character: type 3 gives the key "AimType_3".
    const std::string key = fmt::format("AimType_{}", aimType);
    // Aims up to 20 count towards a number; the others read as they stand.
    if (aimType > 20) return Localised(key);
    // The row's class, not its type, tells whether it carries a number; a row of another class
    // fills the text with 0.
    const auto* start = dynamic_cast<const StartAimData*>(&row);
    const int number = start ? start->number : 0;
    // The format has no plural: an aim of one is worded by its own text where the table has one
    // (an unknown text answers its key).
    if (number == 1) {
        // For type 3 this tries "AimType_3_One". Getting the key itself back means the table has
        // no such text, and the general wording is used.
        const std::string one = Localised(key + "_One");
        if (one != key + "_One") return FillNumber(one, number);
    }
    return FillNumber(Localised(key), number);
}

// The challenge's class decides what replaces "{0}": a count for counter challenges, the time for
// timed ones. A challenge of another class shows its text unchanged.
std::string ReadyMenuWindow::GetChallengeAimText(const CommonAimData& row) {
    const std::string text = Localised(fmt::format("Challenge_Aim_{}", row.aimType));
    if (const auto* counter = dynamic_cast<const CounterChallengeAimData*>(&row)) return FillNumber(text, counter->number);
    if (const auto* timer = dynamic_cast<const TimerChallengeAimData*>(&row)) return FillNumber(text, timer->time);
    return text;
}

// Month 2, level 5 reads "2-5" in a basic month and "6-5" in an activity month. The month's own
// data decides which it is; the level's type is asked only when that data is absent.
std::string ReadyMenuWindow::TitleText(const PassLevelData& level) {
    PassDataPtr month = level.GetPassData();
    const bool activity = month ? month->IsAcivityPass() : level.levelType == static_cast<int>(LevelType::Activity);
    // Activity months follow the four basic months in the player's count.
    return fmt::format("{}-{}", activity ? level.month + 4 : level.month, level.level);
}

// ---- Set-up ----

void ReadyMenuWindow::Awake() { Init(); }

void ReadyMenuWindow::OnDestroy() {
    // Lets go of the sprites the window holds for challenge scenes and reward digits.
    challengeSceneDict.clear();
    itemNumArr.clear();
}

void ReadyMenuWindow::Init() {
    // Awake and Show both come here, and either may be first. The flag keeps the click handlers
    // from being registered twice and the entry slide from being started again.
    if (initialized_) return;
    initialized_ = true;
    SceneObject* root = sceneObject();

    subSpriteManager = SubSpriteManager::GetInstance();
    // The live hub's manager comes first; the search through the parents serves a window that runs
    // without a hub. Later uses still check for null.
    if (PassCenter* hub = PassCenter::Live()) gameReadyMenuManager = hub->gameReadyMenuManager;
    if (!gameReadyMenuManager) gameReadyMenuManager = GetComponentInParent<GameReadyMenuManager>();

    if (SceneObject* list = dishesButtonListTransform.get()) {
        for (int i = 0; i < list->childCount(); ++i) {
            SceneObject* child = list->GetChild(i);
            auto* slot = child->GetComponent<ChooseChefButton>();
            if (!slot) continue;
            // The slot's id is the number in its object's name. InitChefButton asks for ids 1 to
            // 3, so a slot renamed in the prefab to another number would stay unfilled.
            const int id = MyStringUtils::GetLastNumber(child->name());
            slot->SetId(id);
            slot->readyMenuWindow = this;
            allChefButtonDict[id] = slot;
        }
    }

    // Missing templates are reported here, once and by path; set-up goes on, and the places that
    // create from them handle the null.
    for (const char* path : {TemplatePathConstant::ReadyScene, TemplatePathConstant::Aim, TemplatePathConstant::ChallengeAim})
        if (!engine::Resources::HasTemplate(path)) engine::Log::Error("ReadyMenuWindow: no template {}", path);
    allViewObj = root->Find("AllView");
    readyViewObj = root->Find("AllView/ReadyView");
    leftArrowObj = root->Find("AllView/LeftArrow");
    rightArrowObj = root->Find("AllView/RightArrow");
    OnClick(root, "AllView/LeftArrow/Button", [this] { OnClickTurnToPassLevel(false); });
    OnClick(root, "AllView/RightArrow/Button", [this] { OnClickTurnToPassLevel(true); });

    if (SceneObject* all = allViewObj.get())
        engine::LocalMoveYTo(all->transform(), 0, GameReadyMenuManager::Window_Move_Time);
    if (GameReadyMenuManager* menu = gameReadyMenuManager.get()) menu->ShowStartAndFoodSelectButton(true);

    InitConsumeItem();

    // Kept by sprite name, because InitChallengeImages builds the names from the aim type and
    // looks them up here.
    if (SubSpriteManager* cache = subSpriteManager.get())
        for (auto& [name, sprite] : cache->LoadSprite(SubSpriteManagerConstant::Challenge_Scene_Path))
            challengeSceneDict[name] = sprite;
}

// ---- Contents ----

void ReadyMenuWindow::Show() {
    // Needed for a Show that comes before Awake: everything below relies on the objects Init has
    // found.
    Init();
    GameReadyMenuManager* menu = gameReadyMenuManager.get();
    // Cards of the previous showing go, and the three references are emptied with them, so that
    // browsing can't slide in a parked card that belongs to another level.
    if (SceneObject* view = readyViewObj.get()) CommonUtils::DestoryAllChild(view, false);
    preReadySceneObj = nullptr;
    crtReadySceneObj = nullptr;
    nextReadySceneObj = nullptr;
    // A slide whose card was just destroyed may never report its end; a flag left set would then
    // block browsing.
    IsReadyMoveIng = false;
    crtPassLevelData = menu ? menu->passLevelData : nullptr;
    if (crtPassLevelData) {
        if (SceneObject* card = CreatReadyScene(*crtPassLevelData)) {
            card->transform().SetLocalPosition({0, 0, 0});
            crtReadySceneObj = card;
        }
        // The title and arrows are worked out from crtPassLevelData, so they come after it is set.
        ChangeTitle();
        CheckReadyArrow();
    } else {
        engine::Log::Error("ReadyMenuWindow::Show: the ready menu has no level");
    }

    // Filled on each showing, with or without a level, since the working chefs may have changed in
    // the meantime.
    InitChefButton();

    if (engine::Text* tip = ReadyMenuTip_2.get()) tip->text = Localised("ReadyMenuTip_2");
    if (engine::Text* tip = ReadyMenuTip_3.get()) tip->text = Localised("ReadyMenuTip_3");

    if (PassCenter* hub = PassCenter::Live())
        if (GameTutorialManager* tutorial = hub->gameTutorialManager.get()) {
            tutorial->RunTutorial(TutorialType::Begin, TutorialConstant::TUTORIAL_START_GAME);
            tutorial->RunTutorial(TutorialType::SecondLevel, TutorialConstant::TUTORIAL_SECOND_LEVEL_START);
        }
}

// Builds a complete card but leaves it where the template puts it; the caller places it, Show in
// the middle and browsing at the side it comes in from. Null when the card can't be created.
SceneObject* ReadyMenuWindow::CreatReadyScene(const PassLevelData& level) {
    SceneObject* view = readyViewObj.get();
    SceneObject* card = CommonUtils::CreatObjectFromTemplate(view, TemplatePathConstant::ReadyScene);
    if (!card) return nullptr;
    card->transform().SetLocalScale({1, 1, 1});
    InitAllAim(card, level);
    InitItem(card, level);
    InitRewards(card, level);
    return card;
}

void ReadyMenuWindow::InitAllAim(SceneObject* card, const PassLevelData& level) {
    SceneObject* list = card->Find("AimList");
    if (!list) return;
    // Empties the list of whatever the template holds before the level's own rows are added; a
    // level without aim data then shows an empty list.
    CommonUtils::DestoryAllChild(list, true);
    PlayerPassData* pass = PassProgress();
    PlayerPassInfoPtr info = pass ? pass->GetPlayerPassInfo(level.refId) : nullptr;
    if (!level.aimTipData) {
        engine::Log::Error("ReadyMenuWindow: level {} has no aims", level.refId);
        return;
    }
    const std::vector<CommonAimDataPtr> rows = level.aimTipData->GetAllAimDataList();
    // A level with no saved record counts as having no finished aim, so its stars stay off.
    auto finished = [&](uint8_t type) { return info && info->IsFinished(type); };

    if (level.aimTipData->IsChallengeAim()) {
        // A challenge level shows one row, built from its first aim, in a template of its own with
        // pictures.
        const CommonAimDataPtr& aim = rows.front();
        SceneObject* row = CommonUtils::CreatObjectFromTemplate(list, TemplatePathConstant::ChallengeAim);
        if (!row) return;
        row->transform().SetLocalPosition({0, 0, 0});
        SceneObject* label = row->Find("Aim/ContentText");
        SetLabel(label, GetChallengeAimText(*aim));
        GameManager* core = GameManager::instance.get();
        // German is the one language given its own label scale and position; the others keep the
        // template's.
        if (label && core && core->IsLanguageType(LanguageType::de_DE)) {
            label->transform().SetLocalScale({0.4f, 0.4f, 1});
            label->transform().SetLocalPosition({20, 50, 1});
        }
        SetActive(row->Find("Aim/Star_2"), finished(aim->aimType));
        InitChallengeImages(row, aim->aimType);
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SceneObject* row = CommonUtils::CreatObjectFromTemplate(list, TemplatePathConstant::Aim);
        if (!row) return;
        // Rows beyond the prepared positions reuse the last one: with three positions, a fourth
        // row lands on the third's place.
        const Vec3 at = i < aimPositionArray.size() ? aimPositionArray[i] : aimPositionArray.back();
        row->transform().SetLocalPosition(at);
        SetLabel(row->Find("ContentText"), GetAimText(rows[i]->aimType, *rows[i]));
        SetActive(row->Find("Star_2"), finished(rows[i]->aimType));
    }
}

// The event picture is chosen by the aim type's own number, while the background scenes are shared
// between types, which is why the switch maps them by hand.
void ReadyMenuWindow::InitChallengeImages(SceneObject* row, uint8_t aimType) {
    SceneObject* pic = row->Find("ChallengePic");
    SceneObject* scene = row->Find("ChallengeScene");
    auto sprite = [this](const std::string& name) -> engine::SpritePtr {
        // Uses find, not the index operator, so that an unknown name gives a null sprite without
        // adding an empty entry to the dictionary.
        auto it = challengeSceneDict.find(name);
        return it == challengeSceneDict.end() ? nullptr : it->second;
    };
    if (pic) CommonUtils::ChangeSprite(pic, sprite(fmt::format("Challenge_EventPic_{}", aimType)));
    std::string sceneName = "ChallengeScene_1";
    // Stays unset for types whose picture keeps the template's position. Type 45 and unknown types
    // change nothing: first scene, template position.
    std::optional<Vec3> picAt;
    switch (aimType) {
        case 42: sceneName = "ChallengeScene_3"; break;
        case 43: picAt = Vec3{0, -29, 0}; break;
        case 44: sceneName = "ChallengeScene_4"; break;
        case 45: break;
        case 46: sceneName = "ChallengeScene_2"; break;
        // An empty name means no background: type 47 hides the scene object and centres the
        // picture.
        case 47: sceneName.clear(); picAt = Vec3{0, 0, 0}; break;
        case 48: sceneName = "ChallengeScene_5"; picAt = Vec3{35, 0, 0}; break;
        default: break;
    }
    if (scene) {
        scene->SetActive(!sceneName.empty());
        if (!sceneName.empty()) CommonUtils::ChangeSprite(scene, sprite(sceneName));
    }
    if (pic && picAt) pic->transform().SetLocalPosition(*picAt);
}

void ReadyMenuWindow::InitItem(SceneObject* card, const PassLevelData& level) {
    SceneObject* list = card->Find("ItemList");
    if (!list) return;
    SceneObject* item = list->Find("Item");
    SceneObject* miss = list->Find("MissSign");
    SceneObject* secret = list->Find("SecretWord");
    SceneObject* none = list->Find("NoSecretWord");
    const ItemConfigDataPtr& config = level.itemConfigData;
    // A level without a collectable swaps the whole item part for a single line of text.
    if (!config) {
        SetActive(item, false);
        SetActive(miss, false);
        SetActive(secret, false);
        SetActive(none, true);
        SetLabel(none, Localised("ReadyMenuTip_5"));
        return;
    }
    SetActive(none, false);
    SetActive(item, true);
    SetActive(secret, true);
    if (item && config->itemData)
        CommonUtils::ChangeSprite(item, SubSpriteManagerConstant::PACK_ITEM, config->itemData->bigIcon);
    // Without collection data the item counts as not found. Cards are built new from the template,
    // so the grey look is only ever taken away here and never has to be put back.
    PlayerCollectItemData* collection = Collection();
    const bool owned = collection && collection->IsExistItem(config->itemRefId);
    // An item not found yet keeps the template's grey look.
    if (owned)
        if (auto* image = item ? item->GetComponent<engine::Image>() : nullptr) image->material = nullptr;
    SetActive(miss, !owned);
    SetLabel(secret, Localised("ReadyMenuTip_4"));
}

void ReadyMenuWindow::InitRewards(SceneObject* card, const PassLevelData& level) {
    SceneObject* reward = card->Find("RewardItem");
    if (!reward) return;
    SetLabel(reward->Find("ContentText_0"), Localised("ReadyMenuTip_0"));
    SetLabel(reward->Find("ContentText_1"), Localised("ReadyMenuTip_1"));
    SceneObject* icon = reward->Find("Icon");
    SceneObject* num = reward->Find("Num");
    SceneObject* question = reward->Find("QuestionMark");

    std::vector<BoxRuleDataPtr> rows;
    // Copies the rows, because the sort below must not reorder the level's shared configuration.
    if (level.boxRuleData) rows = level.boxRuleData->data;
    // A row without item data sorts as type 0; the search below passes over it.
    auto typeOf = [](const BoxRuleDataPtr& row) { return row && row->ItemData ? row->ItemData->itemType : 0; };
    // The highest item type comes first. Types 12, 98 and 40 become 98, 40, 12, and the preview
    // shows 40 because 98 is passed over. The sort is stable, so among rows of equal type the one
    // configured first wins.
    std::stable_sort(rows.begin(), rows.end(), [&](const BoxRuleDataPtr& a, const BoxRuleDataPtr& b) {
        return typeOf(a) > typeOf(b);
    });
    // Gold (type 98) is never the preview.
    auto shown = std::find_if(rows.begin(), rows.end(), [&](const BoxRuleDataPtr& row) {
        return row && row->ItemData && row->ItemData->itemType != 98;
    });
    // No rule data, no rows or nothing but gold all end here, with the question mark in place of a
    // reward.
    if (shown == rows.end()) {
        SetActive(icon, false);
        SetActive(num, false);
        SetActive(question, true);
        return;
    }
    const BoxRuleData& row = **shown;
    SetActive(icon, true);
    SetActive(num, true);
    SetActive(question, false);
    if (icon) CommonUtils::ChangeSprite(icon, SubSpriteManagerConstant::PACK_MATERIAL_ICON, row.ItemData->refId);
    if (!num) return;
    SceneObject* first = num->Find("Num_1");
    SceneObject* second = num->Find("Num_2");
    // A negative number is shown as 0, as SetDigit has no image for it.
    const int number = std::max(row.number, 0);
    if (number < 10) {
        SetDigit(first, number);
        SetActive(second, false);
        num->transform().SetLocalPosition(One_Digit_Num_Pos);
    } else {
        // 47 gives 4 and 7. The extra remainder keeps the tens digit between 0 and 9 for numbers
        // of 100 and more, of which the last two digits are drawn.
        SetDigit(first, number / 10 % 10);
        SetDigit(second, number % 10);
        SetActive(second, true);
        num->transform().SetLocalPosition(Two_Digit_Num_Pos);
    }
}

void ReadyMenuWindow::SetDigit(SceneObject* target, int digit) {
    if (!target) return;
    // The digit is used directly as an index, so itemNumArr must hold the images in order from 0.
    // A digit without an image is logged and the old picture stays.
    if (digit < 0 || digit >= static_cast<int>(itemNumArr.size())) {
        engine::Log::Error("ReadyMenuWindow: no digit image {}", digit);
        return;
    }
    CommonUtils::ChangeSprite(target, itemNumArr[static_cast<std::size_t>(digit)]);
}

void ReadyMenuWindow::ChangeTitle() {
    if (!crtPassLevelData) return;
    const std::string title = TitleText(*crtPassLevelData);
    SceneObject* root = sceneObject();
    // Two labels carry the same title and have to be changed together.
    SetLabel(root->Find("AllView/BG/TitleText_1"), title);
    SetLabel(root->Find("AllView/BG/TitleText_2"), title);
}

void ReadyMenuWindow::CheckReadyArrow() {
    if (!crtPassLevelData) return;
    PlayerPassData* pass = PassProgress();
    const std::string& next = crtPassLevelData->nextLevelRefId;
    // The next level must exist and already be open to the player; without progress data the arrow
    // is hidden.
    SetActive(rightArrowObj.get(), pass && !next.empty() && pass->IsOpenPassLevel(next));
    // The way back is not checked against progress; the arrow is hidden only on the level with id
    // 101.
    SetActive(leftArrowObj.get(), crtPassLevelData->GetPassLevelId() != 101);
}

// ---- Browsing ----

void ReadyMenuWindow::OnClickTurnToPassLevel(bool isRight) {
    // A turn during a slide is dropped, as the card coming in is then held both as the current and
    // as a parked card.
    if (IsReadyMoveIng || !crtPassLevelData) return;
    const std::string refId = isRight ? crtPassLevelData->nextLevelRefId : crtPassLevelData->GetPrePassLevelRefId();
    // An empty or unknown id ends the turn before any state has changed, so the window stays
    // usable on its present level.
    PassLevelDataPtr level = refId.empty() ? nullptr : GenerationDataManager::GetAllPassLevelData(refId);
    if (!level) {
        engine::Log::Debug("ReadyMenuWindow: no level {} of {}", isRight ? "after" : "before", crtPassLevelData->refId);
        return;
    }
    IsReadyMoveIng = true;
    crtPassLevelData = level;
    // The manager enters the level held in its own field, so it has to follow each turn.
    if (GameReadyMenuManager* menu = gameReadyMenuManager.get()) menu->passLevelData = level;

    const float side = isRight ? Card_Park_X : -Card_Park_X;
    // The neighbour parked on the side we turn to comes in; a new card when none is parked.
    engine::Ref<SceneObject>& parkedComing = isRight ? nextReadySceneObj : preReadySceneObj;
    // A reference to the member itself: the assignment further down parks the leaving card there.
    // After a right turn from A to B, A waits on the left in preReadySceneObj, and a left turn
    // brings it back without building it again.
    engine::Ref<SceneObject>& parkedGoing = isRight ? preReadySceneObj : nextReadySceneObj;
    SceneObject* coming = parkedComing.get();
    if (!coming) {
        coming = CreatReadyScene(*level);
        if (coming) {
            // Moves only x out to the side; y and z stay as the template has them.
            Vec3 at = coming->transform().localPosition();
            coming->transform().SetLocalPosition({side, at.y, at.z});
        }
    }
    // Has to come before the next assignment, which would drop the last reference to this card and
    // leave it in the view. Going from A over B to C destroys A here, and B takes its slot.
    if (SceneObject* far = parkedGoing.get()) engine::DestroyImmediate(far);
    parkedGoing = crtReadySceneObj;
    if (SceneObject* leaving = parkedGoing.get()) SlideX(leaving, -side, Card_Slide_Time);
    crtReadySceneObj = coming;

    ChangeTitle();
    CheckReadyArrow();
    // The slide may outlast the window, so the callback holds a Ref and checks it. It also
    // captures isRight, not the references above, which point into the window.
    engine::Ref<ReadyMenuWindow> self(this);
    auto done = [self, isRight] {
        ReadyMenuWindow* window = self.get();
        // The slot is emptied because its card is now the current one. Left filled, a turn back
        // would find that same card as the far one and destroy it while it should be sliding out.
        if (!window) return;
        (isRight ? window->nextReadySceneObj : window->preReadySceneObj) = nullptr;
        window->IsReadyMoveIng = false;
    };
    // With no card there is no tween to report an end, so done runs at once; otherwise
    // IsReadyMoveIng would stay set and lock browsing.
    if (coming)
        SlideX(coming, 0, Card_Slide_Time, done);
    else
        done();
    PlayButton();
}

// ---- Chef slots ----

ChooseChefButton* ReadyMenuWindow::GetChefButtonObj(int id) const {
    auto it = allChefButtonDict.find(id);
    return it == allChefButtonDict.end() ? nullptr : it->second.get();
}

void ReadyMenuWindow::InitChefButton() {
    PlayerChefData* chefs = Chefs();
    PlayerPassData* pass = PassProgress();
    // Without progress data the chefs of the basic levels are taken.
    const int levelType = static_cast<int>(pass ? pass->levelType : LevelType::Basic);
    const std::vector<PlayerChefInfoPtr> working = chefs ? chefs->GetWorkChef(levelType) : std::vector<PlayerChefInfoPtr>{};
    // Slot ids start at 1 and the list at 0: with two working chefs, slots 1 and 2 get them and
    // slot 3 gets null, which clears out a chef from an earlier showing.
    for (int i = 1; i <= 3; ++i)
        if (ChooseChefButton* slot = GetChefButtonObj(i))
            slot->InitData(static_cast<std::size_t>(i - 1) < working.size() ? working[static_cast<std::size_t>(i - 1)] : nullptr,
                           levelType);
}

void ReadyMenuWindow::OnClickChefButton(ChooseChefButton*) {
    // Whichever slot is pressed, the menu closes and asks for the chef tab.
    if (GameReadyMenuManager* menu = gameReadyMenuManager.get()) menu->OnClickCancel(true);
}

// ---- The start's hearts ----

void ReadyMenuWindow::DoFlyEnergyAni(int num, std::function<void()> call) {
    // The caller continues the start in call, so it also runs when there is nothing to fly or when
    // scene parts are missing; losing the animation must not hold up the level.
    if (num <= 0) {
        if (call) call();
        return;
    }
    SceneObject* root = sceneObject();
    SceneObject* from = root->Find("EnergyBar");
    SceneObject* to = root->Find("StartButton");
    if (!from || !to || !engine::Resources::HasTemplate(commonEnergyFlyObj)) {
        engine::Log::Error("ReadyMenuWindow::DoFlyEnergyAni: no energy bar, start button or heart template");
        if (call) call();
        return;
    }
    const Vec3 start = from->transform().position();
    const Vec3 end = to->transform().position();
    // The hearts fly under the ready menu's own object, which stays active when the window closes
    // during the flight: the start goes on.
    GameReadyMenuManager* menu = gameReadyMenuManager.get();
    SceneObject* parent = menu ? menu->sceneObject() : root;
    // The count and the callback are used after this function has returned, so the hearts share
    // them on the heap.
    auto landed = std::make_shared<int>(0);
    auto shared = std::make_shared<std::function<void()>>(std::move(call));
    for (int i = 0; i < num; ++i) {
        SceneObject* heart = CommonUtils::CreatObjectFromTemplate(parent, commonEnergyFlyObj);
        auto* fly = heart ? heart->GetComponent<CommonEnergyFlyObj>() : nullptr;
        if (!fly) {
            engine::Log::Error("ReadyMenuWindow::DoFlyEnergyAni: the heart template has no flight");
            if (heart) engine::DestroyImmediate(heart);
            // A heart that can't fly counts as landed. With three hearts and one failure the count
            // starts at 1, and the second landing brings it to 3 and makes the call.
            ++*landed;
            continue;
        }
        // Captures nothing of the window, so the last landing can still make the call after the
        // window is gone.
        fly->InitData({start.x, start.y}, {end.x, end.y}, [landed, shared, num] {
            if (++*landed == num && *shared) (*shared)();
        });
    }
    // Covers the case where no heart could fly and so no landing will make the call.
    if (*landed == num && *shared) (*shared)();
}

// ---- Double-coin badge ----

void ReadyMenuWindow::CheckBounsTip() {
    GameManager* core = GameManager::instance.get();
    // Without a running game the badge is hidden.
    SetActive(sceneObject()->Find("StartButton/BounsTip"), core && core->IsOpenGlodAds);
}

// ---- Patience item ----

void ReadyMenuWindow::InitConsumeItem() {
    SceneObject* root = sceneObject();
    PlayerMoneyData* money = Money();
    MVCView::SetFontPack(root->Find("ConsumeItem/TextImage"), "ReadyMenu_ItemWord");
    SetActive(root->Find("ConsumeItem/Tick"), money && money->IsItemEquipState());

    SceneObject* view = root->Find("ConsumeItemView");
    if (!view) {
        engine::Log::Error("ReadyMenuWindow: no ConsumeItemView");
        return;
    }
    MVCView::SetFontPack(view->Find("Bar/TitleImage"), "Attention_Word_Title");
    // Stays on the label when there is no SDK or its product list has not arrived yet.
    std::string price = " -- ";
    if (ZappzSDKManager* sdk = ZappzSDKManager::GetInstance()) {
        // Where no product list is needed the fixed price constant is shown; otherwise the price
        // comes from the list by the item's product id, and a product without a price leaves just
        // the currency symbol.
        if (!sdk->isNeedRequestProductList) {
            price = sdk->currencySymbol() + " " + ZappzSDKManager::One_Yuan;
        } else if (sdk->isQuesetCompelete()) {
            price = sdk->currencySymbol() + " " +
                    sdk->GetProductPrice(GameReadyMenuManager::Consume_Item_Paitent_Buff).value_or("");
        } else {
            sdk->RequestProductsData();
        }
    }
    SetLabel(view->Find("Bar/Item/PriceText"), price);
    MVCView::SetFontPack(view->Find("Bar/BuyBtn/TextImage"), "SpecialItem_Word_1");
    CheckItemUseOrCancelBtn();

    OnClick(view, "BlackBG", [this] { ShowConsumeItemView(false); });
    OnClick(view, "Bar/BuyBtn/Button", [this] { OnClickBuyBtn(); });
    OnClick(view, "Bar/UseOrCancelBtn/Button", [this] { OnUseOrCancelClick(); });
}

void ReadyMenuWindow::ShowConsumeItemView(bool isShow) {
    SceneObject* view = sceneObject()->Find("ConsumeItemView");
    if (!view) return;
    // The count and the equipped state may have changed since the last opening, for instance
    // through a purchase, so the panel is brought up to date before it appears.
    if (isShow) CheckItemUseOrCancelBtn();
    view->SetActive(isShow);
}

void ReadyMenuWindow::CheckItemUseOrCancelBtn() {
    SceneObject* bar = sceneObject()->Find("ConsumeItemView/Bar");
    if (!bar) return;
    PlayerMoneyData* money = Money();
    const int count = money ? money->GetItemPatientCount() : 0;
    const bool equipped = money && money->IsItemEquipState();
    SceneObject* useOrCancel = bar->Find("UseOrCancelBtn");
    SceneObject* buy = bar->Find("BuyBtn");
    // With two items, equipped shows FalseIcon and word 3, unequipped shows TrueIcon and word 2.
    // With none, the whole button is hidden and the equipped state no longer matters.
    const bool cancelShown = count > 0 && equipped;
    SetActive(bar->Find("UseOrCancelBtn/TrueIcon"), count > 0 && !equipped);
    SetActive(bar->Find("UseOrCancelBtn/FalseIcon"), count == 0 || equipped);
    MVCView::SetFontPack(bar->Find("UseOrCancelBtn/TextImage"), cancelShown ? "SpecialItem_Word_3" : "SpecialItem_Word_2");
    SetActive(useOrCancel, count > 0);
    // The buy button moves left to make room for the use button and returns near the middle when
    // it stands alone.
    if (buy) buy->transform().SetLocalPosition(count > 0 ? Vec3{-220, -448, 0} : Vec3{10, -448, 0});
    const std::string tips = CommonUtils::BreakLines(FillNumber(Localised("Consume_Item_Tips"), count));
    SetLabel(bar->Find("ContentText"), tips);
}

void ReadyMenuWindow::OnUseOrCancelClick() {
    PlayerMoneyData* money = Money();
    // The state can be toggled only while at least one item is owned.
    if (!money || money->GetItemPatientCount() <= 0) return;
    money->SetItemEquipState(!money->IsItemEquipState());
    // The tick lies outside this panel and reads the stored state, so it is refreshed after the
    // change.
    if (GameReadyMenuManager* menu = gameReadyMenuManager.get()) menu->CheckShowItemTick();
    ShowConsumeItemView(false);
}

void ReadyMenuWindow::OnClickBuyBtn() {
    // The checks run from the cheapest refusal to the payment: connection, SDK, pending purchase,
    // product list. Only the missing connection is told to the player.
    if (!SDKUtils::IsCanConnet()) {
        if (PopUpWindow* box = PopUpWindow::GetInstance()) box->ShowConfirmWindow("Network_Error");
        return;
    }
    ZappzSDKManager* sdk = ZappzSDKManager::GetInstance();
    if (!sdk) return;
    // One purchase at a time: a press while the store has not answered is ignored.
    if (sdk->isPayPending()) return;
    // The store can't be asked to sell before its product list is there. This press just requests
    // the list, and the player has to press again once it has arrived.
    if (sdk->isNeedRequestProductList && !sdk->isQuesetCompelete()) {
        sdk->RequestProductsData();
        return;
    }
    // The window adds no item itself; the manager handles the answer to the purchase and grants
    // it.
    if (GameReadyMenuManager* menu = gameReadyMenuManager.get()) menu->PayForPatienceItem();
}

}  // namespace bistro
