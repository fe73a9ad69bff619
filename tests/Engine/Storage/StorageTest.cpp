/*
 * Saves preferences, disturbs the files in the data folder and restarts the runtime to see what
 * the next run makes of them. Values go into Preferences, Save writes them to Preferences.json and
 * a second copy to its backup, and a restart loads them again. Where the file is damaged or
 * missing the backup steps in, and what could not be used is kept under another name. The tests
 * check the values, the files left in the folder, the log notes and what the player is told.
 * FaultyDisk makes reads and writes fail while it exists, and BackupWriter has to finish before a
 * test may rely on the backup.
 */
#include <csignal>
#include <cstring>
#include <fstream>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "Engine/Storage/BackupWriter.h"
#include "Engine/Storage/EntryFile.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/ProgressLoss.h"
#include "Engine/Storage/SaveTrouble.h"
#include "Support/FaultyDisk.h"
#include "Support/OtherCopy.h"
#include "Support/RuntimeTest.h"

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Fault = FaultyDisk::Fault;
namespace fs = std::filesystem;

namespace {

class StorageTest : public RuntimeTest {
protected:
    // The suffix is joined to the whole name, so ".backup" gives Preferences.json.backup.
    fs::path File(const std::string& suffix = {}) const {
        return m_DataFolder.Path() / ("Preferences.json" + suffix);
    }

    void SaveLives(int lives) {
        Preferences::SetInt("lives", lives);
        Preferences::Save();
    }

    void RestartWith(const std::string& text) {
        ReplaceFile(File(), text);
        // Cleared before the restart, so that the notes checked later come from loading the new
        // text.
        m_Log.notes.clear();
        Restart();
    }

    // Whether a loss of progress is told to the player from now on in this run.
    const bool& IsLossTold() {
        m_IsLossTold = false;
        // The result is handed out by reference, since the news may come after this call. A test
        // keeps the reference and reads it once the preferences have been used. A further call
        // resets the same flag.
        ProgressLoss::Current().TellOnce(&m_Listener, [this] { m_IsLossTold = true; });
        return m_IsLossTold;
    }

    // The troubles saving that are told to the player from now on in this run.
    std::vector<SaveTrouble>& Told() {
        m_Told.clear();
        // As with the loss, the list is returned by reference and goes on filling while the test
        // saves.
        SaveTroubles::Current().TellFirst(&m_Listener, [this](SaveTrouble trouble) { m_Told.push_back(trouble); });
        return m_Told;
    }

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_DataFolder.Path()))
            names.push_back(entry.path().filename());
        // A directory is listed in no fixed order, so the names are sorted to make two listings
        // comparable.
        std::ranges::sort(names);
        return names;
    }

private:
    const Referable m_Listener;
    std::vector<SaveTrouble> m_Told;
    bool m_IsLossTold = false;
};

TEST_F(StorageTest, PreferencesKeepWhatWasSavedAndOnlyThat) {
    Preferences::SetString("name", "K\xC3\xB6nig");
    // The byte FF cannot occur in UTF-8. It comes back as EF BF BD, the replacement character.
    Preferences::SetString("garbled", "a\xFF");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    SaveLives(-4);
    // Set after the save, so the next run must not find it.
    Preferences::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(Preferences::GetInt("lives"), -4);
    EXPECT_EQ(Preferences::GetString("name"), "K\xC3\xB6nig");
    EXPECT_EQ(Preferences::GetString("garbled"), "a\xEF\xBF\xBD");
    // An entry of another type counts as absent: the default is returned and nothing is converted.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_EQ(Preferences::GetString("lives", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST_F(StorageTest, ADamagedFileIsKeptAndTheLastGoodSaveGoesOn) {
    // These are an empty file, one cut short, a list in place of an object, a key that is not
    // UTF-8, a number too large for a double, text after a zero byte, and very deep nesting. The
    // suffix s keeps the zero byte, where a plain literal would end.
    const std::string damages[] = {
        "",          R"({"lives": {"type": "in)", "[1]", "{\"\xFF\": 1}", R"({"a": 1e999})",
        "{}\0rest"s, std::string(100000, '['),
    };
    int count = 0;
    for (const std::string& damage : damages) {
        SCOPED_TRACE(damage.substr(0, 30));
        SaveLives(++count);
        RestartWith(damage);

        // The damaged file held no usable value, so this number comes from the backup of the save
        // just before.
        EXPECT_EQ(Preferences::GetInt("lives"), count);
        // Earlier damaged files are not overwritten: the first is kept as ".damaged", the second
        // as ".damaged-2" and so on.
        const fs::path kept = File(count == 1 ? ".damaged" : fmt::format(".damaged-{}", count));
        EXPECT_EQ(ReadWholeFile(kept), damage);

        // The notes are not cleared here. A second restart that found the damage again would add
        // another line.
        Restart();
        EXPECT_EQ(Preferences::GetInt("lives"), count);
        EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr(kept.filename().string()))) << "one line, and only once";
    }
}

