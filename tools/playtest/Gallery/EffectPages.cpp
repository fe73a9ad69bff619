/*
 * Builds the gallery pages for combo pop-ups and for the pooled effects: flying coins, bursts and
 * banners. Small recipes dress empty objects with the parts that the game's effect components
 * expect, and the pool or the combo panel is given those recipes by name. The managers stand on
 * layers of their own outside the page, while subscriptions and testers belong to the page. Coins
 * that arrive are paid into the wallet, whose icon is also their target, so a wallet must be in
 * the scene before the effects page is built.
 */
#include "Engine/Canvas/ParticleImage.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Camera.h"
#include "Game/Core/Particles/CustomParticleController.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Effects/ComboEffectsUI/ComboEffectTester.h"
#include "Game/Effects/InGameLog/GameLogSimpleMessage.h"
#include "Game/Effects/InGameLog/GameLogWithIcon.h"
#include "Game/Effects/InGameLog/InGameVFXExtensions.h"
#include "Game/Effects/InGameLog/InGameVFXManager.h"
#include "Game/Effects/InGameMessage/InGameMessageTest.h"
#include "Scenes/Interface/Widgets.h"
#include "playtest/Gallery/Exhibit.h"
#include "playtest/Gallery/Pages.h"
#include "playtest/Gallery/Wallet.h"

using namespace Widgets;
using Velmora::InGameVFX::InGameVFXManager;

