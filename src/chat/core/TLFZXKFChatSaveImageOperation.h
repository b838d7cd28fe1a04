#pragma once

#include "platform/core/NSOperationQueue.h"

#include <functional>
#include <string>

class ALAsset;

// Copies one album picture into the chat's picture folder and hands its path (on the operation's thread) to the
// block; "" when the asset names no usable file.
class TLFZXKFChatSaveImageOperation final : public NSOperation {
    TULO_OBJECT(TLFZXKFChatSaveImageOperation, NSOperation)
public:
    void initWithALset(const Ref<ALAsset>& asset, std::function<void(const std::string& path)> finish);
    void main() override;

    Ref<ALAsset> alsets;
    std::function<void(const std::string& path)> blockFinish;
    std::string strImageUrl;
};
