/*
 * Fills one row that frames the price section of the fill order, either its header or its payable
 * total. Setup builds a title, an amount and two hairlines once; the kind then picks the title,
 * shows or hides the amount and lays out the lines. The amount arrives by two routes, a model
 * object or a JSON dictionary, and both write the same label, so the later call wins.
 */
#include "src/airtickets/orders/TLFJPPriceMsgCell.h"

#include "src/airtickets/booking/TLFJPTianXieOrderModel.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPPriceMsgCell)

void TLFJPPriceMsgCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    typeNameLabel = TLBLabel::getWithFrame(CGRectMake(15, 14, 100, 15), "", ControlStyle::rgbColor(51, 51, 51),
        UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    totalPriceLabel = TLBLabel::getWithFrame(CGRectMake(115, 14, width - 130, 15), "",
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(15), NSTextAlignment::Right);
    for (const auto& label : { typeNameLabel, totalPriceLabel }) {
        label->setBackgroundColor(UIColor::clearColor());
        contentView()->addSubview(label);
    }
    // The lines start with an empty frame and stay invisible until setTypeName places them for
    // kind 0 or 1.
    for (auto* line : { &upLineIV, &downLineIV }) {
        *line = std::make_shared<UIImageView>();
        (*line)->initWithFrame(CGRectZero);
        (*line)->setImage(UIImage::imageNamed("line"));
        contentView()->addSubview(*line);
    }
}

void TLFJPPriceMsgCell::setTypeName(std::int32_t kind)
{
    typeName = kind;
    double width = ControlStyle::screenWidth();
    // The height is read once here, so the cell needs its final height before this call; a later
    // resize leaves the lower line where it was.
    double bottom = contentView()->frame().size.height - 1;
    if (kind == 1) {
        typeNameLabel->setText("应付总额");
        totalPriceLabel->setHidden(false);
        // The two kinds mirror each other: on a 320-point screen the total has its upper line
        // inset at x 15, 305 wide, and its lower line full width, while the header has it the
        // other way round.
        upLineIV->setFrame(CGRectMake(15, 0, width - 15, 1));
        downLineIV->setFrame(CGRectMake(0, bottom, width, 1));
    } else if (kind == 0) {
        typeNameLabel->setText("价格信息");
        totalPriceLabel->setHidden(true);
        upLineIV->setFrame(CGRectMake(0, 0, width, 1));
        downLineIV->setFrame(CGRectMake(15, bottom, width - 15, 1));
    }
}

void TLFJPPriceMsgCell::setModel(const Ref<TLFJPTianXieOrderModel>& newModel)
{
    // Objects are compared, not contents, so a held model whose yfje has changed is not shown
    // again.
    if (!newModel || newModel == model)
        return;
    model = newModel;
    totalPriceLabel->setText(TLBMoneyCompute::twoPlacesOrUnknown(model->yfje));
}

void TLFJPPriceMsgCell::getAllFJPTotalPrice(const Json& prices)
{
    // The object check comes first because value() throws on any other JSON type. A string amount
    // is taken as it is and a number is turned into text; anything else becomes an empty text.
    auto total = prices.is_object() ? prices.value("yfje", Json()) : Json();
    auto amount = total.is_string() ? total.get<std::string>()
        : total.is_number()         ? JsonDescription::describe(total)
                                    : std::string();
    totalPriceLabel->setText("￥" + TLBMoneyCompute::twoPlacesOrUnknown(amount));
}
