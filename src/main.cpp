/*
 * Reads at most one argument and either starts the game in the chosen scene or prints a text. The
 * exit code tells a finished run, a failed run and a bad command line apart.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "Engine/Scene/Application.h"
#include "Kits/Local/LocalHaptics.h"
#include "Platform/Device.h"
#include "Platform/Host.h"
#include "Platform/Window.h"
#include "Scenes/GameScene.h"

namespace {

constexpr int c_BadArguments = 2;
constexpr std::string_view c_Usage = R"(Usage: pelloran [battle | shooter]

  battle      link squads and storm the castle (the default)
  shooter     knock targets down with a cannon
  --help      show this text
  --version   show the version
)";

int Play(SceneKind scene) {
    try {
        RuntimeSettings settings = Device::Settings();
        // The folder must be set before the settings are moved into the host.
        settings.dataFolder = Device::DataFolder("Velmora", "Pelloran");
        Host host("Pelloran", std::move(settings));
        // Only a pointer to the host's motor is bound, so the haptics rely on the host being
        // alive.
        Kits::HandIn<LocalHaptics>(std::bind_front(&Motor::Rumble, &host.GetMotor()));
        OpenScene(scene);
        host.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Unwinding has already destroyed the host here, so the message has to appear without it.
        Window::ShowProblem("Pelloran stopped", error.what());
        return EXIT_FAILURE;
    }
}

int Refuse(std::string_view argument) {
    fmt::print(stderr, "pelloran: unexpected argument \"{}\"\n{}", argument, c_Usage);
    return c_BadArguments;
}

int Print(std::string_view text) {
    fmt::print("{}", text);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[]) {
    // With two or more arguments the second is the one named, even if the first is unknown too.
    if (argc > 2) return Refuse(argv[2]);

    const std::string_view argument = argc > 1 ? argv[1] : "battle";
    if (argument == "battle") return Play(SceneKind::Battle);
    if (argument == "shooter") return Play(SceneKind::Shooter);
    if (argument == "--help" || argument == "-h") return Print(c_Usage);
    if (argument == "--version") return Print(fmt::format("Pelloran {}\n", Application::Version()));
    return Refuse(argument);
}
