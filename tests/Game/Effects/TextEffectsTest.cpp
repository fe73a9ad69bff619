/*
 * Drives the on-screen text effects through simulated time and checks what they show, how long
 * they stay and which sounds they play. The fixture supplies a canvas panel with hand-built
 * templates, each a name and a function that fills a new object, so a test can count how many
 * objects were really built. The usual pattern is to emit, play a stretch of time and then read
 * text, scale, colour or activity. Several checks sit just before and just after a deadline, so
 * changing one duration shifts the meaning of the steps that follow it.
 */
#include "Engine/Input/InputQueue.h"
#include "Engine/Physics/SphereCollider.h"
#include "Game/Core/AudioManager.h"
#include "Game/Effects/ComboEffectsUI/ComboEffectTester.h"
#include "Game/Effects/EffectsTest.h"
#include "Game/Effects/InGameMessage/InGameMessageManager.h"
#include "Game/Effects/InGameMessage/InGameMessageTest.h"
#include "Game/Effects/MessageBoxSize.h"
#include "Game/Effects/PulsingTextUIFX.h"
#include "Support/SoundLog.h"

using testing::ElementsAre;
using Velmora::Core::AudioManager;

namespace {

class TextEffectsTest : public EffectsTest {
protected:
    TextEffectsTest() {
        // The clips carry the names that the tests later look for in the sound log, so renaming
        // one here breaks those expectations.
        Make<AudioManager>([](AudioManager& audio) {
            for (const char* name : {"Flame", "Combo"}) audio.m_AudioClips.push_back({name, AudioClip::Load(name)});
        });
        AudioManager::SetSoundOn(true);
        // No one-shot is heard in a run's first moment.
        Play(0.1);
    }

    RisingTextPanel& MakeRisingTexts() {
        auto& panel = m_Canvas.AddChild("Panel").Add<RisingTextPanel>();
        panel.mRisingTextUifxTemplate = {"Rising", [](SceneObject& object) {
                                             auto& effect = object.Add<RisingTextUIFX>();
                                             effect.m_Text = AddText(object);
                                             // A straight fade from 1 to 0 makes the expected
                                             // alpha simply the share of the life that is left,
                                             // 0.5 at half time.
                                             effect.m_FadeCurve = Curve::Linear({{0, 1}, {1, 0}});
                                         }};
        return panel;
    }

    ComboPanel& MakeCombos() {
        auto& panel = m_Canvas.AddChild("Panel").Add<ComboPanel>();
        panel.m_CheerTexts = {"Good", "Great"};
        panel.mComboUifxTemplate = {"Combo", [](SceneObject& object) {
                                        auto& combo = object.Add<ComboUIFX>();
                                        combo.m_ComboText = AddText(object);
                                        combo.m_RewardText = AddText(object);
                                        combo.m_CheerText = AddText(object);
                                        // This transform belongs to a text of its own, while the
                                        // next three reuse the rects of the texts set above, so
                                        // its scale can be checked apart from theirs.
                                        combo.m_ComboTransform = AddText(object).Rect();
                                        combo.m_ComboAmountTransform = combo.m_ComboText->Rect();
                                        combo.m_RewardTransform = combo.m_RewardText->Rect();
                                        combo.m_CheerTransform = combo.m_CheerText->Rect();
                                        combo.m_ComboParticles = object.Add<ParticleSystem>();
                                        combo.m_CheerParticles = object.Add<ParticleSystem>();
                                    }};
        return panel;
    }

