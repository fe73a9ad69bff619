/*
 * Feeds the level reader a table of small JSON levels, each breaking one rule, and checks that
 * every one is refused with a ContentError whose message names the file, the place and the reason.
 */
#include <gmock/gmock.h>

#include "Scenes/Shooter/ShooterLevelFile.h"

namespace {

TEST(ShooterLevelFileTest, AFileThatBreaksARuleIsRefusedWithThePlaceAndTheReason) {
    const std::string crate = R"({"kind": "crate", "at": [0, 0, 0]})";
    const std::pair<std::string, const char*> cases[] = {
        {R"("targets": [])", "targets: a level without a target cannot be won"},
        {R"("targets": [{"kind": "duck", "at": [0, 0, 0]}])", "targets[0].kind: expected crate"},
        {R"("targets": [{"kind": "crate", "at": [0, 0, 0], "size": 0.1}])", "targets[0].size: expected"},
        {R"("targets": [{"kind": "crate", "at": [2.8, 0, 0]}])", "targets[0]: it reaches out of the arena"},
        {R"("targets": [{"kind": "tower", "at": [0, 6, 0]}])", "targets[0]: it reaches out of the arena"},
        {R"("targets": [)" + crate + "," + crate + "]", "targets[1]: it overlaps"},
        {R"("stands": [{"x": 0, "width": 2, "height": 1, "front": -1}], "targets": [{"kind": "crate", "at": [0, 0, 1.5]}])",
         "targets[0]: it overlaps"},
        {R"("hint": {"caption": "Tap", "target": 1}, "targets": [)" + crate + "]", "hint.target: expected"},
        {R"("castle": "sand", "targets": [)" + crate + "]", "castle: expected plain or boss"},
    };
    // The name given to Parse comes back as the start of the message. StartsWith lets a row stop
    // early, as "targets[0].size: expected" does. Two equal crates overlap, and the later one,
    // index 1, is blamed.
    for (const auto& [members, message] : cases) {
        const JsonValue json = JsonValue::Parse("{" + members + "}", "range.json");
        EXPECT_THAT(
            [&] { ShooterLevelFile::Read(json); },
            testing::ThrowsMessage<ContentError>(testing::StartsWith(std::string("range.json: ") + message)));
    }
}

}  // namespace
