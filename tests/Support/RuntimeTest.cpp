#include "Support/RuntimeTest.h"

RuntimeTest::RuntimeTest() {
    m_Settings.assetsFolder = PELLORAN_ASSETS;
    m_Settings.dataFolder = m_DataFolder.Path();
    m_Settings.localTicks = [this] { return m_LocalTicks; };
    Restart();
}

RuntimeTest::~RuntimeTest() {
    m_Runtime.reset();
    EXPECT_THAT(m_Log.errors, testing::IsEmpty());
}

void RuntimeTest::Restart() { m_Runtime.emplace(m_Settings); }
