// Stands in for the attribution kit: its start becomes a line of the journal, without the token.
#pragma once

#include "Kits/AttributionKit.h"

class LocalAttribution : public AttributionKit {
public:
    void AttachTo(SceneObject& carrier) override;
    // Throws std::logic_error while no object carries the kit.
    void Start(const AttributionSettings& settings) override;

private:
    Ref<Component> m_Component;
};
