/*
 * Lets a shopper choose a SKU and a quantity in a three-row table between a goods header and a buy
 * bar. setDic stores the page's data and turns the SKU records into the picker's JSON; the picker
 * then reports each choice to skuChosen, which updates the shared page model, redraws the header
 * and bar and tells the delegate. While a choice is incomplete, the page's goods record carries
 * the partial values and _pageSkuValues keeps the ones to put back. Buying and quantity changes
 * also go out through the weakly held delegate.
 */
#include "src/promotions/flashsale/TLFQGDetaiSkuView.h"

#include "src/product/TLCSkuView.h"
#include "src/promotions/flashsale/QGDetailCellSupport.h"
#include "src/promotions/flashsale/TLCQGBottomStatusView.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>
#include <utility>

#include <algorithm>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGDetaiSkuView)

namespace {

// Points left free below the table for the bottom bar.
constexpr double skuSheetBarSpace = 51;
// Identifies the divider inside a reused quantity cell, so that it is added once per cell.
constexpr long long skuSheetRowDividerTag = 2015092201;

Ref<SBTableViewCell> skuSheetPlainCell(const std::string& identifier)
{
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::clearColor());
    cell->setIsDivider(false);
    return cell;
}

}

void TLFQGDetaiSkuView::initWithFrame(const CGRect& frame)
{
    // The base call must come first, because initSubViews sizes the table and the bottom bar from
    // the bounds it sets.
    UIView::initWithFrame(frame);
    initSubViews();
}

void TLFQGDetaiSkuView::initSubViews()
{
    double width = ControlStyle::screenWidth();
    auto size = bounds().size;
    auto red = ControlStyle::rgbColor(239, 48, 48);
    imgv = TLBImageView::getTypeI10WithFrame(CGRectMake(15, 15, 60, 60));
    imgv->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    addSubview(imgv);
    labName
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(51, 51, 51), UIFont::fontWithName("Arial", 14));
    labName->numberOfLines = 2;
    labName->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    addSubview(labName);
    labQiangGouJia = TLBLabel::getWithFrame(CGRectZero, "", red, UIFont::fontWithName("Arial", 18));
    addSubview(labQiangGouJia);
    labKuCun = TLBLabel::getWithFrame(CGRectZero, "", red, UIFont::fontWithName("Arial", 12));
    addSubview(labKuCun);
    auto divider
        = QGDetailCellSupport::dividerImageView(CGRectMake(0, headerHeight, width, TLBUITools::scaleAdaptWidth(1)));
    addSubview(divider);

    // The table takes what the header and bar leave: with a divider 1 point high it starts at 88,
    // and a sheet 400 points high gives it 400 − 51 − 88 = 261.
    double tableTop = CGRectGetMaxY(divider->frame());
    tabv = TLBTableView::getWithFrame(
        CGRectMake(0, tableTop, size.width, size.height - skuSheetBarSpace - tableTop), self<TLFQGDetaiSkuView>());
    tabv->setBackgroundColor(UIColor::whiteColor());
    addSubview(tabv);

    imgvBottomStatus = TLCQGBottomStatusView::qgBottomStatusViewWithSuperViewSize(size);
    // The sheet owns the bar and the bar keeps this block, so a strong capture would form a cycle
    // and neither would be released.
    WeakRef<TLFQGDetaiSkuView> weakSelf = self<TLFQGDetaiSkuView>();
    imgvBottomStatus->blockBtn2QG = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->buyStep();
    };
    addSubview(imgvBottomStatus);
}

// Replaces the data in one pass: the goods and page model are taken over first, then the picker's
// dictionary is built, and only then are the header and rows refreshed, since the row callbacks
// read skuBackDict.
void TLFQGDetaiSkuView::setDic(const Dic& newDic)
{
    dic = newDic;
    modelGoodsInfo = dic.salePromoInfo;
    modelDetailFrame = dic.frameCountCell;
    Json skus = Json::array();
    for (const auto& record : dic.skuList) {
        if (!record)
            continue;
        // An attribute list that is null is left out of the entry altogether, so the picker sees a
        // missing key and not a null value.
        Json sku = { { "skuID", record->skuID } };
        if (!record->attributeList.is_null())
            sku["attributeList"] = record->attributeList;
        skus.push_back(std::move(sku));
    }
    // The goods' own skuID goes in beside the list; without goods it is an empty text.
    skuBackDict = Json { { "skuID", modelGoodsInfo ? modelGoodsInfo->skuID : "" }, { "skuList", std::move(skus) },
        { "salesPropertyList", dic.salesPropertyList } };
    updateSkuView();
    // updateSkuView returns early when there are no goods, so this reload is what shows the new
    // dictionary in that case.
    tabv->reloadData();
}

