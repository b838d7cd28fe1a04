#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJROneWList;
class TLMOneWCheck;

// The draw requests to the finance service. "userNo" goes only while a member is logged in; empty values are left
// out of what is sent.

// One page of the one-yuan draws ("P1000000001"), ten a page, in an ordering and a category.
class TLROneWinningList : public TLJRBaseRequest {
    TULO_OBJECT(TLROneWinningList, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long long intPage { 1 };
    std::string strOrderType;
    std::string strRaiseAttrs;
    Ref<TLMJROneWList> modList;
};

// The purchase check of a draw ("P1000000008"); a goods card's pre-check sends no count and no amount. The
// service's text goes into the reply's strDesc and its draw's strError.
class TLROneWCheck : public TLJRBaseRequest {
    TULO_OBJECT(TLROneWCheck, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string buyMoney;
    std::string buyLotteryTimes;
    Ref<TLMOneWCheck> modCheck;
};
