/*
 * Builds a fixed view tree in initWithFrame, then refills it through one of two pairs of setters:
 * setModelShip with setModel for a placed order, setModelTrashShipGroup with setModelTrash for one
 * in the bin. The package setter of each pair turns its products into Goods records and hands them
 * to showPackage, so both sources share one drawing path; the order setter writes the order time.
 * initWithFrame has to run first, because the package setters use recognizer, goodsImage and
 * bottomView unchecked. The labels are owned by their superviews and held weakly here, hence the
 * lock before each use. Taps leave through goodsDetialBlock and goodsDeleteBlock.
 */
#include "src/orders/list/TLBaoGuoView.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISwipeGestureRecognizer.h"

TULO_REGISTER_CLASS(TLBaoGuoView)

namespace {

// Package pictures: 60 points square, 72 apart, in a strip 288 wide that does not scroll.
constexpr double packagePictureSide = 60;
// A 60-point picture plus a 12-point gap. Pictures start at 0, 72, 144 and 216; a fifth starts at
// 288, exactly the strip's width, so it falls outside the visible part.
constexpr double packagePicturePitch = 72;
constexpr double packageStripWidth = 288;
// Shared by the goods area and the grey backing behind it, so that the area covers the backing
// completely while it is at rest.
constexpr double packageGoodsHeight = 90;

// Gives the width needed to right-align a text by hand. The font passed in has to be the one the
// label draws with, otherwise the text is cut or the margin drifts.
CGSize packageTextSize(const std::string& text, const Ref<UIFont>& font)
{
    return OrderDetailLayout::measure(text, font, OrderDetailLayout::unlimited);
}

}

Ref<UIImageView> TLBaoGuoView::lineWithFrame(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    line->setImage(UIImage::imageNamed("line"));
    return line;
}

// The caller has to add the label to a superview before dropping the returned reference, since the
// fields of this class hold labels weakly. Bold text, colour and right alignment are set by the
// caller afterwards.
Ref<UILabel> TLBaoGuoView::createLabelWith(const std::string& text, double fontSize, const CGRect& frame)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextAlignment(NSTextAlignment::Left);
    return label;
}

// The frame is left at zero, so the label stays invisible until the caller gives it one.
// TLDSHViewCell builds its header labels through this too and then replaces the 14-point font.
Ref<UILabel> TLBaoGuoView::generateItemLabelWithtextColor(const Ref<UIColor>& color)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectZero);
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextAlignment(NSTextAlignment::Left);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(color);
    return label;
}

