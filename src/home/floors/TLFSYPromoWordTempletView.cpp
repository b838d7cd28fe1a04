/*
 * Builds two floors, a rolling strip of headlines and a sideways strip of shop cards, each as a
 * view hosted by a thin cell. A model enters through the cell's handleModel, which lets the base
 * class take it first and then hands it to the hosted view. The headline view filters the words
 * and keeps its pages as long as their texts and colours stay the same, while the shop view stores
 * the floor item and lets its collection view ask for the cards. Taps travel the other way, from
 * the loop or the collection view through blockTap to the cell's forwarder, which is where the two
 * ways of counting are brought together.
 */
#include "src/home/floors/TLFSYPromoWordTempletView.h"

#include "src/home/content/TLFSYJumpTypeFilter.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMPromoWordListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMShopTempletItem.h"
#include "src/home/floors/TLFBigSmallTempletView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFSYPromoWordItemView)
TLFSY_REGISTER_FLOOR_CELL(TLFSYPromoWordTempletView)
TLFSY_REGISTER_FLOOR_CELL(TLFSYMerchantTempletCell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYMerchantTempletView)
TLFSY_REGISTER_FLOOR_CELL(TLFSYPromoWordListCell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYMerchantCell)

namespace {

constexpr double promoWordLabelHeight = 15;
constexpr double promoWordTitleStart = 15;
// The same width that TLFSYMerchantTempletCell::sizeWithModel gives the layout; the card's inner
// frames are computed from this one, so the two have to change together.
constexpr double merchantCardWidth = 169;

Ref<UIColor> promoHairline() { return ControlStyle::rgbColor(230, 230, 230); }

}

void TLFSYPromoWordItemView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    double h = frame.size.height;
    // Both labels start with no width, centred in height; handelModel sets their widths and the
    // title's start from the texts.
    labTag = TLBLabel::getWithFrame(CGRectMake(10, (h - promoWordLabelHeight) / 2, 0, promoWordLabelHeight));
    labTag->setTextColor(UIColor::whiteColor());
    labTag->setFont(UIFont::systemFontOfSize(9));
    labTag->setTextAlignment(NSTextAlignment::Center);
    labTag->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    labTag->layer()->cornerRadius = 1;
    labTag->setClipsToBounds(true);
    addSubview(labTag);
    labTitle = TLBLabel::getWithFrame(CGRectMake(0, (h - promoWordLabelHeight) / 2, 0, promoWordLabelHeight));
    labTitle->setFont(UIFont::systemFontOfSize(13));
    labTitle->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    addSubview(labTitle);
}

void TLFSYPromoWordItemView::handelModel(const Ref<TLMPromoWordListItem>& item)
{
    if (!item)
        return;
    auto tagFrame = labTag->frame();
    if (!item->tagWord.empty()) {
        // The length is counted in UTF-16 units rather than bytes, so a Chinese character, three
        // bytes in UTF-8, normally counts as one. A tag of eight such characters keeps its first
        // six.
        auto word = Text::utf16Length(item->tagWord) <= tagMostCharacters
            ? item->tagWord
            : Text::substringToIndex(item->tagWord, tagMostCharacters);
        labTag->setText(word);
        labTag->setHidden(false);
        tagFrame.size.width
            = TLBUITools::getTextFrameWithText(word, labTag->font(),
                  CGSizeMake(TLFSYBaseCell::screenWidth(), promoWordLabelHeight), NSLineBreakMode::ByCharWrapping)
                  .width
            + 5;
    } else {
        // The zero width alone does not place the title; the hidden flag, read below, does.
        tagFrame.size.width = 0;
        labTag->setHidden(true);
    }
    labTag->setFrame(tagFrame);
    labTitle->setText(item->promoWord);
    labTitle->setTextColor(TLBExtension::tlColorWithHexString(item->fontColor, ControlStyle::rgbColor(51, 51, 51)));
    // A tag 32 wide starts at 10 and ends at 42, so the title starts at 47, and in a page 200 wide
    // it gets the remaining 153. Without a tag it starts at 15 and gets 185.
    double x = labTag->isHidden() ? promoWordTitleStart : CGRectGetMaxX(tagFrame) + 5;
    auto titleFrame = labTitle->frame();
    titleFrame.origin.x = x;
    titleFrame.size.width = bounds().size.width - x;
    labTitle->setFrame(titleFrame);
}

