// Starts every test program. A test that runs away with memory fails alone, at a ceiling, instead of taking the
// machine down with it.
#include <algorithm>
#include <cstdio>

#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLORAN_ASAN 1
#endif
#endif

namespace {

#ifdef PELLORAN_ASAN
void LimitMemory() {}
#else
// About three times what the hungriest test takes: a drawing on 15 threads of the software renderer, 0.63 GiB.
constexpr rlim_t c_AddressSpace = rlim_t{2} << 30;

void LimitMemory() {
    // glibc gives each thread that allocates an arena of its own, 64 MiB of address space at once, and the software
    // renderer starts a thread per processor: the space taken would follow the processors, not the memory used.
    mallopt(M_ARENA_MAX, 1);
    rlimit ceiling{};
    getrlimit(RLIMIT_AS, &ceiling);
    ceiling.rlim_cur = std::min(c_AddressSpace, ceiling.rlim_max);
    if (setrlimit(RLIMIT_AS, &ceiling) != 0) std::perror("The tests run without a ceiling on their memory");
}
#endif

}  // namespace

#ifdef PELLORAN_ASAN
// The sanitizers' shadow reserves terabytes of address space, so under them the ceiling is on the memory in use,
// watched by a thread of theirs. The hungriest test takes 0.45 GiB there.
extern "C" const char* __asan_default_options() { return "hard_rss_limit_mb=2048"; }
#endif

int main(int argc, char** argv) {
    LimitMemory();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
