#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One crowdfunding notice: a supporter who won a project's reward draw.
class TLMZCNoticeInfoModel : public SBModel {
    TULO_OBJECT(TLMZCNoticeInfoModel, SBModel)
public:
    std::string packageNo;
    std::string packageType;
    std::string loginId;
    std::string packageSnm;
    std::string createTime;
    std::string imgPath;
};

// One page of crowdfunding notices.
class TLMZCNoticeModel : public SBModel {
    TULO_OBJECT(TLMZCNoticeModel, SBModel)
public:
    TLMZCNoticeModel();

    std::string reqMessageId;
    std::string resCode;
    std::string resDesc;
    std::vector<Ref<TLMZCNoticeInfoModel>> noticeList;
    std::string totalPageCount;
    std::string currPageNum;
    std::string totalRecordCount;
};

// One page (ten) of the crowdfunding notices ("10000017"): strPeriod "010" the current announcements, "020" past
// winners. No member is sent.
class TLRZCNoticeRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLRZCNoticeRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    long intStartIndex { 1 };
    std::string strPeriod;
    Ref<TLMZCNoticeModel> modelReqResult;

protected:
    std::string reqType() const override { return "10000017"; }
    Json ownParams() const override;
    bool sendsUserNo() const override { return false; }
};