namespace {

constexpr Vec3 c_BurstPoint{0, 2, 0};
constexpr int c_CoinsPerBurst = 8;
constexpr float c_CoinWait = 0.4f;
constexpr float c_BannerSeconds = 1.5f;

// `unit` is the length that stands for one world unit.
ParticleSystem& AddStars(SceneObject& object, Color color, float unit) {
    auto& stars = object.Add<ParticleSystem>();
    stars.m_Sprite = Sprite::Load("particle_star");
    stars.m_StartColor = color;
    stars.m_BurstCount = 18;
    stars.m_Duration = 0.8f;
    // Lengths scale with the unit and times do not, so both kinds of burst have the same rhythm:
    // speeds are 4 to 9 in the world, and 440 to 990 on a canvas with a unit of 110.
    stars.m_StartSpeed = {4 * unit, 9 * unit};
    stars.m_StartSize = {0.35f * unit, 0.6f * unit};
    stars.m_Lifetime = {0.5f, stars.m_Duration};
    stars.m_Drag = 3;
    stars.m_Spin = {-180, 180};
    // A star still has its full size halfway through its life and then shrinks to nothing, so it
    // does not vanish abruptly.
    stars.m_SizeOverLife = Curve::Linear({{0.5f, 1}, {1, 0}});
    stars.m_IsOnTop = true;
    return stars;
}

ParticleSystem& CanvasStars(SceneObject& parent, Color color) {
    constexpr float c_CanvasUnit = 110;
    SceneObject& object = Element(parent, "Stars");
    ParticleSystem& stars = AddStars(object, color, c_CanvasUnit);
    // The ParticleImage shows these stars as part of the canvas, so the cameras have to leave them
    // out.
    stars.m_IsSeenByCameras = false;
    object.Add<ParticleImage>();
    return stars;
}

// The panel's template for a pop-up. The component animates parts that it does not create itself,
// so its texts, their rectangles and both star bursts are all assigned here. A rectangle is taken
// from the label it belongs to, which keeps text and motion together.
void ComboPopUp(SceneObject& object) {
    object.Add<UIRect>();
    auto& popUp = object.Add<ComboUIFX>();
    popUp.m_ComboParticles = CanvasStars(object, c_White);
    popUp.m_CheerParticles = CanvasStars(object, Palette::c_MultiplyGate);

    popUp.m_ComboTransform = Label(object, "Combo", 76, {{0, 110}}).Rect();
    popUp.m_ComboText = Label(object, "", 150);
    popUp.m_ComboText->m_Color = Palette::c_OrangeSquad;
    popUp.m_ComboAmountTransform = popUp.m_ComboText->Rect();
    popUp.m_RewardText = Label(object, "", 96, {{0, 40}, {400, 200}});
    popUp.m_RewardText->m_Color = Theme::c_Gold;
    popUp.m_RewardTransform = popUp.m_RewardText->Rect();
    popUp.m_CheerText = Label(object, "", 96, {{0, -30}});
    popUp.m_CheerTransform = popUp.m_CheerText->Rect();

    popUp.m_Duration = 0.7f;
    // The pop-up overshoots to 1.2, settles at 1, holds that until 0.8 on the curve and then
    // shrinks away.
    popUp.m_ScaleCurve = Curve::Smooth({{0, 0}, {0.2f, 1.2f}, {0.35f, 1}, {0.8f, 1}, {1, 0}});
}

// A template because the two kinds of banner, the simple message and the one with an icon, are
// filled through the same three fields: rectangle, canvas group and text.
template <class Banner>
Banner& AddBanner(SceneObject& object, Color textColor) {
    auto& banner = object.Add<Banner>();
    banner.m_gameLogRectTransform = object.Add<UIRect>();
    banner.m_gameLogCanvasGroup = object.Add<CanvasGroup>();
    // The banner's rectangle hugs the text; the box wants more air around it.
    Background(Cover(object, "Box", Vec2(-20)), "panel_dark");
    banner.m_gameLogText = Cover(object, "Message").Add<Text>();
    banner.m_gameLogText->m_FontSize = 56;
    banner.m_gameLogText->m_Wraps = true;
    banner.m_gameLogText->m_Color = textColor;
    return banner;
}

void IconBanner(SceneObject& object) {
    auto& banner = AddBanner<GameLogWithIcon>(object, Theme::c_Gold);
    banner.m_gameLogImage = Picture(object, "icon_star", {{-20, 0}, Vec2(130), Anchor::c_Left});
}

void Coin(SceneObject& object) {
    auto& coin = object.Add<Image>();
    coin.m_Sprite = Sprite::Load("icon_coin");
    coin.Rect().SetSize(Vec2(100));
    // It keeps its size on the screen when it moves from the pool to the canvas.
    object.SetLocalScale(Canvas::ScaleFactor());
}

// A pooled object is switched on again rather than built again, so the burst must start on being
// enabled. The flag is set here and not in AddStars, which also serves the combo pop-ups and the
// tinted burst.
void HitBurst(SceneObject& object) { AddStars(object, Palette::c_MultiplyGate, 1).m_PlaysWhenEnabled = true; }

// It fills the pool whenever it is enabled, so it stands outside the page.
InGameVFXManager& EffectManager() {
    // Banners show high above the manager's own place, so it stands low to keep them off the header.
    SceneObject& layer = Layer("EffectLayer", Sorting::c_FlyingCoins);
    auto& manager = Element(layer, "EffectManager", {{0, -220}}).Add<InGameVFXManager>();
    manager.m_MoneyUIPos = Scene::Find<Wallet>()->m_Icon->Object();
    // The icon banner asks for its picture by this name, and SweepCoins asks the pool below for
    // "Coin", so a name changed here must be changed there too.
    manager.spriteWithNames = {{"Trophy", Sprite::Load("icon_trophy")}};
    manager.m_ObjectsToAddPool = {
        {"Coin", Coin},
        {"HitBurst", HitBurst},
        {"SimpleGameLog", [](SceneObject& object) { AddBanner<GameLogSimpleMessage>(object, c_White); }},
        {"SimpleGameFailedLog",
         [](SceneObject& object) { AddBanner<GameLogSimpleMessage>(object, Palette::c_RedSquad); }},
        {"GameLogWithIcon", IconBanner},
    };
    return manager;
}

// What the manager does with a jump, put together from the toolkit with a straight move.
void SweepCoins(InGameVFXManager& manager) {
    using namespace InGameVFXExtensions;
    constexpr float c_FlightSeconds = 0.5f;
    // A sweep gets a holder of its own, so that a second one can start while the first is still in
    // flight.
    const Holder holder = SceneObject::Create("CoinSweep").Add<FloatingObjectVFX>();
    OnSingleMoveComplete(holder, [] { Wallet::Add(1); });
    // The holder goes 2 * 0.5 = 1 second after the last coin has landed, not at once from within
    // its own callback.
    OnMoveComplete(holder, [holder] { holder->Object().Destroy(2 * c_FlightSeconds); });
    // The place of the wallet's icon is read once, when the sweep begins, and the coins fly there
    // once all of them have appeared.
    OnCreateComplete(holder, [holder, target = Vec2(manager.m_MoneyUIPos->Position())] {
        Move2D(holder, target, c_FlightSeconds, Ease::InBack);
    });
    // This sets things going, so it comes after the three handlers, which could otherwise miss
    // their events. The burst point lies in the world and the coins on a canvas, hence the
    // conversion to the screen.
    CreateFloatingObjects(holder, "Coin", c_CoinsPerBurst, c_CoinWait, Camera::Main()->WorldToScreen(c_BurstPoint),
                          manager.Object());
}

void PlayTintedBurst() {
    constexpr float c_Radius = 1.5f;
    SceneObject& object = SceneObject::Create("TintedBurst");
    object.SetPosition(c_BurstPoint);
    auto& burst = object.Add<CustomParticleController>();
    // The stars start out white and get their colour from Initialize. The particle system has to
    // be assigned first, because its material is read through m_Particle in the next line.
    burst.m_Particle = AddStars(object, c_White, 1);
    burst.Initialize(burst.m_Particle->m_Material, Palette::c_Enemy, c_Radius);
}

}  // namespace

