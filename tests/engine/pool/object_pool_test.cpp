/*
 * Drives an ObjectPool in a headless scene and checks which objects it hands out, takes back,
 * trims and destroys. The fixture registers a small template whose component tallies its hooks in
 * a map owned by the running test, reached through a file-level pointer because the builder has no
 * link to the fixture. Most tests register a template, spawn and despawn by its short name, then
 * compare counts, parents and object identity. Delays and trimming depend on game time, so those
 * tests step frames and change the time scale between checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/pool/object_pool.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "support/headless_fixture.h"

namespace {
using namespace engine;

// Set only between SetUp and TearDown. While it is null, Count ignores the hook.
std::map<std::string, int>* g_counts = nullptr;

// Counts its hooks and the pool's by-name notifications.
class Pooled : public Component {
public:
    void Awake() override {
        Count("Awake");
        // Publishing in Awake registers each handler once per instance, so it survives reuse. The
        // first spawn is also counted, which means the pool has to notify after the instance has
        // woken.
        Publish("OnSpawned", [this] { Count("OnSpawned"); });
        Publish("OnDespawned", [this] { Count("OnDespawned"); });
    }
    void OnEnable() override { Count("OnEnable"); }
    void Start() override { Count("Start"); }
    void OnDisable() override { Count("OnDisable"); }
    void Count(const char* hook) {
        if (g_counts) ++(*g_counts)[hook];
    }
};

class ObjectPoolTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        g_counts = &counts;
        Resources::RegisterTemplate("prefabs/Test/GoldPrefab", [](SceneObject* parent) {
            // The root is built as "Gold" but the tests expect "GoldPrefab(Clone)": the pool names
            // instances after the last part of the path, not after what the builder chose.
            SceneObject* root = SceneObject::Create("Gold", parent);
            // A scale other than one lets the reuse test tell a restored template scale from a
            // plain reset.
            root->transform().SetLocalScale({2, 2, 1});
            root->AddComponent<Pooled>();
            SceneObject::Create("Shine", root);
            return root;
        });
        manager = Make("Manager");
        pool = manager->AddComponent<ObjectPool>();
        // Assigned after AddComponent, so ObjectPool::Find has to work with a name that was set
        // later than the component's creation.
        pool->poolName = "GameOtherObjectManager";
    }
    void TearDown() override {
        // The base teardown goes first, so any hook it sets off still finds the map; the pointer
        // is cleared last, while counts is still alive.
        HeadlessFixture::TearDown();
        Resources::UnregisterTemplate("prefabs/Test/GoldPrefab");
        g_counts = nullptr;
    }
    std::map<std::string, int> counts;
    SceneObject* manager = nullptr;
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, PreloadMakesSwitchedOffInstancesThatWakeOnTheirFirstSpawn) {
    ASSERT_TRUE(pool->AddTemplate("prefabs/Test/GoldPrefab", {.preloadAmount = 8}));
    EXPECT_EQ(pool->IdleCount("GoldPrefab"), 8);
    // Idle and spawned instances both hang under the manager unless a spawn names another parent,
    // so childCount gives the total of the two.
    EXPECT_EQ(manager->childCount(), 8);
    EXPECT_FALSE(manager->GetChild(0)->activeSelf());
    EXPECT_EQ(manager->GetChild(0)->name(), "GoldPrefab(Clone)");
    // Reading through operator[] inserts 0 for a hook that has not run, so no prior entry is
    // needed.
    EXPECT_EQ(counts["Awake"], 0);
    SceneObject* first = pool->Spawn("GoldPrefab");
    EXPECT_EQ(first, manager->GetChild(0));
    EXPECT_EQ(counts["Awake"], 1);
    EXPECT_EQ(counts["OnEnable"], 1);
    // With the first spawn these use up all 8 preloaded instances, and the child count staying at
    // 8 shows that none was created on the way.
    for (int i = 0; i < 7; ++i) pool->Spawn("GoldPrefab");
    EXPECT_EQ(manager->childCount(), 8);
    SceneObject* ninth = pool->Spawn("GoldPrefab");  // none idle: a new one
    EXPECT_EQ(manager->childCount(), 9);
    EXPECT_TRUE(ninth->activeInHierarchy());
    EXPECT_EQ(pool->SpawnedCount("GoldPrefab"), 9);
}

TEST_F(ObjectPoolTest, ReuseRunsOnEnableAgainButNeverStartAndKeepsTheName) {
    pool->AddTemplate("prefabs/Test/GoldPrefab");
    SceneObject* a = pool->Spawn("GoldPrefab", {1, 2, 0});
    // Start waits for a frame, so each spawn is followed by a Step; without the second one, a
    // repeated Start would go unnoticed.
    Step();
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 0));
    a->transform().SetLocalScale({0, 0, 1});  // shrunk away before going back
    EXPECT_TRUE(pool->Despawn(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_EQ(a->parent(), manager);
    SceneObject* b = pool->Spawn("GoldPrefab");
    Step();
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->name(), "GoldPrefab(Clone)");
    EXPECT_EQ(b->transform().localScale(), Vec3(2, 2, 1));  // the template's again
    EXPECT_EQ(counts["Awake"], 1);
    EXPECT_EQ(counts["Start"], 1);
    EXPECT_EQ(counts["OnEnable"], 2);
    EXPECT_EQ(counts["OnDisable"], 1);
    EXPECT_EQ(counts["OnSpawned"], 2);
    EXPECT_EQ(counts["OnDespawned"], 1);
}

TEST_F(ObjectPoolTest, SpawnUnderAnotherParentComesBackToThePool) {
    pool->AddTemplate("prefabs/Test/GoldPrefab");
    SceneObject* seats = Make("Seats");
    seats->transform().SetPosition({10, 0, 0});
    SceneObject* a = pool->Spawn("GoldPrefab", {12, 1, 0}, seats);
    EXPECT_EQ(a->parent(), seats);
    // The spawn position is in world space: 12 under a parent at 10 leaves a local x of 2.
    EXPECT_EQ(a->transform().localPosition(), Vec3(2, 1, 0));
    pool->Despawn(a);
    EXPECT_EQ(a->parent(), manager);
}

TEST_F(ObjectPoolTest, LimitRefusesSpawnsPastIt) {
    pool->AddTemplate("prefabs/Test/GoldPrefab", {.preloadAmount = 5, .limitAmount = 2});
    EXPECT_EQ(pool->TotalCount("GoldPrefab"), 2);  // preload capped by the limit
    SceneObject* a = pool->Spawn("GoldPrefab");
    ASSERT_NE(pool->Spawn("GoldPrefab"), nullptr);
    EXPECT_EQ(pool->Spawn("GoldPrefab"), nullptr);
    EXPECT_TRUE(Log::Contains("limit of 2"));
    pool->Despawn(a);
    // The limit covers idle and spawned instances together, so a third one is refused while two
    // are out, and a spawn succeeds again only by reusing the one that came back.
    EXPECT_EQ(pool->Spawn("GoldPrefab"), a);
}

TEST_F(ObjectPoolTest, UnknownNamesAndForeignObjectsAreRefused) {
    EXPECT_FALSE(pool->AddTemplate("prefabs/Test/Nothing"));
    pool->AddTemplate("prefabs/Test/GoldPrefab");
    EXPECT_FALSE(pool->AddTemplate("prefabs/Test/GoldPrefab"));  // registered once
    EXPECT_EQ(pool->Spawn("StarPrefab"), nullptr);
    SceneObject* stranger = Make("Stranger");
    EXPECT_FALSE(pool->Despawn(stranger));
    EXPECT_TRUE(stranger->activeSelf());
    SceneObject* a = pool->Spawn("GoldPrefab");
    pool->Despawn(a);
    EXPECT_FALSE(pool->Despawn(a));  // already back
    EXPECT_TRUE(Log::Contains("StarPrefab"));
}

TEST_F(ObjectPoolTest, BuilderTemplatesWorkLikePathOnes) {
    // Here the key is given whole instead of being cut from a path, and it replaces the builder's
    // own "Figure" in the instance name.
    ASSERT_TRUE(pool->AddTemplate("EveryBody1", [](SceneObject* parent) { return SceneObject::Create("Figure", parent); },
                                  {.preloadAmount = 1}));
    SceneObject* f = pool->Spawn("EveryBody1");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->name(), "EveryBody1(Clone)");
    EXPECT_EQ(ObjectPool::Find("GameOtherObjectManager"), pool);
    EXPECT_EQ(ObjectPool::Find("Nobody"), nullptr);
}

TEST_F(ObjectPoolTest, DelayedDespawnRunsOnGameTime) {
    pool->AddTemplate("prefabs/Test/GoldPrefab");
    SceneObject* a = pool->Spawn("GoldPrefab");
    // The delay is 2 game seconds: 1 s passes, the 5 paused seconds add nothing, 0.95 s brings it
    // to 1.95, and the last 0.1 s carries it past 2.
    pool->Despawn(a, 2);
    StepSeconds(1);
    Time::SetTimeScale(0);
    StepSeconds(5);  // paused: no game time passes
    EXPECT_TRUE(pool->IsSpawned(a));
    Time::SetTimeScale(1);
    StepSeconds(0.95f);
    EXPECT_TRUE(pool->IsSpawned(a));
    StepSeconds(0.1f);
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(ObjectPoolTest, DelayedDespawnIsDroppedWhenTheInstanceWasReusedMeanwhile) {
    pool->AddTemplate("prefabs/Test/GoldPrefab");
    SceneObject* a = pool->Spawn("GoldPrefab");
    pool->Despawn(a, 1);
    // The immediate despawn ends the life that the pending one belonged to. The pointer is the
    // same after the next spawn, so the pool cannot match the pending despawn by address alone.
    pool->Despawn(a);
    EXPECT_EQ(pool->Spawn("GoldPrefab"), a);  // a new life for the same object
    StepSeconds(1.5f);
    EXPECT_TRUE(pool->IsSpawned(a));
    // A destroyed instance is forgotten, not despawned.
    SceneObject* b = pool->Spawn("GoldPrefab");
    pool->Despawn(b, 0.5f);
    Destroy(b);
    StepSeconds(1);
    // Only the first instance is still out; the idle count of 0 below shows that the destroyed one
    // was not put back for reuse.
    EXPECT_EQ(pool->SpawnedCount("GoldPrefab"), 1);
    EXPECT_EQ(pool->IdleCount("GoldPrefab"), 0);
}

// One trimming scenario. The times in idleAt must ascend, because the test only steps forward.
struct TrimCase {
    const char* label;
    PoolOptions options;
    std::vector<std::pair<float, int>> idleAt;  // (seconds since registration, idle instances then)
};

class PoolTrimTest : public ObjectPoolTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(PoolTrimTest, IdleInstancesShrinkPassByPass) {
    const TrimCase& c = GetParam();
    ASSERT_TRUE(pool->AddTemplate("prefabs/Test/GoldPrefab", c.options));
    // Each checkpoint steps until the clock reaches its time, with a tiny tolerance so that
    // rounding does not cost another frame. The extra Step must stay shorter than the gap to the
    // next pass, such as 0.1 s from 29.9 to 30.
    for (const auto& [at, idle] : c.idleAt) {
        while (app().clock().time + 1e-6 < at) Step();
        Step();  // the destroys of a pass are swept at the end of its frame
        EXPECT_EQ(pool->IdleCount("GoldPrefab"), idle) << c.label << " at " << at << " s";
        // Nothing is spawned here, so the child count must equal the idle count; a larger one
        // would mean that trimmed instances were dropped from the list but not destroyed.
        EXPECT_EQ(manager->childCount(), idle) << c.label << " at " << at << " s";
    }
}

// A pass removes the smaller of the cap and the excess: from 20 the first takes 5, and the second
// takes only 3 because 15 is 3 above the keep count of 12. A cap of 0 means no cap, so 9 drops to
// 4 in one pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolTrimTest,
    ::testing::Values(
        TrimCase{"customers: 20 shrink by 5 every 30 s down to 12",
                 {.preloadAmount = 20, .cullDespawned = true, .cullAbove = 12, .cullDelay = 30, .cullMaxPerPass = 5},
                 {{29.9f, 20}, {30, 15}, {59.9f, 15}, {60, 12}, {120, 12}}},
        TrimCase{"results sounds: 10 s passes of 3 down to none",
                 {.preloadAmount = 7, .cullDespawned = true, .cullAbove = 0, .cullDelay = 10, .cullMaxPerPass = 3},
                 {{9.9f, 7}, {10, 4}, {20, 1}, {30, 0}}},
        TrimCase{"trimming off keeps everything",
                 {.preloadAmount = 6, .cullDespawned = false, .cullAbove = 2, .cullDelay = 1, .cullMaxPerPass = 5},
                 {{5, 6}}},
        TrimCase{"no cap per pass takes the whole excess at once",
                 {.preloadAmount = 9, .cullDespawned = true, .cullAbove = 4, .cullDelay = 2, .cullMaxPerPass = 0},
                 {{1.9f, 9}, {2, 4}}},
        TrimCase{"at or below the keep count nothing goes",
                 {.preloadAmount = 3, .cullDespawned = true, .cullAbove = 3, .cullDelay = 1, .cullMaxPerPass = 5},
                 {{10, 3}}}),
    [](const ::testing::TestParamInfo<TrimCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(ObjectPoolTest, TrimmingClockStartsAtTheDespawnAndStandsStillDuringPause) {
    pool->AddTemplate("prefabs/Test/GoldPrefab", {.cullDespawned = true, .cullAbove = 1, .cullDelay = 10, .cullMaxPerPass = 5});
    std::vector<SceneObject*> spawned;
    for (int i = 0; i < 4; ++i) spawned.push_back(pool->Spawn("GoldPrefab"));
    // Twice the cull delay goes by with nothing idle, so a clock running since registration would
    // trim too early after the despawns.
    StepSeconds(20);
    for (auto* s : spawned) pool->Despawn(s);
    StepSeconds(5);
    Time::SetTimeScale(0);
    StepSeconds(30);
    EXPECT_EQ(pool->IdleCount("GoldPrefab"), 4);
    Time::SetTimeScale(1);
    // This makes 10.1 unpaused seconds since the despawns, just past the delay of 10, and one pass
    // removes the 3 instances above the keep count.
    StepSeconds(5.1f);
    EXPECT_EQ(pool->IdleCount("GoldPrefab"), 1);
}

TEST_F(ObjectPoolTest, DestroyingThePoolTakesEveryInstanceWithIt) {
    pool->AddTemplate("prefabs/Test/GoldPrefab", {.preloadAmount = 2});
    SceneObject* elsewhere = Make("Elsewhere");
    // Ref turns false once its object is destroyed, so it can be tested afterwards where a raw
    // pointer could not. This instance sits outside the manager's tree, so destroying that tree
    // alone would not reach it.
    Ref<SceneObject> out = pool->Spawn("GoldPrefab", {0, 0, 0}, elsewhere);
    // The spawned instance has moved to the other parent, which leaves the idle one as child 0.
    Ref<SceneObject> idle = manager->GetChild(0);
    Destroy(manager);
    Step();
    EXPECT_FALSE(out);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(Ref<SceneObject>(elsewhere));
}

}  // namespace
