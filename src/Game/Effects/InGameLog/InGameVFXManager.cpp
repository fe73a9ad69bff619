/*
 * Shows coin flights, hit bursts and banners, all on copies that the pool finds by name, so each
 * name needs an entry there. A coin flight gets a temporary holder whose callbacks lead from
 * creation to the jump and on to clean-up. A banner is placed by TakeBanner, filled by its
 * Initialize and then animated by Show, which finally deactivates it and so returns it.
 */
#include "Game/Effects/InGameLog/InGameVFXManager.h"

#include <stdexcept>

#include "Engine/Input/Input.h"
#include "Engine/Motion/Tweens.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Application.h"
#include "Game/Effects/InGameLog/GameLogWithIcon.h"
#include "Game/Effects/InGameLog/InGameVFXExtensions.h"
#include "Game/Effects/SceneInstance.h"

namespace Velmora::InGameVFX {
namespace {

constexpr int c_PooledCopies = 15;
constexpr float c_JumpPower = -150;
constexpr float c_JumpDuration = 0.5f;
constexpr float c_HolderLinger = 1;
constexpr float c_HitBurstDuration = 1;

constexpr Vec2 c_BannerPosition{0, 700};
constexpr Vec2 c_SimpleBannerSize{400, 100};
constexpr Vec2 c_IconBannerSize{200, 50};
constexpr float c_FadeDuration = 0.5f;
constexpr float c_DriftDuration = 1.5f;
constexpr int c_DriftsPerScreen = 10;

}  // namespace

Ref<InGameVFXManager> InGameVFXManager::Instance() { return SceneInstance<InGameVFXManager>(); }

void InGameVFXManager::OnEnabled() {
    for (const Template& effect : m_ObjectsToAddPool) m_Pool().AddObjectToPool(effect, c_PooledCopies);
}

void InGameVFXManager::OnFrame() {
    if (Input::WasKeyPressed('a')) ShowSimpleGameLog("This is a test", 1, false);
}

void InGameVFXManager::CallFloatingVFX(int objectCount, float waitSeconds, Vec3 spawnPos) {
    using namespace InGameVFXExtensions;
    const Holder holder = SceneObject::Create("FloatingObjectBrain").Add<FloatingObjectVFX>();
    // Read once, before the wait; the coins go to this point even if the element moves later.
    const Vec2 target = m_MoneyUIPos->Position();

    // The callbacks are in place before the creation starts, and the jump waits for its completion
    // because only then are all items in the list.
    OnCreateComplete(holder, [holder, target] {
        OnSingleJumpMoveComplete(holder, [] { OnObjectGotTarget.Raise(); });
        // Completion comes 0.1 seconds after the last coin set off on its 0.5 second jump.
        // Lingering for 1 second lets that coin land and return to the pool before the holder is
        // destroyed.
        OnJumpMoveComplete(holder, [holder] { holder->Object().Destroy(c_HolderLinger); });
        JumpMove(holder, target, c_JumpPower, 1, c_JumpDuration, Ease::Linear);
    });
    CreateFloatingObjects(holder, "Coin", objectCount, waitSeconds, Camera::Main()->WorldToScreen(spawnPos),
                          Object());
}

void InGameVFXManager::PlayHitBurstParticle(Vec3 pos) {
    const Ref<SceneObject> burst = m_Pool().GetPooledObject("HitBurst");
    burst->SetPosition(pos);
    // Deactivating the burst is what gives it back to the pool.
    CallAfter(c_HitBurstDuration, [burst] { burst->SetActive(false); });
}

void InGameVFXManager::ShowSimpleGameLog(std::string_view text, float showTime, bool isFail) {
    auto& banner = TakeBanner(isFail ? "SimpleGameFailedLog" : "SimpleGameLog", c_SimpleBannerSize)
                       .Require<GameLogMessageBase>();
    banner.Initialize(text);
    Show(banner, showTime);
}

void InGameVFXManager::ShowGameLogWithIcon(std::string_view text, std::string_view spriteName, float showTime) {
    const auto icon = std::ranges::find(spriteWithNames, spriteName, &Structs::SpriteWithName::Name);
    // Checked before a banner is taken, so an unknown name throws without leaving an active banner
    // behind.
    if (icon == spriteWithNames.end() || !icon->Sprite)
        throw std::invalid_argument("The name of sprite is not found");

    auto& banner = TakeBanner("GameLogWithIcon", c_IconBannerSize).Require<GameLogWithIcon>();
    banner.Initialize(text, icon->Sprite);
    Show(banner, showTime);
}

SceneObject& InGameVFXManager::TakeBanner(const std::string& name, Vec2 size) {
    SceneObject& banner = m_Pool().GetPooledObject(name);
    banner.SetParent(&Object(), false);
    auto& rect = banner.Require<UIRect>();
    // A reused banner still lies where its last drift ended.
    rect.SetAnchoredPosition(c_BannerPosition);
    rect.SetSize(size);
    return banner;
}

void InGameVFXManager::Show(GameLogMessageBase& gameLogMessage, float showTime) {
    CanvasGroup& group = gameLogMessage.CanvasGroup();
    SceneObject& banner = group.Object();
    // `showTime` counts from the end of the fade-in. With 3, the banner is opaque at 0.5 seconds,
    // drifts from 1.5 to 3, and fades from 3.5 to 4. With 1, the fade ends at 2 but the drift
    // would run until about 2.33.
    Tweens::Field(this, banner, group.m_Alpha, 1, c_FadeDuration).OnComplete([this, &group, &banner, showTime] {
        // An integer division: a height of 1925 gives 192.
        const int drift = Screen::Height() / c_DriftsPerScreen;
        Tweens::Move(this, banner, Axis::Y, banner.Position().y + static_cast<float>(drift), c_DriftDuration)
            .SetDelay(showTime / 3);
        Tweens::Field(this, banner, group.m_Alpha, 0, c_FadeDuration).SetDelay(showTime).OnComplete([&banner] {
            // The drift may outlast the fade, and would carry off the next message that this banner shows.
            Tweens::Kill(banner);
            banner.SetActive(false);
        });
    });
}

}  // namespace Velmora::InGameVFX
