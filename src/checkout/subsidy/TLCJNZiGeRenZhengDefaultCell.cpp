/*
 * Draws four kinds of plain form row with one cell class, the setter that is called deciding which
 * kind appears. A setter stores its value, fills its control and, except for setStrUploadTitle,
 * ends in showMode, which creates the controls if needed, switches their visibility and then
 * places them. An upload heading therefore needs setStrUploadTitle followed by setStrUploadDesc.
 * Taps go back to the owner through three blocks, and a tick is also written to the shared form
 * model. The static height functions repeat the widths and font sizes of the layout, so the two
 * must change together.
 */
#include "src/checkout/subsidy/TLCJNZiGeRenZhengDefaultCell.h"

#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCJNZiGeRenZhengDefaultCell)

namespace {

constexpr long spacerMode = 0;
constexpr long noticeMode = 1;
constexpr long uploadHeadingMode = 2;
constexpr long agreementMode = 3;

// The screen's width stands in for the cell's, because the static height functions have no cell to
// ask.
double cellWidth() { return DeviceProfile::shared().screenWidth; }

Ref<UIColor> rgbGrey(double value) { return UIColor::colorWithRed(value / 255, value / 255, value / 255, 1); }

// Height the text takes when wrapped at the given width. The 100000-point limit is there to leave
// the height practically unbounded, so that wrapping alone decides it.
double wrappedHeight(const std::string& text, double fontSize, double width)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 100000), NSLineBreakMode::ByCharWrapping)
        .height;
}

Ref<TLBLabel> labelWith(double fontSize, const Ref<UIColor>& colour)
{
    auto label = TLBLabel::getWithFrame(CGRectZero);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(colour);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

}

Ref<TLCJNZiGeRenZhengDefaultCell> TLCJNZiGeRenZhengDefaultCell::zgrzDefaultCell(UITableView& tableView)
{
    auto cell = reusableCell<TLCJNZiGeRenZhengDefaultCell>(tableView, "TLCJNZiGeRenZhengDefaultCell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    return cell;
}

// The 38 points are the label's 23-point left edge plus 15 on the right. The 11 are its 5-point
// top plus 6 below, so text 30 points high gives a 41-point row.
double TLCJNZiGeRenZhengDefaultCell::heightForDesc(const std::string& text)
{
    return wrappedHeight(text, 12, cellWidth() - 38) + 11;
}

// Takes the description, not the title: the size 11 and the width less 25 are those of
// labUploadDesc. The 36 is that label's top edge, so text 26 points high gives a 62-point row that
// ends where the text does.
double TLCJNZiGeRenZhengDefaultCell::heightForUploadTitle(const std::string& text)
{
    return wrappedHeight(text, 11, cellWidth() - 25) + 36;
}

// Creates all seven controls once, whatever the mode, since a reused cell may change mode. The
// setters and both layout steps call it first, so none of them depends on another having run.
void TLCJNZiGeRenZhengDefaultCell::makeSubviews()
{
    // labPromise is the last control created, so its presence means the others exist too.
    if (labPromise)
        return;
    auto& host = *contentView();
    imgvJNDesc = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("tixing"));
    labJNDesc = labelWith(12, UIColor::colorWithRed(1, 128 / 255.0, 0, 1));
    labJNDesc->numberOfLines = 0;
    labJNDesc->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    labUploadTitle = labelWith(14, rgbGrey(51));
    labUploadDesc = labelWith(11, rgbGrey(153));
    // Zero lines means no limit; the label can then fill the height that wrappedHeight measured.
    labUploadDesc->numberOfLines = 0;
    labUploadDesc->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    btnUploadTip = TLBButton::getTypeB10WithFrame(CGRectZero,
        { self<TLCJNZiGeRenZhengDefaultCell>(), &TLCJNZiGeRenZhengDefaultCell::btnUploadTipClick }, "查看图片实例");
    if (auto label = btnUploadTip->titleLabel())
        label->setFont(UIFont::systemFontOfSize(12));
    btnReadme = TLBButton::getWithFrame(CGRectMake(15, 11, 18, 18),
        { self<TLCJNZiGeRenZhengDefaultCell>(), &TLCJNZiGeRenZhengDefaultCell::btnReadmeClick });
    // Both states share one background, and the selected state lays image_choose over it, so
    // ticking does not replace the box.
    btnReadme->setBackgroundImage(UIImage::imageNamed("choose"), UIControlState::Normal);
    btnReadme->setBackgroundImage(UIImage::imageNamed("choose"), UIControlState::Selected);
    btnReadme->setImage(UIImage::imageNamed("image_choose"), UIControlState::Selected);
    labPromise = labelWith(12, rgbGrey(102));
    labPromise->setFrame(CGRectMake(43, 14, cellWidth() - 83, 12));
    labPromise->setText("我已阅读并同意《节能补贴须知》");
    auto blue = UIColor::colorWithRed(0, 114 / 255.0, 210 / 255.0, 1);
    // Characters 7 to 14 are the eight of 《节能补贴须知》, both brackets included, after the seven of
    // 我已阅读并同意. If the sentence changes, this range and the equal one for the tap target must
    // change with it.
    labPromise->setTextColor(blue, UIFont::systemFontOfSize(12), NSMakeRange(7, 8));
    labPromise->addTarget({ self<TLCJNZiGeRenZhengDefaultCell>(), &TLCJNZiGeRenZhengDefaultCell::agreementTapped },
        blue, nullptr, nullptr, nullptr, NSMakeRange(7, 8));
    labPromise->userInteractionEnabled = true;
    for (Ref<UIView> view : std::initializer_list<Ref<UIView>> {
             imgvJNDesc, labJNDesc, labUploadTitle, labUploadDesc, btnUploadTip, btnReadme, labPromise })
        host.addSubview(view);
}

