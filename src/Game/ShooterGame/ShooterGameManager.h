// The shooter's game manager: a tap fires a ball, the first hit on each target pays, and the last of them wins the
// level. There is no way to lose.
#pragma once

#include <vector>

#include "Game/Session/GameModeManager.h"
#include "Game/ShooterGame/ShooterGameShooter.h"
#include "Game/ShooterGame/ShooterGameTarget.h"

class ShooterGameManager : public Velmora::Core::GameModeManager {
public:
    // Credited for the first hit on each target.
    static constexpr int c_CoinsPerTarget = 10;

    // Those of the current level that have not been hit.
    const std::vector<Ref<SceneObject>>& Targets() const { return m_Targets; }
    ProgressFields Progress() const override { return {"shooterLevel", "shooterAttemptNumber"}; }

    Ref<ShooterGameShooter> m_Shooter;

protected:
    void RegisterInstance() override;
    void OnLevelLeft() override;
    bool ShowsArrowAndFocus() const override { return false; }

private:
    void OnInput(ShooterGameTarget& target);
    void OnInputNull();
    void RegisterTarget(SceneObject& target);
    void TargetHit(SceneObject& target, Vec3 hit);

    std::vector<Ref<SceneObject>> m_Targets;
};
