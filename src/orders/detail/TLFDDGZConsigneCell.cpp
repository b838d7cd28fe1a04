/*
 * Lays out the consignee row of an order in one of two forms and works out beforehand how high it
 * must be. getCellHeightModel measures the texts against the screen width without needing a cell;
 * setupCellModel expects that height, clears the row and picks the pick-up or the delivery layout
 * by the delivery kind. Both layouts share the label members of a reused cell and end the name
 * line through placeMobileLabel, which hangs the masked number on the finished name label. A
 * telephone number tapped in the store text leaves through DDXQBlock.
 */
#include "src/orders/detail/TLFDDGZConsigneCell.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLFDDXQTool.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

// Makes the height callable by selector name; a call without arguments counts as a null model and
// answers 0.
TULO_REGISTER_CLASS(TLFDDGZConsigneCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFDDGZConsigneCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

namespace {

// The two numbers belong to different fields: 3 is compared with deliveryKind(), 82 with
// orderKind().
constexpr long long consigneePickUpKind = 3;
constexpr long long consigneePrepaidCardKind = 82;

Ref<UIColor> consigneeDark() { return OrderDetailLayout::rgb(51, 51, 51); }
Ref<UIColor> consigneeGrey() { return OrderDetailLayout::rgb(153, 153, 153); }

// The size of the titles of the pick-up layout.
CGSize consigneeTitleSize()
{
    return OrderDetailLayout::measureCeil(
        "用户信息:", OrderDetailLayout::systemFont(13), OrderDetailLayout::screenWidth() - 20);
}

// Resizes the label to its shortened name and keeps its origin. It measures the text and font the
// label holds now, so the text must be set first.
void consigneeCutName(TLBLabel& name)
{
    auto frame = name.frame();
    frame.size = TLFDDXQTool::getSize(name.text(), name.font(), 5, "...");
    name.setFrame(frame);
}

}

// The margins added here repeat the offsets used in initConsignePT and initConsigneMD; a change of
// spacing there has to be made here too.
double TLFDDGZConsigneCell::getCellHeightModel(const Ref<NSObject>& model)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || detail->order().orderKind() == consigneePrepaidCardKind)
        return 0;
    using namespace OrderDetailLayout;
    auto font = systemFont(13);
    double width = screenWidth();
    auto& address = detail->address();
    if (detail->delivery().deliveryKind() != consigneePickUpKind) {
        if (address.address.empty() || address.consignee.empty())
            return 0;
        // 26 is 10 above the name, 6 between name and address and 10 below. The address starts at
        // 37 and keeps 10 free on the right, hence width - 47, the same width the layout uses.
        return measureCeil(address.consignee, font, unlimited, 20).height + 26
            + measureCeil(address.address, font, width - 47).height;
    }
    auto title = consigneeTitleSize();
    auto& head = detail->orderHead();
    // The rows begin 10 down and stand 5 apart, and the remainder is space below. With a title 16
    // high and a store text 32 high the row takes 32 + 30 + 32 + 5 = 99, and 21 more when the code
    // is shown.
    double height = 2 * title.height + 30;
    if (!head.decipheringCode.empty() && JsonDescription::boolValue(head.showDecipheringCode))
        height += title.height + 5;
    return height + measureCeil(detail->delivery().tulostoreaddress, font, width - 15 - title.width).height + 5;
}

void TLFDDGZConsigneCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0)
        return;
    // A reused cell may still show the other layout, and the pick-up layout builds new labels on
    // each call, so without this the old ones would stay underneath.
    removeSubViews();
    if (detail->delivery().deliveryKind() == consigneePickUpKind)
        initConsigneMD(*detail);
    else
        initConsignePT(*detail, height);
}

// Needs labName already placed and cut to size, because the number starts 10 to the right of it: a
// name at 37 that is 40 wide puts the number at 87. The number is shown only in its masked form.
void TLFDDGZConsigneCell::placeMobileLabel(const std::string& mobile)
{
    if (!labMobile)
        labMobile = OrderDetailLayout::label(CGRectZero, {}, consigneeDark(), 13);
    labMobile->setText(PersonalNumberMask::phone(mobile));
    auto name = labName->frame();
    labMobile->setFrame(CGRectMake(CGRectGetMaxX(name) + 10, name.origin.y, 220, name.size.height));
    contentView()->addSubview(labMobile);
}

