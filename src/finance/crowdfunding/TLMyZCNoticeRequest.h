#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The titles and units the service gives with each followed project's figures.
class TLMZCNShowMsgModel : public SBModel {
    TULO_OBJECT(TLMZCNShowMsgModel, SBModel)
public:
    std::string packageFinishAmountTitle;
    std::string packageFinishAmountUnit;
    std::string leftTmTitle;
    std::string leftTmUnit;
    std::string packageProTitle;
    std::string packageProUnit;
};

// A project the member follows. "packageStat" "020" is hot; "030" and "070" still take support.
class TLMZCNPageListModel : public SBModel {
    TULO_OBJECT(TLMZCNPageListModel, SBModel)
public:
    std::string packageNo;
    std::string imgPath;
    std::string packageSnm;
    std::string packageType;
    std::string packageStat;
    std::string packageStatNm;
    std::string packagePro;
    std::string packageFinishAmount;
    std::string supportCount;
    std::string leftTm;
    std::string attentionCount;
    Ref<TLMZCNShowMsgModel> showInfo { std::make_shared<TLMZCNShowMsgModel>() };
};

// One page of the projects the member follows.
class TLMZCNModel : public SBModel {
    TULO_OBJECT(TLMZCNModel, SBModel)
public:
    TLMZCNModel();

    std::string resDesc;
    std::string totalPageCount;
    std::string currPageNum;
    std::vector<Ref<TLMZCNPageListModel>> packageList;
    std::string totalRecordCount;
};

// One page (ten) of the projects the member follows ("10000008"); "startIndex" is the page number.
class TLMyZCNoticeRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLMyZCNoticeRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    long intPageIndex { 1 };
    Ref<TLMZCNModel> modelDate;

protected:
    std::string reqType() const override { return "10000008"; }
    Json ownParams() const override;
};

// Ends the member's follow of a project (the project operation "10000004", "operationType" "030").
class TLMZCNCancelNoticeRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLMZCNCancelNoticeRequest, TLZCBaseRequest)
public:
    std::string packageNo;

protected:
    std::string reqType() const override { return "10000004"; }
    Json ownParams() const override;
};
