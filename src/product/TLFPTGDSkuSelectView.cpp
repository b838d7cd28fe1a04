/*
 * Runs the sheet in which the shopper picks a SKU, a count, a phone number, a warranty and
 * matching goods. reloadDataWithModel stores the page model and the SKU dictionary, and the
 * collection view's methods read both on every reload. A choice is written to the model first;
 * then the sheet reloads and the delegate, the page or a notification carries the news on. The SKU
 * view reports through a callback and is kept outside the cells, since its own height decides the
 * height of its section.
 */
#include "src/product/TLFPTGDSkuSelectView.h"

#include "src/product/TLFPTGDBottomManager.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGDShuLiangView.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLPTGDCellPhoneNumberView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/PinnedHeaderFlowLayout.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDSkuSelectHeaderView)
TULO_REGISTER_CLASS(TLFPTGDSkuSelectReusableTitleView)
TULO_REGISTER_CLASS(TLFPTGDSkuSelectTpInfoCell)
TULO_REGISTER_CLASS(TLFPTGDSkuSelectShuLiangCell)
TULO_REGISTER_CLASS(TLFPTGDSkuSelectTeleNumCell)
TULO_REGISTER_CLASS(TLFPTGDSkuSelectWarrantyCell)
TULO_REGISTER_CLASS(TLFPTGDSkuSelectSuitCell)
TULO_REGISTER_CLASS(TLFPTGDSkuSelectView)

namespace {

constexpr const char* sheetShuXingIdentifier = "TLFPTGDSkuSelectShuXingCell";
// Sections without a title use this header, which has no content and gets zero size.
constexpr const char* sheetPlainHeaderIdentifier = "SkuSelectReusableHeaderID";
constexpr double sheetHeaderHeight = 80; // Points.
// Taken off the collection view's height and also used to place the bar: a sheet 500 high splits
// into 80, 367 and 53.
constexpr double sheetBarHeight = 53;
constexpr double sheetSectionTitleHeight = 44;
constexpr double sheetSpacing = 10;

double sheetScreenWidth() { return ControlStyle::screenWidth(); }

Ref<UIColor> sheetRed() { return ControlStyle::red(); }

Ref<UIColor> sheetDark() { return ControlStyle::rgbColor(51, 51, 51); }

void sheetHairline(UIView& view, const Ref<UIColor>& colour)
{
    view.layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    view.layer()->borderColor = colour;
}

// Asked for both the size and the cell of the SKU section, so an empty dictionary gives a zero
// height and a bare cell together.
bool sheetIsFilledDictionary(const Json& value) { return value.is_object() && !value.empty(); }

}

// Header.

void TLFPTGDSkuSelectHeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    double h = frame.size.height;
    // In a header 80 high the 70-point picture sits at y 5, and the texts start at x 90, 10 points
    // after it.
    imgGoods = TLBImageView::getWithFrame(CGRectMake(10, (h - 70) / 2, 70, 70));
    sheetHairline(*imgGoods, ControlStyle::rgbColor(230, 230, 230));
    addSubview(imgGoods);
    double x = CGRectGetMaxX(imgGoods->frame()) + 10;
    // Price and stock meet at the middle of the header: at height 80 the price takes 20 to 40 and
    // the stock 40 to 60.
    labPrice = TLBLabel::getWithFrame(
        CGRectMake(x, h / 2 - 20, frame.size.width - x, 20), "", sheetRed(), UIFont::boldSystemFontOfSize(16));
    addSubview(labPrice);
    labStock = TLBLabel::getWithFrame(
        CGRectMake(x, h / 2, frame.size.width - x, 20), "", sheetRed(), UIFont::systemFontOfSize(12));
    addSubview(labStock);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, h - 0.5, frame.size.width, 0.5));
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(line);
}

void TLFPTGDSkuSelectHeaderView::setImageUrl(
    const std::string& url, const std::string& goodsPrice, const std::string& stockNumDesc)
{
    imgGoods->setImageURL(url);
    labPrice->setText(goodsPrice);
    labStock->setText(stockNumDesc);
}

// Section title.

