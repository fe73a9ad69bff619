/*
 * Puts together the feedback effects: rising texts, toasts, flying coins, confetti and the link
 * counter with its flame. Rising texts, toasts and coins are handed over as templates, a name with
 * a function that dresses an empty object, while the confetti cannons, the flame and the counter
 * are built at once. Small helper components are wired to the same objects as the main effects,
 * and adjust them frame by frame.
 */
#include "Scenes/Effects/Effects.h"

#include "Engine/Canvas/ParticleImage.h"
#include "Engine/Render/ModelRenderer.h"
#include "Game/Effects/FloatingIconAnimationController.h"
#include "Game/Effects/InGameMessage/InGameMessageManager.h"
#include "Game/Effects/RisingTextPanel.h"
#include "Scenes/Effects/CounterPerch.h"
#include "Scenes/Effects/FrontPlaneLens.h"
#include "Scenes/Effects/GivesWay.h"
#include "Scenes/Effects/KeepsApart.h"
#include "Scenes/Effects/LeanToCamera.h"
#include "Scenes/Interface/Widgets.h"

using namespace Widgets;
using Velmora::Core::ConfettiController;

namespace {

constexpr int c_ReadyCoins = 10;
constexpr float c_FlyingItemSize = 0.62f;

// Dresses one label. Both helpers share the effect's text: GivesWay dims the group around it, and
// KeepsApart shifts the text sideways on its first frame, so that labels rising together don't
// overlap.
void RisingText(SceneObject& object) {
    object.Add<UIRect>();
    auto& effect = object.Add<RisingTextUIFX>();
    effect.m_Text = Label(object, "", 70);
    // Not white, which is the colour of the gates' own numbers that it rises over.
    effect.m_Text->m_Color = Theme::c_Gold;
    effect.m_Scale = 1;
    effect.m_RiseUpPosition = 0.08f;
    effect.m_Duration = 0.8f;
    // Full strength up to 0.85 of the way, then down to nothing: of 0.8 seconds, about the last
    // 0.12 are the fade.
    effect.m_FadeCurve = Curve::Linear({{0.85f, 1}, {1, 0}});
    auto& way = object.Add<GivesWay>();
    way.m_Text = effect.m_Text;
    way.m_Group = object.Add<CanvasGroup>();
    object.Add<KeepsApart>().m_Text = effect.m_Text;
}

void BuildRisingTexts() {
    Layer("RisingTexts", Sorting::c_FieldEffects).Add<RisingTextPanel>().mRisingTextUifxTemplate = {"RisingText",
                                                                                                    RisingText};
}

void Toast(SceneObject& object) {
    object.Add<UIRect>();
    auto& item = object.Add<InGameMessageItem>();
    item.m_CanvasGroup = object.Add<CanvasGroup>();
    // The item's rectangle hugs the text; the box wants more air above and below.
    Cover(object, "Box", {0, -24}).Add<Image>().m_Sprite = Sprite::Load("panel_dark");

    auto& text = Cover(object, "Message").Add<Text>();
    text.m_FontSize = 56;
    text.m_Wraps = true;
    item.m_Text = text;
}

void BuildToasts() {
    SceneObject& layer = Layer("Toasts", Sorting::c_Toasts);
    auto& manager = layer.Add<InGameMessageManager>();
    manager.m_InGameMessageTemplate = {"Toast", Toast};
    // Above the tallest pop-up.
    manager.m_MessageParent = Element(layer, "Messages", {.anchor = {0.5f, 0.875f}});
}

// Coins are drawn by a camera of their own into a picture that covers the screen. That camera sees
// just the front-plane layer, which the main camera's mask leaves out, so a coin isn't drawn
// twice.
void BuildCoinFlights(Camera& mainCamera, PoolScript& pool, UIRect& coinIcon) {
    SceneObject& layer = Layer("CoinFlights", Sorting::c_FlyingCoins);
    auto& flights = layer.Add<FloatingMoney3D>();
    flights.moneyTemplate = FlyingItemTemplate("FlyingCoin", "coin");
    flights.cashTargetUi = coinIcon;
    flights.m_FrontPlaneRawImage = Cover(layer, "FrontPlane").Add<TextureImage>();
    // The pool's entry must hold the same template that the flights use, so this comes after
    // moneyTemplate is set.
    pool.SpawnDetailsList.push_back({flights.moneyTemplate, c_ReadyCoins});

    // As a child of the main camera it follows every move of that; only the lens has to be copied,
    // which FrontPlaneLens does each frame.
    auto& front = mainCamera.Object().AddChild("FrontPlaneCamera").Add<Camera>();
    front.m_CullingMask = MaskOf(FloatingMoney3D::c_FrontPlaneLayer);
    front.SetEnabled(false);
    flights.frontPanelCamera = front;

    // The lens reaches the front camera through the flights, so frontPanelCamera must be set
    // before its first frame.
    auto& lens = layer.Add<FrontPlaneLens>();
    lens.m_MainCamera = mainCamera;
    lens.m_Flights = flights;
}

// `side` is -1 for the left edge of the screen and 1 for the right.
void AddConfettiCannon(SceneObject& layer, float side) {
    // Just beyond the edge: side -1 gives 0.5 - 0.52 = -0.02 of the screen's width, and side 1
    // gives 1.02. The turn below is mirrored in the same way.
    SceneObject& cannon = Element(layer, "Cannon", {.anchor = {0.5f + side * 0.52f, 0.3f}});
    cannon.SetLocalRotation(Euler(0, 0, side * 24));

    auto& paper = cannon.Add<ParticleSystem>();
    paper.m_Sprite = Sprite::Load("particle_confetti");
    paper.m_Palette = {Palette::c_RedSquad,
                       Palette::c_GreenSquad,
                       Palette::c_BlueSquad,
                       Palette::c_OrangeSquad,
                       Palette::c_MultiplyGate,
                       Palette::c_AddGate,
                       c_White};
    paper.m_BurstCount = 45;
    paper.m_Rate = 70;
    paper.m_Duration = 0.4f;
    paper.m_ConeAngle = 24;
    paper.m_StartSpeed = {1400, 3800};
    paper.m_StartSize = {34, 58};
    paper.m_Lifetime = {2, 3};
    paper.m_Spin = {-420, 420};
    paper.m_Gravity = 1100;
    paper.m_Drag = 2.2f;
    paper.m_AlphaOverLife = Curve::Linear({{0.75f, 1}, {1, 0}});
    cannon.Add<ParticleImage>();
}

ConfettiController& BuildConfetti() {
    SceneObject& layer = Layer("Confetti", Sorting::c_FlyingCoins);
    for (const float side : {-1.0f, 1.0f}) AddConfettiCannon(layer, side);
    return layer.Add<ConfettiController>();
}

// The flame stands in the world rather than on a canvas, so its sizes and speeds are in world
// units, unlike those of the confetti.
ParticleSystem& BuildFlame() {
    auto& flame = SceneObject::Create("LinkFlame").Add<ParticleSystem>();
    flame.m_Sprite = Sprite::Load("particle_flame");
    flame.m_Palette = {Color::Hex(0xFF5A1F), Palette::c_OrangeSquad, Palette::c_MultiplyGate};
    flame.m_Loops = true;
    // Enough to be seen at once, each time that it is lit.
    flame.m_BurstCount = 7;
    flame.m_Rate = 75;
    flame.m_Radius = 0.33f;
    flame.m_ConeAngle = 22;
    flame.m_StartSpeed = {3, 5};
    flame.m_StartSize = {0.5f, 0.8f};
    flame.m_Lifetime = {0.18f, 0.3f};
    flame.m_SizeOverLife = Curve::Smooth({{0, 0.8f}, {0.2f, 1}, {1, 0.1f}});
    flame.m_IsOnTop = true;
    return flame;
}

}  // namespace