void Pages::Combos(Page page) {
    for (const Vec3 position : {Vec3(-1.9f, 0, 0), Vec3(0, 0, 2.5f), Vec3(1.2f, 0, -1.5f)}) {
        // Taps need a collider to hit. Its centre at 0.7 is half its height of 1.4, so the box
        // stands on the ground as the dummy does.
        Exhibit(page->World(), "target_dummy", position, 1.7f).Add<BoxCollider>(Vec3(0.9f, 1.4f, 0.5f)).m_Center =
            c_Up * 0.7f;
    }
    // Outside the page, so that turning it does not freeze a pop-up.
    auto& combos = Layer("ComboPanel", Sorting::c_FieldEffects).Add<ComboPanel>();
    combos.mComboUifxTemplate = {"ComboPopUp", ComboPopUp};
    combos.m_CheerTexts = {"", "Good!", "Great!", "Amazing!"};

    // The tester sits on the page and the panel outside it, so taps are handled by the page while
    // pop-ups play on by themselves.
    auto& tester = page->Object().Add<ComboEffectTester>();
    tester.m_ComboPanel = combos;
    tester.m_RisingTextPanel = Scene::Find<RisingTextPanel>();
    page->Describe("Every tap on a dummy raises the combo.\nTwo seconds without one end it.");
}

void Pages::Effects(Page page) {
    const Ref<InGameVFXManager> effects = EffectManager();
    // This pays for the coins that the manager makes jump. Those of SweepCoins are paid for by its
    // own handler.
    InGameVFXManager::OnObjectGotTarget.Subscribe(page.Get(), [] { Wallet::Add(1); });
    page->Object().Add<InGameMessageTest>();
    Exhibit(page->World(), "item_box", c_Up * 0.75f, 1.5f).SetRotation(Euler(0, 30, 0));

    page->Describe("The pooled effects of the effect manager.\nThe key A shows a banner, the key M a toast.");
    page->Offer({"CallFloatingVFX", "Coins jump"},
                [effects] { effects->CallFloatingVFX(c_CoinsPerBurst, c_CoinWait, c_BurstPoint); });
    page->Offer({"Move2D", "Coins sweep"}, [effects] { SweepCoins(*effects); });
    page->Offer({"PlayHitBurstParticle", "Hit burst"}, [effects] { effects->PlayHitBurstParticle(c_BurstPoint); });
    page->Offer({"ShowSimpleGameLog", "Banner"},
                [effects] { effects->ShowSimpleGameLog("Well done!", c_BannerSeconds, false); });
    page->Offer({"ShowFailedGameLog", "Fail banner"}, [effects] {
        // The last argument asks for the failure banner, and the text is long enough to show the
        // wrapping set in AddBanner.
        effects->ShowSimpleGameLog("A long message is set in two lines", c_BannerSeconds, true);
    });
    page->Offer({"ShowGameLogWithIcon", "Icon banner"},
                [effects] { effects->ShowGameLogWithIcon("A new record!", "Trophy", c_BannerSeconds); });
    page->Offer({"PlayTintedBurst", "Tinted burst"}, PlayTintedBurst);
}
