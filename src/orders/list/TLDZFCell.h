#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <functional>

class TLFOrderInfoView;
class TLFOrderListMiddleView;
class TLFOrderListTopView;
class TLHSZOrderListModel;
class TLMobileListModel;
class TLOrderBottomMenu;
class TLOrderListBaseModel;
class UIButton;
class UIImageView;
class UISwipeGestureRecognizer;

// What the owner of an older order cell may hear; the cell itself calls nothing on it.
class TLDZFCellDelegate {
public:
    virtual ~TLDZFCellDelegate() = default;
};

// One order as a single card of the older order list or the recycle bin: header, goods strip, amount line and
// action bar, with a delete button that a left swipe on the goods strip reveals. The owner sets the bar's blocks
// and the delete block, binding them to the row's order. Main thread.
class TLDZFCell : public UITableViewCell {
    TULO_OBJECT(TLDZFCell, UITableViewCell)
public:
    // The goods strip's shift that uncovers the delete button, in points, and its animation, in seconds.
    static constexpr double deleteShift = -70;
    static constexpr double swipeSeconds = 0.15;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;

    // An order with its own goods.
    void setModel(const Ref<TLOrderListBaseModel>& order);
    // A shipped order through its last shipment.
    void setModelChaDan(const Ref<TLOrderListBaseModel>& order);
    void setModelTrash(const Ref<TLHSZOrderListModel>& order);
    void setModelMobile(const Ref<TLMobileListModel>& order);
    // Whether the action bar has anything to show for the order or its last shipment.
    static bool isShowTheBtnsMenu(const Ref<TLOrderListBaseModel>& order);

    void swipeLeft(UIGestureRecognizer& sender);
    void swipeRight(UIGestureRecognizer& sender);
    void deleteClick(UIControl& sender);

    Ref<TLOrderListBaseModel> model;
    Ref<TLOrderListBaseModel> modelChaDan;
    Ref<TLHSZOrderListModel> modelTrash;
    Ref<TLMobileListModel> modelMobile;
    WeakRef<TLFOrderListTopView> topView;
    WeakRef<TLFOrderListMiddleView> middleView;
    WeakRef<TLFOrderInfoView> infoView;
    Ref<TLOrderBottomMenu> menu;
    WeakRef<UIButton> deleteBtn;
    std::function<void()> deleteBtnClick;
    Ref<UISwipeGestureRecognizer> recognizer;
    Ref<UIImageView> lastLine;
    WeakRef<TLDZFCellDelegate> delegate;

private:
    void moveStrip(double x, bool isAnimated);
};
