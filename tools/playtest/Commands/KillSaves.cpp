#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Runtime.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "playtest/Commands/Commands.h"
#include "playtest/Play/Invariants.h"

using Velmora::Core::SaveLoadManager;

namespace {

using Clock = std::chrono::steady_clock;
using Record = Velmora::Core::Data::Editable::Raw::GameData;

// The number of the save that a file was last given, and of the last that it is known to have got.
struct Progress {
    std::atomic<int> begun = 0;
    std::atomic<int> finished = 0;
};

// In memory that the saving process shares with its killer.
struct Shared {
    Progress game;
    Progress preferences;
};

// Fields from both ends of the file follow from the number, and its length varies, so that a mix of two saves
// shows.
Record RecordNumber(int number) {
    return {.level = number,
            .attemptNumber = number,
            .softCurrency = number,
            .version = std::string(static_cast<size_t>(number % 7) * 1000, 'v')};
}

void SaveNext(Shared& shared) {
    SaveLoadManager().SaveGameData(RecordNumber(++shared.game.begun));
    ++shared.game.finished;

    Preferences::SetInt("number", ++shared.preferences.begun);
    Preferences::SetString("text", std::to_string(shared.preferences.begun));
    Preferences::Save();
    ++shared.preferences.finished;
}

// The kill comes at any moment of the two rounds of saves after the first, however fast the disk is.
void KillWhileSaving(const RuntimeSettings& settings, Shared& shared, RandomStream& dice) {
    const int before = shared.preferences.finished;
    const auto start = Clock::now();
    const pid_t saver = fork();
    if (saver < 0) throw std::system_error(errno, std::generic_category(), "No process could be started");
    if (saver == 0) {
        Runtime runtime(settings);
        for (const pid_t killer = getppid(); getppid() == killer && Guarded("Saving", [&] { SaveNext(shared); });) {
        }
        _exit(EXIT_FAILURE);
    }

    while (shared.preferences.finished == before) {
        if (waitpid(saver, nullptr, WNOHANG) != 0) throw std::runtime_error("The saving process ended by itself");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    std::this_thread::sleep_for((Clock::now() - start) * dice.Range(0.0f, 2.0f));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
}

struct Outcomes {
    int before = 0;
    int after = 0;
    int errors = 0;

    // The next process goes on from the save that was found.
    void Judge(Progress& progress, int found, bool isWhole) {
        if (!isWhole || found < progress.finished || found > progress.begun) {
            fmt::print("save {} was finished and {} begun, but the restart found {}{}\n", progress.finished.load(),
                       progress.begun.load(), isWhole ? "" : "a part of ", found);
            ++errors;
        } else if (progress.begun != progress.finished) {
            ++(found == progress.begun ? after : before);
        }
        progress.begun = progress.finished = found;
    }
};

// The drafts that a killed process left are the restart's to clear away, before it saves anything of its own, and
// nothing is torn so that it must be put aside: the folder is held to the rule of every run.
void CheckFolder(const std::filesystem::path& folder, Outcomes& outcomes) {
    try {
        Invariants::CheckDataFolder(folder);
    } catch (const std::exception& fault) {
        fmt::print("after a restart: {}\n", fault.what());
        ++outcomes.errors;
    }
}

void CheckRestart(const RuntimeSettings& settings, Shared& shared, Outcomes& outcomes) {
    LogCapture log;
    Runtime runtime(settings);
    const Record record = SaveLoadManager().LoadGameData();
    outcomes.Judge(shared.game, record.level, record == RecordNumber(record.level));
    const int number = Preferences::GetInt("number");
    outcomes.Judge(shared.preferences, number, Preferences::GetString("text") == std::to_string(number));
    CheckFolder(settings.dataFolder, outcomes);

    // A file that had to be recovered from its backup was torn all the same.
    for (const auto& lines : {log.notes, log.errors}) {
        for (const std::string& line : lines) fmt::print("{}\n", line);
        outcomes.errors += static_cast<int>(lines.size());
    }
}

}  // namespace

Figures KillSaves(Options& options) {
    const int kills = options.TakeNumber("--kills", 1000);
    RandomStream dice(static_cast<uint64_t>(options.TakeNumber("--seed", 1)));
    options.RefuseTheRest();

    void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "No memory could be shared");
    Shared& shared = *new (memory) Shared;

    const TemporaryFolder folder;
    const RuntimeSettings settings{.dataFolder = folder.Path()};
    Outcomes outcomes;
    for (int i = 0; i < kills; ++i) {
        KillWhileSaving(settings, shared, dice);
        CheckRestart(settings, shared, outcomes);
    }
    return {{"kills", kills},
            {"state_before", outcomes.before},
            {"state_after", outcomes.after},
            {"errors", outcomes.errors}};
}
