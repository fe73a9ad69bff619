/*
 * Tests the effects that fly over the screen: coins moving into a counter, spinning icons, message
 * banners and hit bursts. The fixture registers the coin with the pool and places the counter, and
 * helpers wire the flight component or the manager before a test starts an effect. Time is then
 * played in steps just before and just after an expected change. Finished coins, banners and
 * sparks are expected to be inactive, which is why active objects are counted.
 */
#include "Engine/Input/InputQueue.h"
#include "Game/Effects/EffectsTest.h"
#include "Game/Effects/FloatingIconAnimationController.h"
#include "Game/Effects/FloatingMoney3D.h"
#include "Game/Effects/InGameLog/GameLogSimpleMessage.h"
#include "Game/Effects/InGameLog/GameLogWithIcon.h"
#include "Game/Effects/InGameLog/InGameVFXExtensions.h"
#include "Game/Effects/InGameLog/InGameVFXManager.h"

using Velmora::InGameVFX::InGameVFXManager;

namespace {

// Empty components that let a test find and count the pooled objects by type.
struct Coin : Component {};
struct Spark : Component {};

class FlightsTest : public EffectsTest {
protected:
    FlightsTest() {
        // Registered with no copies, so coins are made on demand. The counter's position below is
        // the point where flights are expected to land.
        m_Pool.AddObjectToPool(m_Coin, 0);
        m_Counter.Object().SetPosition({500, 900, 0});
    }

    FloatingMoney3D& MakeFlights() {
        return Make<FloatingMoney3D>([&](FloatingMoney3D& flights) {
            flights.moneyTemplate = m_Coin;
            flights.cashTargetUi = m_Counter;
            flights.frontPanelCamera = m_Camera.Object().AddChild("Front").Add<Camera>();
            flights.m_FrontPlaneRawImage = m_Canvas.AddChild("Plane").Add<TextureImage>();
        });
    }

    static void WireBanner(GameLogMessageBase& banner) {
        banner.m_gameLogRectTransform = banner.Object().Add<UIRect>();
        banner.m_gameLogCanvasGroup = banner.Object().Add<CanvasGroup>();
        banner.m_gameLogText = AddText(banner.Object());
    }

    InGameVFXManager& MakeManager() {
        const auto simple = [](SceneObject& object) { WireBanner(object.Add<GameLogSimpleMessage>()); };
        const auto withIcon = [](SceneObject& object) {
            auto& banner = object.Add<GameLogWithIcon>();
            WireBanner(banner);
            banner.m_gameLogImage = object.Add<Image>();
        };
        auto& manager = m_Canvas.Add<InGameVFXManager>();
        // Kept disabled while its list is filled, so that the pool is stocked from the full list
        // once it is enabled again.
        manager.SetEnabled(false);
        manager.m_ObjectsToAddPool = {{"SimpleGameLog", simple},
                                      {"SimpleGameFailedLog", simple},
                                      {"GameLogWithIcon", withIcon},
                                      {"HitBurst", [](SceneObject& object) { object.Add<Spark>(); }}};
        manager.SetEnabled(true);
        manager.m_MoneyUIPos = m_Counter.Object();
        manager.spriteWithNames = {{"Star", Sprite::Load("icon_star")}};
        return manager;
    }

