/*
 * Builds and fills the cart row for one goods line: tick, picture, name, attributes, price, count,
 * and the warranty and offer captions. The fixed views are made once in initWithStyle, while the
 * less common ones are made by their getters on first use. setModelGoods keeps the model and runs
 * setupValues, which writes it into the views and ends by requesting a layout pass, where the
 * promotion lines are drawn. Taps read the kept model and report through the block members, so the
 * cart itself is changed by whoever set those blocks. Cells are recycled, so a binding has to
 * clear what the previous line left as well as set its own values.
 */
#include "src/cart/views/TLCSCHomeCell.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLCSCHomeCellAttributeView)
TULO_REGISTER_CLASS(TLCSCHomeCell)

using namespace CartViewSupport;

namespace {

// These are compared with the goods' own type. Lines of either type show their count as plain text
// such as "×2", without tick or stepper.
constexpr const char* accessoryItem = "peijianItem";
constexpr const char* exchangeBuyItem = "huangouItem";

// The locked picture wins over the selected one: a line that cannot be selected gets
// icon_duigou0103 even if it is marked as selected.
std::string goodsTickImage(bool canSelect, bool selected)
{
    if (!canSelect)
        return "icon_duigou0103";
    return selected ? "icon_duigou0102" : "icon_duigou0101";
}

// The "str" of a cut text, "" when it is missing or null.
std::string cutText(const Json& trunk) { return JsonField::text(trunk, "str"); }

// Reads the height of a cut text, given either as a number or as numeric text: 26.5 and "26.5"
// both yield 26.5. A trunk that is no object, a missing height or another kind of value yields 0,
// so callers can put the result straight into a frame.
double cutHeight(const Json& trunk)
{
    auto height = trunk.is_object() ? trunk.find("height") : trunk.end();
    if (!trunk.is_object() || height == trunk.end())
        return 0;
    if (height->is_number())
        return height->get<double>();
    // atof yields 0 for text that does not start with a number, the same answer as for a missing
    // height.
    if (height->is_string())
        return std::atof(height->get<std::string>().c_str());
    return 0;
}

Ref<UIImage> stretchedCountImage(const Ref<UIImage>& image)
{
    if (!image)
        return nullptr;
    // The insets run top, left, bottom, right. In the 49 by 26 count button they keep 41 points of
    // the width and 18 of the height unstretched, so only a middle of 8 by 8 points is stretched
    // and the corners keep their shape.
    return image->resizableImageWithCapInsets(UIEdgeInsets { 5, 20, 13, 21 }, UIImageResizingMode::Stretch);
}

}

Ref<TLBLabel> TLCSCHomeCellAttributeView::labelAttribute()
{
    if (!_labelAttribute) {
        _labelAttribute = TLBLabel::getWithFrame(bounds(), "", cartHex("#999999"), cartFont(11));
        _labelAttribute->numberOfLines = 2;
        addSubview(_labelAttribute);
    }
    return _labelAttribute;
}

// Joins the non-empty values into one text, cuts it to two lines and makes this view as high as
// the result. The view's width must be set beforehand, because the cut is measured against it; x,
// y and width stay as they are.
void TLCSCHomeCellAttributeView::assembleAttributeViewWithArray(const Json& attributes)
{
    std::string joined;
    if (attributes.is_array()) {
        for (const auto& element : attributes) {
            auto value = JsonField::text(element, "value");
            if (value.empty())
                continue;
            // Spaces are removed from the value before the separator is added, so the one in "; "
            // survives: "红 色" and "XL" become "红色; XL".
            value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
            if (!joined.empty())
                joined += "; ";
            joined += value;
        }
    }
    // Size 11 and two lines repeat the font and numberOfLines of labelAttribute. Change them
    // together, or the measured height no longer fits what the label draws.
    auto trunk = TLBUITools::getTrunkStringForMore(joined, "", frame().size.width, 11, 2);
    auto label = labelAttribute();
    label->setText(cutText(trunk));
    auto viewFrame = frame();
    viewFrame.size.height = cutHeight(trunk);
    setFrame(viewFrame);
    // The label takes its frame from bounds(), so this has to follow the new height set on the
    // view.
    label->setFrame(bounds());
}

// Faded means the darker colour at 0.3 alpha, not a lighter colour. It goes with the 0.3 alpha
// that setupValues gives the name and count of the same line.
void TLCSCHomeCellAttributeView::label4Disable(bool faded)
{
    auto label = labelAttribute();
    label->setTextColor(cartHex(faded ? "#333333" : "#999999"));
    label->setAlpha(faded ? 0.3 : 1);
}

// Returns a recycled cell if the table has one, otherwise a new one. A recycled cell still shows
// much of its former line until setModelGoods is called.
Ref<TLCSCHomeCell> TLCSCHomeCell::scHomeCellInTableView(UITableView& tableView)
{
    if (auto cell = std::dynamic_pointer_cast<TLCSCHomeCell>(tableView.dequeueReusableCellWithIdentifier(identifier())))
        return cell;
    // The views are built in a second step, after make_shared, because initContentViewOfScroll
    // hands self() to controls and a gesture recognizer as their target.
    auto cell = std::make_shared<TLCSCHomeCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier());
    return cell;
}

// The base is initialized first, since the following steps fill views inherited from it.
void TLCSCHomeCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    TLFUtilityTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    initialize();
    initContentViewOfScroll();
    initSubViews();
}

void TLCSCHomeCell::initialize()
{
    contentView()->setBackgroundColor(cartHex("f8f8f8"));
    contentView()->setClipsToBounds(true);
    selectionStyle = UITableViewCellSelectionStyle::None;
}

