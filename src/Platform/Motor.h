// Whatever the device can shake: a phone's vibrator, or the first game controller that rumbles.
#pragma once

#include <memory>

class Motor {
public:
    Motor();
    ~Motor();

    // The strength runs from 0 to 1. Does nothing on a device without a motor.
    void Rumble(float strength, float seconds);

private:
    struct Devices;

    std::unique_ptr<Devices> m_Devices;
};
