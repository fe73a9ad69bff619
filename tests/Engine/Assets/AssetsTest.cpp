#include "Engine/Assets/Assets.h"
#include "Support/RuntimeTest.h"

namespace {

using AssetsTest = RuntimeTest;

TEST_F(AssetsTest, AResourcePathCannotLeaveTheAssets) {
    Assets::SetTemplateLoader([](const std::string& path) { return Template(path, [](SceneObject&) {}); });
    for (const char* path : {"../pelloran", "/etc/passwd", "levels/../../pelloran", ""}) {
        EXPECT_THROW(Assets::Read(path), std::invalid_argument) << path;
        EXPECT_THROW(Assets::LoadTemplate(path), std::invalid_argument) << path;
    }
    EXPECT_THAT(Assets::Read("levels/../sprites/white.svg"), testing::HasSubstr("<svg"));
    EXPECT_THROW(Assets::Read("sprites"), std::runtime_error);
}

}  // namespace
