/*
 * Builds and fills one goods row of an order block: fixed views are made once, then each fill
 * blanks them and shows the goods line picked by the cell's row. The models arrive through
 * setOrderList, and updateMainViews goes from product to gift badge, price, contract lines and
 * warranty lines, growing the grey panel as lines are added. The static height method works
 * without a cell, from the same measuring helpers that size the panel. Taps on the panel and on
 * the activate link leave through report, which passes a code and the block's key to the delegate.
 */
#include "src/orders/list/TLFOrderListPrudctCell.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFOrderListPrudctCell)

namespace {

// The 76-point picture with 6 points above and below it: 6 + 76 + 6 = 88.
constexpr double goodsPanelHeight = 88;

double goodsLineHeight(const char* sample, double fontSize)
{
    using namespace OrderDetailLayout;
    return TLBExtension::tlSizeWithFont(sample, systemFont(fontSize), CGSizeMake(screenWidth(), fontSize * 1.3), 0).height;
}

double goodsH12() { return goodsLineHeight("测试字体12", 12); }
double goodsH13() { return goodsLineHeight("测试字体13", 13); }

// The sample holds a line break, so this is the height of two lines, matching the name label's
// numberOfLines. It is rounded up so that a fraction of a point cannot cut the second line.
double goodsNameHeight()
{
    return std::ceil(
        TLBExtension::tlSizeWithFont("赠品\n 赠品", OrderDetailLayout::systemFont(12), CGSizeMake(100, 100), 0).height);
}

// Text measuring drops the spaces that end a line, so a run of spaces is measured before a mark whose own
// width is taken off. The run before a gift's name never grows past this many spaces, whatever the font.
constexpr std::size_t goodsMaxGiftSpaces = 64;

double goodsSpaceRunWidth(const std::string& spaces)
{
    auto font = OrderDetailLayout::systemFont(12);
    auto width = [&](const std::string& text) {
        return TLBExtension::tlSizeWithFont(text, font, CGSizeMake(1000, 100), 0).width;
    };
    return width(spaces + "|") - width("|");
}

// Two contract lines under the goods panel plus 10 points, rounded up. With a 13-point line
// measuring 15.6 this is 31.2 + 88 + 10 = 129.2, so 130.
double goodsContractPanelHeight() { return std::ceil(2 * goodsH13() + goodsPanelHeight + 10); }

// A warranty's line under its goods: the price over the count at the right, as the goods line has them.
double warrantyLineHeight() { return std::ceil(goodsH13() + goodsH12() + 10); }

// Counts just the entries that are JSON objects, which are the ones addWarrantyLines draws, so the
// cell's height and the lines shown stay in step. An array of two objects and a null counts as 2;
// a value that is not an array counts as 0.
std::size_t warrantyCount(const Json& warranties)
{
    if (!warranties.is_array())
        return 0;
    return static_cast<std::size_t>(
        std::count_if(warranties.begin(), warranties.end(), [](const Json& entry) { return entry.is_object(); }));
}

// The goods lines of the block: the group's for a shipped order that has groups, else the order's.
const std::vector<Ref<TLMOrderListPruduct>>* goodsOfBlock(const TLMOrderListMain& order, const TLMOrderListTableKey& key)
{
    // The result points into a list it does not own, so the caller must hold the order while using
    // it. It is null when the key's group index matches no group.
    if (order.isShip == "Y" && !order.ships.empty()) {
        auto ship = order.shipAt(key.intShipIndex);
        return ship ? &ship->shipProducts : nullptr;
    }
    return &order.orderProducts;
}

}

void TLFOrderListPrudctCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // The panel's own tap recognizer handles touches, so the table's selection highlight is turned
    // off.
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    setFltCommonDividerX(OrderDetailLayout::screenWidth());
    initMainViews();
}

