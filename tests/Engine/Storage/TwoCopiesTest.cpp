// Processes of their own on one data folder, as two copies of the game started together are.
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <sys/mman.h>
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

// In memory that the processes share.
struct Shared {
    std::atomic<bool> isDone = false;
    std::atomic<int> saves = 0;
    std::atomic<int> failures = 0;
};

// Its length follows from the number, so that a part or a mix of two texts shows.
std::string TextOf(int number) { return fmt::format("{}:{}", number, std::string(number % 7 * 3000, 'x')); }

bool IsWhole(const std::string& text) {
    const int number = std::atoi(text.c_str());
    return text == TextOf(number);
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
        for (const pid_t process : m_Processes) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
        }
        munmap(m_Shared, sizeof(Shared));
    }

    // Runs `save` over and over in a process of its own, until the test is done.
    pid_t Start(const std::function<void(int)>& save) {
        const pid_t process = fork();
        if (process == 0) {
            for (int number = 1; !m_Shared->isDone; ++number) {
                const bool isSaved = Guarded("Saving", [&] { save(number); });
                ++(isSaved ? m_Shared->saves : m_Shared->failures);
            }
            _exit(0);
        }
        m_Processes.push_back(process);
        return process;
    }

    // What a reader finds in the file while the others save, for a while.
    std::set<std::string> ReadWhileSaving(const fs::path& file,
                                          const std::function<std::string(const std::string&)>& whose) {
        std::set<std::string> writers;
        for (const auto end = Clock::now() + std::chrono::seconds(1); Clock::now() < end;) {
            std::string text;
            try {
                text = ReadWholeFile(file);
            } catch (const std::runtime_error&) {
                continue;  // not written yet
            }
            writers.insert(whose(text));
        }
        return writers;
    }

    void Stop(pid_t process) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        std::erase(m_Processes, process);
    }

    const TemporaryFolder m_Folder;
    Shared* m_Shared = nullptr;
    std::vector<pid_t> m_Processes;
};

TEST_F(TwoCopiesTest, TwoWritersNeverShowAReaderAPartOfAFile) {
    const fs::path file = m_Folder.Path() / "shared";
    for (const int writer : {1, 2})
        Start([&](int number) { ReplaceFile(file, TextOf(writer * 1'000'000 + number)); });

    const auto writers = ReadWhileSaving(file, [](const std::string& text) {
        return IsWhole(text) ? std::to_string(std::atoi(text.c_str()) / 1'000'000)
                             : "a part: " + text.substr(0, 20);
    });
    EXPECT_THAT(writers, ElementsAre("1", "2"));
    EXPECT_EQ(m_Shared->failures, 0);
    EXPECT_GT(m_Shared->saves, 10);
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
    const pid_t copies[] = {copy(1), copy(2)};

    const auto writers = ReadWhileSaving(file, whose);
    ASSERT_EQ(writers.size(), 1u) << testing::PrintToString(writers);
    EXPECT_THAT(writers, testing::AnyOf(ElementsAre("1"), ElementsAre("2")));
    EXPECT_EQ(m_Shared->failures, 0);

    // The lock goes with a process that is killed. The copy that was second stays as it was.
    Stop(copies[*writers.begin() == "1" ? 0 : 1]);
    copy(3);
    for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
        if (whose(ReadWholeFile(file)) == "3") break;
    }
    EXPECT_THAT(ReadWhileSaving(file, whose), ElementsAre("3"));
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
    while (m_Shared->saves == 0) usleep(1'000);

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
