// Processes of their own on one data folder, as two copies of the game started together are.
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Runtime.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// Each writer saves at least this many times before the reader has seen enough.
constexpr int c_Saves = 100;
constexpr int c_MostWriters = 4;
// Far longer than any of these takes on a busy machine; only a writer that is stuck comes near it.
constexpr auto c_Patience = std::chrono::seconds(60);

// In memory that the processes share.
struct Shared {
    std::atomic<bool> isDone = false;
    std::atomic<int> saves[c_MostWriters] = {};
    std::atomic<int> failures = 0;
};

// Its length follows from the number, so that a part or a mix of two texts shows.
std::string TextOf(int number) { return fmt::format("{}:{}", number, std::string(number % 7 * 3000, 'x')); }

bool IsWhole(const std::string& text) {
    const int number = std::atoi(text.c_str());
    return text == TextOf(number);
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return fmt::format("was killed by signal {}", WTERMSIG(status));
    return fmt::format("exited with {}", WEXITSTATUS(status));
}

class TwoCopiesTest : public testing::Test {
protected:
    TwoCopiesTest() {
        void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        m_Shared = new (memory) Shared;
    }
    ~TwoCopiesTest() override {
        m_Shared->isDone = true;
        while (!m_Processes.empty()) Stop(m_Processes.front());
        munmap(m_Shared, sizeof(Shared));
    }

    // Runs `save` over and over in a process of its own, until the test is done, and counts the saves. The process
    // goes with the test's, should that end first. Writers are numbered from 0 in the order they start.
    int Start(const std::function<void(int)>& save) {
        const int writer = m_Writers++;
        const pid_t test = getpid();
        const pid_t process = fork();
        if (process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != test) _exit(1);
            for (int number = 1; !m_Shared->isDone; ++number) {
                const bool isSaved = Guarded("Saving", [&] { save(number); });
                ++(isSaved ? m_Shared->saves[writer] : m_Shared->failures);
            }
            _exit(0);
        }
        m_Processes.push_back(process);
        m_WriterProcesses[writer] = process;
        return writer;
    }

    // Waits, doing `step` meanwhile, until `isDone` holds. A writer that ends on its own, or a wait beyond all
    // patience, fails the test.
    void Await(const std::function<bool()>& isDone, const std::function<void()>& step) {
        for (const auto end = Clock::now() + c_Patience; !isDone() && !HasAWriterEnded(); step()) {
            if (Clock::now() > end) {
                ADD_FAILURE() << "the writers are stuck, having saved " << testing::PrintToString(Saves())
                              << " times";
                return;
            }
        }
    }

    // What a reader finds in the file while the others save, until `isEnough` holds of it.
    std::set<std::string> ReadUntil(const fs::path& file,
                                    const std::function<std::string(const std::string&)>& whose,
                                    const std::function<bool(const std::set<std::string>&)>& isEnough) {
        std::set<std::string> found;
        Await([&] { return isEnough(found); },
              [&] {
                  try {
                      found.insert(whose(ReadWholeFile(file)));
                  } catch (const std::runtime_error&) {
                      // not written yet
                  }
              });
        return found;
    }

    // Whether each of the writers has saved `count` times more than it had when `since` was taken.
    bool HaveSaved(std::initializer_list<int> writers, int count, const std::vector<int>& since = {}) const {
        return std::ranges::all_of(writers, [&](int writer) {
            const size_t index = static_cast<size_t>(writer);
            return m_Shared->saves[writer] >= (index < since.size() ? since[index] : 0) + count;
        });
    }
    std::vector<int> Saves() const { return {m_Shared->saves, m_Shared->saves + c_MostWriters}; }

    bool HasAWriterEnded() {
        for (const pid_t process : m_Processes) {
            int status = 0;
            if (waitpid(process, &status, WNOHANG) != process) continue;
            std::erase(m_Processes, process);
            ADD_FAILURE() << "a writer " << HowItEnded(status);
            return true;
        }
        return false;
    }

    void Stop(pid_t process) {
        if (std::erase(m_Processes, process) == 0) return;
        kill(process, SIGKILL);
        for (const auto end = Clock::now() + c_Patience; waitpid(process, nullptr, WNOHANG) == 0;) {
            if (Clock::now() > end) {
                ADD_FAILURE() << "a writer outlived a kill";
                return;
            }
            usleep(1'000);
        }
    }

    pid_t ProcessOf(int writer) const { return m_WriterProcesses[writer]; }

    const TemporaryFolder m_Folder;
    Shared* m_Shared = nullptr;
    std::vector<pid_t> m_Processes;
    pid_t m_WriterProcesses[c_MostWriters] = {};
    int m_Writers = 0;
};

