/*
 * Shows an order as one row of fixed height bands: header, goods strip, order information and
 * action bar. initWithStyle builds the bands and places a delete control behind the strip, where a
 * left swipe uncovers it. Four setters take different models, and each passes its model to the
 * matching setter of every band and decides whether the left swipe is enabled. setModel and
 * setModelChaDan also close the strip and hide the bar when isShowTheBtnsMenu finds no button to
 * show. recognizer, menu and lastLine are used without a check, so initWithStyle has to run before
 * anything else.
 */
#include "src/orders/list/TLDZFCell.h"

#include "src/orders/list/TLFOrderInfoView.h"
#include "src/orders/list/TLFOrderListMiddleView.h"
#include "src/orders/list/TLFOrderListTopView.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLMobileListModel.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISwipeGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLDZFCell)

void TLDZFCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    auto protectedSelf = self<TLDZFCell>();
    double width = ControlStyle::screenWidth();
    setBackgroundView(nullptr);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = contentView();

    // The bands follow without gaps: header 12 to 57, strip 57 to 147, information 147 to 199.5,
    // bar 199.5 to 256.5. Changing one height means moving everything below it.
    auto header = std::make_shared<TLFOrderListTopView>();
    header->initWithFrame(CGRectMake(0, 12, width, 45));
    content->addSubview(header);
    topView = header;

    auto strip = std::make_shared<TLFOrderListMiddleView>();
    strip->initWithFrame(CGRectMake(0, 57, width, 90));
    // The closing swipe needs no reference, as it stays enabled. The opening one is kept in a
    // field because the setters switch it according to the model.
    auto right = std::make_shared<UISwipeGestureRecognizer>();
    right->initWithTarget(protectedSelf, &TLDZFCell::swipeRight);
    right->direction = UISwipeGestureRecognizerDirectionRight;
    strip->addGestureRecognizer(right);
    recognizer = std::make_shared<UISwipeGestureRecognizer>();
    recognizer->initWithTarget(protectedSelf, &TLDZFCell::swipeLeft);
    recognizer->direction = UISwipeGestureRecognizerDirectionLeft;
    strip->addGestureRecognizer(recognizer);
    content->addSubview(strip);
    middleView = strip;

    auto info = std::make_shared<TLFOrderInfoView>();
    info->initWithFrame(CGRectMake(0, 147, width, 52.5));
    content->addSubview(info);
    infoView = info;

    auto remove = std::make_shared<UIButton>();
    remove->initWithFrame(CGRectMake(width - 65, 73, 65, 60));
    remove->setBackgroundColor(UIColor::clearColor());
    remove->setImage(UIImage::imageNamed("icon_shanchu"), UIControlState::Normal);
    remove->contentMode = UIViewContentMode::Center;
    remove->addTarget(protectedSelf, &TLDZFCell::deleteClick, UIControlEvents::TouchUpInside);
    // Beneath the strip, which hides the button and takes its touches until it is moved aside. The
    // button spans 73 to 133, inside the strip's 57 to 147.
    content->insertSubviewBelowSubview(remove, strip);
    deleteBtn = remove;
    auto caption = std::make_shared<UILabel>();
    // The frame overlaps the button, but a label centres its text vertically, so the words appear
    // around y 123, under the icon. Labels ignore touches by default, so taps still reach the
    // button.
    caption->initWithFrame(CGRectMake(width - 63, 78, 65, 90));
    caption->setText("不要了");
    caption->setFont(UIFont::systemFontOfSize(12));
    caption->setTextAlignment(NSTextAlignment::Center);
    caption->setBackgroundColor(UIColor::clearColor());
    content->insertSubviewBelowSubview(caption, strip);

    menu = std::make_shared<TLOrderBottomMenu>();
    menu->initWithFrame(CGRectMake(0, 199.5, width, 57));
    content->addSubview(menu);

    lastLine = std::make_shared<UIImageView>();
    lastLine->initWithFrame(CGRectMake(0, frame().size.height, width, 1));
    lastLine->setImage(UIImage::imageNamed("line"));
    content->addSubview(lastLine);
}

void TLDZFCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    // The height known in initWithStyle need not be the row's final one, so the line is placed
    // again here.
    lastLine->setFrame(CGRectMake(0, frame().size.height, ControlStyle::screenWidth(), 1));
}

