#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <optional>
#include <string>

class TLBImageView;
class TLBLabel;
class TLMQGDetailFrame;
class TLMQGDetailGoodsInfoData;
class TLProgressView;

// Row 0 of the rush-buy goods page: the name behind the self-run tag, the rush-buy price with its discount, the
// struck-through original price, the units left (offered, before the start) with a bar, and the limit per order.
// Texts and frames come from the page model. Main thread.
class TLFQGDetailGoodsInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLFQGDetailGoodsInfoCell, SBTableViewCell)
public:
    static Ref<TLFQGDetailGoodsInfoCell> qgDetailGoodsInfoCellInTableView(UITableView& tableView);
    static std::string identifier() { return staticClassName(); }

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initSubViews();
    // Fills the row; a limit per order of 0 or less is raised to 1 in the goods entry itself.
    void setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame);
    void setSubViewsValue();

    Ref<TLMQGDetailFrame> modelDetailFrame;
    Ref<TLMQGDetailGoodsInfoData> modelGoodsInfo;
    std::optional<std::string> strStockNum;

    Ref<TLBImageView> imgvZiYing;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labQiangGouJia;
    Ref<TLBLabel> labZeKou;
    Ref<TLBLabel> labYuanJia;
    Ref<UIView> viewDelete;
    Ref<TLBLabel> labRestNum;
    Ref<TLProgressView> progvRestNum;
    Ref<TLBLabel> labXianGouNum;
    Ref<TLBImageView> imgvJianTou;
};
