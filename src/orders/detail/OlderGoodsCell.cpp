/*
 * Draws one goods row of the order detail. initWithStyle builds the views that stay with the cell,
 * and configure places and fills them for a row and puts the row's own buttons, promotions and
 * contract text around them. strTuiHuanHuoBtn is read during configure, so it must be set before
 * that call. A tap travels from a button through its handler, which passes the row index kept in
 * the button's tag to reportGoods or reportAfterSales.
 */
#include "src/orders/detail/OlderGoodsCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <cmath>

TULO_REGISTER_CLASS(OlderGoodsCell)

namespace {

constexpr double goodsPromotionStep = 16;

Ref<UIImageView> goodsImageView(const CGRect& frame, const Ref<UIImage>& image)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(image);
    return view;
}

}

// Frames stay zero here because the sizes depend on the row; configure sets them.
void OlderGoodsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    viewBg = OrderDetailLayout::plainView(CGRectZero, UIColor::whiteColor());
    contentView()->addSubview(viewBg);
    imgvLine = hairLine(CGRectZero);
    labName = label(CGRectZero, {}, rgb(51, 51, 51), 12);
    // Zero lifts the line limit, so the height configure gives the label decides how much of the
    // name shows.
    labName->numberOfLines = 0;
    labName->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    imgvHWG = goodsImageView(CGRectZero, UIImage::imageNamed("biaoqian"));
    labPrice = label(CGRectZero, {}, rgb(51, 51, 51), 12);
    labQuantity = label(CGRectZero, {}, rgb(153, 153, 153), 12);
    for (auto& amount : { labPrice, labQuantity }) {
        amount->setFont(UIFont::boldSystemFontOfSize(12));
        amount->setTextAlignment(NSTextAlignment::Right);
    }
    for (auto& each : { labName, labPrice, labQuantity })
        each->setBackgroundColor(UIColor::clearColor());
}

void OlderGoodsCell::configure(
    double height, const Ref<TLDDXQ_JBXX_OD_ProductInfosModel>& model, long index, bool isHWG, const Design& design)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // An empty model stands in for a null one, so the code below can read entry without checks.
    auto entry = model ? model : std::make_shared<TLDDXQ_JBXX_OD_ProductInfosModel>();
    viewBg->setFrame(CGRectMake(0, 0, width, height));
    imgvLine->setFrame(CGRectMake(14, height - 1, width, 1));
    // A reused cell still holds the previous row's views. Everything is taken off and the lasting
    // views are put back first, which places them beneath whatever is added later.
    removeAllSubviews(*viewBg);
    for (auto& kept : std::vector<Ref<UIView>> { imgvLine, labName, imgvHWG, labPrice, labQuantity })
        viewBg->addSubview(kept);

    btnPicture = TLBButton::getWithFrame(CGRectMake(14, 15, 60, 60));
    btnPicture->setImageURL(entry->imgUrl);
    viewBg->addSubview(btnPicture);

    double nameHeight = twoRowHeight(entry->name, width - 180, 12);
    // On a 320 wide screen the name spans 84 to 224, clear of the price column that starts at 235.
    labName->setFrame(CGRectMake(84, 15, width - 180, nameHeight));
    labName->setTextColor(rgb(design.nameGrey, design.nameGrey, design.nameGrey));
    labName->setText(entry->name);
    // The badge sits 6 below the name: a name height of 30 puts it at 51. The zero frame hides it
    // when a reused cell no longer needs it.
    imgvHWG->setFrame(isHWG ? CGRectMake(84, nameHeight + 15 + 6, 57, 15) : CGRectZero);

    // Lies over the picture and the name and takes their taps, leaving the right-hand 85 to the
    // after-sales button.
    btnGoods = TLBButton::getWithFrame(CGRectMake(0, 0, width - 85, height),
        TLBControlAction { self<OlderGoodsCell>(), &OlderGoodsCell::shangPinXiangQing });
    btnGoods->setBackgroundColor(UIColor::clearColor());
    btnGoods->tag = index;
    viewBg->addSubview(btnGoods);

    if (!entry->freeGiftForItem.empty() || !entry->redCouponForItem.empty() || !entry->blueCouponForItem.empty()) {
        // Made on first need and then reused. A row without promotions skips this block, and the
        // view stays detached after the clearing above.
        if (!viewCuXiao) {
            viewCuXiao = std::make_shared<UIView>();
            viewCuXiao->initWithFrame(CGRectZero);
        }
        // Starts at 85 and ends 15 above the row's bottom: a height of 160 gives 85 to 145.
        viewCuXiao->setFrame(CGRectMake(0, 85, width, height - 100));
        removeAllSubviews(*viewCuXiao);
        viewBg->addSubview(viewCuXiao);
        // One running offset serves the three lists, and null entries take no line. Two gifts and
        // one red coupon land at 0, 16 and 32, and a blue coupon would follow at 48.
        double y = 0;
        for (auto& gift : entry->freeGiftForItem) {
            if (!gift)
                continue;
            drawCuXiaoView(
                viewCuXiao, "[赠品]", "赠" + gift->couponName + "*" + std::to_string(gift->couponQuantity), y);
            y += goodsPromotionStep;
        }
        auto drawCoupons = [&](const char* type, const auto& coupons) {
            for (auto& coupon : coupons) {
                if (!coupon)
                    continue;
                drawCuXiaoView(
                    viewCuXiao, type, "赠" + std::to_string(coupon->couponQuantity) + "张" + coupon->couponName, y);
                y += goodsPromotionStep;
            }
        };
        drawCoupons("[红券]", entry->redCouponForItem);
        drawCoupons("[蓝券]", entry->blueCouponForItem);
    }

    // This frame runs from 61 to 89 and so overlaps the promotion view, which starts at 85; being
    // added later keeps the after-sales views on top.
    CGRect afterSalesFrame = CGRectMake(width - 85, 61, 70, 28);
    auto picture = UIImage::imageNamed("btn_redline_up");
    // If the picture cannot be loaded the image view is still made without one, because it carries
    // the caption.
    imgvTuiHuanHuo
        = goodsImageView(afterSalesFrame, picture ? picture->stretchableImageWithLeftCapWidth(5, 5) : nullptr);
    auto caption = label(CGRectMake(0, 0, 70, 28), design.afterSalesCaption, rgb(239, 48, 48), 12);
    caption->setTextAlignment(NSTextAlignment::Center);
    caption->setBackgroundColor(UIColor::clearColor());
    imgvTuiHuanHuo->addSubview(caption);
    viewBg->addSubview(imgvTuiHuanHuo);
    btnTuiHuanHuo = TLBButton::getWithFrame(
        afterSalesFrame, TLBControlAction { self<OlderGoodsCell>(), &OlderGoodsCell::btn_TuiHuanHuo });
    btnTuiHuanHuo->setBackgroundColor(UIColor::clearColor());
    btnTuiHuanHuo->tag = index;
    viewBg->addSubview(btnTuiHuanHuo);
    // Any value other than "Y" hides the picture and its tap area together.
    bool showsAfterSales = strTuiHuanHuoBtn == "Y";
    imgvTuiHuanHuo->setHidden(!showsAfterSales);
    btnTuiHuanHuo->setHidden(!showsAfterSales);

    labPrice->setFrame(CGRectMake(width - 85, 15, 70, 12));
    labPrice->setText("￥" + entry->price);
    labQuantity->setFrame(CGRectMake(width - 85, 37, 70, 12));
    labQuantity->setText("X" + entry->quantity);

    // The previous row's label has already left viewBg; dropping the reference leaves labContract
    // null for rows without a contract.
    labContract = nullptr;
    if (design.drawsContract && entry->isShowContract == "Y" && entry->cardNoContract)
        drawContract(*entry);
}

