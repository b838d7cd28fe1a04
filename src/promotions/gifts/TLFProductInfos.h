#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A goods line of a gift order; the gift lists show the picture and name of an order's last line.
class TLFProductInfos : public SBModel {
    TULO_OBJECT(TLFProductInfos, SBModel)
public:
    std::string skuid;
    std::string name;
    std::string productID;
    std::string imgUrl;
    std::string quantity;
    std::string price;
};
