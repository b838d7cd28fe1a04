#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

// The paths of the hybrid package tree under the app's documents folder. Getters that say "created" create the
// folder with its parents when it is missing. Ids are used as one path segment each; callers pass only ids that
// TLFHybridTools::isSafePathSegment accepts.
class TLFGetwwwPath {
public:
    static std::string getDocumentPath();
    static std::string getBoxWWW(); // Created.
    static std::string getBoxChajianPath(); // Installed plug-ins; created.
    static std::string getBoxZujianPath(); // Installed components; created.
    static std::string getBoxTempUnZipPath(); // The unpack area; created.
    static std::string getJieYaBiaoshiFilePath();
    // The package folder of a component (isComponent) or plug-in.
    static std::string getBoxChajianPathWithPlugId(const std::string& plugId, bool isComponent);
    static std::string getBoxConfigPathWithPlugId(const std::string& plugId, bool isComponent);
    // The package's config.json parsed; nothing when missing or not JSON.
    static std::optional<Json> getBoxConfigContenthWithPlugId(const std::string& plugId, bool isComponent);
    static std::optional<Json> getBoxConfigContenthWithPath(const std::string& path);
    static std::string getBoxChajianIndexPathWithPlugId(const std::string& plugId);
    // Created; nothing when the folder cannot be created.
    static std::optional<std::string> getTargetFloderPath();
    static std::optional<std::string> getTempFolderPath();
    // Without create: the folder of the name. With create: creates it and answers <folder>/<name>.zip (.temp).
    static std::optional<std::string> getTargetFloderPathWithFileName(const std::string& name, bool isCreate);
    static std::optional<std::string> getTempFloderPathWithFileName(const std::string& name, bool isCreate);
    static std::string getHybridDocumentPathWithFileName(const std::string& name);
    static std::string getboudleChajianPath();
    static std::string getboudleZujianPath();
    static std::string getEnvironmentType() { return "pro"; }
};