// Makes the views that each row has, at fixed places in a 120-point high area. The picture spans x
// 44 to 124 and y 10 to 90, and later code derives the positions of the name, captions and count
// button from its frame.
void TLCSCHomeCell::initContentViewOfScroll()
{
    double width = cartScreenWidth();
    auto content = viewForContent();
    viewCenter = TLBView::getWithFrame(CGRectMake(0, 0, width, 120));
    content->addSubview(viewCenter);

    imgvSelectionIcon = TLBImageView::getWithFrame(CGRectMake(10, 39, 22, 22));
    imgvSelectionIcon->setImage(UIImage::imageNamed("icon_duigou0101"));
    viewCenter->addSubview(imgvSelectionIcon);
    // An unmarked button lies over the 22-point tick to give it a larger touch area. It reaches x
    // 78 and so runs under the picture, which is added later and starts at x 44.
    btnSelection = TLBButton::getWithFrame(
        CGRectMake(8, 10, 70, 80), TLBControlAction { self<TLCSCHomeCell>(), &TLCSCHomeCell::btnClickSelectProd });
    viewCenter->addSubview(btnSelection);

    imgvProdIcon = TLBImageView::getTypeI20WithFrame(CGRectMake(44, 10, 80, 80));
    imgvProdIcon->setBackgroundColor(cartHex("#F4F4F4"));
    imgvProdIcon->opaque = true;
    // Image views ignore touches by default, and the detail button inside could then not be
    // tapped. setupValues switches this off while editing.
    imgvProdIcon->userInteractionEnabled = true;
    viewCenter->addSubview(imgvProdIcon);
    btnDetail = TLBButton::getWithFrame(
        CGRectMake(1, 1, 78, 78), TLBControlAction { self<TLCSCHomeCell>(), &TLCSCHomeCell::btnClickProdDetail });
    btnDetail->setBackgroundColor(cartHex("#F4F4F4"));
    imgvProdIcon->addSubview(btnDetail);
    // The band covers the lowest 19 points of the 80-point picture, 61 to 80. Its caption is a
    // sibling and not a child, so the band's 0.9 alpha does not make the text translucent.
    viewAlpha4State = TLBView::getWithFrame(CGRectMake(0, 61, 80, 19));
    viewAlpha4State->setAlpha(0.9);
    viewAlpha4State->setBackgroundColor(cartHex("#ef3030"));
    viewAlpha4State->setHidden(true);
    imgvProdIcon->addSubview(viewAlpha4State);
    labAlpha4StateDesc = TLBLabel::getWithFrame(
        CGRectMake(0, 61, 80, 19), "状态", UIColor::whiteColor(), cartFont(12), NSTextAlignment::Center);
    labAlpha4StateDesc->setHidden(true);
    imgvProdIcon->addSubview(labAlpha4StateDesc);

    labProdName = TLBLabel::getWithFrame(CGRect {}, "", cartHex("#333333"), cartFont(13), NSTextAlignment::Left);
    labProdName->setBackgroundColor(UIColor::clearColor());
    labProdName->numberOfLines = 2;
    labProdName->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    // Labels ignore touches by default; without this the tap recognizer added below would not
    // fire.
    labProdName->userInteractionEnabled = true;
    auto nameTap = std::make_shared<UITapGestureRecognizer>();
    nameTap->initWithTarget(self<TLCSCHomeCell>(), &TLCSCHomeCell::tapProductName);
    labProdName->addGestureRecognizer(nameTap);
    viewCenter->addSubview(labProdName);
    imgvTap = TLBImageView::getWithFrame(CGRect {});
    imgvTap->setHidden(true);
    viewCenter->addSubview(imgvTap);

    // Ends 10 points from the right edge of the screen. Its left edge, width - 83, is also where
    // setProductName ends the name, so the two must change together.
    labOrigPrice = TLBLabel::getWithFrame(
        CGRectMake(width - 83, 10, 73, 18), "", cartHex("#EF3030"), cartFont(13), NSTextAlignment::Right);
    labOrigPrice->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    labOrigPrice->adjustsFontSizeToFitWidth = true;
    viewCenter->addSubview(labOrigPrice);
    imgvSpecialLab = TLBImageView::getWithFrame(CGRectMake(width - 57, 28, 57, 14));
    imgvSpecialLab->setImage(UIImage::imageNamed("biaoqian"));
    imgvSpecialLab->setHidden(true);
    viewCenter->addSubview(imgvSpecialLab);

    btnChangCount = TLBButton::getWithFrame(CGRectMake(width - 59, 64, 49, 26),
        TLBControlAction { self<TLCSCHomeCell>(), &TLCSCHomeCell::btnClickChangCountOfProd });
    btnChangCount->setBackgroundColor(UIColor::clearColor());
    viewCenter->addSubview(btnChangCount);
    labProdCount = TLBLabel::getWithFrame(
        CGRectMake(1, 1, 30, 24), "", cartHex("#333333"), cartFont(13), NSTextAlignment::Center);
    labProdCount->adjustsFontSizeToFitWidth = true;
    // The count label sits inside the button and, as a label, takes no touches, so a tap on the
    // number reaches the button.
    btnChangCount->addSubview(labProdCount);

    auto right = btnRight();
    right->setTitle("删除", UIControlState::Normal);
    right->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    right->setBackgroundColor(cartHex("#EF3030"));
    right->setTarget(TLBControlAction { self<TLCSCHomeCell>(), &TLCSCHomeCell::btnClickDeleted });
    auto left = btnLeft();
    left->setTitle("移入\n收藏", UIControlState::Normal);
    left->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    left->setBackgroundColor(cartHex("#C7C7CC"));
    left->setTarget(TLBControlAction { self<TLCSCHomeCell>(), &TLCSCHomeCell::btnClickCollected });

    // Sets the count button up through the same method that each binding uses, so its images and
    // place start out consistent with _showsCountImages.
    updateChangeCountBtnWithImage(true);
}

