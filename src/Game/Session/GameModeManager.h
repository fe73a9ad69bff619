// What the battle and the shooter do alike: the music, the choice to play or skip a boss level, and the steps of a
// level's tutorial.
#pragma once

#include <vector>

#include "Game/Session/GameManager.h"

namespace Velmora::Core {

class GameModeManager : public GameManager {
public:
    // While a tutorial step is current, only its target passes.
    bool CheckTutorialInput(const SceneObject* target) const;

protected:
    GameModeManager() = default;

    void RegisterInstance() override;
    // Puts the question over a boss level.
    void LoadLevel(const Callback& onComplete, bool isReload, bool isInstant, float overrideLerpDuration) override;
    // Runs once for each load. A mode calls it and then sets its level up, a boss level too: that one shows behind
    // the question, and play, the start report and the tutorial wait until it is accepted.
    void StartLevel() override;
    void OnGameStateChanged() final;

    // Hides the hints and goes on to the next step.
    void Tutorial();
    // Whether a step's arrow and focus frames are shown.
    virtual bool ShowsArrowAndFocus() const { return true; }

private:
    enum class BossChoice { None, Open, Accepted };

    static constexpr int c_BeforeTutorial = -1;
    static constexpr int c_TutorialDone = -2;

    void BeginPlay();
    void OnStartBossLevel(bool accepted);
    void OnSkip();
    void SkipLevel();

    void TryStartTutorial();
    void HideHints();
    Sequence TutorialSequence(TutorialData data);

    BossChoice m_BossChoice = BossChoice::None;
    bool m_IsSkipOffered = false;

    std::vector<TutorialData> m_TutorialData;
    // The step shown last.
    int m_TutorialIndex = c_BeforeTutorial;
    SequenceHandle m_TutorialSequence;
};

}  // namespace Velmora::Core
