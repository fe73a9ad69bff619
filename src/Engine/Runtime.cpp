/*
 * Sets up the one current runtime, drives each frame through a fixed order of stages and tears
 * everything down again. The clock moves first because physics consumes the game time it adds, and
 * destruction comes last, so what is doomed during a frame still exists while it is drawn. Focus,
 * pause and screen size are passed on only when the value really changes.
 */
#include "Engine/Runtime.h"

#include <stdexcept>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Canvas/CanvasPointer.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Motion/TweenPlayer.h"
#include "Engine/Physics/ColliderPointer.h"
#include "Engine/Physics/Simulation/PhysicsWorld.h"
#include "Engine/Render/Animated.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Time.h"
#include "Engine/Storage/DataFolderLock.h"

namespace {
Runtime* s_Current = nullptr;
uint64_t s_RunNumber = 0;
}  // namespace

uint64_t CurrentRunNumber() { return s_RunNumber; }

Runtime::Runtime(RuntimeSettings settings)
    : m_Settings(std::move(settings)), m_Dice(m_Settings.seed), m_Scene(std::make_unique<Scene>()) {
    // Thrown before s_Current is touched, and a constructor that throws runs no destructor, so the
    // existing runtime stays current.
    if (s_Current) throw std::logic_error("A runtime exists already");
    s_Current = this;
    // The first run is number 1, which differs from the 0 that a fresh PerRun holds.
    ++s_RunNumber;
    DataFolderLock::Take();
}

Runtime::~Runtime() {
    // Focus handlers and the scene's teardown may still ask for systems, and System goes through
    // Current. So the scene goes before the systems, and s_Current is cleared last.
    SetFocus(false);
    m_Scene->Unload(false);
    m_Scene.reset();
    m_Systems.clear();
    s_Current = nullptr;
}

bool Runtime::Exists() { return s_Current != nullptr; }

Runtime& Runtime::Current() {
    if (!s_Current) throw std::logic_error("No runtime exists");
    return *s_Current;
}

void Runtime::Frame(double seconds, const Callback& draw) {
    AdvanceClock(seconds);
    System<InputQueue>().BeginFrame();
    m_Scene->RunFirstFrameSteps();
    StepPhysics();
    System<CanvasPointer>().Step();
    System<ColliderPointer>().Step();
    m_Scene->RunFrameSteps();
    m_Scene->Sequences().Step();
    System<TweenPlayer>().Step();
    Animated::AdvanceAll();
    System<CanvasSystem>().LayOut();
    System<AudioMixer>().Step();
    if (draw) draw();
    m_Scene->RunDestruction();
}

void Runtime::AdvanceClock(double seconds) {
    // The upper limit bounds how many physics steps one long frame can cause; realNow still takes
    // the full time. At scale 0.5, a frame of 0.02 s within the limit adds 0.01 to now and 0.02 to
    // realNow.
    const double counted = std::clamp(seconds, 0.0, Time::c_LongestFrame);
    const double scaled = counted * m_Clock.scale;
    m_Clock.now += scaled;
    m_Clock.unsimulated += scaled;
    m_Clock.realNow += std::max(seconds, 0.0);
    m_Clock.delta = static_cast<float>(scaled);
    m_Clock.unscaledDelta = static_cast<float>(counted);
    ++m_Clock.frame;
}

void Runtime::StepPhysics() {
    auto& world = System<PhysicsWorld>();
    // Only whole steps are simulated and the rest is carried over. With 2.5 steps pending, two run
    // and the final PlaceObjects gets 0.5, the fraction of a step left.
    while (m_Clock.unsimulated >= Time::c_PhysicsStep) {
        m_Clock.unsimulated -= Time::c_PhysicsStep;
        world.PlaceObjects();
        m_Scene->RunPhysicsSteps();
        world.Step();
    }
    world.PlaceObjects(static_cast<float>(m_Clock.unsimulated / Time::c_PhysicsStep));
}

void Runtime::SetFocus(bool hasFocus) {
    if (std::exchange(m_HasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) System<InputQueue>().CancelAll();
    m_Scene->Broadcast(&Component::OnFocusChanged, hasFocus);
}

void Runtime::SetPaused(bool isPaused) {
    if (std::exchange(m_IsPaused, isPaused) == isPaused) return;
    System<AudioMixer>().SetApplicationPaused(isPaused);
    m_Scene->Broadcast(&Component::OnPauseChanged, isPaused);
}

void Runtime::SetScreenSize(Vec2i size) {
    // Each side is kept at 1 pixel or more, so a size of zero never reaches the settings.
    size = glm::max(size, Vec2i(1));
    if (std::exchange(m_Settings.screenSize, size) != size) System<CanvasSystem>().FitScreen();
}
