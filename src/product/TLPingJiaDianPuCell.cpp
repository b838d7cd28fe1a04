/*
 * Lays out a row with a heading, three captioned star views and a grey strip along the bottom. The
 * star views share one handler, which tells them apart by tag and passes the grade to the screen
 * in supperVC together with indexPath. Both fields are read only when a grade arrives, so the
 * table code can set them after initWithStyle.
 */
#include "src/product/TLPingJiaDianPuCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/product/TLPingLunAndAddPingLunVC.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLPingJiaDianPuCell)

void TLPingJiaDianPuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    pinglun = mode;
    selectionStyle = UITableViewCellSelectionStyle::None;
    contentView()->setBackgroundColor(UIColor::whiteColor());
    auto width = ControlStyle::screenWidth();
    auto dark = UIColor::colorWithRed(0.2, 0.2, 0.2, 1);
    contentView()->addSubview(
        TLBLabel::getWithFrame(CGRectMake(15, 15, 100, 20), "给店铺评分:", dark, UIFont::systemFontOfSize(15)));
    auto font = UIFont::systemFontOfSize(14);
    // The first caption is measured once for all three, which have the same number of characters.
    auto labelWidth = TLBExtension::tlSizeWithFont("描述相符:", font, CGSizeMake(width, 1000), 0).width;
    bool isPad = TLBaseAppInfo::shared()->isPad;
    WeakRef<TLPingJiaDianPuCell> weakSelf = self<TLPingJiaDianPuCell>();
    const char* names[] = { "描述相符:", "卖家服务:", "物流服务:" };
    for (int index = 0; index < 3; ++index) {
        auto label
            = TLBLabel::getWithFrame(CGRectMake(15, 57 + 40.0 * index, labelWidth, 15), names[index], dark, font);
        contentView()->addSubview(label);
        auto stars = std::make_shared<TLStarView>();
        stars->initWithFrame(CGRectMake(isPad ? 120 : 100, 56 + 40.0 * index, 130, 18), CGSizeMake(18, 18),
            "Details_star01", "Details_star02", 5, 5, [weakSelf](long long grade, TLStarView& view) {
                auto strongSelf = weakSelf.lock();
                auto screen = strongSelf ? strongSelf->supperVC.lock() : nullptr;
                if (!screen)
                    return;
                if (view.tag == starTagBase)
                    screen->setBriefScore(grade, strongSelf->indexPath);
                else if (view.tag == starTagBase + 1)
                    screen->setServiceScore(grade, strongSelf->indexPath);
                else if (view.tag == starTagBase + 2)
                    screen->setSendSpeadScore(grade, strongSelf->indexPath);
            });
        // The offset follows the order of names, and the handler picks the setter by it, so the
        // two must change together.
        stars->tag = starTagBase + index;
        auto frame = stars->frame();
        // Centres the stars on their caption: a caption at y 57, 15 high, has its middle at 64.5,
        // so stars 18 high start at 55.5.
        frame.origin.y = CGRectGetMidY(label->frame()) - frame.size.height / 2;
        // On a phone the stars' centre lies 75 past the caption's end; with a width of 130 that
        // leaves a gap of 10.
        if (!isPad)
            frame.origin.x = CGRectGetMaxX(label->frame()) + 75 - frame.size.width / 2;
        stars->setFrame(frame);
        contentView()->addSubview(stars);
        starViews.push_back(stars);
    }
    // The strip ends at 184, the height the screen gives this row.
    auto strip = TLBView::getWithFrame(CGRectMake(0, 174, width, 10));
    strip->setBackgroundColor(UIColor::colorWithRed(0.949, 0.949, 0.949, 1));
    contentView()->addSubview(strip);
}
