// The base of every test that needs a running game. It fails the test on any error that is logged and not taken.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "Engine/Runtime.h"
#include "Engine/Scene/Log.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "playtest/Driver.h"

class RuntimeTest : public testing::Test, public Driver {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    // Quits and starts afresh on the same data folder, with m_Settings as they are now.
    void Restart();

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Log.errors, {}); }

    // A new top-level object with one component, which `wire` sets up before its creation step.
    template <class T>
    static T& Make(const std::function<void(T&)>& wire = {}) {
        T* made = nullptr;
        Scene::Build([&] {
            made = &SceneObject::Create("Test").Add<T>();
            if (wire) wire(*made);
        });
        return *made;
    }

    LogCapture m_Log;
    TemporaryFolder m_DataFolder;
    RuntimeSettings m_Settings;
    // The device's clocks as the current run started: the wall clock, and the one that runs from the boot. They run
    // on with the frames, and a test can move them, and name another boot.
    int64_t m_UtcTicks = 639'000'000'000'000'000;
    int64_t m_BootTicks = 3 * 3600 * 10'000'000LL;
    std::string m_BootId = "first boot";
    std::optional<Runtime> m_Runtime;
};
