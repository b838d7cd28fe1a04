#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMQHOrderDetailModel;

// The rows of the QianHe order detail. They keep no model; the caption rows and the headings find their line by
// the index path the screen sets first. Main thread.

// Section 0: the consignee.
class TLCQHOrderDetailAddressCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailAddressCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateContentViewWithModel(const Ref<TLMQHOrderDetailModel>& order);

    Ref<TLBLabel> labTop;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPhone;
    Ref<TLBLabel> labAddress;
};

// Section 1: the shop and the goods, with the call button whose action the screen adds.
class TLCQHOrderDetailGoodsCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailGoodsCell, SBTableViewCell)
public:
    // Points: a goods name taller than this is cut.
    static constexpr double maxGoodsNameHeight = 60;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order);

    Ref<TLBImageView> imgTuloLittle;
    Ref<TLBLabel> labGoodsFrom;
    Ref<TLBImageView> imgGoods;
    Ref<TLBLabel> labGoodsName;
    Ref<TLBButton> btnKeFuPhone;
};

// Row 0 of sections 2 to 4: the heading.
class TLCQHOrderDetailTitleCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailTitleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void changeTitle();

    Ref<TLBLabel> labInvestTop;
};

// The other rows of sections 2 to 4: a caption and its value, "--" when the value is missing.
class TLCQHOrderDetailCustomCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailCustomCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order);
    // The row height in points of a value measured that high: the height + 5 above 15 points, else 20.
    static double heightForValueHeight(double valueHeight);

    Ref<TLBLabel> labLeft;
    Ref<TLBLabel> labRight;
};

// The bottom bar: the amount to pay and one button, "立即支付" or "订单跟踪" by the order's state; the screen adds
// the button's action and tells the two apart by its title.
class TLCQHOrderDetailBottomView : public UIView {
    TULO_OBJECT(TLCQHOrderDetailBottomView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void addBtnWithModel(const Ref<TLMQHOrderDetailModel>& order);

    Ref<TLBButton> btnBottom;
    Ref<TLBLabel> labMoney;
    Ref<TLBLabel> labPayMoneyLeft;
};