void TLFOrderListPrudctCell::initMainViews()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The name starts at 95 and the price column at width - 91, so 95 + 91 = 186 points are taken
    // from the width. On a 375-point screen the name runs from 95 to 284, just where the price
    // begins.
    double nameWidth = width - 186;
    auto dark = rgb(51, 51, 51);
    auto grey = rgb(153, 153, 153);
    auto red = rgb(239, 48, 48);
    double h12 = goodsH12();

    viewBack = TLBView::getWithFrame(CGRectMake(0, 0, width, goodsPanelHeight));
    viewBack->setBackgroundColor(rgb(248, 248, 248));
    viewBack->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFOrderListPrudctCell>(), &TLFOrderListPrudctCell::gestTapTouchOrderDetail);
    viewBack->addGestureRecognizer(tap);
    contentView()->addSubview(viewBack);

    imgvProductIcon = TLBImageView::getWithFrame(CGRectMake(10, 6, 76, 76));
    imgvProductIcon->setBackgroundColor(UIColor::whiteColor());

    labProductName = label(CGRectMake(95, 6, nameWidth, goodsNameHeight()), {}, dark, 12);
    labProductName->numberOfLines = 2;

    // The badge lies over the start of the name label, at the same x of 95. updateMainViews pushes
    // a gift's name to the right with spaces to make room for it.
    labGift = label(CGRectMake(95, 8, 23, 12), "赠品", red, 10);
    labGift->setTextAlignment(NSTextAlignment::Center);
    labGift->layer()->borderColor = red;
    labGift->layer()->borderWidth = TLBTool::scaleAdaptWidth(2);
    labGift->layer()->cornerRadius = 2;
    labGift->layer()->masksToBounds = true;
    labGift->setHidden(true);

    double nameBottom = CGRectGetMaxY(labProductName->frame());
    labSpecification = label(CGRectMake(95, nameBottom + 6, nameWidth, h12), {}, grey, 12);
    labSpecification->setHidden(true);

    labProductPrice = label(CGRectMake(width - 91, 6, 81, goodsH13()), {}, dark, 13);
    labProductPrice->setTextAlignment(NSTextAlignment::Right);
    labProductQuantity = label(CGRectMake(width - 91, nameBottom + 6, 81, h12), {}, grey, 12);
    labProductQuantity->setTextAlignment(NSTextAlignment::Right);

    imgvTag = TLBImageView::getWithFrame(
        CGRectMake(95, CGRectGetMaxY(labSpecification->frame()), 57, 14), UIImage::imageNamed("biaoqian"));
    imgvTag->setHidden(true);

    double captionWidth = TLBExtension::tlSizeWithFont("合约计划：", systemFont(12), CGSizeMake(1000, 100), 0).width;
    labTitle = label(
        CGRectMake(10, CGRectGetMaxY(imgvProductIcon->frame()) + 10, captionWidth, h12), "合约计划：", grey, 12);
    // Ends the plan text at the price column's left edge. With a 60-point caption on a 375-point
    // screen it starts at 70 and is 214 wide, which reaches 284.
    double lineWidth = width - 91 - captionWidth - 10;
    labPlan = label(CGRectMake(CGRectGetMaxX(labTitle->frame()), labTitle->frame().origin.y, lineWidth, h12), {},
        dark, 12);
    labPlanPhone = label(
        CGRectMake(CGRectGetMaxX(labTitle->frame()), labPlan->frame().origin.y + h12 + 2, lineWidth, h12), {}, dark,
        12);

    auto linkFont = systemFont(13);
    double textWidth = TLBExtension::tlSizeWithFont("去激活", linkFont, CGSizeMake(100, 100), 0).width;
    auto arrow = UIImage::imageNamed("icon_jiantou_xiao");
    // A missing arrow image counts as zero width, so the link still shows its text.
    double arrowWidth = std::ceil(arrow ? arrow->size().width : 0);
    double linkWidth = textWidth + arrowWidth + 4;
    btnActive = TLBButton::getWithFrame(CGRectMake(width - linkWidth - 10, labPlan->frame().origin.y, linkWidth, 16),
        TLBControlAction { self<TLFOrderListPrudctCell>(), &TLFOrderListPrudctCell::btnClickedActive });
    btnActive->setTitle("去激活", UIControlState::Normal);
    btnActive->titleLabel()->setFont(linkFont);
    btnActive->setTitleColor(rgb(25, 127, 231), UIControlState::Normal);
    btnActive->setImage(arrow, UIControlState::Normal);
    btnActive->exclusiveTouch = true;
    // A button places its image before its title; the two insets swap them, and left alignment
    // makes them count in full from the left edge. With text 39 wide and an arrow 7 wide, the
    // title moves back 7 to start at 0 and the arrow moves on 43 to follow it after a 4-point gap,
    // filling the 50-point link.
    btnActive->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    btnActive->setImageEdgeInsets(UIEdgeInsetsMake(0, textWidth + 4, 0, 0));
    btnActive->setTitleEdgeInsets(UIEdgeInsetsMake(0, -arrowWidth, 0, 0));

    for (Ref<UIView> view : std::initializer_list<Ref<UIView>> { imgvProductIcon, labProductName, labGift,
             labSpecification, labProductPrice, labProductQuantity, imgvTag, labTitle, labPlan, labPlanPhone,
             btnActive })
        viewBack->addSubview(view);
    // A new cell starts from the same blank state as a reused one.
    resetViews();
}

