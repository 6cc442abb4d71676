// What every skeleton component shares: its data, starting animation and skin, the animation
// state, the skin shown, playback flags, and drawing the skin's shape with the animations' motion.
//
// Per-frame advance (when autoUpdate is set and the skeleton is not frozen), times timeScale:
//  - by default the frame's scaled delta, so it stands still at time scale 0 and manual
//    Update(dt) calls on top of it do not double its speed while the game runs;
//  - with pauseProof, the pause-proof step (Time::PauseProofStep(): the fixed step) each frame,
//    whatever the time scale, so it keeps moving while the game is paused;
//  - with unscaledTime, the frame's real delta.
//
// Initialize(overwrite) rebuilds the animation state (tracks, listeners and the state's own time
// scale go, without callbacks), shows initialSkinName (or the data's default skin) and plays
// startingAnimation on track 0. Flip, colour, timeScale and the flags are the component's settings
// and stay. Anything that needs the state initialises first when the data changed.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/draw_list.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/resources/material.h"
#include "engine/ui/renderer.h"

namespace engine {

class SkeletonPlayer {
public:
    SkeletonPlayer();
    virtual ~SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    // New data takes effect at the next Initialize (or the next use of the state).
    void SetSkeletonData(SkeletonDataPtr data);
    // By resource path (skeleton/<path>.json); false (and a log line) when there is none.
    bool LoadSkeletonData(const std::string& path);
    const SkeletonDataPtr& skeletonData() const { return data_; }

    std::string startingAnimation;
    bool startingLoop = false;
    std::string initialSkinName;

    void Initialize(bool overwrite = true);
    bool initialized() const { return initialized_; }
    AnimationState& state();

    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    std::string CurrentAnimationName(int track = 0);
    bool HasAnimation(const std::string& name) const;

    // Unknown skins log and change nothing; answers whether the skin is now shown.
    bool SetSkin(const std::string& name);
    bool HasSkin(const std::string& name) const;
    const std::string& skinName() const { return skin_; }

    // Seconds of the named animation; 0 and a log line when it has none.
    float Duration(const std::string& name) const;

    // Advances by hand (times timeScale); nothing while frozen.
    void Update(float deltaTime);

    float timeScale = 1;
    bool freeze = false;
    bool pauseProof = false;
    bool unscaledTime = false;
    bool autoUpdate = true;
    bool flipX = false;
    bool flipY = false;
    Color skeletonColor = Color::White();

    // The pose the current entries' motions give now (the setup pose when nothing plays).
    SkeletonPose CurrentPose() const;

protected:
    // The per-frame advance; components call it from their Update hook.
    void AutoUpdate();
    // Draws the skin: data pixels are scaled by unitScale into the object's space. tint is the
    // final tint (the skeleton colour and the pose's alpha are multiplied in); look recolours
    // placeholder sprites.
    void EmitSkeleton(DrawList& out, const RenderContext& ctx, const Affine2& toWorld, float unitScale, Color tint,
                      MaterialLook look, int sourceId);
    // For log lines.
    virtual std::string skeletonOwnerName() const = 0;

private:
    void EnsureInitialized();
    SpritePtr WithLook(const SpritePtr& sprite, MaterialLook look);

    SkeletonDataPtr data_;
    AnimationState state_;
    std::string skin_;
    // The skin of that name in the data, found once each time the skin or the data changes.
    const SkeletonSkin* skinFound_ = nullptr;
    bool skinLooked_ = false;
    bool initialized_ = false;
    // Sprites recoloured to a look, made once per sprite and look.
    struct Variant {
        SpritePtr base;
        MaterialLook look;
        SpritePtr sprite;
    };
    std::vector<Variant> variants_;
};

}  // namespace engine
