/*
 * Runs small scenes frame by frame and checks the order in which components live, run and go.
 * Recorders write their steps into the journal of the fixture, which the tests compare with the
 * expected sequence or empty with Take. Other tests change the scene from within a running step,
 * through callbacks that destroy, move or rename objects. The rest check placement in the world,
 * templates, and events whose handlers remove what is being raised.
 */
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Support/RuntimeTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Writes a line such as "a enabled" into a journal it does not own for the steps it overrides. The
// journal must therefore outlive the component, its destruction included.
class Recorder : public Component {
public:
    explicit Recorder(Journal& journal) : m_Journal(journal) {}

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focused" : "unfocused"); }
    void OnDestroyed() override { Note("destroyed"); }

    Callback m_EachFrame;

private:
    // Private on purpose: the scene must notice an override whatever its access.
    void OnFrame() override {
        // The note comes before the callback, so a frame is recorded even when the callback
        // throws.
        Note("frame");
        if (m_EachFrame) m_EachFrame();
    }
    void Note(const char* step) { m_Journal.push_back(Object().Name() + " " + step); }

    Journal& m_Journal;
};

class SceneTest : public RuntimeTest {
protected:
    // The journal belongs to this class and would be gone before the base class ends the runtime.
    // Ending it here lets the last "disabled" and "destroyed" still be written.
    ~SceneTest() override { m_Runtime.reset(); }

    Recorder& AddRecorder(const char* name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).Add<Recorder>(m_Journal);
    }
    // Leaves the journal empty, so that the next check sees only later steps.
    Journal Take() { return std::exchange(m_Journal, {}); }

    Journal m_Journal;
};

TEST_F(SceneTest, StepsRunInOrderFromCreationToACleanQuit) {
    Scene::Build([&] {
        // Nothing is recorded until the build ends. As b is switched off by then, it is created
        // but not enabled.
        AddRecorder("b", &AddRecorder("a").Object()).Object().SetActive(false);
        EXPECT_THAT(m_Journal, IsEmpty());
    });
    EXPECT_THAT(Take(), ElementsAre("a created", "b created", "a enabled"));

    // A frame of 0.02 seconds holds exactly one physics step.
    Frames(1, 0.02);
    EXPECT_THAT(Take(), ElementsAre("a first", "a physics", "a frame"));

    m_Runtime.reset();
    // Since b never ran, it is told neither of the lost focus nor of being disabled, but it is
    // destroyed like a.
    EXPECT_THAT(Take(), ElementsAre("a unfocused", "a disabled", "a destroyed", "b destroyed"));
}

TEST_F(SceneTest, AFirstFrameStepWaitsUntilTheComponentRuns) {
    Recorder& late = AddRecorder("late");
    // Switched off before its first frame, the component has been enabled once without a
    // first-frame step. That step is still owed when it is enabled again.
    late.SetEnabled(false);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("late created", "late enabled", "late disabled"));
    late.SetEnabled(true);
    Frames();
    EXPECT_THAT(Take(), testing::Contains("late first"));
}

