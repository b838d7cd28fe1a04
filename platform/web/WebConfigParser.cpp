/*
 * Reads configuration XML into a plug-in table, a startup list, settings and a start page.
 * parseFile loads the text and parseString does the work, adding to what earlier calls stored.
 * Setting names are lowercased when stored, and settingForKey lowercases its key to match.
 */
#include "platform/web/WebConfigParser.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <pugixml.hpp>

TULO_REGISTER_CLASS(WebConfigParser)

bool WebConfigParser::parseFile(const std::string& path)
{
    auto text = FileIO::readFile(path);
    return text && parseString(*text);
}

bool WebConfigParser::parseString(const std::string& xml)
{
    pugi::xml_document document;
    // Nothing is stored before this point, so malformed XML leaves earlier values untouched.
    if (!document.load_buffer(xml.data(), xml.size()))
        return false;
    auto root = document.document_element();
    for (auto feature : root.children("feature")) {
        std::string service = feature.attribute("name").as_string();
        std::string className;
        bool onload = false;
        for (auto param : feature.children("param")) {
            auto name = Text::lowercase(param.attribute("name").as_string());
            if (name == "package")
                className = param.attribute("value").as_string();
            else if (name == "onload")
                onload = Text::lowercase(param.attribute("value").as_string()) == "true";
        }
        if (service.empty() || className.empty())
            continue;
        // Names differing only in case share one entry and the later class wins, while the startup
        // list keeps each spelling: "Camera" then "camera", both onload, give one class and two
        // startup names.
        _pluginsDict[Text::lowercase(service)] = className;
        if (onload)
            _startupPluginNames.push_back(service);
    }
    for (auto preference : root.children("preference")) {
        std::string name = preference.attribute("name").as_string();
        if (!name.empty())
            _settings[Text::lowercase(name)] = preference.attribute("value").as_string();
    }
    // Without a content element the start page stays as it was; one lacking src sets it to "".
    if (auto content = root.child("content"))
        _startPage = content.attribute("src").as_string();
    return true;
}

std::optional<std::string> WebConfigParser::settingForKey(
    const std::map<std::string, std::string>& settings, const std::string& key)
{
    if (auto found = settings.find(Text::lowercase(key)); found != settings.end())
        return found->second;
    return std::nullopt;
}
