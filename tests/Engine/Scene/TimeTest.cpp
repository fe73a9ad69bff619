/*
 * Checks two sources of time: local clock times turned into UTC under a given time zone, and the
 * clock that counts from the start of the device. The second is compared with what the kernel
 * itself reports.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "Engine/Runtime.h"
#include "Engine/Scene/Time.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Support/TimeZone.h"

namespace {

TEST(TimeTest, ALocalDateAndTimeIsReadWithTheOffsetThatItsZoneHadThen) {
    constexpr int64_t c_Hour = 3600 * Time::c_TicksPerSecond;
    // Noon on 15 January and on 15 July 2026, as a local clock shows them.
    constexpr int64_t c_Winter = 639'040'752'000'000'000;
    constexpr int64_t c_Summer = 639'197'136'000'000'000;
    // In this notation the offset is what is added to local time to reach UTC, so "<+14>-14" is 14
    // hours ahead. Central Europe is 1 hour ahead, and 2 from the last Sunday of March to the last
    // of October.
    constexpr const char* c_CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
    struct Case {
        const char* zone;
        int64_t local;
        int hoursAhead;
    };
    for (const auto& [zone, local, hoursAhead] : {
             Case{"UTC0", c_Winter, 0},
             Case{"<+14>-14", c_Winter, 14},
             Case{"<-12>+12", c_Summer, -12},
             Case{c_CentralEurope, c_Winter, 1},
             Case{c_CentralEurope, c_Summer, 2},
         }) {
        const TimeZone timeZone(zone);
        // The 7 extra ticks must come through unchanged, so nothing may be rounded to whole
        // seconds.
        EXPECT_EQ(Time::UtcFromLocalTicks(local + 7), local + 7 - hoursAhead * c_Hour) << zone;
    }
}

// The kernel's uptime counts the time asleep too, as the boot clock does.
TEST(TimeTest, TheBootClockReadsTheTimeSinceTheDeviceStartedAndNamesTheBoot) {
    const TemporaryFolder folder;
    const Runtime runtime(RuntimeSettings{.dataFolder = folder.Path()});
    const std::string boot = Time::BootId();
    const auto ticks = Time::BootTicks();
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    ASSERT_TRUE(ticks);
    // The two clocks are read one after the other, hence the tolerance of 2 seconds.
    EXPECT_NEAR(static_cast<double>(*ticks) / Time::c_TicksPerSecond, uptime, 2);
    EXPECT_THAT(boot, testing::MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_EQ(Time::BootId(), boot);
    // An empty optional counts as less than a filled one, so a second reading that failed would
    // fail here too.
    EXPECT_GE(Time::BootTicks(), ticks);
}

}  // namespace
