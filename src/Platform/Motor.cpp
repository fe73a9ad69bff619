/*
 * Shakes one device: the first game controller with rumble or, failing that, the first haptic
 * device that SDL can set up for it. The constructor chooses once, so a controller plugged in
 * later is not picked up, and Rumble drives whichever device is held.
 */
#include "Platform/Motor.h"

#include "Platform/SdlPointer.h"

namespace {

constexpr Uint32 c_Systems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

}  // namespace

struct Motor::Devices {
    SdlPointer<SDL_Joystick, SDL_JoystickClose> controller;
    SdlPointer<SDL_Haptic, SDL_HapticClose> vibrator;
};

Motor::Motor() {
    // A failure here leaves m_Devices null, which turns Rumble and the destructor into no-ops.
    if (SDL_InitSubSystem(c_Systems) != 0) return;
    m_Devices = std::make_unique<Devices>();

    auto& [controller, vibrator] = *m_Devices;
    for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i) {
        controller.reset(SDL_JoystickOpen(i));
        if (controller && !SDL_JoystickHasRumble(controller.get())) controller.reset();
    }
    for (int i = 0; i < SDL_NumHaptics() && !controller && !vibrator; ++i) {
        vibrator.reset(SDL_HapticOpen(i));
        if (vibrator && SDL_HapticRumbleInit(vibrator.get()) != 0) vibrator.reset();
    }
}

Motor::~Motor() {
    if (!m_Devices) return;
    // The devices have to be closed while their SDL systems still run.
    m_Devices.reset();
    SDL_QuitSubSystem(c_Systems);
}

void Motor::Rumble(float strength, float seconds) {
    if (!m_Devices) return;
    const auto milliseconds = static_cast<Uint32>(seconds * 1000);
    // Half strength gives 32767 of 65535.
    const auto level = static_cast<Uint16>(strength * SDL_MAX_UINT16);
    if (auto* controller = m_Devices->controller.get()) SDL_JoystickRumble(controller, level, level, milliseconds);
    if (auto* vibrator = m_Devices->vibrator.get()) SDL_HapticRumblePlay(vibrator, strength, milliseconds);
}
