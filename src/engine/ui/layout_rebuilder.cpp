#include "engine/ui/layout_rebuilder.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void PushSizes(std::vector<float>& v, const RectTransform& rt) {
    for (int axis = 0; axis < 2; ++axis) {
        v.push_back(LayoutUtility::GetMinSize(rt, axis));
        v.push_back(LayoutUtility::GetPreferredSize(rt, axis));
        v.push_back(LayoutUtility::GetFlexibleSize(rt, axis));
    }
}

void Inputs(const SceneObject* obj, const RectTransform& rt, const std::vector<LayoutController*>& ctl,
            std::vector<float>& v) {
    v.clear();
    Vec2 s = rt.size();
    v.insert(v.end(), {s.x, s.y, rt.pivot.x, rt.pivot.y, rt.anchorMin.x, rt.anchorMin.y, rt.anchorMax.x,
                       rt.anchorMax.y, rt.sizeDelta.x, rt.sizeDelta.y});
    PushSizes(v, rt);
    for (auto* c : ctl) c->AppendSettings(v);
    for (int i = 0; i < obj->childCount(); ++i) {
        SceneObject* ch = obj->GetChild(i);
        bool in = !LayoutUtility::IgnoresLayout(ch);
        v.push_back(in ? 1.0f : 0.0f);
        auto* crt = ch->GetComponent<RectTransform>();
        if (!in || !crt) continue;
        // Split so that large ids stay exact in floats.
        int id = ch->GetInstanceID();
        v.push_back(static_cast<float>(id >> 12));
        v.push_back(static_cast<float>(id & 0xfff));
        PushSizes(v, *crt);
        Vec3 sc = ch->transform().localScale();
        v.insert(v.end(), {crt->sizeDelta.x, crt->sizeDelta.y, crt->pivot.x, crt->pivot.y, sc.x, sc.y});
    }
}

}  // namespace

void LayoutRebuilder::LayOut(SceneObject* obj, bool force, std::vector<LayoutController*>& ctl,
                             std::vector<float>& in) {
    // Most objects of a tree have no controller: they cost only this look-up.
    const ComponentRange<LayoutController> controllers = obj->ComponentsOf<LayoutController>();
    if (controllers.empty()) return;
    ctl.clear();
    for (LayoutController* lc : controllers)
        if (lc->isActiveAndEnabled()) ctl.push_back(lc);
    RectTransform* rt = ctl.empty() ? nullptr : obj->GetComponent<RectTransform>();
    if (!rt) return;
    Inputs(obj, *rt, ctl, in);
    bool dirty = force;
    for (auto* c : ctl)
        if (c->lastInputs_ != in) dirty = true;
    if (!dirty) return;
    // Fitters (sizing this object) come before groups (placing its children), per axis.
    for (int axis = 0; axis < 2; ++axis) {
        for (auto* c : ctl)
            if (c->controlsOwnSize()) c->ApplyLayout(axis);
        for (auto* c : ctl)
            if (!c->controlsOwnSize()) c->ApplyLayout(axis);
    }
    Inputs(obj, *rt, ctl, in);
    for (auto* c : ctl) c->lastInputs_ = in;
}

void LayoutRebuilder::Walk(SceneObject* obj, bool force) {
    if (!obj->activeInHierarchy()) return;
    std::vector<LayoutController*> ctl;
    std::vector<float> in;
    LayOut(obj, force, ctl, in);
    for (int i = 0; i < obj->childCount(); ++i) Walk(obj->GetChild(i), force);
}

void LayoutRebuilder::Run(SceneObject* root, bool force) {
    if (root) Walk(root, force);
}

void LayoutRebuilder::List(SceneObject* obj, std::vector<SceneObject*>& out) {
    // Inactive ones too: they may be switched on without the tree changing.
    if (!obj->ComponentsOf<LayoutController>().empty()) out.push_back(obj);
    for (int i = 0; i < obj->childCount(); ++i) List(obj->GetChild(i), out);
}

void LayoutRebuilder::Run(SceneObject* root, Listing& listing) {
    if (!root) return;
    if (listing.root != root || listing.at != SceneObject::treeChanges()) {
        listing.objects.clear();
        List(root, listing.objects);
        listing.root = root;
        listing.at = SceneObject::treeChanges();
    }
    // Walk's order: parents first, an inactive object's subtree passed by. Applying a layout moves
    // and sizes rectangles only, so the tree stays as listed.
    for (SceneObject* obj : listing.objects)
        if (obj->activeInHierarchy()) LayOut(obj, false, listing.controllers, listing.inputs);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
    if (rt) Run(rt->sceneObject(), true);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    if (!rt) return;
    for (auto* c : rt->sceneObject()->GetComponents<LayoutController>()) c->lastInputs_.clear();
}

}  // namespace engine
