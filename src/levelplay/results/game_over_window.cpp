/*
 * Runs the results window from its opening animation to the return to the hub, as a chain of timed
 * steps in which one step starts the next. Awake finds the parts and Start takes the level's data;
 * then the finished aims set the number of draws, the gift boxes appear, double gold may be
 * offered and the draws run. FixedUpdate moves the arrow while luckDrawState is Can, and also
 * drives the ad button's countdown and the gold counter. Ad answers can arrive by more than one
 * way, so flags keep a reward from being paid twice.
 */
#include "levelplay/results/game_over_window.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/application.h"
#include "engine/resources/resources.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/string_table.h"
#include "framework/utils/common_utils.h"
#include "framework/utils/my_string_utils.h"
#include "level/hub/event_center.h"
#include "level/topbar/topbar_controller.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/item/game_item_manager.h"
#include "levelplay/item/get_item_controller.h"
#include "levelplay/item/get_item_data.h"
#include "levelplay/results/aim_effect.h"
#include "levelplay/results/aim_gift.h"
#include "levelplay/results/double_gold_menu.h"
#include "levelplay/results/game_over_manager.h"
#include "levelplay/tutorial/game_tutorial_manager.h"
#include "levelplay/tutorial/tutorial_constant.h"
#include "platform/ads/ad_mgr.h"
#include "platform/sdk_manager/base_message.h"
#include "platform/sdk_manager/sdk_message_kind.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/game_manager.h"
#include "shell/loading/loading.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_money_data.h"

namespace bistro {

namespace {

// Names for the log lines only. A value outside the enum falls past the switch to Unknown.
const char* AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::DoubleGold: return "DoubleGold";
        case AdsType::ItemAgain: return "ItemAgain";
    }
    return "Unknown";
}

GameAudioManager* Audio() { return GameAudioManager::instance.get(); }

void PlaySfx(const std::string& name) {
    if (GameAudioManager* audio = Audio()) audio->PlaySFX(name);
}

// Without the SDK facade the answer is no, so the ad button stays away.
bool AdsAllowed() {
    ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    return facade ? facade->isCanAds : false;
}

}  // namespace

// Asked of the hub at each call; without a hub the level is treated as an ordinary one.
bool GameOverWindow::IsChallengeLevel() const {
    EventCenter* hub = EventCenter::instance.get();
    return hub && hub->IsChallengeAim();
}

// Every timed wait of this window goes through here, which is why its callbacks may capture a bare
// this: the timer is linked to the scene object, and self is tested before fn runs. A lambda given
// straight to a button, an ad or a tween has no such guard and must hold its own Ref.
void GameOverWindow::After(float seconds, std::function<void()> fn) {
    engine::Ref<GameOverWindow> self(this);
    engine::Timer(sceneObject(), seconds).SetLink(sceneObject()).OnComplete([self, fn = std::move(fn)] {
        if (self) fn();
    });
}

// ---- Creation ----

void GameOverWindow::Awake() {
    engine::SceneObject* root = sceneObject();
    // The window's fixed words (its title, the aims' and the gifts' headings) in the player's language.
    ShowLabelTexts(root);
    // Each of these may be null when the prefab lacks the object, so later uses test the pointer
    // first; SlideX does it for the sliding buttons.
    backGroundObj = root->Find("GameOverMenuBG/BackGround");
    adsBtnObj = root->Find("GameOverMenuBG/AdsButton");
    okBtnObj = root->Find("GameOverMenuBG/OkButton");
    carrotButton = root->Find("GameOverMenuBG/CarrotButton");
    challengeIcon = root->Find("GameOverMenuBG/ChallengeIcon");
    arrowObj = root->Find("GameOverMenuBG/Arrow");

    // 1. The double-gold offer starts hidden.
    if (engine::SceneObject* menu = root->Find("DoubleGoldMenu")) doubleGoldMenu = menu->GetComponent<DoubleGoldMenu>();
    if (doubleGoldMenu) doubleGoldMenu->InitData();

    // 2. Aim lines: a challenge level has one, the third.
    if (engine::SceneObject* list = root->Find("GameOverMenuBG/AimEffectList")) {
        // The third line is stored under key 1, because GetFinishCount and PlayAimEffect count the
        // lines from 1 on a challenge level too.
        if (IsChallengeLevel()) {
            for (const char* hidden : {"AimEffect_1", "AimEffect_2"})
                if (engine::SceneObject* line = list->Find(hidden)) line->SetActive(false);
            if (engine::SceneObject* line = list->Find("AimEffect_3"))
                allAimEffectDict[1] = line->GetComponent<AimEffect>();
        } else {
            for (int i = 0; i < list->childCount(); ++i) {
                engine::SceneObject* line = list->GetChild(i);
                // The key is the number at the end of the object's name, so AimEffect_2 goes under
                // 2. The names must run from 1 without a gap, since PlayAimEffect stops at the
                // first missing key.
                if (auto* effect = line->GetComponent<AimEffect>())
                    allAimEffectDict[static_cast<uint8_t>(MyStringUtils::GetLastNumber(line->name()))] = effect;
            }
        }
    }
    // 3. Gift boxes.
    if (engine::SceneObject* list = root->Find("GameOverMenuBG/GiftList"))
        for (int i = 0; i < list->childCount(); ++i) {
            engine::SceneObject* box = list->GetChild(i);
            // Boxes are keyed by name in the same way, but ShowGiftAnimation looks them up from 0
            // to Box_Count - 1, so their names must count from 0.
            if (auto* gift = box->GetComponent<AimGift>())
                allAimGiftDict[static_cast<uint8_t>(MyStringUtils::GetLastNumber(box->name()))] = gift;
        }
    // 4. Buttons.
    engine::Ref<GameOverWindow> self(this);
    if (adsBtnObj) {
        if (auto* button = adsBtnObj->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (self) self->AdsButtonClicked();
            });
        if (engine::SceneObject* picture = adsBtnObj->Find("ImageTxt")) SetButtonWord(picture, "Word_TakeAgain");
    }
    if (okBtnObj) {
        if (auto* button = okBtnObj->GetComponent<engine::Button>())
            button->onClick.AddListener([self] {
                if (self) self->BackButtonClicked();
            });
        if (engine::SceneObject* picture = okBtnObj->Find("Image"))
            SetButtonWord(picture, "Word_BackToMainMenu");
    }
    // 5. The arrow and the challenge icon wait.
    if (arrowObj) arrowObj->SetActive(false);
    // ChangeChallengeIcon shows the icon, on challenge levels only; the arrow waits for
    // StartFirstLuckDraw.
    if (challengeIcon) challengeIcon->SetActive(false);
    // 6. The gold display.
    InitTop();
}

