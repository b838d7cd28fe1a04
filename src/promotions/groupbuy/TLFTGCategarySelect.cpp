/*
 * Builds a category strip and a drop-down panel that offer the same titles and share one
 * selection, intSelectedIndex. The strip is built first, then the cover, then the panel inside the
 * cover, because each step adds to views made before it. A tap on a bar title or a panel button
 * stores the index, moves the bar's mark, closes the panel and runs the matching callback. The
 * panel buttons are marked again whenever the arrow is tapped, so the index may change while the
 * panel is closed. Opening and closing also change the view's own height.
 */
#include "src/promotions/groupbuy/TLFTGCategarySelect.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFTGCategarySelect)

namespace {

Ref<UIColor> titleRed() { return ControlStyle::rgbColor(239, 48, 48); }
Ref<UIColor> titleGrey() { return ControlStyle::rgbColor(102, 102, 102); }

double titleTextWidth(const std::string& title)
{
    // Measured against the full screen width, so a title longer than one screen line reports the
    // width of its wrapped form.
    double width = GroupBuySupport::screenWidth();
    return TLBUITools::getTextFrameWithText(
        title, GroupBuySupport::systemFont(14), CGSizeMake(width, 2000), NSLineBreakMode::ByWordWrapping)
        .width;
}

Ref<UIImageView> dividerLine(const CGRect& frame)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(frame);
    // The caps keep the image's top point and two points at either side unstretched. Without the
    // image the line stays an empty view of the same frame.
    if (auto image = UIImage::imageNamed("divider"))
        line->setImage(image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 2, 0, 2)));
    return line;
}

}

Ref<TLFTGCategarySelect> TLFTGCategarySelect::categaryViewWithFrame(
    const CGRect& frame, const std::vector<std::string>& titles, double viewHeight, long long selectedIndex)
{
    auto select = std::make_shared<TLFTGCategarySelect>();
    select->initWithCategaryViewWithFrame(frame, titles, viewHeight, selectedIndex);
    return select;
}

void TLFTGCategarySelect::initWithCategaryViewWithFrame(
    const CGRect& frame, const std::vector<std::string>& titles, double, long long selectedIndex)
{
    aryCategaryList = titles;
    intSelectedIndex = selectedIndex;
    // With no titles nothing below is created, so the bar, cover, panel and arrow stay null;
    // hiddenCategarySelectView and isPanelOpen check for that.
    if (titles.empty()) {
        UIView::initWithFrame(CGRectZero);
        return;
    }
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    initCatergaryBarViewWithArray(titles);

    double width = GroupBuySupport::screenWidth();
    double height = GroupBuySupport::screenHeight();
    viewCover = std::make_shared<UIView>();
    // The cover starts under the strip, so the arrow and the bar stay reachable while the panel is
    // open.
    viewCover->initWithFrame(CGRectMake(0, stripHeight, width, height - stripHeight));
    viewCover->setHidden(true);
    viewCover->setBackgroundColor(UIColor::colorWithWhite(0, 0.1));
    addSubview(viewCover);
    // The tap area is a sibling of the panel and is added before it. The panel therefore lies on
    // top, and a tap on a title button does not also count as a tap on the cover.
    auto tapArea = std::make_shared<UIView>();
    tapArea->initWithFrame(CGRectMake(0, 0, width, height - stripHeight));
    tapArea->setBackgroundColor(UIColor::clearColor());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFTGCategarySelect>(), &TLFTGCategarySelect::coverTapped);
    tapArea->addGestureRecognizer(tap);
    viewCover->addSubview(tapArea);
    createButtonViewWithSelectedIndex(selectedIndex);
}

