#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// The page states of the five lottery pages. Each constructor sends one record and keeps its page name,
// which the calling screen takes as its own prop27. Texts may be null; a null referrer is sent as "".
class TLCaiPiaoBCL1503 final : public NSObject {
    TULO_OBJECT(TLCaiPiaoBCL1503, NSObject)
public:
    // The lottery hall; the argument is the referrer ("主页" when null, not a text or "").
    static Ref<TLCaiPiaoBCL1503> sendCaiPiaoHomeBCL(const Json& prop27);
    Ref<TLCaiPiaoBCL1503> sendCaiPiaoHomeBCLOnSelf(const Json& prop27);
    // Number picking and betting; the lottery name is "双色球" when null, not a text or "".
    static Ref<TLCaiPiaoBCL1503> sendPickNumBCL(const Json& lotteryName, const Json& prop27);
    Ref<TLCaiPiaoBCL1503> sendPickNumBCLProp27(const Json& lotteryName, const Json& prop27);
    static Ref<TLCaiPiaoBCL1503> sendCaiPiaoBetBCL(const Json& lotteryName, const Json& prop27);
    Ref<TLCaiPiaoBCL1503> sendCaiPiaoBetBCLProp27(const Json& lotteryName, const Json& prop27);
    // The purchase record of an order, from the order parameters ("lotteryType" percent-escaped, "num",
    // "pay", "paied", "payType", "orderId").
    static Ref<TLCaiPiaoBCL1503> sendOrderSuccessBCL(const Json& order, const Json& prop27);
    Ref<TLCaiPiaoBCL1503> sendOrderSuccessBCLProp27(const Json& order, const Json& prop27);
    // The payment success page; the lottery name comes already decoded.
    static Ref<TLCaiPiaoBCL1503> sendPaySuccessBCL(const Json& lotteryName, const Json& prop27);
    Ref<TLCaiPiaoBCL1503> sendPaySuccessBCLProp27(const Json& lotteryName, const Json& prop27);

    std::string pageName;

private:
    Ref<TLCaiPiaoBCL1503> send(const std::string& page, const Json& data);
    // The picking and betting pages, which differ only in the page's label and title.
    Ref<TLCaiPiaoBCL1503> sendNamedPage(
        const Json& lotteryName, const char* label, const char* title, const Json& prop27);
};
