/*
 * Draws the outfit menu from the model's record and turns presses into messages. Showing and
 * hiding slide the content and report when the slide is done. Each known message leads to a full
 * redraw by UpdatePanel, so the handlers change nothing on screen themselves. Every press goes
 * through Press, which refuses it while the menu is hidden or a spending question is open. Gold
 * and material are dealt with here, before Unlock is sent; the model then records the outfit.
 * Invite, share and redeem only open the gift window.
 */
#include "menus/upgrade/suite_menu_view.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/cache/sub_sprite_manager_constant.h"
#include "framework/mvc/mvc_message.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "menus/collection/cdk_controller.h"
#include "menus/collection/cdk_data.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/upgrade/upgrade_utils.h"
#include "menus/upgrade/suite_menu_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_suite_data.h"

namespace bistro {

namespace {

void Show(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void SetText(engine::SceneObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// A percentage of a rate, truncated as the table's whole percents are meant (0.15 is 15).
int Percent(float rate) { return static_cast<int>(std::trunc(rate * 100.0f + 1e-3f)); }

}  // namespace

// Finds a cell by its name, with numbers from 1; null when the list or the cell is missing.
engine::SceneObject* SuiteMenuView::Cell(int number) const {
    engine::SceneObject* list = FindChildInDict("SuitList");
    return list ? list->Find(fmt::format("{}{}", Cell_Prefix, number)) : nullptr;
}

void SuiteMenuView::Start() { Init(); }

void SuiteMenuView::Init() {
    // Both Start and ShowView call this, in whichever order they come; the flag lets the fixed
    // words be set once.
    if (initialised_) return;
    initialised_ = true;
    const std::pair<const char*, const char*> words[] = {{"BuyButton", "SuiteMenu_Spent_Word"},
                                                         {"InviteButton", "SuiteMenu_ShareUnlockWord"},
                                                         {"ExchangeButton", "SuiteMenu_UnlockWord"},
                                                         {"RedeemButton", "SuiteMenu_UnlockWord_3"},
                                                         {"ShareButton", "SuiteMenu_UnlockWord_2"}};
    for (const auto& [button, word] : words)
        if (engine::SceneObject* obj = FindChildInDict(button))
            if (engine::SceneObject* image = obj->Find("TxtImg")) SetFontPack(image, word);
    SetText(sceneObject()->Find("Content/Background/Title/Text"), CommonUtils::GetStr(LocalString::TryGet("DRESSING_ROOM")));
}

// ---- Showing and hiding ----

void SuiteMenuView::ShowView(MVCOutputData* record) {
    auto* data = dynamic_cast<SuiteMenuOutputData*>(record);
    if (!data) {
        engine::Log::Error("SuiteMenuView: shown without an outfit menu record");
        return;
    }
    outputData = data;
    // The menu may be shown before Start has run, so the fixed words are made sure of here.
    Init();
    // From here presses are accepted, so the menu already answers while it slides in.
    shown_ = true;
    engine::SceneObject* content = FindChildInDict("Content");
    if (!content) return;
    content->SetActive(true);
    // Drawn before the slide begins, so the content moves in with its current state.
    UpdatePanel();
    engine::Vec3 p = content->transform().localPosition();
    // Each opening starts from the hidden height, also when an earlier slide stopped halfway. Only
    // y is changed.
    content->transform().SetLocalPosition({p.x, Hidden_Y, p.z});
    engine::Ref<SuiteMenuView> self(this);
    // A hiding slide left running would pull the same content the other way and switch it off at
    // its end.
    slide_.Kill();
    // The slide is linked to the scene object, and its end reports through a Ref, as the view may
    // be gone by then.
    slide_ = engine::LocalMoveYTo(content->transform(), 0.0f, Slide_Time).SetLink(sceneObject()).OnComplete([self] {
        if (SuiteMenuView* view = self.get()) view->DispatchMessage(MVCMessage::ShowedView);
    });
}

void SuiteMenuView::HideView() {
    // Cleared before the slide starts, so presses on the leaving menu are refused.
    shown_ = false;
    engine::SceneObject* content = FindChildInDict("Content");
    if (!content) {
        // With nothing to slide the end is reported at once, so whoever waits for HiddenView is
        // not left waiting.
        DispatchMessage(MVCMessage::HiddenView);
        return;
    }
    engine::Ref<SuiteMenuView> self(this);
    engine::Ref<engine::SceneObject> body(content);
    slide_.Kill();
    slide_ = engine::LocalMoveYTo(content->transform(), Hidden_Y, Slide_Time).SetLink(sceneObject()).OnComplete([self, body] {
        // The content is switched off before the report, so listeners to HiddenView find it
        // inactive.
        if (engine::SceneObject* b = body.get()) b->SetActive(false);
        if (SuiteMenuView* view = self.get()) view->DispatchMessage(MVCMessage::HiddenView);
    });
}

void SuiteMenuView::HandleMessage(const std::string& message, const std::string& /*parameter*/, MVCOutputData* record) {
    // The new record is taken before the redraw; a record of another type leaves the present one
    // in place.
    if (auto* data = dynamic_cast<SuiteMenuOutputData*>(record)) outputData = data;
    // The strings are compared by value through pointers, which spares copying them. A message not
    // listed here causes no redraw.
    for (const std::string* known : {&SuiteMenuMessage::TurnLeft, &SuiteMenuMessage::TurnRight, &SuiteMenuMessage::ClickSuite,
                                     &SuiteMenuMessage::Unlock, &SuiteMenuMessage::Equip, &SuiteMenuMessage::Unequip})
        if (message == *known) {
            UpdatePanel();
            return;
        }
}

// ---- Drawing ----

void SuiteMenuView::UpdatePanel() {
    // The drawing methods called below read outputData without a test of their own, so they must
    // be reached through this one.
    if (!outputData) return;
    UpdatePreview();
    UpdateSuiteList();
    UpdateVisual();
    UpdateSuiteBuffText();
    UpdateAllSuiteBuffText();
}

void SuiteMenuView::UpdatePreview() {
    // The character shown wears the selected outfit in the chosen animation; the other stands down.
    const char* figures[] = {"Didovaz", "GlutinousRice"};
    for (int character = 1; character <= 2; ++character) {
        // Character numbers start at 1 and the array at 0, so character 2 is figures[1].
        engine::SceneObject* figure = FindChildInDict(figures[character - 1]);
        const bool shown = character == outputData->curCharacter;
        Show(figure, shown);
        auto* skeleton = figure && shown ? figure->GetComponent<engine::SkeletonGraphic>() : nullptr;
        if (!skeleton) continue;
        // Skin 0 stands for no outfit selected and draws the skin named "default"; skin 4 is asked
        // for as "4".
        const std::string skin = outputData->skinId > 0 ? std::to_string(outputData->skinId) : "default";
        // Started again only when the animation or the skin differs or the skeleton is not ready.
        // Equip and unequip change neither, so the figure goes on moving through their redraw.
        if (skeleton->startingAnimation != outputData->randomAnimation || skeleton->initialSkinName != skin ||
            !skeleton->initialized()) {
            // The starting values are set before Initialize, which is to begin from them.
            skeleton->initialSkinName = skin;
            skeleton->startingAnimation = outputData->randomAnimation;
            skeleton->startingLoop = true;
            skeleton->Initialize(true);
        }
    }
    SetText(FindChildInDict("CharacterName"),
            CommonUtils::GetStr(LocalString::TryGet(fmt::format("SuiteMenu_Character_{}", outputData->curCharacter))));
}

void SuiteMenuView::UpdateSuiteList() {
    engine::SceneObject* list = FindChildInDict("SuitList");
    if (!list) return;
    // The cells are a fixed set that the list is laid over. Drawing goes by child order but a
    // click by the number in the cell's name, so child k must be the cell numbered k + 1.
    for (int k = 0; k < list->childCount(); ++k) {
        engine::SceneObject* cell = list->GetChild(k);
        // Both marks are cleared first, so a cell that has lost the selection or the worn outfit
        // does not keep its mark.
        Show(cell->Find("Frame"), false);
        Show(cell->Find("Equip"), false);
        // Cells past the end are blanked: with 4 outfits and 6 cells, k = 4 and k = 5 show
        // nothing. This is needed on a turn to a character with fewer outfits.
        if (k >= static_cast<int>(outputData->suiteSkinData.size())) {
            for (const char* part : {"Button", "Frame", "Locked", "UnLocked", "Icon"}) Show(cell->Find(part), false);
            continue;
        }
        const SuiteSkinData& suite = *outputData->suiteSkinData[static_cast<std::size_t>(k)];
        Show(cell->Find("Button"), true);
        Show(cell->Find("Icon"), true);
        CommonUtils::ChangeSprite(cell->Find("Icon"), SubSpriteManagerConstant::SUITE_PACK, suite.subSpriteName);
        if (k == outputData->selectedCell) {
            Show(cell->Find("Frame"), true);
            // The selected cell loses its button, so it cannot be pressed a second time.
            Show(cell->Find("Button"), false);
        }
        const bool got = outputData->IsGot(k);
        Show(cell->Find("Locked"), !got);
        Show(cell->Find("UnLocked"), got);
        if (got) {
            if (engine::SceneObject* image = cell->Find("UnLocked/Image")) SetFontPack(image, "SuiteMenu_Unlocked");
            // The worn mark is considered for owned outfits only; a locked cell keeps it off from
            // the reset above.
            Show(cell->Find("Equip"), outputData->IsWorn(k));
        } else if (engine::SceneObject* image = cell->Find("Locked/Image")) {
            SetFontPack(image, "SuiteMenu_Locked");
        }
    }
}

void SuiteMenuView::UpdateVisual() {
    // Chooses the area under the list: none without a selection, the wear button for an owned
    // outfit, or the ways to get a locked one.
    SuiteSkinDataPtr suite = outputData->Selected();
    engine::SceneObject* locked = FindChildInDict("LockedVisual");
    engine::SceneObject* unlocked = FindChildInDict("UnlockedVisual");
    if (!suite) {
        Show(locked, false);
        Show(unlocked, false);
        return;
    }
    if (outputData->SelectedGot()) {
        Show(locked, false);
        Show(unlocked, true);
        // The button's word follows what a press will do: one word when the selected outfit is
        // worn and can be taken off, another when it can be put on.
        if (engine::SceneObject* button = FindChildInDict("EquipButton"))
            if (engine::SceneObject* word = button->Find("TxtImg"))
                SetFontPack(word, outputData->IsWorn(outputData->selectedCell) ? "SuiteMenu_Wear_Word_2" : "SuiteMenu_Wear_Word_1");
        return;
    }
    Show(locked, true);
    Show(unlocked, false);
    engine::SceneObject* buy = FindChildInDict("BuyButton");
    SetText(buy ? buy->Find("PP/Price") : nullptr, std::to_string(suite->goldCost));
    // Buying with gold is offered beside exchange, invite and redeem; only the share way hides it
    // again below.
    Show(buy, true);
    // All the extra ways are hidden first, because the outfit selected before may have left
    // another one showing.
    for (const char* other : {"ExchangeButton", "InviteButton", "RedeemButton", "ShareButton"}) Show(FindChildInDict(other), false);
    switch (SuiteMenuOutputData::WayOf(*suite)) {
        case SuiteWay::Exchange: {
            engine::SceneObject* exchange = FindChildInDict("ExchangeButton");
            Show(exchange, true);
            if (!exchange) break;
            CommonUtils::ChangeSprite(exchange->Find("ItemBg/Icon"), SubSpriteManagerConstant::SUITE_PACK, suite->materialIcon);
            GameManager* core = GameManager::instance.get();
            PlayerCollectItemData* items = core ? core->GetPlayerCollectItemData() : nullptr;
            // Without the player's items the count reads 0, so the material shows as short.
            const int held = items ? items->GetItemNum(suite->materialId) : 0;
            engine::SceneObject* count = exchange->Find("ItemBg/Text");
            SetText(count, fmt::format("{}/{}", held, suite->materialNum));
            // Holding exactly the number asked for is enough: 5/5 takes Enough_Color and 4/5 takes
            // Short_Color. The press handler draws the line at the same place.
            if (auto* label = count ? count->GetComponent<engine::Text>() : nullptr)
                label->color = held >= suite->materialNum ? Enough_Color : Short_Color;
            break;
        }
        case SuiteWay::Invite: Show(FindChildInDict("InviteButton"), true); break;
        case SuiteWay::Redeem: Show(FindChildInDict("RedeemButton"), true); break;
        case SuiteWay::Share:
            Show(FindChildInDict("ShareButton"), true);
            // A shared outfit is not sold, so the gold button shown above is taken away again.
            Show(buy, false);
            break;
        case SuiteWay::GoldOnly: break;
    }
}

void SuiteMenuView::UpdateSuiteBuffText() {
    SuiteSkinDataPtr suite = outputData->Selected();
    engine::SceneObject* tip = FindChildInDict("SuiteTip");
    // An outfit without a bonus has nothing to tell.
    const bool buff = suite && suite->buffData;
    Show(tip, buff);
    if (!buff || !tip) return;
    // The kind of bonus picks the text, so kind 2 uses SUIT_EFFECT_TIP_2. The rate is cut to whole
    // percents: 0.157 gives 15.7 and shows 15.
    SetText(tip->Find("Text"), UpgradeUtils::Format(fmt::format("SUIT_EFFECT_TIP_{}", suite->buffData->kind),
                                                    std::to_string(Percent(suite->buffData->addRate))));
}

// Shows the player's overall bonuses, which do not depend on the outfit selected. They are asked
// for again at every redraw and read 0 without a save.
void SuiteMenuView::UpdateAllSuiteBuffText() {
    GameManager* core = GameManager::instance.get();
    PlayerSuiteData* suites = core ? core->GetPlayerSuiteData() : nullptr;
    // The number passed is the kind of bonus: 1 fills the first place of the text and 2 the
    // second.
    const float gold = suites ? suites->GetSuiteBuff(1) : 0;
    const float patience = suites ? suites->GetSuiteBuff(2) : 0;
    SetText(sceneObject()->Find("Content/Background/EffectBottom/Text"),
            UpgradeUtils::Format("ALL_SUIT_EFFECT", std::to_string(Percent(gold)), std::to_string(Percent(patience))));
}

// ---- Presses ----

bool SuiteMenuView::Press() {
    // The gate of all press handlers. True also promises that outputData is set, which the
    // handlers rely on, so it must be called before they read the record.
    if (!outputData || !shown_ || Busy()) return false;
    // The sound belongs to the accepted press, so it is heard even when the handler then finds
    // nothing to do.
    UpgradeUtils::PlaySound(AudioConstant::Button);
    return true;
}

void SuiteMenuView::OnSuiteBtnClicked(engine::SceneObject* cell) {
    // The cell is tested first, so a call without one makes no sound.
    if (!cell || !Press()) return;
    // The number in the cell's name is sent as it is, counted from 1; the model takes 1 off to get
    // the index.
    DispatchMessage(SuiteMenuMessage::ClickSuite, std::to_string(UpgradeUtils::CellNumber(cell->name())));
}

void SuiteMenuView::OnLeftBtnClicked() {
    if (Press()) DispatchMessage(SuiteMenuMessage::TurnLeft);
}

void SuiteMenuView::OnRightBtnClicked() {
    if (Press()) DispatchMessage(SuiteMenuMessage::TurnRight);
}

// Buys the selected outfit with gold. After the gate it refuses an outfit already owned, then too
// little gold, and then hands the price over to the spending question; the outfit is unlocked only
// by the action given there.
void SuiteMenuView::OnBuyButtonClicked() {
    if (!Press()) return;
    SuiteSkinDataPtr suite = outputData->Selected();
    if (!suite || outputData->SelectedGot()) return;
    GameManager* core = GameManager::instance.get();
    PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr;
    if (!money) return;
    if (!money->IsGoldEnough(suite->goldCost)) {
        UpgradeUtils::ShowMessage(PlayerMoneyData::Gold_Not_Enough_Text_Id);
        return;
    }
    // An outfit with another way may have a goldCost of 0 and still show the gold button. This
    // keeps such a press from unlocking it for nothing.
    if (suite->goldCost <= 0) return;
    // The id is copied so that the question stays about this outfit, whatever is selected by the
    // time it is answered.
    const std::string refId = suite->refId;
    engine::Ref<SuiteMenuView> self(this);
    spending_.Ask({suite->goldCost, Confirm_Text_Id, Spend_Reason,
                   [refId] {
                       // The save is asked, not the record shown, so the condition fails once the
                       // outfit has been unlocked by any other way in the meantime, and it is not
                       // paid for twice.
                       GameManager* game = GameManager::instance.get();
                       PlayerSuiteData* suites = game ? game->GetPlayerSuiteData() : nullptr;
                       return suites && !suites->isUnlockSuite(refId);
                   },
                   [self, refId] {
                       if (SuiteMenuView* view = self.get()) view->DispatchMessage(SuiteMenuMessage::Unlock, refId);
                   }});
}

// Trades material for the outfit directly, with no question in between. The way is checked again
// here, so only an outfit meant for exchange can take material.
void SuiteMenuView::OnExchangeButtonClicked() {
    if (!Press()) return;
    SuiteSkinDataPtr suite = outputData->Selected();
    if (!suite || outputData->SelectedGot() || SuiteMenuOutputData::WayOf(*suite) != SuiteWay::Exchange) return;
    // An exchange the table does not say the price of takes nothing.
    if (suite->materialId.empty() || suite->materialNum <= 0) {
        engine::Log::Error("SuiteMenuView: {} names no material to exchange", suite->refId);
        UpgradeUtils::ShowMessage(UpgradeUtils::Upgrade_Unavailable_Text_Id);
        return;
    }
    GameManager* core = GameManager::instance.get();
    PlayerCollectItemData* items = core ? core->GetPlayerCollectItemData() : nullptr;
    // The full number must be held before anything is taken, so a short count leaves the player's
    // items untouched.
    if (!items || items->GetItemNum(suite->materialId) < suite->materialNum) {
        UpgradeUtils::ShowMessage(UpgradeUtils::Material_Not_Enough_Text_Id);
        return;
    }
    items->reduceItem(suite->materialId, suite->materialNum);
    // Sent after the material is taken; the model adds the outfit to the save and the message
    // brings the redraw.
    DispatchMessage(SuiteMenuMessage::Unlock, suite->refId);
}

void SuiteMenuView::OnEquipButtonClicked() {
    // Press stands first because SelectedGot reads outputData, which only an accepted press
    // guarantees.
    if (!Press() || !outputData->SelectedGot()) return;
    // One button does both: it takes off the selected outfit when it is worn and puts it on
    // otherwise.
    DispatchMessage(outputData->IsWorn(outputData->selectedCell) ? SuiteMenuMessage::Unequip : SuiteMenuMessage::Equip);
}

void SuiteMenuView::OnInviteButtonClicked() {
    // Nothing is unlocked here or by the share press; both open the window without turning to its
    // code page.
    if (Press()) OpenGiftWindow(false);
}

void SuiteMenuView::OnShareButtonClicked() {
    if (Press()) OpenGiftWindow(false);
}

void SuiteMenuView::OnRedeemButtonClicked() {
    if (Press()) OpenGiftWindow(true);
}

// Opens the gift window through the hub's navigation, and for a redeem also turns it to the page
// where a code is entered. Does nothing outside the hub.
void SuiteMenuView::OpenGiftWindow(bool onItsCodePage) {
    GamePassManager* nav = UpgradeUtils::Navigation();
    if (!nav) return;
    // The window is opened before the page message is sent to its controller.
    nav->OnClickGiftBtn(true);
    if (!onItsCodePage) return;
    PassCenter* hub = PassCenter::Live();
    if (CDKController* gift = hub ? hub->cdkController.get() : nullptr) gift->HandleMessage(CDKMessage::ShowExchangePage);
    else engine::Log::Debug("SuiteMenuView: no gift-code window to open on its code page");
}

}  // namespace bistro