void TLFPTGDSkuSelectReusableTitleView::initWithFrame(const CGRect& frame)
{
    UICollectionReusableView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    labTitle = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 50, frame.size.height), "", sheetDark(), UIFont::systemFontOfSize(13));
    addSubview(labTitle);
    // Starts at 60, where the title of 50 points from x 10 ends.
    labSubTitle = TLBLabel::getWithFrame(CGRectMake(60, 0, frame.size.width - 60, frame.size.height), "",
        ControlStyle::rgbColor(162, 164, 166), UIFont::systemFontOfSize(12));
    addSubview(labSubTitle);
}

// Cells.

void TLFPTGDSkuSelectTpInfoCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    labTpInfo = TLBLabel::getWithFrame(CGRectMake(13, 0, sheetScreenWidth() - 13, cellHeight), "",
        ControlStyle::rgbColor(255, 128, 0), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labTpInfo);
}

void TLFPTGDSkuSelectTpInfoCell::setStrTpInfo(const std::string& text) { labTpInfo->setText(text); }

void TLFPTGDSkuSelectShuLiangCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    viewShuLiang = std::make_shared<TLFPTGDShuLiangView>();
    viewShuLiang->initWithFrame(CGRectMake(0, 0, frame.size.width, cellHeight));
    viewShuLiang->setNumTitleColor(sheetDark());
    contentView()->addSubview(viewShuLiang);
}

void TLFPTGDSkuSelectShuLiangCell::setStockNum(
    long long stockNum, const std::string& stockNumDesc, long long goodsMaxCount)
{
    // The cell's modelPTGD must be set by now. The stepper takes the model's count first, and
    // setStockNum then brings it within the limit and draws it.
    viewShuLiang->setModelPTGD(modelPTGD);
    viewShuLiang->setStockNum(stockNum, stockNumDesc, goodsMaxCount);
}

void TLFPTGDSkuSelectTeleNumCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    double width = sheetScreenWidth();
    auto label = TLBLabel::getWithFrame(
        CGRectMake(10, 0, 60, cellHeight), "手机号码", sheetDark(), UIFont::systemFontOfSize(14));
    contentView()->addSubview(label);
    double x = CGRectGetMaxX(label->frame()) + 10;
    // The field ends 30 points before the right edge to leave room for the arrow: on a 375-point
    // screen it runs from 80 to 345 and the arrow from 356 to 365.
    textTele = TLBTextField::getWithFrame(CGRectMake(x, 0, width - 30 - x, cellHeight), {}, "请选择手机号码");
    textTele->textAlignment = NSTextAlignment::Right;
    textTele->setFont(UIFont::systemFontOfSize(14));
    textTele->setTextColor(sheetDark());
    // The field takes no touches, so a tap on it selects the cell, and the selection opens the
    // number picker.
    textTele->userInteractionEnabled = false;
    contentView()->addSubview(textTele);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 10 - 9, (cellHeight - 12) / 2, 9, 12));
    arrow->setImage(UIImage::imageNamed("Details_Btn_Right"));
    contentView()->addSubview(arrow);
}

void TLFPTGDSkuSelectTeleNumCell::setStrTele(const std::string& number) { textTele->setText(number); }

void TLFPTGDSkuSelectWarrantyCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    imgBadge = std::make_shared<UIImageView>();
    imgBadge->initWithFrame(CGRectMake(0, 7, 23, 12));
    imgBadge->setImage(UIImage::imageNamed("detail_yanbao_tehui"));
    contentView()->addSubview(imgBadge);
    labName
        = TLBLabel::getWithFrame(CGRectMake(0, 7, frame.size.width, 12), "", sheetDark(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labName);
    labPrice = TLBLabel::getWithFrame(CGRectMake(0, 7 + 12 + 2, frame.size.width, 12), "", sheetDark(),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    contentView()->addSubview(labPrice);
    // Gives the border and the text colours their unchecked look. It has to come after the labels
    // are made, because it colours them.
    setIsChecked(false);
}

void TLFPTGDSkuSelectWarrantyCell::handleData(const TLMPTGDWarranty& warranty)
{
    double width = bounds().size.width;
    labName->setText(warranty.displayName);
    double nameWidth = TLBUITools::getTextFrameWithText(
        warranty.displayName, labName->font(), CGSizeMake(width, 12), NSLineBreakMode::ByCharWrapping)
                           .width;
    if (warranty.type == 1) {
        imgBadge->setHidden(false);
        // Badge, 3-point gap and name are centred as one group. In a cell 170 wide with a name of
        // 60 the badge starts at (170 - 23 - 60 - 3) / 2 = 42 and the name at 68, which leaves 42
        // on the right as well.
        double badgeX = (width - imgBadge->frame().size.width - nameWidth - 3) / 2;
        imgBadge->setFrame(CGRectMake(badgeX, 7, 23, 12));
        labName->setFrame(CGRectMake(CGRectGetMaxX(imgBadge->frame()) + 3, 7, nameWidth, 12));
    } else {
        // Hidden again because a reused cell may still show the badge of an earlier warranty.
        imgBadge->setHidden(true);
        labName->setFrame(CGRectMake((width - nameWidth) / 2, 7, nameWidth, 12));
    }
    labPrice->setText(warranty.price);
}

void TLFPTGDSkuSelectWarrantyCell::setIsChecked(bool checked)
{
    isChecked = checked;
    auto colour = checked ? sheetRed() : ControlStyle::rgbColor(210, 210, 210);
    sheetHairline(*this, colour);
    labName->setTextColor(checked ? sheetRed() : sheetDark());
    labPrice->setTextColor(checked ? sheetRed() : sheetDark());
}

// The 40 is two side insets and two gaps of 10 for three cells in a line. On a 375-point screen a
// cell is about 111.7 + 60 = 171.7 high; its parts end at 161, so some 10 points stay free under
// the name.
double TLFPTGDSkuSelectSuitCell::cellHeight() { return (sheetScreenWidth() - 40) / 3 + 60; }

void TLFPTGDSkuSelectSuitCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    double side = frame.size.width - 10;
    imgGoods = TLBImageView::getTypeI20WithFrame(CGRectMake(5, 5, side, side));
    contentView()->addSubview(imgGoods);
    labSave = TLBLabel::getWithFrame(CGRectMake(0, side - 15, side, 15), "", UIColor::whiteColor(),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    labSave->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48, 0.5));
    // Lies inside the picture and covers its lowest 15 points.
    imgGoods->addSubview(labSave);
    labPrice = TLBLabel::getWithFrame(CGRectMake(5, CGRectGetMaxY(imgGoods->frame()) + 5, side, 20), "", sheetDark(),
        UIFont::boldSystemFontOfSize(13));
    contentView()->addSubview(labPrice);
    labName = TLBLabel::getWithFrame(CGRectMake(5, CGRectGetMaxY(labPrice->frame()), side, 30), "",
        ControlStyle::rgbColor(162, 164, 166), UIFont::systemFontOfSize(12));
    labName->numberOfLines = 2;
    contentView()->addSubview(labName);
    setIsChecked(false);
}

// Call it after setIsChecked: that one shows the saving strip on a checked cell, and this one
// hides it again when the suit saves nothing. In the other order a checked suit without a saving
// would show the strip.
void TLFPTGDSkuSelectSuitCell::handleData(const TLMPTGDSuit& suit)
{
    imgGoods->setImageURL(suit.imgUrl);
    labPrice->setText(suit.matchpriceDesc);
    labName->setText(suit.name);
    auto saving = Decimal::fromString(suit.savePrice);
    // NaN, the result for a text that is no number, is ruled out before the comparison and treated
    // like no saving.
    if (!saving.isNaN() && saving.compare(Decimal::zero()) > 0)
        labSave->setText("已省" + suit.savePriceDesc);
    else
        labSave->setHidden(true);
}

void TLFPTGDSkuSelectSuitCell::setIsChecked(bool checked)
{
    isChecked = checked;
    sheetHairline(*this, checked ? sheetRed() : ControlStyle::rgbColor(230, 230, 230));
    labSave->setHidden(!checked);
    labPrice->setTextColor(checked ? sheetRed() : sheetDark());
    labName->setTextColor(checked ? sheetRed() : ControlStyle::rgbColor(162, 164, 166));
}

// The sheet.

