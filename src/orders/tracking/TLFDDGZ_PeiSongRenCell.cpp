/*
 * Shows who delivers a shipment and offers two buttons for ringing that person. The fixed views
 * are built once, when the cell is initialised, and setupCell later moves and refills them, so a
 * reused cell keeps its views. Name and number are laid out from left to right by measured width.
 * Both buttons store the number under "tag" in their parameters and share phoneCall, which passes
 * it to DDXQBlock.
 */
#include "src/orders/tracking/TLFDDGZ_PeiSongRenCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFDDGZ_PeiSongRenCell, TULO_CLASS_METHOD("getCellHeight:", [](const Values& arguments) {
    return Value(TLFDDGZ_PeiSongRenCell::getCellHeight(arguments.empty() ? Json() : arguments[0].jsonOr(Json())));
}))

double TLFDDGZ_PeiSongRenCell::getCellHeight(const Json& data)
{
    // The 62 points include the 10 of the grey band at the bottom, so the content has 52.
    return JsonField::text(data, "deliveryStaffPhone").empty() ? 0 : 62;
}

void TLFDDGZ_PeiSongRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFTableViewCell::initWithStyle(style, reuseIdentifier);
    // Must come before any setupCell, which uses the avatar, the name label and both buttons
    // without checking them for null.
    setupView();
}

void TLFDDGZ_PeiSongRenCell::setupView()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    imgvHead = TLBImageView::getTypeI30WithFrame(CGRectMake(15, 6, 40, 40));
    imgvHead->setImage(UIImage::imageNamed("ic_touxiang.png"));
    contentView()->addSubview(imgvHead);
    // 15 + 40 + 12 = 67, the left edge of both the caption and the name.
    double captionX = CGRectGetMaxX(imgvHead->frame()) + 12;
    auto captionSize = measureCeil("派送员", systemFont(12), unlimited, 20);
    _caption = label(CGRectMake(captionX, 10, captionSize.width, 20), "派送员", rgb(153, 153, 153), 12);
    contentView()->addSubview(_caption);
    // The name's line keeps above the grey band that ends the cell: the band is the gap before the next section.
    labSender = label(CGRectMake(captionX, CGRectGetMaxY(_caption->frame()) + 2, 100, 20), {}, rgb(51, 51, 51), 15);
    contentView()->addSubview(labSender);
    TLBControlAction call { self<TLFDDGZ_PeiSongRenCell>(), &TLFDDGZ_PeiSongRenCell::phoneCall };
    // Its frame stays empty until setupCell knows how wide the name and the number are.
    btnPhone = TLBButton::getWithFrame(CGRectZero, call);
    btnPhone->setTitleColor(rgb(25, 126, 231), UIControlState::Normal);
    btnPhone->titleLabel()->setFont(systemFont(15));
    contentView()->addSubview(btnPhone);
    btnCall = TLBButton::getWithFrame(CGRectMake(width - 45, 38, 30, 30), call);
    btnCall->setNorImg(UIImage::imageNamed("ic_wuliu_phone.png"));
    contentView()->addSubview(btnCall);
}

void TLFDDGZ_PeiSongRenCell::setupCell(const Json& data, double height)
{
    if (!data.is_object() || data.empty() || height == 0)
        return;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // Created on the first fill and kept. Its position can stay as it is because getCellHeight
    // gives no height but 62 to a row that is shown.
    if (!viewHui) {
        viewHui = plainView(CGRectMake(0, height - 10, width, 10), rgb(242, 242, 242));
        contentView()->addSubview(viewHui);
    }
    // The avatar and the call button are centred in the space above the band. For a height of 62
    // the middle is 26, which puts the avatar at y 6 and the button at 11, in place of the 38 it
    // was built with.
    double middle = (height - 10) / 2;
    auto head = imgvHead->frame();
    head.origin.y = middle - head.size.height / 2;
    imgvHead->setFrame(head);
    auto call = btnCall->frame();
    call.origin.y = middle - call.size.height / 2;
    btnCall->setFrame(call);

    auto name = JsonField::text(data, "deliveryStaffName");
    auto nameFrame = labSender->frame();
    // The name's width decides where the number starts: a name 45 wide ends at 112, and the number
    // begins at 122.
    nameFrame.size.width = measureCeil(name, systemFont(15), width - nameFrame.origin.x, 20).width;
    labSender->setFrame(nameFrame);
    labSender->setText(name);

    auto number = JsonField::text(data, "deliveryStaffPhone");
    double numberX = CGRectGetMaxX(nameFrame) + 10;
    double numberWidth = std::ceil(measure(number, systemFont(15), unlimited, 20).width);
    btnPhone->setFrame(CGRectMake(numberX, nameFrame.origin.y, numberWidth, nameFrame.size.height));
    btnPhone->setTitle(number, UIControlState::Normal);
    // Both tags are rewritten on each fill, so a reused cell does not ring the previous person.
    btnPhone->mdicParam() = Json { { "tag", number } };
    btnCall->mdicParam() = Json { { "tag", number } };
}

void TLFDDGZ_PeiSongRenCell::phoneCall(TLBButton& sender)
{
    // Keeps the cell alive while the block runs; without a block the tap has no effect.
    auto protectedSelf = self<TLFDDGZ_PeiSongRenCell>();
    if (DDXQBlock)
        DDXQBlock(Value(Json(JsonField::text(sender.mdicParam(), "tag"))));
}
