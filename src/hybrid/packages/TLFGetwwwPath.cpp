#include "src/hybrid/packages/TLFGetwwwPath.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

namespace {

std::string wwwPathCreated(const std::string& path)
{
    NSFileManager::defaultManager()->createDirectoryAtPath(path);
    return path;
}

std::optional<std::string> wwwPathFolderOf(
    const std::optional<std::string>& root, const std::string& name, bool isCreate, const char* ending)
{
    if (!root)
        return std::nullopt;
    auto folder = *root + "/" + name;
    if (!isCreate)
        return folder;
    if (!NSFileManager::defaultManager()->createDirectoryAtPath(folder))
        return std::nullopt;
    return folder + "/" + name + ending;
}

}

std::string TLFGetwwwPath::getDocumentPath() { return Sandbox::documentsPath(); }

std::string TLFGetwwwPath::getBoxWWW() { return wwwPathCreated(getDocumentPath() + "/www"); }

std::string TLFGetwwwPath::getBoxChajianPath() { return wwwPathCreated(getDocumentPath() + "/www/p"); }

std::string TLFGetwwwPath::getBoxZujianPath() { return wwwPathCreated(getDocumentPath() + "/www/b"); }

std::string TLFGetwwwPath::getBoxTempUnZipPath() { return wwwPathCreated(getDocumentPath() + "/www/unzipTemp"); }

std::string TLFGetwwwPath::getJieYaBiaoshiFilePath() { return getBoxWWW() + "/jieyabs.json"; }

std::string TLFGetwwwPath::getBoxChajianPathWithPlugId(const std::string& plugId, bool isComponent)
{
    return (isComponent ? getBoxZujianPath() : getBoxChajianPath()) + "/" + plugId;
}

std::string TLFGetwwwPath::getBoxConfigPathWithPlugId(const std::string& plugId, bool isComponent)
{
    return getBoxChajianPathWithPlugId(plugId, isComponent) + "/config.json";
}

std::optional<Json> TLFGetwwwPath::getBoxConfigContenthWithPlugId(const std::string& plugId, bool isComponent)
{
    return getBoxConfigContenthWithPath(getBoxConfigPathWithPlugId(plugId, isComponent));
}

std::optional<Json> TLFGetwwwPath::getBoxConfigContenthWithPath(const std::string& path)
{
    auto text = FileIO::readFile(path);
    if (!text)
        return std::nullopt;
    return JsonDescription::parse(*text);
}

std::string TLFGetwwwPath::getBoxChajianIndexPathWithPlugId(const std::string& plugId)
{
    return getBoxChajianPath() + "/" + plugId + "/src/index.html";
}

std::optional<std::string> TLFGetwwwPath::getTargetFloderPath()
{
    auto path = getDocumentPath() + "/HybirdDownload";
    if (!NSFileManager::defaultManager()->createDirectoryAtPath(path))
        return std::nullopt;
    return path;
}

std::optional<std::string> TLFGetwwwPath::getTempFolderPath()
{
    auto path = getDocumentPath() + "/TempDownload";
    if (!NSFileManager::defaultManager()->createDirectoryAtPath(path))
        return std::nullopt;
    return path;
}

std::optional<std::string> TLFGetwwwPath::getTargetFloderPathWithFileName(const std::string& name, bool isCreate)
{
    return wwwPathFolderOf(getTargetFloderPath(), name, isCreate, ".zip");
}

std::optional<std::string> TLFGetwwwPath::getTempFloderPathWithFileName(const std::string& name, bool isCreate)
{
    return wwwPathFolderOf(getTempFolderPath(), name, isCreate, ".temp");
}

std::string TLFGetwwwPath::getHybridDocumentPathWithFileName(const std::string& name)
{
    return getTargetFloderPathWithFileName(name, false).value_or("") + "/" + name + ".zip";
}

std::string TLFGetwwwPath::getboudleChajianPath() { return NSBundle::mainBundle()->resourcePath() + "/chajian.zip"; }

std::string TLFGetwwwPath::getboudleZujianPath() { return NSBundle::mainBundle()->resourcePath() + "/plugin_core.zip"; }
