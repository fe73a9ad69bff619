/*
 * Shows a problem box in a child process, which EXPECT_EXIT starts, so the environment, the alarm
 * and the exit leave the test itself alone. Success is the child's own exit; the alarm's signal
 * counts as a failure.
 */
#include <chrono>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "Platform/DisplayServer.h"
#include "Platform/Window.h"

namespace {

// Shows a problem on a display of its own, to nobody. A box that waits for ever fails.
void ShowToNobody(const DisplayServer& server, std::chrono::seconds shownFor) {
    alarm(30);
    setenv("DISPLAY", server.Name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    Window::ShowProblem("Pelloran stopped", "Nothing is there to see", shownFor);
    std::_Exit(EXIT_SUCCESS);
}

TEST(WindowTest, AProblemBoxThatNobodyClosesEndsOnItsOwn) {
    const DisplayServer server;
    EXPECT_EXIT(ShowToNobody(server, std::chrono::seconds(1)), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(WindowTest, AProblemToldOnATerminalIsShownInNoBox) {
    const DisplayServer server;
    const auto showWithATerminal = [&] {
        const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) std::_Exit(2);
        dup2(open(ptsname(terminal), O_RDWR | O_NOCTTY), STDERR_FILENO);
        // An hour is far beyond the alarm's 30 s, so a box shown here would fail the test.
        ShowToNobody(server, std::chrono::hours(1));
    };
    EXPECT_EXIT(showWithATerminal(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