void GameOverWindow::InitTop() {
    goldSprite.clear();
    engine::Resources& resources = engine::Resources::Current();
    // One picture for each character CreateGoldNumer writes, keyed by that character: the plus
    // sign and the ten digits.
    for (const char* name : {"+", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"})
        goldSprite[name] = resources.FindSprite(Gold_Pack, name);
    engine::SceneObject* top = sceneObject()->Find("Top");
    if (top) {
        GameManager* core = GameManager::instance.get();
        const bool notch = core && core->isIphoneX;
        engine::Vec3 p = top->transform().localPosition();
        top->transform().SetLocalPosition({notch ? Top_Notch_X : Top_X, notch ? Top_Notch_Y : Top_Y, p.z});
        if (engine::SceneObject* mark = top->Find("Double")) mark->SetActive(false);
    }
    EventCenter* hub = EventCenter::instance.get();
    TopbarController* bar = hub ? hub->topbarController.get() : nullptr;
    // With current and target equal, nothing counts until AddGoldAnimation raises the target.
    // levelGold_ keeps the starting amount and decides later whether doubling is worth offering.
    // Without a topbar the three are 0 and the display reads "+0".
    targetGold = curGold = levelGold_ = bar ? bar->GetGoldCount() : 0;
    CreateGoldNumer();
}

// ---- Start ----

void GameOverWindow::Start() {
    EventCenter* hub = EventCenter::instance.get();
    gameOverManager = hub ? hub->gameOverManager.get() : nullptr;
    passLevelData = EventCenter::PlayedLevel();
    // Must come before the opening animation is started, since the gift boxes are filled from
    // rows_ as soon as that animation completes.
    TakeBoxRules();

    const bool challenge = passLevelData && passLevelData->aimTipData && passLevelData->aimTipData->IsChallengeAim();
    GameManager* core = GameManager::instance.get();
    const int language = core ? static_cast<int>(core->curLanguageType) : 1;
    auto* skeleton = backGroundObj ? backGroundObj->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (skeleton) {
        // The skin name is language, dash, kind: language 1 gives "1-1" for an ordinary level and
        // "1-2" for a challenge. Without a game core, language 1 is used.
        const std::string skin = fmt::format("{}-{}", language, challenge ? 2 : 1);
        skeleton->initialSkinName = skin;
        if (!skeleton->SetSkin(skin)) engine::Log::Debug("GameOverWindow: the background has no skin {}", skin);
    }

    // The two buttons sort 21 above the window; a window parent that sorts on its own (the level's
    // screen windows) lifts them with it, or they would sit under the window's own dim.
    const engine::Canvas* parentCanvas = engine::Canvas::NearestEnabled(sceneObject()->parent());
    // A parent that does not override sorting adds nothing. With a parent at order 10 the buttons
    // sort at 31 and the double-gold offer at 32.
    const int base = parentCanvas && parentCanvas->overrideSorting ? parentCanvas->sortingOrder : 0;
    for (engine::SceneObject* button : {okBtnObj.get(), adsBtnObj.get()}) {
        auto* canvas = button ? button->GetComponent<engine::Canvas>() : nullptr;
        if (canvas) CommonUtils::SetupSorting(canvas, "Top", base + Button_Sorting_Order);
    }
    // The double-gold offer is modal: drawn, and hit, above those buttons too.
    if (DoubleGoldMenu* menu = doubleGoldMenu.get())
        if (auto* canvas = menu->GetComponent<engine::Canvas>())
            CommonUtils::SetupSorting(canvas, "Top", base + Button_Sorting_Order + 1);

    engine::Ref<GameOverWindow> self(this);
    // Held in adsListener_ until OnDestroy resets it, so the bus stops calling when the window is
    // destroyed.
    adsListener_ = GameEventBus::GetInstance()->Listen(SDKMessageKind::Ads, [self](int key, const engine::BusMessage& m) {
        if (self) self->ReceveMsg(key, m);
    });

    // Without the animation no completion event would come and the window would never reach the
    // draws, so the sequence is then started directly.
    if (skeleton && skeleton->HasAnimation(Opening_Animation)) {
        skeleton->SetAnimation(0, Opening_Animation, false);
        skeleton->state().onComplete.Add([self](engine::TrackEntry& entry) {
            if (self && entry.trackIndex() == 0) self->OnOpeningComplete();
        });
    } else {
        OnOpeningComplete();
    }
}

// Gathers the level's usable prize rows in rows_. With none of them the window still runs: the
// boxes stay empty and StartFirstLuckDraw goes straight to the back button.
void GameOverWindow::TakeBoxRules() {
    rows_.clear();
    boxRuleSetData = passLevelData ? passLevelData->boxRuleData : nullptr;
    if (!passLevelData) {
        engine::Log::Error("GameOverWindow: no level being closed; the draws have no prizes");
        return;
    }
    if (!boxRuleSetData) {
        engine::Log::Error("GameOverWindow: the level {} has no box rule set \"{}\"; the draws have no prizes",
                           passLevelData->refId, passLevelData->boxRuleRefId);
        return;
    }
    for (const BoxRuleDataPtr& row : boxRuleSetData->data) {
        if (!row) continue;
        // Both the picture in the box and the prize window take ItemData from the row, so a row
        // without it must not reach the draw.
        if (!row->ItemData) {
            engine::Log::Error("GameOverWindow: box rule {} of set {} names the prize item \"{}\", which the item "
                               "table lacks; the row is left out",
                               row->refId, boxRuleSetData->refId, row->itemRefId);
            continue;
        }
        rows_.push_back(row);
    }
}

void GameOverWindow::OnDestroy() { adsListener_.Reset(); }

// ---- The opening sequence ----

void GameOverWindow::OnOpeningComplete() {
    // The sequence runs once, even under an opening animation that loops.
    if (openingDone_) return;
    openingDone_ = true;
    // GetFinishCount also hands the aim lines their data, so it has to run before PlayAimEffect,
    // which passes over lines that have none.
    SetLuckDrawCount(GetFinishCount());
    PlayAimEffect();
    ShowGiftAnimation();
    if (engine::SceneObject* top = sceneObject()->Find("Top")) {
        GameManager* core = GameManager::instance.get();
        const bool notch = core && core->isIphoneX;
        engine::LocalMoveYTo(top->transform(), notch ? Top_Notch_Slide_Y : Top_Slide_Y, Slide_Time).SetLink(sceneObject());
    }
}

// Counts the finished aims and fills the aim lines on the way. Without level data or an aim table
// it answers 0 and leaves the lines untouched.
int GameOverWindow::GetFinishCount() {
    if (!passLevelData || !passLevelData->aimTipData) return 0;
    const AimTipData& table = *passLevelData->aimTipData;
    if (IsChallengeLevel()) {
        CommonAimDataPtr first = table.GetChallengeAimData();
        // A table without a challenge aim falls back on its first aim; an empty table leaves first
        // null.
        if (!first) {
            std::vector<CommonAimDataPtr> all = table.GetAllAimDataList();
            if (!all.empty()) first = all.front();
        }
        if (auto it = allAimEffectDict.find(1); it != allAimEffectDict.end() && it->second)
            it->second->InitData(first, true, true);
        ChangeChallengeIcon();
        // A challenge has a single aim but counts as three, which SetLuckDrawCount turns into two
        // draws.
        return 3;
    }
    EventCenter* hub = EventCenter::instance.get();
    GameAimTipManager* tips = hub ? hub->gameAimTipManager.get() : nullptr;
    int finished = 0;
    uint8_t k = 1;
    for (const CommonAimDataPtr& aim : table.GetAllAimDataList()) {
        if (!aim) continue;
        // The aim manager's numbers decide; when there is no manager, the aim's isDebugFinish flag
        // stands in for them.
        const bool done = tips ? aim->CheckFinishNumber(*tips) > 0 : aim->isDebugFinish;
        if (done) ++finished;
        // An aim that has no line in the window is not shown, but it was already counted above.
        if (auto it = allAimEffectDict.find(k); it != allAimEffectDict.end() && it->second)
            it->second->InitData(aim, done, false);
        ++k;
    }
    return finished;
}

void GameOverWindow::SetLuckDrawCount(int finished) {
    // One or two finished aims give one draw, three give two. Any other number leaves
    // luckDrawCount as it was.
    if (finished == 1 || finished == 2) luckDrawCount = 1;
    else if (finished == 3) luckDrawCount = 2;
}

void GameOverWindow::PlayAimEffect() {
    // The loop has no upper bound of its own: it ends at the first number without a line. A line
    // without an aim is skipped and does not end it.
    for (aimEffectId = 1;; ++aimEffectId) {
        auto it = allAimEffectDict.find(aimEffectId);
        if (it == allAimEffectDict.end() || !it->second) break;
        engine::Ref<AimEffect> line = it->second;
        if (!line->aimData) continue;
        line->ShowText();
        After(aimEffectId * Aim_Effect_Step, [line] {
            if (line) line->Show();
        });
    }
}

void GameOverWindow::ShowGiftAnimation() {
    // The rows in the boxes and the first box to win are settled before anything is shown; the
    // animation only reveals them. StartFirstLuckDraw relies on this pick and makes none itself.
    draw.RandomItemList(rows_);
    draw.RandomDrawItem();
    giftsRevealed_ = 0;
    for (int i = 0; i < LuckyDraw::Box_Count; ++i) {
        auto it = allAimGiftDict.find(static_cast<uint8_t>(i));
        engine::Ref<AimGift> gift = it != allAimGiftDict.end() ? it->second : nullptr;
        float effectLength = 0;
        engine::SceneObject* effect = gift ? gift->GetEffectObj() : nullptr;
        auto* skeleton = effect ? effect->GetComponent<engine::SkeletonGraphic>() : nullptr;
        // The length stays 0 for a box without the effect, which then counts as finished as soon
        // as its turn comes.
        if (skeleton && skeleton->HasAnimation("Play")) effectLength = skeleton->Duration("Play");
        BoxRuleDataPtr row = i < static_cast<int>(draw.itemList.size()) ? draw.itemList[i] : nullptr;
        After(i * Gift_Step, [this, gift, row, effectLength] {
            if (gift) {
                if (engine::SceneObject* fx = gift->GetEffectObj()) {
                    fx->SetActive(true);
                    if (auto* s = fx->GetComponent<engine::SkeletonGraphic>())
                        if (s->HasAnimation("Play")) s->SetAnimation(0, "Play", false);
                }
                engine::Ref<AimGift> box = gift;
                After(Gift_Reveal_Delay, [box, row] {
                    if (!box) return;
                    box->DisplayBG(true);
                    // A box the rows could not fill stays an empty box.
                    if (!row) return;
                    box->ShowItemImage(row->ItemData.get());
                    box->ShowItemNum(row->number);
                });
            }
            After(effectLength, [this] {
                // Missing boxes are counted too, because the sequence goes on only when the count
                // reaches Box_Count. Box i is done at i x Gift_Step plus its effect's length, so a
                // long effect on an early box may end last; a counter copes with that where a test
                // for the last index would not.
                if (++giftsRevealed_ == LuckyDraw::Box_Count) CheckDoubleGoldWhenLuckDraw();
            });
        });
    }
}

// Each way out of here leads to StartFirstLuckDraw: directly when no offer can be made, otherwise
// through one of the offer's two callbacks.
void GameOverWindow::CheckDoubleGoldWhenLuckDraw() {
    After(Double_Gold_Check_Delay, [this] {
        // Doubling nothing is no offer.
        if (levelGold_ <= 0) {
            engine::Log::Debug("GameOverWindow: the level earned no gold; no double-gold offer");
            StartFirstLuckDraw();
            return;
        }
        if (AdMgr::Instance()->CheckCanPlayADS() != AdMgr::Code_Can_Play || !doubleGoldMenu) {
            StartFirstLuckDraw();
            return;
        }
        // RewardByAds pays double gold only when this is set, so an answer that comes before the
        // offer pays nothing.
        doubleGoldOffered_ = true;
        engine::Ref<GameOverWindow> self(this);
        doubleGoldMenu->Show(
            [self] {
                if (self) self->RewardByAds(AdsType::DoubleGold);
            },
            [self] {
                if (self) self->StartFirstLuckDraw();
            });
    });
}

void GameOverWindow::ChangeChallengeIcon() {
    if (!challengeIcon) return;
    // The pictures are put on while the icon is still hidden, so that it never shows the prefab's
    // own pictures first.
    if (gameOverManager && passLevelData && passLevelData->aimTipData)
        gameOverManager->SceneAndEvent(challengeIcon.get(), passLevelData->aimTipData->GetFirstAimType());
    challengeIcon->SetActive(true);
    engine::Transform& t = challengeIcon->transform();
    // The icon drops from 1.5 to 0.8 in 0.1 s, swings up to 1.2 and settles at 1, 0.16 s in all.
    t.SetLocalScale({1.5f, 1.5f, 1});
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(engine::ScaleTo(t, 0.8f, 0.1f));
    for (const char* part : {"EventBG", "EventPic"}) {
        engine::SceneObject* obj = challengeIcon->Find(part);
        auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        engine::Color c = image->color;
        image->color = {c.r, c.g, c.b, 0};
        // Join runs beside the tween appended last, so the fades must be added before the next
        // Append. Both pictures fade in during the first 0.1 s.
        seq.Join(engine::FadeTo(*image, 1, 0.1f));
    }
    seq.Append(engine::ScaleTo(t, 1.2f, 0.03f)).Append(engine::ScaleTo(t, 1.0f, 0.03f));
    seq.SetLink(sceneObject());
}

// ---- Ads ----

void GameOverWindow::ReceveMsg(int key, const engine::BusMessage& message) {
    if (key != static_cast<int>(SDKMessageKind::Ads)) return;
    // The cast is tested, so a message of another class under the same key is dropped.
    if (auto* ads = dynamic_cast<const AdsMessage*>(&message)) OnAds(*ads);
}

void GameOverWindow::OnAds(const AdsMessage& message) {
    // The overlay is hidden and the music brought back even when AnswerAd ignores the answer,
    // since the ad is over either way. The music returns only if IsOpenMusic is on.
    AnswerAd(message.type, message.isSuccess);
    if (Loading* overlay = Loading::GetInstance()) overlay->HideLoading();
    GameManager* core = GameManager::instance.get();
    if (core && core->IsOpenMusic)
        if (GameAudioManager* audio = Audio()) audio->VoiceAudiocSource("OperationBGM", true);
}

// An ad asked for by this window is answered by its callback and may also be answered on the event
// bus: the first answer counts, and an answer nobody asked for pays nothing.
void GameOverWindow::AnswerAd(AdsType type, bool earned) {
    if (pendingAd_ != static_cast<int>(type)) {
        engine::Log::Debug("GameOverWindow: an ad answer for {} that is not awaited; ignored", AdsTypeName(type));
        return;
    }
    // 0 means that no ad is awaited, which holds as long as no AdsType has that value. It is
    // cleared before the answer is handled, so a second answer to the same ad fails the test
    // above.
    pendingAd_ = 0;
    if (earned) RewardByAds(type);
    else FaileByAds(type);
}

void GameOverWindow::PlayAds(AdsType type) {
    // Set before the ad is asked for, so that even a callback made within ShowRewardedAd finds its
    // type awaited.
    pendingAd_ = static_cast<int>(type);
    engine::Ref<GameOverWindow> self(this);
    AdMgr::Instance()->ShowRewardedAd(
        [self, type] {
            if (self) self->AnswerAd(type, true);
        },
        [self, type](int code) {
            if (!self) return;
            engine::Log::Debug("播放广告失败，result = {}", code);
            // A reward that comes during the wait clears pendingAd_, so the delayed failure finds
            // nothing awaited and is dropped. Any other code counts as a failure at once.
            if (code == AdMgr::Code_Closed) {
                // A reward may still come in meanwhile; only then does the close not count.
                self->After(Closed_Ad_Wait, [self, type] {
                    if (self) self->AnswerAd(type, false);
                });
            } else {
                self->AnswerAd(type, false);
            }
        });
    if (GameAudioManager* audio = Audio()) {
        audio->StopAllSFX();
        audio->VoiceAudiocSource("OperationBGM", false);
    }
}

void GameOverWindow::RewardByAds(AdsType type) {
    engine::Log::Debug("==================== RewardByAds ,type = {}", AdsTypeName(type));
    if (type == AdsType::DoubleGold) {
        // The offer's own callback comes here without passing through AnswerAd, so these two flags
        // are what stops a second payment.
        if (!doubleGoldOffered_ || doubleGoldAnswered_) {
            engine::Log::Debug("GameOverWindow: the double gold was already answered; nothing paid");
            return;
        }
        doubleGoldAnswered_ = true;
        // Paid the moment the ad has earned it: leaving the window before the display has counted
        // up must not lose it.
        doubleGoldPaid_ = targetGold;
        // While the offer is up no draw has added to targetGold, so it is still the level's gold:
        // 120 earned pays 120 more, and the display later counts on to 240.
        if (GameManager* core = GameManager::instance.get())
            if (PlayerMoneyData* money = core->GetPlayerMoneyData()) money->AddGoldCount(doubleGoldPaid_, Double_Gold_Reason);
        SaveGrant();
        // The money is already saved by now; the delay concerns the display, and the first draw
        // waits for it as well.
        After(Ad_Reward_Delay, [this] {
            isPauseAdCountdown = false;
            DoubleGold();
            StartFirstLuckDraw();
        });
        return;
    }
    if (hasSeenAd) {
        engine::Log::Debug("GameOverWindow: the extra draw was already given");
        return;
    }
    // One more draw, at once.
    hasSeenAd = true;
    // A negative value stops the countdown, as FixedUpdate counts down only from above 0.
    adButtonTimer = -1;
    HideAdButton();
    // With every box open there is nothing left to win, so no draw is added.
    if (draw.ClosedCount() == 0) return;
    ++luckDrawCount;
    // The pick comes before the start, because SetupLuckDrawState works out the arrow's run right
    // away. It also hides the back button again until this draw is over.
    draw.RandomDrawItem();
    SetupLuckDrawState(LuckDrawState::Can);
}

void GameOverWindow::FaileByAds(AdsType type) {
    engine::Log::Debug("==================== FaileByAds ,type = {}", AdsTypeName(type));
    isPauseAdCountdown = false;
    // A failed double-gold ad must still lead on to the draws. A failed extra-draw ad only lets
    // the countdown go on, so the button can be pressed again until the time runs out.
    if (type == AdsType::DoubleGold) StartFirstLuckDraw();
}

void GameOverWindow::AdsButtonClicked() {
    if (hasSeenAd || isPauseAdCountdown) return;
    // Holds the countdown while the ad plays and blocks a second press; FaileByAds clears it.
    isPauseAdCountdown = true;
    PlaySfx("Button");
    PlayAds(AdsType::ItemAgain);
}

void GameOverWindow::DoubleGold() {
    engine::SceneObject* mark = sceneObject()->Find("Top/Double");
    const int amount = doubleGoldPaid_;
    // Only the display is at stake here, the gold having been paid in RewardByAds. Without the
    // mark the counter starts at once, otherwise after the mark's 0.34 s of scaling (0.1 + 3 x
    // 0.08).
    if (!mark) {
        AddGoldAnimation(amount);
        return;
    }
    mark->SetActive(true);
    engine::Transform& t = mark->transform();
    t.SetLocalScale({0, 0, 1});
    engine::Ref<GameOverWindow> self(this);
    engine::Sequence::Create()
        .Append(engine::ScaleTo(t, 1.5f, 0.1f))
        .Append(engine::ScaleTo(t, 0.8f, 0.08f))
        .Append(engine::ScaleTo(t, 1.2f, 0.08f))
        .Append(engine::ScaleTo(t, 1.0f, 0.08f))
        .AppendCallback([self, amount] {
            if (self) self->AddGoldAnimation(amount);
        })
        .SetLink(sceneObject());
}

// ---- The draws ----

void GameOverWindow::StartFirstLuckDraw() {
    // Several paths lead here: no offer, a declined or rewarded offer, a failed ad. Only the first
    // call starts the draws; another would restart the arrow in the middle of its run.
    if (firstDrawStarted_) return;
    firstDrawStarted_ = true;
    if (draw.ClosedCount() == 0) {
        engine::Log::Warning("GameOverWindow: no filled gift box to draw from; straight to the back button");
        // The ad button is not brought in here, since an extra draw needs a closed box too.
        After(Buttons_Delay, [this] { ShowBackButton(); });
        return;
    }
    ShowArrowObj(true);
    SetupLuckDrawState(LuckDrawState::Can);
    // The tutorial is switched only after the draw has been set up. SetupLuckDrawState moves
    // TUTORIAL_FIRST_DRAW_ITEM on to the second step, so switching earlier would skip the first
    // step at once.
    EventCenter* hub = EventCenter::instance.get();
    GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr;
    if (tutorial && tutorial->IsTutorialType(TutorialType::FirstLevel) &&
        tutorial->GetTutorialID() == TutorialConstant::TUTORIAL_SECOND_LEAVE) {
        tutorial->SetTutorialType(TutorialType::EndGame);
        tutorial->RunTutorial(TutorialType::EndGame, TutorialConstant::TUTORIAL_FIRST_DRAW_ITEM);
    }
}

// Can starts a run of the arrow towards a box that RandomDrawItem must already have picked; NotCan
// only stops FixedUpdate from stepping the arrow and lets the back button answer.
void GameOverWindow::SetupLuckDrawState(LuckDrawState state) {
    if (state == LuckDrawState::NotCan) {
        luckDrawState = state;
        return;
    }
    EventCenter* hub = EventCenter::instance.get();
    GameTutorialManager* tutorial = hub ? hub->gameTutorialManager.get() : nullptr;
    if (tutorial && tutorial->IsTutorialType(TutorialType::EndGame) &&
        tutorial->GetTutorialID() == TutorialConstant::TUTORIAL_FIRST_DRAW_ITEM)
        tutorial->RunTutorial(TutorialType::EndGame, TutorialConstant::TUTORIAL_SECOND_DRAW_ITEM);
    HideBackButton();
    draw.CalculateDrawMoveCount();
    // No run means no box to stop at. AfterLastDraw then brings back the button hidden just above,
    // without which the player could not leave.
    if (!draw.IsRunning()) {
        engine::Log::Warning("GameOverWindow: no prize box to run to");
        luckDrawState = LuckDrawState::NotCan;
        AfterLastDraw();
        return;
    }
    luckDrawState = LuckDrawState::Can;
}

// Called from FixedUpdate when the arrow has made its last move. One draw is used up each time:
// with two draws, 2 becomes 1 and another run is prepared, then 1 becomes 0 and the buttons come.
void GameOverWindow::RewardGift(int box) {
    auto it = allAimGiftDict.find(static_cast<uint8_t>(box));
    if (it != allAimGiftDict.end() && it->second) it->second->ShowGet();
    // Has to precede the RandomDrawItem below, so that the box just won no longer counts as closed
    // when the next one is picked.
    draw.OpenBox(box);
    --luckDrawCount;
    BoxRuleDataPtr row = box < static_cast<int>(draw.itemList.size()) ? draw.itemList[box] : nullptr;
    // The row is copied into the callback, as the draw may have moved on by then. This NotCan must
    // fire before the next draw's Can, so Next_Draw_Delay has to stay longer than Prize_Delay, or
    // the new run would be stopped.
    After(Prize_Delay, [this, row] {
        PayPrize(row);
        SetupLuckDrawState(LuckDrawState::NotCan);
    });
    if (luckDrawCount >= 1 && draw.ClosedCount() > 0) {
        draw.RandomDrawItem();
        After(Next_Draw_Delay, [this] { SetupLuckDrawState(LuckDrawState::Can); });
    } else {
        AfterLastDraw();
    }
}

// The extra draw is offered only while a closed box is left and hasSeenAd is unset. ShowAdButton
// tests the ad conditions again after the delay, because they may have changed meanwhile.
void GameOverWindow::AfterLastDraw() {
    After(Buttons_Delay, [this] { ShowBackButton(); });
    if (static_cast<int>(draw.openGiftIndex.size()) < LuckyDraw::Box_Count && draw.ClosedCount() > 0 && !hasSeenAd &&
        AdsAllowed())
        After(Buttons_Delay, [this] { ShowAdButton(); });
}

void GameOverWindow::PayPrize(const BoxRuleDataPtr& row) {
    if (!row) {
        engine::Log::Error("GameOverWindow: the opened box holds no prize row; nothing paid");
        return;
    }
    GameManager* core = GameManager::instance.get();
    if (!core) {
        engine::Log::Error("GameOverWindow: no player data; the prize {} is not paid", row->refId);
        return;
    }
    // The prize window pauses the game while it shows, which holds the draws' waits.
    EventCenter* hub = EventCenter::instance.get();
    // This window only displays the prize: without an item manager or controller it is skipped,
    // and the prize is still paid below.
    if (GameItemManager* itemManager = hub ? hub->gameItemManager.get() : nullptr)
        if (GetItemController* prizeWindow = itemManager->GetGetItemController()) {
            GetItemInputData input;
            input.type = GetItemType::TYPE_ITEM;
            input.itemData = row->ItemData;
            input.num = row->number;
            prizeWindow->ShowView(&input);
        }
    // Gold is a prize item like the others in the table, but it goes to the money data and to this
    // window's counter instead of the collected items.
    if (row->itemRefId == Gold_Item_Id) {
        if (PlayerMoneyData* money = core->GetPlayerMoneyData()) money->AddGoldCount(row->number, Draw_Gold_Reason);
        AddGoldAnimation(row->number);
    } else if (PlayerCollectItemData* items = core->GetPlayerCollectItemData()) {
        items->AddItem(row->itemRefId, row->number);
    }
    SaveGrant();
}

// The level's own save was committed before the window opened; what the window pays afterwards is
// committed the moment it is paid, so that a game killed in the hub or on the way keeps it.
void GameOverWindow::SaveGrant() {
    if (GameManager* core = GameManager::instance.get()) core->SaveAllPlayerData();
}

void GameOverWindow::FixedUpdate() {
    const float dt = engine::Application::Current().clock().fixedDeltaTime;
    if (luckDrawState == LuckDrawState::Can) {
        LuckyDraw::StepResult step = draw.StepArrow(dt);
        // Most of the work is tied to step.moved: the arrow's place, the sound and the test for
        // the end, so the box opens on the same tick as the arrow's last jump.
        if (step.moved) {
            if (arrowObj) {
                engine::Vec3 p = arrowObj->transform().localPosition();
                arrowObj->transform().SetLocalPosition({LuckyDraw::arrowX[step.box], p.y, p.z});
            }
            PlaySfx("DrawPoint");
            if (step.finished) RewardGift(draw.selectedReward);
        }
    }
    // On the tick when the ad button runs out the gold counter is skipped; it goes on with the
    // next tick.
    bool skipGold = false;
    if (!isPauseAdCountdown && adButtonTimer > 0) {
        adButtonTimer -= dt;
        if (adButtonTimer <= 0) {
            adButtonTimer = -1;
            // Letting the time run out uses up the offer: with hasSeenAd set the button neither
            // comes back nor answers a press.
            hasSeenAd = true;
            HideAdButton();
            skipGold = true;
        } else if (AdsAllowed() && adsBtnObj) {
            if (engine::SceneObject* bubble = adsBtnObj->Find("Bubble/Text")) {
                if (auto* label = bubble->GetComponent<engine::Text>())
                    label->text = std::to_string(static_cast<int>(adButtonTimer));
                engine::Vec3 p = bubble->transform().localPosition();
                // The label shows whole seconds, cut off rather than rounded. At 12.4 it reads 12
                // and sits at x 46; at 9.6 it reads 9, one digit, and moves to x 65.
                bubble->transform().SetLocalPosition({adButtonTimer >= 10 ? 46.0f : 65.0f, -45.0f, p.z});
            }
        }
    }
    if (!skipGold) PlayGoldAnimation(dt);
}

// ---- Button words ----

void GameOverWindow::SetButtonWord(engine::SceneObject* picture, const std::string& word) {
    CommonUtils::ChangeSpriteFont(picture, word);
    // The word's picture comes at its own size, which in some languages is wider than the button.
    auto* rect = picture->GetComponent<engine::RectTransform>();
    // A zero or negative side would make the divisions below meaningless, so such a picture keeps
    // its size.
    if (!rect || rect->sizeDelta.x <= 0 || rect->sizeDelta.y <= 0) return;
    // One factor for both sides keeps the word's proportions, and the 1 in the list means it is
    // never enlarged. With limits of 200 x 60, a 250 x 50 picture gets min(1, 0.8, 1.2) = 0.8 and
    // becomes 200 x 40.
    const float k = std::min({1.0f, Button_Word_Width / rect->sizeDelta.x, Button_Word_Height / rect->sizeDelta.y});
    rect->sizeDelta = rect->sizeDelta * k;
}

// ---- Gold display ----

void GameOverWindow::CreateGoldNumer() {
    engine::SceneObject* row = sceneObject()->Find("Top/Gold");
    if (!row) return;
    // The whole row is rebuilt for each new number; the old digits go first, or GoldDigits would
    // read both numbers.
    CommonUtils::DestoryAllChild(row, true);
    const std::string text = "+" + std::to_string(curGold);
    const float count = static_cast<float>(text.size());
    float height = Digit_Height;
    // The row's width is advance x height x count. When that passes the limit, the height is
    // worked out backwards from the limit, so a long number gets smaller digits instead of running
    // over.
    if (Digit_Advance * height * count > Gold_Row_Max_Width) height = Gold_Row_Max_Width / (Digit_Advance * count);
    const float step = Digit_Advance * height;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string ch(1, text[i]);
        engine::SceneObject* digit = engine::SceneObject::Create(ch, row);
        auto* rect = digit->AddComponent<engine::RectTransform>();
        auto* image = digit->AddComponent<engine::Image>();
        image->raycastTarget = false;
        // Stands in when the character has no picture or the picture has no size, so that the
        // division by native.y below stays valid.
        engine::Vec2 native{40, 64};
        if (auto found = goldSprite.find(ch); found != goldSprite.end() && found->second) {
            image->sprite = found->second;
            image->SetNativeSize();
            if (rect->sizeDelta.x > 0 && rect->sizeDelta.y > 0) native = rect->sizeDelta;
        }
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->sizeDelta = native * (height / native.y);
        digit->transform().SetLocalScale({1, 1, 1});
        // Centres the row on its parent: for the four characters of "+120" the digits sit at -1.5,
        // -0.5, 0.5 and 1.5 steps.
        digit->transform().SetLocalPosition({step * (static_cast<float>(i) - (count - 1) / 2), 0, 0});
    }
}

// Reads the number back from the names CreateGoldNumer gave the digits, in child order, such as
// "+120". Without the row the answer is empty.
std::string GameOverWindow::GoldDigits() const {
    std::string out;
    engine::SceneObject* row = sceneObject()->Find("Top/Gold");
    if (!row) return out;
    for (int i = 0; i < row->childCount(); ++i) out += row->GetChild(i)->name();
    return out;
}

void GameOverWindow::PlayGoldAnimation(float dt) {
    if (curGold == targetGold) return;
    goldCounter += dt;
    if (goldCounter > Gold_Interval_Time) {
        // One coin per call at most, however short the interval, and in either direction. The
        // counter then starts again from 0, so time beyond the interval is not carried over.
        curGold += curGold < targetGold ? 1 : -1;
        CreateGoldNumer();
        goldCounter = 0;
    }
}

void GameOverWindow::AddGoldAnimation(int n) {
    // Aims at about one second for larger amounts: 50 coins get 0.02 s each. Up to 20 coins the
    // pace is a fixed 0.05 s, so 5 coins take about a quarter of a second.
    Gold_Interval_Time = n > 20 ? 1.0f / static_cast<float>(n) : 0.05f;
    // Added to the target, not to curGold, so a prize won while the counter is still running
    // simply lengthens the count.
    targetGold += n;
}

// ---- Buttons ----

void GameOverWindow::SlideX(engine::SceneObject* obj, float x) {
    if (obj) engine::LocalMoveXTo(obj->transform(), x, Slide_Time).SetLink(sceneObject());
}

void GameOverWindow::ShowAdButton() {
    // Tested again here since this runs after a delay. The countdown starts only when an ad for
    // the extra draw is ready and the button really slides in.
    if (hasSeenAd || !AdsAllowed()) return;
    ZappzSDKManager* facade = ZappzSDKManager::instance.get();
    if (!facade || !facade->IsAdsReady(AdsType::ItemAgain)) return;
    adButtonTimer = Ad_Button_Seconds;
    SlideX(adsBtnObj.get(), Ads_Shown_X);
}

// Hiding only slides a button away and leaves its object active, so the click handlers do their
// own tests of whether a press counts.
void GameOverWindow::HideAdButton() { SlideX(adsBtnObj.get(), Ads_Hidden_X); }
void GameOverWindow::ShowBackButton() { SlideX(okBtnObj.get(), Ok_Shown_X); }
void GameOverWindow::HideBackButton() { SlideX(okBtnObj.get(), Ok_Hidden_X); }
void GameOverWindow::ShowCarrotButton() { SlideX(carrotButton.get(), Carrot_Shown_X); }
void GameOverWindow::HideCarrotButton() { SlideX(carrotButton.get(), Carrot_Hidden_X); }

void GameOverWindow::ShowArrowObj(bool show) {
    if (arrowObj) arrowObj->SetActive(show);
}

void GameOverWindow::ButtonDown(engine::SceneObject* button) { CommonUtils::GrayButtonOrNot(button, true); }
void GameOverWindow::ButtonUp(engine::SceneObject* button) { CommonUtils::GrayButtonOrNot(button, false); }

void GameOverWindow::BackButtonClicked() {
    // No leaving while the arrow is running or its prize is still to be paid, and a second press
    // after the first does nothing.
    if (luckDrawState != LuckDrawState::NotCan || leaving_) return;
    // While the double-gold offer is up only its own buttons answer; the draws it leads to are owed.
    if (doubleGoldMenu && doubleGoldMenu->IsShown()) return;
    leaving_ = true;
    // Start normally found the manager; the hub is asked again in case it had none at that time.
    if (GameOverManager* over = gameOverManager.get()) over->EndPass();
    else if (EventCenter* hub = EventCenter::instance.get())
        if (GameOverManager* found = hub->gameOverManager.get()) found->EndPass();
    PlaySfx("Button");
}

}  // namespace bistro
