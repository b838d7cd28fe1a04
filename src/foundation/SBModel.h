#pragma once

#include "src/foundation/ModelVusk.h"

#include <string>

// The base of every reply model, with the fields any reply may carry.
class SBModel : public ModelVusk {
    TULO_OBJECT(SBModel, ModelVusk)
public:
    std::string isSuccess; // "Y" when the request succeeded.
    std::string jsessionId;
    std::string isSessionExpired; // "Y" when the session has expired.
    std::string serverTime; // The server's time as text.
};
