/*
 * Picks the last running Lighting that the roster visits, so when that one is disabled another
 * takes over, or the defaults if none is left.
 */
#include "Engine/Render/Lighting.h"

#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"

const Lighting& Lighting::Current() {
    const Lighting* latest = nullptr;
    Runtime::System<Roster<Lighting>>().ForEach([&](const Lighting& lighting) { latest = &lighting; });
    // The runtime's own, which no scene touches, keeps the defaults.
    return latest ? *latest : Runtime::System<Lighting>();
}

void Lighting::OnEnabled() { Runtime::System<Roster<Lighting>>().Join(*this); }
void Lighting::OnDisabled() { Runtime::System<Roster<Lighting>>().Leave(*this); }
