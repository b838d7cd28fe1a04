/*
 * Builds a section header once in init and then adjusts its parts through setters, which need init
 * to have run. The description is the exception: setStrDesc and setSYL both drop the old label and
 * make a new one, so the later call wins. Its place comes from the title's fitted frame. A tap on
 * the right-hand area passes the stored jump kind to the delegate.
 */
#include "src/finance/centre/TLCJRHeadView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLCJRHeadView, TULO_PROPERTY(strTitle), TULO_PROPERTY(enumJRJump), TULO_PROPERTY(strDesc))

void TLCJRHeadView::init()
{
    auto width = financeScreenWidth();
    initWithFrame(CGRect { 0, 0, width, 50 });
    setBackgroundColor(ControlStyle::rgbColor(255, 255, 255));

    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 17, 15, 16 }, strTitle, ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15));
    addSubview(labTitle);

    auto arrow = UIImage::imageNamed("goodsDetail_jiantou");
    // A missing picture counts as size 0, so the arrow then takes no room. One of 8 by 14 on a
    // 320-point screen lands at (297, 18).
    auto arrowSize = arrow ? arrow->size() : CGSize { 0, 0 };
    imgvMore = std::make_shared<UIImageView>();
    imgvMore->initWithFrame(
        CGRect { width - 15 - arrowSize.width, (50 - arrowSize.height) / 2, arrowSize.width, arrowSize.height });
    imgvMore->setImage(arrow);
    addSubview(imgvMore);

    // Added after the arrow and so lies over it: a tap on the arrow reaches the button.
    btnMore = TLBButton::getWithFrame(
        CGRect { width - 100, 0, 100, 50 }, TLBControlAction { self<TLCJRHeadView>(), &TLCJRHeadView::btnMoreClick });
    btnMore->setTitle("", UIControlState::Normal);
    btnMore->setContentEdgeInsets(UIEdgeInsets { 5, 65, 0, 0 });
    btnMore->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    btnMore->setTitleColor(ControlStyle::rgbColor(153, 153, 153), UIControlState::Normal);
    addSubview(btnMore);

    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 0, 49.5, width, 0.5 });
    viewLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(viewLine);
}

void TLCJRHeadView::setStrTitle(const std::string& title)
{
    strTitle = title;
    labTitle->setText(title);
    // The fitted width is what descriptions are placed by. One that is already shown does not move
    // when the title changes.
    labTitle->sizeToFit();
}

void TLCJRHeadView::removeDesc()
{
    if (labDesc)
        labDesc->removeFromSuperview();
    // Cleared as well as taken off the view, so `labDesc` is null whenever no description is
    // shown.
    labDesc = nullptr;
}

void TLCJRHeadView::setStrDesc(const std::string& desc)
{
    strDesc = desc;
    removeDesc();
    if (desc.empty())
        return;
    auto titleFrame = labTitle->frame();
    labDesc = TLBLabel::getWithFrame(CGRect { CGRectGetMaxX(titleFrame) + 10, titleFrame.origin.y + 3, 13, 13 }, desc,
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    labDesc->sizeToFit();
    addSubview(labDesc);
}

void TLCJRHeadView::setSYL(const std::string& rate, const std::string& unit)
{
    // Stored before the test below, so with an empty rate `strDesc` holds the sentence although no
    // label is shown.
    strDesc = "年化收益率高达" + rate + unit;
    removeDesc();
    if (rate.empty())
        return;
    auto titleFrame = labTitle->frame();
    // Starts 5 points above the title's top, where setStrDesc starts 3 below, because the 22-point
    // rate makes this line taller.
    labDesc = TLBLabel::getWithFrame(CGRect { CGRectGetMaxX(titleFrame) + 10, titleFrame.origin.y - 5, 13, 13 },
        strDesc, ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    auto red = ControlStyle::rgbColor(239, 48, 48);
    // The fixed lead-in "年化收益率高达" is seven characters.
    labDesc->setTextColor(red, UIFont::systemFontOfSize(22), NSRange { 7, Text::utf16Length(rate) });
    // Ranges count UTF-16 units, not bytes. Rate "5.8" with unit "%" makes 7 + 3 + 1 = 11, so the
    // rate is at 7 with length 3 and the unit at 10 with length 1.
    auto total = Text::utf16Length(strDesc);
    auto unitLength = Text::utf16Length(unit);
    labDesc->setTextColor(red, UIFont::systemFontOfSize(12), NSRange { total - unitLength, unitLength });
    // Fitted only after the fonts are set, since the larger rate widens the text.
    labDesc->sizeToFit();
    addSubview(labDesc);
}

void TLCJRHeadView::setIsHasMore(bool hasMore)
{
    isHasMore = hasMore;
    // Shows or hides the arrow whatever the jump kind is. For kinds 6 and 8 call this before
    // setEnumJRJump, or `true` brings the arrow back beside the help icon.
    imgvMore->setHidden(!hasMore);
    btnMore->setHidden(!hasMore);
}

void TLCJRHeadView::setEnumJRJump(long long kind)
{
    enumJRJump = kind;
    // Other kinds are only stored; they leave the arrow and button as they are.
    if (kind != 6 && kind != 8)
        return;
    imgvMore->setHidden(true);
    btnMore->setImage(UIImage::imageNamed("JRVip_Help"), UIControlState::Normal);
    btnMore->setTitle("", UIControlState::Normal);
    btnMore->contentMode = UIViewContentMode::Center;
    // On a 320-point screen the button runs from 185 to 305, so it ends 15 points before the edge.
    btnMore->setFrame(CGRect { financeScreenWidth() - 15 - 120, 0, 120, frame().size.height });
}

void TLCJRHeadView::setFltLineX(double x)
{
    fltLineX = x;
    auto line = viewLine->frame();
    // Only the start moves; the line keeps its full width.
    line.origin.x = x;
    viewLine->setFrame(line);
}

void TLCJRHeadView::btnMoreClick(UIControl&)
{
    // The kind is read at the moment of the tap, so a later setEnumJRJump counts. Without a living
    // delegate nothing happens.
    if (auto owner = delegate.lock())
        owner->tldReJumpToNextView(enumJRJump);
}
