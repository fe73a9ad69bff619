/*
 * Plays shooter levels as a player would, with taps at screen points, and checks what the game
 * then shows, counts and pays. Open saves a level number and opens the scene on it, so it has to
 * run before Game() is asked for anything. The tests then tap, let game time pass with Play,
 * PlayUntil or Frames, and read the result from the manager, the scene and the screen. A second
 * fixture, run once per level from 0 to 9, checks that each can be won.
 */
#include "Engine/Canvas/Image.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Time.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "Game/ShooterGame/ShooterGameManager.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Scenes/GameScene.h"
#include "Scenes/Shooter/Arena.h"
#include "Scenes/Shooter/WaitingMark.h"
#include "Support/RuntimeTest.h"
#include "Support/SoundLog.h"
#include "playtest/OnScreen.h"

namespace {

using State = ShooterGameManager::GameState;

// Level numbers as they are put into the save, counted from 0.
constexpr int c_Tutorial = 0;
constexpr int c_Pyramid = 1;
constexpr int c_Bridge = 4;
constexpr int c_Hard = 6;
constexpr int c_Boss = 9;
constexpr const char* c_Caption = "Hit every target with a cannonball:\nknocking it over is not enough!";
// Screen points are in pixels with y growing upwards, so this one is high up at the left edge. It
// has to stay clear of targets and buttons, because tests use it for shots that must hit nothing.
constexpr Vec2 c_Sky{20, 700};

class ShooterSceneTest : public RuntimeTest {
protected:
    // The save has to be written after the restart and before the scene opens, which then starts
    // on that level. Coins start at 0, so Coins() later gives just what was earned since. A test
    // may call this repeatedly, each time for a fresh start.
    void Open(int level) {
        Restart();
        Velmora::Core::SaveLoadManager().SaveGameData({.softCurrency = 0, .shooterLevel = level});
        OpenScene(SceneKind::Shooter);
        Play(5);
    }

    static ShooterGameManager& Game() { return *Ref<ShooterGameManager>(Scene::Find<ShooterGameManager>()); }
    static int Coins() { return Game().GetGameData().Get<int>("softCurrency"); }
    // Balls in flight are children of the shooter's object, so the count falls again when a ball
    // is removed.
    static size_t Balls() { return Game().m_Shooter->Object().Children().size(); }
    static Vec2 ScreenPoint(const SceneObject& object) { return Camera::Main()->WorldToScreen(object.Position()); }

    // The wait gives the ball time to land. Tests that need it still in the air call Tap alone.
    void Shoot(const SceneObject& target) {
        Tap(ScreenPoint(target));
        Play(0.4);
    }

    // One ball after the other at the middle of what is left, the newest target first.
    bool ShootUntilWon() {
        // The targets are asked for anew before each shot, since a hit takes them off the list.
        // The limit of 40 shots ends the loop on a level that cannot be cleared, and the state is
        // then not Win.
        for (int shots = 0; shots < 40 && !Game().Targets().empty(); ++shots) Shoot(*Game().Targets().back());
        return Game().GetGameState() == State::Win;
    }
};

TEST_F(ShooterSceneTest, TheTutorialLetsOnlyItsTargetBeShotFirstAndEachTargetPaysOnce) {
    Open(c_Tutorial);
    const auto targets = Game().Targets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_TRUE(OnScreen::Shows(c_Caption));
    SoundLog sounds;
    // While the tip is up, a tap on a target other than targets[1] fires nothing, but a tap on the
    // sky does.
    Tap(ScreenPoint(*targets[0]));
    EXPECT_EQ(Balls(), 0u);
    Tap(c_Sky);
    EXPECT_EQ(Balls(), 1u);
    EXPECT_THAT(sounds.TakeNames(), testing::ElementsAre("Shoot"));

    // Two balls are sent at the same target, the second while the first is still flying, yet it
    // pays its 10 coins once. The three targets together make the 30 checked below.
    Tap(ScreenPoint(*targets[1]));
    Shoot(*targets[1]);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(OnScreen::Shows(c_Caption));

    Shoot(*targets[0]);
    EXPECT_EQ(Game().GetGameState(), State::Started);
    Shoot(*targets[2]);
    EXPECT_EQ(Game().GetGameState(), State::Win);
    EXPECT_EQ(Coins(), 30);

    // Empties the log, so that the check after the tap sees only sounds made since the win.
    sounds.Take();
    Tap(c_Sky);
    EXPECT_THAT(sounds.TakeNames(), testing::IsEmpty());
    TapButton("NextButton");
    EXPECT_TRUE(PlayUntil([] { return Game().Targets().size() == 6; }));
}

TEST_F(ShooterSceneTest, TheTipHidesNoTargetOnAPhoneOrAWideWindow) {
    for (const Vec2i size : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(1200, 700), Vec2i(2560, 1080)}) {
        SCOPED_TRACE(testing::PrintToString(size));
        // Set before Open, so that the level starts at this size instead of being resized while it
        // runs.
        m_Settings.screenSize = size;
        Open(c_Tutorial);
        ASSERT_TRUE(OnScreen::Shows(c_Caption));
        const Bounds2 card =
            TutorialManager::Instance()->m_Text->Object().GetInChildren<Image>()->Rect().ScreenBounds();
        for (const auto& target : Game().Targets()) {
            const float height = target->Require<BoxCollider>().Size().y;
            // Checks three points: the target's position and half its height below and above. A
            // box 2 high is tested at -1, 0 and 1.
            for (const float up : {-0.5f, 0.0f, 0.5f}) {
                const Vec3 point = target->Position() + c_Up * (up * height);
                EXPECT_FALSE(card.Contains(Vec2(Camera::Main()->WorldToScreen(point))));
            }
        }
    }
}

