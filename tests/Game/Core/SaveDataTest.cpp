/*
 * Checks how game progress is kept in GameData.es3: loading, saving, falling back from damage, and
 * sharing the data folder with other processes. Tests write the file directly, let a
 * SaveLoadManager load or save it, and then compare the record, the raw JSON and the log.
 * FaultyDisk makes file access fail, and a forked process stands for another copy of the game. The
 * editable view of the record is tested by itself, without a file.
 */
#include <cstring>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Storage/BackupWriter.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/SaveTrouble.h"
#include "Game/Core/Data/Editable/GameData.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "Support/FaultyDisk.h"
#include "Support/OtherCopy.h"
#include "Support/RuntimeTest.h"

using namespace Velmora::Core;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Record = Data::Editable::Raw::GameData;
namespace fs = std::filesystem;

namespace {

// Another copy of the game, in a process of its own, started on the data folder while this run plays: it makes the
// folder if need be, takes it if nobody holds it, and then saves `level` there. It ends with this.
class LaterCopy {
public:
    // Forks a child and returns only when it has answered, so the folder is already locked and the
    // level saved when a test goes on. One pipe carries the answer to this process; the other
    // carries no data, and its closing tells the child to end.
    LaterCopy(const fs::path& folder, int level) {
        int toThis[2];
        int fromThis[2];
        if (pipe(toThis) != 0 || pipe(fromThis) != 0) throw std::system_error(errno, std::generic_category());
        m_Process = fork();
        if (m_Process == 0) {
            close(toThis[0]);
            // If the child kept this write end, its own read below could never see the end of the
            // pipe, and it would wait forever.
            close(fromThis[1]);
            fs::create_directories(folder);
            const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            // A flock belongs to the open file description. The child therefore opens the folder
            // itself: a lock taken through a descriptor inherited from the parent would not
            // conflict with the parent's.
            const bool owns = flock(opened, LOCK_EX | LOCK_NB) == 0;
            // Saved before the answer is sent, so whoever sees Owns() return true can rely on the
            // level being in the file.
            if (owns)
                ReplaceFile(folder / "GameData.es3",
                            fmt::format(R"({{"level": {{"type": "int", "value": {}}}}})", level));
            const char told = owns ? 'y' : 'n';
            // Holds the folder until this ends.
            char ignored = 0;
            if (write(toThis[1], &told, 1) == 1) (void)read(fromThis[0], &ignored, 1);
            // Leaves without running the exit handlers or flushing the stdio buffers that were
            // copied from the parent by the fork.
            _exit(EXIT_SUCCESS);
        }
        // With this end still open here, the read below would hang if the child died without
        // answering, instead of returning 0.
        close(toThis[1]);
        close(fromThis[0]);
        m_ToEnd = fromThis[1];
        char told = 0;
        // No answer at all counts as not owning the folder.
        m_Owns = read(toThis[0], &told, 1) == 1 && told == 'y';
        close(toThis[0]);
    }
    ~LaterCopy() {
        // Closing comes first, since it is what ends the child; waiting first would deadlock. The
        // wait also reaps the process, so the folder is free again afterwards.
        close(m_ToEnd);
        waitpid(m_Process, nullptr, 0);
    }
    // A copy would close the same descriptor and wait for the same process twice.
    LaterCopy(const LaterCopy&) = delete;
    LaterCopy& operator=(const LaterCopy&) = delete;

    bool Owns() const { return m_Owns; }

private:
    pid_t m_Process = 0;
    // Write end of the pipe on which the child waits.
    int m_ToEnd = -1;
    bool m_Owns = false;
};

class SaveDataTest : public RuntimeTest {
protected:
    // Reads the file itself, past the manager, so a test sees what is really on the disk.
    Json Saved() const { return ParseJson(ReadWholeFile(m_File)); }

