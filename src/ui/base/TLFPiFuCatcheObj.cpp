#include "src/ui/base/TLFPiFuCatcheObj.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/Encoding.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFPiFuCatcheObj)

std::string TLFPiFuCatcheObj::getFilePathWithTuloCaches() { return TLBTool::getFilePathWithTuloCaches(); }

std::string TLFPiFuCatcheObj::getSYCacheFilePath()
{
    auto path = getFilePathWithTuloCaches() + "/ShouYeCaches";
    // FIXME: a folder that cannot be made is found missing when the file is read, which is all that matters.
    NSFileManager::defaultManager()->createDirectoryAtPath(path);
    return path;
}

std::optional<Json> TLFPiFuCatcheObj::getPiFuImageCacheReflesh()
{
    auto contents = PropertyList::readFile(getSYCacheFilePath() + "/1");
    if (!contents || !contents->is_array())
        return std::nullopt;
    return contents;
}

Ref<UIImage> TLFPiFuCatcheObj::cachedSkinImage()
{
    auto cache = getPiFuImageCacheReflesh();
    if (!cache || cache->empty() || !(*cache)[0].is_string())
        return nullptr;
    // Picture data reads from the property list as its base64 text.
    auto bytes = Encoding::base64Decode((*cache)[0].get<std::string>());
    return bytes ? UIImage::imageWithData(*bytes) : nullptr;
}
