// An X server of the test's own, on a display number that it finds free, for as long as it lives.
#pragma once

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts Xvfb as a child process and reads the display number it chose through a pipe, so the
// constructor returns only once clients can connect, or throws. End kills the server early, for
// tests that lose their display. The process then stays unreaped until the destructor waits for
// it, so its id is not given to another and the second kill there hits nothing else.
class DisplayServer {
public:
    DisplayServer() {
        int ready[2];
        if (pipe(ready) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        const std::string readyFd = std::to_string(ready[1]);
        const char* const arguments[] = {"Xvfb",    "-displayfd", readyFd.c_str(), "-nolisten", "tcp",
                                         "-screen", "0",          "320x480x24",    nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failure =
            posix_spawnp(&m_Process, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Only the child may hold the writing end now: with a copy open here, a server that died
        // early would leave the read below waiting for ever.
        close(ready[1]);
        // It writes its number once it takes clients.
        char digit = 0;
        while (failure == 0 && read(ready[0], &digit, 1) == 1 && digit != '\n') m_Name += digit;
        close(ready[0]);
        if (failure != 0 || m_Name.empty())
            throw std::runtime_error("Xvfb did not start; it comes with the package xvfb");
        // A server that writes "7" and a newline is named ":7".
        m_Name.insert(0, ":");
    }
    ~DisplayServer() {
        kill(m_Process, SIGKILL);
        waitpid(m_Process, nullptr, 0);
    }
    DisplayServer(const DisplayServer&) = delete;
    DisplayServer& operator=(const DisplayServer&) = delete;

    const std::string& Name() const { return m_Name; }
    void End() const { kill(m_Process, SIGKILL); }

private:
    pid_t m_Process = 0;
    std::string m_Name;
};