    const fs::path m_File = m_DataFolder.Path() / "GameData.es3";
    // Tests that call Restart make a new manager afterwards and leave this reference alone.
    SaveLoadManager& m_Keeper = Make<SaveLoadManager>();
};

TEST_F(SaveDataTest, AFirstRunLeavesAFileOfDefaults) {
    EXPECT_EQ(m_Keeper.LoadGameData(), Record{});
    // Loading alone writes the file, with an entry for each field, though nothing was saved.
    EXPECT_EQ(Saved().size(), std::size(Data::Editable::Raw::c_Fields));
    EXPECT_EQ(Saved()["softCurrency"], ParseJson(R"({"type": "int", "value": 300})"));
}

TEST_F(SaveDataTest, EveryFieldComesBackAndUnknownKeysSurvive) {
    ReplaceFile(m_File, R"({"level": {"type": "int", "value": 4}, "pet": "owl"})");
    EXPECT_EQ(m_Keeper.LoadGameData(), Record{.level = 4});

    // Filled by position, so a new or moved field of the record has to be matched here. The values
    // include a negative count and a fraction, which must come back unchanged.
    const Record record{{false, true, false},
                        12.3f,
                        1,
                        2,
                        3,
                        4,
                        "v9",
                        {1, 2, 3, 4, 5, 6, 7, 8, 9},
                        {{PowerUpType::extra_box, -1}, {PowerUpType::can_picker, 2}},
                        5,
                        6,
                        7};
    m_Keeper.SaveGameData(record);
    EXPECT_EQ(m_Keeper.LoadGameData(), record);
    EXPECT_EQ(Saved()["pet"], "owl");
    EXPECT_THAT(m_Log.notes, ElementsAre());
}

TEST_F(SaveDataTest, AnImpossibleEntryFallsBackAlone) {
    // Each entry breaks one rule: 2147483648 is one above the largest 32-bit int, 1e39 is beyond
    // the float maximum of about 3.4e38, and others have the wrong type or shape. A bad part
    // inside settings or powerUpData costs that whole entry, which returns to its default.
    const char* entries[] = {
        R"("level": {"type": "int", "value": -1})",
        R"("level": {"type": "int", "value": 2147483648})",
        R"("level": {"type": "int", "value": 1.5})",
        R"("level": {"type": "string", "value": "3"})",
        R"("level": {"type": 1})",
        R"("level": 3)",
        R"("playTime": {"type": "float", "value": 1e39})",
        R"("version": {"type": "string", "value": null})",
        R"("settings": {"type": "SettingsData", "value": {"musicEnabled": false, "soundEnabled": 0}})",
        R"("playerActionsData": {"type": "PlayerActionsData", "value": []})",
        R"("powerUpData": {"type": "PowerUpData[]", "value": [{"m_Type": 3, "m_Count": 1}]})",
        R"("powerUpData": {"type": "PowerUpData[]", "value": [7]})",
    };
    for (const char* entry : entries) {
        // Empties the folder, so that no backup or damaged copy from the previous entry can decide
        // the result of this one.
        m_Keeper.ClearGameData();
        m_Log.notes.clear();
        const std::string text = fmt::format(R"({{"softCurrency": {{"type": "int", "value": 9}}, {}}})", entry);
        ReplaceFile(m_File, text);

        // The 9 beside the bad entry must survive, which shows that the fallback is per entry and
        // not per file.
        EXPECT_EQ(m_Keeper.LoadGameData(), Record{.softCurrency = 9}) << entry;
        // The text is kept byte for byte beside the save, so nothing is lost when the fallback
        // replaces it.
        EXPECT_EQ(ReadWholeFile(m_File.string() + ".damaged"), text);
        EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("GameData.es3 is damaged")));
    }
}

TEST_F(SaveDataTest, ACorruptFileGivesTheLastGoodSaveOrElseTheDefaults) {
    ReplaceFile(m_File, "not a save");
    // Nothing has been saved yet, so there is no good save to return to; the defaults are written
    // over the bad text. After the save below, the same damage gives back level 8.
    EXPECT_EQ(m_Keeper.LoadGameData(), Record{});
    EXPECT_EQ(Saved().size(), std::size(Data::Editable::Raw::c_Fields));

    m_Keeper.SaveGameData({.level = 8});
    ReplaceFile(m_File, "not a save");
    EXPECT_EQ(m_Keeper.LoadGameData().level, 8);
}

