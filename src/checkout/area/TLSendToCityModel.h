#pragma once

#include "src/checkout/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>
#include <vector>

// A node of the city tree: a region and, while it is unfolded, its children.
class TLSendToCityModel final : public NSObject {
    TULO_OBJECT(TLSendToCityModel, NSObject)
public:
    // Code and name from a region entry's "divisionCode" and "divisionName".
    void autoAssignWithDictionary(const Json& entry);
    bool isUnfolded() const { return !nextArray.empty(); }

    std::string divisionCode;
    std::string divisionName;
    std::vector<Ref<TLSendToCityModel>> nextArray; // Empty while folded.
};
