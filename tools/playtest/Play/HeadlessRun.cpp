/*
 * Sets up a temporary data folder, a runtime whose clocks are driven by the frames, and a scene,
 * then checks the rules after every frame if asked to. The constructor's order matters: save,
 * scene, checks. Taking down goes the other way, with the checks released before the runtime.
 */
#include "playtest/Play/HeadlessRun.h"

#include "Engine/Scene/Time.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "Game/Effects/SceneInstance.h"
#include "playtest/Play/Invariants.h"

using namespace Velmora::Core;

namespace {

// Any date would do.
constexpr int64_t c_StartTicks = 639'000'000'000'000'000;

// Every clock handed to the runtime derives from this, so a slow machine sees the same times as a
// fast one.
int64_t TicksRun() { return static_cast<int64_t>(Time::RealNow() * Time::c_TicksPerSecond); }
int64_t TicksByFrames() { return c_StartTicks + TicksRun(); }
// The run boots the device as it starts.
std::optional<int64_t> BootTicksByFrames() { return TicksRun(); }
std::string HeadlessBoot() { return "headless"; }

}  // namespace

// The runtime is built from m_Setup and m_DataFolder, so both must stay declared before it.
HeadlessRun::HeadlessRun(RunSetup setup)
    : Driver(setup.frameTime),
      m_Setup(std::move(setup)),
      m_Runtime(RuntimeSettings{.assetsFolder = m_Setup.assetsFolder,
                                .dataFolder = m_DataFolder.Path(),
                                .seed = m_Setup.seed,
                                .screenSize = m_Setup.screenSize,
                                .utcTicks = TicksByFrames,
                                .bootTicks = BootTicksByFrames,
                                .bootId = HeadlessBoot}) {
    // Written before the scene opens, so that the scene can start from it. The save counts levels
    // from 0, so level 5 is stored as 4; level 1 without coins needs no save.
    if (m_Setup.level > 1 || m_Setup.coins > 0) {
        Data::Editable::Raw::GameData save{.softCurrency = m_Setup.coins};
        (m_Setup.scene == SceneKind::Shooter ? save.shooterLevel : save.level) = m_Setup.level - 1;
        SaveLoadManager().SaveGameData(save);
    }
    m_Setup.otherScene ? m_Setup.otherScene() : OpenScene(m_Setup.scene);
    if (m_Setup.isChecked) m_Invariants = std::make_unique<Invariants>();
}

// The checks go before the runtime, whose scene holds what they watch.
HeadlessRun::~HeadlessRun() { m_Invariants.reset(); }

void HeadlessRun::RunFrame(double seconds) {
    Driver::RunFrame(seconds);
    // Null while the scene is being opened and in runs that are not checked.
    if (m_Invariants) m_Invariants->Check();
}

void HeadlessRun::End() {
    // Noted first, as the pointer is gone by the time it is needed.
    const bool isChecked = m_Invariants != nullptr;
    m_Invariants.reset();
    m_Runtime.reset();
    // Looked at only after the runtime has gone and written its last, and skipped if errors were
    // logged, which already fail the run.
    if (isChecked && m_Log.errors.empty()) Invariants::CheckDataFolder(m_DataFolder.Path());
}

void HeadlessRun::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!PlayUntil(condition)) throw std::runtime_error(fmt::format("Stalled while waiting for {}", what));
}

double HeadlessRun::Seconds() const { return Time::RealNow(); }

GameManager& HeadlessRun::Game() { return *SceneInstance<GameManager>(); }

int LevelCount(const RunSetup& setup) {
    // Kept alive until the return, since Game() looks the manager up in the scene that this run
    // opened.
    HeadlessRun run(setup);
    return HeadlessRun::Game().m_LevelManager->m_ChapteredLevelContainer.LevelGroupCount();
}