void TLFDDGZConsigneCell::initConsignePT(const TLDDXQ_JiBenXinXiModel& model, double cellH)
{
    using namespace OrderDetailLayout;
    auto& address = model.address();
    if (!imgv)
        imgv = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("xiangqing_icon_add"));
    // A missing image counts as zero size, which keeps the arithmetic below valid.
    auto icon = imgv->image() ? imgv->image()->size() : CGSizeZero;
    // Centres the icon in the 37 points left of the texts: an icon 17 wide starts at 10.
    imgv->setFrame(CGRectMake((37 - icon.width) / 2, (cellH - icon.height) / 2, icon.width, icon.height));
    contentView()->addSubview(imgv);

    // The labels may come from a pick-up layout of the reused cell: every layout places them afresh.
    if (!labName)
        labName = label(CGRectMake(37, 10, 100, 20), {}, consigneeDark(), 13);
    labName->numberOfLines = 1;
    labName->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    labName->setFrame(CGRectMake(37, 10, 100, 20));
    labName->setText(address.consignee);
    consigneeCutName(*labName);
    contentView()->addSubview(labName);

    placeMobileLabel(address.mobile);

    double width = screenWidth();
    if (!labAddress)
        labAddress = label(CGRectZero, {}, consigneeGrey(), 13);
    labAddress->setTextColor(consigneeGrey());
    labAddress->numberOfLines = 0;
    labAddress->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    // The pick-up layout hides its labAddress; without this the address would stay invisible when
    // such a cell is reused for a delivery.
    labAddress->setHidden(false);
    labAddress->setText(address.address);
    labAddress->setFrame(CGRectMake(37, CGRectGetMaxY(labName->frame()) + 6, width - 47,
        measureCeil(address.address, labAddress->font(), width - 47).height));
    contentView()->addSubview(labAddress);
}

Ref<TLBLabel> TLFDDGZConsigneCell::getLabelWithTitleFrame(
    const CGRect& frame, const std::string& title, const std::string& content)
{
    return OrderDetailLayout::addTitledContent(*contentView(), frame, title, content);
}

void TLFDDGZConsigneCell::initConsigneMD(const TLDDXQ_JiBenXinXiModel& model)
{
    using namespace OrderDetailLayout;
    auto title = consigneeTitleSize();
    auto& head = model.orderHead();
    double width = screenWidth();

    // Replaces labName with a new label, so the one kept from an earlier layout is not reused
    // here. Each row below takes its position from the bottom of the row before, which fixes the
    // order of these steps.
    labName
        = getLabelWithTitleFrame(CGRectMake(10, 10, title.width, title.height), "用户信息:", model.address().consignee);
    labName->numberOfLines = 1;
    labName->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    consigneeCutName(*labName);
    placeMobileLabel(model.address().mobile);

    labTime = getLabelWithTitleFrame(CGRectMake(10, CGRectGetMaxY(labName->frame()) + 5, title.width, title.height),
        "自提时间:", "以收到短信通知为准");

    const auto& store = model.delivery().tulostoreaddress;
    // Serves to draw the title "自提门店:" and to find the frame of the store text. It is then hidden,
    // and labMenDian shows the same text in that frame with links.
    labAddress = getLabelWithTitleFrame(
        CGRectMake(10, CGRectGetMaxY(labTime->frame()) + 5, title.width, title.height), "自提门店:", store);
    labAddress->setHidden(true);

    labMenDian = std::make_shared<AttributedLinkLabel>();
    labMenDian->initWithFrame(labAddress->frame());
    labMenDian->setFont(systemFont(13));
    labMenDian->setTextColor(consigneeDark());
    labMenDian->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    labMenDian->numberOfLines = 0;
    // Equal minimum and maximum pin each line to the font's own line height.
    labMenDian->minimumLineHeight = labMenDian->font()->lineHeight();
    labMenDian->maximumLineHeight = labMenDian->font()->lineHeight();
    labMenDian->verticalAlignment = AttributedLabelVerticalAlignment::Top;
    labMenDian->linkColor = rgb(25, 127, 231);
    labMenDian->setText(store);
    // The link ranges are positions in the store text, so that text is set first. A number that
    // cannot be found in it as written gets no link.
    for (auto& number : TLBExtension::regularPhoneNumber(store)) {
        auto range = Text::rangeOfString(store, number);
        if (range.location != NSNotFound)
            labMenDian->addLinkToPhoneNumber(number, range);
    }
    labMenDian->delegate = std::static_pointer_cast<AttributedLinkLabelDelegate>(self<TLFDDGZConsigneCell>());
    contentView()->addSubview(labMenDian);

    // Drops the label of a former order, so that the member stays null when this order has no
    // code.
    labDecipheringCode = nullptr;
    if (!head.decipheringCode.empty()) {
        labDecipheringCode
            = getLabelWithTitleFrame(CGRectMake(10, CGRectGetMaxY(labMenDian->frame()) + 5, title.width, title.height),
                "电子签收码:", head.decipheringCode);
        auto code = labDecipheringCode->frame();
        double x = CGRectGetMaxX(code) + 5;
        // No member keeps this hint; the removeSubViews call in the next setup is what takes it
        // away.
        contentView()->addSubview(
            label(CGRectMake(x, code.origin.y, width - x, code.size.height), "(用于门店取货)", consigneeDark(), 13));
    }
}

// Passes on the number as it stands in the link, as a JSON text. The local reference keeps the
// cell alive while the block runs, even if the block makes its owner let go of it.
void TLFDDGZConsigneCell::attributedLabelDidSelectLinkWithPhoneNumber(
    AttributedLinkLabel&, const std::string& phoneNumber)
{
    auto protectedSelf = self<TLFDDGZConsigneCell>();
    if (DDXQBlock)
        DDXQBlock(Value(Json(phoneNumber)));
}
