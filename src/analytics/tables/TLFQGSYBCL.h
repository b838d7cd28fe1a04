#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// The records of the flash-sale channel: its home tabs, taps on its goods rows and the brand goods lists.
// Texts may be null (written as ""). Keeps no state.
class TLFQGSYBCL final : public NSObject {
    TULO_OBJECT(TLFQGSYBCL, NSObject)
public:
    // Tab type 0 the boutique quick sale (named by its tag), 1 or 2 the brand sale, any other my reminders. The
    // bottom tab name is not read.
    static void qiangGouSYTrackStateBCLWithPageType(
        long pageType, const Json& bottomTagName, const Json& tagName, const Json& strProp27);
    // A buy or remind tap: list type 2 the brand sale list, 1 its goods, 0 the boutique quick sale, any other
    // my reminders. The time state is "已结束", "进行中" or "即将开始"; an empty title counts as "商品".
    static void trackActionBCL(
        long type, const Json& promName, const Json& timeState, const Json& touchTitle, const Json& skuId);
    // The brand goods list; the page number is not read.
    static void trackStateQGBrandsBCL(const Json& promName, long page);
};
