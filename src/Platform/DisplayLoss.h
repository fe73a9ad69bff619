// Where the display can go away under the game, as an X server can, the library that speaks to it ends the process
// at once, and with it whatever was not saved; so does a protocol error, such as one about a window that another
// client destroyed. For as long as one of these lives, such a loss is only noted, and the library's calls fail
// from then on, so that the drawing thread can finish its frame and end the run from a point where nothing of the
// frame is in use. Another thread that meets the loss waits for the drawing thread to end the process.
#pragma once

class DisplayLoss {
public:
    enum class Kind {
        Nothing,
        // The connection to the display is gone.
        Display,
        // The game's own window is gone, taken away by another client.
        Window,
    };

    // To be made on the drawing thread once the window is open, with its context current.
    DisplayLoss();
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    // The first loss that was met, from any thread. Errors about anything but the game's window are only logged.
    static Kind Met();
};