TEST_F(StorageTest, AWrongEntryFallsBackAlone) {
    SaveLives(3);
    // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. It is refused,
    // and this entry alone is taken from the backup.
    RestartWith(R"({"lives": {"type": "int", "value": 4294967297}, "bare": 1,
                    "name": {"type": "string", "value": "Ada"}, "newer": {"type": "colour", "value": [1]}})");

    EXPECT_EQ(Preferences::GetInt("lives"), 3);
    // An entry without type and value is dropped, as the backup has none of that name either.
    EXPECT_FALSE(Preferences::HasKey("bare"));
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    // An entry of an unknown type is kept and written back, so that a build that knows it can
    // still read it.
    EXPECT_THAT(ReadWholeFile(File()), HasSubstr("colour"));
    EXPECT_THAT(ReadWholeFile(File(".damaged")), HasSubstr("4294967297"));
}

TEST_F(StorageTest, AFolderInTheFilesPlaceIsMovedAside) {
    // This makes Preferences.json itself a folder with something in it, which a plain rename of a
    // file over it could not replace.
    fs::create_directories(File() / "inside");
    SaveLives(2);
    Restart();

    EXPECT_EQ(Preferences::GetInt("lives"), 2);
    EXPECT_TRUE(fs::exists(File(".folder") / "inside"));
}

TEST_F(StorageTest, ALoneBackupIsTakenAndWrittenBack) {
    SaveLives(5);
    Restart();
    fs::remove(File());
    Restart();

    EXPECT_EQ(Preferences::GetInt("lives"), 5);
    EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("Preferences.json is missing, and its backup takes its place")));
    // The restart has written the file again from the backup, so the run after it finds both and
    // logs nothing.
    EXPECT_EQ(ReadWholeFile(File()), ReadWholeFile(File(".backup")));
    m_Log.notes.clear();
    Restart();
    EXPECT_THAT(m_Log.notes, IsEmpty());

    // A damaged backup is kept, and the game begins afresh.
    fs::remove(File());
    ReplaceFile(File(".backup"), "{");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("lives"));
    EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("its backup is damaged")));
    // Neither copy can be used now, but the damaged one is still kept under a name of its own.
    EXPECT_EQ(ReadWholeFile(File(".backup.damaged")), "{");
}

TEST_F(StorageTest, DraftsOfAnyRunGoWhenTheNextTakesTheFolderAndNothingElseDoes) {
    // The flag tells whether the name is that of a draft. A draft ends in ".new" or in ".new-" and
    // digits alone, so "newer", a bare "new-" and "new-12a" have to stay.
    const std::pair<std::string, bool> names[] = {
        {DraftPath(File()).filename(), true},  // this run's own
        {DraftPath(File(".backup")).filename(), true},
        {"Preferences.json.new-4194305", true},  // two other runs'
        {"Preferences.json.new-77", true},
        {"Preferences.json.new", true},  // older builds named every draft so
        {"Preferences.json.backup.new", true},
        {"Preferences.json.newer", false},
        {"Preferences.json.new-", false},
        {"Preferences.json.new-12a", false},
        {"Preferences.json.new-4194305.damaged", false},
    };
    SaveLives(1);
    for (const auto& [name, isDraft] : names) ReplaceFile(m_DataFolder.Path() / name, "left");
    Restart();

    EXPECT_EQ(Preferences::GetInt("lives"), 1);
    // Present and draft must differ: a draft has to be gone, and anything else has to be there
    // still.
    for (const auto& [name, isDraft] : names) EXPECT_NE(fs::exists(m_DataFolder.Path() / name), isDraft) << name;
}

