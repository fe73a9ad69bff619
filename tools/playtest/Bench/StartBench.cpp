/*
 * Times the game from the launch of its process to the log line of its first frame. GameProcess
 * forks, sends the child's stderr through a pipe and reads it line by line until that line comes.
 * Each start has a new data folder and is ended before the next, and the median is reported.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "Platform/Host.h"
#include "playtest/Bench/Benches.h"
#include "playtest/Bench/Timing.h"

namespace {

constexpr int c_Starts = 3;

// The game as a process of its own, on a new data folder.
class GameProcess {
public:
    explicit GameProcess(const std::filesystem::path& game) {
        int ends[2];
        if (pipe(ends) != 0 || (m_Id = fork()) < 0) throw std::system_error(errno, std::generic_category());
        if (m_Id == 0) {
            dup2(ends[1], STDERR_FILENO);
            setenv("XDG_DATA_HOME", m_DataFolder.Path().c_str(), 1);
            execl(game.c_str(), game.c_str(), nullptr);
            // Reached only if execl fails. stderr is the pipe by now, so the reason becomes the
            // line that AwaitLogLine reports.
            std::perror(game.c_str());
            // Unlike exit, this neither runs the parent's exit handlers nor flushes its copied
            // buffers.
            _exit(EXIT_FAILURE);
        }
        // While the parent held a writing end, fgets would never see the end of the log of a game
        // that has quit.
        close(ends[1]);
        m_Log = fdopen(ends[0], "r");
    }

    ~GameProcess() {
        kill(m_Id, SIGTERM);
        // Reaped before the members go, so the data folder outlives the game.
        waitpid(m_Id, nullptr, 0);
        std::fclose(m_Log);
    }

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void AwaitLogLine(std::string_view start) {
        char line[256] = "";
        while (std::fgets(line, sizeof line, m_Log)) {
            if (std::string_view(line).starts_with(start)) return;
        }
        // At the end of the log fgets leaves the buffer alone, so this still holds the last text
        // read.
        throw std::runtime_error(fmt::format("The game ended before its first frame: {}", line));
    }

private:
    TemporaryFolder m_DataFolder;
    pid_t m_Id = 0;
    std::FILE* m_Log = nullptr;
};

}  // namespace

void BenchStart(const std::filesystem::path& game, BenchReport& report) {
    std::vector<double> times;
    for (int i = 0; i < c_Starts; ++i) {
        // Declared outside the timed action, so that ending the game is not timed.
        std::optional<GameProcess> process;
        times.push_back(MillisecondsOf([&] { process.emplace(game).AwaitLogLine(Host::c_FirstFrameNote); }));
    }
    report.Add("first_frame_ms", Median(times));
}
