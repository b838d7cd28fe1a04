/*
 * Builds the card's views once in initWithStyle and afterwards only refills them, so a reused cell
 * gets new texts and no new views. setModelOrder keeps the record and updateVies copies it into
 * the views, blanking whatever the record lacks. A tapped button leads through its tag to an entry
 * of the record's button list, and that entry's caption becomes the operation number handed to the
 * delegate; a tap on the item area sends operation 1 directly. Button position, tag and list entry
 * share one index, so the three have to stay aligned.
 */
#include "src/orders/returns/TLFWdtlTHHProgressCell.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLMWdtlTHHReturnRecord.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFWdtlTHHProgressCell)

long long TLFWdtlTHHProgressCell::typeForCaption(const std::string& caption)
{
    // The match is on the exact text, so a caption the store words differently gives 0.
    // btnClickedOperation still passes that 0 on to the delegate.
    if (caption == "进度查询")
        return 1;
    if (caption == "取消申请")
        return 2;
    if (caption == "邮费返现")
        return 3;
    return 0;
}

void TLFWdtlTHHProgressCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto me = self<TLFWdtlTHHProgressCell>();
    auto width = ControlStyle::screenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    auto hairline = TLBTool::scaleAdaptWidth(1);
    auto line14 = THHLineHeight(14);
    auto line12 = THHLineHeight(12);
    // Subtracting half a line height from 22 centres the text in the 44 points above the first
    // rule.
    labOrderID = TLBLabel::getWithFrame(
        CGRectMake(15, 22 - line14 / 2, width - 100, line14), "", dark, UIFont::systemFontOfSize(14));
    contentView()->addSubview(labOrderID);
    labProgress = TLBLabel::getWithFrame(CGRectMake(width - 115, 22 - line14 / 2, 100, line14), "",
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    contentView()->addSubview(labProgress);
    auto rule = [&](double x, double y) {
        auto view = TLBView::getWithFrame(CGRectMake(x, y, width - x, hairline));
        view->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
        contentView()->addSubview(view);
    };
    rule(0, 44);

    // Starts at the first rule and ends at 44 + 91 = 135, where the second one is drawn. The views
    // added to it are placed relative to its own top left corner.
    auto item = TLBView::getWithFrame(CGRectMake(0, 44, width, 91));
    item->setBackgroundColor(UIColor::clearColor());
    item->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(me, &TLFWdtlTHHProgressCell::gesTapDetail);
    item->addGestureRecognizer(tap);
    contentView()->addSubview(item);
    imgvProduct = TLBImageView::getWithFrame(CGRectMake(15, 15, 60, 60));
    imgvProduct->layer()->borderWidth = hairline;
    imgvProduct->layer()->borderColor = ControlStyle::rgbColor(236, 236, 236);
    imgvProduct->setClipsToBounds(true);
    item->addSubview(imgvProduct);
    labProductName
        = TLBLabel::getWithFrame(CGRectMake(84, 16, width - 99, 2 * line12), "", dark, UIFont::systemFontOfSize(12));
    labProductName->numberOfLines = 2;
    item->addSubview(labProductName);
    // Placed from the finished frame of the name label, so that label has to be created first. The
    // name always reserves two lines, which keeps the time at the same height for short names.
    labSubmitTime
        = TLBLabel::getWithFrame(CGRectMake(84, CGRectGetMaxY(labProductName->frame()) + 19, width - 99, line12), "",
            ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    item->addSubview(labSubmitTime);
    rule(15, 135);

    // The step of 82 is a 72-point button plus a gap of 10. On a 375-point screen slot 0 starts at
    // 288 and slot 1 at 206, so the first entry of the list stands furthest right.
    for (size_t slot = 0; slot < buttonCount; ++slot) {
        auto button = TLBButton::getWithFrame(CGRectMake(width - 15 - 72 - 82 * static_cast<double>(slot), 143, 72, 28),
            TLBControlAction { me, &TLFWdtlTHHProgressCell::btnClickedOperation });
        button->setTitleColor(dark, UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->layer()->borderWidth = hairline;
        button->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        button->layer()->cornerRadius = 2;
        // The tag carries the slot to the tap handler: slot 2 gets 20160518, and subtracting the
        // base gives 2 again.
        button->tag = buttonBaseTag + static_cast<long long>(slot);
        button->setHidden(true);
        contentView()->addSubview(button);
        maryOperationButton.push_back(button);
    }
}

void TLFWdtlTHHProgressCell::setModelOrder(const Ref<TLMWdtlTHHReturnRecord>& model)
{
    modelOrder = model;
    updateVies();
}

void TLFWdtlTHHProgressCell::updateVies()
{
    auto record = modelOrder;
    labOrderID->setText("售后编号：" + (record ? record->returnRequestId : std::string()));
    labProgress->setText(record ? record->returnRequestState : std::string());
    auto product = record ? record->orderProduct : nullptr;
    imgvProduct->setImageURL(product ? product->imageurl : std::string());
    labProductName->setText(product ? product->prodName : std::string());
    labSubmitTime->setText(
        record && !record->requestDateTime.empty() ? "申请时间：" + record->requestDateTime : std::string());
    // Hiding comes before the check for a missing record, otherwise a reused cell would keep the
    // buttons of its former record.
    for (auto& button : maryOperationButton)
        button->setHidden(true);
    if (!record)
        return;
    // Both sizes bound the loop, so entries after the fourth get no button.
    for (size_t index = 0; index < record->requestButtonList.size() && index < maryOperationButton.size(); ++index) {
        auto& entry = record->requestButtonList[index];
        maryOperationButton[index]->setTitle(entry ? entry->value : std::string(), UIControlState::Normal);
        maryOperationButton[index]->setHidden(false);
    }
}

void TLFWdtlTHHProgressCell::btnClickedOperation(UIControl& sender)
{
    // The delegate may react by dropping the cell or giving it another record. The two local
    // references keep both alive until the call returns, and with them the list that entry refers
    // into.
    auto protectedSelf = self<TLFWdtlTHHProgressCell>();
    auto record = modelOrder;
    auto index = sender.tag - buttonBaseTag;
    if (!record || index < 0 || static_cast<size_t>(index) >= record->requestButtonList.size())
        return;
    auto& entry = record->requestButtonList[static_cast<size_t>(index)];
    if (!entry || entry->value.empty())
        return;
    if (auto delegate = delegateProgress.lock())
        delegate->btnClickedWithType(typeForCaption(entry->value), record);
}

void TLFWdtlTHHProgressCell::gesTapDetail(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLFWdtlTHHProgressCell>();
    // Sends the same number that typeForCaption gives for "进度查询", so the delegate needs no
    // separate case for the item area.
    if (auto delegate = delegateProgress.lock())
        delegate->btnClickedWithType(1, modelOrder);
}