    // The Coin sits on a child, so a test that checks its layer also checks that the change
    // reaches below the root of the copy.
    const Template m_Coin{"Coin", [](SceneObject& object) { object.AddChild("Face").Add<Coin>(); }};
    UIRect& m_Counter = m_Canvas.AddChild("Counter").Add<UIRect>();
};

TEST_F(FlightsTest, CoinsFlyIntoTheCounterAndGetTheirLayerBack) {
    MakeFlights().Create3DFloatingMoneyCall(5, {270, 200, 0}, false, 0, true, nullptr, 5);
    Frames(3);
    ASSERT_EQ(CountActive<Coin>(), 3u);
    // Stays valid after the landing, because the coin is switched off and not destroyed.
    const SceneObject& first = Scene::Find<Coin>()->Object();
    EXPECT_EQ(first.Layer(), FloatingMoney3D::c_FrontPlaneLayer);
    EXPECT_NEAR(first.Position().z, 15, 0.5f);

    // The coins land one after another: three are in flight at first, two after 0.88 seconds and
    // none after 0.98.
    Play(0.88);
    EXPECT_EQ(CountActive<Coin>(), 2u);
    Play(0.1);
    EXPECT_EQ(CountActive<Coin>(), 0u);
    // The flight ends in the world, so its last point is projected to the screen and compared
    // there with the counter, at depth 10.
    EXPECT_LT(glm::distance(m_Camera.WorldToScreen(first.Position()), {500, 900, 10}), 0.01f);
    EXPECT_EQ(first.Layer(), 0);
}

TEST_F(FlightsTest, TheFrontPlaneStaysOnForTheLastOfOverlappingFlightsAndKeepsItsTexture) {
    auto& flights = MakeFlights();
    Frames();
    // Taken after the first frames and compared at the end, to show that the flights did not swap
    // the texture for another.
    const auto texture = flights.m_FrontPlaneRawImage->m_Texture;
    const auto isOn = [&] {
        return flights.frontPanelCamera->IsEnabled() && flights.m_FrontPlaneRawImage->IsRunning();
    };
    EXPECT_FALSE(isOn());

    // The second flight starts half a second later and is over between 1.3 and 1.4 seconds, so the
    // first ends at about 0.9. That end must not switch the plane off under the second.
    for (const float delay : {0.0f, 0.5f}) {
        FloatingMoney3D::Instance()->Create3DFloatingMoneyCall(0, c_Ahead, true, delay, true, nullptr, 0);
    }
    Play(1.3);
    EXPECT_TRUE(isOn());
    Play(0.1);
    EXPECT_FALSE(isOn());
    EXPECT_EQ(flights.frontPanelCamera->m_Target, texture);
}

TEST_F(FlightsTest, AFullLastGroupOfCoinsDoesNotHoldTheFrontPlaneLonger) {
    auto& flights = MakeFlights();
    flights.Create3DFloatingMoneyCall(3, c_Ahead, true, 0, true, nullptr, 0);
    // The plane has to go off between 0.86 and 0.93 seconds. Waiting for one more group, with no
    // coins in it, would keep it on past that.
    Play(0.86);
    EXPECT_TRUE(flights.frontPanelCamera->IsEnabled());
    Play(0.07);
    EXPECT_FALSE(flights.frontPanelCamera->IsEnabled());
}

TEST_F(FlightsTest, AnIconSpinsUntilItIsDisabled) {
    auto& spin = Make<FloatingIconAnimationController>([](auto& made) { made.m_AutoStart = true; });
    // The spin has already been started by m_AutoStart. If this call added a second one, the angle
    // would double, and the icon would face forward after 1.5 seconds instead of backward.
    spin.InitiateRotation();
    Play(1.5);
    EXPECT_LT(glm::distance(spin.Object().Rotation() * c_Forward, -c_Forward), 0.01f);
    spin.SetEnabled(false);
    Frames();
    EXPECT_EQ(spin.Object().Rotation(), c_NoRotation);
}

TEST_F(FlightsTest, ABurstLandsItsCoinsOneByOneAndClearsUp) {
    int landed = 0;
    // The event belongs to the class and not to one manager, so it can be subscribed to before the
    // manager is made.
    InGameVFXManager::OnObjectGotTarget.Subscribe(&m_Pool, [&] { ++landed; });
    MakeManager().CallFloatingVFX(4, 0.5f, c_Ahead);

    Play(1.15);
    EXPECT_EQ(landed, 2);
    Play(0.2);
    EXPECT_EQ(landed, 4);
    EXPECT_EQ(CountActive<Coin>(), 0u);
    // Found only with inactive objects included: the coin is back in the pool, still where it
    // landed.
    EXPECT_LT(glm::distance(Scene::Find<Coin>(true)->Object().Position(), {500, 900, 0}), 0.01f);
    // The object that carried the burst outlives its coins for a while and is then destroyed, not
    // just switched off.
    Play(0.6);
    EXPECT_EQ(CountMade<FloatingObjectVFX>(), 0u);
}

TEST_F(FlightsTest, AMoveCompletesBeforeItsItemsArriveAndADisabledHolderTakesNoCallback) {
    using namespace InGameVFXExtensions;
    std::string heard;
    const Holder holder = CreateFloatingObjects(Make<FloatingObjectVFX>(), "Coin", 2, 1, c_Zero, m_Canvas);
    OnSingleMoveComplete(OnMoveComplete(holder, [&] { heard += "all "; }), [&] { heard += "one "; });
    // Disabling refuses callbacks added from now on, so "ignored" is never heard. Those added
    // before still run, and the move still takes place.
    holder->SetEnabled(false);
    OnMoveComplete(holder, [&] { heard += "ignored "; });

    Move2D(holder, {9, 9}, 0.5f, Ease::Linear);
    Play(0.5);
    // The callback for the whole move comes first, then one for each of the two coins.
    EXPECT_EQ(heard, "all one one ");
    EXPECT_EQ(CountActive<Coin>(), 0u);
}

TEST_F(FlightsTest, ABannerNeedsItsIconAndIsNotCarriedOffByItsLastShowing) {
    auto& manager = MakeManager();
    // Sprite names are matched by case: "star" is not "Star". The failure must not leave a
    // half-filled banner on the screen.
    EXPECT_THAT([&] { manager.ShowGameLogWithIcon("Well done", "star", 1); },
                testing::ThrowsMessage<std::exception>("The name of sprite is not found"));
    EXPECT_EQ(CountActive<GameLogWithIcon>(), 0u);

    // The second round reuses what the first left in the pool. It must reach the same place and
    // full opacity at the same times, so nothing of the first showing may still be moving the
    // banner.
    for (const char* text : {"Well done", "Again"}) {
        manager.ShowGameLogWithIcon(text, "Star", 1);
        const auto& banner = *Scene::Find<GameLogWithIcon>();
        Play(0.8);
        EXPECT_EQ(banner.m_gameLogText->GetText(), text);
        EXPECT_NE(banner.m_gameLogImage->m_Sprite, nullptr);
        EXPECT_EQ(banner.CanvasGroup().m_Alpha, 1);
        EXPECT_EQ(banner.m_gameLogRectTransform->AnchoredPosition(), Vec2(0, 700));
        Play(1.22);
        EXPECT_FALSE(banner.Object().IsActive());
    }
}

TEST_F(FlightsTest, PlainBannersAndHitBurstsComeFromThePoolAndGoBack) {
    auto& manager = MakeManager();
    // The pool is stocked with 15 bursts before one is asked for.
    EXPECT_EQ(CountMade<Spark>(), 15u);
    manager.PlayHitBurstParticle(c_Ahead);
    manager.ShowSimpleGameLog("Missed", 1, true);
    // The key brings up the plain banner with its test text, while the call above, with true, uses
    // the failure banner.
    Runtime::System<InputQueue>().PressKey('a');
    Play(0.9);

    std::vector<std::string> banners;
    for (const auto& banner : Scene::FindAll<GameLogSimpleMessage>()) {
        banners.push_back(fmt::format("{}: {}", banner->Object().Name(), banner->m_gameLogText->GetText()));
    }
    // Compared without order, since the test does not rely on the order in which the scene lists
    // its objects.
    EXPECT_THAT(banners,
                testing::UnorderedElementsAre("SimpleGameFailedLog: Missed", "SimpleGameLog: This is a test"));
    ASSERT_EQ(CountActive<Spark>(), 1u);
    EXPECT_EQ(Scene::Find<Spark>()->Object().Position(), c_Ahead);

    // The burst is over between 0.9 and 1.1 seconds, and the banners are gone by 2.1.
    Play(0.2);
    EXPECT_EQ(CountActive<Spark>(), 0u);
    Play(1);
    EXPECT_EQ(CountActive<GameLogSimpleMessage>(), 0u);
}

}  // namespace
