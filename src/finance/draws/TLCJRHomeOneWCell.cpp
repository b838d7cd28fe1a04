/*
 * Lays draws out as a sideways strip with one section per draw, two sections filling a page, and
 * keeps their countdowns running. initWithStyle has to come first, since the setters use colV and
 * page without a check. setAryGoods fills the strip; setDicTimePass stores the elapsed seconds and
 * hands them to the items on display, while an item scrolled in later takes its seconds from the
 * same store when it is configured. The registration offers these methods by selector name and
 * turns loose arguments into typed ones.
 */
#include "src/finance/draws/TLCJRHomeOneWCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/draws/TLCOneWGoodInfView.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/foundation/TLComUtil.h"
#include "src/hybrid/bus/TLFBasePodManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCSPageControl.h"

#include "platform/core/NSArray.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// A missing or wrongly typed array gives an empty list, and objects of another class are dropped.
// An index that comes with the list therefore counts the goods that are kept, not the entries of
// the original array.
std::vector<Ref<TLMOneWGoodInf>> stripGoodsArgument(const Values& arguments, size_t index)
{
    std::vector<Ref<TLMOneWGoodInf>> goods;
    auto list = TLFBusArgument::object<NSArray>(arguments, index);
    if (!list)
        return goods;
    for (auto& object : list->objects())
        if (auto item = std::dynamic_pointer_cast<TLMOneWGoodInf>(object))
            goods.push_back(item);
    return goods;
}

// The 45 points are three gaps of 15: left of the first card, between the two, and right of the
// second. A 375 point screen gives (375 - 45) / 2 = 165 per card.
double stripItemWidth() { return (financeScreenWidth() - 45) / 2; }

}

TULO_REGISTER_CLASS(TLCGoodCollectionCell)
TULO_REGISTER_CLASS(TLCJRHomeOneWCell,
    TULO_CLASS_METHOD("getOneWScrollCellHeight",
        [](const Values&) { return Value(Json(TLCJRHomeOneWCell::getOneWScrollCellHeight())); }),
    TULO_METHOD("initWithStyle:reuseIdentifier:vcSuper:",
        [](TLCJRHomeOneWCell& cell, const Values& arguments) {
            // The style in argument 0 is not read; the cell is set up with Default whatever the
            // caller passes.
            cell.initWithStyle(UITableViewCellStyle::Default, TLFBusArgument::text(arguments, 1),
                TLFBusArgument::object<NSObject>(arguments, 2));
            return Value();
        }),
    TULO_METHOD("setAryGoods:",
        [](TLCJRHomeOneWCell& cell, const Values& arguments) {
            cell.setAryGoods(stripGoodsArgument(arguments, 0));
            return Value();
        }),
    TULO_METHOD("setDicTimePass:",
        [](TLCJRHomeOneWCell& cell, const Values& arguments) {
            // A call without a usable dictionary clears the stored seconds, so no item receives a
            // new time from it.
            cell.setDicTimePass(arguments.empty() ? Json::object() : arguments[0].jsonOr(Json::object()));
            return Value();
        }),
    TULO_METHOD("reloadGoodInfWithIndex:ary:", [](TLCJRHomeOneWCell& cell, const Values& arguments) {
        auto index = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        // A call whose index is not an integer is dropped whole: neither the list nor the strip
        // changes.
        if (index.is_number_integer())
            cell.reloadGoodInfWithIndex(JsonNumber::integerOr(index, 0L), stripGoodsArgument(arguments, 1));
        return Value();
    }))

// MARK: - Item

void TLCGoodCollectionCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    viewGood = std::make_shared<TLCOneWGoodInfView>();
    // The card starts without a target, because the screen is not known yet; setVcSuper supplies
    // it when the item is configured.
    viewGood->initWithFrame(CGRect { 0, 0, frame.size.width, frame.size.height }, nullptr);
    contentView()->addSubview(viewGood);
}

void TLCGoodCollectionCell::setVcSuper(const Ref<NSObject>& screen)
{
    vcSuper = screen;
    viewGood->target = screen;
}