void TLFQGDetaiSkuView::updateSkuView()
{
    if (!modelGoodsInfo)
        return;
    auto protectedSelf = self<TLFQGDetaiSkuView>();
    const auto& goods = *modelGoodsInfo;
    double width = ControlStyle::screenWidth();
    // Empty texts are skipped here and below, so the header keeps what it showed before for any
    // field the chosen record lacks.
    if (!goods.skuThumbImgUrl.empty())
        imgv->setImageURL(goods.skuThumbImgUrl);
    if (!goods.skuName.empty())
        labName->setText(goods.skuName);
    // The name starts 10 points right of the picture, at x = 85, and is two lines high; at width
    // 320 it is 320 − 45 − 85 − 20 = 170 wide.
    labName->setFrame(CGRectMake(CGRectGetMaxX(imgv->frame()) + 10, 14, width - 45 - 85 - 20,
        2 * UIFont::fontWithName("Arial", 14)->lineHeight()));
    if (!goods.skuGrouponPriceDesc.empty())
        labQiangGouJia->setText(goods.skuGrouponPriceDesc);
    labQiangGouJia->setFrame(CGRectMake(
        85, 56, TextMetrics::sizeWithFont(labQiangGouJia->text(), UIFont::fontWithName("Arial", 18)).width, 25));

    // Units left are the total minus those bought, but 0 in sale state 2 or when the page's stock
    // number reads as 0. With 100 in total and 30 bought the label says 70; a stock number of "0",
    // or one that does not start with a number, makes it 0. A missing stock number leaves the
    // difference as it is, and the clamp below turns 100 − 120 into 0.
    long long left = 0;
    if (goods.saleState != 2) {
        left = static_cast<long long>(goods.totalNum) - goods.boughtNum;
        const auto& stock = modelDetailFrame ? modelDetailFrame->stockNum : std::nullopt;
        if (stock && std::strtol(stock->c_str(), nullptr, 10) == 0)
            left = 0;
    }
    labKuCun->setText("仅剩" + std::to_string(std::max(left, 0LL)) + "件");
    // The price label is as wide as its text, so the stock label has to be placed after it, 15
    // points beyond its right edge.
    double stockX = CGRectGetMaxX(labQiangGouJia->frame()) + 15;
    labKuCun->setFrame(CGRectMake(stockX, 59, width - stockX, 20));

    tabv->reloadData();

    imgvBottomStatus->setModelDetailGoodsInfo(modelGoodsInfo);
    const auto& address = modelDetailFrame ? modelDetailFrame->mdicAddress : std::nullopt;
    // Without an address the bar gets an empty stock text, and without a page model it gets no
    // stock number.
    imgvBottomStatus->setStrKuCun(address ? address->text("stockStateDesc") : "");
    imgvBottomStatus->setStrStockNum(modelDetailFrame ? modelDetailFrame->stockNum : std::nullopt);
}

// Finds the first record with this id, writes the chosen values into it and makes it the current
// goods of both the sheet and the page model. The records are shared, so the page sees the change
// at once. An unknown id leaves everything as it was.
void TLFQGDetaiSkuView::updateModelGoodsInfoWithSkuID(const std::string& skuID, const std::string& values)
{
    if (skuID.empty())
        return;
    for (const auto& record : dic.skuList) {
        if (!record || record->skuID != skuID)
            continue;
        record->strAttributesValue = values;
        modelGoodsInfo = record;
        if (modelDetailFrame) {
            modelDetailFrame->caculateCellHeightWithGoodsInfoData(record, modelDetailFrame->modelDetailData);
            modelDetailFrame->updateGuiGeCellHeightWithShuXingValue(values);
            modelDetailFrame->modelGoodsDetailData = record;
        }
        return;
    }
}

void TLFQGDetaiSkuView::reqQGInventory()
{
    if (auto delegate = delegateSkuView.lock())
        delegate->tldOpQGDetailSkuBtnClickWithmodelFrameDetail(*this, modelDetailFrame);
}

