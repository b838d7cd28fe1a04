#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>

class TLBImageView;
class TLFCountSelectorView;
class TLMSLWOrderModel;
class UILabel;
class UITableView;

// The rows of the send-gift fill order below its mode panel. They read the shared order; only the count row
// writes to it. None sends a request: the count row reports a wanted count to the screen. Main thread.

// The goods: shop, picture (the gift picture in the mystery mode), name, attributes and unit price.
class TLCSLWOrderProductCell : public TLBTableViewCell {
    TULO_OBJECT(TLCSLWOrderProductCell, TLBTableViewCell)
public:
    static std::string identifier() { return "TLCSLWOrderProductCell"; }
    static Ref<TLCSLWOrderProductCell> oProdCell(UITableView& table, const Ref<TLMSLWOrderModel>& model);
    void setModelOrder(const Ref<TLMSLWOrderModel>& model);
    // "%@: %@; " for each entry with a name and a value; entries of any other shape leave no trace.
    static std::string attribute(const Json& attributes);

    Ref<TLMSLWOrderModel> modelOrder;
    WeakRef<UILabel> labShopname;
    WeakRef<TLBImageView> imgvProd;
    WeakRef<UILabel> labProdname;
    WeakRef<UILabel> labProdAttr;
    WeakRef<UILabel> labProdPrice;
};

// "赠送数量" with the count selector.
class TLCSLWOrderCountCell : public TLBTableViewCell {
    TULO_OBJECT(TLCSLWOrderCountCell, TLBTableViewCell)
public:
    using ChangeBlock = std::function<void(TLCSLWOrderCountCell& cell, int newCount, int oldCount)>;

    static std::string identifier() { return "TLCSLWOrderCountCell"; }
    static Ref<TLCSLWOrderCountCell> oCountCell(UITableView& table, const Ref<TLMSLWOrderModel>& model);
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelOrder(const Ref<TLMSLWOrderModel>& model);
    // Writes the count into the order and shows it.
    void resetCount(int count);

    Ref<TLMSLWOrderModel> modelOrder;
    ChangeBlock blockChangeCount;
    WeakRef<TLFCountSelectorView> viewSelectCount;
    WeakRef<UILabel> labCount;
};

// The order amount and the freight.
class TLCSLWOrderAmountCell : public TLBTableViewCell {
    TULO_OBJECT(TLCSLWOrderAmountCell, TLBTableViewCell)
public:
    static std::string identifier() { return "TLCSLWOrderAmountCell"; }
    static Ref<TLCSLWOrderAmountCell> oAmountCell(UITableView& table, const Ref<TLMSLWOrderModel>& model);
    void setModelOrder(const Ref<TLMSLWOrderModel>& model);

    Ref<TLMSLWOrderModel> modelOrder;
    WeakRef<UILabel> labOrderAmount;
    WeakRef<UILabel> labAmount;
    WeakRef<UILabel> labOrderFreight;
    WeakRef<UILabel> labFreight;
};

// A clear spacer.
class TLCSLWDefaultCell : public TLBTableViewCell {
    TULO_OBJECT(TLCSLWDefaultCell, TLBTableViewCell)
public:
    static std::string identifier() { return "TLCSLWDefaultCell"; }
    static Ref<TLCSLWDefaultCell> oDefaultCell(UITableView& table);
};