void TLBaoGuoView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    auto protectedSelf = self<TLBaoGuoView>();
    double width = ControlStyle::screenWidth();

    auto title = createLabelWith("", 14, CGRectMake(15, 0, 45, 15));
    title->setFont(UIFont::boldSystemFontOfSize(14));
    addSubview(title);
    baoGuo = title;
    // The title ends at 60, so this caption runs from 65 to 135. The number label beside it keeps
    // a zero frame until layoutSubviews derives one from the caption.
    auto caption = createLabelWith("配送单号:", 14, CGRectMake(CGRectGetMaxX(title->frame()) + 5, 0, 70, 15));
    addSubview(caption);
    danHao = caption;
    auto number = createLabelWith("", 14, CGRectZero);
    addSubview(number);
    dhID = number;
    auto status = createLabelWith("", 14, CGRectMake(width - 150, 0, 135, 15));
    status->setTextColor(ControlStyle::red());
    status->setTextAlignment(NSTextAlignment::Right);
    addSubview(status);
    orderStatus = status;

    // The bordered card: 25 points down and 200 high, which fills a block of
    // TLDSHViewCell::blockHeight, 225. Inside it the goods take 0 to 90, the amount row 90 to
    // 142.5 and the action bar 140 to 197.
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRectMake(15, 25, width - 30, 200));
    box->setBackgroundColor(UIColor::whiteColor());
    addSubview(box);
    DetialView = box;
    double boxWidth = width - 30;
    double boxHeight = 200;
    // Grey backing that shows where the goods area has slid away. It is added first so that it
    // lies beneath the delete control and the area.
    auto under = std::make_shared<UIView>();
    under->initWithFrame(CGRectMake(0, 0, boxWidth, packageGoodsHeight));
    under->setBackgroundColor(ControlStyle::lightGrey());
    box->addSubview(under);
    auto area = std::make_shared<UIView>();
    area->initWithFrame(CGRectMake(0, 0, boxWidth, packageGoodsHeight));
    area->setBackgroundColor(UIColor::whiteColor());
    box->addSubview(area);
    goodsView = area;

    // Two recognizers share one handler, which tells them apart by their direction. The right one
    // stays enabled; the left one is kept in a field because showPackage switches it on or off for
    // each package.
    auto right = std::make_shared<UISwipeGestureRecognizer>();
    right->initWithTarget(protectedSelf, &TLBaoGuoView::handleSwipeFrom);
    right->direction = UISwipeGestureRecognizerDirectionRight;
    area->addGestureRecognizer(right);
    recognizer = std::make_shared<UISwipeGestureRecognizer>();
    recognizer->initWithTarget(protectedSelf, &TLBaoGuoView::handleSwipeFrom);
    recognizer->direction = UISwipeGestureRecognizerDirectionLeft;
    area->addGestureRecognizer(recognizer);

    auto strip = std::make_shared<UIScrollView>();
    strip->initWithFrame(CGRectMake(10, 15, packageStripWidth, packagePictureSide));
    strip->setBackgroundColor(UIColor::clearColor());
    strip->scrollEnabled = false;
    area->addSubview(strip);
    goodsScrollView = strip;
    goodsImage = TLBButton::getWithFrame(CGRectMake(10, 15, packagePictureSide, packagePictureSide));
    // Hidden until showGoods finds exactly one product.
    goodsImage->setHidden(true);
    goodsImage->layer()->borderWidth = 1;
    goodsImage->layer()->borderColor = ControlStyle::rgbColor(0, 0, 0, 0.1);
    goodsImage->addTarget(protectedSelf, &TLBaoGuoView::goodDetialBtnClick, UIControlEvents::TouchUpInside);
    area->addSubview(goodsImage);
    auto name = std::make_shared<UILabel>();
    // Starts at 80, 10 points right of the picture's edge at 70. On a 320-point screen the width
    // is 157, so the name ends at 237 in a card 290 wide.
    name->initWithFrame(CGRectMake(CGRectGetMaxX(goodsImage->frame()) + 10, 22, width - 78 - 85, 40));
    name->setFont(UIFont::systemFontOfSize(12));
    name->setTextColor(ControlStyle::darkGrey());
    name->setBackgroundColor(UIColor::clearColor());
    name->numberOfLines = 2;
    name->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    area->addSubview(name);
    goodsName = name;

    box->addSubview(lineWithFrame(CGRectMake(10, 90, boxWidth - 20, 1)));
    box->addSubview(lineWithFrame(CGRectMake(10, 141.5, boxWidth - 20, 1)));
    box->addSubview(lineWithFrame(CGRectMake(0, 1, boxWidth, 1)));
    box->addSubview(lineWithFrame(CGRectMake(0, boxHeight - 2, boxWidth, 1)));
    // The side borders are plain views added after the goods area, so they stay drawn over it
    // while it slides.
    for (auto x : { 0.0, boxWidth }) {
        auto border = std::make_shared<UIView>();
        border->initWithFrame(CGRectMake(x, 1, 1, x == 0 ? boxHeight - 2 : boxHeight - 2.5));
        border->setBackgroundColor(ControlStyle::midGrey());
        box->addSubview(border);
    }

    // The labels in this row are placed relative to it, not to the card: showAmount puts the
    // amount at y 12 and layoutSubviews puts the time at y 30.
    auto amountRow = std::make_shared<UIView>();
    amountRow->initWithFrame(CGRectMake(0, 90, boxWidth, 52.5));
    amountRow->setBackgroundColor(UIColor::clearColor());
    box->addSubview(amountRow);
    auto amount = createLabelWith("", 13, CGRectZero);
    amount->setFont(UIFont::boldSystemFontOfSize(13));
    amountRow->addSubview(amount);
    money = amount;
    auto amountCaption = createLabelWith("订单金额:", 12, CGRectZero);
    amountCaption->setBackgroundColor(UIColor::clearColor());
    amountCaption->setTextColor(ControlStyle::midGrey());
    amountRow->addSubview(amountCaption);
    orderMoney = amountCaption;
    auto time = createLabelWith("", 12, CGRectZero);
    time->setTextColor(ControlStyle::midGrey());
    amountRow->addSubview(time);
    orderTimeLabel = time;

    auto remove = std::make_shared<UIButton>();
    // The left edge matches the slide. On a 320-point screen the card is 290 wide; shifted by
    // deleteShift, -70, the goods area ends at 220, which is width - 100, where this button
    // begins.
    remove->initWithFrame(CGRectMake(width - 100, 10, 50, 50));
    remove->setImage(UIImage::imageNamed("icon_shanchu"), UIControlState::Normal);
    remove->addTarget(protectedSelf, &TLBaoGuoView::deleteBtnClick, UIControlEvents::TouchUpInside);
    // Below the goods area but above the grey backing: at rest the white area hides the button and
    // takes the touches, and only the slide makes it reachable.
    box->insertSubviewBelowSubview(remove, area);
    deleteBtn = remove;
    auto removeCaption = createLabelWith("不要了", 12, CGRectMake(width - 90, 47, 50, 20));
    box->insertSubviewBelowSubview(removeCaption, area);

    bottomView = std::make_shared<TLOrderBottomMenu>();
    bottomView->initWithFrame(CGRectMake(0, 140, boxWidth, 57));
    bottomView->setBackgroundColor(UIColor::clearColor());
    box->addSubview(bottomView);
}

