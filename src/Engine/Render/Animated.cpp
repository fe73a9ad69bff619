/*
 * Advances the joined decorations by the frame's time and deals them random numbers from one
 * shared stream.
 */
#include "Engine/Render/Animated.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

namespace {

struct DecorationDice {
    // Flipping all bits gives a seed that differs from the one in the settings, yet repeats
    // whenever that one does.
    RandomStream stream{~Runtime::Current().Settings().seed};
};

}  // namespace

void Animated::AdvanceAll() {
    Runtime::System<Roster<Animated>>().ForEach(
        [seconds = Time::Delta()](Animated& each) { each.Advance(seconds); });
}

RandomStream& Animated::Dice() { return Runtime::System<DecorationDice>().stream; }
void Animated::StartAdvancing() { Runtime::System<Roster<Animated>>().Join(*this); }
void Animated::StopAdvancing() { Runtime::System<Roster<Animated>>().Leave(*this); }