void TLFTGCategarySelect::initCatergaryBarViewWithArray(const std::vector<std::string>& titles)
{
    double width = GroupBuySupport::screenWidth();
    double pixel = TLBUITools::scaleAdaptWidth(1);
    scrvCategaryBar = std::make_shared<UIView>();
    scrvCategaryBar->initWithFrame(CGRectMake(0, 0, frame().size.width, stripHeight));
    scrvCategaryBar->setBackgroundColor(UIColor::whiteColor());
    addSubview(scrvCategaryBar);
    // A single title has nothing to scroll or choose, so categaryBar stays null here; that is why
    // its later uses are guarded.
    if (titles.size() == 1) {
        singleTitleButton = TLBButton::getWithFrame(CGRectMake(20, 0, 60, stripHeight),
            TLBControlAction { self<TLFTGCategarySelect>(), &TLFTGCategarySelect::closePanelButton });
        singleTitleButton->titleLabel()->setFont(UIFont::fontWithName("Arial", 14));
        singleTitleButton->setTitle(titles.front(), UIControlState::Normal);
        singleTitleButton->setTitleColor(titleRed(), UIControlState::Normal);
        scrvCategaryBar->addSubview(singleTitleButton);
    } else {
        // The bar is 50 points narrower than the screen, which leaves room for the arrow button at
        // the right.
        categaryBar = TLCategaryBar::categaryBarWithArrayTitle(titles, true, width - 50);
        // The bar lies inside the strip, where its titles take taps.
        auto barFrame = categaryBar->frame();
        categaryBar->setFrame(CGRectMake(0, 0, barFrame.size.width, barFrame.size.height));
        categaryBar->delegateCategary = std::static_pointer_cast<TLCategaryBarDelegate>(self<TLFTGCategarySelect>());
        scrvCategaryBar->addSubview(categaryBar);
        // Shows the starting selection, which the caller has already stored in intSelectedIndex;
        // no callback of this class is called for it.
        categaryBar->automaticScrollDivider(static_cast<long>(intSelectedIndex));
    }
    arrowButton = TLBButton::getWithFrame(CGRectMake(width - 50, 0, 50, stripHeight),
        TLBControlAction { self<TLFTGCategarySelect>(), &TLFTGCategarySelect::showCataryView });
    arrowButton->setBackgroundColor(UIColor::whiteColor());
    arrowButton->setImage(UIImage::imageNamed("group_btn_arrow_down"), UIControlState::Normal);
    arrowButton->setImage(UIImage::imageNamed("group_btn_arrow_up"), UIControlState::Selected);
    arrowButton->accessibilityLabel = "全部分类";
    auto shadow = std::make_shared<UIImageView>();
    shadow->initWithFrame(CGRectMake(0, 3, 6, 38));
    shadow->setImage(UIImage::imageNamed("group_shu_shadow"));
    arrowButton->addSubview(shadow);
    arrowButton->addSubview(dividerLine(CGRectMake(0, stripHeight - pixel, 50, pixel)));
    scrvCategaryBar->addSubview(arrowButton);
    scrvCategaryBar->addSubview(dividerLine(CGRectMake(0, stripHeight - pixel, frame().size.width, pixel + 0.5)));
}

void TLFTGCategarySelect::createButtonViewWithSelectedIndex(long long selected)
{
    // scrvCategary is weak because viewCover owns the panel through its subviews. The local
    // reference keeps a new panel alive until it has been added there.
    auto panel = scrvCategary.lock();
    if (!panel) {
        panel = std::make_shared<UIScrollView>();
        panel->initWithFrame(CGRectMake(0, 0, frame().size.width, panelHeight));
        panel->setBackgroundColor(UIColor::whiteColor());
        panel->showsHorizontalScrollIndicator = false;
        panel->showsVerticalScrollIndicator = false;
        panel->setHidden(true);
        scrvCategary = panel;
        viewCover->addSubview(panel);
    }
    if (aryCategaryList.empty())
        return;
    double width = GroupBuySupport::screenWidth();
    // Margin and short buttons scale with a 320-point width: 10 and 64 points there, 20 and 128 on
    // a 640-point screen.
    double margin = width * 10 / 320;
    double y = 15;
    double xEnd = 0;
    // A four-character sample sets the limit for the uniform width. Titles no wider than it share
    // one button width; a wider one gets its text width plus 14.
    double sampleWidth = titleTextWidth("测试分类");
    for (size_t index = 0; index < aryCategaryList.size(); ++index) {
        const auto& title = aryCategaryList[index];
        auto button = TLBButton::getWithFrame(
            CGRectZero, TLBControlAction { self<TLFTGCategarySelect>(), &TLFTGCategarySelect::buttonClicked });
        button->setTitle(title, UIControlState::Normal);
        button->setTitleColor(titleGrey(), UIControlState::Normal);
        button->setTitleColor(titleRed(), UIControlState::Selected);
        button->titleLabel()->setFont(GroupBuySupport::systemFont(14));
        button->titleLabel()->setTextAlignment(NSTextAlignment::Center);
        // The index keeps two buttons with the same title distinguishable, since buttonClicked
        // compares these whole dictionaries.
        button->mdicParam() = { { "categoryName", title }, { "index", static_cast<long long>(index) } };
        panel->addSubview(button);
        double textWidth = titleTextWidth(title);
        double buttonWidth = textWidth > sampleWidth ? textWidth + 14 : width * 64 / 320;
        CGRect place = CGRectMake(margin + xEnd, y, buttonWidth, 33);
        // A button that would leave less than the margin at the right moves to a new row. At 320
        // points short buttons start at 10, 84, 158 and 232; a fifth would start at 306 and end at
        // 370, so it goes to x 10 and y moves from 15 to 58.
        if (CGRectGetMaxX(place) + margin > width) {
            y += 33 + 10;
            place = CGRectMake(margin, y, buttonWidth, 33);
        }
        button->setFrame(place);
        xEnd = place.origin.x + buttonWidth;
        button->setSelected(static_cast<long long>(index) == selected);
    }
    fltContentHeight = y + 30;
    // This frame lasts until the panel is first opened or closed, as both set a frame based on
    // panelHeight. The content size stays.
    panel->setFrame(CGRectMake(0, 0, frame().size.width, fltContentHeight));
    // Rows below the panel's open height scroll into reach.
    panel->setContentSize(CGSizeMake(frame().size.width, fltContentHeight));
}

