/*
 * Checks the order in which components are woken, started, updated and destroyed, also when
 * callbacks fail or change the scene. Witness components note the calls they get, and an entry in
 * `actions` runs extra code inside such a call. TakeNotes() returns the notes and clears them, so
 * a bare call drops those of the preparation.
 */
#include "scene/WorldFixture.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LifeCycle = WorldFixture;

TEST_F(LifeCycle, AComponentWaitsForItsFirstShowAndGoesAtTheEndOfTheFrame) {
    const auto witness = AddHidden("a");
    RunFrames();
    EXPECT_EQ(TakeNotes(), Notes{});

    // Awake and OnEnable come at once, while Start waits for the next frame. Enabling again later
    // repeats OnEnable but neither Awake nor Start.
    witness->Self()->SetActive(true);
    EXPECT_EQ(TakeNotes(), (Notes{"a.Awake", "a.OnEnable"}));
    RunFrames(2);
    witness->SetEnabled(false);
    RunFrames();
    witness->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeNotes(),
              (Notes{"a.Start", "a.Update", "a.Update", "a.OnDisable", "a.OnEnable", "a.Update"}));

    witness->Self()->Destroy();
    // Destroyed objects can be reached until the end of the frame; after that, use through the
    // reference throws and names the type.
    EXPECT_TRUE(witness);
    RunFrames();
    EXPECT_EQ(TakeNotes(), (Notes{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_THAT([&] { witness->Name(); }, FailsWith("Witness"));
}

TEST_F(LifeCycle, TheLaterSceneWinsAndWakesWholeBeforeItStarts) {
    world.AddScene("Lost", [](SceneObject& top) { top.AddChild("lost")->Add<Witness>(); });
    world.AddScene("Won", [](SceneObject& top) {
        const auto first = top.AddChild("a");
        // Added before the others on purpose: waking follows the tree, a, b, c, while starting
        // follows `order`, so c with -1 starts first.
        top.AddChild("c")->Add<Witness>()->order = -1;
        first->AddChild("b")->Add<Witness>();
        first->Add<Witness>();
    });
    const auto kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();
    // An object created while the old scene is being destroyed must go with it, so "stray" is not
    // among the roots below.
    SceneObject::Create("old")->Add<Witness>()->actions["OnDestroy"] = [] { SceneObject::Create("stray"); };
    TakeNotes();

    // The last known name counts. "Unknown" is logged as an error and does not replace "Won".
    for (const char* name : {"Lost", "Won", "Unknown"}) world.LoadScene(name);
    world.SwitchScene();
    world.RunStarts();
    EXPECT_EQ(TakeNotes(), (Notes{"old.OnDisable", "old.OnDestroy", "a.Awake", "a.OnEnable", "b.Awake",
                                  "b.OnEnable", "c.Awake", "c.OnEnable", "c.Start", "a.Start", "b.Start"}));
    EXPECT_THAT(world.Roots(), ElementsAre(kept, world.FindObject("a"), world.FindObject("c")));
    EXPECT_EQ(world.FindObject("a/b")->Path(), "a/b");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Unknown")));
}

TEST_F(LifeCycle, AFailedAwakeIsLoggedOnceAndAFailedUpdateStopsNoOther) {
    const auto broken = AddHidden("broken");
    // Throws, as there is no such child. Hiding and showing the object again must not repeat
    // Awake, and the component never gets to Start or Update.
    broken->actions["Awake"] = [&] { broken->Child("Lid"); };
    broken->Self()->SetActive(true);
    SceneObject::Create("a")->Add<Witness>()->actions["Update"] = [] { throw std::out_of_range("oops"); };
    SceneObject::Create("b")->Add<Witness>();
    broken->Self()->SetActive(false);
    broken->Self()->SetActive(true);
    TakeNotes();

    RunFrames();
    EXPECT_EQ(TakeNotes(), (Notes{"a.Start", "b.Start", "a.Update", "b.Update"}));
    EXPECT_THAT(log.Errors(), ElementsAre("\"broken\" has no child \"Lid\"", HasSubstr("oops")));
}

TEST_F(LifeCycle, CallbacksMayChangeTheSceneUnderTheStepThatCallsThem) {
    const auto shy = AddHidden("shy");
    shy->actions["Awake"] = [shy] { shy->Self()->SetActive(false); };
    const auto a = SceneObject::Create("a")->Add<Witness>();
    const auto b = SceneObject::Create("b")->Add<Witness>();
    const auto c = SceneObject::Create("c")->Add<Witness>();
    // Runs in the middle of the update: b is hidden before its turn and gets none, and shy hides
    // itself while waking, so its OnEnable never comes. The update still reaches c.
    a->actions["Update"] = [=] {
        b->Self()->SetActive(false);
        shy->Self()->SetActive(true);
        a->Self()->Destroy();
    };
    // Moves c under an object that is already being destroyed, so c goes in the same frame.
    a->actions["OnDestroy"] = [=] { c->Self()->SetParent(a->Self()); };
    world.RunStarts();
    TakeNotes();

    RunFrames();
    EXPECT_EQ(TakeNotes(), (Notes{"a.Update", "b.OnDisable", "shy.Awake", "c.Update", "a.OnDisable",
                                  "a.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(c);
}

TEST_F(LifeCycle, ADestroyedComponentMakesRoomAtOnce) {
    const auto object = SceneObject::Create("a");
    const auto old = object->Add<Witness>();
    old->Destroy();
    // Must not return the old component, which exists until the end of the frame but is already
    // marked as destroyed.
    const auto fresh = object->GetOrAdd<Witness>();
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_THAT(world.Live<Witness>(), ElementsAre(fresh));
}

TEST_F(LifeCycle, LiveComponentsAreListedInTheOrderOfEnabling) {
    const auto a = SceneObject::Create("a")->Add<Witness>();
    const auto b = a->Self()->AddChild("b")->Add<Witness>();
    b->Self()->Add<Component>();
    EXPECT_THAT(world.Live<Witness>(), ElementsAre(a, b));
    a->SetEnabled(false);
    EXPECT_THAT(world.Live<Witness>(), ElementsAre(b));
    // Setting the field has to work like SetEnabled(), which puts a at the end of the list.
    FieldList::Of(*a).Find("enabled")->Set(true);
    EXPECT_THAT(world.Live<Witness>(), ElementsAre(b, a));
    // Hiding a also takes its child b off the list, along with the plain Component there.
    a->Self()->SetActive(false);
    EXPECT_THAT(world.Live<Component>(), ElementsAre());
    EXPECT_FALSE(world.FindComponent<Witness>());
}

TEST_F(LifeCycle, AListenerEndsWithItsOwnerAndCannotStopTheOthers) {
    Event<int> event;
    const auto a = SceneObject::Create("a")->Add<Witness>();
    const auto b = SceneObject::Create("b")->Add<Witness>();
    std::vector<int> heard;
    // Throws at each event, yet the listeners after it must still be called.
    event.Listen(a, [] { throw Error("deaf"); });
    event.Listen(a, [&](int value) { heard.push_back(value); });
    event.ListenWhileEnabled(b.Get(), [&](int value) { heard.push_back(-value); });

    event.Raise(1);
    b->SetEnabled(false);
    event.Raise(2);
    b->SetEnabled(true);
    // Ends a's listeners at once, without waiting for the end of the frame, so the last event
    // reaches b alone.
    a->Self()->Destroy();
    event.Raise(3);
    EXPECT_THAT(heard, ElementsAre(1, -1, 2, -3));
}

}  // namespace
}  // namespace arshow
