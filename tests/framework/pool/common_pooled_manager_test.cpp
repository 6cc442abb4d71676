// The pool owners' base: registration with the owners' option tables, hand-out by template name,
// trimming of idle instances, delayed returns on game time and the clear-out by name.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/pool/object_pool.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "framework/pool/common_pooled_manager.h"
#include "framework/pool/pooled_template.h"
#include "support/headless_fixture.h"

namespace {

using bistro::CommonPooledManager;
using bistro::PooledTemplate;

std::string LastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// An owner whose templates are whatever list the test hands it before it wakes.
class TestPoolManager : public CommonPooledManager {
public:
    // Static because the list has to be in place before the manager exists: AddPrefabs reads it
    // while the component is being added. It keeps its contents until the next MakeManager call
    // overwrites it.
    static inline std::vector<PooledTemplate> next;
    std::string GetPoolName() override { return "TestPool"; }
    void AddPrefabs() override {
        for (const PooledTemplate& t : next) AddPrefab(t);
    }
};

// Something that owns a delayed return, like a coin that hands itself back after its flight.
class Caller : public engine::Component {};

class PooledManagerTest : public bistro_test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Stand-ins for the level's templates: plain objects named after the template.
        for (const auto* table : {&tables_[0], &tables_[1], &tables_[2]})
            for (const PooledTemplate& t : *table) {
                std::string name = LastPart(t.path);
                // The maker is kept and called later, so it holds its own copy of the name and
                // nothing from the loop.
                engine::Resources::RegisterTemplate(std::string(t.path), [name](engine::SceneObject* parent) {
                    return engine::SceneObject::Create(name, parent);
                });
            }
    }

    // The order matters: first the list, then the pool, then the manager, which looks for a pool
    // on its own object and registers the templates as it wakes. On return the pool is already
    // filled. Managers made here all share the pool name "TestPool".
    TestPoolManager* MakeManager(std::vector<PooledTemplate> list) {
        TestPoolManager::next = std::move(list);
        engine::SceneObject* obj = Make("Pools");
        obj->AddComponent<engine::ObjectPool>();
        return obj->AddComponent<TestPoolManager>();
    }

    // Looks at direct children only and matches part of the name, so a suffix added to an
    // instance's name does no harm. It reads the child's own active flag, not that of its parents.
    static int ActiveChildren(engine::SceneObject* root, const std::string& part) {
        int n = 0;
        for (int i = 0; i < root->childCount(); ++i)
            if (root->GetChild(i)->activeSelf() && root->GetChild(i)->name().find(part) != std::string::npos) ++n;
        return n;
    }

    // Tests pick a table by its index: 0 for the role templates, 1 for the scene templates, 2 for
    // the other objects. These are copies made when the fixture is constructed, so SetUp can
    // already read them.
    const std::array<std::vector<PooledTemplate>, 3> tables_{
        std::vector<PooledTemplate>(bistro::kGameRoleManagerTemplates.begin(), bistro::kGameRoleManagerTemplates.end()),
        std::vector<PooledTemplate>(bistro::kGameSceneManagerTemplates.begin(), bistro::kGameSceneManagerTemplates.end()),
        std::vector<PooledTemplate>(bistro::kGameOtherObjectManagerTemplates.begin(),
                                    bistro::kGameOtherObjectManagerTemplates.end()),
    };
};

TEST_F(PooledManagerTest, NamesItsPoolAndTakesThePoolBesideIt) {
    TestPoolManager* m = MakeManager({});
    EXPECT_EQ(m->poolName, "TestPool");
    ASSERT_TRUE(m->spawnPool);
    EXPECT_EQ(m->spawnPool->sceneObject(), m->sceneObject());
    // The pool can also be found globally, under the name the owner returned from GetPoolName.
    EXPECT_EQ(engine::ObjectPool::Find("TestPool"), m->spawnPool.get());
}

TEST_F(PooledManagerTest, CustomersArePreloadedAndANinthIsMadeOnDemand) {
    TestPoolManager* m = MakeManager(tables_[0]);
    engine::ObjectPool& pool = *m->spawnPool;
    EXPECT_EQ(pool.IdleCount("CustomerPrefab"), 8);
    // Preloaded instances hang below the manager's object and are switched off. Eight children in
    // total also means that no other template of this table preloads anything.
    EXPECT_EQ(m->sceneObject()->childCount(), 8);
    EXPECT_EQ(ActiveChildren(m->sceneObject(), "CustomerPrefab"), 0);

    std::vector<engine::SceneObject*> out;
    for (int i = 0; i < 9; ++i) out.push_back(m->SpawnPrefabObj("CustomerPrefab"));
    for (auto* o : out) {
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->parent(), m->sceneObject());
        EXPECT_NE(o->name().find("CustomerPrefab"), std::string::npos);
    }
    // Eight hand-outs use up the preloaded instances and the ninth makes one more. A total of 9
    // shows that nothing was created while an idle instance was left.
    EXPECT_EQ(pool.SpawnedCount("CustomerPrefab"), 9);
    EXPECT_EQ(pool.TotalCount("CustomerPrefab"), 9);
}

