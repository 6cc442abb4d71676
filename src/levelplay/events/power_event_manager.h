// The power cut of a level: a generator stands on the floor with a fuel gauge that runs down over
// the day's time. With 40 % left the gauge turns red, the room flickers dark and a finger points at
// the generator; taps win time back. When it runs dry the power is cut: the room goes dark, every
// seated guest walks out angry and arriving guests leave without ordering, until the next tap
// restarts it. On the power challenge running dry loses the level instead.
//
// Set-up: the component of "prefabs/OperationPrefab/Event/EventPower/PowerEventManager", made by
// GameEventManager before the walk grid is built: it lays the window
// "prefabs/OperationPrefab/Event/EventPower/PowerEventWindow" over the floor and registers the
// cells under the generator as blocked.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "levelplay/events/generator.h"
#include "levelplay/events/small_event_manager_base.h"

namespace bistro {

class PowerEventManager : public SmallEventManagerBase {
public:
    // Where the generator stands on the floor (world units), clear of every layout's tables.
    static constexpr engine::Vec3 Generator_Position{32.4f, 13.2f, 0};
    static constexpr float Cut_Alpha = 0.8f;

    engine::Ref<engine::SceneObject> windowObj;
    engine::Ref<Generator> generator;
    engine::Ref<engine::Image> blackBG;
    std::shared_ptr<const PowerCutEventData> powerCutEventData;
    engine::Sequence sequence;
    bool isPowerCut = false;
    bool isEnd = false;

    bool IsPowerCut() const { return isPowerCut; }

    void InitData(SmallEventDataPtr passEventData) override;
    void StartEvent() override;
    void EnterFever() override {}
    void ExitFever() override;

    // The fuel clock ran out.
    void StopPower();
    void FullPower();
    void UnFullPower();
    void StartBlackBGAnimation();
    void StopBlackBGAnimation();
    Generator* GetGenerator() const { return generator.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void AddBlackBGAnimation();
    void SetDark(float alpha);
    engine::Tween fade_;
};

}  // namespace bistro
