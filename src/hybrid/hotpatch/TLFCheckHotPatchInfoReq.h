#pragma once

#include "src/network/SBRequest.h"

#include <vector>

class TLFHotPatchPlugInfoModel;

// The hot-patch list request: a signed form post of {"v": "1"} to the promotion content host, sent over verified
// HTTPS. Entries whose id or version could not safely name a folder, or whose archive is not an https address,
// are dropped here, before anything builds a path from them.
class TLFCheckHotPatchInfoReq : public SBRequest {
    TULO_OBJECT(TLFCheckHotPatchInfoReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // Background queue: fills pluglist from "pl".
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::vector<Ref<TLFHotPatchPlugInfoModel>> pluglist;
};