TEST_F(SceneTest, ALongFrameCountsForATenthOfASecond) {
    AddRecorder("a");
    Frames(1, 3.0);
    // Game time takes 0.1 of the 3 seconds, while real time takes them whole. At 0.02 seconds a
    // step, 0.1 seconds make the five physics steps counted below.
    EXPECT_DOUBLE_EQ(Time::Now(), 0.1);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 3.0);
    EXPECT_EQ(std::ranges::count(m_Journal, "a physics"), 5);
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesEveryReference) {
    const Ref<Recorder> parent = AddRecorder("parent");
    const Ref<Recorder> child = AddRecorder("child", &parent->Object());
    parent->m_EachFrame = [&] { parent->Object().Destroy(); };
    // Destroy has been called on the parent in this frame, yet the references stay filled until
    // the frame ends.
    child->m_EachFrame = [&] { EXPECT_TRUE(parent); };
    Frames();

    // A newcomer takes the freed slots and must not bring the old references back.
    AddRecorder("newcomer");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    // Following an emptied reference throws, and the message names the type it was for.
    EXPECT_THAT([&] { child->Object(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("Recorder")));
}

TEST_F(SceneTest, AFailingStepEndsOnlyItself) {
    AddRecorder("a").m_EachFrame = [] { throw std::runtime_error("broken"); };
    AddRecorder("b");
    Frames();
    // The error is logged under the name of the object, and b still gets its frame.
    EXPECT_THAT(TakeErrors(), ElementsAre("a: broken"));
    EXPECT_EQ(m_Journal.back(), "b frame");
}

TEST_F(SceneTest, UnloadingSparesWhatIsKept) {
    const Ref<Recorder> kept = AddRecorder("kept");
    const Ref<Recorder> other = AddRecorder("other");
    kept->Object().KeepAcrossScenes();
    Scene::Current().Unload();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
    // With false, the unloading takes the kept objects too.
    Scene::Current().Unload(false);
    EXPECT_FALSE(kept);
}

TEST_F(SceneTest, APrototypeCanBeReadButNeverLives) {
    // The prototype is built with its scale and its Recorder, but its component gets no step, not
    // even "created", and a search of the scene does not find it.
    const TemplateOf<Recorder> crate("crate", [&](SceneObject& object) {
        object.SetLocalScale(3);
        object.Add<Recorder>(m_Journal);
    });
    EXPECT_EQ(crate.Prototype().Object().LocalScale(), Vec3(3));
    Frames();
    EXPECT_THAT(m_Journal, IsEmpty());
    EXPECT_EQ(Scene::Find<Recorder>(true), nullptr);
}

TEST_F(SceneTest, ATemplateThatFailsHalfWayLeavesNothingBehind) {
    const Template broken("broken", [&](SceneObject& object) {
        // The part already hangs under the new object when the build throws, so both have to be
        // taken back.
        AddRecorder("part", &object);
        throw std::runtime_error("no model");
    });
    EXPECT_THROW(broken.Instantiate(), std::runtime_error);
    // What is built next in the same frame brings none of it to life.
    AddRecorder("next").Object().Destroy();
    Frames();
    // A line starting with "part" would mean that the leftover child had been started along with
    // the next object.
    EXPECT_THAT(m_Journal, testing::Each(testing::StartsWith("next ")));
    EXPECT_THAT(Scene::Current().Objects(), IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({5, 0, 0});

    // A quarter turn about y takes +z to +x.
    child.SetParent(&parent);
    // The child is 4 along x from the parent. Turned back by the quarter turn that is 4 along z,
    // and the parent's scale of 2 halves it to 2.
    EXPECT_LT(glm::distance(child.LocalPosition(), {0, 0, 2}), 1e-5f);
    parent.SetPosition({1, 7, 0});
    EXPECT_LT(glm::distance(child.Position(), {5, 7, 0}), 1e-5f);
}

TEST_F(SceneTest, AChildOfAParentScaledToNothingIsPlacedWithoutNaN) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetLocalScale(0);
    SceneObject& child = parent.AddChild("child");
    // Finding the local position means undoing the parent's scale, and a division by 0 would give
    // infinities or NaN.
    child.SetPosition(c_One);
    EXPECT_FALSE(glm::any(glm::isnan(child.Position())));
}

TEST(LookRotationTest, LooksEvenStraightUpOrDownAndAheadAlongNoDirection) {
    EXPECT_EQ(LookRotation(c_Zero), c_NoRotation);
    // Straight up and down, the world's up gives no sideways to turn by.
    for (const Vec3 direction : {c_Up, -c_Up, c_Right}) {
        // The rotation must take the forward direction onto the one asked for.
        EXPECT_LT(glm::distance(LookRotation(direction) * c_Forward, direction), 1e-5f)
            << direction.x << " " << direction.y << " " << direction.z;
    }
}

TEST_F(SceneTest, AnObjectCannotBecomeItsOwnAncestor) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child");
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
    // The refused calls must leave the links as they were, without a loop in the tree.
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(SceneTest, AnEventSurvivesWhatItsHandlersDo) {
    auto event = std::make_unique<Event<int>>();
    auto first = std::make_unique<Referable>();
    auto second = std::make_unique<Referable>();
    const Referable third;
    // While the event is being raised, the first handler destroys its own owner and the second
    // one's, adds a further handler and at last destroys the event itself.
    event->Subscribe(first.get(), [&](int) {
        first.reset();
        second.reset();
        event->Subscribe(&third, [&](int) { m_Journal.emplace_back("late"); });
        event.reset();
    });
    event->Subscribe(second.get(), [&](int) { m_Journal.emplace_back("ownerless"); });
    event->Subscribe(&third, [&](int value) { m_Journal.push_back(std::to_string(value)); });

    event->Raise(7);
    // The second handler is skipped as its owner is gone, and the late one as it came during the
    // raising. The third still gets its 7, though the event no longer exists.
    EXPECT_THAT(m_Journal, ElementsAre("7"));
}

struct Scripted : Component {
    void OnDisabled() override {
        // The callback is swapped for an empty one before it runs, so it runs once, even if the
        // object is switched off again from inside it.
        std::exchange(whenDisabled, [] {})();
    }

    Callback whenDisabled = [] {};
};

TEST_F(SceneTest, AChildIsSwitchedOffThoughASiblingsStepMovesOthersAway) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& first = parent.AddChild("first");
    SceneObject& second = parent.AddChild("second");
    // The mover stands third of four children. When it takes the first two away, the last moves
    // from place 3 to place 1, and a plain loop by index would end without reaching it.
    parent.AddChild("mover").Add<Scripted>().whenDisabled = [&] {
        first.SetParent(nullptr);
        second.SetParent(nullptr);
    };
    const Recorder& last = AddRecorder("last", &parent);

    parent.SetActive(false);
    EXPECT_FALSE(last.IsRunning());
}

TEST_F(SceneTest, WhatALastStepPutsUnderAnObjectThatIsGoingGoesToo) {
    SceneObject& going = SceneObject::Create("going");
    SceneObject& adopted = SceneObject::Create("adopted");
    // The adopted object comes under the other one while that is already being destroyed, and has
    // to go in the same frame.
    going.Add<Scripted>().whenDisabled = [&] { adopted.SetParent(&going); };
    going.Destroy();
    Frames();
    EXPECT_THAT(Scene::Current().Objects(), IsEmpty());
}

TEST_F(SceneTest, AComponentAddedToAnObjectThatIsGoingNeverComesToLife) {
    SceneObject& object = SceneObject::Create("going");
    object.Add<Scripted>().whenDisabled = [&] { object.Add<Recorder>(m_Journal); };
    object.Destroy();
    // A second frame would show a Recorder that was started late.
    Frames(2);
    EXPECT_THAT(m_Journal, IsEmpty());
}

TEST_F(SceneTest, AStepThatRenamesItsObjectAndFailsIsLoggedUnderTheNewName) {
    // Text this long is kept outside the string object, so renaming may free the old characters. A
    // name noted before the step without copying it could then no longer be read.
    SceneObject& object = SceneObject::Create("a name that is too long to be kept in place");
    object.Add<Scripted>().whenDisabled = [&] {
        object.SetName("another name that is too long to be kept in place");
        throw std::runtime_error("broken");
    };
    object.SetActive(false);
    EXPECT_THAT(TakeErrors(), ElementsAre(object.Name() + ": broken"));
}

}  // namespace