TEST_F(ShooterSceneTest, TapsOnTheInterfaceOrBehindItFireNothingAndMissesAreRemoved) {
    Open(c_Pyramid);
    TapButton("SettingsButton");
    Tap(c_Sky);
    EXPECT_EQ(Balls(), 0u);
    TapButton("SettingsCloseButton");
    EXPECT_EQ(Balls(), 0u);

    // The same tap that did nothing behind the settings fires now, and a second later the ball
    // that hit nothing is gone.
    Play(1);
    Tap(c_Sky);
    EXPECT_EQ(Balls(), 1u);
    Play(1);
    EXPECT_EQ(Balls(), 0u);
}

TEST_F(ShooterSceneTest, ABallInTheAirLeavesWithItsLevel) {
    for (const char* button : {"RestartButton", "HomeButton"}) {
        Open(c_Pyramid);
        Tap(ScreenPoint(*Game().Targets().back()));
        TapButton(button);
        EXPECT_EQ(Balls(), 0u) << button;
        // Two seconds are long enough for a leftover ball to reach a target, so no coins means
        // that it is really gone. Equal counts show that the manager's list and the scene hold the
        // same number of targets.
        Play(2);
        EXPECT_EQ(Coins(), 0) << button;
        EXPECT_EQ(Game().Targets().size(), Scene::FindAll<ShooterGameTarget>().size()) << button;
    }
}

TEST_F(ShooterSceneTest, ATargetKnockedFromItsPlaceWithoutAHitIsMarkedUntilABallTouchesIt) {
    Open(c_Pyramid);
    Play(1);
    const auto targets = Game().Targets();
    const auto marked = [&] {
        std::vector<bool> shown;
        // A target that no longer exists counts as unmarked instead of being read.
        for (const auto& target : targets) shown.push_back(target && target->Require<WaitingMark>().IsShown());
        return shown;
    };
    EXPECT_THAT(marked(), testing::Each(false));

    // The top of the pyramid, pushed off as by another target's fall.
    const Ref<SceneObject> knocked = targets.back();
    knocked->Require<RigidBody>().SetVelocity(c_Right * 4.0f);
    Play(2);
    const WaitingMark& mark = knocked->Require<WaitingMark>();
    ASSERT_TRUE(mark.IsShown());
    const Vec3 markOnScreen = Camera::Main()->WorldToScreen(mark.m_Mark->Position());
    EXPECT_TRUE((Bounds2{{0, 0}, Vec2(Screen::Size())}.Contains(Vec2(markOnScreen))));
    EXPECT_GT(markOnScreen.y, ScreenPoint(*knocked).y);
    EXPECT_FALSE(targets.front()->Require<WaitingMark>().IsShown());

    const Ref<Tumbler> tumbler = knocked->Require<Tumbler>();
    Tap(ScreenPoint(*knocked));
    ASSERT_TRUE(PlayUntil([&] { return tumbler->IsStruck(); }, 2));
    // The mark is given one more frame to follow the strike before it is read.
    Frames();
    EXPECT_FALSE(mark.IsShown());
}

// Nothing in the game reloads a level; a derived class reaches the operation.
struct Reloader : ShooterGameManager {
    // A protected member cannot be called on a plain ShooterGameManager from here, but naming it
    // through Reloader is allowed. Since it is inherited, the pointer still belongs to the base
    // class and so works on any manager. Reloader must therefore not declare a ReloadLevel of its
    // own.
    static bool Reload(ShooterGameManager& game) { return (game.*&Reloader::ReloadLevel)(); }
};

