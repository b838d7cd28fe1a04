#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One crowdfunding advertising item: its picture, caption and target.
class TLFZCHomePageAdDetailModel : public SBModel {
    TULO_OBJECT(TLFZCHomePageAdDetailModel, SBModel)
public:
    std::string imgPath;
    std::string imgDesc; // The shortcut's caption and tracking element.
    std::string advertType;
    std::string advertContent; // A project number, an address or a category number, by the target.

    // The target kind of advertType: "010" 0 a project, "030" 2 a category's list, "040" 3 nothing, any other 1
    // a web page.
    long long enumAdDetailType() const;
};
