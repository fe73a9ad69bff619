// A runtime in a window. Make one, build any scene in it, and run it:
//
//     Host host("Title", settings);
//     BuildScene();
//     host.Run();
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Engine/Runtime.h"
#include "Platform/DisplayLoss.h"
#include "Platform/Motor.h"
#include "Platform/Renderer.h"
#include "Platform/SoundOutput.h"
#include "Platform/Window.h"
#include "Platform/WindowEvents.h"

class Host {
public:
    // Logged once the window shows something, so that the start can be timed from outside.
    static constexpr std::string_view c_FirstFrameNote = "The first frame is on the screen";
    // Logged as an error when the display goes away under the game, which then ends as a quit does.
    static constexpr std::string_view c_DisplayLostNote =
        "The display was lost, so the game has ended as on a quit, keeping its progress";
    // Logged as an error when another program takes the game's window away, which then ends as a quit does.
    static constexpr std::string_view c_WindowLostNote =
        "The window was taken away by another program, so the game has ended as on a quit, keeping its progress";
    // Once the quit has saved, how long the rest of the ending may take before the process ends without it.
    static constexpr std::chrono::seconds c_LongestEnding{5};

    // The screen size in the settings gives way to the window's. Throws as Window does.
    Host(const std::string& title, RuntimeSettings settings, std::optional<Vec2i> windowSize = {});

    // Plays in real time, at the rate that the game asks for, until the window is closed or the process is told to
    // end. The signals for that (SIGINT, SIGTERM, SIGQUIT, and SIGHUP when the terminal is closed under the game)
    // end the run as closing the window does, which saves first, before any library is closed. So does a display
    // that goes away, or a window that another program takes away, but the process then ends at once, with
    // EXIT_FAILURE and c_DisplayLostNote or c_WindowLostNote, as nothing more can be shown.
    void Run();

    Motor& GetMotor() { return m_Motor; }

private:
    // Opens /dev/null on those of the standard streams that are closed. A program started with one of them closed
    // would give its number to the next file that it opens, the display's connection, and so write its log into
    // that.
    struct StandardStreams {
        StandardStreams();
    };

    // Once started, ends the process if it still lives after c_LongestEnding: a library that hangs as it closes
    // must not keep a game that has saved from ending.
    class EndingLimit {
    public:
        ~EndingLimit();
        void Start();

    private:
        std::mutex m_Mutex;
        std::condition_variable m_IsOver;
        bool m_IsEnded = false;
        std::thread m_Watch;
    };

    // For as long as it lives, the quit signals are only noted. A log reader that goes away (SIGPIPE) is ignored
    // from then on, even once the host is gone: a line that can no longer be written is lost, but not the game.
    struct QuitSignals {
        QuitSignals();
        ~QuitSignals();
    };

    void Frame(double seconds);
    [[noreturn]] void EndForLoss(DisplayLoss::Kind loss);

    StandardStreams m_StandardStreams;
    // Before all that it bounds, so that it ends after them.
    EndingLimit m_EndingLimit;
    QuitSignals m_QuitSignals;
    Window m_Window;
    WindowEvents m_Events{m_Window};
    Motor m_Motor;
    Runtime m_Runtime;
    Renderer m_Renderer;
    DrawList m_DrawList;
    // Only while it plays.
    std::optional<SoundOutput> m_Sound;
    DisplayLoss m_DisplayLoss;
};
