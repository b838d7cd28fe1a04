/*
 * Stacks a banner, an entrance grid, a line and a ticker at screen width. Each part takes its y
 * from the bottom edge of the one above, so a change of banner or grid runs upDateAllEntrances,
 * which moves the line, horn and ticker and sets the height. The messages come last, because they
 * decide whether the ticker's height counts. showAsTableHeader runs the setters in that order and
 * then hands the finished block to the table.
 */
#include "src/finance/centre/TLCJRAdView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRAdMessageLoopView.h"
#include "src/finance/centre/TLCJROptionView.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRADMessageMod.h"
#include "src/finance/centre/TLMJRAdDB.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCJRAdView)

namespace {

// Keeps the banner's 320 to 114 proportion: a width of 320 gives 114, a width of 375 about 133.6.
double bannerHeight(double width) { return width * 114 / 320; }

}

void TLCJRAdView::initWithFrame(const CGRect& frame, const Ref<SBViewController>& owner)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(255, 255, 255));
    vcSuper = owner;
    auto width = financeScreenWidth();

    loopScrollView = std::make_shared<TLCLoopPageScrollView>();
    loopScrollView->initWithFrame(CGRect { 0, 0, width, bannerHeight(width) }, 0);
    addSubview(loopScrollView);

    auto lineTop = CGRectGetMaxY(loopScrollView->frame());
    imgvLine = std::make_shared<UIImageView>();
    imgvLine->initWithFrame(CGRect { 0, lineTop, width, 0.5 });
    imgvLine->setImage(UIImage::imageNamed("line"));
    addSubview(imgvLine);

    // 13 points above the horn, its own 11 and 14 below make up the ticker's 38, so it sits about
    // level with the text.
    imgvLB = TLBImageView::getWithFrame(CGRect { 21, lineTop + 0.5 + 13, 11, 11 }, UIImage::imageNamed("laba_home"));
    addSubview(imgvLB);

    // 21 + 11 + 5 gives 37, so on a 320-point screen the ticker is 268 wide and ends 15 points
    // before the edge.
    auto tickerX = CGRectGetMaxX(imgvLB->frame()) + 5;
    viewMessages = std::make_shared<TLCJRAdMessageLoopView>();
    viewMessages->initWithFrame(CGRect { tickerX, lineTop + 0.5, width - 15 - tickerX, tickerHeight });
    viewMessages->vcRoot = owner;
    addSubview(viewMessages);
}

void TLCJRAdView::setHeight(double height)
{
    auto rect = frame();
    rect.size.height = height;
    setFrame(rect);
}

void TLCJRAdView::setAryUrls(const std::vector<Ref<TLMJRADImgMod>>& images)
{
    aryUrls = images;
    // The tap block is handed over here, and only while the banner has none. It must therefore be
    // set before the first images, and a block set later does not replace it.
    if (loopViewClickedBlock && !loopScrollView->viewClickBlock)
        loopScrollView->viewClickBlock = loopViewClickedBlock;
    std::vector<Value> URLs;
    // Null images are left out, so a list of nothing but nulls counts as empty and hides the
    // banner.
    for (auto& image : images)
        if (image)
            URLs.emplace_back(image->imageUrl);
    auto width = financeScreenWidth();
    if (!URLs.empty()) {
        loopScrollView->setFrame(CGRect { 0, 0, width, bannerHeight(width) });
        loopScrollView->setMaryData(URLs);
        loopScrollView->setHidden(false);
    } else {
        // Hiding alone would leave a gap, since the layout starts at the banner's bottom edge. The
        // tiny height brings the parts below up to the top.
        loopScrollView->setFrame(CGRect { 0, 0, width, 0.0001 });
        loopScrollView->setMaryData({});
        loopScrollView->setHidden(true);
    }
    // Only the line, horn and ticker move here. Cells already made keep their place until
    // setAryEntrance builds them again under the new banner.
    upDateAllEntrances(true);
}

void TLCJRAdView::setAryEntrance(const std::vector<Ref<TLMJREntrance>>& entrances)
{
    aryEntrance = entrances;
    upDateAllEntrances(false);
}

