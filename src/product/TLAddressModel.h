#pragma once

#include "platform/core/NSObject.h"

#include <optional>
#include <string>

// A delivery area as the pages pass it around: province, city, district and town, each as the back end's division
// code and its name, and the consignee address it was taken from. Every text may be absent, which requests tell
// apart from an empty text.
class TLAddressModel : public NSObject {
    TULO_OBJECT(TLAddressModel, NSObject)
public:
    long long currentLevel { 1 }; // How many levels the value is meant to carry; carried only.
    std::optional<std::string> addressLevelCode1; // Province.
    std::optional<std::string> addressLevelName1;
    std::optional<std::string> addressLevelCode2; // City.
    std::optional<std::string> addressLevelName2;
    std::optional<std::string> addressLevelCode3; // District.
    std::optional<std::string> addressLevelName3;
    std::optional<std::string> addressLevelCode4; // Town.
    std::optional<std::string> addressLevelName4;
    std::optional<std::string> strAddressId;
    std::optional<std::string> strAddress;
};
