// The skin side of the home view model: after every fetched page, download the skins the page names and remove
// the ones it no longer names.

#include "src/home/screen/TLFSYViewModel.h"

#include "src/home/content/TLMCMSBottomColumnTemplet.h"
#include "src/home/content/TLMCMSTopColumnTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/screen/TLFShouYeCache.h"

#include "src/network/SBRequest.h"
#include "src/network/TLFFIleModel.h"

#include "platform/core/NSFileManager.h"

// Picks the two column floors out of the current page and brings each skin in line with them. Both
// columns are cleared first because skinDownloadArrived reads them later to see whether the page
// still names a skin; a column left from an older page would let a dropped skin be installed. If a
// code occurs twice in the floor list, the later floor wins.
void TLFSYViewModel::handleShouYeSkin()
{
    _modelTopColumn = nullptr;
    _modelBottomColumn = nullptr;
    if (modelCMS) {
        for (auto& floor : modelCMS->templetList) {
            if (!floor)
                continue;
            if (floor->templetCode == "topColumnTemplet")
                _modelTopColumn = floor->topColumnTemplet;
            else if (floor->templetCode == "bottomColumnTemplet")
                _modelBottomColumn = floor->bottomColumnTemplet;
        }
    }
    auto protectedSelf = self<TLFSYViewModel>();
    const std::pair<long long, std::string> skins[] = {
        { TLFShouYeCache::Top, _modelTopColumn ? _modelTopColumn->skinTopUrl : std::string() },
        { TLFShouYeCache::Bottom, _modelBottomColumn ? _modelBottomColumn->skinBottomUrl : std::string() },
    };
    // An empty address means the page names no skin of that type. With "a.zip" stored, the names
    // differ, so the installed skin is deleted and the callback runs at once; with nothing stored,
    // both names are empty and the type is skipped. For a download the callback waits until the
    // skin is installed.
    for (const auto& [type, url] : skins) {
        if (!isNeedDownloadSkin(url, type))
            continue;
        if (!url.empty()) {
            requestSkin(url, type);
            continue;
        }
        TLFShouYeCache::deleteSYSkinCachesWithType(type);
        if (blockDownloadSkinFinished)
            blockDownloadSkinFinished(type);
    }
}

bool TLFSYViewModel::isNeedDownloadSkinTopWithUrl(const std::string& url)
{
    return isNeedDownloadSkin(url, TLFShouYeCache::Top);
}

bool TLFSYViewModel::isNeedDownloadSkinBottomWithUrl(const std::string& url)
{
    return isNeedDownloadSkin(url, TLFShouYeCache::Bottom);
}

bool TLFSYViewModel::isNeedDownloadSkin(const std::string& url, long long skinType)
{
    auto storedUrl = skinType == TLFShouYeCache::Top ? TLFShouYeCache::getSYSkinTopInfo()->skinTopUrl
                                                     : TLFShouYeCache::getSYSkinBottomInfo()->skinBottomUrl;
    if (TLFShouYeCache::lastPathComponentOfUrl(url) != TLFShouYeCache::lastPathComponentOfUrl(storedUrl))
        return true;
    if (storedUrl.empty())
        return false;
    // The names match, but the record alone does not prove the skin is there. The unpacked folder
    // must exist as a folder, otherwise the skin is fetched again.
    auto name = TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(storedUrl, skinType);
    auto folder = name ? TLFShouYeCache::getSYSkinPathWithFileName(*name) : std::nullopt;
    bool isDirectory = false;
    return !folder || !NSFileManager::defaultManager()->fileExistsAtPath(*folder, &isDirectory) || !isDirectory;
}

void TLFSYViewModel::requestSkinTopWithUrl(const std::string& url) { requestSkin(url, TLFShouYeCache::Top); }

void TLFSYViewModel::requestSkinBottomWithUrl(const std::string& url) { requestSkin(url, TLFShouYeCache::Bottom); }

