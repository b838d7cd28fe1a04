/*
 * Downloads the emoticon package as a zip, unpacks it into the current profile's folder and reads
 * its list back. requestFacialWithUrl replaces a running download, its success callback calls
 * unpack, and the outcome goes to blockDownloadPackageFinished or blockDownloadPackageFailed.
 * getBigEmotionArray finds the same folder later because both sides derive the name with
 * packageNameOf. The folders depend on TLFUserInfo's profileID and change with it. reqFacial holds
 * the one download that still counts, and the success and failure callbacks check it before they
 * act.
 */
#include "src/chat/core/TLFZXKFViewModel.h"

#include "src/account/TLFUserInfo.h"
#include "src/chat/core/TLFZXKFDefaultUrl.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/Encoding.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/ZipArchive.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace {

Ref<TLFZXKFViewModel> sharedViewModel;
// Guards the creation and reset of the pointer, not the state of the model. It is not recursive,
// so nothing run under it may call shareInstance.
std::mutex sharedViewModelLock;

// The package is a few covers and animated pictures: anything far beyond that is refused unpacked.
const UnzipLimits packageLimits { 500, 8ull * 1024 * 1024, 64ull * 1024 * 1024 };

// The profile id names the user's folders, so it must be one plain path segment.
bool isFolderName(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// The folder name for a package URL: "x/2.zip?v=1" gives "emotionTiger_2". The prefix keeps the
// name from being empty even when the URL ends in a slash.
std::string packageNameOf(const std::string& url)
{
    auto last = url.substr(url.rfind('/') == std::string::npos ? 0 : url.rfind('/') + 1);
    // The query goes before the extension is looked for, as a dot in it would otherwise be taken
    // for the extension's.
    last = last.substr(0, last.find_first_of("?#"));
    auto dot = last.rfind('.');
    return "emotionTiger_" + (dot == std::string::npos ? last : last.substr(0, dot));
}

// A "name" of a package entry: one file name, no folder.
bool isPackageName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}

TULO_REGISTER_CLASS(TLFZXKFViewModel, TULO_SHARED(&TLFZXKFViewModel::shareInstance))

Ref<TLFZXKFViewModel> TLFZXKFViewModel::make()
{
    auto model = std::make_shared<TLFZXKFViewModel>();
    // The model stores this block itself; a strong reference inside would keep it alive for ever.
    WeakRef<TLFZXKFViewModel> weakModel = model;
    model->progressBl = [weakModel](const Ref<TLFFIleModel>& file, double percent) {
        if (auto strongModel = weakModel.lock())
            strongModel->progressBlock(percent, file);
    };
    return model;
}

Ref<TLFZXKFViewModel> TLFZXKFViewModel::shareInstance()
{
    std::lock_guard lock(sharedViewModelLock);
    if (!sharedViewModel)
        sharedViewModel = make();
    return sharedViewModel;
}

void TLFZXKFViewModel::resetForTesting()
{
    std::lock_guard lock(sharedViewModelLock);
    sharedViewModel.reset();
}

std::string TLFZXKFViewModel::getDownloadPackageUrl() const
{
    return TLFZXKFDefaultUrl::getDefaultZXKFDownloadUrl() + "/zxkf/emoticon/tiger/" + std::to_string(packagePixel())
        + ".zip";
}

void TLFZXKFViewModel::sendReqDownload() { requestFacialWithUrl(getDownloadPackageUrl()); }

