/*
 * Stacks a fixed head, a notice bar and a table, and serves as the table's data source and
 * delegate. handleData fills the head, stores the list and reloads the table, which then calls
 * back for the row count, cells and heights. The row count and the cells are read from
 * modelSmartBuyList at that time, so no second copy of the rows has to be kept in step.
 */
#include "src/product/TLFPTGDSmartBuyView.h"

#include "src/product/TLFPTGDSmartBuyCell.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPTGDSmartBuyView)

namespace {

constexpr double smartBuyHeadHeight = 80;
constexpr double smartBuyNoticeHeight = 30;
constexpr const char* smartBuyRowIdentifier = "TLFPTGDSmartBuyCell";

}

void TLFPTGDSmartBuyView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double w = frame.size.width;
    auto head = std::make_shared<UIView>();
    head->initWithFrame(CGRectMake(0, 0, w, smartBuyHeadHeight));
    head->setBackgroundColor(UIColor::whiteColor());
    addSubview(head);
    imgvGoods = TLBImageView::getWithFrame(CGRectMake(10, 5, 70, 70));
    imgvGoods->layer()->borderWidth = 1;
    imgvGoods->layer()->borderColor = ControlStyle::borderGrey();
    head->addSubview(imgvGoods);
    goodsPrice = TLBLabel::getWithFrame(CGRectMake(90, 5, 195, 70), "", ControlStyle::red(), UIFont::systemFontOfSize(16));
    head->addSubview(goodsPrice);
    auto line = std::make_shared<UIView>();
    // Lies inside the head, from 79.5 to 80, so the notice that starts at 80 does not cover it.
    line->initWithFrame(CGRectMake(0, smartBuyHeadHeight - 0.5, w, 0.5));
    line->setBackgroundColor(ControlStyle::borderGrey());
    head->addSubview(line);
    auto notice = TLBLabel::getWithFrame(CGRectMake(0, smartBuyHeadHeight, w, smartBuyNoticeHeight),
        "  比价可能存在时间差，比价结果仅供参考", ControlStyle::rgbColor(255, 128, 0), UIFont::systemFontOfSize(12),
        NSTextAlignment::Left);
    notice->setBackgroundColor(ControlStyle::rgbColor(255, 247, 210));
    addSubview(notice);
    // The list ends at the view's bottom, so its last row can be scrolled fully into view.
    double top = smartBuyHeadHeight + smartBuyNoticeHeight;
    // top is 80 + 30 = 110, so a view 400 points high leaves 290 for the table.
    tView = TLBTableView::getWithFrame(CGRectMake(0, top, w, frame.size.height - top), self());
    tView->setBackgroundColor(UIColor::whiteColor());
    // Has to happen before the first dequeue, which asks for a cell under this same identifier.
    tView->registerClass<TLFPTGDSmartBuyCell>(smartBuyRowIdentifier);
    addSubview(tView);
}

void TLFPTGDSmartBuyView::handleData(const Ref<TLMPTGDSkuItem>& skuItem, const Ref<TLMPTGDSmartBuyList>& modelSmartBuy,
    const std::string& skuPriceDesc)
{
    // The picture list is raw JSON, so its shape is tested from left to right: [0] is read only
    // once the array is known to have an element, and get<std::string>() would throw on another
    // type. If a test fails, the current picture stays.
    if (skuItem && skuItem->goodsImgUrlList.is_array() && !skuItem->goodsImgUrlList.empty()
        && skuItem->goodsImgUrlList[0].is_string())
        imgvGoods->setImageURL(skuItem->goodsImgUrlList[0].get<std::string>());
    goodsPrice->setText(skuPriceDesc);
    // Stored before the reload, because the row methods read it. A null list is allowed and gives
    // zero rows.
    modelSmartBuyList = modelSmartBuy;
    tView->reloadData();
}

long TLFPTGDSmartBuyView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return modelSmartBuyList ? static_cast<long>(modelSmartBuyList->smartBuyList.size()) : 0;
}

Ref<UITableViewCell> TLFPTGDSmartBuyView::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDSmartBuyCell>(
        tableView.dequeueReusableCellWithIdentifier(smartBuyRowIdentifier, indexPath));
    auto row = static_cast<size_t>(indexPath.row());
    // The index is checked against the current list before it is used; when the check fails, the
    // cell is returned without being filled.
    if (cell && modelSmartBuyList && row < modelSmartBuyList->smartBuyList.size())
        cell->handleData(modelSmartBuyList->smartBuyList[row]);
    return cell;
}

std::optional<CGFloat> TLFPTGDSmartBuyView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Has to equal the height the row cell is laid out for, since its hairline is placed at 65.5.
    return 66;
}