// Undoes what a fill may have switched on, since the next product sets just the parts it needs. It
// runs before each fill as well as on reuse, and leaves the models alone.
void TLFOrderListPrudctCell::resetViews()
{
    labProductName->setText("");
    labGift->setHidden(true);
    labProductPrice->setFont(OrderDetailLayout::systemFont(13));
    // A long price in an earlier fill may have turned shrinking on.
    labProductPrice->adjustsFontSizeToFitWidth = false;
    labProductPrice->setText(" ");
    labProductQuantity->setText(" ");
    imgvTag->setHidden(true);
    labTitle->setHidden(true);
    labPlan->setHidden(true);
    labPlanPhone->setHidden(true);
    btnActive->setHidden(true);
    // Warranty lines are created anew by each fill, so the old ones must leave both the panel and
    // the list, or they would pile up under the next product.
    for (auto& line : warrantyLines)
        line->removeFromSuperview();
    warrantyLines.clear();
    viewBack->setFrame(CGRectMake(0, 0, OrderDetailLayout::screenWidth(), goodsPanelHeight));
}

void TLFOrderListPrudctCell::prepareForReuse()
{
    SBTableViewCell::prepareForReuse();
    resetViews();
    // Dropping the models matters as much as blanking the views: updateMainViews can fall back on
    // the product already held, which must not come from the row this cell showed before.
    modelOrderMain = nullptr;
    modelTableViewKey = nullptr;
    modelShip = nullptr;
    modelProduct = nullptr;
}

// The cell's index path must be in place before this call, because the fill picks the product by
// row.
void TLFOrderListPrudctCell::setOrderList(const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key)
{
    modelOrderMain = order;
    modelTableViewKey = key;
    updateMainViews();
}

void TLFOrderListPrudctCell::updateMainViews()
{
    using namespace OrderDetailLayout;
    resetViews();
    if (!modelOrderMain || !modelTableViewKey)
        return;
    long long row = indexPath() ? static_cast<long long>(indexPath()->row()) : 0;
    // Goods start at row 1, so row 1 picks product 0 and row 3 picks product 2. Row 0, which also
    // stands for a cell with no index path, and rows past the end pick nothing and the cell stays
    // blank.
    auto pick = [&](const std::vector<Ref<TLMOrderListPruduct>>& products) -> Ref<TLMOrderListPruduct> {
        if (row < 1 || static_cast<std::size_t>(row - 1) >= products.size())
            return nullptr;
        return products[static_cast<std::size_t>(row - 1)];
    };
    if (modelTableViewKey->isOrder) {
        auto product = pick(modelOrderMain->orderProducts);
        if (!product)
            return;
        modelProduct = product;
    } else {
        if (auto ship = modelOrderMain->shipAt(modelTableViewKey->intShipIndex))
            modelShip = ship;
        // An index outside the groups keeps the product the cell had.
        if (modelOrderMain->shipAt(modelTableViewKey->intShipIndex)) {
            auto product = pick(modelShip->shipProducts);
            if (!product)
                return;
            modelProduct = product;
        }
    }
    if (!modelProduct)
        return;
    auto& product = *modelProduct;
    double width = screenWidth();

    imgvProductIcon->setImageURL(product.imageurl);

    std::string name = product.prodName;
    // Item type 2 is a free gift. Spaces are added until they measure more than 24 points, which
    // clears the 23-point badge. If a space were 3 points wide, 8 would give 24 and not be enough,
    // so the run would stop at 9. The cap on their number ends the loop even if spaces measure as
    // zero.
    if (product.itemType == 2) {
        std::string spaces = " ";
        while (goodsSpaceRunWidth(spaces) <= 24 && spaces.size() < goodsMaxGiftSpaces)
            spaces += " ";
        name = spaces + name;
        labGift->setHidden(false);
    }
    labProductName->setText(name);
    labProductName->alignToTop();

    // The panel sits 3 points down, leaving a gap above each goods line; heightOfCellWithModel
    // adds the same 3 points.
    viewBack->setFrame(CGRectMake(0, 3, width, goodsPanelHeight));

    std::string price = product.salePrice.empty() ? std::string(" ") : "￥" + product.salePrice;
    labProductPrice->setText(price);
    // 81 is the price label's width. The measuring box must stay wider than that, or this test
    // could not come true. A price measuring 90 is shrunk to fit, while shorter ones keep the full
    // 13-point size.
    if (TLBExtension::tlSizeWithFont(price, systemFont(13), CGSizeMake(100, 100), 0).width > 81)
        labProductPrice->adjustsFontSizeToFitWidth = true;
    labProductQuantity->setText(product.quantity >= 1 ? "×" + std::to_string(product.quantity) : std::string(" "));

    imgvTag->setHidden(modelOrderMain->ordertype != "14");

    // The activate link depends on the group's buttons, so a block for the whole order leaves it
    // hidden.
    if (!modelTableViewKey->isOrder && modelShip) {
        for (auto& button : modelShip->shipButtons)
            if (button && button->buttonCode == "btn_act")
                btnActive->setHidden(false);
    }

    auto& contract = product.cardNoContractInfo;
    // The flag alone is not enough here: the contract must exist and have a name, otherwise its
    // three labels stay hidden and the panel keeps its height.
    if (product.isShowCardNoContractInfo == "Y" && contract && !contract->contractName.empty()) {
        viewBack->setFrame(CGRectMake(0, viewBack->frame().origin.y, width, goodsContractPanelHeight()));
        labTitle->setHidden(false);
        labPlan->setHidden(false);
        labPlanPhone->setHidden(false);
        labPlan->setText(contract->contractName);
        labPlanPhone->setText(
            contract->cityName.empty() ? contract->phoneNo : contract->phoneNo + "(" + contract->cityName + ")");
    }
    // Has to come last, because the warranty lines start at the panel's bottom edge and the
    // contract branch may just have moved it.
    addWarrantyLines(product.extendedWarranty, viewBack->frame().size.height);
}