TEST_F(SaveDataTest, ACopyThatDoesNotOwnTheFolderClearsNothing) {
    m_Keeper.SaveGameData({.level = 6});
    // The run has to end before the other copy can take the folder. The restarted run then finds
    // it taken and must leave both the save and its backup in place.
    m_Runtime.reset();
    const OtherCopy other(m_DataFolder.Path());
    ASSERT_TRUE(other.Takes());
    Restart();
    Make<SaveLoadManager>().ClearGameData();
    EXPECT_EQ(Saved()["level"]["value"], 6);
    EXPECT_TRUE(fs::exists(m_File.string() + ".backup"));
}

TEST_F(SaveDataTest, AFailedSaveIsLoggedAndTheNextTriesAgain) {
    m_Keeper.SaveGameData({.level = 1});
    // Held in an optional so that the fault can be ended in the middle of the test.
    std::optional<FaultyDisk> fullDisk(std::in_place, FaultyDisk::Fault::Full);

    m_Keeper.SaveGameData({.level = 2});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameData.es3 could not be saved: No space left on device")));
    // The failed save must not count as done: loading still gives 1, the last level that reached
    // the disk.
    EXPECT_EQ(m_Keeper.LoadGameData().level, 1);

    fullDisk.reset();
    m_Keeper.SaveGameData({.level = 2});
    EXPECT_EQ(m_Keeper.LoadGameData().level, 2);
}

TEST_F(SaveDataTest, AFileThatCannotBeReadAtASaveFailsThatSaveAloneAndTheNextLands) {
    // The file is read again before each save, for the entries that are not ours; the game holds the rest.
    const std::pair<FaultyDisk::Fault, int> faults[] = {
        {FaultyDisk::Fault::Unopenable, EMFILE},
        {FaultyDisk::Fault::Unreadable, EIO},
    };
    for (const auto& [fault, error] : faults) {
        SCOPED_TRACE(std::strerror(error));
        Restart();
        m_Log.notes.clear();
        SaveLoadManager& keeper = Make<SaveLoadManager>();
        ReplaceFile(m_File, R"({"level": {"type": "int", "value": 1}, "pet": "owl"})");
        EXPECT_EQ(keeper.LoadGameData().level, 1);
        std::vector<SaveTrouble> told;
        const Referable listener;
        SaveTroubles::Current().TellFirst(&listener, [&](SaveTrouble trouble) { told.push_back(trouble); });
        {
            // The fault strikes once. It is still in scope when Saved() reads the file and when
            // level 3 is saved, and both must work.
            const FaultyDisk once(fault, error, "GameData.es3", 1);
            keeper.SaveGameData({.level = 2});
            EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("GameData.es3 could not be saved"),
                                                        HasSubstr(std::strerror(error)))));
            // The failed read must stop the save. Writing without the old contents would drop the
            // "pet" entry, which the manager does not know.
            EXPECT_EQ(Saved()["level"]["value"], 1);
            keeper.SaveGameData({.level = 3});
        }
        EXPECT_THAT(told, ElementsAre(SaveTrouble::FileUnreadable));
        EXPECT_EQ(Saved()["level"]["value"], 3);
        EXPECT_EQ(Saved()["pet"], "owl");
        EXPECT_THAT(m_Log.notes, ElementsAre());
    }
}

TEST_F(SaveDataTest, ALoneBackupIsTakenAndWrittenBack) {
    m_Keeper.SaveGameData({.level = 6, .softCurrency = 70});
    // The save and its backup belong to a finished run before the file is removed; the second
    // restart then finds the backup alone.
    Restart();
    fs::remove(m_File);
    Restart();

    EXPECT_EQ(Make<SaveLoadManager>().LoadGameData(), (Record{.level = 6, .softCurrency = 70}));
    EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("GameData.es3 is missing, and its backup takes its place")));
    EXPECT_EQ(Saved()["level"]["value"], 6);
}

