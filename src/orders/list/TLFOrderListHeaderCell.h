#pragma once

#include "src/orders/list/TLMOrderListMain.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include <string>

// What the cells of an order block tell the list: a code (a server button code, or "GotoShop", "GotoMall",
// "GotoOrderDetail") and the block's key. The list runs the action.
class TLFOrderListOperationDelegate {
public:
    virtual ~TLFOrderListOperationDelegate() = default;
    virtual void orderListOperationType(const std::string& code, const Ref<TLMOrderListTableKey>& key) = 0;
};

// The first row of an order block, 40 points high: the seller (the store's own name, a shop, or a shop with a
// mall link) with an arrow when it can be opened, the status, and a delete icon when the server offers it.
class TLFOrderListHeaderCell : public SBTableViewCell {
    TULO_OBJECT(TLFOrderListHeaderCell, SBTableViewCell)
public:
    // Seller kinds.
    static constexpr long long ownStore = 1;
    static constexpr long long shop = 2;
    static constexpr long long mall = 4;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void prepareForReuse() override;

    // Keeps both and rebuilds the row.
    void setOrderList(const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key);

    void btnClickedShop(TLBButton& sender);
    void btnClickedDelete(TLBButton& sender);

    WeakRef<TLFOrderListOperationDelegate> delegateOperation;
    Ref<TLBButton> btnIconTitle;
    Ref<TLBImageView> imgvArrow;
    Ref<TLBLabel> labStatus;
    Ref<TLBButton> btnDelete;
    Ref<TLBView> viewLine;
    long long orderListHeaderType { ownStore };
    Ref<TLMOrderListMain> modelOrderMain;
    Ref<TLMOrderListTableKey> modelTableViewKey;
    Ref<TLMOrderShiped> modelShip;
    std::string strShopID;
    std::string strShopName;
    std::string strShipUrl;

private:
    void initMainViews();
    void resetViews();
    void updateViews();
    void report(const std::string& code);
};
