/*
 * Draws the top bar from the model's record and runs the fever stage's countdown and music.
 * HandleMessage expects the model to have processed the message already, since the handlers read
 * the new counts and lastLetterTaken. A collected letter flies first, and its slot is revealed by
 * a later ShowZappzLetter; once the fifth slot is filled, the end of that reveal asks the hub for
 * the fever. StartFever then sets the countdown, Update runs it down and sends EndFever, and two
 * flags tell UpdateMusicFade which way to blend the tracks.
 */
#include "level/topbar/topbar_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/anim/skeleton_graphic.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/mvc/mvc_controller.h"
#include "framework/utils/my_string_utils.h"
#include "level/customer/game_dining_flow_manager.h"
#include "level/hub/event_center.h"
#include "level/pause/game_time_manager.h"
#include "level/topbar/topbar_message.h"
#include "level/topbar/topbar_model.h"
#include "level/topbar/topbar_output_data.h"
#include "level/wallet/game_other_constant.h"
#include "level/wallet/game_other_object_manager.h"
#include "levelplay/events/game_event_manager.h"
#include "shell/game_manager.h"

#include "level/night/night_effect.h"
#include "level/kitchen/game_chef_manager.h"
#include "level/kitchen/game_bin_tip_manager.h"
#include "levelplay/fever/fever_controller.h"
#include "levelplay/fever/zappz_word.h"

