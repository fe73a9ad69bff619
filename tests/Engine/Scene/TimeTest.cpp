#include <gmock/gmock.h>

#include "Engine/Scene/Time.h"
#include "Support/TimeZone.h"

namespace {

TEST(TimeTest, ALocalDateAndTimeIsReadWithTheOffsetThatItsZoneHadThen) {
    constexpr int64_t c_Hour = 3600 * Time::c_TicksPerSecond;
    // Noon on 15 January and on 15 July 2026, as a local clock shows them.
    constexpr int64_t c_Winter = 639'040'752'000'000'000;
    constexpr int64_t c_Summer = 639'197'136'000'000'000;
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
        EXPECT_EQ(Time::UtcFromLocalTicks(local + 7), local + 7 - hoursAhead * c_Hour) << zone;
    }
}

}  // namespace