void TLFPTGDSkuSelectView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = sheetScreenWidth();
    double height = frame.size.height;
    viewHeader = std::make_shared<TLFPTGDSkuSelectHeaderView>();
    viewHeader->initWithFrame(CGRectMake(0, 0, width, sheetHeaderHeight));
    addSubview(viewHeader);

    auto layout = std::make_shared<PinnedHeaderFlowLayout>();
    layout->setPinOffset(0);
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(
        CGRectMake(0, sheetHeaderHeight, width, height - sheetHeaderHeight - sheetBarHeight), layout);
    collectionView->setBackgroundColor(UIColor::whiteColor());
    // Each class has to be registered under the very identifier that the cell and header methods
    // ask for, and before the first reload.
    collectionView->registerClass<UICollectionViewCell>(sheetShuXingIdentifier);
    collectionView->registerClass<TLFPTGDSkuSelectTpInfoCell>("TLFPTGDSkuSelectTpInfoCell");
    collectionView->registerClass<TLFPTGDSkuSelectShuLiangCell>("TLFPTGDSkuSelectShuLiangCell");
    collectionView->registerClass<TLFPTGDSkuSelectTeleNumCell>("TLFPTGDSkuSelectTeleNumCell");
    collectionView->registerClass<TLFPTGDSkuSelectWarrantyCell>("TLFPTGDSkuSelectWarrantyCell");
    collectionView->registerClass<TLFPTGDSkuSelectSuitCell>("TLFPTGDSkuSelectSuitCell");
    collectionView->registerClass<TLFPTGDSkuSelectReusableTitleView>(
        UICollectionElementKindSectionHeader, "TLFPTGDSkuSelectReusableTitleView");
    collectionView->registerClass<UICollectionReusableView>(
        UICollectionElementKindSectionHeader, sheetPlainHeaderIdentifier);
    collectionView->setDataSource(self<TLFPTGDSkuSelectView>());
    collectionView->setDelegate(self<TLFPTGDSkuSelectView>());
    addSubview(collectionView);

    viewBottom = std::make_shared<TLFPTGDBottomView>();
    viewBottom->initWithFrame(CGRectMake(0, height - sheetBarHeight, width, sheetBarHeight), nullptr);
    // A first set of buttons for the time before a model is known; updateBottomView replaces it.
    viewBottom->setupBottomViews(TLFPTGDBottomManager::addToCart | TLFPTGDBottomManager::buyNow);
    // The sheet owns the bar and the bar owns the block, so a strong capture would form a cycle
    // and neither would be freed.
    WeakRef<TLFPTGDSkuSelectView> weakSelf = self<TLFPTGDSkuSelectView>();
    viewBottom->blockBottomSubBtnEvent = [weakSelf](long long tag) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto page = strongSelf->vcGoodsDetail.lock())
            page->goodsDetailBottomBtnClickWithTag(tag);
    };
    addSubview(viewBottom);
}

void TLFPTGDSkuSelectView::reloadDataWithModel(const Ref<TLMPTGDModel>& model, const TLSkuDict& skuData)
{
    modelPTGD = model;
    std::string picture;
    std::string price;
    std::string stock;
    if (model) {
        const auto* sku = model->modelCurrentSku.get();
        // The first picture is taken only if the list is a filled array whose first entry is a
        // string; otherwise the header gets an empty address.
        if (sku && sku->goodsImgUrlList.is_array() && !sku->goodsImgUrlList.empty()
            && sku->goodsImgUrlList[0].is_string())
            picture = sku->goodsImgUrlList[0].get<std::string>();
        if (const auto* item = model->modelInventory ? model->modelInventory->itemInfo.get() : nullptr) {
            price = item->skuPriceDesc;
            stock = item->stockStateDesc;
            // One to three pieces left replace the general stock text, so a stock of 2 reads
            // "仅剩2件". A stock of 0 or of 4 and more keeps the server's wording.
            if (item->stockNum >= 1 && item->stockNum <= 3)
                stock = "仅剩" + std::to_string(item->stockNum) + "件";
        }
        // Checked last so that it wins over both stock texts: a SKU taken off sale reads "已下架"
        // even with 2 pieces left.
        if (sku && sku->onSale == "N")
            stock = "已下架";
    }
    viewHeader->setImageUrl(picture, price, stock);
    // Anything but an object becomes an empty object, because skuViewReported later writes a key
    // into it and the JSON library refuses that on an array or a string.
    mdicSkuView = skuData.is_object() ? skuData : Json::object();
    collectionView->reloadData();
    updateBottomView();
}

void TLFPTGDSkuSelectView::updateBottomView()
{
    // Without a model the bar keeps the buttons it already has.
    if (modelPTGD)
        viewBottom->setupBottomViews(
            TLFPTGDBottomManager::getRigthBtnsTypeWithPage(TLFPTGDBottomManager::skuSheet, *modelPTGD));
}

