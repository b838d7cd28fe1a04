/*
 * Lays out a row of sort buttons and a self-run toggle, keeps them looking like the current
 * choice, and reports taps through one callback. A tap arrives in clickBtn, which repaints the bar
 * first and then calls buttonClick, so the listener finds the bar already in its new state. A
 * button's direction flag is kept apart from its arrow picture: a tap changes both through
 * setIsUp, while the methods that show the default or a kept state set the picture directly.
 * Before initWithFrame has run, those two methods find no buttons and change nothing.
 */
#include "src/promotions/groupbuy/TLFTGSYSortBar.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLSortBtn)
TULO_REGISTER_CLASS(TLFTGSYSortBar)

namespace {

constexpr const char* arrowDefault = "group_jiantou_arrow_default";
constexpr const char* arrowUp = "group_jiantou_arrow_up";
constexpr const char* arrowDown = "group_jiantou_arrow_down";

Ref<UIColor> selectedRed() { return ControlStyle::rgbColor(239, 48, 48); }
Ref<UIColor> unselectedGrey() { return ControlStyle::rgbColor(102, 102, 102); }

}

void TLSortBtn::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth() / 4, TLFTGSYSortBar::barHeight));
    labTitle->setTextAlignment(NSTextAlignment::Center);
    labTitle->setTextColor(unselectedGrey());
    labTitle->setFont(GroupBuySupport::systemFont(13));
    labTitle->setBackgroundColor(UIColor::clearColor());
    labTitle->userInteractionEnabled = false;
    addSubview(labTitle);
    imgvUpDown = std::make_shared<UIImageView>();
    imgvUpDown->initWithFrame(CGRectMake(0, 0, 11, 17));
    // The arrow's middle lies 25 points to the right of the button's centre: in an 80-point button
    // it is at 65.
    imgvUpDown->setCenter(CGPointMake(frame.size.width / 2 + 25, frame.size.height / 2));
    imgvUpDown->setImage(UIImage::imageNamed(arrowDefault));
    imgvUpDown->setHidden(true);
    addSubview(imgvUpDown);
}

void TLSortBtn::setIsUp(bool up)
{
    // An unchanged state leaves the picture alone too, so after resetIsUp a call with false keeps
    // whatever arrow is there. clickBtn passes the opposite of the current flag, so its call gets
    // past this check.
    if (up == _isUp)
        return;
    _isUp = up;
    imgvUpDown->setImage(UIImage::imageNamed(up ? arrowUp : arrowDown));
}

Json TLFTGSYSortBar::ziYingEntry() { return { { "sortKey", "01" }, { "sortName", "只看自营" } }; }

void TLFTGSYSortBar::initWithFrame(const CGRect& frame, const Json& entries)
{
    UIView::initWithFrame(frame);
    setClipsToBounds(true);
    // Anything but an array counts as no entries, and the bar then shows just the toggle.
    sortArray = entries.is_array() ? entries : Json::array();
    btnArray.clear();
    double width = GroupBuySupport::screenWidth();
    bgImagView = std::make_shared<UIImageView>();
    bgImagView->initWithFrame(CGRectMake(0, 0, width, barHeight));
    bgImagView->userInteractionEnabled = true;
    addSubview(bgImagView);
    auto count = static_cast<double>(sortArray.size());
    // The toggle takes one slot beside the entries, which also keeps the divisor above zero. With
    // three entries on a 320-point screen a slot is 80: the buttons start at -10, 50 and 130, and
    // the toggle runs from 225 to 320.
    double slot = width / (count + 1);
    for (size_t index = 0; index < sortArray.size(); ++index) {
        double x = static_cast<double>(index) * slot - (index == 0 ? 10 : 30);
        auto button = std::make_shared<TLSortBtn>();
        button->initWithFrame(CGRectMake(x, 0, slot, barHeight));
        button->setBackgroundColor(UIColor::clearColor());
        button->labTitle->setText(JsonField::textOrNumber(sortArray[index], "sortName"));
        // The first entry, the default order, never shows an arrow.
        button->imgvUpDown->setHidden(index == 0);
        button->addTarget(self<TLFTGSYSortBar>(), &TLFTGSYSortBar::clickBtn, UIControlEvents::TouchUpInside);
        bgImagView->addSubview(button);
        btnArray.push_back(button);
    }
    btnZiYing = UIButton::buttonWithType(UIButtonType::Custom);
    btnZiYing->setFrame(CGRectMake(count * slot - 15, 0, slot + 15, barHeight));
    btnZiYing->setTitle(std::string("只看自营"), UIControlState::Normal);
    btnZiYing->setTitleColor(unselectedGrey(), UIControlState::Normal);
    btnZiYing->titleLabel()->setFont(GroupBuySupport::systemFont(13));
    btnZiYing->setImage(UIImage::imageNamed("right-2"), UIControlState::Normal);
    btnZiYing->setImage(UIImage::imageNamed("right-1"), UIControlState::Selected);
    btnZiYing->setImageEdgeInsets(UIEdgeInsetsMake(0, 0, 0, 12));
    btnZiYing->addTarget(self<TLFTGSYSortBar>(), &TLFTGSYSortBar::clickBtn, UIControlEvents::TouchUpInside);
    bgImagView->addSubview(btnZiYing);
}