void TLFZXKFViewModel::requestFacialWithUrl(const std::string& url)
{
    // Runs before anything else, so even a URL refused below ends the running download.
    cancelDownload();
    auto name = packageNameOf(url);
    // Passing true creates the folders now, so that the download has somewhere to write both
    // files.
    auto tempPath = getTempFloderPathWithFileName(name, true);
    auto zipPath = getDestinationPathWithFileName(name, true);
    if (!isPackageName(name) || !tempPath || !zipPath) {
        if (blockDownloadPackageFailed)
            blockDownloadPackageFailed();
        return;
    }
    auto request = std::make_shared<SBRequest>();
    request->setReqUrl(url);
    request->setIsIgnoreIsSuccess(true);
    auto file = std::make_shared<TLFFIleModel>();
    file->fileURL = url;
    file->tempPath = *tempPath;
    file->destinationPath = *zipPath;
    file->setProgressBl(progressBl);
    request->setDownLoadFileModel(file);
    // Set before the request starts, because isCurrent compares against it and would otherwise
    // take this download for a replaced one.
    reqFacial = request;
    WeakRef<TLFZXKFViewModel> weakSelf = self<TLFZXKFViewModel>();
    WeakRef<SBRequest> weakRequest = request;
    // A download that was cancelled or replaced reports nothing.
    auto isCurrent = [weakSelf, weakRequest] {
        auto strongSelf = weakSelf.lock();
        auto strongRequest = weakRequest.lock();
        return strongSelf && strongRequest && strongSelf->reqFacial == strongRequest;
    };
    auto zip = *zipPath;
    request->reqDownloadFileViewSuccess(
        [weakSelf, isCurrent, zip, name](TLBaseDataRequest&, long long) {
            if (!isCurrent())
                return;
            // isCurrent has just locked the same pointer.
            auto strongSelf = weakSelf.lock();
            // Cleared before unpacking: a finish block may start a new download, and clearing
            // afterwards would drop that one.
            strongSelf->reqFacial = nullptr;
            strongSelf->unpack(zip, name);
        },
        [weakSelf, isCurrent, zip](TLBaseDataRequest&, long long) {
            if (!isCurrent())
                return;
            auto strongSelf = weakSelf.lock();
            strongSelf->reqFacial = nullptr;
            // A failed download may leave part of a zip behind.
            deleteFileWithPath(zip);
            if (strongSelf->blockDownloadPackageFailed)
                strongSelf->blockDownloadPackageFailed();
        },
        [zip](TLBaseDataRequest&) { deleteFileWithPath(zip); });
}

// Replaces the package folder with the zip's content and reports the outcome. For name N the zip
// is at target/N/N.zip, it waits at temp/N/N.unpacking, and the files end up in target/N.
void TLFZXKFViewModel::unpack(const std::string& zipPath, const std::string& name)
{
    // The blocks called at the end may release the last outside reference; this one keeps the
    // model alive until the method returns.
    auto protectedSelf = self<TLFZXKFViewModel>();
    auto folder = getZXKFUnzipPathWithFileName(name);
    auto tempFolder = getTempFloderPathWithFileName(name, false);
    bool isUnpacked = false;
    if (folder && tempFolder) {
        // The zip sits inside the folder it unpacks into: it moves aside first, so the folder can be made anew.
        auto aside = *tempFolder + "/" + name + ".unpacking";
        // A file left there by an interrupted run would stand in the way of the move.
        deleteFileWithPath(aside);
        if (createFilePath(*tempFolder) && NSFileManager::defaultManager()->moveItemAtPath(zipPath, aside)) {
            // The old package goes only once the zip is out of its folder, or the zip would be
            // deleted with it. From here on a failure leaves no earlier package to fall back on.
            deleteFileWithPath(*folder);
            auto status = ZipArchive::unzipFileAtPath(aside, *folder, packageLimits);
            isUnpacked = status.ok();
            // The panel reads its list and pictures by name: a package where one of them unpacked as a folder is
            // refused rather than met there.
            if (isUnpacked
                && !ZipArchive::namedFilesThatAreNot(*folder, { ".txt", ".png", ".gif", ".jpg", ".jpeg" }).empty()) {
                // The half-usable folder is removed, so hasDownloadFacialPackage does not find its
                // config.txt.
                deleteFileWithPath(*folder);
                isUnpacked = false;
            }
            if (!isUnpacked)
                Log::warning("Chat: the emoticon package cannot be unpacked");
        }
        // The moved zip is no longer needed, whether or not unpacking worked.
        deleteFileWithPath(aside);
    }
    // The zip is still here when the move was not reached or failed.
    deleteFileWithPath(zipPath);
    // An unpacking failure is a failed download too: the panel's prompt must not stay on "cancel".
    if (isUnpacked && blockDownloadPackageFinished)
        blockDownloadPackageFinished(*folder);
    else if (!isUnpacked && blockDownloadPackageFailed)
        blockDownloadPackageFailed();
}

void TLFZXKFViewModel::cancelDownload()
{
    // reqFacial is emptied before cancelRequest runs, so a callback fired during the cancellation
    // finds itself no longer current and reports nothing.
    auto running = std::move(reqFacial);
    reqFacial = nullptr;
    if (running)
        running->cancelRequest();
}

void TLFZXKFViewModel::progressBlock(double percent, const Ref<TLFFIleModel>& model)
{
    // The two progress blocks take their arguments in opposite order to this method: file first,
    // then percent.
    if (progressBlOutSide)
        progressBlOutSide(model, percent);
}

