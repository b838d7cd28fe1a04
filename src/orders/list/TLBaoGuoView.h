#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <functional>

class TLHSZOrderListModel;
class TLOrderBottomMenu;
class TLOrderListBaseModel;
class TLShip;
class TLShipGroup;
class UIButton;
class UIGestureRecognizer;
class UIImageView;
class UILabel;
class UIScrollView;
class UISwipeGestureRecognizer;

// One package of a multi-package order card: its number, delivery number and status, the goods (one picture with
// the name, or a strip of up to four visible pictures), the amount and order time, and the action bar. A left
// swipe on the goods reveals a delete control when the package may be deleted; a right swipe slides it back. It
// sends nothing itself: the owner sets its blocks and the bar's after each model. Main thread.
class TLBaoGuoView : public UIView {
    TULO_OBJECT(TLBaoGuoView, UIView)
public:
    using Block = std::function<void()>;

    // The slide that uncovers the delete control, in points, and its animation, in seconds.
    static constexpr double deleteShift = -70;
    static constexpr double swipeSeconds = 0.15;

    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;

    // Set before the model setters, which write the title.
    void setBaoGuoNum(int number);
    void setModelShip(const Ref<TLShip>& ship);
    void setModel(const Ref<TLOrderListBaseModel>& order);
    void setModelTrashShipGroup(const Ref<TLShipGroup>& group);
    void setModelTrash(const Ref<TLHSZOrderListModel>& order);

    void goodDetialBtnClick(UIControl& sender);
    void deleteBtnClick(UIControl& sender);
    void handleSwipeFrom(UIGestureRecognizer& sender);
    static Ref<UILabel> createLabelWith(const std::string& text, double fontSize, const CGRect& frame);
    static Ref<UILabel> generateItemLabelWithtextColor(const Ref<UIColor>& color);
    // A separator: the bundle's "line" image in the frame.
    static Ref<UIImageView> lineWithFrame(const CGRect& frame);

    int baoGuoNum { 0 };
    Ref<TLShip> modelShip;
    Ref<TLOrderListBaseModel> model;
    Ref<TLOrderBottomMenu> bottomView;
    Ref<TLHSZOrderListModel> modelTrash;
    Ref<TLShipGroup> modelTrashShipGroup;
    Block goodsDetialBlock;
    Block goodsDeleteBlock;
    // Kept for the owner; the view never calls them (the bar has blocks of the same names).
    Block huanYuanBlock;
    Block deleteForeverBlock;
    WeakRef<UIView> DetialView;
    WeakRef<UILabel> orderMoney;
    WeakRef<UILabel> baoGuo;
    WeakRef<UILabel> danHao;
    WeakRef<UILabel> dhID;
    WeakRef<UILabel> orderStatus;
    Ref<TLBButton> goodsImage;
    WeakRef<UILabel> goodsName;
    WeakRef<UILabel> money;
    WeakRef<UILabel> orderTimeLabel;
    WeakRef<UIScrollView> goodsScrollView;
    Ref<UISwipeGestureRecognizer> recognizer;
    WeakRef<UIButton> deleteBtn;
    WeakRef<UIView> goodsView;

private:
    struct Goods {
        std::string name;
        std::string imageURL;
    };
    void showGoods(const std::vector<Goods>& goods);
    // The title with the number, the delivery number, the slide, the goods and the amount.
    void showPackage(
        const std::string& deliveryNumber, bool canSlide, const std::vector<Goods>& goods, const std::string& amount);
    void showAmount(const std::string& amount);
    void moveGoods(double x);

    WeakRef<UIButton> _nameButton;
};
