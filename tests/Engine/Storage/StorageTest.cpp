#include <csignal>

#include <sys/resource.h>

#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Support/RuntimeTest.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

class StorageTest : public RuntimeTest {
protected:
    fs::path File(const std::string& suffix = {}) const {
        return m_DataFolder.Path() / ("Preferences.json" + suffix);
    }

    void SaveLives(int lives) {
        Preferences::SetInt("lives", lives);
        Preferences::Save();
    }

    void RestartWith(const std::string& text) {
        ReplaceFile(File(), text);
        m_Log.notes.clear();
        Restart();
    }
};

TEST_F(StorageTest, PreferencesKeepWhatWasSavedAndOnlyThat) {
    Preferences::SetString("name", "K\xC3\xB6nig");
    Preferences::SetString("garbled", "a\xFF");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    SaveLives(-4);
    Preferences::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(Preferences::GetInt("lives"), -4);
    EXPECT_EQ(Preferences::GetString("name"), "K\xC3\xB6nig");
    EXPECT_EQ(Preferences::GetString("garbled"), "a\xEF\xBF\xBD");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("lives", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(StorageTest, ADamagedFileIsKeptAndTheLastGoodSaveGoesOn) {
    const std::string damages[] = {
        "",          R"({"lives": {"type": "in)", "[1]", "{\"\xFF\": 1}", R"({"a": 1e999})",
        "{}\0rest"s, std::string(100000, '['),
    };
    int count = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 30));
        SaveLives(++count);
        RestartWith(damage);

        EXPECT_EQ(Preferences::GetInt("lives"), count);
        const fs::path kept = File(count == 1 ? ".damaged" : fmt::format(".damaged-{}", count));
        EXPECT_EQ(ReadWholeFile(kept), damage);

        Restart();
        EXPECT_EQ(Preferences::GetInt("lives"), count);
        EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr(kept.filename().string()))) << "one line, and only once";
    }
}

TEST_F(StorageTest, AWrongEntryFallsBackAlone) {
    SaveLives(3);
    RestartWith(R"({"lives": {"type": "int", "value": 4294967297}, "bare": 1,
                    "name": {"type": "string", "value": "Ada"}, "newer": {"type": "colour", "value": [1]}})");

    EXPECT_EQ(Preferences::GetInt("lives"), 3);
    EXPECT_FALSE(Preferences::HasKey("bare"));
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_THAT(ReadWholeFile(File()), HasSubstr("colour"));
    EXPECT_THAT(ReadWholeFile(File(".damaged")), HasSubstr("4294967297"));
}

TEST_F(StorageTest, AFolderInTheFilesPlaceIsMovedAside) {
    fs::create_directories(File() / "inside");
    SaveLives(2);
    Restart();

    EXPECT_EQ(Preferences::GetInt("lives"), 2);
    EXPECT_TRUE(fs::exists(File(".damaged") / "inside"));
}

TEST_F(StorageTest, ABackupThatFailsCostsOnlyAWarning) {
    fs::create_directories(File(".backup.new") / "inside");
    SaveLives(2);
    Restart();

    EXPECT_EQ(Preferences::GetInt("lives"), 2);
    EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("Preferences.json.backup could not be written")));
}

TEST_F(StorageTest, ASaveThatIsCutShortLeavesTheEarlierFile) {
    SaveLives(1);
    // No thread may be at work when the process forks.
    Restart();
    const std::string earlier = ReadWholeFile(File());
    const auto saveWithRoomForTenBytes = [this](auto onDiskFull) {
        std::signal(SIGXFSZ, onDiskFull);
        const rlimit limit{10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(Guarded("Save", [this] { SaveLives(2); }) ? 0 : 1);
    };

    EXPECT_EXIT(saveWithRoomForTenBytes(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadWholeFile(File()), earlier);
    EXPECT_EXIT(saveWithRoomForTenBytes(+[](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadWholeFile(File()), earlier);

    SaveLives(3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("lives"), 3);
}

}  // namespace
