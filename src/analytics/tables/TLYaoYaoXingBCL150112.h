#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the shake-for-prizes game "摇摇星": its page, its prize page and the prize alert's buttons.
class TLYaoYaoXingBCL150112 final : public NSObject {
    TULO_OBJECT(TLYaoYaoXingBCL150112, NSObject)
public:
    // Entered from "主页", the record also carries "eVar3" and "eVar38".
    static void yaoYaoXingShow(const Json& prop27);
    static void yaoYaoxingWinPrize(const Json& prop27);
    // Sends nothing unless the prize is a dictionary.
    static void yaoYaoxingWinPrizeAction(const Json& prize);
};