TEST_F(SaveDataTest, ClearingFollowsNoLinkOutOfTheDataFolder) {
    const TemporaryFolder outside;
    ReplaceFile(outside.Path() / "letter", "keep me");
    ReplaceFile(m_DataFolder.Path() / "inner/file", "");
    // One link lies at the top and one inside a subfolder, because clearing descends into real
    // folders. The links must go while their target keeps its contents.
    fs::create_directory_symlink(outside.Path(), m_DataFolder.Path() / "link");
    fs::create_directory_symlink(outside.Path(), m_DataFolder.Path() / "inner/link");

    m_Keeper.ClearGameData();
    EXPECT_TRUE(fs::is_empty(m_DataFolder.Path()));
    EXPECT_TRUE(fs::exists(outside.Path() / "letter"));
}

TEST_F(SaveDataTest, TheViewNotifiesOfRealChangesOnly) {
    Data::Editable::GameData view({});
    std::vector<std::string> heard;
    view.PropertyChanged.Subscribe(&m_Keeper,
                                   [&](const auto&, std::string_view name) { heard.emplace_back(name); });
    // A field holds one callback: the next line replaces this one, so "replaced" is never heard.
    view.OnValueChanged<int>("softCurrency", [&](int) { heard.push_back("replaced"); });
    view.OnValueChanged<int>("softCurrency", [&](int coins) { heard.push_back(std::to_string(coins)); });

    // 300 is the default and the settings are default too, so these two calls change nothing and
    // stay silent. Setting 5 tells the general listener first and the field's own callback after
    // it.
    view.Set("softCurrency", 300);
    view.Set("settings", SettingsData{});
    view.Set("softCurrency", 5);
    view.Set("level", 2);
    EXPECT_THAT(heard, ElementsAre("softCurrency", "5", "level"));
    EXPECT_EQ(view.GetData(), (Record{.level = 2, .softCurrency = 5}));
}

TEST_F(SaveDataTest, TheViewRefusesUnknownNamesAndWrongTypes) {
    Data::Editable::GameData view({});
    EXPECT_THAT([&] { view.Get<int>("coins"); },
                ThrowsMessage<std::invalid_argument>("Field 'coins' does not exist in PlayerData."));
    EXPECT_THAT([&] { view.OnValueChanged<int>("coins", {}); },
                ThrowsMessage<std::invalid_argument>("Field 'coins' does not exist."));
    EXPECT_THROW(Data::GameData().OnValueChanged<int>("level", {}), std::invalid_argument);
    // Types must match exactly: a float is not converted to the int field.
    EXPECT_THROW(view.Set("level", 1.0f), std::bad_cast);
    // A callback of the wrong type is accepted here and shows up only when the field is set.
    view.OnValueChanged<float>("level", [](float) {});
    EXPECT_THROW(view.Set("level", 1), std::bad_cast);
}

TEST_F(SaveDataTest, AFolderRemovedUnderTheRunIsTakenAnewOrLeftToTheCopyThatTookIt) {
    m_Keeper.SaveGameData({.level = 2});
    // The folder goes later than the backup of a save, which would make it anew as another copy could.
    BackupWriter::Current().Finish();

    // The next save makes the folder anew, and holds it against a copy started after.
    fs::remove_all(m_DataFolder.Path());
    m_Keeper.SaveGameData({.level = 3});
    {
        // Had this copy got the folder, it would have written level 9, and the check for 3 below
        // would fail as well.
        const LaterCopy later(m_DataFolder.Path(), 9);
        EXPECT_FALSE(later.Owns());
    }
    EXPECT_EQ(Saved()["level"]["value"], 3);

    // A copy that took the folder first may hold progress that this run never saw: it is never written over, even
    // once that copy has ended.
    BackupWriter::Current().Finish();
    fs::remove_all(m_DataFolder.Path());
    {
        const LaterCopy later(m_DataFolder.Path(), 9);
        ASSERT_TRUE(later.Owns());
        m_Keeper.SaveGameData({.level = 4});
    }
    // The other copy has ended and its lock is gone, but the run must still not write: the file
    // keeps 9, not 4 or 5.
    m_Keeper.SaveGameData({.level = 5});
    EXPECT_EQ(Saved()["level"]["value"], 9);
    EXPECT_THAT(m_Log.notes, testing::Contains(HasSubstr("Another copy of the game is using")));
}

}  // namespace