// Needs a non-null cardNoContract, which configure checks, and a labName already framed for this
// row, since the text is placed 12 below it. With a screen 320 wide and the name at 84, the text
// gets 320 - 15 - 84 = 221.
void OlderGoodsCell::drawContract(const TLDDXQ_JBXX_OD_ProductInfosModel& model)
{
    using namespace OrderDetailLayout;
    auto& contract = *model.cardNoContract;
    auto text = "合约计划  " + contract.contractName + "\n手机号码: " + contract.contractPhoneNo + "  "
        + contract.contractCity + "\n入网当月资费  " + contract.contractFee;
    auto nameFrame = labName->frame();
    double x = nameFrame.origin.x;
    double width = screenWidth() - 15 - x;
    auto font = systemFont(11);
    // The height of 10000 leaves the text practically unbounded, so the measurement gives its full
    // wrapped height. Rounding up and adding 10 keeps the last line from being cut: 39.2 becomes
    // 50.
    double textHeight
        = TextMetrics::sizeWithFont(text, font, CGSizeMake(width, 10000), NSLineBreakMode::ByCharWrapping).height;
    labContract = label(
        CGRectMake(x, CGRectGetMaxY(nameFrame) + 12, width, std::ceil(textHeight) + 10), text, rgb(153, 153, 153), 11);
    labContract->numberOfLines = 0;
    labContract->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    viewBg->addSubview(labContract);
}

// Adds one promotion line at offset y within the given view. The type takes 74 to 110, and the
// content follows directly and ends 14 short of the screen's right edge.
void OlderGoodsCell::drawCuXiaoView(
    const Ref<UIView>& view, const std::string& type, const std::string& neiRong, double y)
{
    using namespace OrderDetailLayout;
    auto typeLabel = label(CGRectMake(74, y, 36, 12), type, rgb(239, 48, 48), 12);
    auto contentLabel = label(CGRectMake(110, y, screenWidth() - 124, 12), neiRong, rgb(153, 153, 153), 12);
    for (auto& each : { typeLabel, contentLabel }) {
        each->setBackgroundColor(UIColor::clearColor());
        view->addSubview(each);
    }
}

void OlderGoodsCell::shangPinXiangQing(TLBButton& sender)
{
    // Holds the cell until the handler returns, even if the report leads its other owners to let
    // go of it.
    auto protectedSelf = self<OlderGoodsCell>();
    reportGoods(static_cast<long>(sender.tag));
}

void OlderGoodsCell::btn_TuiHuanHuo(TLBButton& sender)
{
    // Same hold as in shangPinXiangQing, for the after-sales report.
    auto protectedSelf = self<OlderGoodsCell>();
    reportAfterSales(static_cast<long>(sender.tag));
}

void OlderGoodsCell::reportGoods(long) { }

void OlderGoodsCell::reportAfterSales(long) { }
