/*
 * Passes each call straight to the journal under the kit name "secondary".
 */
#include "Kits/Local/LocalSecondaryAnalytics.h"

#include "Kits/Local/KitJournal.h"

std::unique_ptr<SecondaryAnalytics> SecondaryAnalytics::MakeStandIn() {
    return std::make_unique<LocalSecondaryAnalytics>();
}

void LocalSecondaryAnalytics::Start() { KitJournal::Write("secondary", "start"); }

void LocalSecondaryAnalytics::ReportEvent(const std::string& name, const std::string& parameters) {
    // The parameters go in as one string and are not parsed, even if they hold JSON.
    KitJournal::Write("secondary", name, {{"parameters", parameters}});
}
