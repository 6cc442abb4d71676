/*
 * Shows the pause window: the level's date, its aims with their stars, the sound switches and the
 * buttons. InitData wires everything once and must run before the first OnClickPause. Opening and
 * closing each hand the pause or resume to the time manager and slide three parts through SlideTo.
 * The flags isMoving and isShown are shared by these paths: clicks that would open or close the
 * window are ignored during a slide, which keeps pauses and resumes in pairs. The aims are read
 * again at each opening, so the stars follow the progress of play.
 */
#include "level/pause/pause_window.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_constant.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/cache/sub_sprite_manager.h"
#include "framework/mvc/mvc_view.h"
#include "framework/ui/local_string.h"
#include "framework/utils/common_utils.h"
#include "level/hub/event_center.h"
#include "level/hub/level_links.h"
#include "level/pause/game_time_manager.h"
#include "menus/ready/ready_menu_window.h"
#include "shell/config/generation_data.h"
#include "shell/config/pass_level_data.h"
#include "shell/game_manager.h"
#include "shell/save/player_pass_data.h"

namespace bistro {

namespace {

void PlayButton() {
    if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->PlaySFX(AudioConstant::Button);
}

bool IsGerman() {
    GameManager* core = GameManager::instance.get();
    return core && core->IsLanguageType(LanguageType::de_DE);
}

void OnClick(engine::SceneObject* root, const std::string& path, std::function<void()> fn) {
    CommonUtils::AddButtonClick(root, path, std::move(fn));
}

// Accepts null and objects without a text, so the result of Find can be passed in directly.
void SetLabel(engine::SceneObject* obj, const std::string& text) {
    if (auto* label = obj ? obj->GetComponent<engine::Text>() : nullptr) label->text = text;
}

// Scale, local position and size of a label whose German text runs long.
void FitGermanLabel(engine::SceneObject* label, engine::Vec3 scale, engine::Vec3 position, engine::Vec2 size) {
    if (!label) return;
    label->transform().SetLocalScale(scale);
    label->transform().SetLocalPosition(position);
    if (auto* rect = label->GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
}

// Prefers the aims held by the running level's tip manager. Without them it falls back to the
// played level's own data, and the result is null when there is no such level either.
AimTipDataPtr LevelAims() {
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameAimTipManager* tips = hub->gameAimTipManager.get())
            if (tips->aimTipData) return tips->aimTipData;
    PassLevelDataPtr level = EventCenter::PlayedLevel();
    return level ? level->aimTipData : nullptr;
}

// Progress is measured by the tip manager; without one, the aim's own isDebugFinish flag decides.
bool AimReached(const CommonAimData& aim) {
    if (EventCenter* hub = EventCenter::instance.get())
        if (GameAimTipManager* tips = hub->gameAimTipManager.get()) return aim.CheckFinishNumber(*tips) > 0;
    return aim.isDebugFinish;
}

}  // namespace

// Uses the ready menu's wording, so an aim reads the same before the level and during it.
std::string PauseWindow::AimText(const CommonAimData& aim) { return ReadyMenuWindow::GetAimText(aim.aimType, aim); }

std::string PauseWindow::ChallengeAimText(const CommonAimData& aim) { return ReadyMenuWindow::GetChallengeAimText(aim); }

void PauseWindow::InitData(GameTimeManager* manager) {
    // A second run would add the click handlers again, and one tap would then act twice.
    if (initialized_) return;
    initialized_ = true;
    gameTimeManager = manager;
    engine::SceneObject* root = sceneObject();
    continueObj = root->Find("Continue");
    backObj = root->Find("Back");
    againObj = root->Find("Again");

    OnClick(root, "BlackBG", [this] { OnClickResume(); });
    OnClick(root, "Continue/ContinueButton", [this] { OnClickResume(); });
    OnClick(root, "Back/Button", [this] {
        // The manager is looked up through its reference at the time of the click, and a click
        // without one does nothing.
        if (GameTimeManager* time = gameTimeManager.get()) time->OnClickBack();
    });
    OnClick(root, "Again/Button", [this] {
        if (GameTimeManager* time = gameTimeManager.get()) time->OnClickAgain();
    });

    MVCView::SetFontPack(root->Find("Continue/ImageText"), "PauseMenu_ButtonWord_1");
    MVCView::SetFontPack(root->Find("Back/ImageText"), "PauseMenu_ButtonWord_2");
    MVCView::SetFontPack(root->Find("Again/ImageText"), "PauseMenu_ButtonWord_3");

    // Must be set before InitTitle and InitAimTip, which both return at once without it.
    aimContentObj = root->Find("Continue/AimContent");
    InitMusicAndSFX();
    InitTitle();
    InitAimTip();
}

void PauseWindow::InitMusicAndSFX() {
    engine::SceneObject* root = sceneObject();
    OnClick(root, "Continue/Top/MusicBtn/Button", [this] { OnMusicClicked(); });
    OnClick(root, "Continue/Top/SFXBtn/Button", [this] { OnSFXClicked(); });
    RefreshMusic();
    RefreshSFX();
    if (IsGerman())
        for (const char* path : {"Continue/Top/MusicBtn/Button/Text", "Continue/Top/SFXBtn/Button/Text"})
            FitGermanLabel(root->Find(path), {0.4f, 0.4f, 1}, {35, -20, 0}, {400, 30});
}

void PauseWindow::RefreshMusic() {
    GameManager* core = GameManager::instance.get();
    // Without a game manager the label reads as switched on.
    const bool on = core ? core->IsOpenMusic : true;
    SetLabel(sceneObject()->Find("Continue/Top/MusicBtn/Button/Text"),
             CommonUtils::GetStr(LocalString::TryGet(on ? "Open" : "Close")));
}

void PauseWindow::RefreshSFX() {
    GameManager* core = GameManager::instance.get();
    const bool on = core ? core->IsOpenSFX : true;
    SetLabel(sceneObject()->Find("Continue/Top/SFXBtn/Button/Text"),
             CommonUtils::GetStr(LocalString::TryGet(on ? "Open" : "Close")));
}

void PauseWindow::OnMusicClicked() {
    GameManager* core = GameManager::instance.get();
    if (!core) return;
    core->SetupMusic();
    // The label and the volume of the tracks below follow IsOpenMusic, so both come after
    // SetupMusic.
    RefreshMusic();
    if (GameAudioManager* audio = GameAudioManager::instance.get())
        for (const std::string& name : {AudioConstant::BG_Open, AudioConstant::OperationBGM, AudioConstant::Fever})
            audio->VoiceAudiocSource(name, core->IsOpenMusic);
    PlayButton();
}

void PauseWindow::OnSFXClicked() {
    GameManager* core = GameManager::instance.get();
    if (!core) return;
    core->SetupSFX();
    RefreshSFX();
    // Sounds already playing are cut off when effects are switched off; switching them on starts
    // none of them again.
    if (!core->IsOpenSFX)
        if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->StopAllSFX();
    PlayButton();
}

void PauseWindow::SetDigit(engine::SceneObject* target, int digit) {
    auto* image = target ? target->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    const auto sprites = SubSpriteManager::GetInstance()->LoadSprite(PauseMenu_Pack);
    auto it = sprites.find(fmt::format("PauseMenu_Num_{}", digit));
    // An unknown digit leaves the image with the sprite it had.
    if (it == sprites.end()) {
        engine::Log::Debug("PauseWindow: no digit sprite {}", digit);
        return;
    }
    image->sprite = it->second;
    // Fits the image to the size of the sprite just set, which may differ from that of the one
    // before.
    image->SetNativeSize();
}

void PauseWindow::InitTitle() {
    engine::SceneObject* content = aimContentObj.get();
    PassLevelDataPtr level = EventCenter::PlayedLevel();
    if (!content || !level) return;
    const bool activity = level->levelType == static_cast<int>(LevelType::Activity);
    // Activity levels use the numbers after the four ordinary months: month 2 of an activity level
    // shows as 5.
    const int month = level->month + (activity ? 4 : 0);
    engine::SceneObject* monthObj = content->Find("Title/Content/Month");
    SetDigit(monthObj, month);
    // Month 1 keeps the position from the template; the other digits are moved to x -55.
    if (month != 1 && monthObj) monthObj->transform().SetLocalPosition({-55, 0, 0});

    engine::SceneObject* first = content->Find("Title/Content/Level_1");
    engine::SceneObject* second = content->Find("Title/Content/Level_2");
    const int day = level->level;
    // Day 7 uses the first digit alone, hides the second and moves the title to the origin. Day 23
    // sets the two images to 23 / 10 = 2 and 23 % 10 = 3 and leaves the title where it is.
    if (day < 10) {
        SetDigit(first, day);
        if (second) second->SetActive(false);
        if (engine::SceneObject* title = content->Find("Title/Content")) title->transform().SetLocalPosition({0, 0, 0});
    } else {
        SetDigit(first, day / 10);
        SetDigit(second, day % 10);
    }
}

void PauseWindow::InitAimTip() {
    engine::SceneObject* content = aimContentObj.get();
    if (!content) return;
    AimTipDataPtr aims = LevelAims();
    // Without aims the list becomes empty, and the ordinary branch below then hides all three
    // rows.
    allAimDataList = aims ? aims->GetAllAimDataList() : std::vector<CommonAimDataPtr>{};

    // A challenge shows one aim only, the first of the list. It borrows the third row, moved to y
    // 110 under the challenge icon, and the two other rows are hidden.
    if (aims && aims->IsChallengeAim()) {
        const CommonAimDataPtr& aim = allAimDataList.front();
        if (engine::SceneObject* icon = content->Find("ChallengeIcon")) {
            if (EventCenter* hub = EventCenter::instance.get())
                if (GameOverManager* over = hub->gameOverManager.get()) over->SceneAndEvent(icon, aim->aimType);
            icon->SetActive(true);
            icon->transform().SetLocalPosition({0, 305, 0});
        }
        if (engine::SceneObject* row = content->Find("AimTip_3")) {
            row->SetActive(true);
            row->transform().SetLocalPosition({0, 110, 0});
            SetLabel(row->Find("AimText"), ChallengeAimText(*aim));
            // The star of a challenge follows the challenge manager's verdict, not the progress
            // count that ordinary aims use, and stays off when that manager is absent.
            bool won = false;
            if (EventCenter* hub = EventCenter::instance.get())
                if (GameChallengeAimManager* challenge = hub->gameChallengeAimManager.get()) won = challenge->CheckFinish();
            if (engine::SceneObject* star = row->Find("Star/HightStar")) star->SetActive(won);
        }
        for (const char* hidden : {"AimTip_1", "AimTip_2"})
            if (engine::SceneObject* row = content->Find(hidden)) row->SetActive(false);
        return;
    }

    if (engine::SceneObject* icon = content->Find("ChallengeIcon")) icon->SetActive(false);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::SceneObject* row = content->Find(fmt::format("AimTip_{}", i + 1));
        if (!row) continue;
        // Rows are matched to aims by index. With two aims, rows 1 and 2 are filled and row 3 is
        // hidden; a null entry hides its own row without shifting the others.
        if (i >= allAimDataList.size() || !allAimDataList[i]) {
            row->SetActive(false);
            continue;
        }
        row->SetActive(true);
        const CommonAimData& aim = *allAimDataList[i];
        engine::SceneObject* label = row->Find("AimText");
        SetLabel(label, AimText(aim));
        // Applied after the text is set, and just for German; other languages keep the template's
        // layout.
        if (IsGerman()) FitGermanLabel(label, {0.5f, 0.5f, 1}, {15, -28, 0}, {1000, 60});
        if (engine::SceneObject* star = row->Find("Star/HightStar")) star->SetActive(AimReached(aim));
    }
}

