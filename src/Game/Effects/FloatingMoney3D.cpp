/*
 * Every request ends in a FlightSequence, which takes coins from the pool one per frame, bursts
 * them around the spawn point and sends them to the target in small groups. The last tween of a
 * coin deactivates it and so frees it for the pool. Flights on the front plane share one image
 * over the interface, and m_ActiveFrontParticles counts them so that the image stays until the
 * last has ended.
 */
#include "Game/Effects/FloatingMoney3D.h"

#include "Engine/Motion/Tweens.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Random.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Effects/SceneInstance.h"

namespace {

constexpr float c_BurstRadius = 1.25f;
constexpr float c_BurstApproach = 0.5f;
constexpr float c_BurstDuration = 0.4f;
constexpr float c_HoverDuration = 0.25f;
constexpr float c_FlightDuration = 0.5f;
constexpr float c_ShrinkDelay = 0.4f;
constexpr float c_ShrinkDuration = 0.15f;
constexpr size_t c_CoinsPerGroup = 3;
constexpr float c_GroupPause = 0.1f;
constexpr float c_FrontPlaneLinger = 0.6f;
constexpr int c_DepthBits = 32;

}  // namespace

Ref<FloatingMoney3D> FloatingMoney3D::Instance() { return SceneInstance<FloatingMoney3D>(); }

void FloatingMoney3D::OnFirstFrame() {
    // Gives the camera its texture and leaves camera and image off until a flight needs them.
    if (frontPanelCamera) SetupFrontPlaneCamera(nullptr);
}

void FloatingMoney3D::Create3DFloatingMoneyCall(int coinAmount, Vec3 spawnPos, bool isWorldSpace, float delay,
                                                bool isFrontPlane, Ref<Camera> overrideCamera,
                                                float cameraDistace) {
    Create3DFloatingObjectCall(coinAmount, spawnPos, moneyTemplate, cashTargetUi, isWorldSpace, delay, isFrontPlane,
                               overrideCamera, cameraDistace);
}

void FloatingMoney3D::Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate,
                                                 Ref<UIRect> floatTarget, bool isWorldSpace, float delay,
                                                 bool isFrontPlane, Ref<Camera> overrideCamera,
                                                 float cameraDistace) {
    const Ref<SceneObject> target = floatTarget ? &floatTarget->Object() : nullptr;
    Create3DFloatingObjectCall(itemAmount, spawnPos, itemTemplate, target, isWorldSpace, delay, isFrontPlane,
                               overrideCamera, cameraDistace);
}

void FloatingMoney3D::Create3DFloatingObjectCall(int itemAmount, Vec3 spawnPos, const Template& itemTemplate,
                                                 Ref<SceneObject> floatTarget, bool isWorldSpace, float delay,
                                                 bool isFrontPlane, Ref<Camera> overrideCamera,
                                                 float cameraDistace) {
    const Ref<Camera> camera = GetCurrentCamera(overrideCamera);
    // With Z 10 and a `cameraDistace` of 5, a screen point spawns at depth 15; its own z is
    // ignored.
    const Vec3 spawn = isWorldSpace ? spawnPos : camera->ScreenToWorld({spawnPos.x, spawnPos.y, Z + cameraDistace});
    StartSequence(FlightSequence({itemTemplate, floatTarget, itemAmount, spawn, delay, isFrontPlane, camera}));
}

// Takes the flight by value, because the sequence goes on after the caller's arguments are gone.
Sequence FloatingMoney3D::FlightSequence(Flight flight) {
    co_await Seconds(flight.delay);
    if (flight.isFrontPlane) {
        // Counts flights, not coins, and only from the end of the delay.
        ++m_ActiveFrontParticles;
        ActivateFrontPlaneRender(true, flight.camera);
    }

    std::vector<Ref<SceneObject>> coins;
    for (int i = 0; i < flight.count; ++i) {
        coins.emplace_back(Burst(flight));
        co_await NextFrame();
    }
    co_await Seconds(c_HoverDuration);

    // Without a target or a camera, the coins fly to the origin.
    Vec3 target = c_Zero;
    // Read after the burst, so a target that has moved since the request is met where it is now.
    // All coins of the flight share this point.
    if (flight.target && flight.camera) target = flight.camera->ScreenToWorld({Vec2(flight.target->Position()), Z});
    for (size_t i = 0; i < coins.size(); ++i) {
        // Seven coins leave as 3, 3 and 1, with pauses before indices 3 and 6.
        if (i > 0 && i % c_CoinsPerGroup == 0) co_await Seconds(c_GroupPause);
        // The layer comes from the prototype, since a coin on the front plane no longer has its
        // own.
        Send(*coins[i], target, flight.item.Prototype().Layer());
    }

    if (!flight.isFrontPlane) co_return;
    // The last coin is gone 0.4 + 0.15 = 0.55 seconds after it was sent, so 0.6 keeps the image up
    // until then.
    co_await Seconds(c_FrontPlaneLinger);
    // Has to come before the call, which returns early while the count is above 0.
    --m_ActiveFrontParticles;
    ActivateFrontPlaneRender(false, nullptr);
}

