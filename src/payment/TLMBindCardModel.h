#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One bank card the user has bound for quick payment. The token, pay mode and card type are the server's values,
// passed on as they are.
class TLMBindCardModel : public SBModel {
    TULO_OBJECT(TLMBindCardModel, SBModel)
public:
    std::string payTal;
    std::string payMode;
    std::string bankName;
    std::string bankCode;
    std::string bankIma;
    std::string cardNoShort;
    std::string cardType;
    std::string telephone;
    std::string remarks;
};
