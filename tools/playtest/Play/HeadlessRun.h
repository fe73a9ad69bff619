// One run of a real scene without a device, on a data folder of its own and in frames of one length, the game's own
// unless its setup says otherwise. It keeps the errors that are logged, and its wall clock follows its frames, so
// that a seed always gives the same game.
#pragma once

#include <memory>
#include <optional>

#include "Engine/Runtime.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Game/Session/GameManager.h"
#include "Scenes/GameScene.h"
#include "playtest/Driver.h"

// The game's own.
inline constexpr int c_GameFrameRate = 75;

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
    // In seconds. The game's own comes out a little long as a float, so that a wait of whole frames may end in time
    // there and a frame late at a length that comes out short, such as 0.02 s.
    double frameTime = 1.0 / c_GameFrameRate;
    // Whether every frame is held to the rules that no play may break, and the data folder at the end.
    bool isChecked = false;
};

class Invariants;

class HeadlessRun : public Driver {
public:
    // Opens the scene, and plays no frame yet.
    explicit HeadlessRun(RunSetup setup);
    ~HeadlessRun() override;

    // Ends the runtime, and checks what it left. Nothing else may be asked of the run after it, but its errors.
    void End();

    // Plays until the condition holds. When it never does the game has stalled, and this throws with `what`.
    void Await(std::string_view what, const std::function<bool()>& condition);

    const RunSetup& Setup() const { return m_Setup; }
    const std::vector<std::string>& Errors() const { return m_Log.errors; }
    // Played so far.
    double Seconds() const;

    static Velmora::Core::GameManager& Game();
    // Null unless the setup asked for them.
    Invariants* Checks() const { return m_Invariants.get(); }

protected:
    void RunFrame(double seconds) override;

private:
    RunSetup m_Setup;
    LogCapture m_Log;
    TemporaryFolder m_DataFolder;
    std::optional<Runtime> m_Runtime;
    std::unique_ptr<Invariants> m_Invariants;
};

// Of the setup's scene. It makes a run of its own to find out.
int LevelCount(const RunSetup& setup);
