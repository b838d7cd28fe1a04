#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMQianHeJiaoYiDanInfoModel;

// One state the QianHe trade list can be filtered by.
class TLMQianHeJiaoYiDanStateModel : public FinanceStateInfo {
    TULO_OBJECT(TLMQianHeJiaoYiDanStateModel, FinanceStateInfo)
};

// One page of the member's QianHe trades; serverTime is the outer reply's, the start of the page's countdowns.
class TLMQHJiaoYiDanListModel : public SBModel {
    TULO_OBJECT(TLMQHJiaoYiDanListModel, SBModel)
public:
    TLMQHJiaoYiDanListModel();

    std::vector<Ref<TLMQianHeJiaoYiDanInfoModel>> orderList;
    std::string totalPage;
    std::vector<Ref<TLMQianHeJiaoYiDanStateModel>> orderStatList;
    std::string systemNo;
    std::string resCode;
    std::string resDesc;
    std::string reqTime;
    std::string reqMessageId;
    std::string sign;
    std::string encReqInfo;
    std::string startIndex;
    std::string totalCount;
    std::string orderStat;
};

// A page of ten of the member's QianHe trades ("P500000001", finance envelope).
class TLRQHJiaoYiDanRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRQHJiaoYiDanRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long intStartIndex { 1 };
    std::string strOrderStat;
    std::string strUserNo;
    Ref<TLMQHJiaoYiDanListModel> modelReqResult;
};
