/*
 * Assembles the two pop-ups that end a level and hands their texts, buttons and holders to the
 * fields of the win and fail panels. Children go onto the panel's own object in the order they are
 * to be stacked, so moving a call moves its row. The reward rows also record their holders in the
 * panel's lists, which the coin's origin and the multiply button then build on, so the rows must
 * come first. Amounts start at "0" or empty.
 */
#include "Scenes/Interface/ResultScreens.h"

#include "Engine/Canvas/VerticalLayout.h"
#include "Scenes/Interface/Widgets.h"

using namespace Theme;
using namespace Velmora::UI;
using namespace Widgets;

namespace {

void Trophy(SceneObject& window) {
    SceneObject& stage = Showcase(window, "icon_trophy", 330, Palette::c_AdButton);
    struct Star {
        Vec2 position;
        float size;
        float tilt;
    };
    for (const Star& star : {Star{{-250, 0}, 150, 16}, Star{{250, 0}, 150, -16}}) {
        Picture(stage, "icon_star", {star.position, Vec2(star.size)}).Object().Rotate({0, 0, star.tilt});
    }
}

// Returns the amount.
Text& RewardRow(SceneObject& window, std::string name, const std::string& icon, std::vector<Ref<UIRect>>& holders) {
    SceneObject& row = Element(window, std::move(name), {.size = {460, 150}});
    // A row's holder comes first in its list. The soda's list gets a second one from
    // MultiplyButton, for the pill on the button.
    holders.emplace_back(row.Require<UIRect>());
    Background(row, "panel_inset");
    Picture(row, icon, {{-88, 0}, Vec2(120)});
    return Label(row, "0", 92, {{74, 2}, {200, 120}});
}

void MultiplyButton(WinPanel& panel) {
    const PricedButton offer = PriceButton(panel.Object(), "MultiplyButton", "", ButtonColor::Orange, {});
    SceneObject& face = *offer.button.m_Button->m_Face;
    Picture(face, "icon_ad", {{84, 9}, Vec2(92), Anchor::c_Left});
    panel.m_MultiplyRewardsButton = offer.button;
    panel.m_MultiplierText = offer.caption;
    panel.m_MultipliedCurrencyText = offer.price;

    // The pill straddles the button's top edge: its centre is 18 above it, so with a height of 76
    // it reaches from 20 below to 56 above. Its right end, 124 - 90 = 34 from the side, lines up
    // with that of the price tag.
    const Counter soda =
        CounterPill(face, "MultipliedSoda", "icon_soda", {{-124, 18}, {180, 76}, Anchor::c_TopRight});
    panel.m_MultipliedSodaText = soda.text;
    panel.m_SodaTextHolders.emplace_back(soda.object.Require<UIRect>());
}

SceneObject& FailReasonView(SceneObject& window, std::string name, const std::string& picture,
                            std::string_view text) {
    SceneObject& view = Element(window, std::move(name), {.size = {700, 430}});
    Picture(view, "glow", {{0, 50}, Vec2(560)}, Palette::c_RedSquad.WithAlpha(0.4f));
    Picture(view, picture, {{0, 56}, {360, 300}}).m_KeepsAspect = true;
    Paragraph(view, text, {{0, 50}, {700, 80}, Anchor::c_Bottom}, 56);
    return view;
}

SceneObject& ReviveOffers(FailPanel& panel) {
    SceneObject& offers = Element(panel.Object(), "ReviveButtons", {.size = c_OfferButton});
    offers.Add<VerticalLayout>().m_Spacing = c_StackSpacing;

    const PricedButton paid =
        PriceButton(offers, "ReviveButton", "Revive", ButtonColor::Green, {.size = c_OfferButton});
    panel.m_ReviveButtonCash = paid.button;
    panel.m_CostText = paid.price;

    const PricedButton free =
        PriceButton(offers, "ReviveAdButton", "Revive", ButtonColor::Orange, {.size = c_OfferButton}, "icon_ad");
    // A price tag starts out as "0", which would otherwise show here, as no field of the panel
    // keeps this text.
    free.price.SetText("Free");
    panel.m_ReviveButtonRV = free.button;
    return offers;
}

}  // namespace

WinPanel& BuildWinScreen() {
    auto& panel = StackedPopUp<WinPanel>("WinPanel", "Victory!", "ribbon_gold");
    SceneObject& window = panel.Object();
    Trophy(window);
    Paragraph(window, "Level complete", {.size = {700, 70}}, 56);

    panel.m_CurrencyTexts = {RewardRow(window, "CoinReward", "icon_coin", panel.m_CurrencyTextHolders)};
    panel.m_SodaTexts = {RewardRow(window, "SodaReward", "icon_soda", panel.m_SodaTextHolders)};
    // A point without size at the centre of the coin's picture, which RewardRow also puts 88 left
    // of the middle. The call to front() needs the holder that the coin row has just added.
    panel.m_FloatingCashOrigin =
        Element(panel.m_CurrencyTextHolders.front()->Object(), "CoinOrigin", {{-88, 0}}).Require<UIRect>();

    // An empty row that adds space above the multiply button, whose soda pill rises 56 over its
    // top edge.
    Element(window, "Gap", {.size = {0, 14}});
    MultiplyButton(panel);
    panel.m_NextLevelButton = TextButton(window, "NextButton", "Next", ButtonColor::Green, {});
    panel.m_OpenMetaButton = TextButton(window, "WinMenuButton", "Continue", ButtonColor::Green, {});
    return panel;
}

FailPanel& BuildFailScreen() {
    auto& panel = StackedPopUp<FailPanel>("FailPanel", "Level Failed", "ribbon_red");
    SceneObject& window = panel.Object();
    SceneObject& outOfTime = FailReasonView(window, "OutOfTime", "icon_clock", "Time has run out!");
    // Both reasons have a view in the same stack. With this one off, the panel starts out showing
    // the fallen commander, which belongs to out_of_slots.
    outOfTime.SetActive(false);
    panel.m_FailReasonPanelDatas = {
        {FailReason::out_of_slots,
         FailReasonView(window, "OutOfHealth", "icon_heart_broken", "Your commander has fallen!")},
        {FailReason::out_of_time, outOfTime},
    };
    // One holder carries both offers, so they can be shown or hidden together.
    panel.m_ReviveButtons = ReviveOffers(panel);
    panel.m_RetryButton =
        TextButton(window, "RetryButton", "Retry", ButtonColor::Blue, {.size = c_OfferButton}, "icon_restart");
    return panel;
}
