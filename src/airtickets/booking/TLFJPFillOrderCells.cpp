/*
 * Builds and configures the rows of the fill order and insurance screens. Subviews are created in
 * initWithStyle, which must run before any setter, since the setters use the labels and lines
 * without checking them. Setting a kind then fills in titles, frames and visibility, and undoes
 * what a reused row may still show from another kind. Taps and switch changes go the other way:
 * the row locks its weak reference to the screen or delegate, does nothing if that is gone, and
 * otherwise passes the event on.
 */
#include "src/airtickets/booking/TLFJPFillOrderCells.h"

#include "src/airtickets/booking/TLFJPBaoXianVC.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPSelectDengJIRenVC.h"
#include "src/airtickets/booking/TLFJPTianXieOrderVC.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFJPDefaultArrowCell)
TULO_REGISTER_CLASS(TLFJPDefaultSwitchCell)
TULO_REGISTER_CLASS(TLFJPDengJiRenDetailCell)
TULO_REGISTER_CLASS(TLFJPLianXiRenCell)

namespace {

Ref<UIColor> titleColor() { return ControlStyle::rgbColor(51, 51, 51); }
Ref<UIColor> valueColor() { return ControlStyle::rgbColor(153, 153, 153); }

Ref<UIImageView> picture(const CGRect& frame, const char* image)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(image));
    return view;
}

// Starts at the top of the row across the full screen width; callers that need it lower or
// indented set a new frame.
Ref<UIImageView> line() { return picture(CGRectMake(0, 0, ControlStyle::screenWidth(), 1), "line"); }

Ref<UIImageView> arrow() { return picture(CGRectMake(ControlStyle::screenWidth() - 23, 13, 8, 16), "youjiantou.png"); }

}

// MARK: - TLFJPDefaultArrowCell

void TLFJPDefaultArrowCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    typeNameLabel = TLBLabel::getWithFrame(
        CGRectMake(15, 14, 60, 15), "", titleColor(), UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(typeNameLabel);
    labDetail = TLBLabel::getWithFrame(
        CGRectMake(75, 15, width - 105, 15), "", valueColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    contentView()->addSubview(labDetail);
    // Holds the three address lines of kind 3 as a group, so that isYouJiDiZhi can show or hide
    // them with one call. The labels' frames are relative to this view, hence their x of 0.
    detailYouJiView = std::make_shared<UIView>();
    detailYouJiView->initWithFrame(CGRectMake(88, 0, width - 118, 95));
    detailYouJiView->setBackgroundColor(UIColor::clearColor());
    // In this loop offsetY is the running top of the labels, giving 15, 38 and 61.
    offsetY = 15;
    for (auto* label : { &nameLabel, &phoneLabel, &detailDiZhiLabel }) {
        *label = TLBLabel::getWithFrame(CGRectMake(0, offsetY, width - 118, 15), "", valueColor(),
            UIFont::systemFontOfSize(13), NSTextAlignment::Left);
        detailYouJiView->addSubview(*label);
        offsetY += 23;
    }
    // From here on offsetY has another role: it is the y of the bottom line under a full address,
    // the last point of the 95-high detail view. Both applyKind and setAddressDic read it.
    offsetY = 94;
    contentView()->addSubview(detailYouJiView);
    upLineIV = line();
    contentView()->addSubview(upLineIV);
    downLineIV = line();
    contentView()->addSubview(downLineIV);
    arrowIV = arrow();
    contentView()->addSubview(arrowIV);
}

void TLFJPDefaultArrowCell::setTypeName(std::int32_t kind)
{
    typeName = kind;
    applyKind();
}

// Can be run repeatedly, and setTypeName and setModel both do so. Each run rewrites the value text
// of kinds 0 and 1 and the line positions, so a caller's own text in labDetail, or an address from
// setAddressDic, has to be set afterwards. A kind other than 0, 1 or 3 gets an empty title and
// keeps the lines and visibility it had.
void TLFJPDefaultArrowCell::applyKind()
{
    double width = ControlStyle::screenWidth();
    const char* title = typeName == 0 ? "保险" : typeName == 1 ? "邮寄类型" : typeName == 3 ? "邮寄地址" : "";
    typeNameLabel->setText(title);
    // The value label starts where the measured title ends and stops 30 points before the right
    // edge. On a 320-point screen a title 60 wide puts it at x 75 with a width of 215, ending at
    // 290, clear of the arrow at 297. Titles are capped at 150 so that the value keeps some room.
    auto size = typeNameLabel->sizeThatFits(CGSize { 150, 15 });
    double titleWidth = std::min(150.0, size.width);
    typeNameLabel->setFrame(CGRectMake(15, 14, titleWidth, 15));
    labDetail->setFrame(CGRectMake(titleWidth + 15, 15, width - titleWidth - 45, 15));
    // A row that has no height yet is treated as 44 high, which puts the line at 43.
    double bottom = frame().size.height > 0 ? frame().size.height - 1 : 43;
    if (typeName == 0) {
        labDetail->setText("￥20.00x2份");
        upLineIV->setHidden(false);
        upLineIV->setFrame(CGRectMake(0, 0, width, 1));
        downLineIV->setFrame(CGRectMake(0, bottom, width, 1));
        isYouJiDiZhi(false);
    } else if (typeName == 1) {
        labDetail->setText("快递到付");
        upLineIV->setHidden(true);
        downLineIV->setFrame(CGRectMake(15, bottom, width - 15, 1));
        isYouJiDiZhi(false);
    } else if (typeName == 3) {
        upLineIV->setHidden(true);
        downLineIV->setFrame(CGRectMake(0, offsetY, width, 1));
        isYouJiDiZhi(true);
    }
}

void TLFJPDefaultArrowCell::setModel(const Ref<TLFJPTianXieOrderModel>& newModel)
{
    // Setting the same model again is ignored, and a null keeps the previous one, so neither
    // resets the row's texts.
    if (!newModel || newModel == model)
        return;
    model = newModel;
    applyKind();
}

void TLFJPDefaultArrowCell::setAddressDic(const Json& address)
{
    double width = ControlStyle::screenWidth();
    // Without an address the row shrinks to a single 44-point line: the name label carries the
    // prompt, aligned right like a value, and the bottom line moves up from 94 to 43.
    if (!address.is_object()) {
        nameLabel->setText("请选择邮寄地址");
        nameLabel->setTextAlignment(NSTextAlignment::Right);
        phoneLabel->setText("");
        detailDiZhiLabel->setText("");
        auto content = contentView()->frame();
        content.size.height = 44;
        contentView()->setFrame(content);
        downLineIV->setFrame(CGRectMake(0, 43, width, 1));
        return;
    }
    nameLabel->setText(JsonField::text(address, "name"));
    // Restores the left alignment and, below, the line position, which the empty state changes on
    // the same row.
    nameLabel->setTextAlignment(NSTextAlignment::Left);
    phoneLabel->setText(PersonalNumberMask::phone(JsonField::text(address, "mobile")));
    detailDiZhiLabel->setText(JsonField::text(address, "cityName") + JsonField::text(address, "districtName")
        + JsonField::text(address, "townName") + JsonField::text(address, "address"));
    downLineIV->setFrame(CGRectMake(0, offsetY, width, 1));
}

void TLFJPDefaultArrowCell::isYouJiDiZhi(bool showsAddress)
{
    // The address block and the value label share the same space, so exactly one of them is
    // visible.
    detailYouJiView->setHidden(!showsAddress);
    labDetail->setHidden(showsAddress);
}

// MARK: - TLFJPDefaultSwitchCell

void TLFJPDefaultSwitchCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    typeNameLabel = TLBLabel::getWithFrame(
        CGRectMake(15, 14, 110, 15), "", titleColor(), UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(typeNameLabel);
    defaultSwitch = std::make_shared<TLCSwitch>();
    defaultSwitch->initWithFrame(CGRectMake(ControlStyle::screenWidth() - 71, 6, 49, 33));
    defaultSwitch->addTarget(
        self<TLFJPDefaultSwitchCell>(), &TLFJPDefaultSwitchCell::switchChange, UIControlEvents::ValueChanged);
    contentView()->addSubview(defaultSwitch);
    upLineIV = line();
    contentView()->addSubview(upLineIV);
    downLineIV = line();
    downLineIV->setFrame(CGRectMake(0, 43, ControlStyle::screenWidth(), 1));
    contentView()->addSubview(downLineIV);
}

// Shows the owner's current flag on the switch. The owner has to be assigned before this call: for
// kind 0 a missing owner leaves the switch as it was, while for kind 2 it turns the switch off.
void TLFJPDefaultSwitchCell::setTypeName(std::int32_t kind)
{
    typeName = kind;
    double width = ControlStyle::screenWidth();
    if (kind == 0) {
        typeNameLabel->setText("报销凭证");
        defaultSwitch->accessibilityLabel = "报销凭证开关";
        upLineIV->setHidden(false);
        downLineIV->setFrame(CGRectMake(0, 43, width, 1));
        if (auto owner = tianXieOrderVC.lock())
            defaultSwitch->setIsOn(owner->isNeedBaoXiaoPingZheng);
    } else if (kind == 2) {
        typeNameLabel->setText("保险￥20/份");
        defaultSwitch->accessibilityLabel = "保险开关";
        upLineIV->setHidden(true);
        auto owner = baoXianVC.lock();
        bool on = owner && owner->isNeedBaoXian;
        defaultSwitch->setIsOn(on);
        downLineIV->setFrame(CGRectMake(on ? 15 : 0, 43, width - 15, 1));
    }
}

void TLFJPDefaultSwitchCell::switchChange(UIControl&)
{
    // Keeps the row alive until the handler returns, even if the owner's reaction releases it.
    auto protectedSelf = self<TLFJPDefaultSwitchCell>();
    bool on = defaultSwitch->isOn();
    // The fill order takes precedence: while it is set, the insurance screen is not consulted,
    // whatever the kind. The new state is only passed on here, and the owner keeps the flag.
    if (auto owner = tianXieOrderVC.lock()) {
        if (typeName == 0)
            owner->setNeedsReceipt(on);
        return;
    }
    auto insurance = baoXianVC.lock();
    if (!insurance || typeName != 2)
        return;
    insurance->setIsNeedBaoXian(on);
}

// MARK: - TLFJPDengJiRenDetailCell

void TLFJPDengJiRenDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    nameLabel = TLBLabel::getWithFrame(
        CGRectMake(45, 7, width - 75, 13), "", titleColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    contentView()->addSubview(nameLabel);
    IDCardLabel = TLBLabel::getWithFrame(
        CGRectMake(45, 24, width - 93, 15), "", valueColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    contentView()->addSubview(IDCardLabel);
    contentView()->addSubview(picture(CGRectMake(15, 12, 19, 19), "dengjiren_delete"));
    auto remove = UIButton::buttonWithType(UIButtonType::Custom);
    // The tap area is larger than the 19-point icon beneath it, covering x 0 to 40 around the
    // picture at 15 to 34. It is a separate button, so a tap there is not a tap on the row.
    remove->setFrame(CGRectMake(0, 0, 40, 45));
    remove->accessibilityLabel = "删除登机人";
    remove->addTarget(
        self<TLFJPDengJiRenDetailCell>(), &TLFJPDengJiRenDetailCell::deleteBtnClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(remove);
    contentView()->addSubview(arrow());
    auto bottom = line();
    bottom->setFrame(CGRectMake(15, 43, width - 15, 1));
    contentView()->addSubview(bottom);
}

// A null passenger clears both labels, so a reused row does not keep the previous person's data.
// The certificate number passes through PersonalNumberMask::identity before it is shown.
void TLFJPDengJiRenDetailCell::writeNewValueToCell(const Ref<TLFJPDengJiRenModel>& passenger)
{
    nameLabel->setText(passenger ? passenger->certName : std::string());
    IDCardLabel->setText(passenger ? TLFJPDengJiRenModel::certTypeText(passenger->certType) + "   "
                + PersonalNumberMask::identity(passenger->certNum)
                                   : std::string());
}

void TLFJPDengJiRenDetailCell::deleteBtnClicked(UIControl&)
{
    auto protectedSelf = self<TLFJPDengJiRenDetailCell>();
    auto owner = tianXieOrderVC.lock();
    if (!owner || !owner->tableView())
        return;
    // The row number is looked up at the moment of the tap, because deleting a passenger shifts
    // the rows below it and a stored index would then point at someone else. A cell that the table
    // no longer places has no index path, and the tap is dropped.
    if (auto indexPath = owner->tableView()->indexPathForCell(*this))
        owner->deleteBtnClicked(indexPath->row());
}

// MARK: - TLFJPLianXiRenCell

void TLFJPLianXiRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    typeNameLabel = TLBLabel::getWithFrame(
        CGRectMake(15, 14, width - 60, 15), "", titleColor(), UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(typeNameLabel);
    lianXiRenTF = std::make_shared<UITextField>();
    // The field ends where the action button begins: on a 320-point screen it spans 70 to 275, and
    // the button 275 to 320.
    lianXiRenTF->initWithFrame(CGRectMake(70, 12, width - 115, 20));
    lianXiRenTF->setPlaceholder("请输入或选择手机号码");
    lianXiRenTF->returnKeyType = UIReturnKeyType::Done;
    lianXiRenTF->setFont(UIFont::systemFontOfSize(13));
    lianXiRenTF->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    lianXiRenTF->tag = phoneFieldTag;
    contentView()->addSubview(lianXiRenTF);
    actionIV = picture(CGRectMake(width - 35, 12, 21, 21), "add_gray");
    contentView()->addSubview(actionIV);
    actionBtn = UIButton::buttonWithType(UIButtonType::Custom);
    actionBtn->setFrame(CGRectMake(width - 45, 0, 45, 44));
    actionBtn->addTarget(
        self<TLFJPLianXiRenCell>(), &TLFJPLianXiRenCell::actionBtnClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(actionBtn);
    lineIV = line();
    contentView()->addSubview(lineIV);
}

// Switches the row between header and contact. An unknown kind returns before typeName is stored,
// so the row keeps its former look and the matching tap behaviour.
void TLFJPLianXiRenCell::setTypeName(std::int32_t kind)
{
    double width = ControlStyle::screenWidth();
    if (kind == 0) {
        typeNameLabel->setText("登机人");
        typeNameLabel->setFrame(CGRectMake(15, 14, width - 60, 15));
        lianXiRenTF->setHidden(true);
        actionIV->setImage(UIImage::imageNamed("add_gray"));
        actionBtn->accessibilityLabel = "添加登机人";
        lineIV->setFrame(CGRectMake(15, 43, width - 15, 1));
    } else if (kind == 1) {
        typeNameLabel->setText("联系人");
        // Narrow enough to end at 60, before the phone field at 70; the header kind hides that
        // field and takes the full width for its counts.
        typeNameLabel->setFrame(CGRectMake(15, 14, 45, 15));
        lianXiRenTF->setHidden(false);
        actionIV->setImage(UIImage::imageNamed("lianxiren_gray"));
        actionBtn->accessibilityLabel = "通讯录";
        lineIV->setFrame(CGRectMake(0, 43, width, 1));
    } else {
        return;
    }
    typeName = kind;
}

// Meant for kind 0 and called after setTypeName, which would overwrite the counts with the bare
// title. Null entries and other age classes are not counted: classes 1, 1, 2 and 3 give "登机人
// (成人x2 儿童x2)". With nobody to count, the brackets are left out.
void TLFJPLianXiRenCell::getDJRCountInf(const std::vector<Ref<TLFJPDengJiRenModel>>& passengers)
{
    long adults = std::count_if(passengers.begin(), passengers.end(),
        [](const auto& passenger) { return passenger && passenger->ageType == 1; });
    long children = std::count_if(passengers.begin(), passengers.end(),
        [](const auto& passenger) { return passenger && (passenger->ageType == 2 || passenger->ageType == 3); });
    std::string title = "登机人  ";
    if (adults || children) {
        std::string counts;
        if (adults)
            counts = "成人x" + std::to_string(adults);
        // The leading space separates the two counts, so it is added only when adults come first.
        if (children)
            counts += (adults ? " 儿童x" : "儿童x") + std::to_string(children);
        title += "(" + counts + ")";
    }
    typeNameLabel->setText(title);
}

void TLFJPLianXiRenCell::actionBtnClicked(UIControl&)
{
    auto protectedSelf = self<TLFJPLianXiRenCell>();
    auto screen = yuDingMsgVC.lock();
    if (!screen)
        return;
    // The contact kind asks the screen by selector and does nothing if the screen does not respond
    // to it; any other kind goes on to the picker.
    if (typeName == 1) {
        if (screen->respondsToSelector("lianXinRenBtnClicked:"))
            screen->performSelector("lianXinRenBtnClicked:", { Value(std::static_pointer_cast<NSObject>(actionBtn)) });
        return;
    }
    auto picker = std::make_shared<TLFJPSelectDengJIRenVC>();
    auto owner = delegate.lock();
    // Hands the picker the passengers already chosen, so that it starts from the present
    // selection.
    if (owner)
        picker->selectArrayOut = owner->getDengJiRenList();
    // The picker may outlive this row, so its callback holds the row weakly. The delegate is
    // looked up when the choice arrives, and if the row or the delegate is gone by then, the
    // choice is dropped.
    WeakRef<TLFJPLianXiRenCell> weakSelf = self<TLFJPLianXiRenCell>();
    picker->selectDengJiRenBlock = [weakSelf](const std::vector<Ref<TLFJPDengJiRenModel>>& chosen) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto receiver = strongSelf->delegate.lock())
            receiver->DengJiRenSelectArray(chosen);
    };
    if (auto navigation = screen->navigationController())
        navigation->pushViewController(picker, true);
}