// True as soon as one flag equals "Y", looking first at the order and then at its last ship. With
// no order flag set, a last ship whose isShowConfirmOrderButton is "Y" is enough; an order without
// ships is decided by its own flags alone.
bool TLDZFCell::isShowTheBtnsMenu(const Ref<TLOrderListBaseModel>& order)
{
    if (!order)
        return false;
    for (auto* flag : { &order->isShowPayBalanceButton, &order->isShowPayButton, &order->isShowPayDepositButton,
             &order->isShowReBuyButton, &order->isShowOrderHistoryButton }) {
        if (*flag == "Y")
            return true;
    }
    if (order->ships.empty())
        return false;
    // Earlier ships are not consulted. It is the same ship that setModelChaDan hands to the action
    // bar, so the two have to stay in step.
    auto& ship = *order->ships.back();
    for (auto* flag : { &ship.isShowShipHistoryButton, &ship.isShowReBuyButton, &ship.isShowCommentProductButton,
             &ship.isShowConfirmOrderButton }) {
        if (*flag == "Y")
            return true;
    }
    return false;
}

void TLDZFCell::moveStrip(double x, bool isAnimated)
{
    auto strip = middleView.lock();
    if (!strip)
        return;
    // The offset is absolute, counted from the resting place, so repeating a swipe does not add
    // up; 0 restores the identity transform.
    auto transform = x == 0 ? CGAffineTransformIdentity : CGAffineTransformMakeTranslation(x, 0);
    if (!isAnimated) {
        strip->setTransform(transform);
        return;
    }
    // The closure keeps the strip alive for the animation.
    UIView::animateWithDuration(swipeSeconds, [strip, transform] { strip->setTransform(transform); });
}

void TLDZFCell::setModel(const Ref<TLOrderListBaseModel>& order)
{
    model = order;
    // Here the order's own flag permits deletion, whereas setModelChaDan asks the last ship. A
    // null order disables the swipe.
    recognizer->setEnabled(order && order->isCanBedelete == "Y");
    // Closed without animation, so a cell that is filled again does not show the previous order's
    // delete control.
    moveStrip(0, false);
    if (auto header = topView.lock())
        header->setOrder(order);
    if (auto strip = middleView.lock())
        strip->setOrderNormal(order);
    if (auto info = infoView.lock())
        info->setOrderNormal(order);
    bool isShown = isShowTheBtnsMenu(order);
    menu->setHidden(!isShown);
    // A hidden bar is not refilled and keeps its earlier model until a later order shows it.
    if (isShown)
        menu->setModel(order);
}

void TLDZFCell::setModelChaDan(const Ref<TLOrderListBaseModel>& order)
{
    modelChaDan = order;
    moveStrip(0, false);
    // Null when there is no order or it has no ships, and the swipe is then disabled below.
    auto ship = order && !order->ships.empty() ? order->ships.back() : nullptr;
    recognizer->setEnabled(ship && ship->isCanBedelete == "Y");
    if (auto header = topView.lock())
        header->setChaiDanOrder(order);
    if (auto strip = middleView.lock())
        strip->setOrderChaiDan(order);
    if (auto info = infoView.lock())
        info->setOrderChaiDan(order);
    bool isShown = isShowTheBtnsMenu(order);
    menu->setHidden(!isShown);
    if (isShown)
        menu->setModelShip(ship);
}

void TLDZFCell::setModelTrash(const Ref<TLHSZOrderListModel>& order)
{
    modelTrash = order;
    // Orders in the bin cannot be slid open, whatever the model says.
    recognizer->setEnabled(false);
    if (auto header = topView.lock())
        header->setOrderTrash(order);
    if (auto strip = middleView.lock())
        strip->setOrderTrash(order);
    if (auto info = infoView.lock())
        info->setOrderTrash(order);
    menu->setModelTrash(order);
}

void TLDZFCell::setModelMobile(const Ref<TLMobileListModel>& order)
{
    if (auto header = topView.lock())
        header->setMobile(order);
    // As for the bin, these orders offer no delete swipe.
    recognizer->setEnabled(false);
    if (auto strip = middleView.lock())
        strip->setOrderMobile(order);
    if (auto info = infoView.lock())
        info->setOrderMobile(order);
    menu->setModelMobile(order);
}

// Reached only while recognizer is enabled, so the permission chosen by the last setter needs no
// second check here.
void TLDZFCell::swipeLeft(UIGestureRecognizer&) { moveStrip(deleteShift, true); }

void TLDZFCell::swipeRight(UIGestureRecognizer&) { moveStrip(0, true); }

void TLDZFCell::deleteClick(UIControl&)
{
    auto protectedSelf = self<TLDZFCell>();
    // Calling an empty std::function throws, hence the test. The copy lets the handler assign a
    // new deleteBtnClick without destroying the function being run.
    if (deleteBtnClick) {
        auto run = deleteBtnClick;
        run();
    }
}
