#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>

// A stored passenger as the member's list once described it, with a mobile number. The picker works on
// TLFJPDengJiRenModel records; this one is only declared for the service's reply shape.
class TLFJPSelectDengJiRenModel : public SBModel {
    TULO_OBJECT(TLFJPSelectDengJiRenModel, SBModel)
public:
    std::string certId;
    std::string certName;
    std::string certNum;
    std::string birthDay;
    std::string mobile;
    std::int32_t sex { 0 };
    std::int32_t certType { 0 };
};
