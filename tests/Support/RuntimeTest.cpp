#include "Support/RuntimeTest.h"

#include "Engine/Input/InputQueue.h"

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

void RuntimeTest::Frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) m_Runtime->Frame(seconds);
}

void RuntimeTest::Play(double seconds) { Frames(static_cast<int>(std::lround(seconds / c_FrameTime))); }

bool RuntimeTest::PlayUntil(const std::function<bool()>& condition, double seconds) {
    for (long left = std::lround(seconds / c_FrameTime); left > 0 && !condition(); --left) Frames();
    return condition();
}

void RuntimeTest::Press(Vec2 screenPoint) {
    Runtime::System<InputQueue>().Press(0, m_Finger = screenPoint);
    Frames();
}

void RuntimeTest::Drag(Vec2 screenPoint) {
    Runtime::System<InputQueue>().Move(0, m_Finger = screenPoint);
    Frames();
}

void RuntimeTest::Release() {
    Runtime::System<InputQueue>().Release(0, m_Finger);
    Frames();
}

void RuntimeTest::Tap(Vec2 screenPoint) {
    Press(screenPoint);
    Release();
}