void TLFPTGDSkuSelectView::scrollToWarrantyPosition()
{
    // An empty section has no first item to scroll to, hence the check.
    if (warrantyCount() > 0)
        collectionView->scrollToItemAtIndexPath(NSIndexPath(Warranty, 0), UICollectionViewScrollPosition::Top, true);
}

bool TLFPTGDSkuSelectView::hasTeleId() const
{
    // A missing model, inventory or item record means no phone number. Both the information row
    // and the number row hang on this one answer, so they appear and vanish together.
    const auto* item = modelPTGD && modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo.get() : nullptr;
    return item && !item->teleId.empty();
}

long TLFPTGDSkuSelectView::warrantyCount() const
{
    const auto* feature
        = modelPTGD && modelPTGD->modelInventory ? modelPTGD->modelInventory->featureInfo.get() : nullptr;
    // Gives 0 when a link on the way to the list is missing. A count above 0 therefore means that
    // model, inventory and feature record exist, and the warranty cells build on that.
    return feature ? static_cast<long>(feature->warrantyList.size()) : 0;
}

long TLFPTGDSkuSelectView::suitCount() const
{
    const auto* bundle
        = modelPTGD && modelPTGD->modelInventory ? modelPTGD->modelInventory->promotionBundle.get() : nullptr;
    return bundle ? static_cast<long>(bundle->suits.size()) : 0;
}

// The number of sections is fixed; a section with nothing to show reports no items, so the section
// numbers keep their meaning.
std::optional<long> TLFPTGDSkuSelectView::numberOfSectionsInCollectionView(UICollectionView&) { return SectionCount; }

long TLFPTGDSkuSelectView::collectionViewNumberOfItemsInSection(UICollectionView&, long section)
{
    switch (section) {
    case ShuXing: {
        auto found = mdicSkuView.find("salesPropertyList");
        // The SKU view is one single item, however many properties it lists.
        return found != mdicSkuView.end() && found->is_array() ? 1 : 0;
    }
    case TpInfo:
    case TeleNum:
        return hasTeleId() ? 1 : 0;
    case ShuLiang:
        // The quantity row is there even without an inventory; it then gets a stock of 0.
        return 1;
    case Warranty:
        return warrantyCount();
    case Suit:
        return suitCount();
    default:
        return 0;
    }
}

Ref<TLCSkuView> TLFPTGDSkuSelectView::makeSkuView(double height)
{
    auto view = std::make_shared<TLCSkuView>();
    view->initWithFrame(CGRectMake(0, 0, bounds().size.width, height));
    view->setSkuBackDict(mdicSkuView);
    WeakRef<TLFPTGDSkuSelectView> weakSelf = self<TLFPTGDSkuSelectView>();
    // Set after the dictionary, so nothing the view does while taking that in can reach
    // skuViewReported. The weak capture avoids a cycle, as the sheet owns the view.
    view->setBlockButtonClick([weakSelf](const std::optional<std::string>& skuId, const std::string& values,
                                  const std::string& missing, double reportedHeight) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->skuViewReported(skuId, values, missing, reportedHeight);
    });
    return view;
}