void TLCGoodCollectionCell::setIndexPath(const NSIndexPath& path)
{
    indexPath = path;
    // The strip gives every draw its own section with a single item, so the section, not the item
    // number, is the place in aryGoods that the card reports back.
    viewGood->setNumIndex(path.section());
}

void TLCGoodCollectionCell::setModGoodInf(const Ref<TLMOneWGoodInf>& goods)
{
    modGoodInf = goods;
    // The seconds belong to the previous draw of a reused item and must not outlive it.
    timePass.reset();
    viewGood->setModGoodInf(goods);
}

void TLCGoodCollectionCell::setTimePass(double seconds)
{
    timePass = seconds;
    // leftPublishedTime is the wait at the time of the reply, so the rest is that minus the
    // seconds passed since: "90" with 30 passed leaves 60. With 100 passed the result would be -10
    // and is held at 0. Text that is not a number counts as 0, and so does an item without goods.
    auto rest = modGoodInf ? std::atof(modGoodInf->leftPublishedTime.c_str()) - seconds : 0;
    viewGood->setStrTime(TLComUtil::dateFromTimeinv(std::max(0.0, rest), TLE_TimeShowType::Clock));
}

// MARK: - Strip

double TLCJRHomeOneWCell::getOneWScrollCellHeight()
{
    return TLCOneWGoodInfView::getGoodViewHeightWithWidth((financeScreenWidth() - 60) / 2) + 15 + 39;
}

void TLCJRHomeOneWCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& screen)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    vcSuper = screen;
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    auto height = TLCOneWGoodInfView::getGoodViewHeightWithWidth(stripItemWidth());
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    // Line spacing applies between lines of one section. With one item per section it adds nothing
    // here; the gaps between cards come from the section insets.
    layout->setMinimumLineSpacing(20);
    layout->setMinimumInteritemSpacing(0);
    layout->setHeaderReferenceSize(CGSize { 0, 0 });
    colV = std::make_shared<UICollectionView>();
    colV->initWithFrame(CGRect { 0, 15, width - 15, height }, layout);
    colV->setBackgroundColor(UIColor::whiteColor());
    // A page is as wide as the view, width - 15. At 375 points that is 360, exactly two sections
    // of 15 + 165, so paging stops with whole cards in view. Changing the item width, the inset or
    // this frame alone breaks that match.
    colV->pagingEnabled = true;
    colV->showsHorizontalScrollIndicator = false;
    colV->showsVerticalScrollIndicator = false;
    colV->registerClass<TLCGoodCollectionCell>(itemIdentifier);
    colV->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self<TLCJRHomeOneWCell>()));
    colV->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self<TLCJRHomeOneWCell>()));
    contentView()->addSubview(colV);
    // The cover lies over the left 15 points of the strip and is added after colV to stay on top,
    // so cards slide out of sight at the margin and not at the screen edge.
    auto cover = std::make_shared<UIView>();
    cover->initWithFrame(CGRect { 0, 0, 15, height + 15 });
    cover->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(cover);
    page = std::make_shared<TLCSPageControl>();
    page->initWithFrame(CGRect { 0, CGRectGetMaxY(colV->frame()) + 10, width, 12 });
    page->setIndicatorDiameter(8);
    page->currentPageIndicatorTintColor = ControlStyle::rgbColor(237, 51, 49);
    page->pageIndicatorTintColor = ControlStyle::rgbColor(230, 230, 230);
    page->setCurrentPage(0);
    contentView()->addSubview(page);
}

void TLCJRHomeOneWCell::setAryGoods(const std::vector<Ref<TLMOneWGoodInf>>& goods)
{
    aryGoods = goods;
    // Rounds up so that an odd last draw gets its own dot: 3 draws give (3 + 1) / 2 = 2 pages, 2
    // draws give 1 and the dots are hidden.
    auto pages = static_cast<long>((goods.size() + 1) / 2);
    page->setNumberOfPages(pages);
    page->setHidden(pages == 1);
    colV->reloadData();
}