std::vector<Ref<TLBButton>> TLFTGCategarySelect::panelButtons() const
{
    std::vector<Ref<TLBButton>> buttons;
    if (auto panel = scrvCategary.lock())
        for (const auto& subview : panel->subviews())
            if (auto button = std::dynamic_pointer_cast<TLBButton>(subview))
                buttons.push_back(button);
    return buttons;
}

// The arrow's selected state is the one record of whether the panel is open; the code that opens
// or closes the panel must keep it in step.
bool TLFTGCategarySelect::isPanelOpen() const { return arrowButton && arrowButton->isSelected(); }

void TLFTGCategarySelect::setscrvCategaryButtonStatus()
{
    // Compares by stored index, so at most one button ends up selected, and none when the index
    // matches no title.
    for (const auto& button : panelButtons())
        button->setSelected(JsonField::longLongValue(button->mdicParam(), "index") == intSelectedIndex);
}

void TLFTGCategarySelect::setOwnHeight(double height)
{
    auto own = frame();
    own.size.height = height;
    setFrame(own);
}

void TLFTGCategarySelect::showCataryView(UIControl&)
{
    // The bar or automaticScrollDivider may have changed the index since the panel was last shown,
    // so the marks are refreshed before it appears.
    setscrvCategaryButtonStatus();
    bool open = !arrowButton->isSelected();
    arrowButton->setSelected(open);
    auto panel = scrvCategary.lock();
    viewCover->setHidden(!open);
    if (panel)
        panel->setHidden(!open);
    if (!open) {
        hiddenCategarySelectView();
        return;
    }
    // The view has to grow before the cover is of use: touches outside a view's bounds do not
    // reach its subviews.
    setOwnHeight(GroupBuySupport::screenHeight() - 64);
    if (!panel)
        return;
    double width = GroupBuySupport::screenWidth();
    // Starts from zero height at the top, which also undoes the shifted position that closing
    // leaves behind, and then unrolls to panelHeight.
    panel->setFrame(CGRectMake(0, 0, width, 0));
    UIView::animateWithDuration(0.3, [panel, width] { panel->setFrame(CGRectMake(0, 0, width, panelHeight)); });
}

// Can be called when the panel is already closed: the flags and the strip height are simply set
// again. The height must return to the strip's, or the view would go on covering the content below
// it.
void TLFTGCategarySelect::hiddenCategarySelectView()
{
    auto panel = scrvCategary.lock();
    if (panel)
        panel->setHidden(true);
    if (arrowButton)
        arrowButton->setSelected(false);
    if (viewCover)
        viewCover->setHidden(true);
    setOwnHeight(stripHeight);
    if (!panel)
        return;
    double width = GroupBuySupport::screenWidth();
    // Leaves the panel one panelHeight above its open place; showCataryView sets its frame afresh
    // before the next opening.
    UIView::animateWithDuration(
        0.3, [panel, width] { panel->setFrame(CGRectMake(0, -panelHeight, width, panelHeight)); });
}

void TLFTGCategarySelect::coverTapped(UITapGestureRecognizer&) { hiddenCategarySelectView(); }

void TLFTGCategarySelect::closePanelButton(UIControl&) { hiddenCategarySelectView(); }

void TLFTGCategarySelect::buttonClicked(UIControl& sender)
{
    // The callback may drop the last outside reference to this view, and the code after it still
    // uses members.
    auto protectedSelf = self<TLFTGCategarySelect>();
    auto* tapped = dynamic_cast<TLBButton*>(&sender);
    if (!tapped)
        return;
    Json tappedParam = tapped->mdicParam();
    // panelButtons returns its own list, so a callback that changes the panel's subviews does not
    // disturb this loop. The loop goes on after the match in order to deselect the remaining
    // buttons.
    for (const auto& button : panelButtons()) {
        if (button->mdicParam() != tappedParam) {
            button->setSelected(false);
            continue;
        }
        button->setSelected(true);
        intSelectedIndex = JsonField::longLongValue(button->mdicParam(), "index");
        if (categaryBar)
            categaryBar->automaticScrollDivider(static_cast<long>(intSelectedIndex));
        // Runs after the index and the bar are updated but before the panel closes, so a callback
        // sees the new selection with the panel still open.
        if (blockButtonClick)
            blockButtonClick(*tapped);
        hiddenCategarySelectView();
    }
}

void TLFTGCategarySelect::categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar&, long index)
{
    auto protectedSelf = self<TLFTGCategarySelect>();
    intSelectedIndex = index;
    // Unlike a tap in the panel, a bar tap closes the panel before its callback runs. If it was
    // closed already, this changes no visible state.
    hiddenCategarySelectView();
    if (categaryBar)
        categaryBar->automaticScrollDivider(index);
    if (blockCategaryBarClick)
        blockCategaryBarClick(index);
}

void TLFTGCategarySelect::automaticScrollDivider(long long index)
{
    // With three titles 0 to 2 pass; -1 and 3 leave the selection as it was.
    if (index < 0 || index >= static_cast<long long>(aryCategaryList.size()))
        return;
    intSelectedIndex = index;
    if (categaryBar)
        categaryBar->automaticScrollDivider(static_cast<long>(index));
}
