/*
 * Builds one reservation row and fills it from a model. The subviews are created once, in
 * initWithStyle, and setModel rewrites the same labels, picture and button whenever the cell is
 * given another reservation. The state text, colours and button come from lookOf, which depends
 * only on the two state strings; the screen calls the same function when the button is pressed, so
 * the title and the action follow one table. The press reaches the screen through the weak `vc`,
 * together with the model last set.
 */
#include "src/account/history/TLMyYuYueCell.h"

#include "src/account/history/TLMyYuYueModel.h"
#include "src/account/history/TLMyYuYueVC.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLMyYuYueCell)

namespace {

// Reads the leading decimal number, so "12ab" gives 12. Empty text, or text with no number in
// front, gives 0, a value that lookOf tests for in neither state.
long integerOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

Ref<UILabel> label(const CGRect& frame, double size, const Ref<UIColor>& colour)
{
    auto made = std::make_shared<UILabel>();
    made->initWithFrame(frame);
    made->setFont(UIFont::systemFontOfSize(size));
    made->setTextColor(colour);
    made->setBackgroundColor(UIColor::clearColor());
    return made;
}

}

// The order of the tests decides the result. User "2" is tested before sale "3", so the pair
// "2","3" reads as bought and leads to the order, while "1","3" falls through to ended and leads
// to the goods page.
TLMyYuYueCell::StateLook TLMyYuYueCell::lookOf(const std::string& userReserveState, const std::string& reserveState)
{
    long user = integerOf(userReserveState);
    long sale = integerOf(reserveState);
    StateLook look;
    look.matched = true;
    look.buttonImage = "myTulo_yuYue_normal_btn.png";
    if (user == 1 && sale == 1) {
        look.stateText = "预约中";
        look.stateColour = TLBExtension::tlColorWithHexString("#2a8c01");
        look.startTimeColour = look.stateColour;
        look.buttonTitle = "等待开抢";
        // `action` stays None here: the grey button is shown, but pressing it does nothing until
        // the sale state changes.
        look.buttonImage = "myTulo_yuYue_gray_btn.png";
    } else if (user == 1 && sale == 2) {
        look.stateText = "抢购中";
        look.stateColour = ControlStyle::rgbColor(199, 0, 0);
        look.startTimeColour = look.stateColour;
        look.buttonTitle = "立即抢购";
        look.action = Action::AddToCart;
    } else if (user == 2) {
        look.stateText = "抢购成功";
        look.stateColour = ControlStyle::rgbColor(51, 51, 51);
        look.startTimeColour = ControlStyle::rgbColor(153, 153, 153);
        look.buttonTitle = "查看订单";
        look.action = Action::OrderDetail;
    } else if (sale == 3) {
        look.stateText = "已结束";
        look.stateColour = ControlStyle::rgbColor(153, 153, 153);
        look.startTimeColour = look.stateColour;
        look.buttonTitle = "查看商品";
        look.action = Action::GoodsPage;
    } else {
        // Returns a fresh value instead of `look`, whose `matched` and image were already filled
        // in before the tests.
        return StateLook();
    }
    return look;
}

// The fixed locale keeps the digits and month rules independent of the device's language. For
// example, 86400 gives "1970-01-02 00:00" on a device set to UTC.
std::string TLMyYuYueCell::changeDateFormatter(long long seconds)
{
    NSDateFormatter formatter;
    formatter.setLocale("en_US");
    formatter.setDateFormat("yyyy-MM-dd HH:mm");
    return formatter.stringFromDate(NSDate::dateWithTimeIntervalSince1970(static_cast<double>(seconds)));
}

void TLMyYuYueCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    headImageView = TLBImageView::getWithFrame(CGRectMake(10, 10, 60, 60));
    headImageView->setIsShowPlaceholderImg(true);
    contentView()->addSubview(headImageView);
    auto reserveCaption = label(CGRectMake(80, 15, 65, 30), 12, grey);
    reserveCaption->setText("预约时间：");
    contentView()->addSubview(reserveCaption);
    // Starts where the 65-point caption ends (80 + 65 = 145) and stops at the arrow: on a
    // 320-point screen it is 140 wide and ends at 285, which is the arrow's left edge.
    yuYueDateLabel = label(CGRectMake(145, 15, width - 180, 30), 12, grey);
    contentView()->addSubview(yuYueDateLabel);
    auto startCaption = label(CGRectMake(80, 35, 65, 30), 12, grey);
    startCaption->setText("开抢时间：");
    contentView()->addSubview(startCaption);
    rushBuyDateLabel = label(CGRectMake(145, 35, width - 180, 30), 12, grey);
    contentView()->addSubview(rushBuyDateLabel);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(10, 80, width - 20, 0.5));
    line->setBackgroundColor(ControlStyle::rgbColor(204, 204, 204));
    contentView()->addSubview(line);
    yuYueStateLabel = label(CGRectMake(80, 92, 70, 30), 14, grey);
    contentView()->addSubview(yuYueStateLabel);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 35, 35, 8, 16));
    arrow->setImage(UIImage::imageNamed("goodsDetail_jiantou"));
    contentView()->addSubview(arrow);
    // The title given here is only a starting value; setModel replaces it and the background with
    // those of the state.
    yuYueBtn = TLBButton::getTypeB20WithFrame(CGRectMake(width - 90, 90, 80, 34),
        TLBControlAction { self<TLMyYuYueCell>(), &TLMyYuYueCell::yuYueBtnClicked }, "立即抢购");
    contentView()->addSubview(yuYueBtn);
}

void TLMyYuYueCell::setModel(const Ref<TLMyYuYueModel>& newModel)
{
    // Stored before anything else, so that a press passes on the reservation this row was last
    // given, also after the cell has been reused.
    model = newModel;
    if (!model)
        return;
    headImageView->setImageURL(model->productImagePath);
    yuYueDateLabel->setText(changeDateFormatter(integerOf(model->reserveTime)));
    rushBuyDateLabel->setText(changeDateFormatter(integerOf(model->rushbuyStartTime)));
    auto look = lookOf(model->userReserveState, model->reserveState);
    if (!look.matched)
        return;
    yuYueStateLabel->setText(look.stateText);
    yuYueStateLabel->setTextColor(look.stateColour);
    rushBuyDateLabel->setTextColor(look.startTimeColour);
    yuYueBtn->setTitle(look.buttonTitle, UIControlState::Normal);
    yuYueBtn->setBackgroundImage(UIImage::imageNamed(look.buttonImage), UIControlState::Normal);
}

void TLMyYuYueCell::yuYueBtnClicked(UIControl&)
{
    // The table of the screen holds its cells, so the cell refers back weakly to avoid a cycle.
    // Once the screen is gone the lock fails and the press is dropped.
    if (auto screen = vc.lock())
        screen->yuYueButtonClicked(model);
}
