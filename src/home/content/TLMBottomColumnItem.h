/*
 * Holds an item's jump data and its two looks; deriving straight from SBModel, it does not fit
 * commonJumpTypeFilter, which demands a TLMCMSCommonJumpAction.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One item of a channel's bottom bar.
class TLMBottomColumnItem : public SBModel {
    TULO_OBJECT(TLMBottomColumnItem, SBModel)
public:
    long long promsType { 0 };
    std::string promsName;
    std::string keyProms;
    std::string promsUrl;
    std::string plugId;
    std::string tagName;
    std::string defaultFontColor;
    std::string selectFontColor;
    std::string defaultImageUrl;
    std::string selectImageUrl;
};