void TLBaoGuoView::layoutSubviews()
{
    UIView::layoutSubviews();
    auto caption = danHao.lock();
    // Begins 2 points inside the caption's right edge, at 133, and takes the rest of the screen
    // width.
    if (auto number = dhID.lock(); number && caption) {
        double x = CGRectGetMaxX(caption->frame()) - 2;
        number->setFrame(CGRectMake(x, 0, ControlStyle::screenWidth() - x, 15));
    }
    // The time is right-aligned by its measured width, so it has to be placed again whenever the
    // text changes; setModel and setModelTrash request that. With a 150-point text on a 320-point
    // screen x is 125 and the text ends at 275, 15 short of the card's edge.
    if (auto time = orderTimeLabel.lock()) {
        auto size = packageTextSize(time->text(), UIFont::systemFontOfSize(12));
        time->setFrame(CGRectMake(ControlStyle::screenWidth() - 30 - size.width - 15, 30, size.width, size.height));
    }
}

void TLBaoGuoView::setBaoGuoNum(int number) { baoGuoNum = number; }

// The number of goods picks the layout: none hides everything, one shows the large picture with
// its name, two or more show the strip. The three setHidden calls keep these layouts exclusive
// when the view is filled again.
void TLBaoGuoView::showGoods(const std::vector<Goods>& goods)
{
    auto name = goodsName.lock();
    auto strip = goodsScrollView.lock();
    auto area = goodsView.lock();
    if (!name || !strip || !area)
        return;
    // The transparent button from an earlier single product lies above the strip in the goods
    // area. Left in place, it would take taps meant for the pictures, and another would pile up
    // with each refill.
    if (auto old = _nameButton.lock())
        old->removeFromSuperview();
    // A copy of the list, so that removing pictures does not change the sequence being walked.
    auto pictures = strip->subviews();
    for (auto& picture : pictures)
        picture->removeFromSuperview();
    name->setHidden(goods.size() != 1);
    goodsImage->setHidden(goods.size() != 1);
    strip->setHidden(goods.size() < 2);
    if (goods.empty()) {
        name->setText("");
        return;
    }
    auto protectedSelf = self<TLBaoGuoView>();
    if (goods.size() == 1) {
        name->setText(goods.front().name);
        if (!goods.front().imageURL.empty())
            goodsImage->setImageURL(goods.front().imageURL);
        // A label does not react to taps by default, so a transparent button of the same frame
        // covers the name and leads to the same handler as the picture.
        auto nameButton = std::make_shared<UIButton>();
        nameButton->initWithFrame(name->frame());
        nameButton->setBackgroundColor(UIColor::clearColor());
        nameButton->addTarget(protectedSelf, &TLBaoGuoView::goodDetialBtnClick, UIControlEvents::TouchUpInside);
        area->addSubview(nameButton);
        _nameButton = nameButton;
        return;
    }
    strip->scrollEnabled = false;
    // A product without an image address still gets its bordered square, so the later ones keep
    // their places. The pictures share one handler and goodsDetialBlock takes no argument, so the
    // owner is not told which picture was tapped.
    for (std::size_t index = 0; index < goods.size(); ++index) {
        auto picture = TLBButton::getWithFrame(
            CGRectMake(packagePicturePitch * static_cast<double>(index), 0, packagePictureSide, packagePictureSide));
        picture->layer()->borderWidth = 1;
        picture->layer()->borderColor = ControlStyle::midGrey();
        picture->addTarget(protectedSelf, &TLBaoGuoView::goodDetialBtnClick, UIControlEvents::TouchUpInside);
        if (!goods[index].imageURL.empty())
            picture->setImageURL(goods[index].imageURL);
        strip->addSubview(picture);
    }
}

// Places the amount against the right margin and the caption directly to its left. On a 320-point
// screen, with the amount 50 wide and the caption 54, the amount starts at 225 and the caption at
// 171, ending at 225.
void TLBaoGuoView::showAmount(const std::string& amount)
{
    auto label = money.lock();
    auto caption = orderMoney.lock();
    if (!label || !caption)
        return;
    double boxWidth = ControlStyle::screenWidth() - 30;
    label->setText("￥" + amount);
    // Bold 13 repeats the font initWithFrame gave this label; change both together.
    auto size = packageTextSize(label->text(), UIFont::boldSystemFontOfSize(13));
    label->setFrame(CGRectMake(boxWidth - size.width - 15, 12, size.width, size.height));
    auto captionSize = packageTextSize(caption->text(), UIFont::systemFontOfSize(12));
    caption->setFrame(
        CGRectMake(boxWidth - captionSize.width - 15 - size.width, 12, captionSize.width, captionSize.height));
}

