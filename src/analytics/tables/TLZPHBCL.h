#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the brand-sale channel "臻品惠" and the brand list "大牌down".
class TLZPHBCL final : public NSObject {
    TULO_OBJECT(TLZPHBCL, NSObject)
public:
    static void zphHuoDongListBXLWithTap(const Json& tap, const Json& strPage, const Json& strProp27);
    // Named under the home page when the previous page name is "主页", else under the more-services page.
    static void dpdBXLWithPage(const Json& page, const Json& strProp27);
};
