#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The orders of the recycle bin, with their shipping groups and goods. Reply keys are the field names.

// One goods line of a shipping group.
class TLProduct : public SBModel {
    TULO_OBJECT(TLProduct, SBModel)
public:
    std::string productID;
    std::string skuid;
    std::string url;
    std::string name;
    std::string quantity;
    std::string imgUrl;
};

// One shipping group of an order in the bin.
class TLShipGroup : public SBModel {
    TULO_OBJECT(TLShipGroup, SBModel)
public:
    TLShipGroup();

    std::string shippingGroupId; // Restoring and deleting for good name the group by it.
    std::string showDeleteButton;
    std::string shipPrice;
    std::string shopId;
    std::string shopName;
    std::vector<Ref<TLProduct>> products;
};

// One order in the recycle bin.
class TLHSZOrderListModel : public SBModel {
    TULO_OBJECT(TLHSZOrderListModel, SBModel)
public:
    TLHSZOrderListModel();

    std::string orderPrice; // With an integer value of 0 the card shows the last group's shipPrice.
    std::string splitOrNot;
    std::string submitedTime;
    std::string orderlogo;
    std::string orderType;
    std::string orderState;
    std::string paymentType;
    std::string point;
    std::string orderId;
    std::vector<Ref<TLShipGroup>> shipGroups; // A single-group card shows the last one.
};
