/*
 * Lays out five equal-width buttons and swaps the icons of the first four for the shared user's
 * figures. initWithStyle creates the views once and tags them; later methods find them again by
 * base tag plus index. updateViews writes the value texts and sets the frames for isShowPic. It
 * has to run before animateNumber, which only changes frames and alpha and would otherwise reveal
 * blank labels. The timers behind that animation are kept in _changes, so that a restart or the
 * destructor can stop them.
 */
#include "src/account/centre/TLFShouYeWeathCell.h"

#include "src/account/TLFUserInfo.h"
#include "src/account/centre/AccountCentreLayout.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFShouYeWeathCell, TULO_PROPERTY(isShowPic))

using namespace AccountCentreLayout;

namespace {

constexpr double wealthCellHeight = 80;
constexpr double wealthIconSide = 30;
// Reported to the delegate on a tap, in entry order. intWeathCount indexes this array as well as
// the titles and images, so it must not exceed five.
constexpr long long wealthReportedTags[] = { 1508111716, 1508111717, 1508111718, 1508111719, 1508111720 };
// The entries with a value.
constexpr int wealthValuedEntries = 4;
// The first count no longer written out: 99999 shows in full, 100000 as "99999+".
constexpr long long wealthCountLimit = 100000;

// The default branch serves entry 3. The fifth entry has no value label, so callers stay below
// wealthValuedEntries.
std::string wealthValue(const TLFUserInfo& user, int index)
{
    switch (index) {
    case 0:
        return TLFShouYeWeathCell::balanceText(user.balance);
    case 1:
        return TLFShouYeWeathCell::countText(user.couponNum);
    case 2:
        return TLFShouYeWeathCell::countText(user.shanxingAmount);
    default:
        return TLFShouYeWeathCell::countText(user.xdkcounts);
    }
}

}

// The run loop would otherwise keep the pending timers until they fire.
TLFShouYeWeathCell::~TLFShouYeWeathCell() { stopChanges(); }

// The NaN test comes first, since the comparison only means something for a number. "0.009" gives
// "0", while "0.01" goes on to be formatted; if readableAmount gives nothing, the delivered text
// is shown unchanged.
std::string TLFShouYeWeathCell::balanceText(const std::string& balance)
{
    auto value = Decimal::fromString(balance);
    // A balance that did not come, or came as no number, is unknown: 0 would read as an empty account.
    if (value.isNaN())
        return std::string(TLBMoneyCompute::unknownFigure);
    // A balance below a fen (a negative one is damage) shows as 0.
    if (value < Decimal::fromString("0.01"))
        return "0";
    // Shown as one decimal, as the balance page shows it: "1e3" as 1000.00.
    return TLBMoneyCompute::readableAmount(balance).value_or(balance);
}

std::string TLFShouYeWeathCell::countText(const std::string& count)
{
    if (Decimal::fromString(count).isNaN())
        return std::string(TLBMoneyCompute::unknownFigure);
    long long value = countOf(count);
    return value < wealthCountLimit ? std::to_string(value) : "99999+";
}

void TLFShouYeWeathCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setFltCommonDividerX(15);
    aryBtnTitle = { "账户余额", "优惠券", "闪星", "星点卡", "我的金融" };
    aryBtnImage
        = { "wdtl_icon_zhanghuyuer", "wdtl_icon_youhuiquan", "wdtl_icon_shanxing", "MT_xingdianka", "wodejingrong" };
    double width = screenWidth() / 5;
    for (int index = 0; index < intWeathCount; ++index) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(index * width, 0, width, wealthCellHeight));
        button->tag = buttonTag + index;
        // The button's own image view serves only to carry the tag that btnClick reports; the
        // visible icon is a separate subview.
        button->imageView()->tag = wealthReportedTags[index];
        button->addTarget(self<TLFShouYeWeathCell>(), &TLFShouYeWeathCell::btnClick, UIControlEvents::TouchUpInside);
        contentView()->addSubview(button);

        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRectMake((width - wealthIconSide) / 2, 13, wealthIconSide, wealthIconSide));
        icon->setImage(UIImage::imageNamed(aryBtnImage[index]));
        icon->tag = iconTag + index;
        button->addSubview(icon);

        if (index < wealthValuedEntries) {
            // Zero height and no text: the label stays hidden behind the icon stage until
            // updateViews fills it and a change gives it height.
            auto value = label(CGRectMake(0, 13, width, 0), "", entryTextColor(), UIFont::systemFontOfSize(15),
                NSTextAlignment::Center);
            value->tag = valueTag + index;
            button->addSubview(value);
        }
        auto title = label(CGRectMake(0, 48, width, 13), aryBtnTitle[index], entryTextColor(),
            UIFont::systemFontOfSize(12), NSTextAlignment::Center);
        title->tag = titleTag + index;
        button->addSubview(title);
        // Only the last entry, the one without a value, gets the 3-point line along its left edge.
        if (index == intWeathCount - 1) {
            auto line = std::make_shared<UIImageView>();
            line->initWithFrame(CGRectMake(0, 0, 3, wealthCellHeight));
            line->setImage(UIImage::imageNamed("wdtl_line"));
            button->addSubview(line);
        }
    }
}

