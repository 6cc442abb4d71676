// Runs the layout controllers (content size fitters, layout groups) of a UI tree, parents first.
// A controller is applied when something it reads has changed since it last ran (its own size and
// settings, its children's order, activity and sizes), so children moved by game code or tweens
// keep their places until the layout has a reason to run again, and ForceRebuildLayoutImmediate
// applies it at once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class RectTransform;
class SceneObject;

// Base of the components that set sizes and positions of UI rectangles.
class LayoutController : public Component {
public:
    // Axis 0 (widths and x) is laid out before axis 1, so that heights may depend on widths.
    virtual void ApplyLayout(int axis) = 0;
    // The settings that change this controller's result, appended to out.
    virtual void AppendSettings(std::vector<float>& out) const = 0;
    // Sets this object's own size (fitters) rather than its children's places (groups).
    virtual bool controlsOwnSize() const { return false; }

private:
    friend class LayoutRebuilder;
    std::vector<float> lastInputs_;
};

class LayoutRebuilder {
public:
    // Lays out the active subtree at root; force applies every controller.
    static void Run(SceneObject* root, bool force);
    // The objects of a tree that have controllers, in the walk's order, kept for a tree laid out
    // again and again (a canvas, before every hit test and frame) until an object tree changes
    // anywhere (children or components added, removed or reordered).
    struct Listing {
        const SceneObject* root = nullptr;
        uint64_t at = 0;  // SceneObject::treeChanges() when listed
        std::vector<SceneObject*> objects;
        std::vector<LayoutController*> controllers;  // room reused by each pass
        std::vector<float> inputs;
    };
    // Run(root, false) through a listing: the same controllers applied in the same order, without
    // walking the objects that have none.
    static void Run(SceneObject* root, Listing& listing);
    static void ForceRebuildLayoutImmediate(RectTransform* rt);
    // Makes the controllers on this object run on the next layout pass.
    static void MarkLayoutForRebuild(RectTransform* rt);

private:
    static void Walk(SceneObject* obj, bool force);
    static void List(SceneObject* obj, std::vector<SceneObject*>& out);
    // Applies obj's active controllers when their inputs changed (or force); ctl and in are room.
    static void LayOut(SceneObject* obj, bool force, std::vector<LayoutController*>& ctl, std::vector<float>& in);
};

}  // namespace engine
