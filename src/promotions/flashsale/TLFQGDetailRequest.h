#pragma once

#include "src/network/SBRequest.h"

#include <string>

class TLAddressModel;
class TLMQGDetailFrame;

// The rush-buy goods page's goods request (kind 0, "rushBuyGoodsDisplay.jsp") and stock request (kind 1,
// "newInventoryInquiry.jsp"). The reply is read into a fresh page model off the main thread; the page applies it on
// the main thread. The page always sends with an explicit URL and parameters.
class TLFQGDetailRequest : public SBRequest {
    TULO_OBJECT(TLFQGDetailRequest, SBRequest)
public:
    static constexpr unsigned long goodsDisplayKind = 0;
    static constexpr unsigned long inventoryKind = 1;
    static constexpr const char* goodsDisplayPath = "/rushbuy/rushBuyGoodsDisplay.jsp";
    static constexpr const char* inventoryPath = "/product/newInventoryInquiry.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override { return nullptr; }
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // Reads a goods reply: the entry whose grouponActivityId is salePromoItemId (the last of several), else the
    // first; an empty SKU list leaves the page model without an entry.
    void readGoodsDisplay(const Json& reply);
    // Reads a stock reply for strCurrentSkuID into the page model's delivery data, with the area asked for.
    void readInventory(const Json& reply);

    unsigned long enumQGDetailReqType { goodsDisplayKind };
    Ref<TLMQGDetailFrame> modelDetailFrame;
    std::string salePromoItemId;
    std::string strCurrentSkuID;
    bool isBbc { false };
    std::string strBbcShopName;
    // A copy of the cached area the stock was asked for, taken on the main thread before the send.
    Ref<TLAddressModel> addressAsked;
};
