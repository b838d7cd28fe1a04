/*
 * Builds a search bar with an area button on its left and a fold-out grid of area names below it,
 * and passes the typed text and the chosen area to a weakly held delegate. The view is 50 points
 * high while closed and is stretched over the veil while open, so that the grid lies inside its
 * bounds and can be tapped. isShowQuYu records which state holds. initWithFrame builds the
 * subviews and has to run before names are set, since the grid is filled into them.
 */
#include "src/cinema/cinemas/TLYingYuanSearchV.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

#include <cmath>

TULO_REGISTER_CLASS(TLYingYuanSearchV)

namespace {

constexpr double searchBarHeight = 50;
// The veil starts 14 points below the bar's lower edge; the open panel, which starts at that edge,
// covers the gap.
constexpr double searchVeilTop = 64;
constexpr double searchPanelAnimation = 0.5;

CGSize searchBarScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIColor> searchPanelGrey() { return ControlStyle::rgbColor(235, 235, 235); }

}

void TLYingYuanSearchV::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    arrQuYu.clear();
    auto screen = searchBarScreenSize();

    // The veil goes in first so that everything else lies above it; it lets taps fall on the bar.
    vBG = std::make_shared<UIView>();
    // The height is chosen so that the veil ends at the screen's bottom when frame.origin.y is
    // measured from the screen's top. With a 568-point screen and an origin of 64 it is 440 high
    // and ends at 504 in this view, the height quYuButtonClick gives the open view.
    vBG->initWithFrame(CGRectMake(0, searchVeilTop, screen.width, screen.height - searchVeilTop - frame.origin.y));
    vBG->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    vBG->userInteractionEnabled = false;
    vBG->setHidden(true);
    addSubview(vBG);

    butQuYu = TLBButton::getWithFrame(CGRectMake(0, 0, 76, searchBarHeight),
        TLBControlAction { self<TLYingYuanSearchV>(), &TLYingYuanSearchV::quYuButtonClick });
    butQuYu->setBackgroundColor(UIColor::clearColor());
    addSubview(butQuYu);
    labQuYu = std::make_shared<UILabel>();
    labQuYu->initWithFrame(CGRectMake(15, 17.5, 30, 15));
    labQuYu->setTextColor(UIColor::blackColor());
    labQuYu->setFont(UIFont::systemFontOfSize(15));
    labQuYu->setText("区域");
    labQuYu->sizeToFit();
    // When the button changes width, the label takes up the whole difference and the arrow, with
    // its flexible left margin, moves along by the same amount. subviewsFrameFlexibleWithTitle
    // relies on this and sets only the button's frame.
    labQuYu->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    butQuYu->addSubview(labQuYu);
    imgVShowMark = std::make_shared<UIImageView>();
    imgVShowMark->initWithFrame(CGRectMake(CGRectGetMaxX(labQuYu->frame()) + 10, 22, 9, 6));
    // Closed before the first opening shows the closed arrow, as every later closing does.
    imgVShowMark->setImage(UIImage::imageNamed("Film_Arrow02"));
    imgVShowMark->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin;
    butQuYu->addSubview(imgVShowMark);

    double buttonWidth = butQuYu->frame().size.width;
    sBar = std::make_shared<TLCommonSearchBar>();
    sBar->initWithFrame(CGRectMake(buttonWidth, 10, screen.width - 15 - buttonWidth, 30),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(self<TLYingYuanSearchV>()));
    auto field = sBar->searchTextField->frame();
    field.size.width -= 10;
    sBar->searchTextField->setFrame(field);
    sBar->searchTextField->setPlaceholder("请输入影院关键字");
    addSubview(sBar);

    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, searchBarHeight - 1, screen.width, 1));
    line->setImage(UIImage::imageNamed("jiantou_line"));
    addSubview(line);

    vMainButs = std::make_shared<UIView>();
    vMainButs->initWithFrame(CGRectMake(0, searchBarHeight, screen.width, 0));
    vMainButs->setBackgroundColor(searchPanelGrey());
    vMainButs->setHidden(true);
    addSubview(vMainButs);
    vButs = std::make_shared<UIView>();
    vButs->initWithFrame(CGRectMake(0, 20, screen.width, 0));
    vButs->setBackgroundColor(searchPanelGrey());
    vMainButs->addSubview(vButs);
}

// Names and buttons are replaced together because butItemClick turns a button's tag back into an
// index into arrQuYu.
void TLYingYuanSearchV::setArrQuYu(const std::vector<std::string>& names)
{
    arrQuYu = names;
    createButtonItemWith(arrQuYu);
}

