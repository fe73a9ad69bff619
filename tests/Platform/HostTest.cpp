#include <csignal>
#include <cstring>

#include <SDL.h>

#include "Engine/Scene/Scene.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Platform/Host.h"
#include "Support/OffscreenWindow.h"

namespace {

// Raises a signal on its third frame, and counts how often the game loses focus, which is when it saves. A run that
// the signal leaves going is closed as its window would be, so that the test fails instead of waiting for ever.
struct SignalRaiser : Component {
    static constexpr int c_FramesToQuit = 300;

    void OnFrame() override {
        if (++frames == 3) std::raise(toRaise);
        if (frames == 3 + c_FramesToQuit) {
            ADD_FAILURE() << "the run went on after the signal";
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        }
    }
    void OnFocusChanged(bool hasFocus) override { *focusLosses += hasFocus ? 0 : 1; }

    int toRaise = 0;
    int frames = 0;
    int* focusLosses = nullptr;
};

TEST(HostTest, EachQuitSignalEndsTheRunAsClosingTheWindowDoes) {
    const LogCapture log;
    const TemporaryFolder data;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        int focusLosses = 0;
        {
            Host host(OffscreenWindow::ChooseOffscreenDriver(),
                      {.assetsFolder = PELLORAN_ASSETS, .dataFolder = data.Path()}, Vec2i{90, 160});
            OffscreenWindow::KeepLibrariesLoaded();
            Scene::Build([&] {
                auto& raiser = SceneObject::Create("Raiser").Add<SignalRaiser>();
                raiser.toRaise = signal;
                raiser.focusLosses = &focusLosses;
            });
            host.Run();
            EXPECT_EQ(focusLosses, 0);
        }
        EXPECT_EQ(focusLosses, 1);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