TEST_F(TwoCopiesTest, TwoWritersNeverShowAReaderAPartOfAFile) {
    const fs::path file = m_Folder.Path() / "shared";
    for (const int writer : {1, 2})
        Start([&](int number) { ReplaceFile(file, TextOf(writer * 1'000'000 + number)); });

    const auto writers = ReadUntil(
        file,
        [](const std::string& text) {
            return IsWhole(text) ? std::to_string(std::atoi(text.c_str()) / 1'000'000)
                                 : "a part: " + text.substr(0, 20);
        },
        [this](const std::set<std::string>& found) { return HaveSaved({0, 1}, c_Saves) && found.size() >= 2; });
    EXPECT_THAT(writers, ElementsAre("1", "2"));
    EXPECT_EQ(m_Shared->failures, 0);
}

TEST_F(TwoCopiesTest, TheDataFolderHasOneOwnerUntilItsProcessEnds) {
    const auto copy = [this](int writer) {
        return Start([this, writer](int number) {
            static std::optional<Runtime> s_Runtime;
            if (!s_Runtime) s_Runtime.emplace(RuntimeSettings{.dataFolder = m_Folder.Path()});
            Preferences::SetInt("writer", writer);
            Preferences::SetString("text", TextOf(number));
            Preferences::Save();
        });
    };
    const auto whose = [](const std::string& text) -> std::string {
        try {
            const Json entries = ParseJson(text);
            if (IsWhole(entries.at("text").at("value").get<std::string>()))
                return std::to_string(entries.at("writer").at("value").get<int>());
        } catch (const std::exception&) {
        }
        return "a part: " + text.substr(0, 20);
    };
    const fs::path file = m_Folder.Path() / "Preferences.json";
    const int copies[] = {copy(1), copy(2)};

    // Each has made its saves, and only one of them has written.
    const auto writers = ReadUntil(file, whose, [&](const std::set<std::string>& found) {
        return HaveSaved({copies[0], copies[1]}, c_Saves) && !found.empty();
    });
    ASSERT_EQ(writers.size(), 1u) << testing::PrintToString(writers);
    EXPECT_THAT(writers, testing::AnyOf(ElementsAre("1"), ElementsAre("2")));
    EXPECT_EQ(m_Shared->failures, 0);

    // The lock goes with a process that is killed. The copy that was second stays as it was.
    const int second = copies[*writers.begin() == "1" ? 1 : 0];
    Stop(ProcessOf(copies[*writers.begin() == "1" ? 0 : 1]));
    const int third = copy(3);
    ReadUntil(file, whose, [](const std::set<std::string>& found) { return found.contains("3"); });
    const std::vector<int> since = Saves();
    EXPECT_THAT(ReadUntil(file, whose,
                          [&](const std::set<std::string>& found) {
                              return HaveSaved({third, second}, c_Saves, since) && !found.empty();
                          }),
                ElementsAre("3"));
    EXPECT_EQ(m_Shared->failures, 0);
}

TEST_F(TwoCopiesTest, ACopyThatDoesNotOwnTheFolderReadsTheBackupAndMovesNothing) {
    const fs::path file = m_Folder.Path() / "Preferences.json";
    const fs::path backup = fs::path(file).concat(".backup");
    {
        const Runtime owner(RuntimeSettings{.dataFolder = m_Folder.Path()});
        Preferences::SetInt("lives", 6);
        Preferences::Save();
    }
    const std::string kept = ReadWholeFile(backup);
    Start([this](int) {
        static std::optional<Runtime> s_Runtime;
        if (!s_Runtime) {
            s_Runtime.emplace(RuntimeSettings{.dataFolder = m_Folder.Path()});
            (void)Preferences::GetInt("lives");
        }
        usleep(10'000);
    });
    Await([this] { return m_Shared->saves[0] > 0; }, [] { usleep(1'000); });

    // Missing, as between the two renames of a save that the owner is making; damaged; or missing with its backup
    // damaged. What the second copy reads it keeps to itself: the owner mends the folder.
    const struct {
        const char* name;
        std::optional<std::string> file;
        std::string backup;
        int lives;
    } cases[] = {
        {"missing", {}, kept, 6},
        {"damaged", "{", kept, 6},
        {"missing, with its backup damaged", {}, "{", 0},
    };
    for (const auto& [name, content, backupContent, lives] : cases) {
        SCOPED_TRACE(name);
        content ? ReplaceFile(file, *content) : (void)fs::remove(file);
        ReplaceFile(backup, backupContent);
        {
            const LogCapture log;
            const Runtime second(RuntimeSettings{.dataFolder = m_Folder.Path()});
            EXPECT_EQ(Preferences::GetInt("lives"), lives);
        }
        EXPECT_EQ(fs::exists(file), content.has_value());
        if (content) EXPECT_EQ(ReadWholeFile(file), *content);
        EXPECT_EQ(ReadWholeFile(backup), backupContent);
        EXPECT_FALSE(fs::exists(fs::path(file).concat(".damaged")));
        EXPECT_FALSE(fs::exists(fs::path(backup).concat(".damaged")));
    }
}

}  // namespace
