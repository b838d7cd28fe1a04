/*
 * Shows one rush-buy round as a title row with a countdown above a sideways goods row. handleModel
 * stores the model first, then lays out the title row, reloads the goods and restarts the
 * countdown; the collection callbacks and timer ticks all read that stored model. Each tick turns
 * the time left into text, and the zero text ends the timer. Taps on the link or goods and a long
 * drag past the end leave through the single blockTap callback, told apart by number.
 */
#include "src/promotions/TLFSYQiangGouPinDaoView.h"

#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMRushBuyTemplet.h"
#include "src/home/floors/TLFSYControlView.h"
#include "src/home/screen/TLFSYMoreFooterView.h"
#include "src/promotions/TLFSYQiangGouGoodsCell.h"
#include "src/promotions/TLFSYQiangGouTimeView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFSYQiangGouPinDaoView, TULO_CLASS_METHOD("sizeWithModel:", [](const Values&) -> Value {
    auto size = TLFSYQiangGouPinDaoView::sizeWithModel(nullptr);
    return Value(Json { { "width", size.width }, { "height", size.height } });
}))

namespace {

constexpr const char* qiangGouFooterIdentifier = "TLFSYMoreFooterView";
constexpr const char* qiangGouZeroTime = "00:00:00";

double qiangGouScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The home page's server time, or now when none is stored or it cannot be read.
std::string qiangGouServerTime()
{
    NSDateFormatter formatter;
    formatter.setDateFormat(TLFSYQiangGouPinDaoView::serverTimeFormat);
    auto stored = TLBTool::getNSUserDefaultsValueForKey(TLFSYQiangGouPinDaoView::serverTimeKey);
    // The stored text is returned only if it parses with the same format that startCountdown uses,
    // so a damaged value falls through to the current time.
    if (stored.is_string() && formatter.dateFromString(stored.get<std::string>()))
        return stored.get<std::string>();
    return formatter.stringFromDate(NSDate::date());
}

}

TLFSYQiangGouPinDaoView::~TLFSYQiangGouPinDaoView()
{
    if (timer_)
        timer_->stopTimer();
}

CGSize TLFSYQiangGouPinDaoView::sizeWithModel(const Ref<NSObject>&)
{
    // The 60 is what initWithFrame places around the cells: 10 + 20 + 10 above the collection view
    // and 20 spare height inside it. 108 + 60 = 168, and both places must change together.
    return CGSizeMake(qiangGouScreenWidth(), TLFSYQiangGouGoodsCell::cellHeight + 60);
}

void TLFSYQiangGouPinDaoView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    auto marker = TLBView::getWithFrame(CGRectMake(0, 10, 5, 20));
    marker->setBackgroundColor(TLBExtension::tlColorWithHexString("EF3030"));
    addSubview(marker);
    labTitle_ = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(marker->frame()) + 8, 10, 60, 20));
    labTitle_->setTextColor(TLBExtension::tlColorWithHexString("333333"));
    labTitle_->setFont(UIFont::systemFontOfSize(17));
    addSubview(labTitle_);
    timeView_
        = TLBView::getWithFrame<TLFSYQiangGouTimeView>(CGRectMake(CGRectGetMaxX(labTitle_->frame()) + 5, 10, 80, 20));
    addSubview(timeView_);

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setSectionInset(UIEdgeInsetsMake(0, 0, 0, 0));
    collectionView_ = std::make_shared<UICollectionView>();
    collectionView_->initWithFrame(CGRectMake(0, CGRectGetMaxY(marker->frame()) + 10, qiangGouScreenWidth(),
                                       TLFSYQiangGouGoodsCell::cellHeight + 20),
        layout);
    collectionView_->setBackgroundColor(UIColor::whiteColor());
    collectionView_->showsHorizontalScrollIndicator = false;
    // Cell and footer classes have to be registered before the first dequeue, which otherwise
    // fails for an unknown identifier.
    collectionView_->registerClass<TLFSYQiangGouGoodsCell>(TLFSYQiangGouGoodsCell::reuseIdentifier);
    collectionView_->registerClass<TLFSYMoreFooterView>(UICollectionElementKindSectionFooter, qiangGouFooterIdentifier);
    collectionView_->setDataSource(self<TLFSYQiangGouPinDaoView>());
    collectionView_->setDelegate(WeakRef<UICollectionViewDelegate>(self<TLFSYQiangGouPinDaoView>()));
    addSubview(collectionView_);
}

void TLFSYQiangGouPinDaoView::handleModel(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    // Compares the object, not its contents: a model changed in place and passed again is not
    // redrawn, and a repeated one does not restart the countdown.
    if (!item || item == modelQiangGou_)
        return;
    modelQiangGou_ = item;
    auto rushBuy = item->rushBuyTemplet;
    labTitle_->setText(rushBuy ? rushBuy->rondaName : std::string());
    auto titleFrame = labTitle_->frame();
    // The title is shrunk or widened to its text and the countdown moved up behind it. A title 51
    // wide spans 13 to 64, so the countdown starts at 69.
    titleFrame.size.width = TLBUITools::getTextFrameWithText(labTitle_->text(), labTitle_->font(),
        CGSizeMake(qiangGouScreenWidth(), titleFrame.size.height), NSLineBreakMode::ByCharWrapping)
                                .width;
    labTitle_->setFrame(titleFrame);
    auto timeFrame = timeView_->frame();
    timeFrame.origin.x = CGRectGetMaxX(titleFrame) + 5;
    timeView_->setFrame(timeFrame);

    // The link gets its text when it is created, so a new model replaces the view instead of
    // updating it. A model without promotion text just leaves it removed.
    if (contrlProms_) {
        contrlProms_->removeFromSuperview();
        contrlProms_ = nullptr;
    }
    if (!item->templetPromo.empty()) {
        double width = qiangGouScreenWidth();
        contrlProms_ = std::make_shared<TLFSYControlView>();
        // Takes the right half less a 10-point margin: on a screen 375 wide it runs from 187.5 to
        // 365.
        contrlProms_->initWithFrame(CGRectMake(width / 2, titleFrame.origin.y, width / 2 - 10, titleFrame.size.height),
            item->templetPromo, "shouye_icon_jiantou");
        contrlProms_->addTarget(self<TLFSYQiangGouPinDaoView>(), &TLFSYQiangGouPinDaoView::controlPromsClicked,
            UIControlEvents::TouchUpInside);
        addSubview(contrlProms_);
    }
    collectionView_->reloadData();
    startCountdown();
}