ConfettiController& BuildEffects(Camera& mainCamera, PoolScript& pool, UIRect& coinIcon) {
    BuildRisingTexts();
    BuildToasts();
    BuildCoinFlights(mainCamera, pool, coinIcon);
    return BuildConfetti();
}

PulsingTextUIFX& BuildLinkCounter() {
    SceneObject& object = Element(Layer("LinkCounterLayer", Sorting::c_LinkCounter), "LinkCounter");
    Text& label = Label(object, "", 76, {.size = {104, 90}});
    // The bubble swells and goes with the label, so it lies below that, on a layer behind it.
    Picture(Layer("Bubble", Sorting::c_LinkCounter - 1, &label.Object()), "count_bubble", {{0, -2}});
    // Starts hidden, and with it the bubble, which is a child of the label.
    label.Object().SetLocalScale(0);
    label.Object().SetActive(false);

    auto& counter = object.Add<PulsingTextUIFX>();
    counter.m_Text = label;
    counter.m_DefaultColor = c_White;
    counter.m_PulseColor = Theme::c_Gold;
    counter.m_PulseSpeed = 4;
    counter.m_DefaultScale = 0.8f;
    counter.m_PulseScaleMin = 0.85f;
    counter.m_PulseScaleMax = 0.98f;
    // Runs from 0 to 1 and back again, so the pulse has no jump where it repeats.
    counter.m_PulseCurve = Curve::Smooth({{0, 0}, {1, 1}}, WrapMode::PingPong);
    counter.m_Particles = BuildFlame();
    // CounterPerch moves the label and the flame together, and reaches both through the counter,
    // so m_Text and m_Particles must be set by its first frame.
    object.Add<CounterPerch>().m_Counter = counter;
    return counter;
}

// The model's name is captured by value, because the function runs after this call has returned:
// for the coin, the string made from "coin" is gone by then.
Template FlyingItemTemplate(std::string name, const std::string& model) {
    return {std::move(name), [model](SceneObject& object) {
                object.SetLocalScale(c_FlyingItemSize);
                SceneObject& body = object.AddChild("Body");
                // Two nested objects, since LeanToCamera overwrites the local rotation of the one
                // it sits on. The body is left to the animation, and the lean applies to the model
                // inside it.
                body.Add<FloatingIconAnimationController>().m_AutoStart = true;
                SceneObject& look = body.AddChild("Model");
                look.Add<LeanToCamera>();
                look.Add<ModelRenderer>(Model::Load(model));
            }};
}
