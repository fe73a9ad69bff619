// One run of a real scene without a device, on a data folder of its own and at the game's own frame rate. It keeps
// the errors that are logged, and its wall clock follows its frames, so that a seed always gives the same game.
#pragma once

#include "Engine/Runtime.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Game/Session/GameManager.h"
#include "Scenes/GameScene.h"
#include "playtest/Driver.h"

struct RunSetup {
    std::filesystem::path assetsFolder;
    SceneKind scene = SceneKind::Battle;
    uint64_t seed = 1;
    // The level to start on, counted from 1.
    int level = 1;
    Vec2i screenSize = RuntimeSettings().screenSize;
    // The balance to start with.
    int coins = 0;
    // When set, builds a scene in place of the game's.
    Callback otherScene;
};

class HeadlessRun : public Driver {
public:
    static constexpr int c_FrameRate = 75;

    // Opens the scene, and plays no frame yet.
    explicit HeadlessRun(RunSetup setup);

    // Plays until the condition holds. When it never does the game has stalled, and this throws with `what`.
    void Await(std::string_view what, const std::function<bool()>& condition);

    const RunSetup& Setup() const { return m_Setup; }
    const std::vector<std::string>& Errors() const { return m_Log.errors; }
    // Played so far.
    double Seconds() const;

    static Velmora::Core::GameManager& Game();

private:
    RunSetup m_Setup;
    LogCapture m_Log;
    TemporaryFolder m_DataFolder;
    Runtime m_Runtime;
};

// Of the setup's scene. It makes a run of its own to find out.
int LevelCount(const RunSetup& setup);
