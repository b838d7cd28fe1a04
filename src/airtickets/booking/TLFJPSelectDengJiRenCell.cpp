/*
 * Lays out one passenger row by hand and turns its touches into callbacks. initWithStyle builds
 * the views, then setSelectModel and setSelectArray, in this order, fill them for each passenger
 * shown. toggle flips the mark and reports it through selectedAddress; the owner keeps the actual
 * choice and can correct the mark by filling the cell again.
 */
#include "src/airtickets/booking/TLFJPSelectDengJiRenCell.h"

#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFJPSelectDengJiRenCell)

void TLFJPSelectDengJiRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    // The widths below are meant for a card 300 points wide: a 320 point screen gives scale 1, a
    // 375 point screen 355 / 300, about 1.18.
    double scale = (width - 20) / 300;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(CGRectMake(10, 0, width - 20, rowHeight));
    // The card stretches between caps of 20 points, so its corners and border keep their size at any row width.
    if (auto card = UIImage::imageNamed("roundRect_list_quan"))
        background->setImage(card->stretchableImageWithLeftCapWidth(20, 20));
    contentView()->addSubview(background);
    // The labels lie inside the choose area, so a touch on the name chooses the passenger. Frames in the cell's
    // coordinates less the area's origin (11, 1).
    auto chooseArea = UIButton::buttonWithType(UIButtonType::Custom);
    // At scale 1 this area spans x from 11 to 255, the divider stands at 255 and the edit area
    // runs from 256 to 310, the right edge of the card.
    chooseArea->setFrame(CGRectMake(11, 1, scale * 244, rowHeight - 2));
    chooseArea->addTarget(
        self<TLFJPSelectDengJiRenCell>(), &TLFJPSelectDengJiRenCell::toggle, UIControlEvents::TouchUpInside);
    contentView()->addSubview(chooseArea);
    nameLabel = TLBLabel::getWithFrame(CGRectMake(63 - 11, 18 - 1, 96, 16), "张三", ControlStyle::rgbColor(51, 51, 51),
        UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    chooseArea->addSubview(nameLabel);
    IDCardLabel = TLBLabel::getWithFrame(CGRectMake(63 - 11, 47 - 1, scale * 190, 14), "身份证 110101199001011234",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    IDCardLabel->numberOfLines = 0;
    chooseArea->addSubview(IDCardLabel);
    // The check mark is a button of its own on top of the choose area, so it needs the same
    // target; a touch there reaches only this button and toggles once.
    selectdBtn = UIButton::buttonWithType(UIButtonType::Custom);
    selectdBtn->setFrame(CGRectMake(25, 16, 20, 20));
    selectdBtn->addTarget(
        self<TLFJPSelectDengJiRenCell>(), &TLFJPSelectDengJiRenCell::toggle, UIControlEvents::TouchUpInside);
    contentView()->addSubview(selectdBtn);
    auto divider = std::make_shared<UIImageView>();
    divider->initWithFrame(CGRectMake(scale * 244 + 11, 14, 1, rowHeight - 28));
    divider->setImage(UIImage::imageNamed("line_shu_xuxian"));
    contentView()->addSubview(divider);
    auto editArea = UIButton::buttonWithType(UIButtonType::Custom);
    editArea->setFrame(CGRectMake(scale * 244 + 12, 1, scale * 54, rowHeight - 2));
    editArea->setImage(UIImage::imageNamed("icon_bianji2"), UIControlState::Normal);
    editArea->accessibilityLabel = "编辑登机人";
    editArea->addTarget(
        self<TLFJPSelectDengJiRenCell>(), &TLFJPSelectDengJiRenCell::edit, UIControlEvents::TouchUpInside);
    contentView()->addSubview(editArea);
    showMark();
}

// A null model empties both labels, so nothing of a reused cell's previous passenger remains.
void TLFJPSelectDengJiRenCell::setSelectModel(const Ref<TLFJPDengJiRenModel>& model)
{
    selectModel = model;
    nameLabel->setText(model ? model->certName : std::string());
    IDCardLabel->setText(model ? PersonalNumberMask::identity(model->certNum) : std::string());
}

void TLFJPSelectDengJiRenCell::setSelectArray(const std::vector<Ref<TLFJPDengJiRenModel>>& chosen)
{
    isSelect = selectModel && std::any_of(chosen.begin(), chosen.end(), [this](const auto& passenger) {
        return passenger && passenger->certId == selectModel->certId;
    });
    showMark();
}

void TLFJPSelectDengJiRenCell::toggle(UIControl&)
{
    // The callback may reload the table and let go of this cell; the local reference keeps it
    // alive until the mark is drawn.
    auto protectedSelf = self<TLFJPSelectDengJiRenCell>();
    // The flip comes before the callback because the owner may refuse the choice and set isSelect
    // back through setSelectArray. Drawing the mark last then shows the outcome.
    isSelect = !isSelect;
    if (selectedAddress)
        selectedAddress(isSelect);
    showMark();
}

void TLFJPSelectDengJiRenCell::edit(UIControl&)
{
    auto protectedSelf = self<TLFJPSelectDengJiRenCell>();
    if (editAddress)
        editAddress();
}

void TLFJPSelectDengJiRenCell::showMark()
{
    selectdBtn->setImage(UIImage::imageNamed(isSelect ? "autolog_click" : "autolog_def"), UIControlState::Normal);
}
