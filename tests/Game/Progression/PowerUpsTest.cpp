/*
 * Puts a panel of two power-up slots through clicks, played time and fake ads, then checks what
 * the button shows and what the host is told. The fixture wires the slots by hand while it makes
 * the panel, and its references to one slot, its button and its shop are looked up from that
 * panel. Each test calls Initialize before it clicks, which hands over counts and level and routes
 * use requests, purchases and coin queries to the fixture's own fields. Look then boils the
 * button's groups and texts down to one short string that a test can compare.
 */
#include "Game/Progression/PowerUpSystem/PowerUpsPanel.h"
#include "ProgressionTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum PowerUpType;

namespace {

class PowerUpsTest : public ProgressionTest {
protected:
    PowerUpsTest() {
        // The event belongs to the class and not to a slot, so this one subscription hears the
        // pop-ups of both slots, in order.
        PowerUpUI::PowerUpPopUpOpenStatus.Subscribe(&m_Panel,
                                                    [this](bool isOpen) { m_PopUpStatus.push_back(isOpen); });
    }

    // Each part sits on an object of its own, so switching one off leaves the others as they were.
    // Pop-ups and guides start inactive, and have to be shown by the code under test.
    static PowerUpUI& BuildSlot(SceneObject& panel, PowerUpType type) {
        auto& slot = panel.AddChild("Slot").Add<PowerUpUI>();
        slot.m_Type = type;
        // The tests count on these figures: the slot opens at level 5, a claim grants 2, and 100
        // coins or one ad buy 3.
        slot.m_UnlockLevel = 5;
        slot.m_UnlockCount = 2;
        slot.m_PurchaseCost = 100;
        slot.m_PurchaseCount = 3;

        auto& button = *(slot.m_PowerUpButton = Part<PowerUpButton>());
        auto& shop = *(slot.m_PurchasePopUp = Part<PowerUpPurchasePopUp>(false));
        auto& unlock = *(slot.m_UnlockPopUp = Part<PowerUpUnlockPopUp>(false));
        unlock.m_IconTransform = Part<UIRect>();
        for (auto* part :
             {&button.m_Button, &shop.m_Button, &shop.m_RVButton, &shop.m_CloseButton, &unlock.m_Button}) {
            *part = ButtonPart();
        }
        for (auto* part : {&button.m_CountText, &button.m_LockedText, &shop.m_CostText, &shop.m_CountText,
                           &unlock.m_CountText}) {
            *part = Part<Text>();
        }
        // All the groups start switched off, so whatever Look finds active was switched on by the
        // panel or the slot.
        for (auto* part : {&button.m_CountObj, &button.m_PurchaseObj, &button.m_UnlockedObj, &button.m_LockedObj,
                           &button.m_GreyOutObj}) {
            (*part = Group())->SetActive(false);
        }
        for (auto* part : {&slot.m_OnboardingPanel, &slot.m_DescriptionPanel}) {
            auto& guide = *(*part = Part<PowerUpGuideUI>(false));
            guide.m_CanvasGroup = guide.Object().Require<CanvasGroup>();
            // Starting at 0 means that an alpha of 1 after a claim must come from the guide's own
            // fade.
            guide.m_CanvasGroup->m_Alpha = 0;
        }
        return slot;
    }

    // The panel takes a level counted from 0 while the tests speak of the level shown: a
    // shownLevel of 5 is passed as 4, and that opens a slot whose m_UnlockLevel is 5. The data is
    // uneven on purpose: can_picker has a count but no slot, and extra_slot has a slot but no
    // count.
    void Initialize(int count, int shownLevel) {
        m_Panel.Initialize(
            {{extra_box, count}, {can_picker, 9}}, shownLevel - 1,
            [this](PowerUpUI&, auto answer) { m_Answers.push_back(answer); },
            [this](int price, int amount, PowerUpType) { m_Purchases.emplace_back(price, amount); },
            [this] { return m_Coins; });
    }