TEST_F(StorageTest, WhatIsInTheWayOfASaveIsMovedAsideUnderAFreeNameEachTime) {
    SaveLives(1);
    Restart();
    // What is not a plain file, where a draft or the backup is written; and a draft that a failed save of this run
    // left, which goes without a word.
    const fs::path inTheWay[] = {DraftPath(File(".backup")), File(".backup")};
    // In the second round the name ending in ".folder" is taken by the first, so the next one has
    // to end in ".folder-2".
    for (const int time : {1, 2}) {
        SCOPED_TRACE(time);
        for (const fs::path& path : inTheWay) {
            // The save of the round before left a plain backup here, and a folder can't be made in
            // its place.
            fs::remove(path);
            fs::create_directories(path / fmt::format("inside {}", time));
        }
        ReplaceFile(DraftPath(File()), "draft");
        m_Log.notes.clear();
        SaveLives(time + 1);
        Restart();

        EXPECT_EQ(Preferences::GetInt("lives"), time + 1);
        EXPECT_EQ(ReadWholeFile(File(".backup")), ReadWholeFile(File()));
        // There are two notes for the two folders and none for the leftover draft.
        EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("moved aside"), HasSubstr("moved aside")));
    }
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(m_DataFolder.Path())) left.push_back(entry.path().filename());
    std::ranges::sort(left);
    // The name of the draft differs from run to run, so it is taken from the path.
    const std::string draft = inTheWay[0].filename().string();
    EXPECT_THAT(left, ElementsAre("Preferences.json", "Preferences.json.backup", "Preferences.json.backup.folder",
                                  "Preferences.json.backup.folder-2", draft + ".folder", draft + ".folder-2"));
    for (const fs::path& path : inTheWay) {
        EXPECT_TRUE(fs::exists(fs::path(path).concat(".folder") / "inside 1"));
        // Each folder still holds what its own round put inside, so the second did not replace or
        // join the first.
        EXPECT_TRUE(fs::exists(fs::path(path).concat(".folder-2") / "inside 2"));
    }
}

TEST_F(StorageTest, AFileThatCannotBeReadJustNowIsLeftAsItIs) {
    // The game then holds nothing of what the player saved, so nothing may be written over it in that run.
    enum { Sound, Missing, Damaged };
    const struct {
        const char* name;
        Fault fault;
        int error;
        // The fault strikes files whose name contains this. Null means that no fault is simulated
        // and the mode of the real file is changed instead.
        const char* namePart;
        // The state of Preferences.json before the fault. Missing and Damaged make the load turn
        // to the backup, which then can't be read.
        int file;
    } cases[] = {
        {"no access", Fault::Unopenable, EACCES, "Preferences.json", Sound},
        {"no descriptor left", Fault::Unopenable, EMFILE, "Preferences.json", Sound},
        {"an I/O error", Fault::Unreadable, EIO, "Preferences.json", Sound},
        {"the backup of a missing file", Fault::Unopenable, EIO, ".backup", Missing},
        {"the backup of a damaged file", Fault::Unreadable, EACCES, ".backup", Damaged},
        // Only where the test runs unprivileged, since the mode does not hold back a superuser.
        {"mode 000", Fault::Unopenable, EACCES, nullptr, Sound},
    };
    for (const auto& [name, fault, error, namePart, file] : cases) {
        SCOPED_TRACE(name);
        if (!namePart && geteuid() == 0) continue;
        // The runtime ends before the folder is emptied, so that no run is at work on the files
        // and the case begins with nothing saved.
        m_Runtime.reset();
        for (const std::string& left : FolderNames()) fs::remove_all(m_DataFolder.Path() / left);
        Restart();
        SaveLives(3);
        Restart();
        if (file == Missing) fs::remove(File());
        if (file == Damaged) ReplaceFile(File(), "{");
        // Taken after the file was removed or damaged, as this is the state that the run with the
        // fault must leave alone.
        const std::vector<std::string> before = FolderNames();
        const std::string backup = ReadWholeFile(File(".backup"));
        const std::string content = file == Missing ? "" : ReadWholeFile(File());
        {
            // An optional in a block of its own lets the fault begin here for some cases only and
            // end before the files are compared.
            std::optional<FaultyDisk> disk;
            if (namePart) {
                disk.emplace(fault, error, namePart);
            } else {
                fs::permissions(File(), fs::perms::none);
            }
            m_Log.notes.clear();
            Restart();
            // Asked for before the save and compared after it, so it also holds what the save
            // itself brings up.
            const auto& told = Told();
            EXPECT_FALSE(Preferences::HasKey("lives"));
            // The save does not throw here. It writes nothing, and the trouble is told and logged
            // once.
            SaveLives(4);
            EXPECT_THAT(told, ElementsAre(SaveTrouble::FileUnreadable));
            EXPECT_THAT(m_Log.notes, ElementsAre(AllOf(HasSubstr("can't be read"), HasSubstr(std::strerror(error)),
                                                       HasSubstr("nothing is saved"))));
            // A quit saves too.
            m_Runtime.reset();
            // The test has to be able to read the file again for the comparisons that follow.
            if (!namePart) fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
        }
        // The same names as before mean that nothing was moved aside, no draft was left and no
        // backup was made.
        EXPECT_EQ(FolderNames(), before);
        EXPECT_EQ(ReadWholeFile(File(".backup")), backup);
        if (file != Missing) EXPECT_EQ(ReadWholeFile(File()), content);

        // Once it can be read, the game goes on from it.
        Restart();
        // This is the 3 from before the fault. The 4 was held in memory only and is gone with its
        // run.
        EXPECT_EQ(Preferences::GetInt("lives"), 3);
    }
}