// Made on first use, with x and width taken from the picture and the name label. The name
// therefore has to be laid out before the first call, as setupValues does. The height stays 0
// until assembleAttributeViewWithArray sets it.
Ref<TLCSCHomeCellAttributeView> TLCSCHomeCell::viewAttribute()
{
    if (!_viewAttribute) {
        auto nameFrame = labProdName->frame();
        _viewAttribute = TLCSCHomeCellAttributeView::getWithFrame<TLCSCHomeCellAttributeView>(
            CGRectMake(cartRightOf(imgvProdIcon->frame()) + 10, 0, nameFrame.size.width, 0));
        _viewAttribute->setBackgroundColor(UIColor::clearColor());
        _viewAttribute->setHidden(true);
        viewCenter->addSubview(_viewAttribute);
    }
    return _viewAttribute;
}

// Makes the button hidden; showWarrenty decides its place and visibility. Calling this getter
// creates the view, so code that only wants to hide it tests _btnWarrantyProm instead.
Ref<TLBButton> TLCSCHomeCell::btnWarrantyProm()
{
    if (!_btnWarrantyProm) {
        _btnWarrantyProm = TLBButton::getWithFrame(
            CGRect {}, TLBControlAction { self<TLCSCHomeCell>(), &TLCSCHomeCell::btnClickXiuGaiYanBao });
        _btnWarrantyProm->setHidden(true);
        viewCenter->addSubview(_btnWarrantyProm);
    }
    return _btnWarrantyProm;
}

Ref<TLBLabel> TLCSCHomeCell::labWarrantyProm()
{
    if (!_labWarrantyProm) {
        _labWarrantyProm = TLBLabel::getWithFrame(CGRect {}, "延保", cartHex("#666666"), cartFont(12));
        // The fitted size matters later: showWarrenty moves the caption but keeps the size
        // measured here.
        _labWarrantyProm->sizeToFit();
        _labWarrantyProm->setHidden(true);
        // Goes below the button so that the button receives the taps. The getter call also ensures
        // that the button exists as a sibling to insert below.
        viewCenter->insertSubviewBelowSubview(_labWarrantyProm, btnWarrantyProm());
    }
    return _labWarrantyProm;
}

Ref<TLBButton> TLCSCHomeCell::btnChoiceFavour()
{
    if (!_btnChoiceFavour) {
        _btnChoiceFavour = TLBButton::getWithFrame(
            CGRect {}, TLBControlAction { self<TLCSCHomeCell>(), &TLCSCHomeCell::btnClickXiuGaiYouHui });
        _btnChoiceFavour->setHidden(true);
        // The button lies over its caption, which shows the text.
        _btnChoiceFavour->accessibilityLabel = "修改优惠";
        viewCenter->addSubview(_btnChoiceFavour);
    }
    return _btnChoiceFavour;
}

Ref<TLBLabel> TLCSCHomeCell::labChoiceFavour()
{
    if (!_labChoiceFavour) {
        _labChoiceFavour = TLBLabel::getWithFrame(CGRect {}, "修改优惠", cartHex("#666666"), cartFont(12));
        _labChoiceFavour->sizeToFit();
        _labChoiceFavour->setHidden(true);
        // Same stacking as the warranty pair: the caption lies under its transparent-looking
        // control, and asking for the caption creates that button too.
        viewCenter->insertSubviewBelowSubview(_labChoiceFavour, btnChoiceFavour());
    }
    return _labChoiceFavour;
}

Ref<TLBImageView> TLCSCHomeCell::imgSeperator4WarrAndFav()
{
    if (!_imgSeperator4WarrAndFav) {
        _imgSeperator4WarrAndFav = TLBImageView::getWithFrame(CGRectMake(0, 0, 1, 11));
        _imgSeperator4WarrAndFav->setImage(UIImage::imageNamed("shuxian"));
        _imgSeperator4WarrAndFav->setHidden(true);
        viewCenter->addSubview(_imgSeperator4WarrAndFav);
    }
    return _imgSeperator4WarrAndFav;
}

// Sits in the accessory area below the goods, not in viewCenter, so its frame counts from the top
// of that area. Zero lines means no line limit; the height comes from the model.
Ref<TLBLabel> TLCSCHomeCell::labWarrantyAndPromInfo()
{
    if (!_labWarrantyAndPromInfo) {
        _labWarrantyAndPromInfo = TLBLabel::getWithFrame(CGRect {}, "", cartHex("#999999"), cartFont(12));
        _labWarrantyAndPromInfo->numberOfLines = 0;
        _labWarrantyAndPromInfo->setHidden(true);
        viewForAccessory()->addSubview(_labWarrantyAndPromInfo);
    }
    return _labWarrantyAndPromInfo;
}

Ref<TLBView> TLCSCHomeCell::viewLine4Promotion()
{
    if (!_viewLine4Promotion) {
        // x 21 is the middle of the tick, 10 + 22 / 2, so the line runs through its centre. The
        // height stays 0 until drawLine4Promtion sets it.
        _viewLine4Promotion = TLBView::getWithFrame(CGRectMake(21, 0, 0.5, 0));
        _viewLine4Promotion->setBackgroundColor(cartHex("#D2D2D2"));
        _viewLine4Promotion->setHidden(true);
        viewCenter->addSubview(_viewLine4Promotion);
    }
    return _viewLine4Promotion;
}

Ref<TLBView> TLCSCHomeCell::viewLine4PromotionOfAssory()
{
    if (!_viewLine4PromotionOfAssory) {
        // Uses the same x as the upper line, so that both halves can read as one line across the
        // two areas.
        _viewLine4PromotionOfAssory = TLBView::getWithFrame(CGRectMake(21, 0, 0.5, 0));
        _viewLine4PromotionOfAssory->setBackgroundColor(cartHex("#D2D2D2"));
        _viewLine4PromotionOfAssory->setHidden(true);
        viewForAccessory()->addSubview(_viewLine4PromotionOfAssory);
    }
    return _viewLine4PromotionOfAssory;
}

// Added to the cell itself and not to viewCenter. It starts with an empty frame, so it shows
// nothing until it is given a size; the pattern colour then repeats the image over that size.
Ref<TLBImageView> TLCSCHomeCell::imgvLine()
{
    if (!_imgvLine) {
        _imgvLine = TLBImageView::getWithFrame(CGRect {});
        _imgvLine->setBackgroundColor(UIColor::colorWithPatternImage(UIImage::imageNamed("xuline_sc")));
        _imgvLine->setClipsToBounds(true);
        addSubview(_imgvLine);
    }
    return _imgvLine;
}

