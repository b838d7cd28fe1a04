/*
 * Builds a goods row, a gift row or a warranty sub-row from one class. setupCellModel discards the
 * old views, makes the common frame of picture, title, price and count, and passes on to
 * initViewPT for a goods entry or initViewYH for anything else. For each extended warranty
 * initViewPT nests another cell of this class. The flags such as isShowReturnBtn, isHWG and
 * isYanBao are read during setup, so they must be set before it. getCellHeightModel repeats the
 * layout's sums and has to change along with them.
 */
#include "src/orders/detail/TLFDDXQShopCell.h"

#include "src/foundation/ConvertModel.h"
#include "src/foundation/ModelVusk.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

TULO_REGISTER_CLASS(TLFDDXQShopCell, TULO_CLASS_METHOD("getCellHeightModel:Type:", [](const Values& arguments) {
    // A missing second argument counts as type 0, a goods row without the after-sales button.
    long type = arguments.size() > 1 ? JsonDescription::intValue(arguments[1].jsonOr(Json())) : 0;
    return Value(TLFDDXQShopCell::getCellHeightModel(arguments.empty() ? Value() : arguments[0], type));
}))

namespace {

constexpr double shopWarrantyRowHeight = 96;

// Always has a line break after the contract name, so the telephone number begins the second line
// when the name fits on one. Height and label use this same text, so they agree.
std::string shopContractText(const TLDDXQ_JBXX_OD_ProductInfos_CardNoContractModel& contract)
{
    return contract.contractName + "\n" + contract.contractPhoneNo + "(" + contract.contractCity + ")";
}

// The caption "入网当月资费:" sets the contract block's caption column.
CGSize shopContractCaptionSize()
{
    return OrderDetailLayout::measureCeil(
        "入网当月资费:", OrderDetailLayout::systemFont(12), OrderDetailLayout::screenWidth());
}

std::string shopPrice(const Decimal& amount) { return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount); }
}

double TLFDDXQShopCell::getCellHeightModel(const Value& model, long type)
{
    auto object = model.object();
    // An object has to be a reply model. A value without an object may still pass as a filled
    // dictionary, in the check that follows.
    if (object && !object->isKindOfClass(ModelVusk::staticClassName()))
        return 0;
    if (!object) {
        auto* dictionary = model.json();
        if (!dictionary || !dictionary->is_object() || dictionary->empty())
            return 0;
    }
    if (type == 2)
        return 100;
    // The 38 extra points are the after-sales button, 28 high, and a gap of 10. Type 1 must go
    // with isShowReturnBtn in the cell, because the layout moves the warranty rows down by that
    // flag and not by the type.
    double height = type == 1 ? 138 : 100;
    auto entry = std::dynamic_pointer_cast<TLDDXQ_JBXX_OD_ProductInfosModel>(object);
    // A dictionary, or a reply model other than a goods entry, gets the plain height with no
    // contract or warranty part.
    if (!entry)
        return height;
    using namespace OrderDetailLayout;
    if (entry->cardNoContract) {
        auto font = systemFont(12);
        // The same width as valueWidth in initViewPT: the screen less 90 and less the caption
        // column with its 16 points. The 20 added below covers the two gaps of 10 before the plan
        // and the fee.
        double width = screenWidth() - 20 - 70 - (shopContractCaptionSize().width + 16);
        height += 20 + std::ceil(measure(shopContractText(*entry->cardNoContract), font, width).height)
            + std::ceil(measure(entry->cardNoContract->contractFee, font, width).height);
    }
    // Two warranties on an entry of type 1 without a contract give 138 + 2 * 96 = 330.
    return height + shopWarrantyRowHeight * static_cast<double>(entry->extendedWarranty.size());
}

void TLFDDXQShopCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    if (!model || !model->isKindOfClass(ModelVusk::staticClassName()) || height == 0)
        return;
    using namespace OrderDetailLayout;
    removeSubViews();
    // The branches below create these views only in some cases. Clearing them first keeps a reused
    // cell from holding buttons and labels of the entry it showed before.
    imgvHWG = nullptr;
    btnGoods = btnActivation = btnReturn = nullptr;
    labTag = labContract = labContractFee = nullptr;

    double width = screenWidth();
    // A goods or gift row leaves 2 points free above and below its background. A warranty sub-row
    // fills its whole height, so that it joins the rows around it.
    viewBg = TLBView::getWithFrame(isYanBao ? CGRectMake(0, 0, width, height) : CGRectMake(0, 2, width, height - 4));
    viewBg->setBackgroundColor(rgb(248, 248, 248));
    viewBg->userInteractionEnabled = true;
    contentView()->addSubview(viewBg);

    imgv = TLBImageView::getWithFrame(CGRectMake(10, 10, 76, 76));
    imgv->setBackgroundColor(UIColor::whiteColor());
    viewBg->addSubview(imgv);

    // The title runs from 96 to width - 90, where the price column starts: 96 + 90 = 186.
    double titleWidth = width - 186;
    // One line's height, measured on sample characters, serves the title, price and count alike.
    double lineHeight = measureCeil("测试", systemFont(13), titleWidth).height;
    labTitle = label(CGRectMake(96, 10, titleWidth, lineHeight), {}, rgb(51, 51, 51), 12);
    labTitle->numberOfLines = 2;
    labTitle->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    viewBg->addSubview(labTitle);

    labPrice = label(CGRectMake(width - 90, 10, 80, lineHeight), {}, rgb(51, 51, 51), 13);
    labPrice->setTextAlignment(NSTextAlignment::Right);
    labPrice->adjustsFontSizeToFitWidth = true;
    viewBg->addSubview(labPrice);

    labCount = label(CGRectMake(width - 90, 10 + lineHeight + 6, 80, lineHeight), {}, rgb(153, 153, 153), 12);
    labCount->setTextAlignment(NSTextAlignment::Right);
    viewBg->addSubview(labCount);

    if (auto entry = std::dynamic_pointer_cast<TLDDXQ_JBXX_OD_ProductInfosModel>(model)) {
        initViewPT(*entry, height);
        return;
    }
    // Whatever is not a goods entry counts as a gift unless the parent row has marked this cell as
    // a warranty.
    isZengPin = !isYanBao;
    initViewYH(*model, shopWarrantyRowHeight);
}