TEST_F(StorageTest, WhatIsNoFileOfOursIsKeptAsideAndTheBackupTakesItsPlace) {
    // Leaves the file of a socket at the path: bind makes it, and closing the descriptor does not
    // remove it.
    const auto socketAt = [](const fs::path& path) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // The address has a small fixed buffer. The size must be below it, not equal, as the copy
        // adds a zero byte at the end.
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(listener);
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        // The suffix under which the thing is kept: links count as damaged files, while pipes,
        // sockets and folders have endings of their own.
        const char* kept;
    } cases[] = {
        {"a link that leads nowhere", [this](const fs::path& path) { fs::create_symlink(File(".gone"), path); },
         ".damaged"},
        {"a link round in circles", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
         ".damaged"},
        {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, ".damaged"},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, ".not-a-file"},
        {"a socket", socketAt, ".not-a-file"},
        {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }, ".folder"},
    };
    // Simply opening and reading what is there would not do: /dev/zero has no end, and opening a
    // pipe for reading waits for a writer.
    for (const auto& [name, make, kept] : cases) {
        SCOPED_TRACE(name);
        m_Runtime.reset();
        for (const std::string& left : FolderNames()) fs::remove_all(m_DataFolder.Path() / left);
        Restart();
        SaveLives(3);
        Restart();
        fs::remove(File());
        make(File());
        m_Log.notes.clear();
        Restart();
        const bool& isLossTold = IsLossTold();

        EXPECT_EQ(Preferences::GetInt("lives"), 3);
        // The backup held the whole of the last save, so no progress was lost and the player is
        // told nothing.
        EXPECT_FALSE(isLossTold);
        EXPECT_THAT(m_Log.notes, ElementsAre(AllOf(HasSubstr("Preferences.json is damaged"),
                                                   HasSubstr(File(kept).filename().string()))));
        // The usual test for existence follows links and would call one that leads nowhere absent,
        // though the link itself was kept.
        EXPECT_TRUE(IsAnythingAt(File(kept)));
        SaveLives(4);
        // symlink_status looks at the entry itself. Had the save written through a link, a link
        // would still be here.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
        Restart();
        EXPECT_EQ(Preferences::GetInt("lives"), 4);
    }
}