void TLBaoGuoView::showPackage(
    const std::string& deliveryNumber, bool canSlide, const std::vector<Goods>& goods, const std::string& amount)
{
    // Slides the goods back at once, without animation, so a new package does not appear with the
    // delete control of the previous one still uncovered.
    moveGoods(0);
    if (auto title = baoGuo.lock())
        title->setText("包裹" + std::to_string(baoGuoNum));
    if (auto number = dhID.lock())
        number->setText(deliveryNumber);
    // Only the opening swipe depends on the permission.
    recognizer->setEnabled(canSlide);
    showGoods(goods);
    showAmount(amount);
}

// A null ship is accepted: the texts become empty, the goods list is empty and the slide is
// disabled. Deleting needs the flag to be exactly "Y".
void TLBaoGuoView::setModelShip(const Ref<TLShip>& ship)
{
    modelShip = ship;
    if (auto status = orderStatus.lock())
        status->setText(ship ? ship->shipStatus : std::string());
    std::vector<Goods> goods;
    if (ship) {
        // A null product becomes a blank entry instead of being skipped, because the count decides
        // the layout: one real and one null product still give a strip of two squares.
        for (auto& product : ship->shipProducts)
            goods.push_back(
                { product ? product->prodName : std::string(), product ? product->imageurl : std::string() });
    }
    showPackage(ship ? ship->shipId : std::string(), ship && ship->isCanBedelete == "Y", goods,
        ship ? ship->shipamout : std::string());
    bottomView->setModelShip(ship);
}

// Supplies what belongs to the whole order, so it complements setModelShip and leaves the goods,
// number and amount alone.
void TLBaoGuoView::setModel(const Ref<TLOrderListBaseModel>& order)
{
    model = order;
    if (auto time = orderTimeLabel.lock())
        time->setText("下单时间：" + (order ? order->submitTime : std::string()));
    setNeedsLayout();
}

// The group brings no status text to the label; for a package in the bin that comes from the
// order, in setModelTrash, so both setters are needed to fill the block.
void TLBaoGuoView::setModelTrashShipGroup(const Ref<TLShipGroup>& group)
{
    modelTrashShipGroup = group;
    std::vector<Goods> goods;
    if (group) {
        for (auto& product : group->products)
            goods.push_back({ product ? product->name : std::string(), product ? product->imgUrl : std::string() });
    }
    // A package in the bin never slides.
    showPackage(group ? group->shippingGroupId : std::string(), false, goods, group ? group->shipPrice : std::string());
    bottomView->setModelTrashShipGroup(group);
}

void TLBaoGuoView::setModelTrash(const Ref<TLHSZOrderListModel>& order)
{
    modelTrash = order;
    if (auto time = orderTimeLabel.lock())
        time->setText("下单时间：" + (order ? order->submitedTime : std::string()));
    if (auto status = orderStatus.lock())
        status->setText(order ? order->orderState : std::string());
    setNeedsLayout();
}

// The block is copied before the call, so a handler that assigns a new goodsDetialBlock does not
// destroy the function that is running. The strong reference keeps the view alive if the handler
// drops the block from its cell. deleteBtnClick works the same way.
void TLBaoGuoView::goodDetialBtnClick(UIControl&)
{
    auto protectedSelf = self<TLBaoGuoView>();
    if (auto block = goodsDetialBlock)
        block();
}

void TLBaoGuoView::deleteBtnClick(UIControl&)
{
    auto protectedSelf = self<TLBaoGuoView>();
    if (auto block = goodsDeleteBlock)
        block();
}

void TLBaoGuoView::moveGoods(double x)
{
    if (auto area = goodsView.lock())
        area->setTransform(x == 0 ? CGAffineTransformIdentity : CGAffineTransformMakeTranslation(x, 0));
}

void TLBaoGuoView::handleSwipeFrom(UIGestureRecognizer& sender)
{
    auto* swipe = dynamic_cast<UISwipeGestureRecognizer*>(&sender);
    auto area = goodsView.lock();
    if (!swipe || !area)
        return;
    // Both targets are absolute offsets, so a second left swipe leaves the goods at -70 instead of
    // moving them further.
    auto transform = swipe->direction == UISwipeGestureRecognizerDirectionLeft
        ? CGAffineTransformMakeTranslation(deleteShift, 0)
        : CGAffineTransformIdentity;
    // The closure holds the area strongly, so it exists for as long as the animation needs it.
    UIView::animateWithDuration(swipeSeconds, [area, transform] { area->setTransform(transform); });
}
