#pragma once

#include "src/network/SBRequest.h"

#include <string>

// One beacon: a form POST to the logo picture of the mobile API whose only parameter is named by the beacon's
// letter and holds the device id enciphered with the beacon key. The reply is ignored.
class TLFMaiDianReq : public SBRequest {
    TULO_OBJECT(TLFMaiDianReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    // { strF: the cipher text }; the cipher text is "" when enciphering gives nothing.
    Json getDicParam() override;

    // The beacon's letter; set before the request starts.
    std::string strF;
};