TEST_F(StorageTest, ALossIsToldOnlyWhereNothingTookTheWholeFilesPlaceAndOnlyOnce) {
    // An entry that is refused was not written so by this build; it is logged, and all else loads.
    const std::string twoLives = R"({"lives": {"type": "int", "value": 2}})";
    // An empty file or backup means that there is none at the start. A loss is told only where
    // neither gives a sound whole; a single refused entry is logged without being told.
    const struct {
        const char* name;
        std::optional<std::string> file;
        std::optional<std::string> backup;
        bool isTold;
        int lives;
    } cases[] = {
        {"a save holding NaN, with no backup", R"({"lives": {"type": "int", "value": NaN}})", {}, true, 0},
        {"a missing file, with its backup damaged", {}, "{", true, 0},
        {"damage that the backup mends", "{", twoLives, false, 2},
        {"damage, with a wrong entry in the backup", "{",
         R"({"lives": {"type": "int", "value": 2}, "wait": {"type": "string", "value": 5}})", false, 2},
        {"a wrong entry that the backup lacks", R"({"lives": {"type": "int", "value": 2},
                                                    "wait": {"type": "int", "value": "5"}})",
         "{}", false, 2},
        {"a wrong entry, with no backup",
         R"({"lives": {"type": "int", "value": 2}, "wait": {"value": 5}})",
         {},
         false,
         2},
    };
    for (const auto& [name, file, backup, isTold, lives] : cases) {
        SCOPED_TRACE(name);
        m_Runtime.reset();
        for (const std::string& left : FolderNames()) fs::remove_all(m_DataFolder.Path() / left);
        if (file) ReplaceFile(File(), *file);
        if (backup) ReplaceFile(File(".backup"), *backup);
        m_Log.notes.clear();
        Restart();
        // The listener is added before the first preference is read and its flag is checked after,
        // so a loss shows whichever of the two brings it up.
        const bool& isLossTold = IsLossTold();
        EXPECT_EQ(Preferences::GetInt("lives"), lives);
        EXPECT_EQ(isLossTold, isTold);
        EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr(file ? "is damaged" : "is missing")));

        // The damage is kept aside, and the next run finds a sound file.
        EXPECT_TRUE(IsAnythingAt(file ? File(".damaged") : File(".backup.damaged")));
        Restart();
        const bool& isLossToldLater = IsLossTold();
        EXPECT_EQ(Preferences::GetInt("lives"), lives);
        // The loss belonged to the run before. This one finds a sound file and must not tell it
        // again.
        EXPECT_FALSE(isLossToldLater);
    }
}

TEST_F(StorageTest, AFileWhereAFolderShouldBeIsToldAsSuch) {
    // An empty plain file stands where the path below needs a folder, so the parent folders can't
    // be made.
    ReplaceFile(m_DataFolder.Path() / "Saves", "");
    EXPECT_THAT([this] { ReplaceFile(m_DataFolder.Path() / "Saves/Game/Preferences.json", "{}"); },
                ThrowsMessage<std::system_error>(HasSubstr("Saves is a file, where a folder should be")));
    // Making a folder meets a file either way.
    for (const int error : {ENOTDIR, EEXIST})
        EXPECT_EQ(TroubleOf(std::system_error(error, std::generic_category())), SaveTrouble::FileInFolderPlace);
}

TEST_F(StorageTest, ARunOwnsItsFolderFromItsStartToItsEnd) {
    const OtherCopy other(m_DataFolder.Path());
    // The folder is claimed when the runtime starts and not at the first read, so a second copy is
    // refused even now.
    EXPECT_FALSE(other.Takes()) << "though nothing of the folder was read";
    m_Runtime.reset();
    EXPECT_TRUE(other.Takes());
}

TEST_F(StorageTest, WhatLoadsCanBeSaved) {
    SaveLives(3);
    // Nested deep, a list of noughts takes 16 times the room when written out line by line.
    std::string noughts = std::string(12, '[');
    // At two bytes for a nought, this is a list of about 1.2 million bytes.
    for (int i = 0; i < 600'000; ++i) noughts += "0,";
    noughts += "0" + std::string(12, ']');
    RestartWith(R"({"lives": {"type": "int", "value": 4}, "theirs": {"type": "list", "value": )" + noughts + "}}");
    EXPECT_EQ(Preferences::GetInt("lives"), 4);
    SaveLives(5);
    Restart();
    EXPECT_EQ(Preferences::GetInt("lives"), 5);
    // The noughts stand side by side, so the file was written compactly and not line by line.
    EXPECT_THAT(ReadWholeFile(File()), HasSubstr("0,0,0"));

    // Numbers that would be written far longer than they were read are too much to be saved again.
    std::string longer = "[";
    // In full, 1e14 is 100000000000000.0, which is 17 characters in place of 4. About 5 million
    // bytes read would so become about 18 million written.
    for (int i = 0; i < 1'000'000; ++i) longer += "1e14,";
    longer += "0]";
    RestartWith(R"({"lives": {"type": "int", "value": 6}, "theirs": {"type": "list", "value": )" + longer + "}}");
    // The file is refused as a whole and the backup of the last save used, although its own entry
    // for lives was sound.
    EXPECT_EQ(Preferences::GetInt("lives"), 5);
    EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("too large to be saved again")));
}

