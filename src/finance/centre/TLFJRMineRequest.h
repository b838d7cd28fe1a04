#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <optional>
#include <string>

class TLFJRMineModel;

// The user's finance totals ("P100000011"), from the finance service in its envelope.
class TLFJRMineRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFJRMineRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // The decrypted reply mapped onto a new model; a reply that does not open leaves an empty model.
    void handleReqSuccResult() override;

    // Left out of the request while unset.
    std::optional<std::string> strUserNo;
    Ref<TLFJRMineModel> modelJRMine;
};
