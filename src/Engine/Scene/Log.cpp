#include "Engine/Scene/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {
LogCapture* s_Capture = nullptr;
// The backup is written on a thread of its own, and may have something to say.
std::mutex s_Writing;
}  // namespace

void Log::Write(LogLevel level, std::string message) {
    const std::scoped_lock lock(s_Writing);
    if (s_Capture) {
        (level == LogLevel::Error ? s_Capture->errors : s_Capture->notes).push_back(std::move(message));
        return;
    }
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A reader that has gone away loses the line, and the next one is tried anew.
    if (std::fprintf(stderr, "%s%s\n", prefix, message.c_str()) < 0) std::clearerr(stderr);
}

LogCapture::LogCapture() : m_Previous(std::exchange(s_Capture, this)) {}

LogCapture::~LogCapture() { s_Capture = m_Previous; }