void TLFDDXQShopCell::initViewPT(const TLDDXQ_JBXX_OD_ProductInfosModel& entry, double)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // y is the lower edge of what has been laid out so far. It starts at 86, below the picture,
    // and grows with each contract line.
    double y = CGRectGetMaxY(imgv->frame());
    // Comes before the tag below, which is placed from the title's bottom edge and would overlap a
    // second line otherwise.
    resetTitleHeight(entry.name);
    imgv->setImageURL(entry.imgUrl);
    labTitle->setText(entry.name);
    labPrice->setText("￥" + entry.price);
    labCount->setText("×" + entry.quantity);

    if (isHWG) {
        auto tagImage = UIImage::imageNamed("biaoqian");
        auto size = tagImage ? tagImage->size() : CGSizeZero;
        imgvHWG = TLBImageView::getWithFrame(
            CGRectMake(labTitle->frame().origin.x, CGRectGetMaxY(labTitle->frame()) + 10, size.width, size.height),
            tagImage);
        viewBg->addSubview(imgvHWG);
    }

    TLBControlAction action { self<TLFDDXQShopCell>(), &TLFDDXQShopCell::actionBlock };
    // Covers only the strip down to the picture's bottom edge, so taps on the contract or the
    // warranty rows do not count as taps on the goods.
    btnGoods = TLBButton::getWithFrame(CGRectMake(0, 0, width, y), action);
    btnGoods->setBackgroundColor(UIColor::clearColor());
    btnGoods->tag = goodsTag;
    viewBg->addSubview(btnGoods);

    if (entry.cardNoContract) {
        auto caption = shopContractCaptionSize();
        double valueX = caption.width + 16;
        double valueWidth = width - 90 - valueX;
        auto font = systemFont(12);
        auto grey = rgb(153, 153, 153);
        auto dark = rgb(51, 51, 51);

        auto planCaption = label(CGRectMake(10, y + 10, caption.width, caption.height), "合约计划:", grey, 12);
        viewBg->addSubview(planCaption);
        auto text = shopContractText(*entry.cardNoContract);
        labContract = label(CGRectMake(valueX, planCaption->frame().origin.y, valueWidth,
                                std::ceil(measure(text, font, valueWidth).height)),
            text, dark, 12);
        labContract->numberOfLines = 0;
        labContract->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
        viewBg->addSubview(labContract);
        // Text 30 high and a fee 15 high take y from 86 to 126 and then to 151. That is the same
        // 65 points that getCellHeightModel adds, 20 + 30 + 15.
        y += labContract->frame().size.height + 10;

        auto feeCaption = label(CGRectMake(10, y + 10, caption.width, caption.height), "入网当月资费:", grey, 12);
        viewBg->addSubview(feeCaption);
        auto& fee = entry.cardNoContract->contractFee;
        labContractFee = label(CGRectMake(valueX, feeCaption->frame().origin.y, valueWidth,
                                   std::ceil(measure(fee, font, valueWidth).height)),
            fee, dark, 12);
        labContractFee->numberOfLines = 0;
        viewBg->addSubview(labContractFee);
        y += labContractFee->frame().size.height + 10;

        // Beside the telephone number, the contract text's second line.
        btnActivation = TLBButton::getWithFrame(
            CGRectMake(width - 55, labContract->frame().origin.y + caption.height, 45, caption.height), action);
        btnActivation->setTitle("去激活", UIControlState::Normal);
        btnActivation->setTitleColor(rgb(25, 126, 231), UIControlState::Normal);
        btnActivation->titleLabel()->setFont(font);
        btnActivation->tag = activationTag;
        // The button exists whenever there is a contract, and the flag only decides whether it is
        // seen.
        btnActivation->setHidden(!isShowActivation);
        viewBg->addSubview(btnActivation);
    }

    btnReturn = TLBButton::getTypeB40WithFrame(CGRectMake(width - 80, y + 10, 70, 28), action, "申请售后");
    btnReturn->titleLabel()->setFont(systemFont(12));
    btnReturn->tag = returnTag;
    btnReturn->setHidden(!isShowReturnBtn);
    // A goods the store says is already with after-sales is dimmed and takes no tap, as the after-sales list's own
    // button is: no application is begun that the store would refuse.
    bool isOpen = entry.isShowSubmitReturnRequestButton != "N";
    btnReturn->setEnabled(isOpen);
    btnReturn->setAlpha(isOpen ? 1 : 0.2);
    viewBg->addSubview(btnReturn);

    if (entry.extendedWarranty.empty())
        return;
    // The button is created even when hidden, so its height counts only if the flag is set.
    // Without a contract the first warranty row starts at 96, or at 134 with the button. One such
    // row then ends at 192 or 230, exactly the background's height.
    double rowY = y + (isShowReturnBtn ? btnReturn->frame().size.height + 10 : 0) + 10;
    for (auto& warranty : entry.extendedWarranty) {
        auto row = std::make_shared<TLFDDXQShopCell>();
        row->initWithStyle(UITableViewCellStyle::Default, {});
        row->setFrame(CGRectMake(0, rowY, width, shopWarrantyRowHeight));
        // Has to come before setupCellModel, which reads it for the background frame and for the
        // choice of the tag text.
        row->isYanBao = true;
        // The warranty model is not a goods entry, so the nested setup goes to initViewYH and the
        // nesting stops at one level.
        row->setupCellModel(warranty, shopWarrantyRowHeight);
        viewBg->addSubview(row);
        rowY += shopWarrantyRowHeight;
    }
}

