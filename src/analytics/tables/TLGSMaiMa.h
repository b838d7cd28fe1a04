#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the fixed-income product pages, the finance home's taps and the newcomer zone of the product lists.
// Indexes are written as the caller gives them. Null texts are written as empty texts.
class TLGSMaiMa final : public NSObject {
    TULO_OBJECT(TLGSMaiMa, NSObject)
public:
    // The flag is not recorded.
    static void stateJinRongShouYeProp27(const Json& prop27, bool isFromSY);
    static void actionBiaoQianGuShouJinRongShouYeMaiMaWithIndex(long index);
    static void actionBannerJinRongShouYeMaiMaWithIndex(long index);
    static void actionGongGaoJinRongShouYeMaiMaIndex(long index);
    static void actionJRShouYeVipWithIndex(int index);
    static void stateGuShouShouYeWithProp27(const Json& prop27);
    static void stateGuShouXiangQingWithProp27(const Json& prop27, const Json& productName);
    static void stateGuShouFillOrderWithProp27(const Json& prop27);
    // The list title names the page.
    static void stateJRVipPageWithJRType(const Json& jrType, const Json& prop27);
    static void actionJRVipSelectWithJRType(const Json& jrType, int index);
    static void actionListJRVipWithIndex(int index, const Json& jrType, const Json& pageName);
    static void actionJRVipMoreWithJRType(const Json& jrType, const Json& pageName);
};
