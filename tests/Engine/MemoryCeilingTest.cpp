// The ceiling that every test program starts under: a test that runs away fails instead of filling the machine.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <gmock/gmock.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLORAN_ASAN 1
#endif
#endif

namespace {

// Twice the ceiling, yet less than a machine lends without a ceiling.
constexpr size_t c_Runaway = size_t{4} << 30;

#ifdef PELLORAN_ASAN
// Under the sanitizers the ceiling is on the memory in use, and reaching it ends the process: a child of the test
// runs away, and must be ended.
TEST(MemoryCeilingDeathTest, ARunawayAllocationEndsTheTest) {
    // A forked child would lack the sanitizers' thread that watches the memory in use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto runAway = [] {
        constexpr size_t c_Chunk = size_t{64} << 20;
        std::vector<std::unique_ptr<char[]>> taken;
        for (size_t total = 0; total < c_Runaway; total += c_Chunk) {
            // Written through a volatile pointer, a page at a time, so that each page is in use and no write can be
            // dropped.
            volatile char* chunk = taken.emplace_back(new char[c_Chunk]).get();
            for (size_t page = 0; page < c_Chunk; page += 4096) chunk[page] = 1;
        }
    };
    EXPECT_DEATH(runAway(), "hard rss limit");
}
#else
TEST(MemoryCeilingTest, ARunawayAllocationFailsTheTest) {
    // Never touched, so that it costs nothing. Kept where the optimiser must write it, or it would drop the
    // allocation, as it may drop any whose memory is never read.
    char* volatile kept = nullptr;
    EXPECT_THROW(kept = new char[c_Runaway], std::bad_alloc);
    delete[] kept;
}
#endif

}  // namespace