TEST_F(PooledManagerTest, EveryTemplateOfTheOwnersTablesIsRegisteredUnderItsLastPathPart) {
    for (const auto& table : tables_) {
        TestPoolManager* m = MakeManager(table);
        for (const PooledTemplate& t : table) {
            EXPECT_TRUE(m->spawnPool->HasTemplate(LastPart(t.path))) << t.path;
            EXPECT_EQ(m->spawnPool->IdleCount(LastPart(t.path)), t.preloadAmount) << t.path;
        }
        // The next round makes another manager with the same pool name, so this one has to be gone
        // at once and not at the end of a frame.
        engine::DestroyImmediate(m->sceneObject());
    }
}

TEST_F(PooledManagerTest, SpawningAnUnknownNameGivesNothing) {
    TestPoolManager* m = MakeManager(tables_[0]);
    // SetUp has registered a template for GoldPrefab, but it belongs to table 2 and this owner
    // holds table 0. A name is looked up among the owner's own templates, and a miss gives null in
    // both forms of the call.
    EXPECT_EQ(m->SpawnPrefab("GoldPrefab"), nullptr);
    EXPECT_EQ(m->SpawnPrefabObj("NoSuchThing"), nullptr);
}

// Trimming: idle instances above the kept count shrink by at most the per-pass count, one pass every
// delay seconds of game time, down to the kept count; without trimming they stay.
struct TrimCase {
    const PooledTemplate* entry;
    // Instances handed out and then returned before the trimming starts. It must not be below the
    // preload amount, or the leftover preloaded ones would raise the idle count above it.
    int idle;
};

class PoolTrimTest : public PooledManagerTest, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(PoolTrimTest, IdleInstancesShrinkPassByPassToTheKeptCount) {
    const PooledTemplate& t = *GetParam().entry;
    const int idle = GetParam().idle;
    const std::string name = LastPart(t.path);
    TestPoolManager* m = MakeManager({t});
    engine::ObjectPool& pool = *m->spawnPool;

    // All are taken before the first goes back. Returning each one straight away would hand out
    // the same instance again and again.
    std::vector<engine::SceneObject*> out;
    while (static_cast<int>(out.size()) < idle) out.push_back(m->SpawnPrefabObj(name));
    for (auto* o : out) m->DespawnPrefab(o);
    ASSERT_EQ(pool.IdleCount(name), idle);

    int expected = idle;
    for (int pass = 1; pass <= 4; ++pass) {
        // A delay below one second is expected to act as one second. Each round checks half a
        // second before the pass is due and one frame after it: with a delay of 10, at about 9.5
        // and 10 seconds.
        StepSeconds(static_cast<float>(std::max(t.cullDelay, 1)) - 0.5f);
        EXPECT_EQ(pool.IdleCount(name), expected) << name << " just before pass " << pass;
        StepSeconds(0.5f + kFrame);
        // With 10 kept and 4 per pass, 17 idle instances go to 13, then 10, and stay at 10. A
        // trimmed case must start at or above its kept count, because the max would otherwise
        // raise the expected number.
        if (t.cullDespawned) expected = std::max(t.cullAbove, expected - t.cullMaxPerPass);
        EXPECT_EQ(pool.IdleCount(name), expected) << name << " after pass " << pass;
    }
}

// The cases point into the owners' tables by position, so reordering a table changes which
// template is tested with which idle count.
INSTANTIATE_TEST_SUITE_P(OwnersTables, PoolTrimTest,
                         ::testing::Values(TrimCase{&bistro::kGameRoleManagerTemplates[0], 20},
                                           TrimCase{&bistro::kGameOtherObjectManagerTemplates[0], 12},
                                           TrimCase{&bistro::kGameOtherObjectManagerTemplates[4], 4},
                                           TrimCase{&bistro::kGameOtherObjectManagerTemplates[7], 6},
                                           TrimCase{&bistro::kGameSceneManagerTemplates[0], 5}));

TEST_F(PooledManagerTest, TrimmingStandsStillWhileTheGameIsPaused) {
    TestPoolManager* m = MakeManager(tables_[0]);
    engine::ObjectPool& pool = *m->spawnPool;
    std::vector<engine::SceneObject*> out;
    for (int i = 0; i < 20; ++i) out.push_back(m->SpawnPrefabObj("CustomerPrefab"));
    for (auto* o : out) m->DespawnPrefab(o);
    engine::Time::SetTimeScale(0);
    StepSeconds(40);
    // The 31 seconds further down are enough for a pass, so a trimmer that counted these 40 paused
    // seconds would already have removed some here.
    EXPECT_EQ(pool.IdleCount("CustomerPrefab"), 20);
    engine::Time::SetTimeScale(1);
    StepSeconds(31);
    EXPECT_EQ(pool.IdleCount("CustomerPrefab"), 15);
}

