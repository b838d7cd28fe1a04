#pragma once

#include "src/finance/crowdfunding/TLFZCHomePageBaseModel.h"

#include <string>
#include <vector>

class TLFZCHomePageAdDetailModel;

// One crowdfunding advertising position ("010" focus banner, "020" shortcuts, "030" to "050" the activity
// pictures) with its items. The home's activity row is a position of its own, without a location, holding the
// activity positions in activityList.
class TLFZCHomePageAdItemModel : public TLFZCHomePageBaseModel {
    TULO_OBJECT(TLFZCHomePageAdItemModel, TLFZCHomePageBaseModel)
public:
    TLFZCHomePageAdItemModel();

    // The row kind of a position: "010" 0, "020" 1, any other 2.
    static long long pageTypeOfLocation(const std::string& location);
    // Sets the location and the row kind it gives.
    void setLocation(const std::string& text);

    std::string location;
    std::vector<Ref<TLFZCHomePageAdDetailModel>> advertSubList;
    // The activity row's positions; empty for every other position.
    std::vector<Ref<TLFZCHomePageAdItemModel>> activityList;
};