bool TLFZXKFViewModel::hasDownloadFacialPackage() const
{
    auto target = getTargetFloderPath();
    if (!target)
        return false;
    // A package counts as downloaded only when its config.txt parses to a non-empty array; the
    // folder alone is not enough.
    auto list = getBigEmotionArray();
    return list.is_array() && !list.empty();
}

Json TLFZXKFViewModel::getBigEmotionArray() const
{
    // Goes through the shared model and so takes sharedViewModelLock; calling this with the lock
    // held would deadlock.
    auto folder = shareInstance()->getEmotionFilePath();
    if (!folder)
        return nullptr;
    auto bytes = NSFileManager::defaultManager()->contentsAtPath(*folder + "/config.txt");
    if (!bytes)
        return nullptr;
    std::string text = *bytes;
    // A UTF-8 byte order mark is valid UTF-8, so the check below would let it through to the
    // parser.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    // UTF-8 is tried first because its validity can be checked; only text that fails is read as
    // GB18030.
    if (!Encoding::isValidUtf8(text)) {
        auto converted = Encoding::fromGB18030(text);
        if (!converted)
            return nullptr;
        text = *converted;
    }
    // Text that does not parse gives a null Json, the same answer as a missing file.
    return JsonDescription::parse(text).value_or(Json());
}

std::optional<std::string> TLFZXKFViewModel::getEmotionFilePath() const
{
    // The name has to come from the same URL and function as the download's, or the unpacked
    // folder would not be found.
    return getZXKFUnzipPathWithFileName(packageNameOf(getDownloadPackageUrl()));
}

// Gives the package's folder without creating it, although asking for the target creates the
// profile's folder above it.
std::optional<std::string> TLFZXKFViewModel::getZXKFUnzipPathWithFileName(const std::string& name) const
{
    auto target = getTargetFloderPath();
    if (!target || !isPackageName(name))
        return std::nullopt;
    return *target + "/" + name;
}

// With isCreate the folder is made and the ".temp" file's path returned; without it the folder's
// own path comes back and the package folder is not made.
std::optional<std::string> TLFZXKFViewModel::getTempFloderPathWithFileName(const std::string& name, bool isCreate) const
{
    return packageFile(getTempFolderPath(), name, ".temp", isCreate);
}

std::optional<std::string> TLFZXKFViewModel::getDestinationPathWithFileName(
    const std::string& name, bool isCreate) const
{
    return packageFile(getTargetFloderPath(), name, ".zip", isCreate);
}

std::optional<std::string> TLFZXKFViewModel::getTargetFloderPath() const { return userFolder("ZXKFDownload"); }

std::optional<std::string> TLFZXKFViewModel::getTempFolderPath() const { return userFolder("ZXKFTempDownload"); }

std::optional<std::string> TLFZXKFViewModel::userFolder(const char* root) const
{
    // Read on each call, so after a change of profile the paths lead to the new one's folders. An
    // empty id yields no folder at all, and every path built on it is then missing too.
    auto profileID = TLFUserInfo::shared()->profileID;
    if (!isFolderName(profileID))
        return std::nullopt;
    auto folder = getDocumentPath() + "/" + root + "/" + profileID;
    return createFilePath(folder) ? std::optional(folder) : std::nullopt;
}

std::optional<std::string> TLFZXKFViewModel::packageFile(
    const std::optional<std::string>& base, const std::string& name, const char* extension, bool isCreate)
{
    // The name is tested here as well, because it becomes both a folder and a file name: "N" gives
    // base/N/N.zip.
    if (!base || !isPackageName(name))
        return std::nullopt;
    auto folder = *base + "/" + name;
    if (!isCreate)
        return folder;
    if (!createFilePath(folder))
        return std::nullopt;
    return folder + "/" + name + extension;
}

std::string TLFZXKFViewModel::getDocumentPath() const { return TLBTool::getFilePathWithTuloCaches(); }

bool TLFZXKFViewModel::createFilePath(const std::string& path)
{
    auto manager = NSFileManager::defaultManager();
    bool isDirectory = false;
    // A plain file at this path is a failure, since nothing could be placed below it.
    if (manager->fileExistsAtPath(path, &isDirectory))
        return isDirectory;
    return manager->createDirectoryAtPath(path);
}

// Removes a file or a whole folder; a path where nothing exists is passed over, so callers need
// not check first.
void TLFZXKFViewModel::deleteFileWithPath(const std::string& path)
{
    auto manager = NSFileManager::defaultManager();
    if (manager->fileExistsAtPath(path))
        manager->removeItemAtPath(path);
}