std::optional<double> TLCJRHomeOneWCell::timePassOf(const Ref<TLMOneWGoodInf>& goods) const
{
    // The state is checked on every tick. Once a card has turned its draw to "060", this returns
    // nothing and the countdown of that draw ends, even if the dictionary still lists it.
    if (!goods || goods->apiPackageStat != "030" || !dicTimePass.is_object())
        return std::nullopt;
    auto found = dicTimePass.find(goods->packageNo);
    if (found == dicTimePass.end() || !found->is_number())
        return std::nullopt;
    return found->get<double>();
}

void TLCJRHomeOneWCell::setDicTimePass(const Json& timePass)
{
    dicTimePass = timePass.is_object() ? timePass : Json::object();
    // Only items on display exist to be updated. Those without seconds are left as they are, so
    // their cards keep the title they have.
    for (auto& visible : colV->visibleCells()) {
        auto item = std::dynamic_pointer_cast<TLCGoodCollectionCell>(visible);
        if (!item)
            continue;
        if (auto seconds = timePassOf(item->modGoodInf))
            item->setTimePass(*seconds);
    }
}

void TLCJRHomeOneWCell::reloadGoodInfWithIndex(long index, const std::vector<Ref<TLMOneWGoodInf>>& goods)
{
    // The list is replaced before the index is tested, and the index only decides whether to
    // reload, which covers the whole strip. The number of dots is not recomputed, so this suits a
    // list of unchanged length.
    aryGoods = goods;
    if (index < 0 || index >= static_cast<long>(aryGoods.size()))
        return;
    colV->reloadData();
}

std::optional<long> TLCJRHomeOneWCell::numberOfSectionsInCollectionView(UICollectionView&)
{
    return static_cast<long>(aryGoods.size());
}

long TLCJRHomeOneWCell::collectionViewNumberOfItemsInSection(UICollectionView&, long) { return 1; }

Ref<UICollectionViewCell> TLCJRHomeOneWCell::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const NSIndexPath& indexPath)
{
    auto item = std::dynamic_pointer_cast<TLCGoodCollectionCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(itemIdentifier, indexPath));
    if (!item)
        return std::make_shared<UICollectionViewCell>();
    auto section = static_cast<size_t>(indexPath.section());
    // A section beyond the list yields null goods, which makes the card hide itself.
    auto goods = section < aryGoods.size() ? aryGoods[section] : nullptr;
    // The order matters. Setting the time may end the countdown at once, and the card then reports
    // to its target with its index and goods, so all three must be in place. setModGoodInf also
    // clears the seconds, so it cannot come after setTimePass.
    item->setVcSuper(vcSuper.lock());
    item->setIndexPath(indexPath);
    item->setModGoodInf(goods);
    if (auto seconds = timePassOf(goods))
        item->setTimePass(*seconds);
    return item;
}

std::optional<CGSize> TLCJRHomeOneWCell::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath&)
{
    return CGSize { stripItemWidth(), TLCOneWGoodInfView::getGoodViewHeightWithWidth(stripItemWidth()) };
}

std::optional<UIEdgeInsets> TLCJRHomeOneWCell::collectionViewLayoutInsetForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout&, long)
{
    // This left inset is the gap before every card. It counts towards the page width, as 2 × (15 +
    // item width) equals the width of colV.
    return UIEdgeInsets { 0, 15, 0, 0 };
}

void TLCJRHomeOneWCell::updateCurrentPage()
{
    auto width = colV->frame().size.width;
    // Rounding up handles an odd count. With 3 draws on a 375 point screen the content is 540 wide
    // and the view 360, so the strip stops at offset 180; 180 / 360 = 0.5 becomes page 1, the last
    // dot.
    if (width > 0)
        page->setCurrentPage(static_cast<long>(std::ceil(colV->contentOffset().x / width)));
}

void TLCJRHomeOneWCell::scrollViewDidEndDecelerating(UIScrollView&) { updateCurrentPage(); }

void TLCJRHomeOneWCell::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate)
{
    // A drag that stops dead is not followed by a deceleration callback, so the page is set here.
    // Otherwise the offset is not final yet and scrollViewDidEndDecelerating does it.
    if (!willDecelerate)
        updateCurrentPage();
}