bool TLCSCHomeCell::isEditingRow() const { return _modelGoods && _modelGoods->isEditingCell; }

bool TLCSCHomeCell::isHaiWaiGou() const { return _modelGoods && _modelGoods->isHaiWaiGou; }

// Looks at the kind of the row model, which is a different test from the goods' type being
// accessoryItem. setupValues uses both: this one for the text indent and the tick while editing,
// the other for the tag, the "×" and the stepper.
bool TLCSCHomeCell::isAccessoryRowKind() const
{
    return _modelGoods && _modelGoods->enumModelType == TLFSCGoodsPlugModel::accessoryRow;
}

// The values are read once, here. A later change to the model does not reach the views until it is
// set again. With a null model the views keep their content, while the handlers find no goods to
// report.
void TLCSCHomeCell::setModelGoods(const Ref<TLFSCGoodsPlugModel>& model)
{
    _modelGoods = model;
    setupValues();
}

// Writes the model into the views in passes: common values first, then those of the editing or
// normal mode, then the rules for accessory and exchange-buy lines. Later passes override earlier
// ones, so their order matters. Heights and display flags must already be set in the model.
void TLCSCHomeCell::setupValues()
{
    if (!_modelGoods)
        return;
    auto& plug = *_modelGoods;
    auto goods = plug.modelSCGoods();
    if (!goods)
        return;
    double width = cartScreenWidth();
    // The next three values are fixed for the whole binding. Note that canSelect is about buying;
    // while editing, a line can be ticked without it.
    bool isAccessory = goods->type == accessoryItem;
    bool isExchangeBuy = goods->type == exchangeBuyItem;
    bool canSelect = goods->canSelect == "Y";

    // The price-tag badge; an overseas line always shows its own.
    imgvSpecialLab->setHidden(true);
    std::string badge;
    if (goods->priceTag == "memberPrice")
        badge = "common_tag_huiyuanjia";
    else if (goods->priceTag == "skuPalmVipPrice")
        badge = "goodListPromoType_2";
    else if (goods->priceTag == "vipPrice")
        badge = "common_tag_zhenpinjia";
    if (plug.isHaiWaiGou)
        badge = "common_tag_haiwaigou";
    if (badge.empty()) {
        // Dropping the image as well as hiding the view keeps the former line's badge out of a
        // recycled cell.
        imgvSpecialLab->clearImage();
    } else {
        auto image = UIImage::imageNamed(badge);
        imgvSpecialLab->setImage(image);
        imgvSpecialLab->setHidden(false);
        CGSize size = image ? image->size() : CGSize {};
        // Right-aligned 10 points from the screen edge, whatever the image's width: on a 320-point
        // screen a 40-point badge starts at 270 and ends at 310. An image that cannot be loaded
        // gives a zero size.
        imgvSpecialLab->setFrame(CGRectMake(width - size.width - 10, 28, size.width, size.height));
    }

    // The lower area.
    if (plug.fltHeightOfStaticView > 10) {
        // The branch needs more than 10 points because the label gets the area's height less 10. A
        // height of 42 gives a 42-point area with a 32-point label.
        setFltHeightOfViewForAccessory(plug.fltHeightOfStaticView);
        // Normally the text starts at 44, level with the picture; accessory rows are indented by
        // 10 more.
        double x0 = isAccessoryRowKind() ? 54 : 44;
        auto info = labWarrantyAndPromInfo();
        info->setHidden(false);
        info->setFrame(CGRectMake(x0, 0, width - x0 - 10, plug.fltHeightOfStaticView - 10));
    } else {
        // A height of 0 closes the area. The member is tested directly so that lines without such
        // text do not create the label.
        setFltHeightOfViewForAccessory(0);
        if (_labWarrantyAndPromInfo)
            _labWarrantyAndPromInfo->setHidden(true);
    }

    // The row cannot be swiped open while it is being edited.
    enablePanGesture(!plug.isEditingCell);
    btnDetail->setImageURL(goods->skuThumbImgUrl);
    if (!goods->skuName.empty())
        setProductName(goods->skuName);
    else
        labProdName->setText("");

    btnSelection->setSelected(goods->goodIsSelected == "Y");
    btnSelection->setEnabled(canSelect);
    // The tick shows no text: the line's name tells it apart.
    btnSelection->accessibilityLabel = "勾选" + goods->skuName;
    // Reads the button's selected state, so it has to follow the setSelected call above.
    imgvSelectionIcon->setImage(UIImage::imageNamed(goodsTickImage(canSelect, btnSelection->isSelected())));

    // The price: the whole part large, at most two decimals small.
    if (goods->originalPrice.empty()) {
        // Both forms are cleared, or a recycled cell could keep the former line's price.
        labOrigPrice->setText("");
        labOrigPrice->setAttributedText(nullptr);
    } else {
        // Splits at the first dot and discards anything from a second dot on. "1299" becomes
        // ¥1299.00, "1299.5" stays ¥1299.5, ".5" becomes ¥00.5, and "12.345" becomes ¥12.34, since
        // decimals are cut and not rounded.
        auto point = goods->originalPrice.find('.');
        std::string whole = goods->originalPrice.substr(0, point);
        std::string decimals = point == std::string::npos ? "" : goods->originalPrice.substr(point + 1);
        auto dot = decimals.find('.');
        if (dot != std::string::npos)
            decimals.resize(dot);
        if (whole.empty())
            whole = "00";
        if (decimals.empty())
            decimals = "00";
        if (decimals.size() > 2)
            decimals.resize(2);
        // Three runs make up the price: the sign at size 12, the whole part with its dot at 16,
        // the decimals at 12. Each run needs its own colour attribute.
        auto red = cartHex("#EF3030");
        auto price = NSMutableAttributedString::create(
            "¥", { { NSFontAttributeName, Value(cartFont(12)) }, { NSForegroundColorAttributeName, Value(red) } });
        price->appendAttributedString(*NSAttributedString::create(whole + ".",
            { { NSFontAttributeName, Value(cartFont(16)) }, { NSForegroundColorAttributeName, Value(red) } }));
        price->appendAttributedString(*NSAttributedString::create(decimals,
            { { NSFontAttributeName, Value(cartFont(12)) }, { NSForegroundColorAttributeName, Value(red) } }));
        labOrigPrice->setAttributedText(price);
    }

    // The state band, first pass.
    if (goods->goodsStatusCode == "3" || goods->goodsStatusCode == "4")
        hiddenGoodState();
    else if (!goods->goodsStatusDesc.empty())
        goodState(cartHex("#EF3030"), goods->goodsStatusDesc);
    else
        hiddenGoodState();

    if (goods->attributes.is_array() && !goods->attributes.empty()) {
        auto attributes = viewAttribute();
        attributes->setHidden(false);
        // The text is assembled before the frame is moved, because assembling changes the height.
        // The top then goes to the bottom edge of the name, which was laid out by setProductName
        // above.
        attributes->assembleAttributeViewWithArray(goods->attributes);
        auto frame = attributes->frame();
        frame.origin.y = cartBottomOf(labProdName->frame());
        attributes->setFrame(frame);
    } else if (_viewAttribute) {
        _viewAttribute->setHidden(true);
    }

    // A reply's negative count is no count, read as 0 as every other count is.
    std::string countText = std::to_string(std::max<long long>(goods->goodsCount, 0));
    // Without a stepper around it the number gets a multiplication sign: a count of 2 reads "×2".
    if (isAccessory || isExchangeBuy)
        countText = "×" + countText;
    if (plug.isEditingCell) {
        if (isAccessoryRowKind()) {
            imgvSelectionIcon->setHidden(true);
            btnSelection->setHidden(true);
        } else {
            // While editing, the tick shows isSelectedCell, the choice made in edit mode, instead
            // of the goods' own selection. It is enabled even for lines that cannot be bought.
            imgvSelectionIcon->setHidden(false);
            btnSelection->setHidden(false);
            btnSelection->setSelected(plug.isSelectedCell);
            imgvSelectionIcon->setImage(
                UIImage::imageNamed(plug.isSelectedCell ? "icon_duigou0102" : "icon_duigou0101"));
            btnSelection->setEnabled(true);
        }
        labProdCount->setText(countText);
        btnChangCount->setEnabled(false);
        labProdCount->setTextColor(cartHex("#999999"));
        // Takes back the band that the first pass may have shown; no state is displayed while
        // editing.
        hiddenGoodState();
        // The members are used instead of the getters, so views that were never made stay unmade
        // and are skipped as null.
        for (const Ref<UIView>& view : { Ref<UIView>(_btnWarrantyProm), Ref<UIView>(_labWarrantyProm),
                 Ref<UIView>(_btnChoiceFavour), Ref<UIView>(_labChoiceFavour), Ref<UIView>(_imgSeperator4WarrAndFav),
                 Ref<UIView>(_labWarrantyAndPromInfo) }) {
            if (view)
                view->setHidden(true);
        }
        // With the picture out of the way, touches at x 44 to 78 fall through to the selection
        // button beneath it, and the goods' detail cannot be opened while editing.
        imgvProdIcon->userInteractionEnabled = false;
        labProdName->userInteractionEnabled = false;
        // The cell may last have shown a faded line, so full alpha has to be restored.
        labProdName->setAlpha(1);
        labProdCount->setAlpha(1);
        if (_viewAttribute)
            _viewAttribute->label4Disable(false);
    } else {
        imgvProdIcon->userInteractionEnabled = true;
        labProdName->userInteractionEnabled = true;
        bool faded = false;
        // Second pass for the band. A reservation comes first and does not fade the line. Codes
        // "3" and "4", hidden by the first pass, now get a grey band and fade name, count and
        // attributes. Any other line keeps what the first pass chose.
        if (goods->reserveState == "yuyue") {
            goodState(cartHex("ff8000"), "预约中...");
        } else if (goods->goodsStatusCode == "3" || goods->goodsStatusCode == "4") {
            goodState(cartHex("#666666"), goods->goodsStatusDesc);
            faded = true;
        }
        labProdName->setAlpha(faded ? 0.3 : 1);
        labProdCount->setAlpha(faded ? 0.3 : 1);
        if (_viewAttribute)
            _viewAttribute->label4Disable(faded);
        if (isAccessory) {
            imgvSelectionIcon->setHidden(true);
            btnSelection->setHidden(true);
        }
        labProdCount->setText(countText);
        btnChangCount->setEnabled(canSelect);
        // Accessory and exchange-buy counts are dark although they cannot be changed here; grey is
        // left for ordinary lines that cannot be selected.
        bool dark = canSelect || isAccessory || isExchangeBuy;
        labProdCount->setTextColor(cartHex(dark ? "#333333" : "#999999"));
        // A line the server marks "2" may still change its count although it cannot be ticked.
        if (!dark && goods->goodsStatusCode == "2") {
            btnChangCount->setEnabled(true);
            labProdCount->setTextColor(cartHex("#333333"));
        }
        // These lines may have canSelect "Y", which enabled the button just above, so it is
        // disabled again.
        if (isAccessory || isExchangeBuy)
            btnChangCount->setEnabled(false);
        showWarrenty(plug.isShowWarrantyBtn, plug.isShowChoiceFavour);

        if (!plug.strWarrantyAndPromInfo.empty()) {
            auto info = labWarrantyAndPromInfo();
            info->setHidden(false);
            const auto& text = plug.strWarrantyAndPromInfo;
            // In this case only the last line of the text turns orange. For "A\nB\nC" the part
            // "A\nB" is grey and "\nC" orange. The second part keeps its line break, so the text
            // itself is unchanged; without a break all of it is grey.
            if (plug.isShowWarrantyBtn && !plug.isNeedBuyWarranty && !goods->reserveStateDesc.empty()) {
                auto split = text.rfind('\n');
                auto attributed = NSMutableAttributedString::create(
                    text.substr(0, split == std::string::npos ? text.size() : split),
                    { { NSForegroundColorAttributeName, Value(cartHex("#999999")) },
                        { NSFontAttributeName, Value(cartFont(12)) } });
                if (split != std::string::npos) {
                    attributed->appendAttributedString(*NSAttributedString::create(text.substr(split),
                        { { NSForegroundColorAttributeName, Value(cartHex("#ff8000")) },
                            { NSFontAttributeName, Value(cartFont(12)) } }));
                }
                info->setAttributedText(attributed);
            } else {
                // The attributed text is cleared first because both properties share the label's
                // content: clearing it after setText would remove the new text.
                info->setAttributedText(nullptr);
                info->setText(text);
                info->setTextColor(cartHex(goods->reserveStateDesc.empty() ? "#999999" : "#ff8000"));
            }
        } else if (_labWarrantyAndPromInfo) {
            _labWarrantyAndPromInfo->setHidden(true);
        }
    }

    // Exchange-buy and accessory items never show a tick nor the stepper, in either mode.
    bool plain = isAccessory || isExchangeBuy;
    // The tick's visibility is settled here for both modes. Setting it in both directions also
    // brings the tick back when a recycled cell last showed an accessory.
    bool hideTick = plain || (plug.isEditingCell && isAccessoryRowKind());
    imgvSelectionIcon->setHidden(hideTick);
    btnSelection->setHidden(hideTick);
    // Comes last because for plain lines it disables and moves the button. For other lines it
    // leaves the enabled state chosen above untouched.
    updateChangeCountBtnWithImage(!plain);
    // layoutSubviews draws or hides the promotion lines from the model, so a new model needs a new
    // layout pass.
    setNeedsLayout();
}

