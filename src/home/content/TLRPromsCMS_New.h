#pragma once

#include "src/network/SBRequest.h"

#include <optional>
#include <string>

class TLMPromsCMS;

// One whole content page for a page key, keeping only the floors whose format the caller's version table
// supports. Set the properties, send, and read modelCMS in the success callback.
class TLRPromsCMS_New : public SBRequest {
    TULO_OBJECT(TLRPromsCMS_New, SBRequest)
public:
    static constexpr const char* path = "/promotion/promscms/promscms.jsp";

    // The promotion content host, then "/mobile".
    static std::string contentServiceBase();
    // Keeps a floor when the major version of its format equals the table's entry for its code; an entry that is
    // missing or no text counts as "". Marks the page when any floor carries tagged goods lists, before
    // filtering, and answers that mark.
    static bool filterTempletList(TLMPromsCMS& page, const Json& versionTable);

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // On the pipeline's queue: maps a reply whose "isSuccess" is "Y", stamps every floor with the page's server
    // time and drops the unsupported floors.
    void handleReqSuccResult() override;

    std::optional<std::string> strKeyProms;
    Json dicExtendParams; // Merged into the parameters when a non-empty dictionary.
    Json dicVersionControl; // Templet code to supported major version.
    Ref<TLMPromsCMS> modelCMS;
    bool didTagTemplateAppear { false };

protected:
    virtual std::string requestPath() const { return path; }
};