void TLFTGSYSortBar::clickBtn(UIControl& sender)
{
    // The callback may drop the last outside reference to the bar; this one keeps it alive until
    // the method returns.
    auto protectedSelf = self<TLFTGSYSortBar>();
    // The filter and the order are independent: a tap on the toggle leaves the sort buttons as
    // they are, and a sort tap leaves the toggle.
    if (&sender == btnZiYing.get()) {
        btnZiYing->setSelected(!btnZiYing->isSelected());
        if (buttonClick)
            buttonClick(ziYingEntry(), btnZiYing->isSelected());
        return;
    }
    for (size_t index = 0; index < btnArray.size(); ++index) {
        auto& tapped = btnArray[index];
        if (tapped.get() != &sender)
            continue;
        // The tapped button keeps its flag while the others lose theirs. Repeated taps on one
        // button therefore go up, down, up, and a button tapped after another one starts at up
        // again.
        for (auto& button : btnArray) {
            if (button != tapped)
                button->resetIsUp();
            button->labTitle->setTextColor(unselectedGrey());
            button->imgvUpDown->setImage(UIImage::imageNamed(arrowDefault));
        }
        tapped->labTitle->setTextColor(selectedRed());
        bool up = !tapped->isUp();
        tapped->setIsUp(up);
        if (buttonClick && index < sortArray.size())
            buttonClick(sortArray[index], up);
        return;
    }
}

void TLFTGSYSortBar::setSortBarDefaultStatus()
{
    // Neither this nor the kept state calls buttonClick, so an owner can set the look without
    // hearing it back as a tap.
    for (size_t index = 0; index < btnArray.size(); ++index) {
        auto& button = btnArray[index];
        if (index == 0) {
            button->labTitle->setTextColor(selectedRed());
            continue;
        }
        button->labTitle->setTextColor(unselectedGrey());
        button->resetIsUp();
        button->imgvUpDown->setImage(UIImage::imageNamed(arrowDefault));
    }
    if (btnZiYing)
        btnZiYing->setSelected(false);
}

void TLFTGSYSortBar::recordLastStatusWithSortByClause(long long sortByClause, long long sort, bool isBbc)
{
    setSortBarDefaultStatus();
    // The default look has just painted the first name red; it goes grey again so that at most one
    // name ends up red.
    if (!btnArray.empty())
        btnArray[0]->labTitle->setTextColor(unselectedGrey());
    auto arrow = UIImage::imageNamed(sort <= 0 ? arrowDown : arrowUp);
    auto mark = [&](size_t index, bool withArrow) {
        // A bar with fewer entries than the clause asks for is left without a mark.
        if (index >= btnArray.size())
            return;
        btnArray[index]->labTitle->setTextColor(selectedRed());
        if (withArrow)
            btnArray[index]->imgvUpDown->setImage(arrow);
    };
    // The places are fixed to the order of the channel's sort entries, whose ids are 0, 2 and 5,
    // so reordering those entries means changing these numbers too. Clause 5 with sort 1 turns the
    // third name red with its arrow up; with sort 0 the arrow points down.
    if (sortByClause == 5)
        mark(2, true);
    else if (sortByClause == 2)
        mark(1, true);
    else if (sortByClause == 0)
        mark(0, false);
    if (btnZiYing)
        btnZiYing->setSelected(isBbc);
}
