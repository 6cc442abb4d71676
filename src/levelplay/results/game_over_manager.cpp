/*
 * Closes a level: it writes the results into the player's save, opens the results window and leads
 * back out of the level scene. SaveEndPassData checks its guards, runs the numbered steps of
 * SaveSteps and then commits once; ShowGameOver opens the window without saving anything itself.
 * EndPass sets leaving_, after which neither of the two does anything. The steps share
 * isOpenNextLevel, which the save sets and EndPass reads to choose the level offered next. Most
 * managers are fetched from the hub or the core at the time of use and skipped when absent.
 */
#include "levelplay/results/game_over_manager.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/pause/game_time_manager.h"
#include "levelplay/aims/game_aim_tip_manager.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/results/game_over_utils.h"
#include "levelplay/results/game_over_window.h"
#include "shell/config/pass_level_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_chef_data.h"
#include "shell/save/player_collect_item_data.h"
#include "shell/save/player_data_hooks.h"
#include "shell/save/player_money_data.h"
#include "shell/save/player_pass_data.h"
#include "shell/save/player_red_point_data.h"

#include "level/kitchen/game_chef_manager.h"

namespace bistro {

namespace {

GameManager* Core() { return GameManager::instance.get(); }

// The level's gold as the top bar counted it.
int LevelGold() {
    // Without a hub or a top bar the level's gold is 0, and the save still goes on.
    if (EventCenter* hub = EventCenter::instance.get())
        if (TopbarController* topbar = hub->topbarController.get()) return topbar->GetGoldCount();
    return 0;
}

}  // namespace

void GameOverManager::Awake() { eventCenter = EventCenter::instance.get(); }

// The level held by the wave generator comes first, and the player's selected level is the
// fallback. The result is a borrowed pointer and may be null, so callers check it before use.
const PassLevelData* GameOverManager::CurrentLevel() const {
    EventCenter* hub = eventCenter ? eventCenter.get() : EventCenter::instance.get();
    if (GenerateEventManager* waves = hub ? hub->generateEventManager.get() : nullptr)
        if (waves->GetPassLevelData()) return waves->GetPassLevelData().get();
    if (GameManager* core = Core())
        if (PlayerPassData* pass = core->GetPlayerPassData())
            if (PassLevelDataPtr level = pass->GetSelectPassLevelData()) {
                // The shared pointer is kept in a member so that the raw pointer returned next
                // stays valid after the local one is gone.
                selectedLevel_ = level;
                return level.get();
            }
    return nullptr;
}

void GameOverManager::UnlockByLevelCode(int levelCode) {
    GameManager* core = Core();
    PlayerChefData* chefs = core ? core->GetPlayerChefData() : nullptr;
    PlayerPassData* pass = core ? core->GetPlayerPassData() : nullptr;
    // The whole table is walked without stopping at a match, so one level code can carry several
    // unlocks.
    for (const FixedUnlock& unlock : Fixed_Unlocks) {
        if (unlock.levelCode != levelCode) continue;
        switch (unlock.kind) {
            case FixedUnlockKind::FirstChef:
                if (chefs) chefs->UnlockChefByFirst(unlock.refId, unlock.slot);
                break;
            case FixedUnlockKind::Chef:
                // A chef the player already has is skipped whole, so replaying the level does not
                // raise the red points or the new-function mark again.
                if (chefs && !chefs->IsUnlockChef(unlock.refId)) {
                    chefs->UnlockChef(unlock.refId, 0);
                    PlayerDataHooks::SetRedPointActive("Chef");
                    PlayerDataHooks::SetRedPointActive(unlock.refId);
                    PlayerDataHooks::SetNewFunctionRefId(unlock.refId);
                }
                break;
            case FixedUnlockKind::Dish:
                // The same rule as for chefs: a dish already on the menu is left alone, and its
                // marks are not raised again.
                if (chefs && !chefs->IsExistFoodMenu(unlock.refId)) {
                    chefs->unLockOrUpgradeFoodMenu(unlock.refId);
                    PlayerDataHooks::SetRedPointActive("Menu");
                    PlayerDataHooks::SetRedPointActive(unlock.refId);
                    PlayerDataHooks::SetNewFunctionRefId(unlock.refId);
                }
                break;
            case FixedUnlockKind::Device:
                // Devices are unlocked without a check here and raise no red point.
                if (pass) pass->UnlockDevice(unlock.refId);
                break;
        }
    }
}

// Maps a level code to its one-time achievement: 10115 gives "achievement_1". Any code not listed
// gives an empty string, which ShowGameOver takes as nothing to report.
std::string GameOverManager::LastDayAchievement(int levelCode) {
    switch (levelCode) {
        case 10115: return "achievement_1";
        case 10215: return "achievement_2";
        case 10315: return "achievement_3";
        case 10415: return "achievement_4";
        case 20115: return "achievement_8";
        default: return {};
    }
}

void GameOverManager::SaveEndPassData() {
    if (saved_) {
        engine::Log::Debug("GameOverManager::SaveEndPassData: the results of this level are already saved");
        return;
    }
    if (leaving_) {
        engine::Log::Debug("GameOverManager::SaveEndPassData: the player has left the level; nothing saved");
        return;
    }
    const PassLevelData* level = CurrentLevel();
    if (!level) {
        engine::Log::Error("GameOverManager::SaveEndPassData: no level being played; nothing saved");
        return;
    }
    // Set once a level has been found and before anything is written. A call that found no level
    // can therefore be repeated, while one that began writing cannot add the gold or the play a
    // second time.
    saved_ = true;
    GameManager* core = Core();
    PlayerPassData* pass = core ? core->GetPlayerPassData() : nullptr;
    SaveSteps(*level, core, pass);
    // 9. Everything written and committed in one go.
    if (core) core->SaveAllPlayerData();
}

void GameOverManager::SaveSteps(const PassLevelData& levelData, GameManager* core, PlayerPassData* pass) {
    // The kinds save everything when a level opens or a play is counted; those saves wait for the
    // last step so that no half of the result is ever committed on its own.
    PlayerDataHooks::FullSaveHold hold;
    // The hold above lasts until this method returns, so the caller's final save comes after it
    // has ended.
    const PassLevelData* level = &levelData;

    // 1. The success report.
    PlayerDataHooks::Report(ReportType::levelSuccess, level->refId, "关卡成功");
    // 2. The fixed unlocks.
    UnlockByLevelCode(level->GetPassLevelCode());
    // 3. The finished aims.
    PlayerPassInfoPtr info = pass ? pass->GetPlayerPassInfo(level->refId) : nullptr;
    int finished = 0;
    if (level->aimTipData) {
        EventCenter* hub = EventCenter::instance.get();
        GameAimTipManager* tips = hub ? hub->gameAimTipManager.get() : nullptr;
        for (const CommonAimDataPtr& row : level->aimTipData->GetAllAimDataList()) {
            if (!row) continue;
            // Without the aim manager there are no counts to check, and the row's own debug flag
            // decides.
            const bool done = tips ? row->CheckFinishNumber(*tips) > 0 : row->isDebugFinish;
            if (!done) continue;
            ++finished;
            // Written before steps 7 and 8, which read the finished-aim count from the same
            // record; moved below them, this play's stars would not count towards the unlocks.
            if (info) info->AddFinishAimType(row->aimType);
        }
    }
    if (core) {
        // A level with no finished aim counts as a failure, and this includes a level without any
        // aim rows. One finished aim is enough for the other branch.
        if (finished == 0)
            core->AddFailureCount();
        else
            core->RestFailureCount();
    }
    // 4. One use of the patience item.
    if (EventCenter* hub = EventCenter::instance.get()) hub->ReduceItemBuffCount();
    // 5. The level's gold.
    if (PlayerMoneyData* money = core ? core->GetPlayerMoneyData() : nullptr) money->AddGoldCount(LevelGold(), Gold_Reason);
    // 6. One more play.
    if (pass) pass->UpdatePassLevelRefId(level->refId);
    // 7. The activity levels open after the month's last basic level won with a star.
    if (pass && level->refId == Activity_Gate_Level && info && info->GetFinishAimTypeCount() > 0 &&
        !pass->IsOpenPassLevel(First_Activity_Level)) {
        // An activity level that is already open fails the test above, so replaying the gate level
        // does not ask for the unlock animation again.
        pass->AddPassLevelRefId(First_Activity_Level);
        pass->SetLockActivityAnimation(true);
        engine::Log::Debug("解锁 活动关卡  === {}", First_Activity_Level);
    }
    // 8. The next level, or the next month.
    if (pass) {
        const LevelType type = static_cast<LevelType>(level->levelType);
        PlayerPassInfoPtr latest = pass->GetLastestPassInfo(type);
        // Both pointers must be the same record, meaning the level just played is the latest one
        // of its type. Replaying an earlier level goes to the season check below.
        if (latest && latest == info) {
            bool may = false;
            if (level->unlockStar != 0)
                may = pass->GetTotalFinishAimTypeCount(type) >= level->unlockStar;
            else
                may = info && info->GetFinishAimTypeCount() > 0;
            // Left untouched when the stars fall short, so EndPass then offers the current level
            // again.
            if (may) isOpenNextLevel = GameOverUtils::OpenNextPassLevel(*pass, level->nextLevelRefId);
        } else {
            isOpenNextLevel = GameOverUtils::CheckSeasonUnlock(*pass, type);
        }
    }
}

void GameOverManager::ShowGameOver() {
    if (leaving_) {
        engine::Log::Debug("GameOverManager::ShowGameOver: the player has left the level; no results");
        return;
    }
    if (resultsShown_) {
        engine::Log::Debug("GameOverManager::ShowGameOver: the results are already open");
        return;
    }
    // Set before the window is built, so a second call stops at the guard above even when the
    // template is not installed.
    resultsShown_ = true;
    gameOverFlag = true;
    if (GameAudioManager* audio = GameAudioManager::instance.get())
        if (engine::AudioSource* music = audio->GetMusic(AudioConstant::OperationBGM)) music->volume = 0.5f;
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameChefManager* chefs = hub->gameChefManager.get()) chefs->CancelCrtChefInfoObj();
    ShowGameOverWindow();
    if (const PassLevelData* level = CurrentLevel()) {
        // The achievement depends on the level code alone, not on how many aims were finished.
        const std::string achievement = LastDayAchievement(level->GetPassLevelCode());
        if (!achievement.empty()) PlayerDataHooks::ReachOnceAchievement(achievement);
    }
}

