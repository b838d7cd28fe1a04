/*
 * Turns an album asset into a picture file. pathForAsset derives a file path from the asset's URL,
 * and saveImageWithUrl fetches the picture and leaves shrinking, encoding and writing to
 * writePicture. The two are not linked, so the path has to be obtained first and then passed in.
 */
#include "src/chat/core/TLFZXKFSaveImageObj.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFZXKFSaveImageObj)

std::optional<std::string> TLFZXKFSaveImageObj::chatImageFolder()
{
    auto folder = TLBTool::getFilePathWithTuloCaches() + "/chatImageFile";
    if (!NSFileManager::defaultManager()->createDirectoryAtPath(folder))
        return std::nullopt;
    return folder;
}

std::optional<std::string> TLFZXKFSaveImageObj::pathForAsset(const ALAsset& asset)
{
    auto representation = asset.defaultRepresentation();
    auto parameters = representation ? TLBTool::getParameterWithURL(representation->url()) : Json();
    // A missing representation or id ends up as a null Json and then as an empty name, so the
    // single test below refuses all these cases.
    auto id = parameters.is_object() ? parameters.value("id", Json()) : Json();
    auto name = id.is_string() ? id.get<std::string>() : std::string();
    // The id becomes a file name: only letters, digits, "-" and "_" keep it inside the folder.
    bool isOneName = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        // The parameter is unsigned because isalnum is undefined for negative values, which bytes
        // above 0x7f have where char is signed.
        return std::isalnum(c) || c == '-' || c == '_';
    });
    // The name is tested first, so a refused id does not create the folder either.
    auto folder = isOneName ? chatImageFolder() : std::nullopt;
    if (!folder)
        return std::nullopt;
    return *folder + "/" + name + ".png";
}

bool TLFZXKFSaveImageObj::writePicture(const UIImage& image, const std::string& path)
{
    auto size = image.size();
    Ref<UIImage> scaled;
    // Width alone is limited: 2000 × 3000 becomes 1000 × 1500, while 800 × 4000 keeps its size.
    if (size.width > maxWidth) {
        scaled = TLBExtension::scaleToSize(std::const_pointer_cast<UIImage>(image.self<UIImage>()),
            CGSizeMake(maxWidth, size.height * maxWidth / size.width));
    }
    // JPEG bytes all the same, under the ".png" name the chat has always used.
    auto bytes = UIImageJPEGRepresentation(scaled ? *scaled : image, 1.0);
    return !bytes.empty() && FileIO::writeFileAtomically(path, bytes);
}

void TLFZXKFSaveImageObj::saveImageWithUrl(const ALAsset& asset, const std::string& path)
{
    auto representation = asset.defaultRepresentation();
    auto image = representation ? representation->fullScreenImage() : nullptr;
    if (image)
        writePicture(*image, path);
}