// Can be called again for each new model: it reuses a running timer but gives it a single new
// start time. modelQiangGou_ must be set, as it is read unchecked.
void TLFSYQiangGouPinDaoView::startCountdown()
{
    if (!timer_) {
        timer_ = std::make_shared<TLCTimer>();
        timer_->delegate = WeakRef<TLDTimerDelegate>(self<TLFSYQiangGouPinDaoView>());
    }
    // Clears the previous model's start time before the early return below, so that a round
    // without a delay does not go on counting the old one.
    timer_->removeAllBeginTimes();
    auto rushBuy = modelQiangGou_->rushBuyTemplet;
    if (!rushBuy || rushBuy->delayTime <= 0)
        return;
    auto serverTime = qiangGouServerTime();
    NSDateFormatter formatter;
    formatter.setDateFormat(serverTimeFormat);
    auto begin = formatter.dateFromString(serverTime);
    // Seconds by the device clock since the server time was taken. If it reads 10:00:00 and the
    // clock says 10:00:05, the timer is told that 5 seconds have passed.
    double passed = begin ? NSDate::date().timeIntervalSinceDate(*begin) : 0;
    timer_->addBeginTime(serverTime, serverTimeFormat, passed);
    if (!timer_->isStart())
        timer_->startTimer();
}

void TLFSYQiangGouPinDaoView::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    // Ticks can arrive when there is no start time or no round to count, and are then ignored.
    if (elapsedSeconds.empty() || !timer_ || !modelQiangGou_ || !modelQiangGou_->rushBuyTemplet)
        return;
    auto text = timer_->timeHas(static_cast<double>(modelQiangGou_->rushBuyTemplet->delayTime), 0);
    timeView_->setTime(text);
    // The end is recognised by the text, so this constant must match what timeHas returns for
    // zero. Clearing timer_ makes startCountdown build a new timer for the next model.
    if (text == qiangGouZeroTime) {
        // Held while it finishes its tick; a later new model makes a new one.
        auto finished = timer_;
        finished->stopTimer();
        timer_ = nullptr;
    }
}

void TLFSYQiangGouPinDaoView::controlPromsClicked(UIControl&)
{
    if (blockTap)
        blockTap(0);
}

// Gives 0 until a model arrives, since the collection view may ask straight after initWithFrame.
long TLFSYQiangGouPinDaoView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    auto rushBuy = modelQiangGou_ ? modelQiangGou_->rushBuyTemplet : nullptr;
    return rushBuy ? static_cast<long>(rushBuy->goodsList.size()) : 0;
}

Ref<UICollectionViewCell> TLFSYQiangGouPinDaoView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = view.dequeueReusableCellWithReuseIdentifier(TLFSYQiangGouGoodsCell::reuseIdentifier, indexPath);
    auto goodsCell = std::dynamic_pointer_cast<TLFSYQiangGouGoodsCell>(cell);
    auto rushBuy = modelQiangGou_ ? modelQiangGou_->rushBuyTemplet : nullptr;
    auto item = static_cast<size_t>(indexPath.item());
    // The index is checked against the current model, because the goods list could be shorter than
    // when the row was counted.
    if (goodsCell && rushBuy && item < rushBuy->goodsList.size())
        goodsCell->handleModel(rushBuy->goodsList[item]);
    return cell;
}

Ref<UICollectionReusableView> TLFSYQiangGouPinDaoView::collectionViewViewForSupplementaryElementOfKindAtIndexPath(
    UICollectionView& view, const std::string& kind, const NSIndexPath& indexPath)
{
    if (kind != UICollectionElementKindSectionFooter)
        return nullptr;
    return view.dequeueReusableSupplementaryViewOfKind(kind, qiangGouFooterIdentifier, indexPath);
}

std::optional<CGSize> TLFSYQiangGouPinDaoView::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath&)
{
    return TLFSYQiangGouGoodsCell::sizeWithModel(nullptr);
}

std::optional<CGSize> TLFSYQiangGouPinDaoView::collectionViewLayoutReferenceSizeForFooterInSection(
    UICollectionView& view, UICollectionViewLayout&, long)
{
    // In a row that scrolls sideways the layout uses only the footer's width and stretches it to
    // the full height.
    return CGSizeMake(footerWidth, view.bounds().size.height);
}

void TLFSYQiangGouPinDaoView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    // The shift by one keeps 0 free for the promotion link: the first goods reports 1, the third
    // 3.
    if (blockTap)
        blockTap(indexPath.item() + 1);
}

void TLFSYQiangGouPinDaoView::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    // Checked when the finger lifts, so one drag reports at most once. With ten goods the content
    // is 10 * 88 + 35 = 915 wide; on a floor 375 wide the row rests at 540 at most, and the drag
    // counts from 560.
    if (scrollView.contentOffset().x >= scrollView.contentSize().width - bounds().size.width + dragPastEndPoints
        && blockTap)
        blockTap(dragPastEndIndex);
}