// The positions belong to Continue, Back and Again in that order, so the list needs an entry for
// each part that exists. A missing part is skipped without shifting the others.
void PauseWindow::SlideTo(const std::vector<engine::Vec3>& positions, bool hideAtEnd) {
    engine::SceneObject* parts[3] = {continueObj.get(), backObj.get(), againObj.get()};
    // The completion holds this reference instead of the bare pointer, so it can tell when the
    // window was destroyed during the slide.
    engine::Ref<PauseWindow> self(this);
    for (int i = 0; i < 3; ++i) {
        if (!parts[i]) continue;
        engine::Tween move = engine::LocalMoveTo(parts[i]->transform(), positions[static_cast<std::size_t>(i)], Move_Time);
        // Lets the slide run independently of the time scale. The window slides in while the game
        // is held at 0, where a tween on game time would stand still and isMoving would never
        // clear.
        move.SetUpdate(true);
        // The slide ends when Continue arrives.
        if (i == 0)
            move.OnComplete([self, hideAtEnd] {
                if (!self) return;
                self->isMoving = false;
                if (hideAtEnd) self->sceneObject()->SetActive(false);
            });
    }
    // Without Continue no completion callback exists, so the end state is set at once. Otherwise
    // isMoving would stay true and block later clicks to open or close.
    if (!parts[0]) {
        isMoving = false;
        if (hideAtEnd) sceneObject()->SetActive(false);
    }
}

void PauseWindow::OnClickPause() {
    // A call while the window is open or sliding takes no second pause, so the one resume at
    // closing is enough.
    if (isMoving || isShown) return;
    isMoving = true;
    isShown = true;
    // The object was switched off at the end of the last slide out and has to be active again
    // before its parts move.
    sceneObject()->SetActive(true);
    if (GameTimeManager* time = gameTimeManager.get()) time->PauseGame();
    SlideTo(destPos, false);
    // InitData filled the rows once; this refresh brings in the progress made since then.
    InitAimTip();
    PlayButton();
    if (GameManager* core = GameManager::instance.get()) core->CleanAsset();
}

void PauseWindow::OnClickResume() {
    // The background and the Continue button both lead here. Whichever is tapped first clears
    // isShown, so a second tap cannot release a pause held by something else.
    if (isMoving || !isShown) return;
    isMoving = true;
    isShown = false;
    // The resume comes before the slide, so the player's pause is already released while the
    // window moves away; the object is switched off when Continue arrives.
    if (GameTimeManager* time = gameTimeManager.get()) time->ResumeGame();
    SlideTo(initPos, true);
}

}  // namespace bistro
