#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLFJPSearchCityListModel;

// The cities with airports, kept current by the version the last reply gave ("VersionFJPCityList").
class TLFJPCityListRequest : public SBRequest {
    TULO_OBJECT(TLFJPCityListRequest, SBRequest)
public:
    static constexpr const char* versionKey = "VersionFJPCityList";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Reads "data"."version" (stored when new) and "data"."cities", in reply order; a caller may put a saved reply
    // into idHandleredResult and run it again.
    void handleReqSuccResult() override;

    std::vector<Ref<TLFJPSearchCityListModel>> aryCityList;
};
