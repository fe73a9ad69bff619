/*
 * Writes a journal line with the settings when the kit is started, provided AttachTo has put a
 * component on an object first.
 */
#include "Kits/Local/LocalAttribution.h"

#include <stdexcept>

#include "Kits/Local/KitJournal.h"

std::unique_ptr<AttributionKit> AttributionKit::MakeStandIn() { return std::make_unique<LocalAttribution>(); }

void LocalAttribution::AttachTo(SceneObject& carrier) { m_Component = carrier.Add<Component>(); }

void LocalAttribution::Start(const AttributionSettings& settings) {
    // Tested before the write, so a refused start leaves no line.
    if (!m_Component) throw std::logic_error("No object carries the attribution kit");
    // Indexed by the number of the log level, so the names must keep the enum's order; at() throws
    // for a level past the third.
    constexpr std::array c_LogLevels{"info", "warning", "error"};
    const bool isProduction = settings.environment == AttributionSettings::Environment::Production;
    KitJournal::Write("attribution", "start",
                      {{"environment", isProduction ? "production" : "sandbox"},
                       {"log", c_LogLevels.at(static_cast<size_t>(settings.logLevel))},
                       {"background", settings.sendsInBackground}});
}
