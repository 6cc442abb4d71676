/*
 * Builds the power window, then stands between the generator and the darkness of the room. The
 * looping flicker and the one-off fade_ write the same alpha, so starting the flicker kills the
 * fade, and pausing the flicker leaves the alpha where it was. The generator calls in when its
 * clock warns, is refilled or runs out, and this class halts or refills it in turn. StopPower
 * raises isPowerCut, and the generator's CheckPower lowers it.
 */
#include "levelplay/events/power_event_manager.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_tweens.h"
#include "framework/base/template_path_constant.h"
#include "level/floor/seat_manager.h"
#include "level/hub/event_center.h"
#include "level/hub/game_scene_manager.h"
#include "level/topbar/topbar_controller.h"
#include "levelplay/aims/chanllenge_aim.h"
#include "levelplay/aims/game_aim_manager.h"
#include "levelplay/aims/game_aim_tip_constant.h"
#include "levelplay/aims/game_challenge_aim_manager.h"
#include "levelplay/events/generator.h"

namespace bistro {

void PowerEventManager::InitData(SmallEventDataPtr passEventData) {
    SmallEventManagerBase::InitData(std::move(passEventData));
    powerCutEventData = std::dynamic_pointer_cast<const PowerCutEventData>(eventData);
    EventCenter* hub = EventCenter::instance.get();
    engine::SceneObject* canvas = hub ? hub->canvasTransform.get() : nullptr;
    engine::SceneObject* window =
        canvas ? engine::Resources::Current().Instantiate(TemplatePathConstant::Event_Power_Window, canvas) : nullptr;
    // On this return generator stays empty, so Update, StartEvent and ExitFever skip their work on
    // it. Past this point hub is known to exist, since the window needed its canvas.
    if (!window || !powerCutEventData) {
        engine::Log::Error("PowerEventManager: the power window {} could not be made", TemplatePathConstant::Event_Power_Window);
        return;
    }
    windowObj = window;
    // Beneath the top bar, which stays lit; closed with the level.
    if (TopbarController* topbar = hub->topbarController.get()) {
        // Sibling indices compare only children of one parent, so the climb finds the top bar's
        // ancestor directly under the canvas. If there is none, the window keeps its place.
        engine::SceneObject* top = topbar->sceneObject();
        while (top && top->parent() != canvas) top = top->parent();
        if (top) window->SetSiblingIndex(top->GetSiblingIndex());
    }
    hub->closeObjList.emplace_back(window);
    if (engine::SceneObject* dark = window->Find("BlackBG")) blackBG = dark->GetComponent<engine::Image>();
    engine::SceneObject* machine = window->Find("Generator");
    if (machine) {
        machine->transform().SetPosition(Generator_Position);
        generator = machine->GetComponent<Generator>();
    }
    // The cells under the generator, by world position (the window's own place is the screen's).
    if (engine::SceneObject* block = window->Find("Block"))
        block->transform().SetPosition({Generator_Position.x - 1.6f, Generator_Position.y - 0.8f, 0});
    if (Generator* g = generator.get()) g->InitData(this, powerCutEventData);
    SetDark(0);
    AddBlackBGAnimation();
    // Must follow the moves above: the block is by now at (30.8, 12.4), that is 32.4 - 1.6 and
    // 13.2 - 0.8.
    if (GameSceneManager* scene = hub->gameSceneManager.get()) scene->CheckBlockObj(window);
    // Comes last because Startup restarts the timer that the generator's InitData made.
    StartEvent();
}

void PowerEventManager::StartEvent() {
    if (Generator* g = generator.get()) g->Startup();
}

void PowerEventManager::OnDestroy() { sequence.Kill(); }

void PowerEventManager::SetDark(float alpha) {
    if (engine::Image* dark = blackBG.get()) dark->color.a = alpha;
}

void PowerEventManager::AddBlackBGAnimation() {
    engine::Image* dark = blackBG.get();
    if (!dark) return;
    engine::Ref<engine::Image> ref(dark);
    auto set = [ref](float a) {
        return [ref, a] {
            if (engine::Image* d = ref.get()) d->color.a = a;
        };
    };
    // One round takes 0.9 s: three flickers between 0.2 and 0.3 (0.6 s), a jump to 0, then a rise
    // to 0.5 in 0.3 s. It loops without end and is built paused, so that Play and Pause can reuse
    // it.
    sequence = engine::Sequence::Create();
    sequence.AppendCallback(set(0));
    for (int k = 0; k < 3; ++k) {
        sequence.Append(engine::FadeTo(*dark, 0.2f, 0.1f));
        sequence.Append(engine::FadeTo(*dark, 0.3f, 0.1f));
    }
    sequence.AppendCallback(set(0));
    sequence.Append(engine::FadeTo(*dark, 0.5f, 0.3f));
    sequence.SetEase(engine::Ease::Linear).SetDelay(1).SetLoops(-1).SetAutoKill(false).SetLink(dark->sceneObject());
    sequence.Pause();
}

void PowerEventManager::StartBlackBGAnimation() {
    // A running fade would write the same alpha as the flicker.
    fade_.Kill();
    if (sequence) sequence.Play();
}

void PowerEventManager::StopBlackBGAnimation() {
    // Pausing does not brighten the room; callers that want it lit also call FullPower.
    if (sequence) sequence.Pause();
}

void PowerEventManager::FullPower() {
    fade_.Kill();
    if (engine::Image* dark = blackBG.get()) fade_ = engine::FadeTo(*dark, 0, 1).SetLink(dark->sceneObject());
}

void PowerEventManager::UnFullPower() {
    fade_.Kill();
    if (engine::Image* dark = blackBG.get()) fade_ = engine::FadeTo(*dark, 1, 0.1f).SetLink(dark->sceneObject());
}

void PowerEventManager::StopPower() {
    // Flicker and fade are both stopped before the alpha is set, or they would overwrite the 0.8.
    StopBlackBGAnimation();
    fade_.Kill();
    SetDark(Cut_Alpha);
    EventCenter* hub = EventCenter::instance.get();
    // On the power challenge running dry loses the level; on any other day, challenge or not, the
    // power is cut.
    if (hub && hub->IsChallengeAim(GameAimTipConstant::Challenge_PowerCut)) {
        GameChallengeAimManager* challenge = hub->gameChallengeAimManager.get();
        if (auto* timer = challenge ? dynamic_cast<TimerChanllengeAim*>(challenge->GetChanllengeAimModel()) : nullptr)
            timer->Failure();
        if (Generator* g = generator.get()) {
            // isPowerCut stays false on this path, so a later tap does not enter the restart
            // branch of CheckPower.
            g->StopPowerTimer();
            g->HideFinger();
        }
        return;
    }
    isPowerCut = true;
    if (SeatManager* seats = hub ? hub->seatManager.get() : nullptr) seats->DriveAllCustomerOnSeat();
}

void PowerEventManager::Update() {
    if (isEnd || !generator) return;
    EventCenter* hub = EventCenter::instance.get();
    GameAimManager* aims = hub ? hub->gameAimManager.get() : nullptr;
    if (!aims || !aims->IsReadyToGameOver()) return;
    // Makes the shutdown run once, although the aims may report the end on many frames.
    isEnd = true;
    StopBlackBGAnimation();
    generator->StopPowerTimer();
}

void PowerEventManager::ExitFever() {
    // The flicker is paused first, leaving the alpha to the one-second fade. EnterFever is empty,
    // so the fuel clock is halted only from here, for the length of the refill.
    StopBlackBGAnimation();
    FullPower();
    if (Generator* g = generator.get()) g->FeverEnd();
}

}  // namespace bistro