Ref<UICollectionViewCell> TLFPTGDSkuSelectView::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto item = static_cast<size_t>(indexPath.item());
    switch (indexPath.section()) {
    case ShuXing: {
        auto cell = view.dequeueReusableCellWithReuseIdentifier(sheetShuXingIdentifier, indexPath);
        if (!cell || !sheetIsFilledDictionary(mdicSkuView))
            return cell;
        // After a reload the cell may be the one that already shows the SKU view; then the view
        // stays in place.
        bool holdsView = skuView && skuView->superview() == cell->contentView();
        if (!holdsView) {
            // A view no cell holds yet (made for its height) goes in as it is; a cell other than the one showing
            // it gets a new view, whose dictionary names the last resolved SKU.
            if (!skuView || skuView->superview())
                skuView = makeSkuView(fltSkuViewH);
            // Sets the height here because a view made only for measuring was created with height
            // 0.
            skuView->setFrame(CGRectMake(0, 0, bounds().size.width, fltSkuViewH));
            cell->contentView()->addSubview(skuView);
        }
        return cell;
    }
    case TpInfo: {
        auto cell = std::dynamic_pointer_cast<TLFPTGDSkuSelectTpInfoCell>(
            view.dequeueReusableCellWithReuseIdentifier("TLFPTGDSkuSelectTpInfoCell", indexPath));
        if (cell && modelPTGD && modelPTGD->modelInventory && modelPTGD->modelInventory->itemInfo)
            cell->setStrTpInfo(modelPTGD->modelInventory->itemInfo->teleInfo);
        return cell;
    }
    case ShuLiang: {
        auto cell = std::dynamic_pointer_cast<TLFPTGDSkuSelectShuLiangCell>(
            view.dequeueReusableCellWithReuseIdentifier("TLFPTGDSkuSelectShuLiangCell", indexPath));
        if (cell) {
            // Must come before setStockNum, which passes this model on to the stepper.
            cell->modelPTGD = modelPTGD;
            const auto* info
                = modelPTGD && modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo.get() : nullptr;
            // Without an item record the stock is 0: the stepper's limit becomes 0, its count goes
            // to 1 and both its buttons are disabled.
            cell->setStockNum(
                info ? info->stockNum : 0, info ? info->stockNumDesc : "", info ? info->goodsMaxCount : 0);
        }
        return cell;
    }
    case TeleNum: {
        auto cell = std::dynamic_pointer_cast<TLFPTGDSkuSelectTeleNumCell>(
            view.dequeueReusableCellWithReuseIdentifier("TLFPTGDSkuSelectTeleNumCell", indexPath));
        if (cell && modelPTGD)
            cell->setStrTele(modelPTGD->strTeleNum);
        return cell;
    }
    case Warranty: {
        auto cell = std::dynamic_pointer_cast<TLFPTGDSkuSelectWarrantyCell>(
            view.dequeueReusableCellWithReuseIdentifier("TLFPTGDSkuSelectWarrantyCell", indexPath));
        if (!cell)
            return cell;
        cell->setIsChecked(modelPTGD && modelPTGD->intSelectWarrantyIndex == indexPath.item());
        // Follows the pointers without checks and relies on warrantyCount, which gives the section
        // items only when all of them are set.
        const auto& list = modelPTGD->modelInventory->featureInfo->warrantyList;
        if (item < list.size() && list[item])
            cell->handleData(*list[item]);
        return cell;
    }
    case Suit: {
        auto cell = std::dynamic_pointer_cast<TLFPTGDSkuSelectSuitCell>(
            view.dequeueReusableCellWithReuseIdentifier("TLFPTGDSkuSelectSuitCell", indexPath));
        if (!cell)
            return cell;
        const auto& chosen = modelPTGD->marySelectSuitsIndex;
        // The model keeps the item numbers of the chosen suits, and several can be chosen at once.
        // The check state has to be set before handleData, which may hide the saving strip that it
        // shows.
        cell->setIsChecked(std::find(chosen.begin(), chosen.end(), indexPath.item()) != chosen.end());
        // Relies on suitCount in the same way: this section has items only if the inventory
        // carries a promotion bundle.
        const auto& suits = modelPTGD->modelInventory->promotionBundle->suits;
        if (item < suits.size() && suits[item])
            cell->handleData(*suits[item]);
        return cell;
    }
    default:
        return view.dequeueReusableCellWithReuseIdentifier(sheetShuXingIdentifier, indexPath);
    }
}

