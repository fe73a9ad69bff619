// The base of each kit's interface. A kit is called on the main thread and answers there. Each interface has a
// MakeStandIn, which is defined beside its local stand-in.
#pragma once

#include <memory>

#include "Engine/Scene/Event.h"
#include "Kits/Kits.h"

template <class Interface>
class Kit : public Referable {
public:
    using Kind = Interface;
};
