/*
 * Writes to the kits' journal under bad conditions and reads back what was kept. The cases are too
 * much text, a folder held by another copy, a path that cannot be written and a pipe in the file's
 * place. In none of them may a write throw or block.
 */
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Support/JournalReader.h"
#include "Support/OtherCopy.h"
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
    // The lines kept must be the last ones without a gap: if 600 remain, the first is number 1900.
    for (size_t i = 2500 - lines.size(); const std::string& line : lines) {
        ASSERT_EQ(line, fmt::format("kit {} padding={}", i++, padding));
    }
}

TEST_F(KitJournalTest, OnlyTheRunThatOwnsTheFolderWrites) {
    KitJournal::Write("kit", "owner");
    // The runtime has to let go of the folder before the other copy can take it. That copy stays
    // alive to the end of the test, so the restarted run does not own the folder and its line is
    // dropped.
    m_Runtime.reset();
    const OtherCopy other(m_DataFolder.Path());
    ASSERT_TRUE(other.Takes());
    Restart();
    KitJournal::Write("kit", "second copy");
    EXPECT_THAT(JournalReader().Take(), testing::ElementsAre("kit owner"));
}

TEST_F(KitJournalTest, NeitherAFileThatCannotBeWrittenNorBrokenTextDisturbsTheGame) {
    std::filesystem::create_directory(KitJournal::Path());
    KitJournal::Write("kit", "lost");
    std::filesystem::remove(KitJournal::Path());
    KitJournal::Write("kit", "broken \xFF");
    EXPECT_THAT(JournalReader().Take(), testing::ElementsAre("kit broken \uFFFD"));
}

TEST_F(KitJournalTest, APipeInTheFilesPlaceIsNeverWaitedOn) {
    const std::filesystem::path path = KitJournal::Path();
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opening a pipe for writing normally blocks until somebody reads it, so the writes run on
    // their own thread. The future's destructor waits for that thread too, and without a reader a
    // blocked write would hang the test.
    auto writing = std::async(std::launch::async, [] {
        for (int i = 0; i < 3; ++i) KitJournal::Write("kit", "lost");
    });
    if (writing.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
        // A reader lets the writer go, so that the test can end.
        const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        writing.wait();
        close(reader);
        FAIL() << "the journal waited for somebody to read the pipe";
    }
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    // Three writes fail, but the note is logged once.
    EXPECT_THAT(m_Log.notes, testing::Contains(testing::HasSubstr("not a plain file")).Times(1));
}

}  // namespace