// Cuts the name to two lines beside the picture and places the tag image for accessory and
// exchange-buy goods. It reads the type from the kept model, so the model must be set first.
void TLCSCHomeCell::setProductName(const std::string& name)
{
    auto goods = _modelGoods ? _modelGoods->modelSCGoods() : nullptr;
    std::string type = goods ? goods->type : "";
    auto picture = imgvProdIcon->frame();
    std::string text = name;
    std::string tag;
    if (type == accessoryItem) {
        // The leading spaces leave room on the first line for the tag, which is a separate image
        // laid over it. They are part of the measured text, so the cut allows for them.
        text = "         " + name;
        tag = "common_tag_dapeigou";
    } else if (type == exchangeBuyItem) {
        text = "       " + name;
        tag = "common_tag_huangou";
    }
    if (tag.empty()) {
        imgvTap->setHidden(true);
    } else {
        auto image = UIImage::imageNamed(tag);
        imgvTap->setImage(image);
        CGSize size = image ? image->size() : CGSize {};
        // Starts at the same x as the name and 2 points below its top, over the space left by the
        // blanks.
        imgvTap->setFrame(CGRectMake(cartRightOf(picture) + 10, 12, size.width, size.height));
        imgvTap->setHidden(false);
    }
    // What remains between the picture and the price: on a 320-point screen 320 - 124 - 10 - 83 =
    // 103, so the name runs from 134 to 237, where the price label begins.
    double width = cartScreenWidth() - cartRightOf(picture) - 10 - 83;
    auto trunk = TLBUITools::getTrunkStringForMore(text, "", width, 13, 2);
    labProdName->setText(cutText(trunk));
    labProdName->setFrame(CGRectMake(cartRightOf(picture) + 10, 10, width, cutHeight(trunk)));
    if (_viewAttribute) {
        auto frame = _viewAttribute->frame();
        frame.origin.x = cartRightOf(picture) + 10;
        _viewAttribute->setFrame(frame);
    }
}