TEST_F(PooledManagerTest, ClearingByNameReturnsOnlyActivePiecesOfThatName) {
    TestPoolManager* m = MakeManager(tables_[2]);
    std::vector<engine::SceneObject*> pieces;
    for (int i = 0; i < 4; ++i) pieces.push_back(m->SpawnPrefabObj("FoodMaterial"));
    m->DespawnPrefab(pieces[3]);  // already idle: stays idle
    engine::SceneObject* coin = m->SpawnPrefabObj("GoldPrefab");
    engine::SceneObject* dish = m->SpawnPrefabObj("DishesPrefab");

    m->DeSpawnAllSceneObject("FoodMaterial");

    EXPECT_EQ(ActiveChildren(m->sceneObject(), "FoodMaterial"), 0);
    // Three pieces come back through the clear-out and the fourth was idle before it. A count of 4
    // shows that the idle one was not returned a second time.
    EXPECT_EQ(m->spawnPool->IdleCount("FoodMaterial"), 4);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_TRUE(dish->activeSelf());
    EXPECT_TRUE(m->spawnPool->IsSpawned(coin));
    EXPECT_TRUE(m->spawnPool->IsSpawned(dish));
}

TEST_F(PooledManagerTest, ADelayedReturnCountsGameTimeAndStandsStillInPause) {
    TestPoolManager* m = MakeManager(tables_[2]);
    Caller* caller = Make("Coin owner")->AddComponent<Caller>();
    engine::SceneObject* coin = m->SpawnPrefabObj("GoldPrefab");
    // The form with a delay only builds the routine. It runs on the caller, so the caller's life
    // decides whether the return takes place.
    ASSERT_TRUE(engine::StartRoutine(caller, m->DespawnPrefab(2.0f, coin)));

    StepSeconds(1.0f);
    engine::Time::SetTimeScale(0);
    StepSeconds(5.0f);  // paused: no game time passes
    EXPECT_TRUE(m->spawnPool->IsSpawned(coin));
    engine::Time::SetTimeScale(1);
    // Game time is now 1.9 of the 2 seconds, and the next step takes it to 2.1. The five paused
    // seconds add nothing.
    StepSeconds(0.9f);
    EXPECT_TRUE(m->spawnPool->IsSpawned(coin));
    StepSeconds(0.2f);
    EXPECT_FALSE(m->spawnPool->IsSpawned(coin));
    EXPECT_FALSE(coin->activeSelf());
}

TEST_F(PooledManagerTest, ADelayedReturnStopsWithTheCallersObject) {
    TestPoolManager* m = MakeManager(tables_[2]);
    engine::SceneObject* owner = Make("Coin owner");
    Caller* caller = owner->AddComponent<Caller>();
    engine::SceneObject* coin = m->SpawnPrefabObj("GoldPrefab");
    engine::StartRoutine(caller, m->DespawnPrefab(1.0f, coin));
    Step();
    // The coin is not a child of the owner, so it stays active itself. Its return is lost with the
    // routine: whoever switches off such an owner has to bring the coin back in another way.
    owner->SetActive(false);
    StepSeconds(2.0f);
    EXPECT_TRUE(m->spawnPool->IsSpawned(coin));
}

TEST_F(PooledManagerTest, ADelayedReturnLeavesAnInstanceThatWasHandedOutAgain) {
    TestPoolManager* m = MakeManager(tables_[2]);
    Caller* caller = Make("Coin owner")->AddComponent<Caller>();
    engine::SceneObject* coin = m->SpawnPrefabObj("GoldPrefab");
    engine::StartRoutine(caller, m->DespawnPrefab(1.0f, coin));
    StepSeconds(0.5f);
    m->DespawnPrefab(coin);
    engine::SceneObject* again = m->SpawnPrefabObj("GoldPrefab");
    ASSERT_EQ(again, coin);  // the idle instance is reused
    // The old return falls due at 1.0 second and this step ends at 1.5. The object is the same
    // one, so comparing pointers is not enough: the routine has to notice that the use it was
    // started for has ended.
    StepSeconds(1.0f);
    EXPECT_TRUE(m->spawnPool->IsSpawned(coin)) << "the old delayed return ended the new use";
}

TEST_F(PooledManagerTest, ReturningByTransformWorksLikeReturningTheObject) {
    TestPoolManager* m = MakeManager(tables_[2]);
    engine::Transform* star = m->SpawnPrefab("StarPrefab");
    ASSERT_NE(star, nullptr);
    // The form that takes a transform has to return the object the transform belongs to, with the
    // same effect on the active flag and the idle count.
    m->DespawnPrefab(star);
    EXPECT_FALSE(star->sceneObject()->activeSelf());
    EXPECT_EQ(m->spawnPool->IdleCount("StarPrefab"), 1);
}

}  // namespace
