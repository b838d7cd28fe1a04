#pragma once

#include "src/finance/wallet/TLFWQDHomeReq.h"

class TLMWQDMingXiMod;

// One page (20) of the wallet's trade records of a type within a date range.
class TLFWQDMoneyMIngXiReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFWQDMoneyMIngXiReq, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    long long intCurrentPage { 1 };
    long long intDateRangeType { 0 };
    long long intTradeType { 7 };
    Ref<TLMWQDMingXiMod> modMingXiList;

protected:
    std::string path() const override { return "/profile/richTreasure/tradeDetails.jsp"; }
    Json ownParameters() const override;
};

// One page (20) of the wallet's income records within a date range.
class TLFWQDSYMingXiReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFWQDSYMingXiReq, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    long long intCurrentPage { 1 };
    long long intDateRangeType { 0 };
    Ref<TLMWQDMingXiMod> modSYList;

protected:
    std::string path() const override { return "/profile/richTreasure/incomeDetails.jsp"; }
    Json ownParameters() const override;
};

// One trade record's facts as pairs of a title and a value, the first pair its amount. The trade number travels
// encrypted with the wallet field key ("" when there is none).
class TLFJYMXDetailReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFJYMXDetailReq, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    std::string strTradeNo;
    // The reply's "tradeDetail" list; an empty array when the reply has none.
    Json aryTradeDetail;

protected:
    std::string path() const override { return "/profile/richTreasure/queryTradeDetailsByTradeNo.jsp"; }
    Json ownParameters() const override;
};
