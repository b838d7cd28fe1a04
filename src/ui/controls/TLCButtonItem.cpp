/*
 * Builds an item in one of three layouts: an image over a title, a title alone, or a title over a
 * subtitle. Each initializer places its views from the frame it gets and adds them to the item, so
 * call just one of them, once, or the views pile up. refreshItemWithTitle later changes the texts
 * of the labels that initializer made.
 */
#include "src/ui/controls/TLCButtonItem.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCButtonItem)

namespace {

// Points: the height of a line of text and the gap between title and subtitle.
constexpr double lineHeight = 15;
constexpr double lineGap = 2;

}

TLCButtonItem::TLCButtonItem() = default;

TLCButtonItem::~TLCButtonItem() = default;

void TLCButtonItem::initWithFrame(const CGRect& frame, const Ref<UIImage>& image, const std::string& title)
{
    UIView::initWithFrame(frame);
    auto size = frame.size;
    // The lowest 20 points are kept for the title: 5 of gap and 15 of text. In an item 60 high the
    // image takes 0 to 40 and the title 45 to 60.
    imgView = TLBImageView::getWithFrame(CGRectMake(0, 0, size.width, size.height - 20));
    imgView->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgView->setIsShowPlaceholderImg(false);
    imgView->setImage(image);
    addSubview(imgView);

    labTitle = TLBLabel::getWithFrame(CGRectMake(0, CGRectGetMaxY(imgView->frame()) + 5, size.width, lineHeight), title,
        ControlStyle::midGrey(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    addSubview(labTitle);
}

void TLCButtonItem::initWithFrame(const CGRect& frame, const std::string& title)
{
    UIView::initWithFrame(frame);
    labTitle = TLBLabel::getWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height), title,
        ControlStyle::midGrey(), UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    addSubview(labTitle);
}

void TLCButtonItem::initWithFrame(
    const CGRect& frame, const std::string& title, const std::string& subTitle, bool isSelected)
{
    UIView::initWithFrame(frame);
    auto size = frame.size;
    // Title, gap and subtitle are centred as one block of 32 points: in an item 64 high the title
    // starts at 16 and the subtitle at 33.
    double blockHeight = 2 * lineHeight + lineGap;
    labTitle = TLBLabel::getWithFrame(CGRectMake(0, (size.height - blockHeight) * 0.5, size.width, lineHeight), title,
        UIColor::whiteColor(), UIFont::boldSystemFontOfSize(16), NSTextAlignment::Center);
    addSubview(labTitle);

    labSubTitle
        = TLBLabel::getWithFrame(CGRectMake(0, CGRectGetMaxY(labTitle->frame()) + lineGap, size.width, lineHeight),
            subTitle, UIColor::whiteColor(), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    addSubview(labSubTitle);

    if (isSelected)
        labTitle->setFont(UIFont::boldSystemFontOfSize(18));
}

void TLCButtonItem::refreshItemWithTitle(
    const std::optional<std::string>& title, const std::optional<std::string>& subTitle)
{
    // A missing text empties its label instead of leaving the old one.
    if (labTitle)
        labTitle->setText(title.value_or(std::string()));
    if (labSubTitle)
        labSubTitle->setText(subTitle.value_or(std::string()));
}
