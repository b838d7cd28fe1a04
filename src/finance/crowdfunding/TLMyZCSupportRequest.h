#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One of the member's crowdfunding support orders. "orderStat" "010" awaits payment (and may be deleted), "030"
// awaits payment again; "deliverStat" "020"/"030" can be tracked; "lotteryStat" "030" won the draw.
class TLMZCSOrderListModel : public SBModel {
    TULO_OBJECT(TLMZCSOrderListModel, SBModel)
public:
    std::string orderNo;
    std::string packageNo;
    std::string packageSnm;
    std::string gradeNo;
    std::string packageStat;
    std::string orderStat;
    std::string orderMoney;
    std::string sendAmount;
    std::string orderAmount;
    std::string imgPath;
    std::string orderPayTm;
    std::string orderBeginTm;
    std::string orderExpireTm;
    std::string packageStatNm;
    std::string moneyUnit;
    std::string orderStatNm;
    std::string lotteryStat;
    std::string deliverStat;
};

// One page of the member's support orders.
class TLMZCSModel : public SBModel {
    TULO_OBJECT(TLMZCSModel, SBModel)
public:
    TLMZCSModel();

    std::string reqMessageId;
    std::string resCode;
    std::string resDesc;
    std::string servierTime;
    std::vector<Ref<TLMZCSOrderListModel>> orderList;
    std::string totalPageCount;
    std::string currPageNum;
    std::string totalRecordCount;
};

// One page (ten) of the member's support orders ("10000007"); "startIndex" is the page number.
class TLMyZCSupportRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLMyZCSupportRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    long intPageIndex { 1 };
    Ref<TLMZCSModel> modelDate;

protected:
    std::string reqType() const override { return "10000007"; }
    Json ownParams() const override;
};

// Deletes one of the member's unpaid support orders ("10000010").
class TLMZCSDeleteSupportRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLMZCSDeleteSupportRequest, TLZCBaseRequest)
public:
    std::string orderNO;

protected:
    std::string reqType() const override { return "10000010"; }
    Json ownParams() const override;
};

// Asks whether one of the member's support orders may be paid again ("10000011").
class TLMZCSGoPayRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLMZCSGoPayRequest, TLZCBaseRequest)
public:
    // The refusal's "resDesc", from the reply or its opened part; "" when it gives none.
    std::string refusal() const;

    std::string orderNO;

protected:
    std::string reqType() const override { return "10000011"; }
    Json ownParams() const override;
};
