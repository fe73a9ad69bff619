#include "Support/JournalReader.h"
#include "Support/RuntimeTest.h"

namespace {

using KitJournalTest = RuntimeTest;

TEST_F(KitJournalTest, StaysUnderItsLimitAcrossRunsAndKeepsTheNewestLinesWhole) {
    const std::string padding(1000, 'x');
    for (int i = 0; i < 2500; ++i) {
        if (i % 700 == 0) Restart();
        KitJournal::Write("kit", std::to_string(i), {{"padding", padding}});
        ASSERT_LT(std::filesystem::file_size(KitJournal::Path()), 1'000'000u);
    }
    const auto lines = JournalReader().Take();
    ASSERT_GT(lines.size(), 400u);
    for (size_t i = 2500 - lines.size(); const std::string& line : lines) {
        ASSERT_EQ(line, fmt::format("kit {} padding={}", i++, padding));
    }
}

TEST_F(KitJournalTest, NeitherAFileThatCannotBeWrittenNorBrokenTextDisturbsTheGame) {
    std::filesystem::create_directory(KitJournal::Path());
    KitJournal::Write("kit", "lost");
    std::filesystem::remove(KitJournal::Path());
    KitJournal::Write("kit", "broken \xFF");
    EXPECT_THAT(JournalReader().Take(), testing::ElementsAre("kit broken \uFFFD"));
}

}  // namespace
