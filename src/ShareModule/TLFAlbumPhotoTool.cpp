#include "src/ShareModule/TLFAlbumPhotoTool.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIImage.h"

#include <fstream>

TULO_REGISTER_CLASS(TLMPhotoCotent, TULO_PROPERTY(photoStatus), TULO_PROPERTY(strUrlPhoto))
TULO_REGISTER_CLASS(TLFAlbumPhotoTool)

namespace {

bool isLibraryURL(const std::string& url) { return url.find("assets-library") != std::string::npos; }

void deliver(Ref<UIImage> image, TLFAlbumPhotoTool::ImageBlock success, TLFAlbumPhotoTool::FailedBlock failed)
{
    DispatchQueue::main()->async([image = std::move(image), success = std::move(success), failed = std::move(failed)] {
        if (image && success)
            success(image);
        else if (failed)
            failed();
    });
}

}

void TLFAlbumPhotoTool::fullScreenImgForUrl(const std::string& url, ImageBlock success, FailedBlock failed)
{
    Ref<UIImage> image;
    if (!url.empty())
        image = isLibraryURL(url) ? PhotoLibrary::shared().fullScreenImage(url) : UIImage::imageWithContentsOfFile(url);
    deliver(std::move(image), std::move(success), std::move(failed));
}

void TLFAlbumPhotoTool::thumbnailImgForUrl(const std::string& url, ImageBlock success, FailedBlock failed)
{
    if (url.empty())
        return;
    auto image = isLibraryURL(url) ? PhotoLibrary::shared().thumbnail(url) : UIImage::imageWithContentsOfFile(url);
    deliver(std::move(image), std::move(success), std::move(failed));
}

std::string TLFAlbumPhotoTool::getCaptureImageName()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("YYYY_MM_dd_hh_mm_ss_SS");
    return formatter.stringFromDate(NSDate::date()) + ".png";
}

std::string TLFAlbumPhotoTool::captureFolderPath()
{
    return TLBTool::getFilePathWithTuloCaches() + "/" + captureFolder;
}

std::optional<std::string> TLFAlbumPhotoTool::saveCaptureImage(const Ref<UIImage>& image)
{
    if (!image)
        return std::nullopt;
    return saveCaptureImage(UIImagePNGRepresentation(*image));
}

std::optional<std::string> TLFAlbumPhotoTool::saveCaptureImage(const std::string& data)
{
    auto folder = captureFolderPath();
    bool isFolder = false;
    auto& files = *NSFileManager::defaultManager();
    if ((!files.fileExistsAtPath(folder, &isFolder) || !isFolder) && !files.createDirectoryAtPath(folder))
        return std::nullopt;
    // The name's clock is 12-hour and counts hundredths, so two photos can get one name; a counter keeps the
    // earlier photo, which may still be chosen, from being overwritten.
    auto name = getCaptureImageName();
    auto stem = name.substr(0, name.size() - 4);
    auto path = folder + "/" + name;
    for (int counter = 1; files.fileExistsAtPath(path); ++counter)
        path = folder + "/" + stem + "_" + std::to_string(counter) + ".png";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!file.flush())
        return std::nullopt;
    return path;
}

void TLFAlbumPhotoTool::deleteCaptureImage()
{
    auto folder = captureFolderPath();
    auto& files = *NSFileManager::defaultManager();
    bool isFolder = false;
    if (!files.fileExistsAtPath(folder, &isFolder) || !isFolder)
        return;
    for (auto& entry : files.contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string> {}))
        files.removeItemAtPath(folder + "/" + entry);
}