    // The order of the checks matters, as a lock outranks grey and grey outranks the offer. An
    // empty slot gives "buy", and a count left visible beside the offer would give "buy and 0" and
    // fail the comparison.
    std::string Look() const {
        if (m_Button.m_LockedObj->IsActive()) return "locked " + m_Button.m_LockedText->GetText();
        if (m_Button.m_GreyOutObj->IsActive()) return "grey";
        // An empty slot offers to buy, and shows no count beside the offer.
        const std::string count = m_Button.m_CountText->Object().IsActive() ? m_Button.m_CountText->GetText() : "";
        if (m_Button.m_PurchaseObj->IsActive()) return count.empty() ? "buy" : "buy and " + count;
        return count;
    }

    PowerUpsPanel& m_Panel = Make<PowerUpsPanel>([](PowerUpsPanel& panel) {
        BuildSlot(panel.Object(), extra_box);
        BuildSlot(panel.Object(), extra_slot);
    });
    // The slot is looked up in m_Panel, and the button and shop through m_Slot, so these members
    // must stay declared in this order.
    PowerUpUI& m_Slot = *m_Panel.GetPowerUpUI(extra_box);
    PowerUpButton& m_Button = *m_Slot.m_PowerUpButton;
    PowerUpPurchasePopUp& m_Shop = *m_Slot.m_PurchasePopUp;
    FakeAdsLayer& m_Ads = Kits::HandIn<FakeAdsLayer>();
    std::vector<std::function<void(bool)>> m_Answers;
    std::vector<std::pair<int, int>> m_Purchases;
    std::vector<bool> m_PopUpStatus;
    int m_Coins = 0;
};

// Level 5 already opens a slot set to 5. An unlock level of -1 keeps the slot locked even at level
// 99, with no level in the text. A count of -1 past the unlock level reads as empty, and brings up
// no pop-up.
TEST_F(PowerUpsTest, ASlotUnlocksByLevel) {
    struct Case {
        int unlockLevel;
        int level;
        int count;
        std::string look;
    };
    for (const auto& [unlockLevel, level, count, look] :
         {Case{5, 4, 3, "locked Lv 5"}, Case{5, 5, 0, "buy"}, Case{-1, 99, 3, "locked "}, Case{5, 6, -1, "buy"},
          Case{5, 6, 3, "3"}}) {
        m_Slot.m_UnlockLevel = unlockLevel;
        Initialize(count, level);
        EXPECT_EQ(Look(), look);
        // An empty slot must stay clickable, because that click opens the shop.
        EXPECT_EQ(CanClick(m_Button.m_Button), !look.starts_with("locked")) << look;
    }
    EXPECT_THAT(m_PopUpStatus, IsEmpty());
}

// A slot without data reads -1, yet adding 3 to it gives 3 and not 2. The box goes from 2 to 5,
// and what is added to can_picker is dropped because no slot holds that type.
TEST_F(PowerUpsTest, ThePanelKeepsCountsByType) {
    Initialize(2, 6);
    EXPECT_EQ(m_Panel.GetPowerUpCount(extra_slot), -1);
    for (PowerUpType type : {extra_slot, can_picker, extra_box}) m_Panel.AddPowerUp(type, 3);
    EXPECT_EQ(m_Panel.GetPowerUpCount(can_picker), 0);
    EXPECT_THAT(m_Panel.GetPowerUpData(), ElementsAre(PowerUpData(extra_slot, 3), PowerUpData(extra_box, 5)));
}

// A count of -1 at exactly the unlock level means that the starting count is still to be claimed,
// so the unlock pop-up comes up by itself.
TEST_F(PowerUpsTest, AClaimGrantsTheStartingCountAndAGuideUntilTheFirstUse) {
    Initialize(-1, 5);
    Play(0.5);
    EXPECT_EQ(m_Slot.m_UnlockPopUp->m_CountText->GetText(), "x2");
    Click(m_Slot.m_UnlockPopUp->m_Button);
    // The second click must not grant again: the count ends at 2, not 4.
    Click(m_Slot.m_UnlockPopUp->m_Button);
    Play(1.1);
    EXPECT_EQ(Look(), "2");
    EXPECT_THAT(m_PopUpStatus, ElementsAre(true, false));
    EXPECT_THAT(m_Purchases, IsEmpty());
    EXPECT_FALSE(m_Slot.m_UnlockPopUp->IsActive());
    EXPECT_EQ(m_Slot.m_OnboardingPanel->m_CanvasGroup->m_Alpha, 1);

    Click(m_Button.m_Button);
    Play(0.6);
    EXPECT_FALSE(m_Slot.m_OnboardingPanel->IsActive());
}

// While a request is unanswered a further click asks nothing, so one answer is stored after two
// clicks. A refusal leaves the count at 2 and lets the slot ask again.
TEST_F(PowerUpsTest, AUseAwaitsTheHostsAnswer) {
    m_Slot.m_IsSingleUse = true;
    Initialize(2, 6);
    Click(m_Button.m_Button);
    Click(m_Button.m_Button);
    ASSERT_EQ(m_Answers.size(), 1u);
    m_Answers[0](false);
    EXPECT_EQ(Look(), "2");

    Click(m_Button.m_Button);
    Play(1);
    EXPECT_TRUE(m_Slot.m_DescriptionPanel->IsActive()) << "the earlier fade-out must not switch it off";
    // A single-use slot turns grey once its use is granted, although one power-up is left.
    m_Answers.at(1)(true);
    Play(1);
    EXPECT_EQ(Look(), "grey");
    EXPECT_EQ(m_Slot.GetCount(), 1);
    EXPECT_FALSE(CanClick(m_Button.m_Button) || m_Slot.m_DescriptionPanel->IsActive());
}

// Here the answer arrives inside the click itself, so the button's way down and its way back up
// start almost together. It must still end at full scale.
TEST_F(PowerUpsTest, TheButtonComesBackUpWhenTheHostAnswersAtOnce) {
    Initialize(2, 6);
    m_Slot.OnUse = [](PowerUpUI&, const auto& answer) { answer(true); };
    Click(m_Button.m_Button);
    Play(1);
    EXPECT_EQ(Look(), "1");
    EXPECT_EQ(m_Button.Object().LocalScale(), c_One);
}

// 99 coins fall one short of the price, and a ready ad does not turn the price white. With 100
// coins the ad is not offered even though one is ready.
TEST_F(PowerUpsTest, OnlyCoinsMakeThePriceAffordable) {
    struct Case {
        int coins;
        bool isAdReady;
        bool offersAd;
        bool sells;
    };
    for (const auto& [coins, isAdReady, offersAd, sells] :
         {Case{99, true, true, false}, Case{99, false, false, false}, Case{100, true, false, true}}) {
        m_Coins = coins;
        m_Ads.isReady = isAdReady;
        Initialize(0, 6);
        Click(m_Button.m_Button);
        EXPECT_EQ(CanClick(m_Shop.m_RVButton), offersAd);
        EXPECT_EQ(m_Shop.m_CostText->m_Color, sells ? c_White : c_Red);
        Click(m_Shop.m_Button);
        // The fixture never lowers m_Coins, so a second sale would be affordable. The single
        // purchase recorded at the end shows that the shop itself refuses it.
        Click(m_Shop.m_Button);
        Play(1);
        EXPECT_EQ(Look(), sells ? "3" : "buy");
        EXPECT_EQ(m_Shop.IsActive(), !sells);
    }
    EXPECT_THAT(m_Purchases, ElementsAre(std::pair(100, 3)));
}

// An ad closed early pays nothing and takes the ad button away until the shop is opened again.
TEST_F(PowerUpsTest, AnAdPaysOnlyWhenWatchedToTheEnd) {
    Initialize(-1, 6);
    Click(m_Button.m_Button);
    Click(m_Shop.m_RVButton);
    m_Ads.CloseEarly();
    EXPECT_FALSE(CanClick(m_Shop.m_RVButton));
    Click(m_Shop.m_CloseButton);

    Click(m_Button.m_Button);
    Click(m_Shop.m_RVButton);
    m_Ads.WatchToTheEnd();
    EXPECT_EQ(Look(), "3");
    // A price of -1 tells the host that an ad paid and not coins.
    EXPECT_THAT(m_Purchases, ElementsAre(std::pair(-1, 3)));
    EXPECT_THAT(m_Ads.placements, ElementsAre("rv_booster_extra_box", "rv_booster_extra_box"));
    EXPECT_THAT(m_PopUpStatus, ElementsAre(true, false, true, false));
}

}  // namespace