// needAttributesValue, set by skuChosen, decides the outcome: while it names an attribute the
// shopper is asked for it and the delegate hears nothing.
void TLFQGDetaiSkuView::buyStep()
{
    if (!needAttributesValue.empty()) {
        TLBUITools::showToastWithMessage("请选择" + needAttributesValue);
        return;
    }
    // The delegate may close and release the sheet during the call.
    auto protectedSelf = self<TLFQGDetaiSkuView>();
    if (auto delegate = delegateSkuView.lock())
        delegate->tldOpQGDetailSkuBtnClickSender(*this, nullptr);
}

void TLFQGDetaiSkuView::tldOpQGDetailGuiGeCell(TLFQGDetailGuiGeCell&, std::uint64_t currentCount)
{
    // Kept here because the quantity cell is filled from this count again whenever the table
    // reloads.
    intGoodsCount = currentCount;
    auto protectedSelf = self<TLFQGDetaiSkuView>();
    if (auto delegate = delegateSkuView.lock())
        delegate->tldOpQGDetailCountBtnClick(*this, currentCount);
}

// The picker's answer to each tap. A non-empty id means a complete choice, which becomes the
// current goods and triggers the stock request; otherwise the page is shown the partial values.
// The height is the picker's new one, applied before the table reloads.
void TLFQGDetaiSkuView::skuChosen(
    const std::optional<std::string>& skuID, const std::string& values, const std::string& missing, double height)
{
    auto protectedSelf = self<TLFQGDetaiSkuView>();
    if (skuView) {
        auto frame = skuView->frame();
        frame.size.height = height;
        skuView->setFrame(frame);
    }
    needAttributesValue = missing;
    if (skuID && !skuID->empty()) {
        // This must precede the update: restorePageChoice writes to the record the page model
        // holds now, and after the switch the old SKU's values would land in the new record.
        restorePageChoice();
        updateModelGoodsInfoWithSkuID(*skuID, values);
        updateSkuView();
        reqQGInventory();
    } else {
        showIncompleteChoiceOnPage(values);
    }
    // After an incomplete choice this is the only redraw; its table reload asks the picker for its
    // height again.
    updateSkuView();
}

// Writes partial values into the page's goods record, recomputes the height of its row and
// notifies the delegate. Values equal to those already there cause no work and no call.
void TLFQGDetaiSkuView::showIncompleteChoiceOnPage(const std::string& values)
{
    auto goods = modelDetailFrame ? modelDetailFrame->modelGoodsDetailData : nullptr;
    if (!goods || goods->strAttributesValue == values)
        return;
    // Only the first partial choice saves the original. If the page had "red, M" and the shopper
    // goes through "blue" and then "green", "red, M" is still what comes back.
    if (!_pageSkuValues)
        _pageSkuValues = goods->strAttributesValue;
    goods->strAttributesValue = values;
    modelDetailFrame->updateGuiGeCellHeightWithShuXingValue(values);
    if (auto delegate = delegateSkuView.lock())
        delegate->tldOpQGDetailSkuChoiceIncomplete(*this);
}

void TLFQGDetaiSkuView::restorePageChoice()
{
    if (!_pageSkuValues)
        return;
    // Taking the values out empties the slot, so a second call does nothing.
    auto values = std::exchange(_pageSkuValues, std::nullopt).value();
    auto goods = modelDetailFrame ? modelDetailFrame->modelGoodsDetailData : nullptr;
    if (!goods)
        return;
    goods->strAttributesValue = values;
    modelDetailFrame->updateGuiGeCellHeightWithShuXingValue(values);
}

// The rows are fixed: 0 the picker, 1 the quantity, 2 the hint. The height and cell methods switch
// on the same numbers, so a new row has to be added in all three.
long TLFQGDetaiSkuView::tableViewNumberOfRowsInSection(UITableView&, long) { return 3; }

