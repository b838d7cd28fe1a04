#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <string>

class TLZCHPPageModel;

// One page (ten projects) of the crowdfunding project list ("10000001"): the home's recommendations
// (strAdviseFlag "010") or the search list ("020") by keyword, category, sort order and state. With strTypeFlag
// other than "N" the reply's filter lists become the page's filter columns. After a failure resDesc holds the
// reply's text.
class TLFZCSearchResaultRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLFZCSearchResaultRequest, TLZCBaseRequest)
public:
    static constexpr long pageSize = 10;

    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    long intPageIndex { 1 };
    std::string strPackageNo;
    std::string strPackageNm;
    std::string strSortType;
    std::string strSubTypeNo;
    std::string strPackageStatNo;
    std::string strAdviseFlag;
    std::string strTypeFlag;
    Ref<TLZCHPPageModel> modelDate;
    std::string resDesc;

protected:
    std::string reqType() const override { return "10000001"; }
    Json ownParams() const override;
};