void GameOverManager::ShowGameOverWindow() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) {
        // The three sounds are registered once per manager, ahead of the PlaySFX at the end that
        // needs the frame sound.
        if (!soundsRegistered_) {
            audio->AddAudioPrefab(AudioConstant::DrawPoint_Path, 0, true, 0, 10, 3, -1);
            audio->AddAudioPrefab(AudioConstant::GameOverAim_Path, 0, true, 0, 10, 3, -1);
            audio->AddAudioPrefab(AudioConstant::GameOverFrame_Path, 0, true, 0, 10, 2, -1);
            soundsRegistered_ = true;
        }
    }
    EventCenter* hub = EventCenter::instance.get();
    engine::SceneObject* parent = hub ? hub->windowTransform.get() : nullptr;
    // Without the template gameOverWindow is not set here, so users of GetGameOverWindow must be
    // ready for null. The frame sound plays all the same.
    if (!engine::Resources::HasTemplate(Game_Over_Window_Path)) {
        engine::Log::Debug("GameOverManager: the results window {} is not installed", Game_Over_Window_Path);
    } else if (engine::SceneObject* obj = engine::Resources::Current().Instantiate(Game_Over_Window_Path, parent)) {
        obj->transform().SetLocalScale({Window_Scale, Window_Scale, 1.0f});
        // The search includes inactive objects, so the window is found even if its template starts
        // hidden.
        gameOverWindow = obj->GetComponentInChildren<GameOverWindow>(true);
    }
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::GameOverFrame);
}

