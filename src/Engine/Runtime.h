// One run of the game: the clock, the scene and the systems that serve it. It knows no device. Whoever hosts it
// hands in frame times and input, and takes the draw list and the sound commands, so that the same seed and the
// same touches give the same game with or without a window. Only one exists at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Random.h"
#include "Engine/Scene/Scene.h"

struct RuntimeSettings {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    Vec2i screenSize{540, 960};
    bool isAndroid = false;
    // Stand in for the device's clocks when set; see Time::UtcTicks, Time::BootTicks and Time::BootId.
    std::function<int64_t()> utcTicks;
    std::function<std::optional<int64_t>()> bootTicks;
    std::function<std::string()> bootId;
    std::function<void(const std::string&)> openUrl;
};

class Runtime {
public:
    struct FrameClock {
        double now = 0;
        double realNow = 0;
        double unsimulated = 0;  // game time that no physics step has covered yet
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        uint64_t frame = 0;
    };

    // Settles first whether this run owns its data folder; see DataFolderLock.
    explicit Runtime(RuntimeSettings settings);
    // A clean quit: focus is lost, then the scene is torn down.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // Runs one frame that took `seconds`. `draw` is called when the frame is ready to be seen.
    void Frame(double seconds, const Callback& draw = {});

    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);
    void SetScreenSize(Vec2i size);

    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }

    const RuntimeSettings& Settings() const { return m_Settings; }
    FrameClock& Clock() { return m_Clock; }
    RandomStream& Dice() { return m_Dice; }
    Scene& GetScene() { return *m_Scene; }

    // This run's one instance of T, made on first use. Systems outlive the scene.
    template <class T>
    static T& System() {
        static const size_t index = s_SystemKinds++;
        auto& systems = Current().m_Systems;
        if (index >= systems.size() || !systems[index]) {
            auto system = std::make_shared<T>();
            systems.resize(std::max(systems.size(), index + 1));
            systems[index] = std::move(system);
        }
        return *static_cast<T*>(systems[index].get());
    }

private:
    void AdvanceClock(double seconds);
    void StepPhysics();

    static inline size_t s_SystemKinds = 0;

    RuntimeSettings m_Settings;
    FrameClock m_Clock;
    RandomStream m_Dice;
    std::vector<std::shared_ptr<void>> m_Systems;
    std::unique_ptr<Scene> m_Scene;
    int m_TargetFrameRate = 60;
    bool m_HasFocus = true;
    bool m_IsPaused = false;
};
