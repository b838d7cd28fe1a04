/*
 * Resolves the asset's target path, copies the picture there and reports the path through the
 * block.
 */
#include "src/chat/core/TLFZXKFChatSaveImageOperation.h"

#include "src/chat/core/TLFZXKFSaveImageObj.h"

#include "platform/core/Registration.h"
#include "platform/ui/ALAssetsLibrary.h"

TULO_REGISTER_CLASS(TLFZXKFChatSaveImageOperation)

void TLFZXKFChatSaveImageOperation::initWithALset(
    const Ref<ALAsset>& asset, std::function<void(const std::string& path)> finish)
{
    alsets = asset;
    blockFinish = std::move(finish);
}

void TLFZXKFChatSaveImageOperation::main()
{
    auto path = alsets ? TLFZXKFSaveImageObj::pathForAsset(*alsets) : std::nullopt;
    if (path) {
        strImageUrl = *path;
        TLFZXKFSaveImageObj().saveImageWithUrl(*alsets, *path);
    }
    // Reached without an asset or path as well; strImageUrl is then still empty unless it was set
    // from outside.
    if (blockFinish)
        blockFinish(strImageUrl);
}
