#pragma once

#include "src/network/SBRequest.h"

#include <string>

// A change of one field of the user's profile: "fieldFlag" "1" nickname, "2" gender ("2" 男, "1" 女), "3" birthday
// ("yyyy-MM-dd"). The reply only says whether it worked.
class TLFMTZhangHuRequest : public SBRequest {
    TULO_OBJECT(TLFMTZhangHuRequest, SBRequest)
public:
    static constexpr const char* path = "/profile/modifyUserInfo.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;

    std::string strFieldFlag;
    std::string strfieldValue;
};