void GameOverManager::EndPass() {
    // Set first, so a results timer still running from the closing panel finds the flag and opens
    // nothing while the scene changes.
    leaving_ = true;
    GameManager* core = Core();
    // When no new level was opened, the one just played becomes the next to play. Otherwise the
    // choice is left as it stands.
    if (!isOpenNextLevel && core)
        if (const PassLevelData* level = CurrentLevel()) core->SetNextPlayLevelID(level->refId);
    EventCenter* hub = EventCenter::instance.get();
    // The time scale is restored before the scene loads, because it is global and a paused or
    // sped-up level would carry it into the next scene. Without the time manager it is set to 1
    // directly.
    if (GameTimeManager* time = hub ? hub->gameTimeManager.get() : nullptr)
        time->ResumeTimeScale();
    else
        engine::Time::SetTimeScale(1.0f);
    if (core) core->LoadScene(1);
}

// Puts the challenge's scene and event pictures on the icon. A picture that cannot be found leaves
// the template's own sprite in place, and a missing "EventBG" does not stop the event picture.
void GameOverManager::SceneAndEvent(engine::SceneObject* challengeIcon, int aimType) {
    if (!challengeIcon) return;
    if (engine::SceneObject* bg = challengeIcon->Find("EventBG"))
        if (auto* image = bg->GetComponent<engine::Image>())
            if (engine::SpritePtr sprite = GameChallengeAimManager::GetChallengeSceneIcon(aimType)) image->sprite = sprite;
    engine::SceneObject* pic = challengeIcon->Find("EventPic");
    if (!pic) return;
    if (auto* image = pic->GetComponent<engine::Image>())
        if (engine::SpritePtr sprite = GameChallengeAimManager::GetChallengeEventIcon(aimType)) image->sprite = sprite;
    // Shifts the event picture by type: 43 moves it 32 down, 48 moves it 30 to the right. Types
    // not listed keep the template's position.
    switch (aimType) {
        case 42: pic->transform().SetLocalPosition({0, -4, 0}); break;
        case 43: pic->transform().SetLocalPosition({0, -32, 0}); break;
        case 44:
        case 47: pic->transform().SetLocalPosition({0, 0, 0}); break;
        case 45: pic->transform().SetLocalPosition({0, -7, 0}); break;
        case 46: pic->transform().SetLocalPosition({0, -12, 0}); break;
        case 48: pic->transform().SetLocalPosition({30, 0, 0}); break;
        default: break;
    }
}

GameOverWindow* GameOverManager::GetGameOverWindow() const { return gameOverWindow.get(); }

}  // namespace bistro
