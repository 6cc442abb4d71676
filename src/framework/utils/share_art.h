// The pictures of a share offer in the player's language: the logo stamped on a shared screen
// ("ShareLogo/Logo" gets "ShareLogo_<n>") and the word on the share button ("ImageText" gets
// "ShareEevntWord_<n>"), both from the share pack. A missing picture leaves its image as it is.
#pragma once

namespace engine {
class SceneObject;
}

namespace bistro {

struct ShareArt {
    static constexpr const char* Share_Pack_Path = "UI/Common/ShareEvent";
    // logo: the "ShareLogo" object; button: the share button. Either may be absent.
    static void Apply(engine::SceneObject* logo, engine::SceneObject* button);
};

}  // namespace bistro
