/*
 * Gives the trend-shop cells their dark page and white card. createView builds both once,
 * layoutSubviews fits the card to the cell, and setEnumCellBackGroundStyle chooses the slice. Top
 * and middle are applied at once, while the bottom picture waits in imgBackGround until drawRect
 * moves it to the card.
 */
#include "src/discovery/TLFJXCDBaseCell.h"

#include "src/discovery/DiscoverySupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFJXCDBaseCell)

using namespace DiscoverySupport;

namespace {

Ref<UIView> plainView(const Ref<UIColor>& colour)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectZero);
    view->setBackgroundColor(colour);
    return view;
}

}

void TLFJXCDBaseCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    createView();
}

void TLFJXCDBaseCell::createView()
{
    setBackgroundColor(trendPageColour());
    setSelectedBackgroundView(plainView(trendPageColour()));
    auto background = plainView(trendPageColour());
    auto card = TLBImageView::getWithFrame(CGRectZero, nullptr);
    background->addSubview(card);
    // The background view owns the card through its subviews; the cell keeps a weak reference, so
    // imgvBackGround can return null and is checked at each use.
    _imgvBackGround = card;
    setBackgroundView(background);
}

void TLFJXCDBaseCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    // The width comes from the screen, so the widening in setFrame does not change it: 300 points
    // on a 320-point screen.
    if (auto card = imgvBackGround())
        card->setFrame(CGRectMake(10, 0, ControlStyle::screenWidth() - 20, frame().size.height));
}

void TLFJXCDBaseCell::setFrame(const CGRect& frame)
{
    auto applied = frame;
    // Before system version 7 the cell is made 9 points wider on each side: x 0 and width 320
    // become x -9 and width 338.
    if (ControlStyle::systemVersion() < 7) {
        applied.origin.x -= 9;
        applied.size.width += 18;
    }
    UITableViewCell::setFrame(applied);
}

void TLFJXCDBaseCell::drawRect(const CGRect& rect)
{
    UITableViewCell::drawRect(rect);
    auto card = imgvBackGround();
    if (!imgBackGround || !card)
        return;
    card->setBackgroundColor(UIColor::whiteColor());
    card->clearImage();
    card->setImage(imgBackGround);
    // Used up here, so later drawing passes leave the card alone until a new bottom style is set.
    imgBackGround.reset();
}

void TLFJXCDBaseCell::setEnumCellBackGroundStyle(long style)
{
    _enumCellBackGroundStyle = style;
    // A reused cell may still have a bottom picture waiting; without this, the next drawing pass
    // would put it on a top or middle slice.
    imgBackGround.reset();
    auto card = imgvBackGround();
    if (!card)
        return;
    switch (style) {
    case backgroundTop:
        if (auto slice = UIImage::imageNamed("chaodian_bj_shang.png"))
            card->setImage(slice->stretchableImageWithLeftCapWidth(10, 10));
        break;
    case backgroundBottom:
        // The first 10 points from the left and 2 from the top keep their shape; the point after
        // each is what stretches.
        if (auto slice = UIImage::imageNamed("chaodian_bj_xia.png"))
            imgBackGround = slice->stretchableImageWithLeftCapWidth(10, 2);
        setNeedsDisplay();
        break;
    case backgroundMiddle:
        card->setBackgroundColor(UIColor::whiteColor());
        break;
    default:
        break;
    }
}
