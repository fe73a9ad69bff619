#include "Support/RuntimeTest.h"

#include <cmath>

#include "Engine/Scene/Time.h"

RuntimeTest::RuntimeTest() {
    m_Settings.assetsFolder = PELLORAN_ASSETS;
    m_Settings.dataFolder = m_DataFolder.Path();
    m_Settings.utcTicks = [this] { return m_UtcTicks + std::llround(Time::RealNow() * Time::c_TicksPerSecond); };
    Restart();
}

RuntimeTest::~RuntimeTest() {
    m_Runtime.reset();
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
}

void RuntimeTest::Restart() {
    // The device's clock goes on from where the run left it.
    const double ran = m_Runtime ? m_Runtime->Clock().realNow : 0;
    m_Runtime.reset();
    m_UtcTicks += std::llround(ran * Time::c_TicksPerSecond);
    m_Runtime.emplace(m_Settings);
}
