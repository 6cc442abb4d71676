/*
 * Slides the collection window into and out of the hub and answers questions about what the player
 * has collected. The flags isShowing and isHiding mark a slide in progress, and a close asked for
 * during the opening is kept in closeWhenOpen_ until that slide ends. Finishing either slide gives
 * the hub its buttons back. The two queries read the player's data through Collection() and do not
 * depend on the window.
 */
#include "menus/collection/game_collect_item_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "menus/collection/collect_item_window.h"
#include "menus/hub/game_pass_manager.h"
#include "menus/hub/pass_center.h"
#include "menus/hub/red_point_manager.h"
#include "shell/config/achievement_loader.h"
#include "shell/config/game_data_manager.h"
#include "shell/game_manager.h"
#include "shell/save/player_collect_item_data.h"

namespace bistro {

namespace {

// Null when there is no live hub, so callers test it before touching the buttons.
GamePassManager* Nav() {
    PassCenter* hub = PassCenter::Live();
    return hub ? hub->gamePassManager.get() : nullptr;
}

}  // namespace

engine::Tween GameCollectItemManager::Run(engine::Tween tween) {
    tween.SetLink(sceneObject());
    return tween;
}

void GameCollectItemManager::Start() {
    playerCollectItemData = Collection();
    // The collection button's badge shows what is new from the hub's first frame, before the bar's
    // slide-in draws it: the tab badges are lit from their stored flags.
    PassCenter* hub = PassCenter::Live();
    if (RedPointManager* badges = hub ? hub->redPointManager.get() : nullptr) badges->ReloadData();
}

void GameCollectItemManager::CloseForHub() {
    // HideCollectItemWindow would refuse during the opening slide and the request would be lost,
    // so it is noted here and carried out when the slide completes.
    if (isShowing) {
        closeWhenOpen_ = true;
        return;
    }
    HideCollectItemWindow();
}

PlayerCollectItemData* GameCollectItemManager::Collection() const {
    GameManager* core = GameManager::instance.get();
    return core ? core->GetPlayerCollectItemData() : nullptr;
}

void GameCollectItemManager::ShowCollectItemWindow() {
    CollectItemWindow* window = collectItemWindow.get();
    if (!window) {
        engine::Log::Error("GameCollectItemManager: the book has no window");
        return;
    }
    isShowing = true;
    shown_ = true;
    // Drops an earlier close request, which would otherwise shut the window as soon as it had
    // opened.
    closeWhenOpen_ = false;
    window->sceneObject()->SetActive(true);
    engine::Ref<GameCollectItemManager> self(this);
    if (engine::SceneObject* body = window->content.get())
        Run(engine::LocalMoveYTo(body->transform(), Content_Shown_Y, Slide_Time)).OnComplete([self] {
            GameCollectItemManager* m = self.get();
            if (!m) return;
            // Must be cleared before the delayed close below, because HideCollectItemWindow
            // returns at once while it is set.
            m->isShowing = false;
            if (GamePassManager* nav = Nav()) {
                nav->EnabledAllButton();
                nav->EnabledOrDisabledTopbar(true);
            }
            if (m->closeWhenOpen_) {
                m->closeWhenOpen_ = false;
                m->HideCollectItemWindow();
            }
        });
    if (engine::SceneObject* close = closeButton.get())
        Run(engine::LocalMoveXTo(close->transform(), Close_Shown_X, Slide_Time));
}

void GameCollectItemManager::HideCollectItemWindow() {
    // A second close during the slide is ignored, so the hub is not told twice that the window has
    // gone.
    if (isShowing || isHiding) return;
    CollectItemWindow* window = collectItemWindow.get();
    if (!window) return;
    isHiding = true;
    shown_ = false;
    engine::Ref<GameCollectItemManager> self(this);
    if (engine::SceneObject* close = closeButton.get())
        Run(engine::LocalMoveXTo(close->transform(), Close_Hidden_X, Slide_Time));
    window->HideView();
    // Ends the close, called by the slide or directly when there is no content to move, so
    // isHiding is cleared either way. The window is switched off here and not earlier, so that the
    // slide can be seen.
    auto done = [self] {
        GameCollectItemManager* m = self.get();
        if (!m) return;
        m->isHiding = false;
        if (CollectItemWindow* w = m->collectItemWindow.get()) w->sceneObject()->SetActive(false);
        if (GamePassManager* nav = Nav()) {
            nav->ShowViewAfterCollectionMenu();
            nav->EnabledAllButton();
        }
    };
    if (engine::SceneObject* body = window->content.get())
        Run(engine::LocalMoveYTo(body->transform(), Content_Hidden_Y, Slide_Time)).OnComplete(done);
    else
        done();
}

bool GameCollectItemManager::IsCollectItem(const std::string& itemRefId) const {
    PlayerCollectItemData* data = Collection();
    return data && data->IsExistItem(itemRefId);
}

bool GameCollectItemManager::IsCompleteAchievment(const std::string& achievementRefId) const {
    auto table = GameDataManager::GetInstance().GetLoader<AchievementLoader>(AchievementLoader::File_Name);
    AchievementDataPtr row = table ? table->GetAchievementData(achievementRefId) : nullptr;
    PlayerCollectItemData* data = Collection();
    // Reaching the goal is enough: with a count of 10, 9 gives false and 10 or 12 gives true. An
    // unknown id, a missing table or missing player data also gives false.
    return row && data && data->GetAchievementReachCount(achievementRefId) >= row->count;
}

}  // namespace bistro