TEST_F(StorageTest, AFileOfTheLargestSizeIsWrittenAndReadAndOneByteMoreIsNot) {
    const fs::path path = m_DataFolder.Path() / "large";
    // The limit itself is still allowed, and the first size refused is one byte above it.
    for (const auto& [size, isTaken] : {std::pair{c_LargestFile, true}, {c_LargestFile + 1, false}}) {
        SCOPED_TRACE(size);
        ReplaceFile(path, "earlier");
        const std::string content(size, 'x');
        if (isTaken) {
            ReplaceFile(path, content);
        } else {
            EXPECT_THAT([&] { ReplaceFile(path, content); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("far too large")));
        }
        // A refused write must leave the old content in place, which is the 7 letters of
        // "earlier".
        EXPECT_EQ(ReadWholeFile(path).size(), isTaken ? size : 7);

        // As another program might leave it.
        fs::resize_file(path, size);
        if (isTaken) {
            EXPECT_EQ(ReadWholeFile(path).size(), size);
        } else {
            // The reader has a limit of its own, so a file that grew by other means is refused as
            // well.
            EXPECT_THAT([&] { ReadWholeFile(path); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("far too large")));
        }
    }
}

TEST_F(StorageTest, ASaveOfTheLargestSizeLoadsAndSavesAgainAndOneByteMoreDoesNot) {
    // Written compactly, as a save that large is. "1e1" reads as 10.0, which is written a byte longer, so that the
    // second is as large as the first but cannot be saved again.
    const auto saveOf = [](uintmax_t size, std::string_view ten) {
        Json entries = {{"lives", {{"type", "int"}, {"value", 4}}},
                        {"ten", {{"type", "list"}, {"value", {10.0}}}},
                        {"theirs", {{"type", "string"}, {"value", ""}}}};
        // The length without the filling: the dump, one byte for the line break, less what the
        // shorter number saves. With "1e1" that is one byte less, so one more x is filled in and
        // the text still comes to exactly the size asked for.
        const size_t bare = entries.dump().size() + 1 - (4 - ten.size());
        entries["theirs"]["value"] = std::string(size - bare, 'x');
        std::string text = entries.dump();
        // The first "10.0" in the text is the one in the list, since the entries before it hold no
        // such digits and the filling is made of x alone.
        text.replace(text.find("10.0"), 4, ten);
        return text + '\n';
    };
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"the largest", saveOf(c_LargestFile, "10.0"), ""},
        {"a byte more once written", saveOf(c_LargestFile, "1e1"), "too large to be saved again"},
        {"a byte more", saveOf(c_LargestFile + 1, "10.0"), "far too large"},
    };
    for (const auto& [name, text, reason] : cases) {
        SCOPED_TRACE(name);
        // A backup still being written could otherwise land on top of the one placed here.
        BackupWriter::Current().Finish();
        ReplaceFile(File(".backup"), R"({"lives": {"type": "int", "value": 3}})");
        // Not through ReplaceFile, which writes nothing that large.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << text;
        m_Log.notes.clear();
        Restart();

        // A reason marks a file that must be refused: the value then comes from the backup, and a
        // single note says why.
        if (!reason.empty()) {
            EXPECT_EQ(Preferences::GetInt("lives"), 3) << "the last good save";
            EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr(reason)));
            continue;
        }
        EXPECT_EQ(Preferences::GetInt("lives"), 4);
        EXPECT_THAT(m_Log.notes, IsEmpty());
        SaveLives(5);
        const std::string saved = ReadWholeFile(File());
        // Changing 4 to 5 leaves the length as it was, so the save again fills the limit to the
        // byte.
        EXPECT_EQ(saved.size(), c_LargestFile);
        EXPECT_THAT(saved, testing::StartsWith(R"({"lives":{"type":"int","value":5},)"));
    }
}

