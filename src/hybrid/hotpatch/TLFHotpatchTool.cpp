#include "src/hybrid/hotpatch/TLFHotpatchTool.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/hybrid/hotpatch/TLFHotPatchFilePath.h"
#include "src/hybrid/hotpatch/TLFHotPatchPlugInfoModel.h"
#include "src/hybrid/hotpatch/TLFLocalHotPatchPlugInfoModel.h"
#include "src/hybrid/packages/TLFHybridTools.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"
#include "platform/core/ZipArchive.h"
#include "platform/web/ScriptPatchEngine.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <system_error>

namespace {

constexpr const char* hotPatchScriptName = "hp.js";

bool hotPatchIsHexDigest(const std::string& text)
{
    return text.size() == 32
        && std::all_of(text.begin(), text.end(), [](unsigned char character) { return std::isxdigit(character); });
}

bool hotPatchIsUTF8(const std::string& text)
{
    size_t index = 0;
    while (index < text.size()) {
        auto lead = static_cast<unsigned char>(text[index]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || index + length > text.size())
            return false;
        for (size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[index + next]) >> 6) != 0x2)
                return false;
        }
        index += length;
    }
    return true;
}

}

std::string TLFHotpatchTool::fileIdOf(const std::string& plugId, const std::string& version)
{
    return plugId + "*" + version;
}

bool TLFHotpatchTool::isUsableId(const std::string& plugId) { return TLFHybridTools::isSafePathSegment(plugId); }

bool TLFHotpatchTool::isUsableVersion(const std::string& version)
{
    static const std::regex decimal("[0-9]+(\\.[0-9]+)?");
    return version.size() <= 64 && std::regex_match(version, decimal);
}

Ref<TLFLocalHotPatchPlugInfoModel> TLFHotpatchTool::getLocalHotPatchModel(const TLFHotPatchPlugInfoModel& entry)
{
    auto model = std::make_shared<TLFLocalHotPatchPlugInfoModel>();
    model->a = entry.a;
    model->i = entry.i;
    model->v = entry.v;
    model->m = entry.m;
    model->u = entry.u;
    model->fileId = fileIdOf(entry.i, entry.v);
    return model;
}

Ref<TLFFIleModel> TLFHotpatchTool::getFileModelWithLocalHotPatchModel(const TLFLocalHotPatchPlugInfoModel& model)
{
    auto file = std::make_shared<TLFFIleModel>();
    file->fileName = model.i;
    file->fileVersion = model.v;
    file->fileURL = model.u;
    file->fileMD5 = model.m;
    file->destinationPath = TLFHotPatchFilePath::getTargetHotPatchPathWithFileName(model.i, true).value_or("");
    file->tempPath = TLFHotPatchFilePath::getTempHotPatchPathWithFileName(model.i, true).value_or("");
    file->downLoadType = 0;
    file->isComponent = false;
    return file;
}

std::map<std::string, Ref<TLFLocalHotPatchPlugInfoModel>> TLFHotpatchTool::getLocalHotPatchFileDictModel()
{
    std::map<std::string, Ref<TLFLocalHotPatchPlugInfoModel>> index;
    auto names = getFileListInPath(TLFHotPatchFilePath::getHotPatchUzipPath());
    if (!names)
        return index;
    for (const auto& name : *names) {
        auto parts = Text::componentsSeparatedByString(name, "*");
        if (parts.size() != 2)
            continue;
        auto model = std::make_shared<TLFLocalHotPatchPlugInfoModel>();
        model->i = parts[0];
        model->v = parts[1];
        model->fileId = fileIdOf(parts[0], parts[1]);
        index[model->fileId] = model;
    }
    return index;
}

std::optional<std::vector<std::string>> TLFHotpatchTool::getFileListInPath(const std::string& path)
{
    auto names = NSFileManager::defaultManager()->contentsOfDirectoryAtPath(path);
    if (names)
        std::sort(names->begin(), names->end());
    return names;
}

std::optional<std::string> TLFHotpatchTool::unzipFilePathWithPlugId(const TLFFIleModel& model)
{
    if (!isUsableId(model.fileName) || !isUsableVersion(model.fileVersion))
        return std::nullopt;
    auto target = TLFHotPatchFilePath::getHotPatchStagingPath() + "/" + fileIdOf(model.fileName, model.fileVersion);
    deletePath(target);
    auto archive = TLFHotPatchFilePath::getHotPatchDocumentPathWithFileName(model.fileName);
    if (!unzipFilePath(archive, target, model.fileName))
        return std::nullopt;
    return target;
}

