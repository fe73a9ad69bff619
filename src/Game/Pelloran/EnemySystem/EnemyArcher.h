// The archer on the castle, whose strike ends every move. He keeps his time in tweens, which go on while he is
// switched off: once the castle has fallen he shoots nothing, but a move still ends after his pause.
#pragma once

#include "Engine/Motion/Tween.h"
#include "Engine/Render/Animator.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Core/SingletonComponent.h"
#include "Game/Pelloran/EnemySystem/Arrow.h"
#include "Game/Pelloran/GridItems/CharacterPlayer.h"

class EnemyArcher : public SingletonComponent<EnemyArcher> {
public:
    // `onHit` is called once, at the strike, unless the level is won or the shot is cancelled before.
    void ShootArrow(CharacterPlayer& player, Callback onHit);
    // Takes back the arrow and the strike that was to come.
    void CancelShot();
    void LevelWin();
    // Falls with the castle.
    void DestroySelf();

    Ref<Animator> m_Animator;
    Ref<SceneObject> m_ArrowSpawnPoint;
    // Of the top of the arc, above the straight line to the target.
    float m_ArrowHeight = 2;
    float m_ArrowDuration = 1;
    // The time he takes to aim.
    float m_ArrowDelay = 0.5f;
    // The pause before he does.
    float m_ArrowSequenceDelay = 1;
    Color m_ParticleColor;

private:
    static PoolScript& m_Pool() { return *PoolScript::Instance(); }

    // The pause, at whose end he shoots.
    Tween StartShootArrow(CharacterPlayer& player, Callback onHit);
    void Shoot(const CharacterPlayer& player);
    void Aim(Vec3 target);
    void Loose(Arrow& arrow, Vec3 target);
    void ArrowHit(Arrow& arrow);
    void RemoveArrow();
    void Strike();

    // Only while it is on the bow or in the air.
    Ref<Arrow> m_Arrow;
    Callback m_OnHit;
    Tween m_Pause;
    bool m_LevelWon = false;
};