std::optional<CGFloat> TLFQGDetaiSkuView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.row()) {
    case 0:
        // Before setDic there is nothing to pick from, so the picker row is collapsed.
        if (!skuBackDict)
            return 0.0;
        if (!skuView) {
            // The first pass hands the new picker its dictionary and yields 0; the reload gives the real height.
            skuView = std::make_shared<TLCSkuView>();
            skuView->initWithFrame(CGRectZero);
            fltSkuCellH = skuView->getTableHeightWithSkuDic(*skuBackDict);
        } else {
            // Once a picker exists it measures itself from the dictionary it already holds; the
            // result is kept in fltSkuCellH for the cell method to use.
            fltSkuCellH = skuView->getTableHeightWithSkuDic();
        }
        return fltSkuCellH;
    case 1:
        return quantityRowHeight;
    case 2:
        return hintRowHeight;
    default:
        return 0.0;
    }
}

Ref<UITableViewCell> TLFQGDetaiSkuView::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (&table != tabv.get())
        return skuSheetPlainCell("NotTabv");
    switch (indexPath.row()) {
    case 0: {
        auto cell = table.dequeueReusableCellWithIdentifier("cell");
        if (!cell)
            cell = skuSheetPlainCell("cell");
        // Every choice reloads the table, so a picker already inside this cell is kept; a new one
        // would lose the selection. One made only for measuring, or sitting in another cell, is
        // replaced.
        bool holdsPicker = skuView && skuView->superview() == cell->contentView();
        if (!holdsPicker && skuBackDict) {
            // Walks a copy, because removing a subview changes the list.
            for (const auto& subview : std::vector<Ref<UIView>>(cell->contentView()->subviews()))
                subview->removeFromSuperview();
            skuView = std::make_shared<TLCSkuView>();
            skuView->initWithFrame(CGRectMake(0, 0, bounds().size.width, fltSkuCellH));
            skuView->setSkuBackDict(*skuBackDict);
            // The sheet owns the picker, which keeps this block, so the sheet is captured weakly
            // here too.
            WeakRef<TLFQGDetaiSkuView> weakSelf = self<TLFQGDetaiSkuView>();
            skuView->setBlockButtonClick([weakSelf](const std::optional<std::string>& skuID, const std::string& values,
                                             const std::string& missing, double height) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->skuChosen(skuID, values, missing, height);
            });
            cell->contentView()->addSubview(skuView);
        }
        // Brings a kept picker to the height measured for this reload.
        if (skuView && skuView->superview() == cell->contentView())
            skuView->setFrame(CGRectMake(0, 0, bounds().size.width, fltSkuCellH));
        return cell;
    }
    case 1: {
        auto cell = TLFQGDetailGuiGeCell::qgDetailGuiGeCellInTableView(table);
        cell->isShuLiang = true;
        cell->setIntGoodsCount(intGoodsCount);
        cell->setModelDetailFrame(modelDetailFrame);
        cell->setIsDivider(false);
        cell->delegateGuiGe = std::static_pointer_cast<TLDQGDetailGuiGeCellDelegate>(self<TLFQGDetaiSkuView>());
        // A dequeued cell may already have its line from an earlier use, and a second one would
        // pile up on each reload.
        if (!cell->contentView()->viewWithTag(skuSheetRowDividerTag)) {
            auto line = QGDetailCellSupport::dividerImageView(
                CGRectMake(15, 0, ControlStyle::screenWidth() - 15, TLBUITools::scaleAdaptWidth(1)));
            line->tag = skuSheetRowDividerTag;
            cell->contentView()->addSubview(line);
        }
        return cell;
    }
    case 2:
        return createTiShiYuCell();
    default:
        return skuSheetPlainCell("cell");
    }
}

// The hint never changes, so its cell is built once and held by the sheet, outside the table's
// reuse queue.
Ref<UITableViewCell> TLFQGDetaiSkuView::createTiShiYuCell()
{
    if (_tiShiYuCell)
        return _tiShiYuCell;
    double width = ControlStyle::screenWidth();
    auto cell = skuSheetPlainCell("TiShiYuCell");
    cell->contentView()->addSubview(
        QGDetailCellSupport::dividerImageView(CGRectMake(15, 0, width - 15, TLBUITools::scaleAdaptWidth(1))));
    auto hint = TLBLabel::getWithFrame(CGRectMake(15, 10, width - 15, 40),
        "提示: 选择不同规格参数后，请留意商品价格及信息的变化", ControlStyle::rgbColor(254, 108, 0),
        UIFont::fontWithName("Arial", 13));
    hint->numberOfLines = 0;
    cell->contentView()->addSubview(hint);
    _tiShiYuCell = cell;
    return cell;
}
