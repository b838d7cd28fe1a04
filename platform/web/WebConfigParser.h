#pragma once

#include "platform/core/NSObject.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The reader of a hybrid container's configuration file ("config.xml"): its plug-in services (a <feature> whose
// <param name="package"> names the class, loaded at start when a <param name="onload" value="true"> says so),
// its preferences and its start page. Service names and preference names are case-insensitive.
class WebConfigParser final : public NSObject {
    TULO_OBJECT(WebConfigParser, NSObject)
public:
    // False, with every table left empty, when the file is missing or not well-formed XML.
    bool parseFile(const std::string& path);
    bool parseString(const std::string& xml);

    // Lower-cased service name → plug-in class name.
    const std::map<std::string, std::string>& pluginsDict() const { return _pluginsDict; }
    // Services to create before the first page load, in file order.
    const std::vector<std::string>& startupPluginNames() const { return _startupPluginNames; }
    // Lower-cased preference name → value.
    const std::map<std::string, std::string>& settings() const { return _settings; }
    const std::string& startPage() const { return _startPage; }

    // The bridge's case-insensitive setting lookup.
    static std::optional<std::string> settingForKey(
        const std::map<std::string, std::string>& settings, const std::string& key);

private:
    std::map<std::string, std::string> _pluginsDict;
    std::vector<std::string> _startupPluginNames;
    std::map<std::string, std::string> _settings;
    std::string _startPage;
};
