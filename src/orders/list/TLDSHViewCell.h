#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>
#include <vector>

class TLBaoGuoView;
class TLHSZOrderListModel;
class TLOrderListBaseModel;
class UIButton;
class UIImageView;
class UILabel;

// An order shipped in several packages as one tall row: the order-type badge and number, an optional notice that
// the order was split, and one package block per package, 245 points apart. Every model setter rebuilds the
// blocks, so the owner sets their blocks again after each. Main thread.
class TLDSHViewCell : public UITableViewCell {
    TULO_OBJECT(TLDSHViewCell, UITableViewCell)
public:
    // Block pitch and height inside the container, in points.
    static constexpr double blockPitch = 245;
    static constexpr double blockHeight = 225;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;

    void setModel(const Ref<TLOrderListBaseModel>& order);
    void setModelTrash(const Ref<TLHSZOrderListModel>& order);
    // "团", "抢", "预售", "惠" for 3, 4, 5, 11; "普" otherwise.
    static std::string orderTypeWithStrType(const std::string& type);
    static Ref<UILabel> generateItemLabelWithtextColor(const Ref<UIColor>& color);

    Ref<TLOrderListBaseModel> model;
    std::vector<Ref<TLBaoGuoView>> marrBaoGuo;
    Ref<TLHSZOrderListModel> modelTrash;
    WeakRef<UIButton> orderType;
    WeakRef<UILabel> orderIDLabel;
    WeakRef<UILabel> orderID;
    WeakRef<UILabel> tipLabel;
    WeakRef<UIImageView> lastLine;
    WeakRef<UIView> allBaoGuo;

private:
    void showHeader(const std::string& type, const std::string& orderId);
    // Shows the notice or not, then places and empties the container for the number of packages.
    void prepareContainer(bool isNoticeShown, const std::string& notice, double topWithoutNotice, std::size_t count);

    WeakRef<UIView> _noticeBox;
};