Ref<UICollectionReusableView> TLFPTGDSkuSelectView::collectionViewViewForSupplementaryElementOfKindAtIndexPath(
    UICollectionView& view, const std::string& kind, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    // Must stay the same test as in the header size method, or a title would get no height or an
    // empty header would take up 44 points.
    bool titled = (section == Warranty && warrantyCount() > 0) || (section == Suit && suitCount() > 0);
    if (!titled)
        return view.dequeueReusableSupplementaryViewOfKind(kind, sheetPlainHeaderIdentifier, indexPath);
    auto header = std::dynamic_pointer_cast<TLFPTGDSkuSelectReusableTitleView>(
        view.dequeueReusableSupplementaryViewOfKind(kind, "TLFPTGDSkuSelectReusableTitleView", indexPath));
    if (!header)
        return header;
    header->labTitle->setText(section == Warranty ? "服务" : "搭配购");
    // Headers are reused, so the subtitle is cleared before the suit section may fill it.
    header->labSubTitle->setText("");
    if (section == Suit && modelPTGD && !modelPTGD->marySelectSuitsIndex.empty()) {
        auto chosen = "已选 " + std::to_string(modelPTGD->marySelectSuitsIndex.size()) + " 件";
        const auto& saving = modelPTGD->fltSuitSavePrice;
        if (!saving.isNaN() && saving.compare(Decimal::zero()) > 0) {
            auto amount = "已省￥" + modelPTGD->suitSavePriceText();
            header->labSubTitle->setText(chosen + " " + amount);
            // The range counts UTF-16 units, while the string's own size counts UTF-8 bytes. For
            // "已选 2 件 " the amount starts at unit 7 but at byte 13, so the byte size would colour
            // the wrong part.
            auto start = Text::utf16Length(chosen + " ");
            header->labSubTitle->setTextColor(
                sheetRed(), header->labSubTitle->font(), NSRange { start, Text::utf16Length(amount) });
        } else {
            header->labSubTitle->setText(chosen);
        }
    }
    return header;
}

void TLFPTGDSkuSelectView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    if (!modelPTGD)
        return;
    switch (indexPath.section()) {
    case TeleNum:
        // The number row is the one that opens the picker; a tap on the information row above it
        // falls to the default case and does nothing.
        if (hasTeleId())
            openPhoneNumberPicker();
        return;
    case Warranty:
        // The index is checked against the model as it is now, not as it was when the cells were
        // made.
        if (indexPath.item() < warrantyCount()) {
            modelPTGD->selectWarrantyAtIndex(indexPath.item());
            choiceChanged();
        }
        return;
    case Suit:
        if (indexPath.item() < suitCount()) {
            modelPTGD->toggleSuitAtIndex(indexPath.item());
            choiceChanged();
        }
        return;
    default:
        return;
    }
}

void TLFPTGDSkuSelectView::choiceChanged()
{
    // Keeps the sheet alive to the end of the method, since an observer of the notification may
    // let go of it.
    auto protectedSelf = self<TLFPTGDSkuSelectView>();
    collectionView->reloadData();
    updateBottomView();
    // Posted last, so that observers find the model, the list and the sheet's own bar already up
    // to date.
    NSNotificationCenter::defaultCenter().postNotificationName(updateBottomViewNotification);
}

void TLFPTGDSkuSelectView::openPhoneNumberPicker()
{
    auto page = vcGoodsDetail.lock();
    std::string goodsNo = page ? page->goodsNo : "";
    std::string skuId = page ? page->skuId : "";
    // Follows the pointers without checks; the caller has to ask hasTeleId first, as the tap
    // handler does.
    const auto& teleId = modelPTGD->modelInventory->itemInfo->teleId;
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->init();
    sheet->setTotalHeightPercent(0.75);
    WeakRef<TLFPTGDSkuSelectView> weakSelf = self<TLFPTGDSkuSelectView>();
    auto picker = std::make_shared<TLPTGDCellPhoneNumberView>();
    picker->initWithSelectedCellphoneNumber(
        modelPTGD->strTeleNum, goodsNo, skuId, teleId, [weakSelf](const std::string& number) {
            // The picker can outlive the sheet, so the callback checks both the sheet and its
            // model before it stores the number. The reload then brings the number into its row,
            // and the picker's sheet closes last.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !strongSelf->modelPTGD)
                return;
            strongSelf->modelPTGD->strTeleNum = number;
            strongSelf->collectionView->reloadData();
            if (auto shown = strongSelf->_phoneSheet.lock())
                shown->close(nullptr);
        });
    sheet->initMainViewWithView(picker);
    sheet->initRightBtnWithImage(UIImage::imageNamed("ptgd_icon_close"));
    // Stored before the picker is shown, so that the callback finds the sheet it has to close. The
    // reference is weak and does not keep that sheet alive.
    _phoneSheet = sheet;
    sheet->showInView(page ? page->view() : nullptr, {});
}

