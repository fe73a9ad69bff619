/*
 * Checks which paths the asset reader accepts and how it refuses the rest. One test stays with the
 * real assets folder and tries paths that climb out of it; the other points the settings at a
 * temporary folder filled with things that are not plain files.
 */
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Assets/Assets.h"
#include "Support/RuntimeTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

using AssetsTest = RuntimeTest;

TEST_F(AssetsTest, AResourcePathCannotLeaveTheAssets) {
    // This loader accepts whatever path it is given, so a throw from LoadTemplate must come from
    // the path check.
    Assets::SetTemplateLoader([](const std::string& path) { return Template(path, [](SceneObject&) {}); });
    for (const char* path : {"../pelloran", "/etc/passwd", "levels/../../pelloran", ""}) {
        EXPECT_THROW(Assets::Read(path), std::invalid_argument) << path;
        EXPECT_THROW(Assets::LoadTemplate(path), std::invalid_argument) << path;
    }
    // Climbing is allowed as long as the path ends up inside the assets.
    EXPECT_THAT(Assets::Read("levels/../sprites/white.svg"), testing::HasSubstr("<svg"));
    EXPECT_THROW(Assets::Read("sprites"), std::runtime_error);
}

TEST_F(AssetsTest, WhatIsNotAPlainFileIsRefusedByNameAndNeverWaitedOn) {
    const TemporaryFolder assets;
    fs::create_directories(assets.Path() / "levels" / "folder.json");
    fs::create_symlink("/dev/zero", assets.Path() / "levels" / "device.json");
    // Opening a pipe to read normally blocks until a writer opens it, so a careless read would
    // hang here.
    const fs::path pipe = assets.Path() / "levels" / "pipe.json";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    m_Settings.assetsFolder = assets.Path();
    Restart();

    for (const std::string path : {"levels/folder.json", "levels/device.json", "levels/pipe.json"}) {
        // The read runs on its own thread, so that a hang shows as a timeout. The future's
        // destructor would still wait for that thread, which is why a stuck reader has to be
        // released below.
        auto refusal = std::async(std::launch::async, [&]() -> std::string {
            try {
                Assets::Read(path);
            } catch (const std::runtime_error& error) {
                return error.what();
            }
            return "it was read";
        });
        if (refusal.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << path << " is waited on";
            // A writer that comes and goes lets the reader go.
            close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_THAT(refusal.get(), AllOf(HasSubstr(path), HasSubstr("not a plain file")));
    }
    EXPECT_THAT([] { Assets::Read("levels/none.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("The asset levels/none.json is missing")));
}

}  // namespace
