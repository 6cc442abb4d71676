/*
 * Passes requests from the player-data kinds on to callbacks held in one process-wide struct. Full
 * saves must first get past a hold counter. Badges and analytics reports use no callback and go
 * straight to their own classes.
 */
#include "shell/save/player_data_hooks.h"

#include "engine/core/log.h"
#include "platform/sdk_manager/zappz_sdk_manager.h"
#include "shell/save/player_red_point_data.h"

namespace bistro {

namespace {

template <class Fn, class... A>
void Call(const Fn& fn, const char* name, const A&... args) {
    // Calling an empty std::function would throw std::bad_function_call, so it is tested first.
    if (fn) {
        fn(args...);
        return;
    }
    engine::Log::Debug("PlayerDataHooks: {} is not wired; skipped", name);
}

// A count rather than a flag, so holds can nest: with two alive, ending one leaves 1 and saves
// stay held.
int holds = 0;

}  // namespace

PlayerDataHooks::FullSaveHold::FullSaveHold() { ++holds; }
PlayerDataHooks::FullSaveHold::~FullSaveHold() { --holds; }
bool PlayerDataHooks::IsFullSaveHeld() { return holds > 0; }

PlayerDataHooks& PlayerDataHooks::Get() {
    static PlayerDataHooks hooks;
    return hooks;
}

void PlayerDataHooks::SaveAllPlayerData() {
    // The request is dropped, not queued: nothing runs when the count returns to 0, so the holder
    // must save by itself.
    if (IsFullSaveHeld()) {
        engine::Log::Debug("PlayerDataHooks: a full save is put off until the migrations end");
        return;
    }
    Call(Get().saveAllPlayerData, "saveAllPlayerData");
}

void PlayerDataHooks::SetNewFunctionRefId(const std::string& refId) {
    Call(Get().setNewFunctionRefId, "setNewFunctionRefId", refId);
}

void PlayerDataHooks::SetNextPlayLevelID(const std::string& levelRefId) {
    Call(Get().setNextPlayLevelID, "setNextPlayLevelID", levelRefId);
}

void PlayerDataHooks::ReachOnceAchievement(const std::string& achievementRefId) {
    Call(Get().reachOnceAchievement, "reachOnceAchievement", achievementRefId);
}

void PlayerDataHooks::SetRedPointActive(const std::string& name) {
    PlayerRedPointData::SetActiveData(name);
}

void PlayerDataHooks::Report(ReportType type, const std::string& param, const std::string& description) {
    // Looked up at each call, so a facade created later is picked up.
    if (ZappzSDKManager* facade = ZappzSDKManager::instance.get()) {
        facade->Report(type, param, description);
        return;
    }
    engine::Log::Debug("PlayerDataHooks: no SDK facade; report {} {} not sent", ReportTypeName(type), param);
}

}  // namespace bistro
