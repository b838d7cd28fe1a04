#include "src/hybrid/hotpatch/TLFHotPatchFilePath.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

namespace {

std::optional<std::string> hotPatchCreatedFolder(const std::string& path)
{
    if (!TLFHotPatchFilePath::createFilePath(path))
        return std::nullopt;
    return path;
}

// The id's folder under the root; with `isCreate`, the folder made and the file "<name>.<extension>" in it.
std::optional<std::string> hotPatchIdPath(
    const std::optional<std::string>& root, const std::string& name, bool isCreate, const char* extension)
{
    if (!root)
        return std::nullopt;
    auto folder = *root + "/" + name;
    if (!isCreate)
        return folder;
    if (!TLFHotPatchFilePath::createFilePath(folder))
        return std::nullopt;
    return folder + "/" + name + "." + extension;
}

}

std::string TLFHotPatchFilePath::getDocumentPath() { return Sandbox::documentsPath(); }

std::optional<std::string> TLFHotPatchFilePath::getTargetHotPatchPath()
{
    return hotPatchCreatedFolder(getDocumentPath() + "/hPDownload");
}

std::optional<std::string> TLFHotPatchFilePath::getTempFolderPath()
{
    return hotPatchCreatedFolder(getDocumentPath() + "/TempHPDownload");
}

std::string TLFHotPatchFilePath::getHotPatchUzipPath()
{
    auto path = getDocumentPath() + "/hPUzip/Uzip";
    createFilePath(path);
    return path;
}

std::string TLFHotPatchFilePath::getHotPatchStagingPath()
{
    auto path = getDocumentPath() + "/hPUzip/Staging";
    createFilePath(path);
    return path;
}

std::optional<std::string> TLFHotPatchFilePath::getTargetHotPatchPathWithFileName(
    const std::string& name, bool isCreate)
{
    auto root = getTargetHotPatchPath();
    if (!root)
        return std::nullopt;
    auto folder = *root + "/" + name;
    if (!isCreate)
        return folder;
    if (!createFilePath(folder))
        return std::nullopt;
    return folder + "/" + name + ".zip";
}

std::optional<std::string> TLFHotPatchFilePath::getTempHotPatchPathWithFileName(const std::string& name, bool isCreate)
{
    return hotPatchIdPath(getTempFolderPath(), name, isCreate, "temp");
}

std::string TLFHotPatchFilePath::getHotPatchDocumentPathWithFileName(const std::string& name)
{
    return getDocumentPath() + "/hPDownload/" + name + "/" + name + ".zip";
}

bool TLFHotPatchFilePath::createFilePath(const std::string& path)
{
    auto files = NSFileManager::defaultManager();
    bool isDirectory = false;
    if (files->fileExistsAtPath(path, &isDirectory))
        return isDirectory;
    return files->createDirectoryAtPath(path);
}