// Shows the band over the picture's lower edge. An empty description hides it instead, so callers
// can pass the server's text unchecked.
void TLCSCHomeCell::goodState(const Ref<UIColor>& colour, const std::string& description)
{
    if (description.empty()) {
        hiddenGoodState();
        return;
    }
    viewAlpha4State->setHidden(false);
    labAlpha4StateDesc->setHidden(false);
    viewAlpha4State->setBackgroundColor(colour);
    labAlpha4StateDesc->setText(description);
}

void TLCSCHomeCell::hiddenGoodState()
{
    viewAlpha4State->setHidden(true);
    labAlpha4StateDesc->setHidden(true);
}

// Shows, hides and places the two captions with their buttons, aligned with the picture's lower
// edge. When both are shown the offer comes first, then a separator, then the warranty.
void TLCSCHomeCell::showWarrenty(bool showWarranty, bool showFavour)
{
    if (showWarranty || _btnWarrantyProm) {
        // The enclosing test lets the getters run only if the pair is wanted or already exists. An
        // existing pair must still be hidden when a recycled cell gets a line without it.
        btnWarrantyProm()->setHidden(!showWarranty);
        labWarrantyProm()->setHidden(!showWarranty);
    }
    if (showFavour || _btnChoiceFavour) {
        btnChoiceFavour()->setHidden(!showFavour);
        labChoiceFavour()->setHidden(!showFavour);
    }
    if ((showWarranty && showFavour) || _imgSeperator4WarrAndFav)
        imgSeperator4WarrAndFav()->setHidden(!(showWarranty && showFavour));
    auto picture = imgvProdIcon->frame();
    double x0 = cartRightOf(picture) + 10;
    double bottom = cartBottomOf(picture);
    // Moves a caption so that its bottom meets the given edge, keeping the size from sizeToFit.
    auto placeLabel = [](const Ref<TLBLabel>& label, double x, double bottomEdge) {
        auto size = label->frame().size;
        label->setFrame(CGRectMake(x, bottomEdge - size.height, size.width, size.height));
    };
    if (showWarranty && showFavour) {
        btnChoiceFavour()->setFrame(CGRectMake(x0, bottom - 15, 53, 15));
        auto favour = labChoiceFavour();
        placeLabel(favour, x0, bottom);
        auto favourFrame = favour->frame();
        // With the picture's right edge at 124 and an offer caption 48 wide, the caption spans 134
        // to 182, the separator stands at 194, the warranty button starts at 197 and its caption
        // at 206. The button starts earlier so that it surrounds the caption.
        double separatorX = cartRightOf(favourFrame) + 12;
        imgSeperator4WarrAndFav()->setFrame(
            CGRectMake(separatorX, bottom - favourFrame.size.height, 1, favourFrame.size.height));
        btnWarrantyProm()->setFrame(CGRectMake(separatorX + 3, bottom - 15, 53, 15));
        placeLabel(labWarrantyProm(), separatorX + 12, bottom);
    } else if (showWarranty) {
        btnWarrantyProm()->setFrame(CGRectMake(x0, bottom - 15, 53, 15));
        placeLabel(labWarrantyProm(), x0, bottom);
    } else if (showFavour) {
        btnChoiceFavour()->setFrame(CGRectMake(x0, bottom - 15, 53, 15));
        placeLabel(labChoiceFavour(), x0, bottom);
    }
}

