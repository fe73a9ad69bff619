/*
 * Runs the game for a test on clocks that the test holds: each gives a stored start plus the ticks
 * of the current run.
 */
#include "Support/RuntimeTest.h"

#include <cmath>

#include "Engine/Scene/Time.h"

namespace {

int64_t TicksRun() { return std::llround(Time::RealNow() * Time::c_TicksPerSecond); }

}  // namespace

RuntimeTest::RuntimeTest() {
    m_Settings.assetsFolder = PELLORAN_ASSETS;
    m_Settings.dataFolder = m_DataFolder.Path();
    m_Settings.utcTicks = [this] { return m_UtcTicks + TicksRun(); };
    m_Settings.bootTicks = [this] { return std::optional(m_BootTicks + TicksRun()); };
    m_Settings.bootId = [this] { return m_BootId; };
    Restart();
}

RuntimeTest::~RuntimeTest() {
    // Ends the run first, so that errors logged while quitting are checked too.
    m_Runtime.reset();
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
}

void RuntimeTest::Restart() {
    // The device's clocks go on from where the run left them.
    const int64_t ran = m_Runtime ? TicksRun() : 0;
    // The clocks move only after this, or a run that reads them while quitting would count `ran`
    // twice.
    m_Runtime.reset();
    m_UtcTicks += ran;
    m_BootTicks += ran;
    m_Runtime.emplace(m_Settings);
}
