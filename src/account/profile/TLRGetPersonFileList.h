#pragma once

#include "src/network/SBRequest.h"

class TLMPersonFileList;

// Reads the six option lists of the user's personal file.
class TLRGetPersonFileList : public SBRequest {
    TULO_OBJECT(TLRGetPersonFileList, SBRequest)
public:
    static constexpr const char* path = "/profile/getPersonalFiles.jsp";

    std::string getStrRequestURL() override;
    // A reply that is a dictionary with at least one entry becomes a new model; any other leaves the last one.
    void handleReqSuccResult() override;

    Ref<TLMPersonFileList> modelPersionFileList;
};