TEST_F(ShooterSceneTest, AReloadedLevelCountsOnlyItsNewCopy) {
    Open(c_Pyramid);
    Tap(c_Sky);
    ASSERT_EQ(Balls(), 1u);
    EXPECT_TRUE(Reloader::Reload(Game()));
    Play(0.02);
    EXPECT_EQ(Balls(), 0u);
    EXPECT_EQ(Game().Targets().size(), Scene::FindAll<ShooterGameTarget>().size());
    EXPECT_TRUE(ShootUntilWon());
}

TEST_F(ShooterSceneTest, ABossLevelTakesNoShotUntilItIsAccepted) {
    Open(c_Boss);
    const size_t count = Game().Targets().size();
    Tap(c_Sky);
    EXPECT_EQ(Balls(), 0u);
    TapButton("BossQuestionOkButton");
    Play(1);
    EXPECT_EQ(Game().Targets().size(), count);
    EXPECT_TRUE(ShootUntilWon());
}

TEST_F(ShooterSceneTest, APlankThatIsShotGetsOutOfTheWay) {
    Open(c_Bridge);
    const Ref<SceneObject> plank = Scene::Find<Velmora::Core::LevelObject>()->Object().Find("Plank");
    // The point is given in the plank's own space, so the aim follows the plank if the level
    // places it elsewhere.
    Tap(Camera::Main()->WorldToScreen(plank->ToWorld({0.8f, 0.15f, -0.5f})));
    Play(1.5);
    EXPECT_FALSE(plank->IsActive());
}

TEST_F(ShooterSceneTest, AStandCastsItsShadowAtItsOwnFoot) {
    Open(c_Bridge);
    const auto objects = Scene::Current().Objects();
    std::vector<Vec2> stands, shadows;
    for (const SceneObject* object : objects) {
        const Vec3 at = object->Position();
        if (object->Name() == "Stand") stands.emplace_back(at.x, at.z);
        if (object->Name() == "StandShadow") shadows.emplace_back(at.x, at.z);
    }
    // Without this, a level with no stands would pass, as two empty lists are equal. The
    // comparison below also needs one shadow per stand, in the same order.
    ASSERT_FALSE(stands.empty());
    EXPECT_EQ(shadows, stands);
}

TEST_F(ShooterSceneTest, AShotCanBeFollowedAllTheWayToTheFarthestTarget) {
    for (const int level : {c_Bridge, c_Hard, c_Boss - 2}) {
        SCOPED_TRACE(level);
        Open(level);
        const Camera& camera = *Camera::Main();
        const auto depthOf = [&](const SceneObject& object) { return camera.WorldToScreen(object.Position()).z; };
        // A target is seen if the first thing on the ray through its middle is the target itself.
        // The walls are masked out, as they would otherwise stop the ray.
        const auto isSeen = [&](const auto& target) {
            const auto seen =
                Physics::Raycast(camera.ScreenRay(ScreenPoint(*target)), 100, ~MaskOf(Arena::c_WallLayer));
            return seen && &seen->collider->Object() == target.Get();
        };
        auto seen = Game().Targets();
        std::erase_if(seen, [&](const auto& target) { return !isSeen(target); });
        // The maximum needs at least one entry, so each level tried here must have a target in
        // plain sight.
        const SceneObject& farthest =
            *std::ranges::max(seen, {}, [&](const auto& target) { return depthOf(*target); });
        const float depth = depthOf(farthest);
        const Ref<ShooterGameTarget> target = farthest.Require<ShooterGameTarget>();
        Tap(ScreenPoint(farthest));
        // Held as a Ref, like the target, because the ball can vanish during the flight. The loop
        // ends once either is gone or the target is hit.
        const Ref<SceneObject> look = Game().m_Shooter->Object().Children().at(0)->Find("Look");

        float smallest = static_cast<float>(Screen::Size().y);
        float deepest = 0;
        // Far longer than any shot flies, so that one which never lands fails instead of running on.
        constexpr double c_LongestFlight = 20;
        const double shot = Time::Now();
        while (look && target && !target->IsHit()) {
            ASSERT_LT(Time::Now() - shot, c_LongestFlight) << "the shot is still flying";
            const Vec3 middle = look->Position();
            const Vec3 edge = middle + camera.Object().Rotation() * c_Right * (look->Scale().x / 2);
            // The ball's width in pixels: its middle and a point half its width to the camera's
            // right are projected and the distance doubled. If they lie 20 pixels apart, the ball
            // is 40 across.
            const float across =
                2 * glm::distance(Vec2(camera.WorldToScreen(middle)), Vec2(camera.WorldToScreen(edge)));
            smallest = std::min(smallest, across);
            // Overwritten each frame, so after the loop it holds the depth at which the ball was
            // last seen.
            deepest = depthOf(*look);
            EXPECT_GE(look->Require<TrailRenderer>().m_Width, look->Scale().x / 2);
            Frames();
        }
        // For a target at depth 12 the ball must have been seen beyond 10. If the loop never ran,
        // the 0 left here fails the check.
        EXPECT_GT(deepest, depth - 2);
        // About 34 pixels of 960.
        EXPECT_GT(smallest / static_cast<float>(Screen::Size().y), 0.035f);
    }
}