void TLFShouYeWeathCell::setStrCellId(const std::string& identifier)
{
    _strCellId = identifier;
    updateViews();
}

void TLFShouYeWeathCell::updateViews()
{
    auto user = TLFUserInfo::shared();
    double width = screenWidth() / 5;
    for (int index = 0; index < wealthValuedEntries; ++index) {
        auto icon = viewWithTag(iconTag + index);
        auto value = std::dynamic_pointer_cast<UILabel>(viewWithTag(valueTag + index));
        // An entry without its views is skipped, so a call before initWithStyle does nothing.
        if (!icon || !value)
            continue;
        value->setText(wealthValue(*user, index));
        if (isShowPic) {
            icon->setFrame(CGRectMake((width - 1 - wealthIconSide) / 2, 13, wealthIconSide, wealthIconSide));
            value->setFrame(CGRectMake(0, 13, width, 0));
        } else {
            // The end state of showValue, set without animation: the icon is flattened at y 43 and
            // the label takes the 30 points above it.
            icon->setFrame(CGRectMake(0, 43, width, 0));
            value->setFrame(CGRectMake(0, 13, width, 30));
        }
        // showValue leaves the icon at 0.3, so a return to icons needs full opacity again.
        icon->setAlpha(1);
        if (auto title = viewWithTag(titleTag + index))
            title->setFrame(CGRectMake(0, 48, width, 13));
    }
}

void TLFShouYeWeathCell::animateNumber()
{
    // A second call starts over instead of running two sets of timers side by side.
    stopChanges();
    WeakRef<TLFShouYeWeathCell> weakSelf = self<TLFShouYeWeathCell>();
    for (int index = 0; index < wealthValuedEntries; ++index) {
        // Delays are 0, 0.5, 1 and 1.5 seconds; with 0.25 seconds per change the last one ends at
        // about 1.75. The weak reference keeps a waiting timer from holding the cell.
        auto change = NSTimer::timerWithTimeInterval(index * changeStepSeconds, false, [weakSelf, index](NSTimer&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showValue(index);
        });
        // Common modes let the timers fire while the table is being scrolled, too.
        NSRunLoop::mainRunLoop().addTimer(change, RunLoopMode::Common);
        _changes.push_back(change);
    }
}

void TLFShouYeWeathCell::showValue(int index)
{
    auto icon = viewWithTag(iconTag + index);
    auto value = viewWithTag(valueTag + index);
    if (!icon || !value)
        return;
    double width = screenWidth() / 5;
    // The flag covers the whole row: once the first entry has changed, an updateViews call shows
    // all four values at once.
    isShowPic = false;
    UIView::animateWithDuration(changeSeconds, [icon, value, width] {
        icon->setFrame(CGRectMake(0, 43, width, 0));
        icon->setAlpha(0.3);
        value->setFrame(CGRectMake(0, 13, width, 30));
    });
}

void TLFShouYeWeathCell::stopChanges()
{
    // Dropping the references alone would not stop the timers, because the run loop holds them
    // too.
    for (auto& change : _changes)
        change->invalidate();
    _changes.clear();
}

void TLFShouYeWeathCell::btnClick(UIControl& sender)
{
    // Keeps the cell alive should the delegate's reaction release it.
    auto protectedSelf = self<TLFShouYeWeathCell>();
    auto* button = dynamic_cast<UIButton*>(&sender);
    if (auto listener = delegate.lock(); listener && button)
        listener->btnClickBtnCell(button->imageView()->tag);
}
