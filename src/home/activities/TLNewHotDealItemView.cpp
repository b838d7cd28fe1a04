/*
 * Builds one small goods tile of fixed size, 146 by 217, from a JSON entry. Building creates the
 * subviews once and ends in updateView, which can be called again after dataDict changes, so a
 * list can reuse the tile. The frame never depends on the entry: long names are cut, and the price
 * and the saving keep their lines at the bottom. A tap on the background or on the picture reaches
 * the delegate, which reads the entry from the tile.
 */
#include "src/home/activities/TLNewHotDealItemView.h"

#include "src/home/activities/HotDealFormat.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLNewHotDealItemView)

void TLNewHotDealItemView::initWithFrameProductInfo(const CGRect& frame, const Json& productInfo)
{
    UIView::initWithFrame(frame);
    // An entry that is not an object is replaced by an empty one, so the lookups in updateView
    // simply find nothing.
    dataDict = productInfo.is_object() ? productInfo : Json::object();
    auto background = TLBImageView::getWithFrame(CGRectMake(0, 0, 146, 217), UIImage::imageNamed("bj_cuxiao_xiao"));
    background->tag = backgroundTag;
    background->addTarget({ self<TLNewHotDealItemView>(), &TLNewHotDealItemView::itemTap });
    addSubview(background);

    _picture = TLBImageView::getWithFrame(CGRectMake(4, 4, 138, 138));
    _picture->tag = pictureTag;
    _picture->exclusiveTouch = true;
    // The picture covers much of the background and gets the same target, so that both areas
    // answer a tap alike.
    _picture->addTarget({ self<TLNewHotDealItemView>(), &TLNewHotDealItemView::itemTap });
    background->addSubview(_picture);

    _name = std::make_shared<UILabel>();
    _name->initWithFrame(CGRectZero);
    _name->tag = nameTag;
    _name->numberOfLines = 0;
    _name->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    _name->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    _name->setFont(UIFont::systemFontOfSize(12));
    _name->setBackgroundColor(UIColor::clearColor());
    background->addSubview(_name);

    _price = std::make_shared<TLBLabel>();
    _price->initWithFrame(CGRectZero);
    _price->tag = priceTag;
    _price->setBackgroundColor(UIColor::clearColor());
    background->addSubview(_price);

    _savingCaption = std::make_shared<UILabel>();
    _savingCaption->initWithFrame(CGRectMake(112, 185, 40, 15));
    _savingCaption->tag = savingCaptionTag;
    _savingCaption->setText("节省：");
    _savingCaption->setFont(UIFont::systemFontOfSize(11));
    _savingCaption->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    background->addSubview(_savingCaption);

    _saving = std::make_shared<UILabel>();
    _saving->initWithFrame(CGRectZero);
    _saving->tag = savingTag;
    _saving->setTextAlignment(NSTextAlignment::Center);
    _saving->setFont(UIFont::systemFontOfSize(11));
    _saving->setTextColor(ControlStyle::rgbColor(102, 102, 102));
    background->addSubview(_saving);

    _firstBadge = std::make_shared<UIImageView>();
    _firstBadge->initWithFrame(CGRectMake(2, 1, 16, 16));
    _firstBadge->tag = firstBadgeTag;
    background->addSubview(_firstBadge);
    _secondBadge = std::make_shared<UIImageView>();
    _secondBadge->initWithFrame(CGRectMake(20, 0, 16, 16));
    _secondBadge->tag = secondBadgeTag;
    background->addSubview(_secondBadge);
    // Needs every subview above to exist; it gives the name, price and saving labels their first
    // real frames.
    updateView();
}

void TLNewHotDealItemView::updateView()
{
    _picture->setImageURL(JsonField::textOrNumber(dataDict, "skuThumbImgUrl"));

    auto name = JsonField::textOrNumber(dataDict, "skuName");
    _name->setText(name);
    // The width of 130 is the label's own, so the measured wrapping matches what is drawn.
    auto measured = TextMetrics::sizeWithFont(
        name, UIFont::systemFontOfSize(12), CGSizeMake(130, 1000), NSLineBreakMode::ByTruncatingTail);
    double nameHeight = std::min(measured.height, 30.0);
    // At most 30 points of the name are shown. A name measured at 43 is cut to 30 and runs from
    // 150 to 180; one of 15 or less starts lower, at 155. Both end above the price at 190.
    _name->setFrame(CGRectMake(8, nameHeight <= 15 ? 155 : 150, 130, nameHeight));

    if (HotDealFormat::hasPrice(dataDict)) {
        double width = HotDealFormat::fillPrice(*_price, dataDict, "¥ ", 12, 18, 80);
        _price->setFrame(CGRectMake(8, 190, width, 20));
    } else {
        // A reused label may hold another entry's price, so the text, the font and the colour are
        // all replaced, not just the text.
        _price->setText("暂无价格");
        _price->setFont(UIFont::systemFontOfSize(16));
        _price->setTextColor(ControlStyle::rgbColor(239, 48, 48));
        double width = std::min(TLBExtension::tlWidthWithFont("暂无价格", UIFont::systemFontOfSize(16)), 80.0);
        _price->setFrame(CGRectMake(8, 190, width, 20));
    }

    auto saving = HotDealFormat::savingText(dataDict);
    // The caption and the amount are hidden or shown together; without a saving the amount keeps
    // its old text, which is harmless only while it is hidden.
    _savingCaption->setHidden(!saving);
    _saving->setHidden(!saving);
    if (saving) {
        auto text = "¥ " + *saving;
        double width = std::min(TLBExtension::tlWidthWithFont(text, UIFont::systemFontOfSize(11)), 147.0);
        _saving->setText(text);
        // The x is counted back from the right, so the amount ends at 139 whatever its width: 40
        // points wide, it starts at 99.
        _saving->setFrame(CGRectMake(147 - width - 8, 195, width, 20));
    }

    // The badge frames were fixed when the tile was built. The last argument is false for this
    // tile and true for the big card.
    HotDealFormat::showBadges(*_firstBadge, *_secondBadge, dataDict, false);
}

void TLNewHotDealItemView::itemTap(UIControl&)
{
    // Holds the tile for the length of the call, since the listener may remove it from its row or
    // reload the list.
    auto protectedSelf = self<TLNewHotDealItemView>();
    if (auto listener = delegate.lock())
        listener->itemChooseForView(*this);
}
