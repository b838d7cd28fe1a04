#pragma once

#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/finance/fixedincome/TLGSBaseRequest.h"

#include <string>
#include <vector>

// One fixed-income trade of the member.
class TLMGuShouJiaoYiDanInfoModel : public FinanceTradeInfo {
    TULO_OBJECT(TLMGuShouJiaoYiDanInfoModel, FinanceTradeInfo)
public:
    std::string note;
};

class TLMGuShouJiaoYiDanStateModel : public FinanceStateInfo {
    TULO_OBJECT(TLMGuShouJiaoYiDanStateModel, FinanceStateInfo)
};

// One page of the member's fixed-income trades; `serverTime` is the outer reply's.
class TLMGuShouJiaoYiDanModel : public SBModel {
    TULO_OBJECT(TLMGuShouJiaoYiDanModel, SBModel)
public:
    TLMGuShouJiaoYiDanModel();

    std::string systemNo;
    std::string reqTime;
    std::string sign;
    std::string encReqInfo;
    std::string resCode;
    std::string resDesc;
    std::string reqMessageId;
    std::vector<Ref<TLMGuShouJiaoYiDanInfoModel>> orderList;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
    std::vector<Ref<TLMGuShouJiaoYiDanStateModel>> orderStatList;
    std::string orderStat;
};

// A page of ten of the member's fixed-income trades ("P300000010"). Its trades carry the page they came with.
class TLFGuShouJiaoYiDanRequest : public TLGSBaseRequest {
    TULO_OBJECT(TLFGuShouJiaoYiDanRequest, TLGSBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strPackageNo; // Never sent.
    long intStartIndex { 1 };
    std::string strOrderStat;
    std::string strUserNo;
    Ref<TLMGuShouJiaoYiDanModel> modelReqResult;

protected:
    Json serviceParams() const override;
};
