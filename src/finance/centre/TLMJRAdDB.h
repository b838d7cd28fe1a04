#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class SBRequest;
class TLMBigSmallImg;
class TLMFloorImg;
class TLMJRADImgMod;
class TLMJRADMessageMod;
class TLMJRCMS;
class TLMJRCMSTempleInf;
class TLMJREntrance;

// The content of a finance page (featured, wealth list, one-yuan draw) from the promotion content service, sorted
// into banner pictures, message lines, the entrance grid and the two QianHe floor blocks. Its page owns it, sets
// the page type once and asks it to load. A new load replaces one in flight, whose blocks then never run; a failed
// load keeps the results of the last good one. Main thread.
class TLMJRAdDB : public NSObject {
    TULO_OBJECT(TLMJRAdDB, NSObject)
public:
    enum JRType : long long { Featured = 0, WealthList = 1, OneYuanDraw = 2 };

    using SortedBlock = std::function<void(const std::vector<Ref<TLMJRADImgMod>>& banners,
        const std::vector<Ref<TLMJRADMessageMod>>& messages, const Ref<TLMBigSmallImg>& bigSmall,
        const Ref<TLMFloorImg>& floor, const std::vector<Ref<TLMJREntrance>>& entrances)>;

    void setEnumJRType(long long type) { enumJRType = type; }
    // Exactly one block runs, on the main thread, unless a newer load replaces this one first. The failure block
    // hears the reply's "failReason" (nothing when the reply had none).
    void reqJRAdInf(std::function<void()> success, std::function<void(const std::optional<std::string>&)> fail);
    // Sorts the templets in page order; the first kind a templet carries decides what it adds.
    void praiseAdDate(const std::vector<Ref<TLMJRCMSTempleInf>>& templets, const SortedBlock& inf);
    // The page key of a page type; nothing for other types.
    static std::optional<std::string> pageKey(long long type);

    long long enumJRType { 0 };
    bool isSuccess { false };
    std::string strPromoName;
    std::vector<Ref<TLMJRADImgMod>> aryAdImg;
    std::vector<Ref<TLMJRADMessageMod>> aryAdMessage;
    std::vector<Ref<TLMJREntrance>> aryEntrance;
    Ref<TLMBigSmallImg> modQHBigSmallInf;
    Ref<TLMFloorImg> modQHFloorInf;
    std::string strQHCXY;
    Ref<SBRequest> reqJRReq;
    Ref<TLMJRCMS> modCMSInf;

private:
    void replyArrived(const Json& reply);
};
