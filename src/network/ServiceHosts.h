#pragma once

#include <string>
#include <string_view>

// The service environment testers choose on the debug screen and the service hosts the build's settings give
// per environment. Read on every call, so a change applies to the next one. Any thread.
namespace ServiceHosts {

enum class Environment { Production, PreProduction, UAT, SIT, Unrecognised };

// The environment the user default "environment" begins with ("生产", "预生产", "UAT", "SIT", tested in this
// order); Unrecognised for anything else or when it is absent or not a text.
Environment currentEnvironment();

// A host setting as text; "" when it is missing or not a text.
std::string setting(std::string_view name);
// The setting "<prefix>.<environment>" of the current environment ("production", "preProduction", "uat",
// "sit"); the production one when the environment is not recognised or has no setting of its own.
std::string settingForEnvironment(std::string_view prefix);

}
