#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <string>

// Checks that a reward tier can still be supported ("10000023") before the fill order opens; success or failure is
// the answer (the detail screen reads a refusal's data itself).
class TLFZCCheckGradeRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLFZCCheckGradeRequest, TLZCBaseRequest)
public:
    std::string strPackageNo;
    std::string strGradeNo;
    // The refusal's data, opened: the tier's counts and the project's state as they are now.
    Json refusedReply() const { return openedReply(); }

protected:
    std::string reqType() const override { return "10000023"; }
    Json ownParams() const override
    {
        return Json::object({ { "packageNo", strPackageNo }, { "gradeNo", strGradeNo } });
    }
};
