#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One shared-order post: a buyer showing goods they bought. The feed row and the detail screen of the same post
// share one record, and the praise and reply counts the app changes are written back into it. Main thread once
// it has been decoded.
class TLMJXDouZaiShaiData : public SBModel {
    TULO_OBJECT(TLMJXDouZaiShaiData, SBModel)
public:
    std::string userPic;
    std::string userName;
    std::string shareId;
    std::string postTime;
    std::string content;
    // Decimal texts.
    std::string mobileApproveNum;
    std::string replyNum;
    // "Y" when the logged-in user has praised the post.
    std::string isPraised;
    std::string productId;
    // Picture addresses, small and large, in the same order.
    Json pictures = Json::array();
    Json bigPictures = Json::array();
    std::string skuId;
};
