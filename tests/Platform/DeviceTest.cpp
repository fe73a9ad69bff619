#include <cstdlib>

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

}  // namespace
