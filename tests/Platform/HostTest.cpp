#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <AL/alc.h>
#include <SDL.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Scene/Scene.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Platform/DisplayServer.h"
#include "Platform/GameDisplay.h"
#include "Platform/Host.h"
#include "Support/OffscreenWindow.h"

namespace {

// Runs a script on every frame, and counts how often the game loses focus, which is when it saves, and how often
// it did so while the sound still played. A run that the script leaves going is closed as its window would be, so
// that the test fails instead of waiting for ever.
struct FrameScript : Component {
    static constexpr int c_MostFrames = 303;

    void OnFrame() override {
        script(++frames);
        if (frames == c_MostFrames) {
            ADD_FAILURE() << "the run went on after the script";
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        }
    }
    void OnFocusChanged(bool hasFocus) override {
        if (hasFocus) return;
        ++saves->all;
        if (alcGetCurrentContext()) ++saves->whileTheSoundPlays;
        Log::Info("Saved on the loss of focus");
    }

    struct Saves {
        int all = 0;
        int whileTheSoundPlays = 0;
    };

    std::function<void(int)> script;
    int frames = 0;
    Saves* saves = nullptr;
};

// Whose end never comes, as a library's that hangs as it closes.
struct EndlessEnd : Component {
    void OnDestroyed() override {
        for (;;) pause();
    }
};

// Plays `script` in a host on the current display, and says how often the game saved.
FrameScript::Saves PlayInHost(std::string title, const TemporaryFolder& data, std::function<void(int)> script,
                              bool endsForEver = false) {
    FrameScript::Saves saves;
    {
        Host host(std::move(title), {.assetsFolder = PELLORAN_ASSETS, .dataFolder = data.Path()}, Vec2i{90, 160});
        OffscreenWindow::KeepLibrariesLoaded();
        Scene::Build([&] {
            auto& player = SceneObject::Create("Player").Add<FrameScript>();
            player.script = std::move(script);
            player.saves = &saves;
            if (endsForEver) player.Object().Add<EndlessEnd>();
        });
        host.Run();
    }
    return saves;
}

TEST(HostTest, EachQuitSignalEndsTheRunAsClosingTheWindowDoes) {
    const LogCapture log;
    const TemporaryFolder data;
    // A device that plays to nobody, so that the sound is on until the host closes it.
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        const auto saves = PlayInHost(OffscreenWindow::ChooseOffscreenDriver(), data, [&](int frame) {
            if (frame == 3) std::raise(signal);
        });
        EXPECT_EQ(saves.all, 1);
        // Before the sound was closed, which can hang.
        EXPECT_EQ(saves.whileTheSoundPlays, 1);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(HostTest, ALogReaderThatHasGoneEndsNeitherThePlayNorTheSave) {
    const TemporaryFolder data;
    const auto playWithTheReaderGone = [&] {
        int toReader[2];
        ASSERT_EQ(pipe(toReader), 0);
        close(toReader[0]);
        dup2(toReader[1], STDERR_FILENO);
        const int saves = PlayInHost(OffscreenWindow::ChooseOffscreenDriver(), data, [](int frame) {
                              Log::Warning("Frame {} has nobody to read it", frame);
                              if (frame == 3) std::raise(SIGTERM);
                          }).all;
        Log::Info("The run is over");
        std::_Exit(saves == 1 ? EXIT_SUCCESS : 2);
    };
    EXPECT_EXIT(playWithTheReaderGone(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// A game whose run ends with SIGTERM at frame 30, if nothing ends it before. An ending that waits for ever fails.
[[noreturn]] void PlayOn(const DisplayServer& server, const TemporaryFolder& data,
                         const std::function<void(int)>& script, bool endsForEver = false) {
    alarm(60);
    setenv("DISPLAY", server.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    PlayInHost(
        "Pelloran", data,
        [&](int frame) {
            script(frame);
            if (frame == 30) std::raise(SIGTERM);
        },
        endsForEver);
    Log::Info("The run is over");
    std::_Exit(EXIT_SUCCESS);
}

TEST(HostTest, ADisplayThatIsLostEndsTheRunAsAQuitDoesOnceTheFrameIsOver) {
    struct Case {
        const char* name;
        std::function<void()> meetTheLoss;
    };
    const Case cases[] = {
        {"later, by the host", [] {}},
        {"inside the frame", [] { GameDisplay::AskOnce(); }},
        // That thread must wait for the drawing one, which saves.
        {"on another thread",
         [] {
             GameDisplay::AskOnce(true);
             while (DisplayLoss::Met() == DisplayLoss::Kind::Nothing) std::this_thread::yield();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const DisplayServer server;
        const TemporaryFolder data;
        const auto playUntilTheDisplayGoes = [&] {
            PlayOn(server, data, [&](int frame) {
                if (frame != 2) return;
                server.End();
                each.meetTheLoss();
                Log::Info("The frame goes on");
            });
        };
        EXPECT_EXIT(playUntilTheDisplayGoes(), testing::ExitedWithCode(EXIT_FAILURE),
                    "The frame goes on.*Saved on the loss of focus.*" + std::string(Host::c_DisplayLostNote));
    }
}

TEST(HostTest, AWindowTakenAwayEndsTheRunAsALostDisplayDoesAndOtherRefusalsAreOnlyLogged) {
    const DisplayServer server;
    const TemporaryFolder data;
    const auto playWhileTheWindowIsTakenAway = [&] {
        PlayOn(server, data, [&](int frame) {
            if (frame == 2) GameDisplay::DestroyWindowFromOutside(server.Name());
        });
    };
    EXPECT_EXIT(playWhileTheWindowIsTakenAway(), testing::ExitedWithCode(EXIT_FAILURE),
                "Saved on the loss of focus.*" + std::string(Host::c_WindowLostNote));

    const auto playWithARefusal = [&] {
        PlayOn(server, data, [](int frame) {
            if (frame == 2) GameDisplay::AskSomethingRefused();
        });
    };
    EXPECT_EXIT(playWithARefusal(), testing::ExitedWithCode(EXIT_SUCCESS),
                "warning: The display refused a request.*Saved on the loss of focus.*The run is over");
}

TEST(HostTest, AClosedStandardStreamTakesNothingMeantForTheDisplay) {
    const DisplayServer server;
    const TemporaryFolder data;
    for (const std::vector<int>& closed : {std::vector{STDERR_FILENO}, {STDOUT_FILENO, STDERR_FILENO}}) {
        SCOPED_TRACE(closed.size());
        const auto playWithoutThem = [&] {
            for (const int stream : closed) close(stream);
            PlayOn(server, data, [](int frame) { Log::Warning("Frame {} is told to nobody", frame); });
        };
        EXPECT_EXIT(playWithoutThem(), testing::ExitedWithCode(EXIT_SUCCESS), "");
    }
}

TEST(HostTest, AnEndThatHangsAfterTheQuitHasSavedIsCutShort) {
    const DisplayServer server;
    const TemporaryFolder data;
    const auto playUntilItHangs = [&] { PlayOn(server, data, [](int) {}, true); };
    EXPECT_EXIT(playUntilItHangs(), testing::ExitedWithCode(EXIT_SUCCESS),
                "Saved on the loss of focus.*took more than 5 s to end");
}

}  // namespace