TEST_F(StorageTest, AFailingDiskFailsTheSaveLoudlyAndKeepsTheEarlierFile) {
    std::vector<SaveTrouble> told;
    const Referable listener;
    // The listener is added once for the whole test, so the list shows what is told over all the
    // failing saves together.
    SaveTroubles::Current().TellFirst(&listener, [&](SaveTrouble trouble) { told.push_back(trouble); });
    const std::pair<Fault, const char*> faults[] = {
        {Fault::Full, "No space left on device"},
        {Fault::FailingFlush, "Input/output error"},
        {Fault::StoresLess, "it did not read back as it was written"},
    };
    int lives = 0;
    for (const auto& [fault, reason] : faults) {
        SCOPED_TRACE(reason);
        SaveLives(++lives);
        // The save returns before the backup is sure to be written. Without this wait, the
        // comparison below could meet an older backup, or the fault could strike its writing.
        BackupWriter::Current().Finish();
        const std::string earlier = ReadWholeFile(File());
        {
            // The fault lasts to the end of this block, so the files are compared on a disk that
            // works again.
            const FaultyDisk disk(fault);
            EXPECT_THAT(
                [&] { SaveLives(lives + 10); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("could not be saved: {}", reason))));
        }
        // Neither copy changed, because the failing save did not get as far as replacing the file.
        EXPECT_EQ(ReadWholeFile(File()), earlier);
        EXPECT_EQ(ReadWholeFile(File(".backup")), earlier);

        // The backup alone failing costs a warning.
        {
            const FaultyDisk disk(fault, ".backup");
            // With the fault limited to the backup, the save does not throw. It also sets back the
            // number that the failed save left in memory.
            SaveLives(lives);
            BackupWriter::Current().Finish();
        }
        // This is the only note, as the failed saves before it were thrown to the caller and not
        // logged.
        EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("Preferences.json.backup could not be written")));
        m_Log.notes.clear();
    }
    EXPECT_THAT(told, ElementsAre(SaveTrouble::DiskFull)) << "once a run";
    Restart();
    EXPECT_EQ(Preferences::GetInt("lives"), lives);
}

TEST_F(StorageTest, TheBackupIsReadOnlyOnceItsWriterIsDone) {
    // Accepts every entry, so the outcome depends on which file is read and not on what is in it.
    const auto takeAll = [](std::string_view, std::string_view, const Json&) { return true; };
    for (const bool isRemoved : {true, false}) {
        SaveLives(1);
        BackupWriter::Current().Finish();
        // Holds up the draft of the backup, so that the writer is still busy when the file is
        // spoiled below.
        const FaultyDisk slowBackup(Fault::Slow, ".backup.new");
        SaveLives(2);
        if (isRemoved) {
            fs::remove(File());
        } else {
            ReplaceFile(File(), "damaged");
        }
        m_Log.notes.clear();

        // The file is of no use, so the backup is needed while its writing goes on. Reading it at
        // once would find the 1 of the earlier save, and waiting for the writer gives 2.
        const EntryFile file(File(), takeAll);
        EXPECT_EQ(*file.Find("lives", "int"), 2) << (isRemoved ? "removed" : "damaged");
    }
}

TEST_F(StorageTest, ASaveThatIsCutShortLeavesTheEarlierFile) {
    SaveLives(1);
    // No thread may be at work when the process forks.
    Restart();
    const std::string earlier = ReadWholeFile(File());
    // This runs in the forked process of EXPECT_EXIT, so neither the limit nor the signal handler
    // touches the test itself.
    const auto saveWithRoomForTenBytes = [this](auto onDiskFull) {
        std::signal(SIGXFSZ, onDiskFull);
        // Writing past 10 bytes raises SIGXFSZ. Where that is ignored the write fails with an
        // error instead, so one limit serves both cases.
        const rlimit limit{10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Leaves at once, without destructors or exit handlers, so that the child does not tidy up
        // the folder it shares with the test. The code is 1 when the save failed.
        _exit(Guarded("Save", [this] { SaveLives(2); }) ? 0 : 1);
    };

    // Here the save meets an error it can handle, and Guarded reports it.
    EXPECT_EXIT(saveWithRoomForTenBytes(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadWholeFile(File()), earlier);
    // Here the process dies in the middle of writing and can clean up nothing, as in a crash.
    EXPECT_EXIT(saveWithRoomForTenBytes(+[](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadWholeFile(File()), earlier);

    // Whatever the killed process left in the folder must not hinder the next save.
    SaveLives(3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("lives"), 3);
}

}  // namespace