void TLCJNZiGeRenZhengDefaultCell::showMode(long mode)
{
    makeSubviews();
    hiddenForType(mode);
    layoutContentViews(mode);
}

// The text goes into the label before showMode, because the layout measures what the label holds.
void TLCJNZiGeRenZhengDefaultCell::setStrJNDesc(const std::string& text)
{
    strJNDesc = text;
    makeSubviews();
    labJNDesc->setText(text);
    showMode(noticeMode);
}

// Does not switch the mode: on a reused cell the title can stay hidden until setStrUploadDesc
// shows the heading.
void TLCJNZiGeRenZhengDefaultCell::setStrUploadTitle(const std::string& text)
{
    strUploadTitle = text;
    makeSubviews();
    labUploadTitle->setText(text);
    contentView()->setBackgroundColor(UIColor::whiteColor());
}

void TLCJNZiGeRenZhengDefaultCell::setStrUploadDesc(const std::string& text)
{
    strUploadDesc = text;
    makeSubviews();
    labUploadDesc->setText(text);
    showMode(uploadHeadingMode);
}

// Shows a given state without calling blockReadmeClick or writing to the model; both happen on a
// tap alone.
void TLCJNZiGeRenZhengDefaultCell::setIsAgree(bool agree)
{
    isAgree = agree;
    makeSubviews();
    btnReadme->setSelected(agree);
    showMode(agreementMode);
}

// The text is ignored; calling this setter is what turns the row into a spacer.
void TLCJNZiGeRenZhengDefaultCell::setStrNormal(const std::string&) { showMode(spacerMode); }

void TLCJNZiGeRenZhengDefaultCell::hiddenForType(long mode)
{
    makeSubviews();
    imgvJNDesc->setHidden(mode != noticeMode);
    labJNDesc->setHidden(mode != noticeMode);
    labUploadTitle->setHidden(mode != uploadHeadingMode);
    labUploadDesc->setHidden(mode != uploadHeadingMode);
    btnUploadTip->setHidden(mode != uploadHeadingMode);
    btnReadme->setHidden(mode != agreementMode);
    labPromise->setHidden(mode != agreementMode);
    // White serves the upload and agreement modes. The spacer is clear, so what lies behind the
    // row shows through.
    Ref<UIColor> background = UIColor::whiteColor();
    if (mode == spacerMode)
        background = UIColor::clearColor();
    else if (mode == noticeMode)
        background = TLBExtension::tlColorWithHexString("#fff7d2");
    setBackgroundColor(background);
    contentView()->setBackgroundColor(background);
}

// Places what depends on the text or the mode. The spacer has nothing to place, and the agreement
// row keeps the fixed frames given in makeSubviews.
void TLCJNZiGeRenZhengDefaultCell::layoutContentViews(long mode)
{
    makeSubviews();
    auto width = cellWidth();
    if (mode == noticeMode) {
        imgvJNDesc->setFrame(CGRectMake(10, 7, 8, 9));
        // Same font size and width as heightForDesc; if they differed, the row height would no
        // longer match the wrapped text.
        labJNDesc->setFrame(CGRectMake(23, 5, width - 38, wrappedHeight(labJNDesc->text(), 12, width - 38)));
    } else if (mode == uploadHeadingMode) {
        labUploadTitle->setFrame(CGRectMake(15, 11, 100, 14));
        labUploadDesc->setFrame(CGRectMake(15, 36, width - 25, wrappedHeight(labUploadDesc->text(), 11, width - 25)));
        btnUploadTip->setFrame(CGRectMake(width - 95, 7, 85, 20));
    }
}

void TLCJNZiGeRenZhengDefaultCell::btnUploadTipClick(UIControl&)
{
    if (auto block = blockUploadTipClick)
        block();
}

void TLCJNZiGeRenZhengDefaultCell::btnReadmeClick(UIControl& sender)
{
    // The owner's block may reload the table and drop this cell, so a reference is held until the
    // handler returns.
    auto protectedSelf = self<TLCJNZiGeRenZhengDefaultCell>();
    sender.setSelected(!sender.isSelected());
    isAgree = sender.isSelected();
    // The model is updated before the block runs, so an owner that reads it there sees the new
    // choice. Without a model the choice stays in the cell.
    if (modelJN)
        modelJN->isAgree = isAgree;
    if (auto block = blockReadmeClick)
        block();
}

void TLCJNZiGeRenZhengDefaultCell::agreementClicked()
{
    if (auto block = blockReadProvisionClick)
        block();
}