    // Taking the sounds also empties the log, so each round of a loop sees just what it caused. As
    // a member it is built before the constructor's body plays its first moment.
    SoundLog m_Sounds;
};

TEST_F(TextEffectsTest, ATextRisesFadesAndIsReusedAsNew) {
    auto& panel = MakeRisingTexts();
    // The second label has to go through the same steps as the first, which shows that a reused
    // object carries over neither its faded colour nor its raised position.
    for (const char* label : {"+1", "x2"}) {
        panel.EmitText(label, c_Ahead, 0);
        const auto& effect = *Scene::Find<RisingTextUIFX>();
        EXPECT_FALSE(effect.m_Text->IsEnabled());

        Play(0.5);
        EXPECT_EQ(effect.m_Text->GetText(), label);
        EXPECT_NEAR(effect.m_Text->m_Color.a, 0.5f, 0.02f);
        // The whole rise is 0.15 of 960, or 144, and half of it is done after half a second: 480 +
        // 72 = 552.
        EXPECT_NEAR(effect.Object().Position().y, 480 + 0.15f * 960 / 2, 2);
        Play(0.55);
        EXPECT_EQ(CountActive<RisingTextUIFX>(), 0u);
    }
    // Two texts were emitted but one object was built, so the second came from the first one's
    // object.
    EXPECT_EQ(CountMade<RisingTextUIFX>(), 1u);
}

TEST_F(TextEffectsTest, TheCounterBurnsFromTenAndAShowingCancelsItsHiding) {
    auto& counter = m_Canvas.AddChild("Counter").Add<PulsingTextUIFX>();
    counter.m_Text = AddText(counter.Object());
    // The flame loops so that it can still be found playing 0.8 seconds after it was lit.
    counter.m_Particles = Make<ParticleSystem>([](ParticleSystem& flame) { flame.m_Loops = true; });
    counter.m_PulseScaleMin = 2;
    counter.m_PulseScaleMax = 4;
    const SceneObject& label = counter.m_Text->Object();

    const struct {
        int value;
        const char* text;
        bool burns;
        float scale;
    } cases[] = {{9, "9", false, 1}, {10, "10", true, 3}, {-1, "?", false, 1}};
    for (const auto& [value, text, burns, scale] : cases) {
        // Hiding takes up to 0.31 seconds, as the end of the test shows, so showing the counter
        // again after 0.1 lands in the middle of it. Were the hiding not cancelled, the label
        // would be inactive 0.8 seconds later.
        counter.DisableText();
        Play(0.1);
        counter.EnabletText(value, c_Ahead);
        Play(0.8);
        EXPECT_TRUE(label.IsActive()) << value;
        EXPECT_EQ(counter.m_Text->GetText(), text);
        EXPECT_EQ(counter.m_Particles->IsPlaying(), burns) << value;
        EXPECT_EQ(m_Sounds.TakeNames(), std::vector<std::string>(burns ? 1 : 0, "Flame")) << value;
        EXPECT_NEAR(label.LocalScale().x, scale, 0.05f) << value;
    }
    counter.DisableText();
    Play(0.31);
    EXPECT_FALSE(label.IsActive());

    counter.EnabletText(3, c_Ahead);
    Play(0.4);
    EXPECT_TRUE(label.IsActive()) << "the next link shows it again once it has been hidden";
    EXPECT_EQ(counter.m_Text->GetText(), "3");
}

TEST_F(TextEffectsTest, ToastsStartInOrderHalfASecondApartAndReuseTheirItems) {
    // No manager exists yet, so this message must do no harm and must not turn up among the toasts
    // read later.
    InGameMessageManager::ShowMessage("nobody listens");
    auto& manager = m_Canvas.Add<InGameMessageManager>();
    manager.m_MessageParent = m_Canvas;
    manager.m_InGameMessageTemplate = {"Toast", [](SceneObject& object) {
                                           object.Add<UIRect>();
                                           auto& item = object.Add<InGameMessageItem>();
                                           item.m_Text = AddText(object);
                                           item.m_CanvasGroup = object.Add<CanvasGroup>();
                                       }};
    const auto showing = [] {
        std::vector<std::string> texts;
        for (const auto& item : Scene::FindAll<InGameMessageItem>()) texts.push_back(item->m_Text->GetText());
        return texts;
    };
    Frames();
    EXPECT_EQ(manager.m_YMove, 48);

    for (const char* message : {"one", "two"}) InGameMessageManager::ShowMessage(message);
    // Both messages were sent together, yet at 0.49 seconds the second is still waiting. At 0.74
    // it has joined the first.
    Play(0.49);
    EXPECT_THAT(showing(), ElementsAre("one"));
    Play(0.25);
    EXPECT_THAT(showing(), ElementsAre("one", "two"));
    EXPECT_NEAR(Scene::Find<InGameMessageItem>()->m_CanvasGroup->m_Alpha, 0.5f, 0.03f);

    Play(1);
    // The earlier toasts are gone by now and the half second since the last start is over, so this
    // one shows at once, without a frame in between.
    InGameMessageManager::ShowMessage("three");
    EXPECT_THAT(showing(), ElementsAre("three"));
    EXPECT_EQ(CountMade<InGameMessageItem>(), 2u);

    Make<InGameMessageTest>();
    Runtime::System<InputQueue>().PressKey('m');
    // Long enough for the key to be read and for the half-second gap after "three" to pass.
    Play(0.6);
    EXPECT_THAT(showing(), testing::Contains(testing::StartsWith("Test Message")));
}

TEST_F(TextEffectsTest, AWideMessageIsMeasuredInTwoLines) {
    Text& style = AddText(m_Canvas);
    style.m_FontSize = 100;
    // The break goes in before the space, which stays at the head of the second line and is
    // measured with it. A short message keeps one line despite its spaces, and a long single word
    // has no place to break.
    const std::pair<const char*, const char*> cases[] = {
        {"Ad not ready", "Ad not ready"},
        {"Marching against stone castles", "Marching against\n stone castles"},
        {"Unbreakablylongsingleword", "Unbreakablylongsingleword"},
    };
    for (const auto& [message, measured] : cases) {
        EXPECT_EQ(MessageBoxSize(style, message), style.PreferredSize(measured) * Vec2(1.4f, 1.2f)) << message;
    }
}

TEST_F(TextEffectsTest, AComboShowsOnlyThePartsThatItHas) {
    auto& panel = MakeCombos();
    // A multi of 7 goes past the two cheers and takes the last one, 1 takes the first and 0 shows
    // none. The pitch follows the multi as well, and the life of the pop-up depends on which parts
    // it has.
    const struct {
        int combo;
        int multi;
        const char* cheer;
        float pitch;
        double seconds;
    } cases[] = {
        {3, 7, "Great", 1.25f, 2.3}, {1, 1, "Good", 1, 2.3}, {0, 1, "Good", 1, 1.15}, {3, 0, "", 0.75f, 2.15}};
    for (const auto& [combo, multi, cheer, pitch, seconds] : cases) {
        panel.EmitComboUI(c_Ahead, combo, 30, multi);
        // Taken before any time is played, so the sound has to start in the call itself.
        const auto sounds = m_Sounds.Take();
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].clip->Name(), "Combo");
        EXPECT_EQ(sounds[0].settings.pitch, pitch);
        const auto& popUp = *Scene::Find<ComboUIFX>();
        EXPECT_EQ(popUp.m_CheerText->GetText(), cheer);
        EXPECT_EQ(popUp.m_RewardText->GetText(), "+30");

