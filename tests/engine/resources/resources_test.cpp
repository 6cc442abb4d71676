/*
 * Checks how Resources turns extensionless paths into texts, templates, sprites, skeletons, sound
 * clips and materials, and what it answers when they are missing or malformed. The tests read
 * sample assets or write their own files first, then look at the returned object, at pointer
 * identity to see the cache at work, and at lastErrors and the log for reports. Template tests
 * record events through a file-level pointer to show that components wake after the builder has
 * finished but before Instantiate returns. Tables of broken JSON drive the parser cases, and the
 * audio header readers are also called directly on bytes built in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/png.h"
#include "engine/core/scene_object.h"
#include "engine/resources/resources.h"
#include "engine/resources/test_resources.h"

namespace {
using namespace engine;

class ResourcesTest : public bistro_test::ResourceFixture {
protected:
    Resources& res() { return app().resources(); }
    void WritePng(const std::string& relative, int w, int h) {
        PixelImage img;
        img.width = w;
        img.height = h;
        // Four bytes per pixel, all 200, so a 30 by 20 picture takes 2400 bytes.
        img.rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
        // A failed ASSERT leaves only this helper, and the calling test carries on without the
        // picture.
        ASSERT_TRUE(WritePngFile(resourceDir() + "/" + relative, img));
    }
    void TearDown() override {
        // Templates are registered through static functions and not on the app's own Resources
        // object, so they are removed by hand. A builder left behind could still refer to locals
        // of a finished test, as the one for "Window" does.
        for (const auto& p : registered) Resources::UnregisterTemplate(p);
        ResourceFixture::TearDown();
    }
    // Tests should register through this helper, since TearDown removes only the paths noted here.
    void Register(const std::string& path, Resources::TemplateBuilder b) {
        Resources::RegisterTemplate(path, std::move(b));
        registered.push_back(path);
    }
    std::vector<std::string> registered;
};

// --- Texts ---

TEST_F(ResourcesTest, TextIsFoundByPathWithoutExtension) {
    // The text comes back unparsed and with its final newline, even for a JSON file.
    EXPECT_EQ(res().LoadText("json/sample"), "{\"UserName\": \"Ann\", \"UserAge\": 7}\n");
    EXPECT_EQ(res().LoadText("json/notes"), "plain text\n");
    EXPECT_TRUE(res().TextExists("json/notes"));
}

TEST_F(ResourcesTest, MissingTextAnswersEmptyAndNamesThePath) {
    EXPECT_EQ(res().LoadText("json/common/nothing"), "");
    // An empty answer alone does not tell a missing text from an empty one; TextExists does.
    EXPECT_FALSE(res().TextExists("json/common/nothing"));
    EXPECT_TRUE(Log::Contains("json/common/nothing"));
}

TEST_F(ResourcesTest, PathsThatClimbOutOfTheResourcesFolderAreRefused) {
    // The file is put just above the resources folder, so the empty answers below come from
    // refusing the path and not from there being nothing to read.
    WriteResource("../outside.json", "secret");
    EXPECT_EQ(res().LoadText("../outside"), "");
    // This reaches the same file from inside: the first ".." cancels "json" and the second climbs
    // out, so looking only at the start of the path would not catch it.
    EXPECT_EQ(res().LoadText("json/../../outside"), "");
    EXPECT_EQ(res().LoadText("/etc/hostname"), "");
}

// --- Templates ---

std::vector<std::string>* g_events = nullptr;

// Notes which of its object's children exist when it wakes.
class ChildCounter : public Component {
public:
    void Awake() override {
        // The name and child count are taken at the moment of waking, so the event text itself
        // shows whether the object was already renamed and its children attached.
        if (g_events) g_events->push_back(sceneObject()->name() + ".Awake children=" + std::to_string(sceneObject()->childCount()));
    }
    void OnEnable() override {
        if (g_events) g_events->push_back(sceneObject()->name() + ".OnEnable");
    }
};

// A duplicate singleton: destroys its own object while it wakes.
class DestroysItself : public Component {
public:
    // Static because AddComponent creates the component without arguments; the test sets it before
    // each round of Instantiate calls.
    static inline bool immediate = false;
    void Awake() override {
        // This removes the object while its own Awake is still running, whereas Destroy leaves it
        // in place until the end of the frame. Instantiate has to answer null in both cases.
        if (immediate) DestroyImmediate(sceneObject());
        else Destroy(sceneObject());
    }
};

// Objects wake parent first, each with Awake directly followed by OnEnable. The button carries no
// component and adds no event, but it is the one child that the panel counts.
TEST_F(ResourcesTest, InstantiateWakesComponentsOnlyOnceTheWholeTreeIsBuilt) {
    std::vector<std::string> events;
    g_events = &events;
    Register("prefabs/Test/Window", [&](SceneObject* parent) {
        SceneObject* root = SceneObject::Create("Window", parent);
        root->AddComponent<ChildCounter>();  // added before its children exist
        SceneObject* panel = SceneObject::Create("Panel", root);
        panel->AddComponent<ChildCounter>();
        SceneObject::Create("Button", panel);
        events.push_back("built");
        return root;
    });
    SceneObject* parent = Make("Canvas");
    SceneObject* w = res().Instantiate("prefabs/Test/Window", parent);
    // Cleared before the first ASSERT, which may leave the test early and would otherwise keep the
    // pointer aimed at a dead local vector.
    g_events = nullptr;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name(), "Window(Clone)");
    EXPECT_EQ(w->parent(), parent);
    EXPECT_EQ(parent->Find("Window(Clone)/Panel/Button") != nullptr, true);
    // Awake and OnEnable ran inside Instantiate, after the builder, with every child in place.
    EXPECT_EQ(events, (std::vector<std::string>{"built", "Window(Clone).Awake children=1", "Window(Clone).OnEnable",
                                                "Panel.Awake children=1", "Panel.OnEnable"}));
}

TEST_F(ResourcesTest, InstantiateInsideAFrameAlsoWakesBeforeReturning) {
    std::vector<std::string> events;
    Register("prefabs/Test/Box", [](SceneObject* parent) {
        SceneObject* root = SceneObject::Create("Box", parent);
        root->AddComponent<ChildCounter>();
        return root;
    });
    // The hook runs in the middle of a frame, where waking could be put off to a later phase; the
    // "returned" entry coming last shows that it is not.
    int hook = app().AddPhaseHook(FramePhase::Update, [&] {
        g_events = &events;
        SceneObject* b = res().Instantiate("prefabs/Test/Box", Vec3(3, 4, 0));
        events.push_back("returned " + b->name());
        EXPECT_EQ(b->transform().position(), Vec3(3, 4, 0));
        g_events = nullptr;
    });
    Step();
    // The lambda holds references to this test's locals, so the hook must go before they do.
    app().RemovePhaseHook(hook);
    EXPECT_EQ(events, (std::vector<std::string>{"Box(Clone).Awake children=0", "Box(Clone).OnEnable", "returned Box(Clone)"}));
}

TEST_F(ResourcesTest, MissingTemplateAnswersNullAndLogs) {
    EXPECT_EQ(res().Instantiate("prefabs/Test/Nothing"), nullptr);
    EXPECT_TRUE(Log::Contains("prefabs/Test/Nothing"));
}

TEST_F(ResourcesTest, TemplateThatDestroysItselfWhileWakingAnswersNull) {
    Register("prefabs/Test/Duplicate", [](SceneObject* parent) {
        SceneObject* root = SceneObject::Create("Duplicate", parent);
        root->AddComponent<DestroysItself>();
        // A component below the destroyed root makes sure that waking copes with a tree whose root
        // goes away partway. It records nothing, as g_events is null here.
        SceneObject::Create("Child", root)->AddComponent<ChildCounter>();
        return root;
    });
    for (bool immediate : {false, true}) {
        DestroysItself::immediate = immediate;
        EXPECT_EQ(res().Instantiate("prefabs/Test/Duplicate"), nullptr);  // outside a frame
        // A non-null marker that is not dereferenced: if the hook did not run, the null check
        // below would fail instead of passing by accident.
        SceneObject* inFrame = reinterpret_cast<SceneObject*>(1);
        int hook = app().AddPhaseHook(FramePhase::Update, [&] { inFrame = res().Instantiate("prefabs/Test/Duplicate"); });
        Step();
        app().RemovePhaseHook(hook);
        EXPECT_EQ(inFrame, nullptr);
        EXPECT_FALSE(app().building());
    }
    // Two rounds with two calls each built four objects, and none may still be active under the
    // clone name.
    EXPECT_EQ(app().scenes().FindActive("Duplicate(Clone)"), nullptr);
}

TEST_F(ResourcesTest, BuilderThatThrowsLeavesNoBuildScopeOpen) {
    // The explicit return type is needed because a lambda that only throws would be deduced to
    // return void.
    Register("prefabs/Test/Throws", [](SceneObject*) -> SceneObject* { throw std::runtime_error("broken template"); });
    EXPECT_THROW(res().Instantiate("prefabs/Test/Throws"), std::runtime_error);
    EXPECT_FALSE(app().building());
    // Components made afterwards wake at once again.
    std::vector<std::string> events;
    g_events = &events;
    // If the build scope were still open, this component would wait for it to close; woken at
    // once, it records Awake and OnEnable, the two events expected below.
    Make("after")->AddComponent<ChildCounter>();
    g_events = nullptr;
    EXPECT_EQ(events.size(), 2u);
}

// --- Sprites ---

TEST_F(ResourcesTest, SpritePackGivesEveryFieldOfItsSprites) {
    SpritePackPtr pack = res().LoadSpritePack("Test/Buttons");
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->sprites().size(), 3u);
    SpritePtr start = pack->Find("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->pack, "Test/Buttons");
    EXPECT_EQ(start->size, Vec2(240, 96));
    EXPECT_EQ(start->shape, SpriteShape::RoundRect);
    // Hex channels are scaled to the range 0 to 1, so 0x8b is 139 / 255, about 0.545.
    EXPECT_FLOAT_EQ(start->color.g, 0x8b / 255.0f);
    EXPECT_EQ(start->outline, Color(1, 1, 1, 1));
    EXPECT_EQ(start->label, "Start");
    EXPECT_TRUE(start->sliced());
    EXPECT_FLOAT_EQ(start->borderTop, 20);
    EXPECT_EQ(pack->Find("Star")->pixelsPerUnit, 64);
    EXPECT_EQ(pack->Find("Close")->pixelsPerUnit, 100);  // the pack's default
    EXPECT_EQ(pack->Find("start"), nullptr);              // names are case-sensitive
}

TEST_F(ResourcesTest, LoadSpriteByPackAndNameByPackAloneAndAsLoosePicture) {
    // The last part of the path is the sprite's name and the rest names the pack.
    EXPECT_EQ(res().LoadSprite("Test/Buttons/Close")->label, "X");
    // A path that names only the pack gives its first sprite.
    EXPECT_EQ(res().LoadSprite("Test/Buttons")->name, "Start");
    WritePng("sprites/Logo/Bili.png", 30, 20);
    // No pack describes this one, so its name comes from the file and its size from the picture's
    // own 30 by 20 pixels.
    SpritePtr loose = res().LoadSprite("Logo/Bili");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->size, Vec2(30, 20));
    EXPECT_FALSE(loose->imagePath.empty());
    EXPECT_EQ(res().LoadSprite("Test/Buttons/Nothing"), nullptr);
    EXPECT_TRUE(Log::Contains("Test/Buttons/Nothing"));
}

TEST_F(ResourcesTest, RealPictureReplacesThePlaceholderOfItsName) {
    // The picture is matched by position: a folder named like the pack, and a file named like the
    // sprite.
    WritePng("sprites/Test/Buttons/Close.png", 8, 8);
    SpritePtr close = res().FindSprite("Test/Buttons", "Close");
    EXPECT_EQ(close->imagePath, resourceDir() + "/sprites/Test/Buttons/Close.png");
    EXPECT_EQ(close->size, Vec2(80, 80));  // the described size stays the drawn size
    // Sprites of the same pack without a picture of their own stay placeholders.
    EXPECT_TRUE(res().FindSprite("Test/Buttons", "Start")->imagePath.empty());
}

// The placeholders' labels in the game's language: sprites and skeletons loaded after the words
// are set draw them; a label without a word, and what was taken before, keep theirs.
TEST_F(ResourcesTest, LabelWordsReplaceTheLabelsOfWhatLoadsAfterThem) {
    // These two are held across the change of words, so they show that loaded objects are left as
    // they are and not relabelled in place.
    const SpritePtr before = res().FindSprite("Test/Buttons", "Start");
    const SkeletonDataPtr chefBefore = res().LoadSkeletonData("Test/Chef");
    WritePng("sprites/Test/Buttons/Close.png", 8, 8);
    // The words are keyed by the written label, not by the sprite's name: "Close" carries the
    // label "X", so the entry for "X" is the one that applies.
    res().SetLabelWords({{"Start", "开始"}, {"X", "关"}, {"Chef", "厨师"}, {"C1", "一号"}});

    EXPECT_EQ(before->label, "Start");
    EXPECT_EQ(chefBefore->FindSkin("default")->sprite->label, "Chef");
    EXPECT_EQ(res().FindSprite("Test/Buttons", "Start")->label, "开始");
    const SpritePtr close = res().FindSprite("Test/Buttons", "Close");
    EXPECT_EQ(close->label, "关");
    EXPECT_FALSE(close->imagePath.empty());  // its real picture still found
    EXPECT_EQ(close->size, Vec2(80, 80));
    const SkeletonDataPtr chef = res().LoadSkeletonData("Test/Chef");
    // A different pointer means that the cached skeleton was dropped and read again.
    ASSERT_NE(chef, chefBefore);
    EXPECT_EQ(chef->FindSkin("default")->sprite->label, "厨师");
    EXPECT_EQ(chef->FindSkin("C1")->sprite->label, "一号");
    // This part has no label of its own, and it stays empty even though its skin's label was
    // replaced.
    EXPECT_EQ(chef->FindSkin("C1")->parts.at(0).sprite->label, "");
    EXPECT_EQ(chef->FindSkin("3")->sprite->label, "3");  // no word: as written

    // The same words again keep the loaded ones; none at all bring the written labels back.
    res().SetLabelWords({{"Start", "开始"}, {"X", "关"}, {"Chef", "厨师"}, {"C1", "一号"}});
    // Getting the same pointer back shows that setting an equal set of words does not empty the
    // cache.
    EXPECT_EQ(res().LoadSkeletonData("Test/Chef"), chef);
    res().SetLabelWords({});
    EXPECT_EQ(res().FindSprite("Test/Buttons", "Start")->label, "Start");
    EXPECT_EQ(res().LoadSkeletonData("Test/Chef")->FindSkin("default")->sprite->label, "Chef");
}

TEST_F(ResourcesTest, LoadAllSpritesKeepsThePackOrderThenLoosePictures) {
    WritePng("sprites/Test/Buttons/Extra.png", 4, 4);
    WritePng("sprites/Test/Buttons/Close.png", 4, 4);  // a pack sprite's picture, not an extra sprite
    std::vector<std::string> names;
    for (const auto& s : res().LoadAllSprites("Test/Buttons")) names.push_back(s->name);
    // "Close" appears once, at its place in the pack, although a picture file carries its name
    // too.
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Close", "Star", "Extra"}));
}

TEST_F(ResourcesTest, LoadAllSpritesOfAPlainFolderTakesItsPacksByFileName) {
    // Written before A.json on purpose of order: the result still starts with "a1", so packs are
    // sorted by file name, while "b1" and "b2" keep their order within the pack.
    WriteResource("sprites/Folder/B.json", R"({"sprites": [{"name": "b1"}, {"name": "b2"}]})");
    WriteResource("sprites/Folder/A.json", R"({"sprites": [{"name": "a1"}]})");
    WritePng("sprites/Folder/z.png", 2, 2);
    std::vector<std::string> names;
    for (const auto& s : res().LoadAllSprites("Folder")) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"a1", "b1", "b2", "z"}));
    EXPECT_TRUE(res().LoadAllSprites("NoSuchFolder").empty());
    EXPECT_TRUE(Log::Contains("NoSuchFolder"));
}

struct BrokenPackCase {
    const char* label;
    const char* json;
    const char* message;      // part of the error
    // A bad field costs only that field, so the bad colour still leaves 2 sprites. An entry with a
    // missing or repeated name is dropped, which leaves 1 of 2, and a file without a usable list
    // leaves 0.
    std::size_t spritesLeft;  // what still loads
};

class BrokenPackTest : public ResourcesTest, public ::testing::WithParamInterface<BrokenPackCase> {};

TEST_P(BrokenPackTest, ErrorNamesFileAndFieldAndTheRestLoads) {
    const BrokenPackCase& c = GetParam();
    WriteResource("sprites/Broken/Pack.json", c.json);
    std::vector<SpritePtr> sprites = res().LoadAllSprites("Broken/Pack");
    EXPECT_EQ(sprites.size(), c.spritesLeft);
    ASSERT_FALSE(res().lastErrors().empty()) << c.label;
    // Safe to take only because of the ASSERT above, since front() on an empty vector is
    // undefined. It also requires the expected error to be the first one reported.
    const std::string& err = res().lastErrors().front();
    EXPECT_NE(err.find("sprites/Broken/Pack.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_TRUE(Log::Contains("sprites/Broken/Pack.json"));
}

// Indexes in the messages count from zero, so sprites[1] is the second entry. Each expected text
// is only a part of the error, which leaves the rest of its wording free.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPackTest,
    ::testing::Values(
        BrokenPackCase{"not json", "{\"sprites\": [ {\"name\": \"a\" ", "not valid JSON", 0},
        BrokenPackCase{"no list", R"({"sprite": []})", "sprites: missing", 0},
        BrokenPackCase{"list of wrong kind", R"({"sprites": {"name": "a"}})", "sprites: expected an array", 0},
        BrokenPackCase{"bad colour", R"({"sprites": [{"name": "a", "color": "red"}, {"name": "b"}]})",
                       "sprites[0].color: expected \"#rrggbb\"", 2},
        BrokenPackCase{"bad shape", R"({"sprites": [{"name": "a", "shape": "hexagon"}]})", "sprites[0].shape", 1},
        BrokenPackCase{"bad size", R"({"sprites": [{"name": "a"}, {"name": "b", "size": [0, 10]}]})",
                       "sprites[1].size: both sides must be above 0", 2},
        BrokenPackCase{"size of wrong kind", R"({"sprites": [{"name": "a", "size": "big"}]})", "sprites[0].size: expected [x, y]", 1},
        BrokenPackCase{"no name", R"({"sprites": [{"size": [1, 1]}, {"name": "b"}]})", "sprites[0].name: missing", 1},
        BrokenPackCase{"duplicate", R"({"sprites": [{"name": "a"}, {"name": "a"}]})", "sprites[1].name: \"a\" is already", 1},
        BrokenPackCase{"bad border", R"({"sprites": [{"name": "a", "border": [1, 2, 3]}]})", "sprites[0].border", 1}),
    [](const ::testing::TestParamInfo<BrokenPackCase>& info) {
        // Test names may not contain spaces, so "not json" becomes "not_json". Labels must
        // therefore be unique and otherwise made of letters, digits and underscores.
        std::string n = info.param.label;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(ResourcesTest, BadFieldKeepsItsDefault) {
    // "#12" is too short for the "#rrggbb" form, so the colour falls back to white, while the size
    // after it is still read.
    WriteResource("sprites/Broken/Colour.json", R"({"sprites": [{"name": "a", "color": "#12", "size": [5, 6]}]})");
    SpritePtr a = res().LoadSprite("Broken/Colour/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->color, Color::White());
    EXPECT_EQ(a->size, Vec2(5, 6));
}

// --- Skeleton data ---

TEST_F(ResourcesTest, SkeletonDataIsReadAndShared) {
    SkeletonDataPtr d = res().LoadSkeletonData("Test/Chef");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name, "Chef");
    EXPECT_EQ(d->size, Vec2(200, 300));
    EXPECT_EQ(d->defaultSkin, "default");
    ASSERT_NE(d->FindSkin("C1"), nullptr);
    ASSERT_EQ(d->FindSkin("C1")->parts.size(), 1u);
    EXPECT_EQ(d->FindSkin("C1")->parts[0].offset, Vec2(0, 320));
    EXPECT_EQ(d->FindSkin("3")->sprite->label, "3");
    EXPECT_FLOAT_EQ(d->Duration("Up"), 0.5f);
    EXPECT_EQ(d->FindAnimation("Up")->events.at(0).intValue, 2);
    EXPECT_EQ(d->FindAnimation("Idle")->motion.kind, MotionKind::Bob);
    // Comparing pointers shows that both callers share one object and not two equal copies.
    EXPECT_EQ(res().LoadSkeletonData("Test/Chef"), d);  // cached
    EXPECT_EQ(res().LoadSkeletonData("Test/Nobody"), nullptr);
    EXPECT_TRUE(Log::Contains("Test/Nobody"));
}

struct BrokenSkeletonCase {
    const char* label;
    const char* json;
    const char* message;
    // False only when there is no top-level object to read, as with invalid JSON or an array. Any
    // other error is reported and the remaining data still loads.
    bool loads;
};

class BrokenSkeletonTest : public ResourcesTest, public ::testing::WithParamInterface<BrokenSkeletonCase> {};

TEST_P(BrokenSkeletonTest, ErrorNamesFileAndField) {
    const BrokenSkeletonCase& c = GetParam();
    WriteResource("skeleton/Broken/Bad.json", c.json);
    SkeletonDataPtr d = res().LoadSkeletonData("Broken/Bad");
    // Both outcomes are checked here, and an error must have been recorded even when the skeleton
    // loads.
    EXPECT_EQ(d != nullptr, c.loads);
    ASSERT_FALSE(res().lastErrors().empty()) << c.label;
    const std::string& err = res().lastErrors().front();
    EXPECT_NE(err.find("skeleton/Broken/Bad.json"), std::string::npos) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
}

// Some cases are well-formed but inconsistent: an event at time 2 in an animation lasting 1, or a
// default skin "C9" that is not among the skins.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSkeletonTest,
    ::testing::Values(
        BrokenSkeletonCase{"not json", "{\"skins\": [", "not valid JSON", false},
        BrokenSkeletonCase{"not an object", "[1, 2]", "(top): expected an object", false},
        BrokenSkeletonCase{"negative duration", R"({"animations": [{"name": "Idle", "duration": -1}]})",
                           "animations[0].duration: must be 0 or more", true},
        BrokenSkeletonCase{"missing duration", R"({"animations": [{"name": "Idle"}]})", "animations[0].duration: missing", true},
        BrokenSkeletonCase{"duration text", R"({"animations": [{"name": "Idle", "duration": "1s"}]})",
                           "animations[0].duration: expected a number", true},
        BrokenSkeletonCase{"event outside", R"({"animations": [{"name": "Up", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
                           "animations[0].events[0].time", true},
        BrokenSkeletonCase{"bad motion", R"({"animations": [{"name": "Up", "duration": 1, "motion": {"kind": "wobble"}}]})",
                           "animations[0].motion.kind", true},
        BrokenSkeletonCase{"skin colour", R"({"skins": [{"name": "C1", "color": 3}]})", "skins[0].color", true},
        BrokenSkeletonCase{"duplicate skin", R"({"skins": [{"name": "C1"}, {"name": "C1"}]})", "skins[1].name", true},
        BrokenSkeletonCase{"bad part", R"({"skins": [{"name": "C1", "parts": [{"name": "hat", "offset": 4}]}]})",
                           "skins[0].parts[0].offset", true},
        BrokenSkeletonCase{"unknown default skin", R"({"skins": [{"name": "C1"}], "defaultSkin": "C9"})", "defaultSkin", true}),
    [](const ::testing::TestParamInfo<BrokenSkeletonCase>& info) {
        std::string n = info.param.label;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(ResourcesTest, SkeletonWithoutSkinsGetsAPlainDefaultSkin) {
    WriteResource("skeleton/Plain.json", R"({"animations": [{"name": "Play", "duration": 0.5}]})");
    SkeletonDataPtr d = res().LoadSkeletonData("Plain");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->skins.size(), 1u);
    EXPECT_EQ(d->defaultSkin, "default");
    // Leaving out the skins is allowed, so the substitute skin comes without an error.
    EXPECT_TRUE(res().lastErrors().empty());
}

// --- Sound clips ---

TEST_F(ResourcesTest, AudioClipKnowsItsLengthFromTheWavHeader) {
    AudioClipPtr c = res().LoadAudioClip("Test/Beep");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name, "Beep");
    EXPECT_FLOAT_EQ(c->duration, 0.5f);
    EXPECT_EQ(c->sampleRate, 8000);
    EXPECT_EQ(c->channels, 1);
    EXPECT_EQ(c->filePath, resourceDir() + "/sounds/Test/Beep.wav");
    EXPECT_EQ(res().LoadAudioClip("Test/Silence"), nullptr);
    EXPECT_TRUE(Log::Contains("Test/Silence"));
}

TEST_F(ResourcesTest, DamagedWavIsReportedWithItsFile) {
    WriteResource("sounds/Bad/Noise.wav", "RIFF\x10\0\0\0WAVEjunk");
    // A damaged file answers null just as a missing one does, but it also leaves an entry in
    // lastErrors.
    EXPECT_EQ(res().LoadAudioClip("Bad/Noise"), nullptr);
    ASSERT_FALSE(res().lastErrors().empty());
    EXPECT_NE(res().lastErrors()[0].find("Noise.wav"), std::string::npos);
}

// Builds a small WAV file in memory. The data chunk's header states statedBytes while dataBytes
// zeros really follow, so the two can be made to disagree; extraChunk puts another chunk between
// the format and the data.
std::vector<uint8_t> WavBytes(int rate, int channels, int bits, uint32_t dataBytes, uint32_t statedBytes, bool extraChunk) {
    std::vector<uint8_t> b;
    auto put32 = [&](uint32_t v) {
        // Lowest byte first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    // Copies exactly four characters without the terminator, so the tag must be at least that
    // long; hence the space in "fmt ".
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    // The overall size is left at 0, so a reader that relied on it would find no content.
    put32(0);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(rate));
    // Bytes per second, the divisor for the length: 44100 * 2 * 16 / 8 is 176400.
    put32(static_cast<uint32_t>(rate * channels * bits / 8));
    put16(static_cast<uint16_t>(channels * bits / 8));
    put16(static_cast<uint16_t>(bits));
    if (extraChunk) {
        tag("LIST");
        put32(3);  // odd: padded to 4
        b.insert(b.end(), {1, 2, 3, 0});
    }
    tag("data");
    put32(statedBytes);
    b.insert(b.end(), dataBytes, 0);
    return b;
}

TEST(WavInfo, LengthFollowsByteRateAndSkipsOtherChunks) {
    // 44100 * 4 is 176400 data bytes, exactly one second at this byte rate. The odd-sized extra
    // chunk must be skipped with its padding byte, or the data chunk would be missed.
    AudioFileInfo a = ReadWavInfo(WavBytes(44100, 2, 16, 44100 * 4, 44100 * 4, true));
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_FLOAT_EQ(a.duration, 1.0f);
    EXPECT_EQ(a.channels, 2);
    // A header that promises more data than the file holds counts what is there.
    AudioFileInfo cut = ReadWavInfo(WavBytes(8000, 1, 8, 4000, 80000, false));
    ASSERT_TRUE(cut.ok);
    // The 4000 bytes present at 8000 per second give 0.5 s; the stated 80000 would have given 10
    // s.
    EXPECT_FLOAT_EQ(cut.duration, 0.5f);
    std::vector<uint8_t> noData = WavBytes(8000, 1, 8, 0, 0, false);
    // With no samples, the last 8 bytes are the data chunk's tag and size, so cutting them leaves
    // a file without that chunk.
    noData.resize(noData.size() - 8);
    EXPECT_FALSE(ReadWavInfo(noData).ok);
}

TEST(OggInfo, LengthFromTheLastPagesGranulePosition) {
    // Builds one Ogg page around a body. The single length byte limits the body to fewer than 255
    // bytes, and the checksum stays zero, so the reader under test must not insist on it.
    auto page = [](uint64_t granule, const std::vector<uint8_t>& body) {
        std::vector<uint8_t> p = {'O', 'g', 'g', 'S', 0, 0};
        for (int i = 0; i < 8; ++i) p.push_back(static_cast<uint8_t>(granule >> (8 * i)));
        p.insert(p.end(), 12, 0);  // serial, sequence, checksum
        p.push_back(1);            // one segment
        p.push_back(static_cast<uint8_t>(body.size()));
        p.insert(p.end(), body.begin(), body.end());
        return p;
    };
    // Start of the Vorbis identification header: packet type 1, the codec name, four version
    // bytes, then 2 channels. The sample rate has to follow directly.
    std::vector<uint8_t> ident = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    const uint32_t rate = 22050;
    for (int i = 0; i < 4; ++i) ident.push_back(static_cast<uint8_t>(rate >> (8 * i)));
    // Fills the header up to its full 30 bytes.
    ident.insert(ident.end(), 14, 0);
    std::vector<uint8_t> file = page(0, ident);
    auto mid = page(11025, std::vector<uint8_t>(20, 7));
    auto last = page(33075, std::vector<uint8_t>(20, 7));
    file.insert(file.end(), mid.begin(), mid.end());
    file.insert(file.end(), last.begin(), last.end());
    AudioFileInfo info = ReadOggInfo(file);
    ASSERT_TRUE(info.ok) << info.error;
    EXPECT_EQ(info.channels, 2);
    // The last page ends at sample 33075, and 33075 / 22050 is 1.5 s; stopping at the middle page
    // would give 0.5 s.
    EXPECT_FLOAT_EQ(info.duration, 1.5f);
}

// --- Materials and the cache ---

TEST_F(ResourcesTest, MaterialsGiveTheirLook) {
    MaterialPtr grey = res().LoadMaterial("Test/Grey");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->look, MaterialLook::Grey);
    Color g = grey->ApplyToTint(Color(1, 0, 0, 1));
    // A pure red tint has to come out with equal red and green, which shows that the colour was
    // removed and not just dimmed.
    EXPECT_FLOAT_EQ(g.r, g.g);
    MaterialPtr fade = res().LoadMaterial("Test/Fade");
    EXPECT_EQ(fade->look, MaterialLook::Normal);
    EXPECT_FLOAT_EQ(fade->ApplyToTint(Color::White()).a, 0.4f);
    WriteResource("materials/Bad.json", R"({"look": "sparkle"})");
    // An unknown look is reported, but the material still loads; only a missing file answers null.
    ASSERT_NE(res().LoadMaterial("Bad"), nullptr);
    EXPECT_NE(res().lastErrors().at(0).find("materials/Bad.json: look"), std::string::npos);
    EXPECT_EQ(res().LoadMaterial("Nothing"), nullptr);
}

TEST_F(ResourcesTest, UnloadUnusedKeepsWhatIsHeld) {
    SpritePtr held = res().LoadSprite("Test/Buttons/Star");
    SkeletonDataPtr chef = res().LoadSkeletonData("Test/Chef");
    // The clip and the material are not kept by the test, so nothing but the cache holds them when
    // UnloadUnused runs.
    res().LoadAudioClip("Test/Beep");
    res().LoadMaterial("Test/Grey");
    // Loading one sprite caches its whole pack as a single entry, so the four are the pack, the
    // skeleton, the clip and the material.
    EXPECT_EQ(res().cachedCount(), 4u);
    res().UnloadUnused();
    EXPECT_EQ(res().cachedCount(), 2u);  // the pack (one sprite held) and the skeleton
    // The same pointer comes back because holding one sprite kept its pack in the cache.
    EXPECT_EQ(res().LoadSprite("Test/Buttons/Star"), held);
    // Once the last outside holders let go, the next UnloadUnused can empty the cache.
    held.reset();
    chef.reset();
    res().UnloadUnused();
    EXPECT_EQ(res().cachedCount(), 0u);
}

}  // namespace