// Draws the vertical line that ties promotion lines together. With cross it runs on through the
// accessory area; without it, it ends in the goods area. Without draw both parts are hidden, and
// parts not yet made are not created.
void TLCSCHomeCell::drawLine4Promtion(bool draw, bool cross)
{
    if (!draw) {
        if (_viewLine4Promotion)
            _viewLine4Promotion->setHidden(true);
        if (_viewLine4PromotionOfAssory)
            _viewLine4PromotionOfAssory->setHidden(true);
        return;
    }
    auto line = viewLine4Promotion();
    auto frame = line->frame();
    // The line starts at the top of the row. The tick ends at y 61, so the short form stops 9
    // points below it.
    frame.size.height = cross ? 100 : 70;
    line->setFrame(frame);
    line->setHidden(false);
    // Just below the tick, so the tick stays on top of the line.
    viewCenter->insertSubviewBelowSubview(line, imgvSelectionIcon);
    auto lower = viewLine4PromotionOfAssory();
    lower->setHidden(!cross);
    if (cross) {
        auto lowerFrame = lower->frame();
        // As high as the whole accessory area, so the line does not break off beside the text
        // there.
        lowerFrame.size.height = _modelGoods ? _modelGoods->fltHeightOfStaticView : 0;
        lower->setFrame(lowerFrame);
    }
}

// Switches the count between a stepper button with a box and a bare number. The flag
// _showsCountImages saves setting the same three images at each binding.
void TLCSCHomeCell::updateChangeCountBtnWithImage(bool withImage)
{
    double width = cartScreenWidth();
    if (withImage) {
        if (!_showsCountImages) {
            btnChangCount->setBackgroundImage(
                stretchedCountImage(UIImage::imageNamed("box_jiantou_up")), UIControlState::Normal);
            btnChangCount->setBackgroundImage(
                stretchedCountImage(UIImage::imageNamed("box_jiantou_down")), UIControlState::Highlighted);
            btnChangCount->setBackgroundImage(
                stretchedCountImage(cartBundleImage("box_jiantou_zhihui")), UIControlState::Disabled);
            _showsCountImages = true;
        }
        // The lower edge meets the picture's: 90 - 26 = 64. The frame is set each time because the
        // plain form moves the button to the right.
        btnChangCount->setFrame(CGRectMake(width - 59, cartBottomOf(imgvProdIcon->frame()) - 26, 49, 26));
        labProdCount->setTextAlignment(NSTextAlignment::Center);
        return;
    }
    btnChangCount->setBackgroundImage(nullptr, UIControlState::Normal);
    btnChangCount->setBackgroundImage(nullptr, UIControlState::Highlighted);
    btnChangCount->setBackgroundImage(nullptr, UIControlState::Disabled);
    // Resetting the flag makes the next stepper line on this recycled cell install its images
    // again.
    _showsCountImages = false;
    btnChangCount->setEnabled(false);
    auto frame = btnChangCount->frame();
    // Pushes the button 8 points past the screen edge so that the number lines up with the price:
    // at 320 the button starts at 279, and the label inside ends at 279 + 31 = 310, also 10 points
    // from the edge.
    frame.origin.x = width - frame.size.width + 8;
    btnChangCount->setFrame(frame);
    labProdCount->setTextAlignment(NSTextAlignment::Right);
}

// Runs after each binding through setNeedsLayout. Editing rows and rows without a model have no
// lines; the last line of a promotion is drawn in the short form, without crossing the accessory
// area.
void TLCSCHomeCell::layoutSubviews()
{
    TLFUtilityTableViewCell::layoutSubviews();
    if (!_modelGoods || _modelGoods->isEditingCell)
        drawLine4Promtion(false, false);
    else
        drawLine4Promtion(_modelGoods->isNeedLine4Promotion, !_modelGoods->isNeedLine4PromotionLast);
}

// Closes a row that was swiped open, without animation, so that it does not reappear open for
// other goods. Most of the other views are reset by the next setupValues.
void TLCSCHomeCell::prepareForReuse()
{
    TLFUtilityTableViewCell::prepareForReuse();
    backk2NormalStateWithAnimate(false);
    userInteractionEnabled = true;
    imgvTap->setHidden(true);
}

