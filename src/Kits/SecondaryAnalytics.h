// The secondary analytics kit: custom events, each a name and one string of parameters.
#pragma once

#include <string>

#include "Kits/Kit.h"

class SecondaryAnalytics : public Kit<SecondaryAnalytics> {
public:
    static std::unique_ptr<SecondaryAnalytics> MakeStandIn();

    virtual void Start() = 0;
    virtual void ReportEvent(const std::string& name, const std::string& parameters) = 0;
};