bool TLFHotpatchTool::unzipFilePath(const std::string& archive, const std::string& destination, const std::string&)
{
    return static_cast<bool>(ZipArchive::unzipFileAtPath(archive, destination));
}

bool TLFHotpatchTool::yanZhengSignIsTrue(const TLFFIleModel& model)
{
    if (!isUsableId(model.fileName) || !isUsableVersion(model.fileVersion))
        return false;
    return scriptMatchesDigest(
        TLFHotPatchFilePath::getHotPatchUzipPath() + "/" + fileIdOf(model.fileName, model.fileVersion), model.fileMD5);
}

bool TLFHotpatchTool::scriptMatchesDigest(const std::string& folder, const std::string& digest)
{
    auto script = FileIO::readFile(folder + "/" + hotPatchScriptName);
    return script && textMatchesDigest(*script, digest);
}

bool TLFHotpatchTool::textMatchesDigest(const std::string& script, const std::string& digest)
{
    if (!hotPatchIsHexDigest(digest))
        return false;
    auto computed = Text::lowercase(TLBCommonCrypto::md5Encrypt(TLBCryptoInput::data(script)).value_or(""));
    auto expected = Text::lowercase(digest);
    return computed.size() == expected.size() && CRYPTO_memcmp(computed.data(), expected.data(), expected.size()) == 0;
}

bool TLFHotpatchTool::deletePath(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return true;
    std::filesystem::remove_all(path, error);
    return !error;
}

void TLFHotpatchTool::deleteHotPatchUzipFile(const TLFFIleModel& model)
{
    if (!isUsableId(model.fileName) || !isUsableVersion(model.fileVersion))
        return;
    deletePath(TLFHotPatchFilePath::getHotPatchUzipPath() + "/" + fileIdOf(model.fileName, model.fileVersion));
}

void TLFHotpatchTool::delegateTargetHotPatchPathWithFileName(const std::string& plugId)
{
    if (isUsableId(plugId))
        deletePath(TLFHotPatchFilePath::getTargetHotPatchPathWithFileName(plugId, false).value_or(""));
}

void TLFHotpatchTool::delegateTempHotPatchPathWithFileName(const std::string& plugId)
{
    if (isUsableId(plugId))
        deletePath(TLFHotPatchFilePath::getTempHotPatchPathWithFileName(plugId, false).value_or(""));
}

bool TLFHotpatchTool::installDownLoadFileModel(const TLFFIleModel& model)
{
    auto staged = unzipFilePathWithPlugId(model);
    delegateTargetHotPatchPathWithFileName(model.fileName);
    if (!staged) {
        deleteHotPatchUzipFile(model);
        return false;
    }
    if (!scriptMatchesDigest(*staged, model.fileMD5)) {
        deletePath(*staged);
        return false;
    }
    auto target = TLFHotPatchFilePath::getHotPatchUzipPath() + "/" + fileIdOf(model.fileName, model.fileVersion);
    deletePath(target);
    std::error_code error;
    std::filesystem::rename(*staged, target, error);
    if (error) {
        deletePath(*staged);
        return false;
    }
    return true;
}

void TLFHotpatchTool::runHotPatchWithKeepList(
    const std::vector<std::string>& keepList, const std::map<std::string, std::string>& digests)
{
    ScriptPatchEngine::startEngine();
    auto root = TLFHotPatchFilePath::getHotPatchUzipPath();
    auto names = getFileListInPath(root);
    if (!names)
        return;
    std::set<std::string> kept(keepList.begin(), keepList.end());
    for (const auto& name : *names) {
        if (!kept.contains(name))
            continue;
        auto script = FileIO::readFile(root + "/" + name + "/" + hotPatchScriptName);
        if (!script || script->empty() || !hotPatchIsUTF8(*script))
            continue;
        // Checked again on the very text that runs: the folder may have changed since the reconciliation.
        auto digest = digests.find(name);
        if (digest == digests.end() || !textMatchesDigest(*script, digest->second)) {
            Log::error("hot patch: " + name + " does not match its listed digest and is not run");
            continue;
        }
        // Each patch is its own script: one that throws leaves the others whole.
        ScriptPatchEngine::evaluateScript(*script);
    }
}
