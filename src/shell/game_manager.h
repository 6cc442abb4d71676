// The persistent application core: one per process, kept across scene changes; holds the current
// language and the sound switches that every screen reads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shell/config/language_type.h"

namespace bistro {

class GameManager : public engine::Component {
public:
    // The one core; empty until the first core's object wakes.
    static engine::Ref<GameManager> instance;

    // The current language; set from the store or the device's language at start-up.
    LanguageType curLanguageType = LanguageType::en_US;
    // The notch layout is on.
    bool isIphoneX = false;
    // Menu and level music on.
    bool IsOpenMusic = true;
    // Sound effects on.
    bool IsOpenSFX = true;

    LanguageType GetLanguageType() const { return curLanguageType; }
    bool IsLanguageType(LanguageType type) const { return curLanguageType == type; }

    // The current language of the core, or English while no core exists (tools, early start-up).
    static LanguageType CurrentLanguage();

protected:
    // One-instance rule: a second core destroys its own object and leaves the first untouched.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace bistro
