#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/finance/fixedincome/FinanceTradeInfo.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One P2P trade of the member (see FinanceTradeInfo), with its note.
class TLMP2PJiaoYiDanInfoModel : public FinanceTradeInfo {
    TULO_OBJECT(TLMP2PJiaoYiDanInfoModel, FinanceTradeInfo)
public:
    std::string note;
};

// One state the trade list can be filtered by.
class TLMP2PJiaoYiDanStateModel : public FinanceStateInfo {
    TULO_OBJECT(TLMP2PJiaoYiDanStateModel, FinanceStateInfo)
};

// One page of the member's P2P trades.
class TLMP2PJiaoYiDanModel : public SBModel {
    TULO_OBJECT(TLMP2PJiaoYiDanModel, SBModel)
public:
    TLMP2PJiaoYiDanModel();

    std::string systemNo;
    std::string resCode;
    std::string resDesc;
    std::string reqTime;
    std::string reqMessageId;
    std::string sign;
    std::string encReqInfo;
    std::vector<Ref<TLMP2PJiaoYiDanInfoModel>> orderList;
    std::string totalPage;
    std::string startIndex;
    std::string totalCount;
    std::vector<Ref<TLMP2PJiaoYiDanStateModel>> orderStatList;
    std::string orderStat;
};

// A page of ten of the member's P2P trades ("P200000010"), opened into modelReqResult with the outer reply's
// "serverTime".
class TLFP2PJiaoYiDanRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PJiaoYiDanRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPackageNo;
    long intStartIndex { 1 };
    std::string strOrderStat;
    std::string strUserNo;
    Ref<TLMP2PJiaoYiDanModel> modelReqResult;
};