TEST_F(ShooterSceneTest, TheSceneryFillsAWideScreenToItsEdgesAndNoMoreIsDrawnThanTheScreenReaches) {
    m_Settings.screenSize = {2560, 1080};
    Open(c_Pyramid);
    // Where each thing of the scenery that is drawn stands on the screen, in shares of its width and height.
    const auto drawn = [] {
        std::vector<Vec2> places;
        const Ref<SceneObject> scenery = Scene::Find<Velmora::Core::LevelObject>()->Object().Find("Scenery");
        for (const auto& model : scenery->GetAllInChildren<ModelRenderer>()) {
            places.push_back(Vec2(Camera::Main()->WorldToScreen(model->Object().Position())) /
                             Vec2(Screen::Size()));
        }
        return places;
    };
    const std::vector<Vec2> opened = drawn();
    // From above the banner at the foot up to the hills on the horizon, each band holds something in the outer
    // eighth of each side.
    for (const float band : {0.1f, 0.3f, 0.5f, 0.7f}) {
        for (const bool isLeft : {true, false}) {
            EXPECT_TRUE(std::ranges::any_of(opened,
                                            [&](Vec2 place) {
                                                // On this screen an eighth is 320 of 2560 pixels.
                                                // Band 0.3 takes heights from 0.3 up to, but not
                                                // including, 0.5.
                                                return (isLeft ? place.x < 0.125f : place.x > 0.875f) &&
                                                       place.y >= band && place.y < band + 0.2f;
                                            }))
                << (isLeft ? "left" : "right") << " side, from " << band;
        }
    }

    m_Runtime->SetScreenSize({540, 960});
    Frames();
    const std::vector<Vec2> narrow = drawn();
    EXPECT_LT(narrow.size() * 2, opened.size());

    m_Runtime->SetScreenSize({2560, 1080});
    Frames();
    // Exact equality: back at the first size, the same things must be drawn at the same places in
    // the same order.
    EXPECT_EQ(drawn(), opened);
}

class ShooterLevelTest : public ShooterSceneTest, public testing::WithParamInterface<int> {
protected:
    // Brings each level to a point where any target may be shot: the boss question is accepted,
    // two seconds pass for things to settle, and the tutorial's one permitted target is shot
    // first.
    ShooterLevelTest() {
        Open(GetParam());
        if (GetParam() == c_Boss) TapButton("BossQuestionOkButton");
        Play(2);
        if (GetParam() == c_Tutorial) Shoot(*Game().Targets()[1]);
    }
};

TEST_P(ShooterLevelTest, StandsStillInViewAndIsWonByTaps) {
    // The hard level, and no other, must have a lit tone that differs from that of a default
    // Lighting.
    EXPECT_EQ(Lighting::Current().m_LitTone != Lighting().m_LitTone, GetParam() == c_Hard);
    for (const auto& target : Game().Targets()) {
        // The upward part of the target's own up axis; above 0.999 the tilt is under about 2.6
        // degrees.
        EXPECT_GT((target->Rotation() * c_Up).y, 0.999f);
        EXPECT_EQ(target->Require<RigidBody>().Velocity(), c_Zero);
        const auto seen =
            Physics::Raycast(Camera::Main()->ScreenRay(ScreenPoint(*target)), 100, ~MaskOf(Arena::c_WallLayer));
        EXPECT_EQ(&seen.value().collider->Object(), target.Get());
    }
    EXPECT_TRUE(ShootUntilWon());
}

TEST_P(ShooterLevelTest, CanStillBeWonOnATallScreenWhenEverythingHasBeenThrownAbout) {
    m_Runtime->SetScreenSize({450, 1050});
    // Each body gets a random direction and a speed of up to 20, then six seconds to come to rest.
    for (const auto& body : Scene::FindAll<RigidBody>()) body->SetVelocity(Random::InsideUnitSphere() * 20.0f);
    Play(6);
    for (const auto& target : Game().Targets()) {
        EXPECT_TRUE((Bounds2{{0, 150}, {450, 900}}.Contains(ScreenPoint(*target))));
    }
    EXPECT_TRUE(ShootUntilWon());
}

// The end of the range is left out, so levels 0 to 9 run and the boss is the last.
INSTANTIATE_TEST_SUITE_P(Campaign, ShooterLevelTest, testing::Range(0, 10));

}  // namespace
