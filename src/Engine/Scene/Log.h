// The debug log: one line per message on standard error, unless a LogCapture is listening.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Write(LogLevel level, std::string message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

// Collects the log instead of printing it, for as long as it lives. The newest capture gets the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> notes;  // everything below an error

private:
    LogCapture* m_Previous;
};

// Runs `action`. An exception that leaves it is logged and ends only the action; the result is then false.
// `what` is read only then, so it may be a name that the action changes.
template <class Name, class Action>
bool Guarded(const Name& what, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}: {}", what, error.what());
    } catch (...) {
        Log::Error("{}: unknown exception", what);
    }
    return false;
}
