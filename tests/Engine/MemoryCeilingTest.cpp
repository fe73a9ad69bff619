// The ceiling that every test program starts under: a test that runs away fails instead of filling the machine.
#include <memory>
#include <new>

#include <gmock/gmock.h>

namespace {

TEST(MemoryCeilingTest, ARunawayAllocationFailsTheTest) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "under the sanitizers the ceiling is on the memory in use, and reaching it ends the process";
#endif
#endif
    // Twice the ceiling, yet less than a machine lends without a ceiling; never touched, so that it costs nothing.
    constexpr size_t c_Runaway = size_t{4} << 30;
    EXPECT_THROW(std::make_unique_for_overwrite<char[]>(c_Runaway), std::bad_alloc);
}

}  // namespace
