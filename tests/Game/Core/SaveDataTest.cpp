#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"
#include "Game/Core/Data/Editable/GameData.h"
#include "Game/Core/Data/SaveLoadManager.h"
#include "Support/FaultyDisk.h"
#include "Support/OtherCopy.h"
#include "Support/RuntimeTest.h"

using namespace Velmora::Core;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Record = Data::Editable::Raw::GameData;
namespace fs = std::filesystem;

namespace {

class SaveDataTest : public RuntimeTest {
protected:
    Json Saved() const { return ParseJson(ReadWholeFile(m_File)); }

    const fs::path m_File = m_DataFolder.Path() / "GameData.es3";
    SaveLoadManager& m_Keeper = Make<SaveLoadManager>();
};

TEST_F(SaveDataTest, AFirstRunLeavesAFileOfDefaults) {
    EXPECT_EQ(m_Keeper.LoadGameData(), Record{});
    EXPECT_EQ(Saved().size(), 10u);
    EXPECT_EQ(Saved()["softCurrency"], ParseJson(R"({"type": "int", "value": 300})"));
}

TEST_F(SaveDataTest, EveryFieldComesBackAndUnknownKeysSurvive) {
    ReplaceFile(m_File, R"({"level": {"type": "int", "value": 4}, "pet": "owl"})");
    EXPECT_EQ(m_Keeper.LoadGameData(), Record{.level = 4});

    const Record record{{false, true, false},
                        12.3f,
                        1,
                        2,
                        3,
                        4,
                        "v9",
                        {1, 2, 3, 4, 5, 6, 7, 8, 9},
                        {{PowerUpType::extra_box, -1}, {PowerUpType::can_picker, 2}},
                        5};
    m_Keeper.SaveGameData(record);
    EXPECT_EQ(m_Keeper.LoadGameData(), record);
    EXPECT_EQ(Saved()["pet"], "owl");
    EXPECT_THAT(m_Log.notes, ElementsAre());
}

TEST_F(SaveDataTest, AnImpossibleEntryFallsBackAlone) {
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
        m_Keeper.ClearGameData();
        m_Log.notes.clear();
        const std::string text = fmt::format(R"({{"softCurrency": {{"type": "int", "value": 9}}, {}}})", entry);
        ReplaceFile(m_File, text);

        EXPECT_EQ(m_Keeper.LoadGameData(), Record{.softCurrency = 9}) << entry;
        EXPECT_EQ(ReadWholeFile(m_File.string() + ".damaged"), text);
        EXPECT_THAT(m_Log.notes, ElementsAre(HasSubstr("GameData.es3 is damaged")));
    }
}

TEST_F(SaveDataTest, ACorruptFileGivesTheLastGoodSaveOrElseTheDefaults) {
    ReplaceFile(m_File, "not a save");
    EXPECT_EQ(m_Keeper.LoadGameData(), Record{});
    EXPECT_EQ(Saved().size(), 10u);

    m_Keeper.SaveGameData({.level = 8});
    ReplaceFile(m_File, "not a save");
    EXPECT_EQ(m_Keeper.LoadGameData().level, 8);
}

TEST_F(SaveDataTest, ACopyThatDoesNotOwnTheFolderClearsNothing) {
    m_Keeper.SaveGameData({.level = 6});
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
    std::optional<FaultyDisk> fullDisk(std::in_place, FaultyDisk::Fault::Full);

    m_Keeper.SaveGameData({.level = 2});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GameData.es3 could not be saved: No space left on device")));
    EXPECT_EQ(m_Keeper.LoadGameData().level, 1);

    fullDisk.reset();
    m_Keeper.SaveGameData({.level = 2});
    EXPECT_EQ(m_Keeper.LoadGameData().level, 2);
}

TEST_F(SaveDataTest, ALoneBackupIsTakenAndWrittenBack) {
    m_Keeper.SaveGameData({.level = 6, .softCurrency = 70});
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
    view.OnValueChanged<int>("softCurrency", [&](int) { heard.push_back("replaced"); });
    view.OnValueChanged<int>("softCurrency", [&](int coins) { heard.push_back(std::to_string(coins)); });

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
    EXPECT_THROW(view.Set("level", 1.0f), std::bad_cast);
    view.OnValueChanged<float>("level", [](float) {});
    EXPECT_THROW(view.Set("level", 1), std::bad_cast);
}

}  // namespace