void TLCJRAdView::upDateAllEntrances(bool layoutOnly)
{
    auto width = financeScreenWidth();
    auto top = CGRectGetMaxY(loopScrollView->frame());
    if (!aryEntrance.empty())
        top += 12;
    // Null when the owner is gone or does not take entrance taps; the cells are then made without
    // a receiver.
    auto owner = std::dynamic_pointer_cast<TLDOptionSelectedDelegate>(vcSuper.lock());
    if (!layoutOnly) {
        // A copy: each removal changes the list.
        auto previous = subviews();
        for (auto& subview : previous)
            if (std::dynamic_pointer_cast<TLCJROptionView>(subview))
                subview->removeFromSuperview();
        auto twoRows = aryEntrance.size() > 5;
        // Changes the stored list, not just the view: 7 entrances become 6. Two-row lists never
        // fall below 6 this way, so the size test for the grid height further down still agrees.
        if (twoRows && aryEntrance.size() % 2 == 1)
            aryEntrance.pop_back();
        auto shown = twoRows ? std::min<size_t>(aryEntrance.size(), 10) : aryEntrance.size();
        // 8 entrances give two rows of 4, each cell 80 wide on a 320-point screen; 3 give one row
        // of 3. The zero test on the next line covers an empty list.
        auto perRow = twoRows ? shown / 2 : shown;
        auto cellWidth = perRow ? width / static_cast<double>(perRow) : width;
        for (size_t i = 0; i < shown; ++i) {
            auto& entrance = aryEntrance[i];
            // A null entrance leaves its cell blank: the others keep their columns and their
            // index.
            if (!entrance)
                continue;
            auto column = static_cast<double>(i % perRow);
            auto row = static_cast<double>(i / perRow);
            auto item = std::make_shared<TLCJROptionView>();
            item->initItemViewWithFrame(CGRect { cellWidth * column, top + row * 76, cellWidth, 64 }, nullptr,
                entrance->menuName, static_cast<long>(i), owner);
            // The bundled picture stands in only in the two-row grid, for code "38" without an
            // image address. A ready `imgIcon` is used only in the one-row grid; all other cases
            // load `menuImg`.
            if (twoRows && entrance->menuCode == "38" && entrance->menuImg.empty())
                item->imgvTX->setImage(UIImage::imageNamed("JR_Entrance_mine"));
            else if (!twoRows && entrance->imgIcon)
                item->imgvTX->setImage(entrance->imgIcon);
            else
                item->imgvTX->setImageURL(entrance->menuImg);
            // Only the first promotion counts. If that one is null there is no badge, even when
            // others follow.
            auto promotion = entrance->promoList.empty() ? nullptr : entrance->promoList.front();
            // A one-row grid shows no badge whose text is only spaces; the two-row grid shows it.
            auto badged = promotion && (twoRows || !TLBExtension::tlSpaceTrimAll(promotion->menuPromo).empty());
            item->setStrCXInf(badged ? "  " + promotion->menuPromo + "  " : std::string());
            // A colour the reply leaves out or sends broken keeps the badge's own dark words and border.
            if (badged)
                item->setColorCX(TLBExtension::tlColorWithHexString(promotion->markColor, item->labCXInf->textColor()));
            addSubview(item);
        }
    }
    // Rows are 76 apart and cells 64 high, so two rows need 140 and one needs 64; both get 5 more
    // before the line.
    auto grid = aryEntrance.empty() ? 0.0 : (aryEntrance.size() > 5 ? 145.0 : 69.0);
    auto lineY = top + grid;
    imgvLine->setFrame(CGRect { 0, lineY, width, 0.5 });
    auto horn = imgvLB->frame();
    horn.origin.y = lineY + 0.5 + 13;
    imgvLB->setFrame(horn);
    auto ticker = viewMessages->frame();
    ticker.origin.y = lineY + 0.5;
    viewMessages->setFrame(ticker);
    // Counts the ticker in for now; setAryMessages corrects this when there are no messages. At
    // width 320 with a banner and 8 entrances the line is at 114 + 12 + 145 = 271 and the height
    // is 309.5.
    setHeight(CGRectGetMaxY(ticker));
}

void TLCJRAdView::setAryMessages(const std::vector<Ref<TLMJRADMessageMod>>& messages)
{
    aryMessages = messages;
    std::vector<std::optional<std::string>> words;
    // A null message still takes a place, so a ticker index also fits `aryMessages`.
    for (auto& message : messages)
        words.push_back(message ? std::optional<std::string>(message->promoWord) : std::nullopt);
    auto lineBottom = CGRectGetMaxY(imgvLine->frame());
    imgvLB->setHidden(words.empty());
    viewMessages->setHidden(words.empty());
    if (words.empty()) {
        setHeight(lineBottom);
        return;
    }
    viewMessages->setAryData(words);
    setHeight(lineBottom + tickerHeight);
}

void TLCJRAdView::showAsTableHeader(
    Ref<TLCJRAdView>& block, const TLMJRAdDB& ads, SBViewController& owner, std::function<void(long)> bannerTapped)
{
    if (!block) {
        block = std::make_shared<TLCJRAdView>();
        block->initWithFrame(CGRect { 0, 0, financeScreenWidth(), financeNoHeight }, owner.self<SBViewController>());
        // Happens on first use only: on later calls `bannerTapped` is ignored and the first block
        // stays.
        block->setLoopViewClickedBlock(std::move(bannerTapped));
    }
    block->setAryUrls(ads.aryAdImg);
    block->setAryEntrance(ads.aryEntrance);
    block->setAryMessages(ads.aryAdMessage);
    if (owner.sbTableView)
        owner.sbTableView->setTableHeaderView(block);
}
