// The attribution kit, which tells the publisher where an install came from.
#pragma once

#include <string>

#include "Kits/Kit.h"

struct AttributionSettings {
    enum class Environment { Sandbox, Production };

    // Never to be written to a log.
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Error;
    bool sendsInBackground = false;
};

class AttributionKit : public Kit<AttributionKit> {
public:
    static std::unique_ptr<AttributionKit> MakeStandIn();

    // Puts the kit's component on an object; to be done before Start.
    virtual void AttachTo(SceneObject& carrier) = 0;
    virtual void Start(const AttributionSettings& settings) = 0;
};