void TLFPTGDSkuSelectView::skuViewReported(
    const std::optional<std::string>& skuId, const std::string& values, const std::string& missing, double height)
{
    // The delegate and the page are called from here and may let go of the sheet while the method
    // still needs it.
    auto protectedSelf = self<TLFPTGDSkuSelectView>();
    fltSkuViewH = height;
    if (skuView) {
        auto frame = skuView->frame();
        // Only the height changes; the view keeps its place and width in the cell that shows it.
        skuView->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, height));
    }
    if (modelPTGD) {
        // A missing or empty id means that the choice is not complete; the model then notes what
        // is still wanted.
        if (skuId && !skuId->empty()) {
            modelPTGD->strCurrentAttributeValue = values;
            modelPTGD->isNeedValue = false;
            // A SKU view made later is built from this dictionary and so starts with the SKU
            // chosen here.
            mdicSkuView["skuID"] = *skuId;
            // Called after the model and the dictionary are updated, so the listener reads the new
            // values.
            if (auto listener = delegate.lock())
                listener->skuSelectView(*this, *skuId);
        } else {
            modelPTGD->isNeedValue = true;
            modelPTGD->strNeedValue = missing;
            // The page's 已选 row tells what the sheet holds: the values chosen so far, never the SKU whose chip the
            // shopper's last tap dropped. Closing the sheet puts the page's SKU back.
            if (modelPTGD->strCurrentAttributeValue != values) {
                modelPTGD->strCurrentAttributeValue = values;
                if (auto page = vcGoodsDetail.lock())
                    page->reloadGoodsTable();
            }
        }
    }
    // Reached in every case, even without a model, because the reported height may have changed
    // and the section must be measured again.
    collectionView->reloadData();
}

std::optional<CGSize> TLFPTGDSkuSelectView::collectionViewLayoutSizeForItemAtIndexPath(
    UICollectionView&, UICollectionViewLayout&, const NSIndexPath& indexPath)
{
    double width = sheetScreenWidth();
    switch (indexPath.section()) {
    case ShuXing:
        if (!sheetIsFilledDictionary(mdicSkuView))
            return CGSizeMake(width, 0);
        // Sizes are asked for before cells, so the view may have to be made here just to be
        // measured. It has no parent yet, and the cell method takes this same view over.
        if (!skuView)
            skuView = makeSkuView(0);
        fltSkuViewH = skuView->getTableHeightWithSkuDic();
        return CGSizeMake(width, fltSkuViewH);
    case TpInfo:
        return CGSizeMake(width, TLFPTGDSkuSelectTpInfoCell::cellHeight);
    case ShuLiang:
        return CGSizeMake(width, TLFPTGDSkuSelectShuLiangCell::cellHeight);
    case TeleNum:
        return CGSizeMake(width, TLFPTGDSkuSelectTeleNumCell::cellHeight);
    case Warranty:
        // The 30 is two side insets and one gap of 10: on a 375-point screen two cells of 172.5
        // fill the line exactly.
        return CGSizeMake((width - 30) / 2, TLFPTGDSkuSelectWarrantyCell::cellHeight);
    case Suit:
        // Rounded down so that three cells surely fit: on a 375-point screen 335 / 3 becomes 111,
        // and 3 * 111 + 40 = 373. A width a fraction too large would push the third cell to the
        // next line.
        return CGSizeMake(std::floor((width - 40) / 3), TLFPTGDSkuSelectSuitCell::cellHeight());
    default:
        return CGSizeZero;
    }
}

std::optional<UIEdgeInsets> TLFPTGDSkuSelectView::collectionViewLayoutInsetForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout&, long section)
{
    if (section == Warranty || section == Suit)
        return UIEdgeInsets { 0, sheetSpacing, sheetSpacing, sheetSpacing };
    return UIEdgeInsets {};
}

std::optional<CGFloat> TLFPTGDSkuSelectView::collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout&, long)
{
    return sheetSpacing;
}

std::optional<CGFloat> TLFPTGDSkuSelectView::collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout&, long)
{
    // The cell widths in the size method count on this gap; a larger one would leave fewer cells
    // in a line.
    return sheetSpacing;
}

std::optional<CGSize> TLFPTGDSkuSelectView::collectionViewLayoutReferenceSizeForHeaderInSection(
    UICollectionView&, UICollectionViewLayout&, long section)
{
    // A section without items gets no header height, so it takes up no room in the list.
    if ((section == Warranty && warrantyCount() > 0) || (section == Suit && suitCount() > 0))
        return CGSizeMake(sheetScreenWidth(), sheetSectionTitleHeight);
    return CGSizeZero;
}
