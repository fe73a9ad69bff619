// How a stand-in answers a request. Tests set these to try what a bad connection does to the game.
#pragma once

enum class Answer { Succeeds, Fails, Never };