// Serves two sources: a warranty model is read through its own fields, any other model is turned
// into a dictionary and read by its coupon keys.
void TLFDDXQShopCell::initViewYH(const NSObject& entry, double)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto* warranty = dynamic_cast<const TLDDXQ_JBXX_OD_ExtendedWarrantyModel*>(&entry);
    auto gift = warranty ? Json::object() : ConvertModel::convertModelToDicionary(entry);

    // A warranty row has isYanBao set and gets "特惠"; a gift row gets "赠品".
    auto tagText = isZengPin && !isYanBao ? "赠品" : "特惠";
    imgv->setImageURL(warranty ? warranty->imgUrl : JsonField::textOrNumber(gift, "couponImgUrl"));

    auto red = rgb(239, 48, 48);
    auto tagSize = measure(tagText, systemFont(10), width);
    // The tag is drawn over the start of the title's first line, 1.5 points lower.
    auto titleOrigin = labTitle->frame().origin;
    labTag = label(
        CGRectMake(titleOrigin.x, titleOrigin.y + 1.5, std::ceil(tagSize.width + 2), std::ceil(tagSize.height + 1)),
        tagText, red, 10);
    labTag->setTextAlignment(NSTextAlignment::Center);
    labTag->layer()->borderWidth = 0.6;
    labTag->layer()->borderColor = red;
    labTag->layer()->cornerRadius = 1;
    labTag->setClipsToBounds(true);
    viewBg->addSubview(labTag);

    // Spaces in front of the name leave room for the tag.
    double spaceWidth = TextMetrics::advanceOfCharacter(U' ', *labTitle->font());
    // A tag 22 wide and a space of 3.3 need (22 + 5) / 3.3 = 8.2, rounded up to 9 spaces. A font
    // that reports no width for the space gives none, which also avoids dividing by zero.
    auto spaces = spaceWidth > 0 ? static_cast<size_t>(std::ceil((labTag->frame().size.width + 5) / spaceWidth)) : 0;
    auto title = std::string(spaces, ' ') + (warranty ? warranty->name : JsonField::textOrNumber(gift, "couponName"));
    // Measured with the leading spaces, since they can push a title onto a second line.
    resetTitleHeight(title);
    labTitle->setText(title);

    // Reading a key with value() throws on JSON that is not an object, so the gift is checked
    // first and a null amount is used in its place.
    auto amount = warranty ? TLBMoneyCompute::amountOf(Json(warranty->price))
                           : TLBMoneyCompute::amountOf(gift.is_object() ? gift.value("couponAmount", Json()) : Json());
    labPrice->setText(shopPrice(amount));
    labCount->setText("×" + (warranty ? warranty->quantity : JsonField::textOrNumber(gift, "couponQuantity")));
}

// Only ever enlarges the label, so it relies on setupCellModel having just made it one line high.
// Longer text still gets two lines and is cut at the end by the label's truncation.
void TLFDDXQShopCell::resetTitleHeight(const std::string& text)
{
    using namespace OrderDetailLayout;
    auto frame = labTitle->frame();
    if (measure(text, labTitle->font(), frame.size.width).height <= frame.size.height)
        return;
    // Sized from a sample line in the title's own font: a line of 15 gives 30, even for text that
    // would need 45.
    frame.size.height = 2 * measureCeil("测试", labTitle->font(), frame.size.width).height;
    labTitle->setFrame(frame);
}

void TLFDDXQShopCell::actionBlock(TLBButton& sender)
{
    // The block may reload the table and release this row, so a reference is held until it
    // returns.
    auto protectedSelf = self<TLFDDXQShopCell>();
    if (DDXQBlock)
        DDXQBlock(Value(Json(sender.tag)));
}
