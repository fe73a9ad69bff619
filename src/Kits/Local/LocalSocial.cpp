/*
 * Journals both calls and answers Initialize on a later frame.
 */
#include "Kits/Local/LocalSocial.h"

#include "Kits/Local/KitClock.h"
#include "Kits/Local/KitJournal.h"

std::unique_ptr<SocialKit> SocialKit::MakeStandIn() { return std::make_unique<LocalSocial>(); }

void LocalSocial::Initialize(const Referable* owner, Callback onInitialized) {
    KitJournal::Write("social", "initialize");
    // Kept apart from the caller's callback, so the kit becomes initialized even if that owner is
    // gone by then.
    KitClock::After(this, 0, [this] { m_IsInitialized = true; });
    KitClock::After(owner, 0, std::move(onInitialized));
}

void LocalSocial::ActivateApp() { KitJournal::Write("social", "activate_app"); }
