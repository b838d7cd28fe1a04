#pragma once

#include "src/finance/bill/TLPJBaseRequest.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"

#include <string>
#include <vector>

// One bill trade of the member.
class TLFPJJiaoYiDanInfoModel : public FinanceTradeInfo {
    TULO_OBJECT(TLFPJJiaoYiDanInfoModel, FinanceTradeInfo)
};

class TLFPJJiaoYiDanStateModel : public FinanceStateInfo {
    TULO_OBJECT(TLFPJJiaoYiDanStateModel, FinanceStateInfo)
};

// One page of the member's bill trades; `serverTime` is the decrypted reply's.
class TLFPJJiaoYiDanModel : public SBModel {
    TULO_OBJECT(TLFPJJiaoYiDanModel, SBModel)
public:
    TLFPJJiaoYiDanModel();

    std::string reqMessageId;
    std::string resCode;
    std::string resDesc;
    std::vector<Ref<TLFPJJiaoYiDanInfoModel>> orderList;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
    std::vector<Ref<TLFPJJiaoYiDanStateModel>> orderStatList;
};

// A page of ten of the member's bill trades ("P100000012"). Its trades carry the page they came with.
class TLFPJJiaoYiDanRequest : public TLPJBaseRequest {
    TULO_OBJECT(TLFPJJiaoYiDanRequest, TLPJBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo; // Never sent.
    long intStartIndex { 1 };
    std::string strOrderStat;
    std::string strUserNo;
    Ref<TLFPJJiaoYiDanModel> modelReqResult;

protected:
    Json serviceParams() const override;
};