void TLFOrderListPrudctCell::addWarrantyLines(const Json& warranties, double top)
{
    using namespace OrderDetailLayout;
    if (warrantyCount(warranties) == 0)
        return;
    double width = screenWidth();
    double lineHeight = warrantyLineHeight();
    auto dark = rgb(51, 51, 51);
    auto grey = rgb(153, 153, 153);
    auto red = rgb(239, 48, 48);
    double y = top;
    for (const auto& warranty : warranties) {
        if (!warranty.is_object())
            continue;
        auto line = TLBView::getWithFrame(CGRectMake(0, y, width, lineHeight));
        auto tagSize = TLBExtension::tlSizeWithFont("特惠", systemFont(10), CGSizeMake(100, 100), 0);
        auto tag = label(CGRectMake(95, 6, std::ceil(tagSize.width + 4), 12), "特惠", red, 10);
        tag->setTextAlignment(NSTextAlignment::Center);
        tag->layer()->borderColor = red;
        tag->layer()->borderWidth = TLBTool::scaleAdaptWidth(2);
        tag->layer()->cornerRadius = 2;
        tag->layer()->masksToBounds = true;
        // The name follows the tag by 4 points and stops 4 points short of the price. With a
        // 24-point tag on a 375-point screen it runs from 123 to 280, and the price starts at 284.
        double nameX = CGRectGetMaxX(tag->frame()) + 4;
        auto name = label(CGRectMake(nameX, 5, width - 91 - nameX - 4, goodsH12()),
            JsonField::plainDescription(warranty, "name"), dark, 12);
        auto amount = JsonField::plainDescription(warranty, "price");
        // An empty amount shows as a blank, not as a currency sign with nothing after it; the
        // count below is treated the same way.
        auto price = label(CGRectMake(width - 91, 4, 81, goodsH13()), amount.empty() ? " " : "￥" + amount, dark, 13);
        price->setTextAlignment(NSTextAlignment::Right);
        auto count = JsonField::plainDescription(warranty, "quantity");
        auto quantity = label(CGRectMake(width - 91, 4 + goodsH13() + 2, 81, goodsH12()),
            count.empty() ? " " : "×" + count, grey, 12);
        quantity->setTextAlignment(NSTextAlignment::Right);
        for (Ref<UIView> view : std::initializer_list<Ref<UIView>> { tag, name, price, quantity })
            line->addSubview(view);
        viewBack->addSubview(line);
        warrantyLines.push_back(line);
        y += lineHeight;
    }
    auto frame = viewBack->frame();
    viewBack->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, y));
}

// Usable before any cell exists, as it takes the product from the key's zero-based index and not
// from a row. A null order or key, or an index out of range, gives the plain 88 + 3 = 91. Two
// warranties at 41 points each raise that to 173.
double TLFOrderListPrudctCell::heightOfCellWithModel(
    const Ref<TLMOrderListMain>& order, const Ref<TLMOrderListTableKey>& key)
{
    double height = goodsPanelHeight;
    if (order && key) {
        auto* products = goodsOfBlock(*order, *key);
        if (products && key->intPrudctIndex >= 0 && static_cast<std::size_t>(key->intPrudctIndex) < products->size()) {
            auto& product = (*products)[static_cast<std::size_t>(key->intPrudctIndex)];
            if (product && product->isShowCardNoContractInfo == "Y")
                height = goodsContractPanelHeight();
            if (product)
                height += warrantyLineHeight() * static_cast<double>(warrantyCount(product->extendedWarranty));
        }
    }
    return height + 3;
}

// The delegate is held weakly, so a tap after its owner has gone does nothing. The key goes along
// to tell the delegate which block was tapped.
void TLFOrderListPrudctCell::report(const std::string& code)
{
    if (auto delegate = delegateOperation.lock())
        delegate->orderListOperationType(code, modelTableViewKey);
}

void TLFOrderListPrudctCell::gestTapTouchOrderDetail(UIGestureRecognizer&) { report("GotoOrderDetail"); }

void TLFOrderListPrudctCell::btnClickedActive(TLBButton&) { report("btn_act"); }
