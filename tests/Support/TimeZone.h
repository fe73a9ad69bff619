// Puts the process in a time zone for as long as it lives, for tests of what reads the local clock.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* earlier = std::getenv("TZ")) m_Earlier = earlier;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        m_Earlier ? setenv("TZ", m_Earlier->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> m_Earlier;
};
