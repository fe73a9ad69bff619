/*
 * Checks which data folder the device names from the environment, and how a game plays on when
 * that folder cannot be made. The first test follows one bad folder from its naming to a refused
 * save; the second runs a table of values through XDG_DATA_HOME and compares the folder each one
 * leads to. The environment belongs to the whole process, so each test clears or restores what it
 * sets.
 */
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

#include "Engine/Scene/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SaveTrouble.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Platform/Device.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A folder that cannot be made plays as one that cannot be written: on, with every save refused and logged.
TEST(DeviceTest, ADataFolderThatCannotBeMadeIsNamedAndPlayedInWithoutSaving) {
    const TemporaryFolder home;
    // A plain file stands where a parent folder is needed, so making Publisher/Game below it fails
    // for every user, root too.
    ReplaceFile(home.Path() / "file", "");
    setenv("XDG_DATA_HOME", (home.Path() / "file").c_str(), 1);
    LogCapture log;
    const std::filesystem::path folder = Device::DataFolder("Publisher", "Game");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, home.Path() / "file/Publisher/Game");
    EXPECT_THAT(log.notes, ElementsAre(HasSubstr("cannot be made")));

    Runtime runtime({.dataFolder = folder});
    std::vector<SaveTrouble> told;
    const Referable listener;
    SaveTroubles::Current().TellFirst(&listener, [&](SaveTrouble trouble) { told.push_back(trouble); });
    EXPECT_EQ(Preferences::GetInt("lives", 5), 5);
    Preferences::SetInt("lives", 4);
    EXPECT_THROW(Preferences::Save(), std::runtime_error);
    EXPECT_THAT(told, ElementsAre(SaveTrouble::FileInFolderPlace));
}

// Sets a variable of the environment for as long as it lives; none stands for an unset one.
class Variable {
public:
    Variable(const char* name, const char* value) : m_Name(name) {
        // Copied before the change below, as setenv and unsetenv may invalidate the pointer that
        // getenv gave.
        if (const char* earlier = std::getenv(name)) m_Earlier = earlier;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Variable() { m_Earlier ? setenv(m_Name, m_Earlier->c_str(), 1) : unsetenv(m_Name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    // Not copied, so the name must outlive the object, as a literal does.
    const char* m_Name;
    std::optional<std::string> m_Earlier;
};

TEST(DeviceTest, AnEmptyOrRelativeXdgDataHomeIsIgnored) {
    const TemporaryFolder home;
    const Variable homeVariable("HOME", home.Path().c_str());
    const std::filesystem::path usual = home.Path() / ".local/share/Publisher/Game";
    const std::string elsewhere = home.Path() / "data";
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {nullptr, usual},
        {"", usual},
        {"relative/dir", usual},
        {elsewhere.c_str(), elsewhere + "/Publisher/Game"},
    };
    for (const auto& [xdg, folder] : cases) {
        SCOPED_TRACE(xdg ? xdg : "unset");
        // Made anew in each round and undone at its end, so no case sees the value of the one
        // before.
        const Variable xdgVariable("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Device::DataFolder("Publisher", "Game"), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));
    }
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

}  // namespace
