#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the QianHe product line: its home and the taps on it, the product detail and the fill order. Null
// texts are written as empty texts.
class TLMQHMaiMa final : public NSObject {
    TULO_OBJECT(TLMQHMaiMa, NSObject)
public:
    // The flag is not recorded.
    static void stateQianHeShouYeProp27(const Json& prop27, bool isFromSY);
    static void actionQianHePlayJieDuPageName(const Json& pageName);
    // The path: area word, template word, the floor name when it is a non-empty text, the index's integer value
    // when an index is given; sent under strPageName.
    static void actionQianHeHomeVCAllClickEventTemplet(const Json& templet, const Json& actionPageName,
        const Json& floorName, const Json& index, const Json& strPageName);
    static void stateQianHeGoodDetailVCGoodName(const Json& goodName, const Json& prop27, const Json& productid);
    static void stateQianHeFillOrderProductid(const Json& productid, const Json& prop27);
};