SceneObject& FloatingMoney3D::Burst(const Flight& flight) {
    SceneObject& coin = PoolScript::Instance()->GetPooledObject(flight.item.Name());
    coin.SetPosition(flight.spawn);
    coin.SetRotation(c_NoRotation);
    // A reused coin ended its previous flight at scale 0.
    coin.SetLocalScale(flight.item.Prototype().LocalScale());
    if (flight.isFrontPlane) SetLayerAllChildren(coin, c_FrontPlaneLayer);

    // Spreads the coins over a disc of radius 1.25 in x and y, all shifted by the same 0.5 towards
    // negative z.
    const Vec3 offset{Vec2(Random::InsideUnitSphere()) * c_BurstRadius, -c_BurstApproach};
    Tweens::Move(this, coin, flight.spawn + offset, c_BurstDuration).SetEase(Ease::OutBack);
    return coin;
}

void FloatingMoney3D::Send(SceneObject& coin, Vec3 target, int ownLayer) {
    Tweens::Move(this, coin, target, c_FlightDuration);
    // The shrinking starts 0.1 seconds before arrival and ends 0.05 after it. Only then are the
    // layer restored and the coin freed, as the next user may take it at once.
    Tweens::Scale(this, coin, 0, c_ShrinkDuration).SetDelay(c_ShrinkDelay).OnComplete([&coin, ownLayer] {
        SetLayerAllChildren(coin, ownLayer);
        coin.SetActive(false);
    });
}

Ref<Camera> FloatingMoney3D::GetCurrentCamera(Ref<Camera> overrideCamera) {
    return overrideCamera ? overrideCamera : Camera::Main();
}

void FloatingMoney3D::ActivateFrontPlaneRender(bool isActive, Ref<Camera> overrideCamera) {
    // With two flights under way, the first to end lowers the count to 1 and stops here, leaving
    // the image to the other.
    if (!isActive && m_ActiveFrontParticles > 0) return;
    SetupFrontPlaneCamera(overrideCamera);
    m_CurrentRenderCamera->SetEnabled(isActive);
    m_FrontPlaneRawImage->Object().SetActive(isActive);
}

void FloatingMoney3D::SetupFrontPlaneCamera(Ref<Camera> overrideCamera) {
    m_CurrentRenderCamera = frontPanelCamera;
    // An override does not draw the front plane itself: a camera on its first child does, and
    // without one frontPanelCamera is kept.
    if (overrideCamera && !overrideCamera->Object().Children().empty()) {
        if (auto* own = overrideCamera->Object().Children().front()->Get<Camera>()) m_CurrentRenderCamera = own;
    }

    auto& texture = m_FrontPlaneRawImage->m_Texture;
    // Flights reuse the texture until the size of the screen changes.
    if (!texture || texture->size != Screen::Size()) {
        texture = std::make_shared<RenderTexture>(Screen::Size(), c_DepthBits);
    }
    m_CurrentRenderCamera->m_Target = texture;
    // Switches both off, so ActivateFrontPlaneRender must set their state after this call, not
    // before.
    m_CurrentRenderCamera->SetEnabled(false);
    m_FrontPlaneRawImage->Object().SetActive(false);
}

void FloatingMoney3D::SetLayerAllChildren(SceneObject& root, int layer) {
    root.SetLayer(layer);
    for (SceneObject* child : root.Children()) SetLayerAllChildren(*child, layer);
}
