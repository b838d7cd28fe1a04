/*
 * Shows the banner of an activity the SKU also sells in and keeps its countdown going.
 * initWithStyle makes the parts at provisional places; handleData then fills them from left to
 * right, each x following from the measured width of the part before it, and starts the timer at
 * the end. Ticks arrive in tldOpDelayTime, which reads the end date from the stored record, and
 * the tick that finds no time left stops the timer and reports to the page.
 */
#include "src/product/TLFPTGDSkuActivityEntryCell.h"

#include "src/product/ProductCountdown.h"
#include "src/product/TLFGDBottomDaoJiShiView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFPTGDSkuActivityEntryCell)

namespace {

constexpr double activityRowHeight = 45;
constexpr double activityGap = 8;

}

TLFPTGDSkuActivityEntryCell::~TLFPTGDSkuActivityEntryCell()
{
    // Only handleData makes a timer, so a cell that has shown no entry has none.
    if (timer_)
        timer_->removeAllBeginTimes();
}

void TLFPTGDSkuActivityEntryCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    auto white = UIColor::whiteColor();
    auto small = UIFont::systemFontOfSize(12);
    labPrice_ = TLBLabel::getWithFrame(CGRectMake(10, 0, 100, 45), "", white, UIFont::systemFontOfSize(28));
    contentView()->addSubview(labPrice_);
    double stateX = CGRectGetMaxX(labPrice_->frame()) + activityGap;
    labState_ = TLBLabel::getWithFrame(CGRectMake(stateX, 6, 100, 15), "", white, small);
    contentView()->addSubview(labState_);
    double descX = CGRectGetMaxX(labState_->frame()) + activityGap;
    labDesc_ = TLBLabel::getWithFrame(CGRectMake(descX, 6, 0, 15), "", UIColor::colorWithWhite(1, 0.5), small);
    contentView()->addSubview(labDesc_);
    labJuJieShu_ = TLBLabel::getWithFrame(CGRectMake(stateX, CGRectGetMaxY(labState_->frame()) + 3, 0, 15), "距结束",
        white, small);
    labJuJieShu_->sizeToFit();
    // sizeToFit is used for the width alone; the height goes back to 15 so that the caption and
    // the countdown strip line up.
    auto caption = labJuJieShu_->frame();
    caption.size.height = 15;
    labJuJieShu_->setFrame(caption);
    contentView()->addSubview(labJuJieShu_);
    viewDaoJiShi_ = std::make_shared<TLFGDBottomDaoJiShiView>();
    viewDaoJiShi_->initWithFrame(CGRectMake(CGRectGetMaxX(caption) + activityGap, caption.origin.y, 0, 15), 1);
    contentView()->addSubview(viewDaoJiShi_);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(ControlStyle::screenWidth() - 26, 14.5, 16, 16));
    arrow->setImage(UIImage::imageNamed("icon_jiantou_white_big"));
    contentView()->addSubview(arrow);
}

void TLFPTGDSkuActivityEntryCell::handleData(const Ref<NSObject>& data)
{
    // The same object comes again when the table reloads; returning here spares the running
    // countdown a restart.
    if (data == idModel)
        return;
    idModel = data;
    auto entry = std::dynamic_pointer_cast<TLMPTGDEntryInfo>(data);
    if (!entry)
        return;
    auto price = NSMutableAttributedString::create("￥" + entry->skuActivityPrice,
        { { NSFontAttributeName, labPrice_->font() }, { NSForegroundColorAttributeName, labPrice_->textColor() } });
    // Only the currency sign, one UTF-16 unit, gets the smaller 17-point font; the digits keep the
    // label's 28.
    price->addAttribute(NSFontAttributeName, UIFont::boldSystemFontOfSize(17), NSMakeRange(0, 1));
    labPrice_->setAttributedText(price);
    labPrice_->sizeToFit();
    auto priceFrame = labPrice_->frame();
    priceFrame.size.height = activityRowHeight;
    labPrice_->setFrame(priceFrame);

    auto stateFrame = labState_->frame();
    // A price 70 wide starts at 10 and ends at 80, so the state label goes to 88.
    stateFrame.origin.x = CGRectGetMaxX(priceFrame) + activityGap;
    labState_->setFrame(stateFrame);
    // Stays null for a type outside 0 to 2, which then sets no text, colour or countdown mode.
    const char* state = nullptr;
    switch (entry->activityType) {
    case 0:
        state = "团购中";
        break;
    case 1:
        state = "抢购中";
        break;
    case 2:
        state = "预售中";
        break;
    default:
        break;
    }
    if (state) {
        labState_->setText(state);
        bool presale = entry->activityType == 2;
        contentView()->setBackgroundColor(presale ? ControlStyle::rgbColor(12, 171, 0) : ControlStyle::red());
        // Group and rush buys say "3天以上" for a long countdown; a presale always counts.
        viewDaoJiShi_->setGoodsActivityType(presale ? 0 : 1);
    }
    labState_->sizeToFit();
    stateFrame = labState_->frame();
    stateFrame.size.height = 15;
    labState_->setFrame(stateFrame);
    double descX = CGRectGetMaxX(stateFrame) + activityGap;
    // Ends 30 points before the right edge, 4 short of the arrow, which starts at 26.
    labDesc_->setFrame(CGRectMake(descX, stateFrame.origin.y, ControlStyle::screenWidth() - descX - 30, 15));
    labDesc_->setText(entry->activityDesc);
    auto caption = labJuJieShu_->frame();
    // The second line, caption and strip, starts under the state label and so has to move with the
    // price too.
    caption.origin.x = stateFrame.origin.x;
    labJuJieShu_->setFrame(caption);
    auto strip = viewDaoJiShi_->frame();
    strip.origin.x = CGRectGetMaxX(caption) + activityGap;
    viewDaoJiShi_->setFrame(strip);
    // The old timer is handed in and the returned one kept; the cell passes itself so that the
    // ticks reach tldOpDelayTime.
    timer_ = ProductCountdown::restart(timer_, self<TLFPTGDSkuActivityEntryCell>());
}

double TLFPTGDSkuActivityEntryCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = activityRowHeight;
    return fltCellHeight;
}

void TLFPTGDSkuActivityEntryCell::tldOpDelayTime(const std::vector<double>&)
{
    auto entry = std::dynamic_pointer_cast<TLMPTGDEntryInfo>(idModel);
    if (!entry || !timer_)
        return;
    // Counted afresh from the end date at each tick and not from the elapsed seconds passed in, so
    // late or lost ticks do not make the countdown drift.
    long long remaining = ProductCountdown::secondsUntil(entry->activityDate);
    viewDaoJiShi_->setupTime(remaining);
    if (remaining <= 0) {
        // Stopped before the block runs, so the end is reported once even though the block may
        // drop the row.
        timer_->stopTimer();
        if (blockTapAction)
            blockTapAction(0);
    }
}
