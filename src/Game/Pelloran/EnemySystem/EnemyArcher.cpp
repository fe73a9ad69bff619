/*
 * Runs a shot as a series of tweens: a pause, then aim and flight side by side, then the strike
 * that hands control back through the stored callback. The arrow and the callback are each taken
 * out of their fields as they are used up, so a cancel or a fall can tell how far the shot has
 * come. With the default times the strike comes 1 + 0.5 + 1 = 2.5 seconds after ShootArrow.
 */
#include "Game/Pelloran/EnemySystem/EnemyArcher.h"

#include "Engine/Motion/Tweens.h"
#include "Game/Pelloran/Core/BattleFeedback.h"

namespace {
constexpr float c_TargetHeight = 1;
constexpr float c_ShootFade = 0.2f;
constexpr float c_IdleFadeShare = 0.2f;
constexpr Vec3 c_RestingAngles{0, 180, 0};
}  // namespace

void EnemyArcher::ShootArrow(CharacterPlayer& player, Callback onHit) {
    if (!m_LevelWon) m_Pause = StartShootArrow(player, std::move(onHit));
}

Tween EnemyArcher::StartShootArrow(CharacterPlayer& player, Callback onHit) {
    m_OnHit = std::move(onHit);
    return Tweens::Chain(this)
        .AppendInterval(m_ArrowSequenceDelay)
        .OnComplete([this, target = Ref<CharacterPlayer>(player)] {
            // Checked at the end of the pause and not at its start, because he may fall in
            // between. The move then ends without an arrow.
            if (Object().IsActive()) {
                Shoot(*target);
            } else {
                Strike();
            }
        });
}

void EnemyArcher::Shoot(const CharacterPlayer& player) {
    BattleFeedback::Sound("Arrow");
    m_Animator->CrossFade("ShootArrow", c_ShootFade);

    SceneObject& arrow = m_Pool().GetPooledObject(Arrow::c_PoolName);
    m_Arrow = arrow.Require<Arrow>();
    arrow.SetParent(m_ArrowSpawnPoint.Get());
    arrow.SetLocalPosition(c_Zero);
    arrow.SetLocalRotation(c_NoRotation);

    const Vec3 target = player.Object().Position() + c_Up * c_TargetHeight;
    Aim(target);
    Loose(*m_Arrow, target);
}

void EnemyArcher::Aim(Vec3 target) {
    // The look target takes his own height, so he turns about the vertical axis alone and does not
    // tilt.
    Tweens::Chain(this)
        .Append(Tweens::LookAt(this, Object(), {target.x, Object().Position().y, target.z}, m_ArrowDelay))
        .AppendInterval(m_ArrowDuration / 2)
        .Append(Tweens::Rotate(this, Object(), Euler(c_RestingAngles), m_ArrowDelay));
}

void EnemyArcher::Loose(Arrow& arrow, Vec3 target) {
    SceneObject& shaft = arrow.Object();
    const Vec3 start = shaft.Position();
    // The middle of the line, raised by the arc: from height 3 to height 1 with m_ArrowHeight 2,
    // the peak is at 2 + 2 = 4.
    const Vec3 peak = (start + target) * 0.5f + c_Up * m_ArrowHeight;

    // Tilts the shaft up to the peak and then down to the target, in step with the path below.
    // Both chains have the shaft as target, so that RemoveArrow can stop them through it.
    Tweens::Chain(this)
        .SetTarget(shaft)
        .AppendInterval(m_ArrowDelay)
        .Append(Tweens::Rotate(this, shaft, LookRotation(peak - start), m_ArrowDuration / 2))
        .Append(Tweens::Rotate(this, shaft, LookRotation(target - peak), m_ArrowDuration / 2));
    Tweens::Chain(this)
        .SetTarget(shaft)
        .AppendInterval(m_ArrowDelay)
        .AppendCallback([&arrow] { arrow.Initialize(); })
        .Append(Tweens::Path(this, shaft, {start, peak, target}, m_ArrowDuration).SetEase(Ease::InQuad))
        .OnComplete([this, &arrow] {
            ArrowHit(arrow);
            m_Animator->CrossFadeNormalized("Idle", c_IdleFadeShare);
            Strike();
        });
}

void EnemyArcher::ArrowHit(Arrow& arrow) {
    RemoveArrow();
    BattleFeedback::Sound(BattleFeedback::AnyCastleHitClip());
    BattleFeedback::Burst(m_Pool().GetPooledObject(BattleFeedback::c_SplashName), arrow.Object().Position(),
                          m_ParticleColor);
}

void EnemyArcher::RemoveArrow() {
    const Ref<Arrow> arrow = std::exchange(m_Arrow, nullptr);
    if (!arrow) return;
    Tweens::Kill(arrow->Object());
    arrow->DestroySelf();
}

void EnemyArcher::Strike() {
    // Emptied before the call, so a new shot begun inside the callback keeps its own.
    if (const Callback onHit = std::exchange(m_OnHit, {})) onHit();
}

void EnemyArcher::CancelShot() {
    m_Pause.Kill();
    m_OnHit = {};
    RemoveArrow();
}

void EnemyArcher::LevelWin() {
    m_LevelWon = true;
    CancelShot();
}

// If no arrow is out yet, a pause that is still running finds him inactive and strikes by itself.
void EnemyArcher::DestroySelf() {
    Object().SetActive(false);
    if (!m_Arrow) return;
    // His pause is over already. The strike still waits for the tweens' turn, as this fall may be about to win.
    RemoveArrow();
    m_Pause = Tweens::Chain(this).OnComplete([this] { Strike(); });
}
