#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLFJPSearchCityListModel;

// The city at the device's position.
class TLFJPGetCityInfoByLocationRequest : public SBRequest {
    TULO_OBJECT(TLFJPGetCityInfoByLocationRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    // {"location": "<latitude>,<longitude>"}, or "" when either is missing.
    Json getDicParam() override;
    // The first city of "data"."cities"; a reply without one keeps the model as it was.
    void handleReqSuccResult() override;

    std::string strLatitude;
    std::string strLongitude;
    Ref<TLFJPSearchCityListModel> model;
};
