/*
 * Builds one power-up's slot from its offer: the button in the panel, the windows for buying and
 * unlocking, and two guides that point at the slot. The component on the slot holds references to
 * all of these, and the helpers only create the parts and fill in the references. Siblings are
 * drawn in the order in which they are made, so the order of the calls matters.
 */
#include "playtest/Gallery/PowerUpSlot.h"

#include "Scenes/Interface/Widgets.h"

using namespace Theme;
using namespace Widgets;
using Velmora::UI::UIButton;

namespace {

constexpr Vec2 c_SlotSize{180, 186};
constexpr Vec2 c_TextLine{720, 70};

void UnlockedLook(PowerUpButton& button, SceneObject& face, const std::string& icon) {
    SceneObject& look = Cover(face, "Unlocked");
    Background(look, "button_blue");
    Picture(look, icon, {{0, 9}, Vec2(132)});
    button.m_UnlockedObj = look;
    // Lies over the blue look and the icon and lets a quarter of them through. It starts switched
    // off.
    button.m_GreyOutObj = Background(face, "button_grey", c_White.WithAlpha(0.75f)).Object();
    button.m_GreyOutObj->SetActive(false);
}

// Sits at the face's lower right corner. The number and the plus sign share its middle, so they
// are meant to take turns.
void CountBadge(PowerUpButton& button, SceneObject& face) {
    SceneObject& badge = Picture(face, "badge", {{-16, 26}, Vec2(76), {1, 0}}).Object();
    button.m_CountObj = badge;
    button.m_CountText = Label(badge, "", 44, {{0, 2}, Vec2(52)});
    button.m_PurchaseObj = Picture(badge, "icon_plus", {.size = Vec2(50)}).Object();
}

void LockedLook(PowerUpButton& button, SceneObject& face) {
    SceneObject& look = Cover(face, "Locked");
    Background(look, "button_grey");
    Picture(look, "icon_lock", {{0, 30}, Vec2(96)});
    button.m_LockedText = Label(look, "", 44, {{0, -36}, {140, 50}});
    button.m_LockedObj = look;
}

PowerUpButton& SlotButton(SceneObject& slot, const PowerUpOffer& offer) {
    SceneObject& object = Cover(slot, offer.name + "Button");
    auto& button = object.Add<PowerUpButton>();
    button.m_Button = object.Add<UIButton>();
    SceneObject& face = WireButton(*button.m_Button);
    // Later looks cover earlier ones: the locked look comes last, so that it hides the icon while
    // it is shown.
    UnlockedLook(button, face, offer.icon);
    CountBadge(button, face);
    LockedLook(button, face);
    return button;
}

// The power-up in the spotlight over what it does. Returns the count at its corner.
Text& Present(SceneObject& window, const PowerUpOffer& offer) {
    SceneObject& stage = Showcase(window, offer.icon, 280, Palette::c_AdButton);
    Paragraph(window, offer.description, {.size = c_TextLine});
    Element(window, "Gap");
    return Label(stage, "", 92, {{150, -110}});
}

PowerUpPurchasePopUp& PurchasePopUp(const PowerUpOffer& offer) {
    auto& popUp = StackedPopUp<PowerUpPurchasePopUp>(offer.name + "Shop", offer.title);
    SceneObject& window = popUp.Object();
    popUp.m_CloseButton = StackedCloseButton(window, offer.name + "CloseButton");
    popUp.m_CountText = Present(window, offer);

    const PricedButton paid = PriceButton(window, offer.name + "BuyButton", "Buy", ButtonColor::Green, {});
    popUp.m_Button = paid.button;
    popUp.m_CostText = paid.price;
    popUp.m_RVButton = TextButton(window, offer.name + "AdButton", "Free", ButtonColor::Orange, {}, "icon_ad");
    return popUp;
}

PowerUpUnlockPopUp& UnlockPopUp(const PowerUpOffer& offer) {
    auto& popUp = StackedPopUp<PowerUpUnlockPopUp>(offer.name + "Unlock", "New: " + offer.title, "ribbon_gold");
    popUp.m_CountText = Present(popUp.Object(), offer);
    // Present returns only the count, which is a direct child of the icon's stage, so the stage is
    // reached as its parent. Another level between the two would make this pick the wrong
    // rectangle.
    popUp.m_IconTransform = popUp.m_CountText->Object().Parent()->Require<UIRect>();
    popUp.m_Button = TextButton(popUp.Object(), offer.name + "ClaimButton", "Claim", ButtonColor::Green, {});
    return popUp;
}

PowerUpGuideUI& Guide(SceneObject& panel, std::string name, std::string_view text, Vec2 slotPosition) {
    // The card stays centred across the panel whatever the slot's x, and just the arrow follows
    // the slot sideways. The arrow's middle is 290 - 130 = 160 above the slot's; less half its
    // height, 53, its tip ends at 107, which is 14 over the slot's top edge at 93.
    SceneObject& card = Element(panel, std::move(name), {{0, slotPosition.y + 290}, {840, 140}});
    Background(card, "caption");
    Paragraph(card, text, {{0, 9}, c_TextLine});
    Picture(card, "arrow", {{slotPosition.x, -130}, {90, 106}});
    // A guide starts switched off and, below, fully transparent as well, so showing it takes both
    // the object and the alpha.
    card.SetActive(false);

    auto& guide = card.Add<PowerUpGuideUI>();
    guide.m_CanvasGroup = card.Require<CanvasGroup>();
    guide.m_CanvasGroup->m_Alpha = 0;
    return guide;
}

}  // namespace

PowerUpUI& BuildPowerUpSlot(SceneObject& panel, const PowerUpOffer& offer, Vec2 position) {
    auto& slot = Element(panel, offer.name, {position, c_SlotSize}).Add<PowerUpUI>();
    slot.m_Type = offer.type;
    slot.m_IsSingleUse = offer.isSingleUse;
    slot.m_UnlockLevel = offer.unlockLevel;
    slot.m_UnlockCount = offer.unlockCount;
    slot.m_PurchaseCost = offer.cost;
    slot.m_PurchaseCount = offer.purchaseCount;
    slot.m_FloatingItemTemplate = offer.floatingItem;

    slot.m_PowerUpButton = SlotButton(slot.Object(), offer);
    slot.m_PurchasePopUp = PurchasePopUp(offer);
    slot.m_UnlockPopUp = UnlockPopUp(offer);
    // Both guides are children of the panel and not of the slot, since their place is reckoned
    // from the panel's middle. They share one spot and differ in their text.
    slot.m_OnboardingPanel = Guide(panel, offer.name + "Onboarding", "Tap to use it!", position);
    slot.m_DescriptionPanel = Guide(panel, offer.name + "Description", offer.description, position);
    return slot;
}