namespace bistro {

namespace {

constexpr const char* Level_Music = "OperationBGM";
constexpr const char* Fever_Music = "Fever";
// Used when no fever track is registered yet: OnStartFever creates the track from this path.
constexpr const char* Fever_Music_Path = "Audio/Music/Fever";
// Letters fly from within this many units of the paying customer.
constexpr float Letter_Spread = 4.0f;
constexpr float Cursor_Move_Time = 1.0f;
constexpr float Word_Show_Time = 0.2f;
constexpr float Word_Hold_Time = 1.0f;

// True when the entire text is one int; empty text, trailing characters and overflow fail. Check
// the result before using out, because "3x" still writes 3 into it.
bool ParseInt(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

// Same contract as ParseInt. std::from_chars ignores the locale, so the decimal mark is a point
// whatever language the device uses.
bool ParseFloat(const std::string& text, float& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

// Null while the hub or its time manager is absent, so callers test the result at each use.
GameTimeManager* TimeManager() {
    EventCenter* hub = EventCenter::instance.get();
    return hub ? hub->gameTimeManager.get() : nullptr;
}

}  // namespace

// Looks up a named part of the bar and then, if a path is given, an object below it; an empty path
// returns the part itself. Either step can give null, which callers treat as a piece to leave
// undrawn.
engine::SceneObject* TopbarView::Child(const std::string& name, const std::string& path) const {
    engine::SceneObject* root = FindChildInDict(name);
    if (!root || path.empty()) return root;
    engine::SceneObject* child = root->Find(path);
    if (!child) engine::Log::Debug("{}: no \"{}\" under \"{}\"", this->name(), path, name);
    return child;
}

void TopbarView::Start() {
    FindMusic();
    if (engine::SceneObject* coin = Child("GoldBar", "Coin")) coinGraphic = coin->GetComponent<engine::SkeletonGraphic>();
    if (engine::SceneObject* pauseObj = Child("PauseButton"))
        if (auto* button = pauseObj->GetComponent<engine::Button>())
            button->onClick.AddListener([] {
                // The time manager is looked up at the click and not captured, so the listener
                // holds no pointer that could go stale.
                if (GameTimeManager* time = TimeManager()) time->ShowPauseWindow();
            });
    GameManager* core = GameManager::instance.get();
    if (core && core->isIphoneX) {
        engine::Vec3 p = transform().localPosition();
        // Moves the whole bar down by the notch height. This is relative to the current position,
        // so running it twice would lower the bar twice.
        p.y -= core->notchSizeY;
        transform().SetLocalPosition(p);
    }
}

// Fills just the references that are still empty, so it can be called again: Start tries first,
// and the music fade retries while a track is missing.
void TopbarView::FindMusic() {
    GameAudioManager* audio = GameAudioManager::instance.get();
    if (!audio) return;
    if (!BGAudio) BGAudio = audio->GetMusic(Level_Music);
    if (!feverAudio) feverAudio = audio->GetMusic(Fever_Music);
}

void TopbarView::ShowView(MVCOutputData* record) {
    // A record of another type becomes null here, and the gold label then shows 0.
    outputData = dynamic_cast<TopbarOutputData*>(record);
    WriteGold();
}

void TopbarView::WriteGold() {
    engine::SceneObject* label = Child("GoldBar", "Text");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (text) text->text = std::to_string(outputData ? outputData->goldNum : 0);
}

void TopbarView::HandleMessage(const std::string& message, const std::string& parameter, MVCOutputData* record) {
    // The pointer is taken anew with each message, because the model builds a new record when the
    // bar is shown and the earlier pointer must not outlive the old one.
    outputData = dynamic_cast<TopbarOutputData*>(record);
    if (!outputData) {
        engine::Log::Debug("{}: message \"{}\" before the bar was shown", name(), message);
        return;
    }
    if (message == TopbarMessage::NewWave)
        OnNewWave();
    else if (message == TopbarMessage::GetZappzLetter)
        OnGetZappzLetter(parameter);
    else if (message == TopbarMessage::ShowZappzLetter)
        OnShowZappzLetter(parameter);
    else if (message == TopbarMessage::StartFever)
        OnStartFever();
    else if (message == TopbarMessage::EndFever)
        OnEndFever();
    else if (message == TopbarMessage::GetGold)
        OnGetGold();
}

// Moves the cursor along the wave bar and switches the day animation. The model has already
// counted this wave, so the first call sees 1.
void TopbarView::OnNewWave() {
    const int cur = outputData->curWaveNumber;
    const int total = outputData->totalWaveNumber;
    engine::SceneObject* timeBar = Child("WaveBar", "TimeBar");
    auto* dayGraphic = timeBar ? timeBar->GetComponent<engine::SkeletonGraphic>() : nullptr;
    if (cur == 1 && dayGraphic) dayGraphic->SetAnimation(0, "Sunny", true);
    // A level of one wave has no way to go: its cursor stays where it starts.
    const float p = total > 1 ? static_cast<float>(cur - 1) / static_cast<float>(total - 1) : 0.0f;
    if (p > 0) {
        if (engine::SceneObject* cursor = Child("WaveBar", "Cursor"))
            engine::LocalMoveXTo(cursor->transform(), cursorStartPos + p * (cursorEndPos - cursorStartPos),
                                 Cursor_Move_Time);
    }
    // Night falls as the last wave begins. In a level of one wave this runs in the same call as
    // "Sunny", on the same track, so the order of the two matters: "Night" has to be set last.
    if (cur == total) {
        if (EventCenter* hub = EventCenter::instance.get())
            if (NightEffect* night = hub->nightEffect.get()) night->Show();
        if (dayGraphic) dayGraphic->SetAnimation(0, "Night", true);
    }
}

// Sends a letter flying from near the customer to its slot. The parameter has the form letter_x_y;
// "P_3.5_-2" starts around x 3.5, y -2.
void TopbarView::OnGetZappzLetter(const std::string& parameter) {
    // The model marks whether the letter filled a slot; only a new one flies.
    auto* model = controller ? dynamic_cast<TopbarModel*>(controller->model.get()) : nullptr;
    // If the model can't be reached, the slot index alone decides; it is 0 until a first letter
    // has been taken and again after the fever.
    if ((model && !model->lastLetterTaken) || !outputData->newFeverNumberIndex) return;
    const std::vector<std::string_view> parts = MyStringUtils::Split(parameter, '_');
    float x = 0;
    float y = 0;
    if (parts.size() < 3 || !ParseFloat(std::string(parts[1]), x) || !ParseFloat(std::string(parts[2]), y)) {
        engine::Log::Debug("{}: the letter \"{}\" names no position; it flies from the bar", name(), parameter);
        // Both coordinates are replaced, since a failed parse may have filled one of them already.
        const engine::Vec3 p = transform().position();
        x = p.x;
        y = p.y;
    }
    GameOtherObjectManager* pool = GameOtherObjectManager::instance.get();
    engine::SceneObject* letter = pool ? pool->SpawnPrefabObj(GameOtherConstant::ZappzWord) : nullptr;
    if (!letter) {
        // Without its flying letter the slot is shown at once, so the word is never stuck.
        OnShowZappzLetter(std::to_string(outputData->newFeverNumberIndex));
        return;
    }
    // Each axis is shifted by up to 4 units on its own, so letters from the same customer don't
    // all start at one point.
    const float px = x + engine::Random::Range(-Letter_Spread, Letter_Spread);
    const float py = y + engine::Random::Range(-Letter_Spread, Letter_Spread);
    letter->transform().SetPosition({px, py, 0});
    if (auto* word = letter->GetComponent<ZappzWord>()) {
        // The slot stays hidden on this path; it is revealed when ShowZappzLetter arrives with the
        // slot number.
        word->ShowAnimation(outputData->newFeverNumberIndex);
        return;
    }
    engine::Log::Debug("{}: the flying letter has no ZappzWord; the slot shows at once", name());
    OnShowZappzLetter(std::to_string(outputData->newFeverNumberIndex));
    // Without a ZappzWord nothing would animate this object, so it goes back to the pool here.
    pool->DespawnPrefab(letter);
}

// Slides the fever bar down, reveals the waiting letters and slides it back up. It is reached by
// message and also directly from OnGetZappzLetter when no letter can fly.
void TopbarView::OnShowZappzLetter(const std::string& parameter) {
    int slot = 0;
    if (!ParseInt(parameter, slot) || slot < 1 || slot > 5) {
        engine::Log::Debug("{}: \"ShowZappzLetter\" with \"{}\", which is no slot", name(), parameter);
        return;
    }
    // Slots wait in a list because a new letter restarts the slide. If 3 and 4 arrive within 0.3
    // seconds, the slide that finishes reveals both, then empties the list.
    showZappzWordList.push_back(slot);
    engine::SceneObject* bar = Child("FeverBar");
    if (!bar) return;
    // This also removes a return slide still waiting out its hold, which would otherwise pull the
    // bar up while the new letter is being shown.
    engine::KillTweensOf(bar->transform());
    // The callback runs later, when the view may be gone; it holds a Ref and checks it, where a
    // captured this pointer could dangle.
    engine::Ref<TopbarView> self(this);
    engine::LocalMoveYTo(bar->transform(), FeverBar_Down_Y, FeverBar_Slide_Time).SetLink(bar).OnComplete([self] {
        TopbarView* view = self.get();
        if (!view) return;
        for (int shown : view->showZappzWordList) {
            if (engine::SceneObject* word = view->Child("FeverBar", "WordBg/Words/Word_" + std::to_string(shown))) {
                word->SetActive(true);
                engine::ScaleTo(word->transform(), engine::Vec3(1, 1, 0), Word_Show_Time);
            }
        }
        view->showZappzWordList.clear();
        // The test reads the model's state, so the fever is requested with five slots filled (62)
        // and not with, say, the second Z still missing (30).
        if (view->outputData && view->outputData->feverNumberState == TopbarOutputData::All_Letters_State)
            if (EventCenter* hub = EventCenter::instance.get()) hub->DoFeverAfterEndGame(nullptr);
        if (engine::SceneObject* feverBar = view->Child("FeverBar"))
            engine::LocalMoveYTo(feverBar->transform(), 0.0f, FeverBar_Slide_Time).SetDelay(Word_Hold_Time);
    });
}

// Swaps the single letters for the full word, sets the countdown, tells the chefs and the event
// manager, and starts the fever music. Freezing the game is not done here.
void TopbarView::OnStartFever() {
    if (engine::SceneObject* words = Child("FeverBar", "WordBg/Words")) words->SetActive(false);
    if (engine::SceneObject* all = Child("FeverBar", "WordBg/AllWord")) all->SetActive(true);
    // The countdown has to be refilled here: it stands at or below 0 after an earlier fever, and
    // UpdateFeverCountdown would then end the new one at once.
    feverDuration = TopbarOutputData::feverDuration;
    EventCenter* hub = EventCenter::instance.get();
    if (hub)
        if (GameChefManager* chefs = hub->gameChefManager.get()) chefs->OnStartFever();
    if (hub)
        if (GameEventManager* events = hub->gameEventManager.get()) events->EnterFever();
    if (GameAudioManager* audio = GameAudioManager::instance.get()) {
        engine::AudioSource* music = audio->GetMusic(Fever_Music);
        if (!music) music = audio->CreatMusicObj(Fever_Music_Path, true);
        if (music) {
            GameManager* core = GameManager::instance.get();
            // The setting is applied at each fever start, so a track reused from before follows
            // the current choice. Without a GameManager the track is muted.
            music->mute = !(core && core->IsOpenMusic);
            if (!music->isPlaying()) music->Play();
            feverAudio = music;
        }
    }
    // The two flags exclude each other; clearing this one stops a fade back to the level music
    // that may still be running.
    isMusicEnd = false;
    isMusicStart = true;
}

// Undoes the fever stage: hides its view, releases its hold on time, tells the hub and the
// managers, turns the music fade round and slides the bar up. The model has already emptied the
// slots and cleared its flags.
void TopbarView::OnEndFever() {
    EventCenter* hub = EventCenter::instance.get();
    if (hub)
        if (FeverController* fever = hub->feverController.get()) fever->HideView();
    // The fever's own hold only: another pause still open keeps the game held.
    if (GameTimeManager* time = TimeManager()) time->ResumeTimeScale();
    if (hub) {
        hub->ResumeFloorAnimation();
        hub->CloseAllBoxColliderWhenFever(false);
        hub->OnEndFever();
        if (GameDiningFlowManager* flow = hub->gameDiningFlowManager.get()) flow->CheckAllCustomerEatWhenFerverEnd();
        if (GameChefManager* chefs = hub->gameChefManager.get()) chefs->OnEndFever();
        if (GameBinTipManager* bin = hub->gameBinTipManager.get()) bin->HideWindow();
        if (GameEventManager* events = hub->gameEventManager.get()) events->ExitFever();
    }
    isMusicStart = false;
    isMusicEnd = true;
    if (GameOtherObjectManager* pool = GameOtherObjectManager::instance.get()) pool->ChangeFoodMaterialLayer(true);
    if (engine::SceneObject* bar = Child("FeverBar")) {
        // A slide still running or waiting would compete with this one for the bar's height.
        engine::KillTweensOf(bar->transform());
        engine::LocalMoveYTo(bar->transform(), 0.0f, FeverBar_Slide_Time);
    }
}

void TopbarView::OnGetGold() {
    // The model has already added the amount, so the label takes the new total from the record.
    WriteGold();
    if (engine::SkeletonGraphic* coin = coinGraphic.get()) coin->SetAnimation(0, "Play", false);
}

void TopbarView::Update() {
    // Scaled time stands still during the fever, so a countdown on it would never reach its end.
    const float realStep = engine::Time::unscaledDeltaTime();
    UpdateFeverCountdown(realStep);
    UpdateMusicFade(realStep);
}

void TopbarView::UpdateFeverCountdown(float realStep) {
    if (!outputData || !outputData->isStartFever) return;
    // Checked before subtracting, so the frame that uses up the time still draws, and the end is
    // sent on the next update.
    if (feverDuration <= 0) {
        // The model clears isStartFever, so this is sent once.
        DispatchMessage(TopbarMessage::EndFever);
        return;
    }
    GameTimeManager* time = TimeManager();
    // pauseFever halts the countdown and the fill but not the coin below. Without a time manager
    // the countdown runs on.
    if (!(time && time->pauseFever)) {
        if (engine::SceneObject* all = Child("AllWord"))
            if (auto* fill = all->GetComponent<engine::Image>())
                fill->fillAmount = feverDuration / TopbarOutputData::feverDuration;
        feverDuration -= realStep;
    }
    // The time scale is 0 during the fever stage: the coin keeps turning on real time.
    if (engine::SkeletonGraphic* coin = coinGraphic.get()) coin->Update(realStep);
}

// Blends the level and fever tracks after the fever starts or ends. Each frame closes a fraction
// of the remaining gap, so the change is quick at first and then slows; thresholds end it, as this
// kind of easing only creeps towards its target.
void TopbarView::UpdateMusicFade(float realStep) {
    if (!isMusicStart && !isMusicEnd) return;
    if (!BGAudio || !feverAudio) FindMusic();
    // At 60 frames a second this is about 0.067 of the gap per frame. The clamp matters for steps
    // above 0.25 seconds, where a factor over 1 would overshoot the target volume.
    const float t = engine::Mathf::Clamp(Speed * realStep, 0.0f, 1.0f);
    engine::AudioSource* level = BGAudio.get();
    engine::AudioSource* fever = feverAudio.get();
    if (isMusicStart) {
        // The volume before this step decides when the fade is over. A missing level track counts
        // as silent, so the fade ends instead of waiting for it.
        const float before = level ? level->volume : 0.0f;
        if (level) level->volume += (0.0f - level->volume) * t;
        if (fever) fever->volume += (1.0f - fever->volume) * t;
        // From full volume the level track gets here in roughly 0.6 seconds; the remaining tenth
        // is cut to 0.
        if (before <= 0.1f) {
            isMusicStart = false;
            if (level) level->volume = 0;
        }
    } else {
        // Here a missing level track counts as fully back, which again lets the fade finish.
        const float before = level ? level->volume : 1.0f;
        if (level) level->volume += (1.0f - level->volume) * t;
        if (fever) fever->volume += (0.0f - fever->volume) * t;
        if (before >= 0.99f) {
            isMusicEnd = false;
            if (level) level->volume = 1;
            if (GameAudioManager* audio = GameAudioManager::instance.get()) audio->StopAndRemoveMusic(Fever_Music);
            // The track has just been removed, so the reference is dropped too; the next fever
            // finds or creates its own.
            feverAudio.Reset();
        }
    }
}

}  // namespace bistro
