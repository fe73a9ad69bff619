#include "Platform/Host.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "Engine/Assets/Assets.h"
#include "Engine/Storage/BackupWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a paused game looks whether it is wanted again.
constexpr int c_PausedRate = 10;

std::atomic<bool> s_IsToldToQuit = false;

void HandleQuitSignals(void (*handler)(int)) {
    for (const int signal : {SIGINT, SIGTERM, SIGQUIT, SIGHUP}) std::signal(signal, handler);
}

}  // namespace

Host::StandardStreams::StandardStreams() {
    // Each number that is opened is the lowest free one, so filling them in order gives each its own.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", (stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
    }
}

Host::EndingLimit::~EndingLimit() {
    if (!m_Watch.joinable()) return;
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsEnded = true;
    }
    m_IsOver.notify_one();
    m_Watch.join();
}

void Host::EndingLimit::Start() {
    m_Watch = std::thread([this] {
        std::unique_lock lock(m_Mutex);
        if (m_IsOver.wait_for(lock, c_LongestEnding, [this] { return m_IsEnded; })) return;
        Log::Warning("The game took more than {} s to end after it saved, so it ends without the rest",
                     c_LongestEnding.count());
        std::_Exit(EXIT_SUCCESS);
    });
}

Host::QuitSignals::QuitSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    s_IsToldToQuit = false;
    HandleQuitSignals([](int) { s_IsToldToQuit = true; });
}

Host::QuitSignals::~QuitSignals() { HandleQuitSignals(SIG_DFL); }

Host::Host(const std::string& title, RuntimeSettings settings, std::optional<Vec2i> windowSize)
    : m_Window(title, windowSize), m_Runtime(std::move(settings)) {
    m_Runtime.SetScreenSize(m_Window.SizeInPixels());
    try {
        m_Window.SetIcon(Assets::Read("sprites/app_icon.svg"));
    } catch (const std::runtime_error& error) {
        Log::Warning("The window has no icon: {}", error.what());
    }
}

void Host::Run() {
    // Only play in real time is heard.
    m_Sound.emplace();
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    const auto isOver = [this] {
        return m_Events.WasClosed() || s_IsToldToQuit || DisplayLoss::Met() != DisplayLoss::Kind::Nothing;
    };
    for (m_Events.Deliver(); !isOver(); m_Events.Deliver()) {
        const auto now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        if (!m_Events.IsPaused()) {
            Frame(elapsed.count());
            m_Renderer.CopyToWindow(m_Window.SizeInPixels());
            m_Window.ShowFrame();
            if (m_Runtime.Clock().frame == 1) Log::Info("{}", c_FirstFrameNote);
        }

        // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
        const int rate = m_Events.IsPaused() ? c_PausedRate : std::max(m_Runtime.TargetFrameRate(), 1);
        nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    // The quit's save comes first, whole and with its backup, as closing the libraries may hang.
    m_Runtime.SetFocus(false);
    BackupWriter::Current().Finish();
    if (const DisplayLoss::Kind loss = DisplayLoss::Met(); loss != DisplayLoss::Kind::Nothing) EndForLoss(loss);
    m_EndingLimit.Start();
    m_Sound.reset();
}

void Host::Frame(double seconds) {
    m_Runtime.Frame(seconds, [this] {
        m_DrawList.Collect();
        m_Renderer.Draw(m_DrawList);
    });
}

void Host::EndForLoss(DisplayLoss::Kind loss) {
    // The quit has saved. Closing anything else would ask the display, which can no longer answer.
    Log::Error("{}", loss == DisplayLoss::Kind::Window ? c_WindowLostNote : c_DisplayLostNote);
    std::_Exit(EXIT_FAILURE);
}