// While editing, the tick is switched at once and stored in the model. In normal mode only the
// block is called, and the tick follows when a model with the new goodIsSelected is set.
void TLCSCHomeCell::btnClickSelectProd(UIControl& sender)
{
    // Holds a reference until the handler returns, because the block may make the table drop this
    // cell. The other handlers that call blocks do the same.
    auto protectedSelf = self<TLCSCHomeCell>();
    auto button = sender.self<TLBButton>();
    if (isEditingRow()) {
        button->setSelected(!button->isSelected());
        imgvSelectionIcon->setImage(UIImage::imageNamed(button->isSelected() ? "icon_duigou0102" : "icon_duigou0101"));
        // Kept in the model because the cell may be recycled: setupValues reads it back when the
        // line appears again.
        _modelGoods->isSelectedCell = button->isSelected();
        if (blockBtnSelectProdForEditing)
            blockBtnSelectProdForEditing(button, isHaiWaiGou());
        return;
    }
    if (blockBtnSelectProd)
        blockBtnSelectProd(button, isHaiWaiGou());
}

void TLCSCHomeCell::btnClickProdDetail(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCell>();
    if (blockProdDetail && _modelGoods)
        blockProdDetail(_modelGoods->modelSCGoods(), isHaiWaiGou());
}

void TLCSCHomeCell::tapProductName(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLCSCHomeCell>();
    if (blockProdDetail && _modelGoods)
        blockProdDetail(_modelGoods->modelSCGoods(), isHaiWaiGou());
}

// Offers the counts from 1 to the purchase limit in a picker. The choice comes back through
// pickerFinished; nothing is changed here.
void TLCSCHomeCell::btnClickChangCountOfProd(UIControl&)
{
    auto goods = _modelGoods ? _modelGoods->modelSCGoods() : nullptr;
    if (!goods)
        return;
    long long current = std::max<long long>(goods->goodsCount, 0);
    // The limit comes from the server: the picker never lists more than maxPickerRows rows.
    long long max = std::min<long long>(goods->maxBuyQuantity, maxPickerRows);
    std::vector<std::string> rows;
    // A limit of 0 or less gives no rows, and pickerFinished then reports nothing.
    for (long long count = 1; count <= max; ++count)
        rows.push_back(std::to_string(count));
    auto picker = picvChangeCount();
    // The picker is built and put on the window only if there is none; an existing one just gets
    // the new rows and value.
    if (!picker) {
        picker = std::make_shared<CustomPickerView>();
        picker->initWithFrame(UIScreen::mainScreen()->bounds());
        picker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<TLCSCHomeCell>()));
        ScreenCover::showOnKeyWindow(self(), picker);
        _picvChangeCount = picker;
    }
    picker->setDataList({ rows });
    // Presets the present count, which pickerFinished compares with, so confirming that same value
    // sends no change.
    picker->setSelectedValue({ std::to_string(current) });
    // Rows count from 0, so a count of 3 is row 2. A count of 0 or above the limit has no row to
    // move to.
    if (current >= 1 && current <= max)
        picker->AnimatedRow(static_cast<long>(current - 1));
}

// Reports the chosen count only if it differs from the present one and the picker had rows. The
// label is not changed here; it follows when the model is set again. The picker is removed in
// either case.
void TLCSCHomeCell::pickerFinished(CustomPickerView& picker)
{
    auto protectedSelf = self<TLCSCHomeCell>();
    auto goods = _modelGoods ? _modelGoods->modelSCGoods() : nullptr;
    long long chosen = picker.selectedValue.empty() ? 0 : std::atoll(picker.selectedValue.front().c_str());
    if (goods && !picker.dataList().empty() && !picker.dataList().front().empty() && chosen != goods->goodsCount
        && blockBtnChangeCount) {
        // Names a single line; a choice of 3 gives a cartModifyList with one entry whose number is
        // 3.
        Json params = { { "cartModifyList",
            Json::array({ { { "commerceItemID", goods->commerceItemID }, { "number", chosen } } }) } };
        blockBtnChangeCount(params, isHaiWaiGou());
    }
    picker.removeFromSuperview();
}

void TLCSCHomeCell::pickerCancled(CustomPickerView& picker) { picker.removeFromSuperview(); }

// The tracking is sent before the block and only if there is a block and goods, so a tap without
// effect is not counted.
void TLCSCHomeCell::btnClickXiuGaiYanBao(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCell>();
    if (!blockXiuGaiYanBao || !_modelGoods || !_modelGoods->modelSCGoods())
        return;
    // The caption is a separate label; the tracking tells a first purchase from a change by the line's state.
    TLFSCHomeMaiMa::sendMaiMaForYanBao(Json(_modelGoods->isNeedBuyWarranty ? "购买延保" : "修改延保"));
    blockXiuGaiYanBao(_modelGoods->modelSCGoods()->canSelectWarrantyInfos, isHaiWaiGou());
}

void TLCSCHomeCell::btnClickXiuGaiYouHui(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCell>();
    if (blockXiuGaiYouHui && _modelGoods && _modelGoods->modelSCGoods())
        blockXiuGaiYouHui(_modelGoods->modelSCGoods()->canSelectPromList, isHaiWaiGou());
}

// Reports the line to be moved to the favourites, together with its model and the request
// parameters. The row is swiped shut even if nothing could be reported.
void TLCSCHomeCell::btnClickCollected(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCell>();
    auto goods = _modelGoods ? _modelGoods->modelSCGoods() : nullptr;
    if (goods && blockCollected) {
        Json params = { { "goodsList",
            Json::array({ { { "goodsNo", goods->goodsNo }, { "skuID", goods->skuID },
                { "commerceItemID", goods->commerceItemID } } }) } };
        blockCollected(_modelGoods, params, isHaiWaiGou());
    }
    // Still touches the cell after the block has run, which is why protectedSelf is held to the
    // end.
    backk2NormalStateWithAnimate(true);
}

// Works like btnClickCollected, but the commerceItemID alone identifies the line to delete. The
// row stays in the table until the receiver of the block removes it.
void TLCSCHomeCell::btnClickDeleted(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCell>();
    auto goods = _modelGoods ? _modelGoods->modelSCGoods() : nullptr;
    if (goods && blockDeleted) {
        Json params = { { "cartDelList", Json::array({ { { "commerceItemID", goods->commerceItemID } } }) } };
        blockDeleted(_modelGoods, params, isHaiWaiGou());
    }
    backk2NormalStateWithAnimate(true);
}
