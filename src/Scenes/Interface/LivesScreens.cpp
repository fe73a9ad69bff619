/*
 * Builds the lives counter and the refill pop-up, and gives both to a new LivesManager. Three
 * helpers fill the pop-up in turn with life slots, recovery notes and refill offers. They build
 * the alternatives together, such as the slots and the infinite heart, or the countdown and the
 * full-lives note, and store each in the panel, so that it can switch between them.
 */
#include "Scenes/Interface/LivesScreens.h"

#include "Scenes/Interface/Widgets.h"

using namespace Theme;
using namespace Velmora::UI;
using namespace Widgets;

namespace {

constexpr int c_LifeSlots = 5;

LivesPanel& LivesCounter(SceneObject& counters) {
    // The heart hangs over the pill's end, and lines up with the buttons above it.
    constexpr float c_Overhang = 38;
    // The heart's centre is 16 in from the pill's end and half its width is 62, so it sticks out
    // by 46. The pill moves in by 38 to leave it room.
    const Place place{{c_Margin + c_Overhang + c_Pill.x / 2, c_SecondRow}, c_Pill, Anchor::c_TopLeft};
    constexpr float c_HeartSize = 124;
    // From the pill's left end.
    constexpr float c_HeartX = 16;
    constexpr float c_Gap = 4;
    // Kept from the pill's round end.
    constexpr float c_EndRoom = 8;
    const Counter pill = CounterPill(counters, "LivesCounter", "icon_life", place);
    pill.icon.Rect().SetSize(Vec2(c_HeartSize));
    pill.icon.Rect().SetAnchoredPosition({c_HeartX, 8});
    // The countdown has the room from the heart to the pill's end, so that however long it is it stays clear of
    // the heart.
    const float left = c_HeartX + c_HeartSize / 2 + c_Gap;
    // Left is 16 + 62 + 4 = 82, and right is 8 short of the pill's length. The text is placed from
    // the pill's centre, so its offset comes to (82 - 8) / 2 = 37 whatever that length is.
    const float right = c_Pill.x - c_EndRoom;
    pill.text.m_FontSize = 46;
    pill.text.Rect().SetWidth(right - left);
    pill.text.Rect().SetAnchoredPosition({(left + right - c_Pill.x) / 2, 1});

    auto& panel = pill.object.Add<LivesPanel>();
    panel.m_Button = pill.object.Add<UIButton>();
    WireButton(*panel.m_Button);
    panel.m_LivesText = Label(pill.icon.Object(), "", 52, {{0, -10}, {72, 60}});
    // The pill's own text serves as the countdown, while the number of lives stands on the heart.
    panel.m_TimeToNextLifeText = pill.text;
    return panel;
}

LifeIcon& LifeSlot(SceneObject& row, int index) {
    constexpr float c_Pitch = 134;
    // Centres the row on zero: five slots stand at -268, -134, 0, 134 and 268. The outer icons
    // reach 340, within the row's half width of 365; with a sixth slot they would reach 407.
    const float x = c_Pitch * static_cast<float>(2 * index - (c_LifeSlots - 1)) / 2;
    SceneObject& slot = Element(row, "LifeSlot", {{x, 0}});
    auto& icon = slot.Add<LifeIcon>();
    icon.m_BackgroundImage =
        Picture(slot, "icon_heart_empty", {{0, -10}, Vec2(116)}, c_White.WithAlpha(0.3f)).Rect();
    icon.m_LifeImage = Picture(slot, "icon_life", {{0, 4}, Vec2(144)}).Rect();
    return icon;
}

void LivesDisplay(LivesRefillPanel& panel) {
    SceneObject& row = Element(panel.Object(), "LifeSlots", {.size = {730, 210}});
    Background(row, "panel_inset");
    for (int i = 0; i < c_LifeSlots; ++i) panel.m_ActiveLiveIcons.emplace_back(LifeSlot(row, i));
    panel.m_LivesGroup = row;

    panel.m_InfiniteLivesGroup = Showcase(panel.Object(), "icon_heart_infinite", 260, Palette::c_RedSquad);
    panel.m_InfiniteLivesGroup->SetActive(false);
}

void RecoveryNotes(LivesRefillPanel& panel) {
    SceneObject& countdown = Element(panel.Object(), "NextLife", {.size = {700, 130}});
    Paragraph(countdown, "Next life in", {{-160, 0}}, 56);
    panel.m_LifeTimeCounterText =
        CounterPill(countdown, "Countdown", "icon_clock", {{170, 0}, {270, c_Pill.y}}).text;
    panel.m_LifeTimeCounterGroup = countdown;

    SceneObject& full = Element(panel.Object(), "FullLives", {.size = {700, 110}});
    Picture(full, "icon_check", {{-236, -6}, Vec2(92)});
    Paragraph(full, "Your lives are full!", {{46, -6}}, 56);
    panel.m_FullLivesGroup = full;
}

// A button that reads "heart, amount, price".
PricedButton Offer(SceneObject& window, std::string name, ButtonColor color, const std::string& paidIn) {
    const PricedButton offer = PriceButton(window, std::move(name), "+1", color, {.size = c_OfferButton}, paidIn);
    Picture(*offer.button.m_Button->m_Face, "icon_life", {{130, 14}, Vec2(120), Anchor::c_Left});
    // Narrowed and moved left of the centre, the amount keeps its place between the heart and the
    // price.
    offer.caption.Rect().SetWidth(140);
    offer.caption.Rect().SetAnchoredPosition({-62, 9});
    return offer;
}

void Offers(LivesRefillPanel& panel) {
    const PricedButton paid = Offer(panel.Object(), "RefillButton", ButtonColor::Green, "icon_coin");
    panel.m_RefillButton_Currency = paid.button;
    // The amount text is handed over for this offer alone; the other two keep their "+1" and a
    // fixed "Free".
    panel.m_RefillLivesAmountTexts = {paid.caption};
    panel.m_RefillLivesCostText = paid.price;

    const PricedButton forAd = Offer(panel.Object(), "RefillAdButton", ButtonColor::Orange, "icon_ad");
    forAd.price.SetText("Free");
    panel.m_RefillButton_RV = forAd.button;

    const PricedButton gift = Offer(panel.Object(), "RefillFreeButton", ButtonColor::Blue, "icon_star");
    gift.price.SetText("Free");
    panel.m_RefillButton_Free = gift.button;
    const Place corner{{-16, -14}, Vec2(76), Anchor::c_TopRight};
    panel.m_FreeRefillLeftText =
        Label(Picture(*gift.button.m_Button->m_Face, "badge", corner).Object(), "", 44, {{0, 2}, {52, 52}});
}

LivesRefillPanel& RefillPopUp() {
    auto& panel = StackedPopUp<LivesRefillPanel>("LivesRefillPanel", "Lives");
    panel.m_CloseButton = StackedCloseButton(panel.Object(), "LivesCloseButton");
    LivesDisplay(panel);
    RecoveryNotes(panel);
    Offers(panel);
    return panel;
}

}  // namespace

LivesManager& BuildLives(SceneObject& counters) {
    auto& lives = SceneObject::Create("LivesManager").Add<LivesManager>();
    // Both fields must be set before the return, as the interface builder copies them from here
    // into the UIManager.
    lives.m_LivesPanel = LivesCounter(counters);
    lives.m_LivesRefillPanel = RefillPopUp();
    return lives;
}