        Play(0.5);
        EXPECT_EQ(popUp.m_ComboTransform->Object().LocalScale().x > 0, combo > 0);
        // With the 0.5 already played this stops 0.02 before the end, and the next step goes 0.06
        // past it. For 2.3 seconds the pop-up is active at 2.28 and gone at 2.36.
        Play(seconds - 0.52);
        EXPECT_TRUE(popUp.Object().IsActive()) << seconds;
        Play(0.08);
        EXPECT_FALSE(popUp.Object().IsActive()) << seconds;
    }
}

TEST_F(TextEffectsTest, TheComboTesterCountsHitsUntilAPause) {
    auto& tester = Make<ComboEffectTester>();
    tester.m_ComboPanel = MakeCombos();
    tester.m_RisingTextPanel = MakeRisingTexts();
    // Gives the taps at the middle of the screen something to hit. The tap in the corner misses
    // it.
    Make<SphereCollider>().Object().SetPosition(c_Ahead);
    const auto rewardOfATap = [&] {
        Tap({270, 480});
        // Relies on the pop-up of the latest tap being the panel's last child.
        return tester.m_ComboPanel->Object().Children().back()->Require<ComboUIFX>().m_RewardText->GetText();
    };

    EXPECT_EQ(rewardOfATap(), "+10");
    // A miss neither counts nor breaks the run: the next hit pays 20, not 10 or 30.
    Tap({5, 5});
    EXPECT_EQ(rewardOfATap(), "+20");
    Play(2.1);
    EXPECT_EQ(rewardOfATap(), "+0");
}

}  // namespace