void TLFSYViewModel::requestSkin(const std::string& url, long long skinType)
{
    // A reference to the member of this type, so the assignments below change reqSkinTop or
    // reqSkinBottom itself. The older request is cancelled before its replacement is built, and
    // top and bottom do not disturb each other.
    auto& running = skinType == TLFShouYeCache::Top ? reqSkinTop : reqSkinBottom;
    if (running)
        running->cancelRequest();
    running = nullptr;
    auto name = TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(url, skinType);
    auto tempPath = name ? TLFShouYeCache::getSYSkinDownloadTempPathWithFileName(*name) : std::nullopt;
    auto archivePath = name ? TLFShouYeCache::getSYSkinDownloadTargetPathWithFileName(*name) : std::nullopt;
    // An empty address yields no name, and a folder that cannot be made yields no path; either way
    // no request starts and the member stays null.
    if (!name || !tempPath || !archivePath)
        return;

    auto request = std::make_shared<SBRequest>();
    request->setReqUrl(url);
    request->setIsIgnoreIsSuccess(true);
    auto file = std::make_shared<TLFFIleModel>();
    file->fileURL = url;
    file->tempPath = *tempPath;
    file->destinationPath = *archivePath;
    request->setDownLoadFileModel(file);
    running = request;

    // The view model owns the request, so its callbacks hold the view model weakly; a strong
    // capture could keep the two alive through each other.
    WeakRef<TLFSYViewModel> weakSelf = self<TLFSYViewModel>();
    auto archive = *archivePath;
    auto skinName = *name;
    // Holds copies of both paths, so the files can be removed even when the view model is already
    // gone. It serves the rejected reply as well as the two other endings of the request.
    auto discard = [archive, temp = *tempPath] {
        TLFShouYeCache::deleteFileWithPath(archive);
        TLFShouYeCache::deleteFileWithPath(temp);
    };
    request->reqDownloadFileViewSuccess(
        [weakSelf, skinName, skinType, discard](TLBaseDataRequest& finished, long long) {
            // An error page is no archive: only a 2xx reply is unpacked.
            bool isFetched = finished.responseStatusCode >= 200 && finished.responseStatusCode < 300;
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !isFetched) {
                discard();
                return;
            }
            strongSelf->skinDownloadArrived(skinName, skinType);
        },
        [discard](TLBaseDataRequest&, long long) { discard(); }, [discard](TLBaseDataRequest&) { discard(); });
}

void TLFSYViewModel::skinDownloadArrived(const std::string& name, long long skinType)
{
    auto protectedSelf = self<TLFSYViewModel>();
    auto archive = TLFShouYeCache::getSYSkinDownloadTargetPathWithFileName(name);
    if (!archive)
        return;
    // A later page without this column has cleared it meanwhile: that page's update decided, nothing is installed.
    bool isTop = skinType == TLFShouYeCache::Top;
    bool isStillNamed = isTop ? static_cast<bool>(_modelTopColumn) : static_cast<bool>(_modelBottomColumn);
    // The order of the operands matters: with the column cleared, the archive is not even
    // unpacked. The archive is deleted afterwards whatever the outcome, since an installed skin
    // lives in its own folder.
    bool isInstalled = isStillNamed && TLFShouYeCache::installSYSkinArchive(*archive, name, skinType);
    TLFShouYeCache::deleteFileWithPath(*archive);
    if (!isInstalled)
        return;
    // Saved only after the installation, because installSYSkinArchive deletes the info file of
    // this type along with the old skin. A record written earlier would be lost, and
    // isNeedDownloadSkin would ask for the same skin again after the next page.
    if (isTop)
        TLFShouYeCache::saveSYSkinTopInfo(*_modelTopColumn);
    else
        TLFShouYeCache::saveSYSkinBottomInfo(*_modelBottomColumn);
    if (blockDownloadSkinFinished)
        blockDownloadSkinFinished(skinType);
}
