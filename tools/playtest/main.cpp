/*
 * Runs one playtest command picked by the first argument and turns its outcome into an exit
 * status. Arguments go from main to Dispatch, which finds the command in a table, runs it on the
 * remaining options and prints its figures to stdout. The usage text is built from that same
 * table, so a new row is enough to make a command both callable and listed. Errors travel as
 * exceptions up to main, which writes them to stderr.
 */
#include <cstdio>
#include <cstdlib>

#include "playtest/Commands/Commands.h"

namespace {

// Differs from EXIT_FAILURE, so a script can tell a mistyped command line from a run that failed.
constexpr int c_BadArguments = 2;

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    Figures (*run)(Options&);
};

constexpr Command c_Commands[] = {
    {"bench", "", "measures frames, a siege, start-up and memory; it reports, and never fails on a figure", Bench},
    {"campaign",
     "[--scene battle|shooter] [--player planner|casual] [--seed N] [--levels A-B|N] [--pinned FILE | --pin FILE]",
     "plays each level once, by touches and without a revive, and fails when the planner loses one;\n"
     "      --levels takes the levels from A to B, counted from 1, and one number N is a range of one level;\n"
     "      the range has one player and no way to lose: it takes no --player,\n"
     "      and its seed changes only the paint;\n"
     "      --pinned fails on any level whose figures differ from the table in FILE, and --pin writes it anew",
     Campaign},
    {"shots", "DIR [--size WxH] [--only screens|move|boards|shooter|gallery|levels]",
     "writes pictures of the game, without a display; the opening of every level only when asked", Shots},
    {"gallery", "[--headless]", "opens the components that the game's scenes do not use; headless, tries them all",
     ShowGallery},
    {"monkey", "[--scene battle|shooter] [--seed N] [--minutes M]",
     "plays as an impatient child would, and checks that the game stays sound and the player is never stuck",
     MonkeyPlay},
    {"kill-saves", "[--kills N] [--seed N]",
     "kills a process while it saves, and checks that each restart finds the state before or after that save,\n"
     "      and leaves no draft of the killed process",
     KillSaves},
};

void PrintUsage(std::FILE* stream) {
    fmt::print(stream, "Usage: playtest COMMAND\n");
    for (const Command& command : c_Commands) {
        fmt::print(stream, "\n  {} {}\n      {}\n", command.name, command.arguments, command.purpose);
    }
}

int Dispatch(Options options) {
    const std::string name = options.TakeWord("a command");
    // The search compares names exactly, so "shot" does not find "shots". No match gives the end
    // of the table, which must be ruled out before the pointer is used.
    const auto* command = std::ranges::find(c_Commands, name, &Command::name);
    if (command == std::end(c_Commands)) throw UsageError(fmt::format("unknown command {:?}", name));

    const Figures figures = command->run(options);
    // Printed before the verdict, so a run that counted errors still shows its figures.
    fmt::print("{}\n", figures.dump());
    // Each command must put "errors" in its figures: 0 means success, and 3, say, gives
    // EXIT_FAILURE.
    return figures.at("errors") == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for anywhere and before dispatch, so "shots --help" prints the usage and takes no
    // pictures.
    if (std::ranges::count(arguments, "--help") > 0) {
        PrintUsage(stdout);
        return EXIT_SUCCESS;
    }

    try {
        return Dispatch(Options(arguments));
    } catch (const UsageError& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        PrintUsage(stderr);
        return c_BadArguments;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
