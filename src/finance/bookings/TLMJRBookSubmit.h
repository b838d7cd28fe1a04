#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// The reply to a booking: the booking made, its prompt and summary lines for the result screen, and the product
// type booked (copied from the request, not the reply).
class TLMJRBookSubmit : public SBModel {
    TULO_OBJECT(TLMJRBookSubmit, SBModel)
public:
    std::string failType;
    std::string yuyueId;
    std::string orderDesc;
    std::string promptDesc;
    // Texts, one line each.
    Json orderInfo;
    std::string packageType;
};
