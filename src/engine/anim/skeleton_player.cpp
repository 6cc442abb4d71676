/*
 * Runs one skeleton's playback and draws its current skin as triangles. SetSkeletonData only
 * stores the data; the next call that needs the animation state runs Initialize, which sets up
 * tracks and skin from it. AutoUpdate picks the frame's time step and advances the state, and
 * EmitSkeleton later reads the pose from the current entries without advancing them. The found
 * skin and the recoloured sprites are caches that go when the data is replaced.
 */
#include "engine/anim/skeleton_player.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"

namespace engine {

SkeletonPlayer::SkeletonPlayer() = default;
SkeletonPlayer::~SkeletonPlayer() = default;

void SkeletonPlayer::SetSkeletonData(SkeletonDataPtr data) {
    data_ = std::move(data);
    // The cached skin pointer leads into the old data; clearing this flag makes EmitSkeleton
    // search again before using it.
    skinLooked_ = false;
    initialized_ = false;
    variants_.clear();
}

bool SkeletonPlayer::LoadSkeletonData(const std::string& path) {
    SkeletonDataPtr data = Resources::Current().LoadSkeletonData(path);
    if (!data) {
        Log::Debug("skeleton on {}: no skeleton data at {}", skeletonOwnerName(), path);
        return false;
    }
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonPlayer::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    state_.Reset();
    state_.SetData(data_);
    skin_.clear();
    skinLooked_ = false;
    // Without data this stays false, so data that arrives later still triggers the set-up.
    initialized_ = data_ != nullptr;
    if (!data_) return;
    skin_ = data_->defaultSkin;
    if (!initialSkinName.empty()) {
        // An unknown initial skin is logged and the data's default stays.
        if (data_->FindSkin(initialSkinName)) skin_ = initialSkinName;
        else Log::Debug("skeleton on {}: {} has no skin {}", skeletonOwnerName(), data_->path, initialSkinName);
    }
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonPlayer::EnsureInitialized() {
    if (!initialized_ && data_) Initialize(false);
}

AnimationState& SkeletonPlayer::state() {
    EnsureInitialized();
    return state_;
}

TrackEntryPtr SkeletonPlayer::SetAnimation(int track, const std::string& name, bool loop) {
    return state().SetAnimation(track, name, loop);
}

TrackEntryPtr SkeletonPlayer::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    return state().AddAnimation(track, name, loop, delay);
}

void SkeletonPlayer::ClearTrack(int track) { state().ClearTrack(track); }
void SkeletonPlayer::ClearTracks() { state().ClearTracks(); }
std::string SkeletonPlayer::CurrentAnimationName(int track) { return state().CurrentAnimationName(track); }

bool SkeletonPlayer::HasAnimation(const std::string& name) const { return data_ && data_->FindAnimation(name); }

bool SkeletonPlayer::SetSkin(const std::string& name) {
    // Initialising first matters: a later Initialize would put the default skin back over the one
    // chosen here.
    EnsureInitialized();
    if (!data_) {
        Log::Debug("skeleton on {}: SetSkin {} without skeleton data", skeletonOwnerName(), name);
        return false;
    }
    if (!data_->FindSkin(name)) {
        Log::Debug("skeleton on {}: {} has no skin {}", skeletonOwnerName(), data_->path, name);
        return false;
    }
    skin_ = name;
    skinLooked_ = false;
    return true;
}

bool SkeletonPlayer::HasSkin(const std::string& name) const { return data_ && data_->FindSkin(name); }

float SkeletonPlayer::Duration(const std::string& name) const {
    if (!data_) {
        Log::Debug("skeleton on {}: Duration {} without skeleton data", skeletonOwnerName(), name);
        return 0;
    }
    const SkeletonAnimationData* a = data_->FindAnimation(name);
    if (!a) {
        Log::Debug("skeleton on {}: {} has no animation {}", skeletonOwnerName(), data_->path, name);
        return 0;
    }
    return a->duration;
}

void SkeletonPlayer::Update(float deltaTime) {
    if (freeze) return;
    // The scale applies to manual and automatic steps alike: 0.02 seconds at timeScale 0.5
    // advances 0.01.
    state().Update(deltaTime * timeScale);
}

void SkeletonPlayer::AutoUpdate() {
    if (!autoUpdate || freeze || !data_) return;
    // When both flags are set, pauseProof wins over unscaledTime.
    float dt = pauseProof ? Time::PauseProofStep() : unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Update(dt);
}

SkeletonPose SkeletonPlayer::CurrentPose() const {
    SkeletonPose pose;
    // Every current entry contributes, so a bob on one track and a spin on another show together.
    state_.ForEachCurrent([&pose](const TrackEntry& e) {
        pose.Add(EvaluateMotion(e.animation().motion, e.animationTime(), e.duration()));
    });
    return pose;
}

SpritePtr SkeletonPlayer::WithLook(const SpritePtr& sprite, MaterialLook look) {
    if (look == MaterialLook::Normal) return sprite;
    for (const auto& v : variants_)
        if (v.base == sprite && v.look == look) return v.sprite;
    // The cache is dropped whole once it holds 65 entries, which bounds its size; looks still in
    // use are made again when next drawn.
    if (variants_.size() > 64) variants_.clear();
    SpritePtr made = SpriteWithLook(sprite, look);
    variants_.push_back({sprite, look, made});
    return made;
}

void SkeletonPlayer::EmitSkeleton(DrawList& out, const RenderContext& ctx, const Affine2& toWorld, float unitScale,
                                  Color tint, MaterialLook look, int sourceId) {
    EnsureInitialized();
    if (!data_) return;
    if (!skinLooked_) {
        // A failed search is remembered too, so a skin that is not there costs one lookup and then
        // draws nothing.
        skinFound_ = data_->FindSkin(skin_);
        skinLooked_ = true;
    }
    const SkeletonSkin* skin = skinFound_;
    if (!skin) return;
    const SkeletonPose pose = CurrentPose();
    const float rad = pose.rotation * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    // Data pixels about the pivot -> motion -> flip -> object units -> world -> screen.
    auto place = [&](Vec2 p) {
        // The order matters: the flip comes after the motion and mirrors it, and the offset is not
        // scaled by the pulse. Point (10, 0) with scale 2, rotation 90 and offset (0, 5) becomes
        // (0, 25); flipY and a unit scale of 0.01 then give (0, -0.25).
        p = p * pose.scale;
        p = Vec2(p.x * cs - p.y * sn, p.x * sn + p.y * cs) + pose.offset;
        p = Vec2(p.x * fx, p.y * fy) * unitScale;
        return ctx.WorldToScreen(toWorld.Apply(Vec3(p.x, p.y, 0)));
    };
    Color base = skeletonColor * tint;
    base.a *= pose.alpha;
    auto quad = [&](const SpritePtr& sprite, Vec2 lowerLeft, Vec2 size) {
        if (!sprite) return;
        DrawCommand& cmd = out.Add(DrawCommand::Kind::Triangles);
        cmd.sprite = WithLook(sprite, look);
        cmd.color = base;
        cmd.sourceId = sourceId;
        const DrawVertex ll{place(lowerLeft), {0, 0}};
        const DrawVertex ul{place({lowerLeft.x, lowerLeft.y + size.y}), {0, 1}};
        const DrawVertex ur{place(lowerLeft + size), {1, 1}};
        const DrawVertex lr{place({lowerLeft.x + size.x, lowerLeft.y}), {1, 0}};
        // Two triangles share the diagonal from lower left to upper right.
        cmd.vertices.assign({ll, ul, ur, ll, ur, lr});
    };
    // Skins made in code may leave out the body or a part's picture: those just draw nothing.
    if (const SpritePtr& body = skin->sprite)
        quad(body, {-body->pivot.x * body->size.x, -body->pivot.y * body->size.y}, body->size);
    // Parts follow the body in list order and are centred on their offset: a 20 by 10 part at (30,
    // 0) has its lower left corner at (20, -5).
    for (const auto& part : skin->parts)
        if (part.sprite) quad(part.sprite, part.offset - part.sprite->size * 0.5f, part.sprite->size);
}

}  // namespace engine
