// Requests to the X display that the game's window is on, made as the game itself or another program would, for
// tests that make the display fail under a running game. The X headers are kept out of sight here, as their names
// clash with the game's.
#pragma once

#include <string>

namespace GameDisplay {

// Asks the game's display something, and waits for the answer or for its loss: on the calling thread, the game's
// drawing one, or on another that it leaves to itself.
void AskOnce(bool onAnotherThread = false);
// Destroys the game's window over a connection of another program, as a window manager's force-close can.
void DestroyWindowFromOutside(const std::string& displayName);
// Asks the game's display to destroy a window that is not there, which it refuses.
void AskSomethingRefused();

}  // namespace GameDisplay
