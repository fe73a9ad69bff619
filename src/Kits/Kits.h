// The way to the outside kits of this run.
//
//     Kits::HandIn<LocalHaptics>(rumble);  // the host, before the scene is built
//     Kits::Get<HapticsKit>().Play(HapticPreset::Success);
//
// For a kind of which nothing was handed in, the run gets the local stand-in.
#pragma once

#include <memory>

#include "Engine/Runtime.h"

class Kits {
public:
    // `Kind` is one of the interfaces in this folder.
    template <class Kind>
    static Kind& Get() {
        auto& kit = Runtime::System<Slot<Kind>>().kit;
        if (!kit) kit = Kind::MakeStandIn();
        return *kit;
    }

    // Makes a kit and puts it in service for its kind, in place of any other.
    template <class Kit, class... Args>
    static Kit& HandIn(Args&&... args) {
        auto owned = std::make_unique<Kit>(std::forward<Args>(args)...);
        Kit& kit = *owned;
        Runtime::System<Slot<typename Kit::Kind>>().kit = std::move(owned);
        return kit;
    }

private:
    template <class Kind>
    struct Slot {
        std::unique_ptr<Kind> kit;
    };
};
