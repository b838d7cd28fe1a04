#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// The summary of a paid finance order: product name, the notice for the result screen and the order number.
class TLMJRPaySuccessModel : public SBModel {
    TULO_OBJECT(TLMJRPaySuccessModel, SBModel)
public:
    std::string packageNm;
    // Carried, not shown.
    Json descList;
    std::string note;
    std::string orderNo;
    // Whether the reply had a "note" at all (an empty one included): only then does it replace the default notice.
    bool hasNote() const { return _hasNote; }
    void noteReply(const Json& reply);

private:
    bool _hasNote { false };
};
