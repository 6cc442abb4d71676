/*
 * Holds the lists of enabled colliders and bodies and answers point and ray queries by scanning
 * the colliders. Each query filters by state, trigger setting and layer, runs the collider's own
 * shape test, then orders the hits by sort key and instance id. The static queries work on the
 * current application's physics, while Step applies the pending moves of the registered bodies.
 * The lists hold plain pointers, so components must unregister before they die.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

bool InMask(const Collider2D& c, int layerMask) {
    int layer = c.sceneObject()->layer();
    // A shift by a layer outside 0 to 31 would be undefined, so such a layer matches just the full
    // mask. Within the range, mask 5 takes layers 0 and 2.
    if (layer < 0 || layer > 31) return layerMask == Physics2D::AllLayers;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

bool Queryable(const Collider2D& c, int layerMask, bool hitTriggers) {
    // Objects being destroyed this frame are already gone for queries.
    return c.isActiveAndEnabled() && !c.sceneObject()->destroying() && (hitTriggers || !c.isTrigger) &&
           InMask(c, layerMask);
}

}  // namespace

SceneObject* RaycastHit2D::gameObject() const {
    Collider2D* c = collider.get();
    return c ? c->sceneObject() : nullptr;
}

Physics2D::Physics2D(Application& app) : app_(app) {}
Physics2D::~Physics2D() = default;

void Physics2D::Register(Collider2D* c) {
    // Registering twice keeps one entry, so a collider can't turn up twice in a query's result.
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}
void Physics2D::Unregister(Collider2D* c) { std::erase(colliders_, c); }
void Physics2D::Register(Body2D* b) {
    if (std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}
void Physics2D::Unregister(Body2D* b) { std::erase(bodies_, b); }

void Physics2D::Step(float dt) {
    (void)dt;
    // Works on a copy of the list, so bodies may register or unregister while moves are applied.
    std::vector<Ref<Body2D>> bodies(bodies_.begin(), bodies_.end());
    for (auto& b : bodies)
        if (b && b->simulated) b->ApplyPendingMoves();
}

SortKey Physics2D::SortKeyOf(const Collider2D& c) {
    SortKey key;
    bool found = false;
    // The first active, enabled renderer that is not a UI graphic, on the collider's object or the
    // nearest parent with one; found through the objects' look-ups by type, without a cast.
    auto isGraphic = [](const SceneObject* o, const Component* comp) {
        const ComponentRange<Graphic> graphics = o->ComponentsOf<Graphic>();
        for (std::size_t i = 0; i < graphics.size(); ++i)
            if (graphics.match(i).component == comp) return true;
        return false;
    };
    // Climbs from the collider's own object and stops at the first one with a usable renderer. If
    // none has one, the key keeps its defaults apart from the depth set below.
    for (const SceneObject* o = c.sceneObject(); o && !found; o = o->parent()) {
        const ComponentRange<RenderItem> items = o->ComponentsOf<RenderItem>();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TypeMatch m = items.match(i);  // a copy: the look-up of graphics may add to the matches
            if (!m.component->isActiveAndEnabled() || isGraphic(o, m.component)) continue;
            key = static_cast<const RenderItem*>(m.cast)->renderSortKey();
            found = true;
            break;
        }
    }
    // Depth comes from the collider, even when the key was taken from a parent's renderer.
    key.depth = c.transform().position().z;
    return key;
}

namespace {
// RanksAbove with the sort keys found.
bool KeyRanksAbove(const SortKey& ka, const Collider2D& a, const SortKey& kb, const Collider2D& b) {
    // What draws later lies on top, so a ranks above b when b draws before a. With equal keys the
    // higher instance id wins, which keeps the order the same from call to call.
    if (DrawsBefore(kb, ka)) return true;
    if (DrawsBefore(ka, kb)) return false;
    return a.GetInstanceID() > b.GetInstanceID();
}
}  // namespace

bool Physics2D::RanksAbove(const Collider2D& a, const Collider2D& b) {
    return KeyRanksAbove(SortKeyOf(a), a, SortKeyOf(b), b);
}

// Returns the hits topmost first; the front one is what OverlapPoint returns for the same
// arguments.
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    Physics2D& self = Application::Current().physics();
    std::vector<Collider2D*> out;
    for (Collider2D* c : self.colliders_)
        if (Queryable(*c, layerMask, self.queriesHitTriggers) && c->ContainsPoint(point)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return RanksAbove(*a, *b); });
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    // The first of OverlapPointAll: ranks are a total order (instance ids break ties), so it is the
    // one no other ranks above, found with each key looked up once.
    Physics2D& self = Application::Current().physics();
    Collider2D* top = nullptr;
    SortKey topKey;
    for (Collider2D* c : self.colliders_) {
        if (!Queryable(*c, layerMask, self.queriesHitTriggers) || !c->ContainsPoint(point)) continue;
        const SortKey key = SortKeyOf(*c);
        // topKey means nothing until top is set, so the first hit is taken without comparing.
        if (!top || KeyRanksAbove(key, *c, topKey, *top)) {
            top = c;
            topKey = key;
        }
    }
    return top;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    Physics2D& self = Application::Current().physics();
    std::vector<RaycastHit2D> out;
    float len = direction.Length();
    // Written as negated comparisons so that NaN is refused along with a zero direction or a
    // negative distance. An infinite distance passes.
    if (!(len > 0) || !(distance >= 0)) return out;
    // The shape tests need a unit direction. Direction (0, 3) with distance 2 therefore reaches 2
    // units, not 6.
    Vec2 dir = direction / len;
    for (Collider2D* c : self.colliders_) {
        if (!Queryable(*c, layerMask, self.queriesHitTriggers)) continue;
        float t = 0;
        Vec2 n;
        if (!c->IntersectRay(origin, dir, distance, t, n)) continue;
        RaycastHit2D h;
        h.collider = c;
        h.distance = t;
        h.point = origin + dir * t;
        h.normal = n;
        out.push_back(h);
    }
    // Nearest first. Rays that start inside several colliders give each of them distance 0, and
    // there the pointer ranking decides.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return RanksAbove(*a.collider.get(), *b.collider.get());
    });
    return out;
}

// Takes the front of the sorted hits, or an empty hit that tests false when nothing was met.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

}  // namespace engine