void TLFSYPromoWordTempletView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    double w = frame.size.width;
    double h = frame.size.height;
    imgvHeadline = TLBImageView::getWithFrame(CGRectMake(7, 7, 60, 30));
    imgvHeadline->setIsShowPlaceholderImg(false);
    imgvHeadline->setImage(UIImage::imageNamed(headlineImageName));
    addSubview(imgvHeadline);
    double px = TLFBigSmallTempletView::onePixel();
    auto separator = TLBView::getWithFrame(CGRectMake(74, (h - 22) / 2, px, 22));
    separator->setBackgroundColor(promoHairline());
    addSubview(separator);

    double left = CGRectGetMaxX(separator->frame());
    loopView = std::make_shared<TLCLoopPageScrollView>();
    // The loop takes what is left between the separator and a margin of 10 at the right edge.
    loopView->initWithFrame(CGRectMake(left, 7, w - left - 10, 30), 1);
    loopView->isShowPageControl = false;
    loopView->isCanScroll = false;
    loopView->colorBackGround = UIColor::whiteColor();
    loopView->setBackgroundColor(UIColor::whiteColor());
    // This view owns the loop view, which keeps the block; a strong reference in the block would
    // close a cycle and neither would be freed.
    WeakRef<TLFSYPromoWordTempletView> weakSelf = self<TLFSYPromoWordTempletView>();
    loopView->viewClickBlock = [weakSelf](long index) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->blockTap)
            strongSelf->blockTap(index);
    };
    addSubview(loopView);

    auto top = TLBView::getWithFrame(CGRectMake(0, 0, w, px));
    top->setBackgroundColor(promoHairline());
    addSubview(top);
}

void TLFSYPromoWordTempletView::handleModel(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!item)
        return;
    // A floor that names no picture leaves the present one in place: the bundle's, or the one an
    // earlier floor set.
    if (!item->logoImgUrl.empty())
        imgvHeadline->setImageURL(item->logoImgUrl);
    auto words = TLFSYJumpTypeFilter::commonJumpTypeFilter(item->promoWordListTemplet);
    std::vector<WordLook> looks;
    looks.reserve(words.size());
    // A missing word still gets an entry, an empty one, so that looks, words and pages have the
    // same length and order.
    for (const auto& word : words)
        looks.push_back(word ? WordLook({ word->tagWord, word->promoWord, word->fontColor }) : std::nullopt);
    // A page fetched again most often has the words shown: their pages stand, and handed to the loop again they
    // only take it back to the first word, as new pages would.
    if (looks != _shownWords || _pages.size() != words.size()) {
        // The pages are made in the loop's present size and are not resized afterwards.
        auto size = loopView->bounds().size;
        _pages.clear();
        for (const auto& word : words) {
            auto page = TLBView::getWithFrame<TLFSYPromoWordItemView>(CGRectMake(0, 0, size.width, size.height));
            // For a missing word handelModel returns at once and the page stays blank, yet it
            // keeps its place, so the tap positions of the words after it do not shift.
            page->handelModel(word);
            _pages.emplace_back(page);
        }
        // Stored together with the pages it describes, as the next call compares against it; looks
        // is moved from and must not be read below.
        _shownWords = std::move(looks);
    }
    loopView->setMaryData(_pages);
}

void TLFSYMerchantTempletCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    double w = merchantCardWidth;
    contentView()->layer()->borderWidth = TLFBigSmallTempletView::onePixel();
    contentView()->layer()->borderColor = promoHairline();
    labType = TLBLabel::getWithFrame(CGRectMake(10, 10, w - 20, 15));
    labType->setFont(UIFont::systemFontOfSize(13));
    labType->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    contentView()->addSubview(labType);
    auto picture = [this](const CGRect& rect) {
        auto view = TLBImageView::getTypeI20WithFrame(rect);
        view->setIsShowPlaceholderImg(false);
        view->setClipsToBounds(false);
        // The pictures take no touches themselves, so that a tap on one selects the card.
        view->userInteractionEnabled = false;
        contentView()->addSubview(view);
        return view;
    };
    // The two small pictures stack to the height of the big one: 51 + 3 + 51 = 105, so both
    // columns run from 30 to 135. The right one ends at 164, which leaves 5 to the card's edge as
    // on the left.
    imgvBig = picture(CGRectMake(5, 30, 105, 105));
    imgvSmallTop = picture(CGRectMake(113, 30, 51, 51));
    imgvSmallBottom = picture(CGRectMake(113, 84, 51, 51));
    labVisit = TLBLabel::getWithFrame(CGRectMake(10, 135, w - 20, 30));
    labVisit->setFont(UIFont::systemFontOfSize(10));
    labVisit->setTextColor(ControlStyle::rgbColor(153, 153, 153));
    contentView()->addSubview(labVisit);
}

