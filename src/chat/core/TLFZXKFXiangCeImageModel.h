#pragma once

#include "platform/core/NSObject.h"

#include <string>

class ALAsset;

// One picture of the album grid and whether it is ticked ("1") or not ("0").
class TLFZXKFXiangCeImageModel final : public NSObject {
    TULO_OBJECT(TLFZXKFXiangCeImageModel, NSObject)
public:
    Ref<ALAsset> alset;
    std::string strSelect { "0" };
};
