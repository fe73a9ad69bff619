#include "playtest/Play/HeadlessRun.h"

#include "Game/Core/Data/SaveLoadManager.h"
#include "Game/Effects/SceneInstance.h"

using namespace Velmora::Core;

namespace {
// Any date would do.
constexpr int64_t c_StartTicks = 639'000'000'000'000'000;
constexpr double c_TicksPerSecond = 1e7;
}  // namespace

HeadlessRun::HeadlessRun(RunSetup setup) : Driver(1.0 / c_FrameRate), m_Setup(std::move(setup)) {
    StartRuntime();
    if (m_Setup.level > 1 || m_Setup.coins > 0) {
        SaveLoadManager().SaveGameData({.level = m_Setup.level - 1, .softCurrency = m_Setup.coins});
    }
    OpenItsScene();
}

void HeadlessRun::Relaunch() {
    m_EarlierSeconds = Seconds();
    StartRuntime();
    OpenItsScene();
}

void HeadlessRun::StartRuntime() {
    m_Runtime.emplace(RuntimeSettings{
        .assetsFolder = m_Setup.assetsFolder,
        .dataFolder = m_DataFolder.Path(),
        .seed = m_Setup.seed,
        .screenSize = m_Setup.screenSize,
        .localTicks = [this] { return c_StartTicks + static_cast<int64_t>(Seconds() * c_TicksPerSecond); },
    });
}

void HeadlessRun::OpenItsScene() const { m_Setup.otherScene ? m_Setup.otherScene() : OpenScene(m_Setup.scene); }

void HeadlessRun::Await(std::string_view what, const std::function<bool()>& condition) {
    if (!PlayUntil(condition)) throw std::runtime_error(fmt::format("Stalled while waiting for {}", what));
}

double HeadlessRun::Seconds() const { return m_EarlierSeconds + Runtime::Current().Clock().realNow; }

GameManager& HeadlessRun::Game() { return *SceneInstance<GameManager>(); }

int LevelCount(const RunSetup& setup) {
    HeadlessRun run(setup);
    return HeadlessRun::Game().m_LevelManager->m_ChapteredLevelContainer.LevelGroupCount();
}
