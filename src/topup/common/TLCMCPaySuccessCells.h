#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

class TLBButton;
class TLBLabel;
class UIImageView;

// The pay success page's head: the tick picture, "订单支付成功" and a hairline under them.
class TLCMCPaySuccessCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCPaySuccessCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<UIImageView> imgvSucess;
    Ref<TLBLabel> labSucess;
    Ref<UIView> labLine;
};

// One centred "title value" line of the paid order. The first line is as wide as its text and gives that width
// to the lines below it, so that the three texts start at one x.
class TLCMCPaySuccessInfoCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMCPaySuccessInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // `maxWith` 0 sizes the line to its text (and stores that width in fltMaxWith); red paints the value.
    void setContentCell(const std::string& title, const std::string& value, bool red, double maxWith);

    Ref<TLBLabel> labValue;
    double fltMaxWith { 0 };
};

// The two ways on under the paid order: "充值首页" and "查看订单".
class TLCMCPaySuccessFootView final : public UIView {
    TULO_OBJECT(TLCMCPaySuccessFootView, UIView)
public:
    void initFooterView(const TLBControlAction& backHome, const TLBControlAction& lookOrder);

    Ref<TLBButton> btnBack;
    Ref<TLBButton> btnOrder;
};
