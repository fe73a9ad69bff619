// Where the display can go away under the game, as an X server can, the library that speaks to it ends the process
// at once, and with it whatever was not saved. For as long as one of these lives, a display that is lost calls
// `end` instead, which must not return: it can still save, but may neither draw nor ask the display anything.
#pragma once

#include <functional>

class DisplayLoss {
public:
    // To be made once the window is open, as that opens the display.
    explicit DisplayLoss(std::function<void()> end);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

private:
    bool m_IsWatching = false;
};