void TLFSYMerchantTempletCell::handleModel(const Ref<NSObject>& model)
{
    auto shop = std::dynamic_pointer_cast<TLMShopTempletItem>(model);
    if (!shop)
        return;
    labType->setText(shop->typeName);
    labVisit->setText(shop->visitCount);
    // The first three goods fill the big picture, then the upper and the lower small one. The loop
    // ends early on a shorter list, and a missing entry passes over its own picture without moving
    // the later ones up.
    const Ref<TLBImageView>* pictures[] = { &imgvBig, &imgvSmallTop, &imgvSmallBottom };
    for (size_t i = 0; i < 3 && i < shop->shopGoodsBeanList.size(); ++i)
        if (const auto& bean = shop->shopGoodsBeanList[i])
            (*pictures[i])->setImageURL(bean->skuThumbImgUrl);
}

void TLFSYMerchantTempletView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    // The card size does not depend on the model, so none is passed. A card 165 high with insets
    // of 5 above and below fills the strip's 175 exactly, which keeps the cards in a single row.
    layout->setItemSize(TLFSYMerchantTempletCell::sizeWithModel(nullptr));
    layout->setSectionInset(UIEdgeInsetsMake(5, 5, 5, 5));
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(7);
    layout->setHeaderReferenceSize(CGSizeZero);
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(CGRectMake(0, 0, TLFSYBaseCell::screenWidth(), 175), layout);
    collectionView->setBackgroundColor(UIColor::whiteColor());
    collectionView->showsHorizontalScrollIndicator = false;
    // The class has to be registered under this identifier before the first card is dequeued with
    // it.
    collectionView->registerClass<TLFSYMerchantTempletCell>(TLFSYMerchantTempletCell::reuseIdentifier);
    collectionView->setDataSource(self<TLFSYMerchantTempletView>());
    collectionView->setDelegate(WeakRef<UICollectionViewDelegate>(self<TLFSYMerchantTempletView>()));
    addSubview(collectionView);
}

void TLFSYMerchantTempletView::handleModel(const Ref<NSObject>& model)
{
    // Set before the reload, because the data source methods below read it. A model of another
    // type makes it null, and the strip becomes empty instead of keeping the old shops.
    templetItem = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    collectionView->reloadData();
}

long TLFSYMerchantTempletView::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return templetItem ? static_cast<long>(templetItem->shopTemplet.size()) : 0;
}

Ref<UICollectionViewCell> TLFSYMerchantTempletView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFSYMerchantTempletCell>(
        view.dequeueReusableCellWithReuseIdentifier(TLFSYMerchantTempletCell::reuseIdentifier, indexPath));
    auto item = static_cast<size_t>(indexPath.item());
    // The index is checked against the current list before it is used; a card that fails the check
    // is returned unfilled.
    if (cell && templetItem && item < templetItem->shopTemplet.size())
        cell->handleModel(templetItem->shopTemplet[item]);
    return cell;
}

void TLFSYMerchantTempletView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    // The shops are shown unfiltered, so this is the shop's position in the floor's own list,
    // counted from 1.
    if (blockTap)
        blockTap(indexPath.item() + 1);
}

void TLFSYPromoWordListCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    promoWordView = TLBView::getWithFrame<TLFSYPromoWordTempletView>(bounds());
    // The headline strip counts its words from 0, so the forwarder adds 1: a tap on the first word
    // arrives as 1.
    promoWordView->setTapViewBlock(weakTapForwarder(1));
    contentView()->addSubview(promoWordView);
}

void TLFSYPromoWordListCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
    promoWordView->handleModel(model);
}

CGSize TLFSYMerchantCell::sizeWithModel(const Ref<NSObject>& model)
{
    auto size = TLFSYMerchantTempletView::sizeWithModel(model);
    // The strip's fixed 175 plus the header: a band of 40 makes the cell 215 high.
    size.height += headerBand(model);
    return size;
}

void TLFSYMerchantCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    merchantView = TLBView::getWithFrame<TLFSYMerchantTempletView>(bounds());
    // The shop strip already counts from 1, so nothing is added here.
    merchantView->setTapViewBlock(weakTapForwarder(0));
    contentView()->addSubview(merchantView);
}

void TLFSYMerchantCell::handleModel(const Ref<NSObject>& model)
{
    TLFSYBaseCell::handleModel(model);
    auto frame = merchantView->frame();
    // The header's lower edge is read after the base class has taken this model. The strip moves
    // below it and gets its own height back in place of the full cell height from initWithFrame,
    // so that the cards' row still fits.
    frame.origin.y = headerBottom();
    frame.size.height = TLFSYMerchantTempletView::sizeWithModel(model).height;
    merchantView->setFrame(frame);
    merchantView->handleModel(model);
}
