#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// A link to follow and how its web page shows, filled by the caller and handed to TLFSchemeVC.
class TLFSchemeModel : public SBModel {
    TULO_OBJECT(TLFSchemeModel, SBModel)
public:
    std::string strURL;
    std::string strTitle;
    // Page-view tracking data for the web page screen; null when none.
    Json dicWebBCL;
    std::string strShareDesc;
    // The previous page name for tracking (prop27).
    std::string strProp27;
    std::string strFrom;
    bool isShowCloseButton { false };
    // The appliance-housekeeper page, whose login callback the web page screen handles itself.
    bool isJDGJ { false };
};
