#pragma once

#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLFJPDengJiRenModel;

// The price calculation ("orders/calprice") of the chosen flights for the chosen passengers, in the login
// envelope. Missing texts go out empty.
class TLFJPChangeOrderRequest : public SBRequest {
    TULO_OBJECT(TLFJPChangeOrderRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    // Keeps each leg with exactly the flight keys, a missing or null one as the empty text.
    void setTravels(const Json& given);
    const Json& travels() const { return _travels; }

    std::vector<Ref<TLFJPDengJiRenModel>> passengers;
    Json gys;
    std::string gyh;
    std::string profileID;

private:
    Json _travels;
};