void TLYingYuanSearchV::createButtonItemWith(const std::vector<std::string>& names)
{
    // Walks a copy, as removing a button changes the list of subviews.
    for (auto& button : std::vector<Ref<UIView>>(vButs->subviews()))
        button->removeFromSuperview();
    double width = searchBarScreenSize().width;
    // Four columns with five gaps of 15, hence 75. On a 320-point screen a button is 61.25 wide,
    // and index 5 falls in column 1, row 1, at x 91.25 and y 39: rows are 24 high with 15 between
    // them.
    double buttonWidth = (width - 75) / 4;
    Ref<UIView> last;
    for (size_t index = 0; index < names.size(); ++index) {
        auto button = TLBButton::getWithFrame(
            CGRectMake((buttonWidth + 15) * double(index % 4) + 15, 39 * double(index / 4), buttonWidth, 24),
            TLBControlAction { self<TLYingYuanSearchV>(), &TLYingYuanSearchV::butItemClick });
        button->setTitle(names[index], UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->setTitleColor(ControlStyle::rgbColor(153, 153, 153), UIControlState::Normal);
        button->setTitleColor(UIColor::whiteColor(), UIControlState::Selected);
        TLBExtension::setCornerRadius(*button, 2, 1, ControlStyle::rgbColor(190, 190, 190));
        button->setBackgroundColor(UIColor::whiteColor());
        button->tag = quYuTagBase + static_cast<long long>(index);
        vButs->addSubview(button);
        last = button;
    }
    // An empty list leaves the grid as high as it was.
    if (last) {
        // The last button is in the lowest row, so its bottom edge plus a margin of 20 gives the
        // height. Five names end at 39 + 24 = 63, which makes the grid 83 high and the panel
        // around it 103.
        auto grid = vButs->frame();
        grid.size.height = CGRectGetMaxY(last->frame()) + 20;
        vButs->setFrame(grid);
    }
    vMainButs->setFrame(CGRectMake(0, searchBarHeight, width, vButs->frame().origin.y + vButs->frame().size.height));
}

void TLYingYuanSearchV::quYuButtonClick(UIControl&)
{
    if (isShowQuYu) {
        closePanel();
        return;
    }
    isShowQuYu = true;
    imgVShowMark->setImage(UIImage::imageNamed("Film_Arrow01"));
    auto protectedSelf = self<TLYingYuanSearchV>();
    UIView::animateWithDuration(searchPanelAnimation, [protectedSelf] {
        protectedSelf->vMainButs->setHidden(false);
        protectedSelf->vBG->setHidden(false);
        auto bar = protectedSelf->frame();
        // Touches outside a view's bounds do not reach its subviews, so the view must grow from 50
        // points before the area buttons can be tapped.
        bar.size.height = CGRectGetMaxY(protectedSelf->vBG->frame());
        protectedSelf->setFrame(bar);
    });
}

// Shared by the second tap on the area button, the choice of an area and the cancelling of a
// search.
void TLYingYuanSearchV::closePanel()
{
    isShowQuYu = false;
    imgVShowMark->setImage(UIImage::imageNamed("Film_Arrow02"));
    auto protectedSelf = self<TLYingYuanSearchV>();
    UIView::animateWithDuration(searchPanelAnimation, [protectedSelf] {
        auto bar = protectedSelf->frame();
        bar.size.height = searchBarHeight;
        protectedSelf->setFrame(bar);
        protectedSelf->vMainButs->setHidden(true);
        protectedSelf->vBG->setHidden(true);
    });
}

void TLYingYuanSearchV::butItemClick(UIControl& sender)
{
    long long index = sender.tag - quYuTagBase;
    if (index < 0 || index >= static_cast<long long>(arrQuYu.size()))
        return;
    auto protectedSelf = self<TLYingYuanSearchV>();
    // A copy, because the listener called below may set new names and so replace arrQuYu.
    std::string name = arrQuYu[size_t(index)];
    labQuYu->setText(name);
    for (auto& view : vButs->subviews()) {
        auto button = std::dynamic_pointer_cast<UIButton>(view);
        if (!button)
            continue;
        // Compares the button itself and not its title, so of two areas with equal names only the
        // tapped one is marked.
        bool chosen = button.get() == &sender;
        button->setSelected(chosen);
        button->setBackgroundColor(chosen ? ControlStyle::rgbColor(199, 0, 0) : UIColor::whiteColor());
    }
    if (auto listener = delegate.lock())
        listener->quYuSelected(name);
    subviewsFrameFlexibleWithTitle(name);
    closePanel();
}

void TLYingYuanSearchV::subviewsFrameFlexibleWithTitle(const std::string& title)
{
    // The 47 points are 15 before the label, 10 between label and arrow, 9 for the arrow and 13
    // after it. A name 45 wide gives a button of 92, and on a 320-point screen the search bar then
    // starts at 92 and is 213 wide, keeping 15 free on the right.
    double width = std::ceil(TextMetrics::widthOfText(title, *UIFont::systemFontOfSize(15)) + 47);
    auto button = butQuYu->frame();
    button.size.width = width;
    butQuYu->setFrame(button);
    auto bar = sBar->frame();
    bar.origin.x = width;
    bar.size.width = searchBarScreenSize().width - 15 - width;
    sBar->setFrame(bar);
    // The bar lays its field out again; it stays 10 points narrower than the bar.
    auto field = sBar->searchTextField->frame();
    field.size.width -= 10;
    sBar->searchTextField->setFrame(field);
}

// With resetQuYu false the label keeps the last chosen name. quYuSelected is not called for a
// reset, so a caller that filters by area has to drop its own choice.
void TLYingYuanSearchV::cancelSearchResetQuYu(bool resetQuYu)
{
    auto protectedSelf = self<TLYingYuanSearchV>();
    sBar->searchCancel();
    if (resetQuYu)
        labQuYu->setText("区域");
    if (isShowQuYu)
        closePanel();
}

void TLYingYuanSearchV::searchTextChange(TLCommonSearchBar&, const std::string& text)
{
    if (auto listener = delegate.lock())
        listener->yingYuanSearchCondition(text);
}

// The text has already gone to the listener through searchTextChange, so finishing only ends the
// editing.
void TLYingYuanSearchV::searchTextFinish(TLCommonSearchBar&, const std::string&)
{
    sBar->searchTextField->endEditing(true);
}

// Empties the field without calling the listener from here.
void TLYingYuanSearchV::searchTextCancel(TLCommonSearchBar&) { sBar->searchTextField->setText(""); }
