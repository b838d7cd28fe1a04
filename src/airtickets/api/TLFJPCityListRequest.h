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
    // Reads "data"."version" and "data"."cities", in reply order; a caller may put a saved reply into
    // idHandleredResult and run it again.
    void handleReqSuccResult() override;
    // Keeps the version of the reply read last, for the next request to send: only once the caller has written the
    // cities it came with, since the store answers that version with no cities.
    void keepVersion() const;
    // Forgets the kept version, so that the next request is answered with every city.
    static void forgetVersion();

    std::vector<Ref<TLFJPSearchCityListModel>> aryCityList;
    // The reply's version; "" when it gave none.
    std::string replyVersion;
};
