/*
 * Builds and fills four rows of the goods page, which share one pattern. initWithStyle creates the
 * subviews once, handleData casts the data to the row's own model and writes the texts, and
 * cellHeightWithModel stores the height in fltCellHeight and returns it. In the tariff, smart-buy
 * and delivery rows, data of another type gives an empty text instead of an error. The delivery
 * row is the one whose height depends on its text, so its label and its height calculation share
 * the same constants and helpers.
 */
#include "src/product/TLFPTGDInfoRows.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGDSongZhiData.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPTGDShuiFeiCell)
TULO_REGISTER_CLASS(TLFPTGDCongMingGouCell)
TULO_REGISTER_CLASS(TLFPTGDSongZhiCell)
TULO_REGISTER_CLASS(TLFPTGDShopInfoCell)

namespace {

constexpr double infoRowHeight = 36;
// The address line ends at 12 + 16 = 28 and a gap of 5 follows. The label's place and the row's
// height both build on this number.
constexpr double songZhiTextTop = 33;
// The delivery text's label: its width on the screen and its font, which the row's height follows.
double songZhiTextWidth() { return ControlStyle::screenWidth() - 45 - 40; }
Ref<UIFont> songZhiTextFont() { return UIFont::systemFontOfSize(13); }
// Leaves the text free to wrap over as many lines as it needs when its height is measured.
constexpr double infoHugeHeight = 1e6;

// A pale row with a 12-point icon at (10, 12) and the divider shown.
void infoPaleRow(TLFPTGoodsDetailBaseCell& row, const char* icon)
{
    auto pale = ControlStyle::rgbColor(248, 248, 248);
    row.setBackgroundColor(pale);
    row.contentView()->setBackgroundColor(pale);
    row.setIsDivider(true);
    row.contentView()->addSubview(TLBImageView::getWithFrame(CGRectMake(10, 12, 12, 12), UIImage::imageNamed(icon)));
}

// The label's text with the characters from `from` on coloured red at the label's font.
void infoRedTail(TLBLabel& label, const std::string& text, size_t from, size_t length, const Ref<UIColor>& head)
{
    // The head colour first covers the whole text, then red replaces it on the given range. from
    // and length count UTF-16 units, not the bytes of the std::string, and the range must end
    // within the text. It need not be a tail: the delivery row colours the beginning.
    auto attributed = NSMutableAttributedString::create(
        text, { { NSFontAttributeName, label.font() }, { NSForegroundColorAttributeName, head } });
    attributed->addAttribute(NSForegroundColorAttributeName, ControlStyle::red(), NSMakeRange(from, length));
    label.setAttributedText(attributed);
}

}

void TLFPTGDShuiFeiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    infoPaleRow(*this, "ptgd_icon_shui");
    // The width of 100 and the icon's x of 127 hold just until handleData measures the text.
    labShuiFei_ = TLBLabel::getWithFrame(
        CGRectMake(27, 0, 100, infoRowHeight), "", ControlStyle::midGrey(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labShuiFei_);
    imgvDetail_ = TLBImageView::getWithFrame(CGRectMake(127, 10, 16, 16), UIImage::imageNamed("ptgd_icon_detail"));
    contentView()->addSubview(imgvDetail_);
}

void TLFPTGDShuiFeiCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    auto tariff = std::dynamic_pointer_cast<TLMPTGDHWGShuiFei>(data);
    std::string text = tariff ? tariff->sTariffDesc : "";
    labShuiFei_->setText(text);
    auto frame = labShuiFei_->frame();
    // The text may grow as long as the icon, 7 points after it, keeps 10 points from the screen's
    // edge: 375 - 27 - 7 - 16 - 10 = 315 on a 375-point screen. A text 80 wide puts the icon at 27
    // + 80 + 7 = 114.
    double widest = ControlStyle::screenWidth() - frame.origin.x - 7 - imgvDetail_->frame().size.width - 10;
    frame.size.width = TLBUITools::getTextFrameWithText(
        text, labShuiFei_->font(), CGSizeMake(widest, frame.size.height), NSLineBreakMode::ByCharWrapping)
                           .width;
    labShuiFei_->setFrame(frame);
    auto icon = imgvDetail_->frame();
    icon.origin.x = CGRectGetMaxX(frame) + 7;
    imgvDetail_->setFrame(icon);
}

double TLFPTGDShuiFeiCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = infoRowHeight;
    return fltCellHeight;
}

void TLFPTGDCongMingGouCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    infoPaleRow(*this, "ptgd_icon_sheng");
    labCongMingGouDes_
        = TLBLabel::getWithFrame(CGRectMake(27, 0, ControlStyle::screenWidth() - 22 - 5 - 10, infoRowHeight), "",
            ControlStyle::midGrey(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labCongMingGouDes_);
    addRightArrowIcon();
}

void TLFPTGDCongMingGouCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    std::string text;
    if (auto list = std::dynamic_pointer_cast<TLMPTGDSmartBuyList>(data)) {
        // The comma goes in front of an offer once there is text before it, so a skipped null
        // leaves no stray comma. Offers A with 5元 and B with 8元 read "比A省5元，比B省8元".
        for (const auto& item : list->smartBuyList) {
            if (!item)
                continue;
            if (!text.empty())
                text += "，";
            text += "比" + item->sbOriginName + "省" + item->sbReducePriceDesc;
        }
    }
    labCongMingGouDes_->setText(text);
}

double TLFPTGDCongMingGouCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = infoRowHeight;
    return fltCellHeight;
}

void TLFPTGDSongZhiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    double screenW = ControlStyle::screenWidth();
    addTitleLabelWithTitle("送至", CGRectMake(10, 12, 35, 16));
    addRightArrowIcon();
    contentView()->addSubview(
        TLBImageView::getWithFrame(CGRectMake(45, 12, 16, 16), UIImage::imageNamed("ptgd_icon_dizhi")));
    labAddress_ = TLBLabel::getWithFrame(
        CGRectMake(65, 12, screenW - 65 - 40, 16), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(13));
    labAddress_->setLineBreakMode(NSLineBreakMode::ByTruncatingMiddle);
    contentView()->addSubview(labAddress_);
    // Starts without height; handleData gives it the height of its text, which numberOfLines = 0
    // lets wrap.
    labPeiSong_ = TLBLabel::getWithFrame(CGRectMake(45, songZhiTextTop, songZhiTextWidth(), 0), "",
        ControlStyle::rgbColor(162, 164, 166), songZhiTextFont());
    labPeiSong_->numberOfLines = 0;
    contentView()->addSubview(labPeiSong_);
}

std::string TLFPTGDSongZhiCell::strPeiSongInfoWithModel(const TLMPTGDSongZhiData& data)
{
    // The stock state must come first, since handleData colours that many characters from the
    // start. With modelHWGShuiFei set, its address and arrival time follow and the freight texts
    // are left out. Otherwise "有货", "运费6元" and "满99免" give "有货 运费6元；满99免".
    std::string text = data.strStockStateDesc + " ";
    if (data.modelHWGShuiFei)
        return text + data.modelHWGShuiFei->shipAddress + "，" + data.modelHWGShuiFei->arrivalTime;
    if (!data.strFreightUH.empty())
        text += data.strFreightUH + "；";
    if (!data.strFreightLH.empty())
        text += data.strFreightLH;
    return text;
}

void TLFPTGDSongZhiCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    auto model = std::dynamic_pointer_cast<TLMPTGDSongZhiData>(data);
    std::string text = model ? strPeiSongInfoWithModel(*model) : "";
    // The red range is counted in UTF-16 units: "有货" has 2 of them but 6 bytes in UTF-8, so size()
    // would colour too far.
    infoRedTail(*labPeiSong_, text, 0, model ? Text::utf16Length(model->strStockStateDesc) : 0,
        ControlStyle::rgbColor(162, 164, 166));
    // Text, width, font and wrapping are the same as in heightWithModel; a change on one side
    // alone would cut the text off or leave a gap in the row.
    auto frame = labPeiSong_->frame();
    frame.size.height = TLBUITools::getTextFrameWithText(
        text, labPeiSong_->font(), CGSizeMake(frame.size.width, infoHugeHeight), NSLineBreakMode::ByCharWrapping)
                            .height;
    labPeiSong_->setFrame(frame);

    std::string area;
    // The area comes from TLLocationManager, not from data, so a new choice shows after the next
    // handleData. The levels are joined without separators and a missing one adds nothing; the
    // street address follows for a logged-in user. Without an address the label is emptied.
    if (auto address = TLLocationManager::getPrefreceAddressModel()) {
        for (const auto* level : { &address->addressLevelName1, &address->addressLevelName2,
                 &address->addressLevelName3, &address->addressLevelName4 })
            area += level->value_or("");
        if (TLFBaseUserInfo::shared()->isLogined)
            area += address->strAddress.value_or("");
    }
    labAddress_->setText(area);
}

double TLFPTGDSongZhiCell::cellHeightWithModel(const Ref<NSObject>& data)
{
    fltCellHeight = heightWithModel(data);
    return fltCellHeight;
}

double TLFPTGDSongZhiCell::heightWithModel(const Ref<NSObject>& data)
{
    auto model = std::dynamic_pointer_cast<TLMPTGDSongZhiData>(data);
    std::string text = model ? strPeiSongInfoWithModel(*model) : "";
    // Measures without a cell, using the width and font helpers the label is made with. A text 32
    // high gives 32 + 33 + 12 = 77.
    return TLBUITools::getTextFrameWithText(
               text, songZhiTextFont(), CGSizeMake(songZhiTextWidth(), infoHugeHeight), NSLineBreakMode::ByCharWrapping)
               .height
        + songZhiTextTop + 12;
}

void TLFPTGDShopInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    double screenW = ControlStyle::screenWidth();
    double column = screenW / 3;
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    imgvShopLogo_ = TLBImageView::getTypeI20WithFrame(CGRectMake(10, 12, 70, 35));
    contentView()->addSubview(imgvShopLogo_);
    // The name stops 20 points before the button: on a 375-point screen it is 196 wide and ends at
    // 283, while the button starts at 303.
    labShopName_ = TLBLabel::getWithFrame(CGRectMake(87, 12, screenW - 87 - 62 - 10 - 20, 20), "",
        ControlStyle::darkGrey(), UIFont::systemFontOfSize(15));
    contentView()->addSubview(labShopName_);
    starView_ = std::make_shared<TLStarView>();
    starView_->initWithFrame(
        CGRectMake(87, 32, 75, 13), CGSizeMake(15, 13), "x1", "x3", 5, 5, [](long long, TLStarView&) {});
    // The stars just show the shop's level and take no touches, so the callback passed above has
    // nothing to do.
    starView_->userInteractionEnabled = false;
    contentView()->addSubview(starView_);
    btnJinDian_ = TLBButton::getTypeB40WithFrame(CGRectMake(screenW - 10 - 62, 15, 62, 28),
        TLBControlAction { self<TLFPTGDShopInfoCell>(), &TLFPTGDShopInfoCell::btnJinDianClicked }, "进店逛逛");
    btnJinDian_->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    contentView()->addSubview(btnJinDian_);

    // The logo ends at 12 + 35 = 47. Captions start at 65 and values at 87, ending at 102; the
    // divider lines span the same 37 points.
    double captionY = 47 + 18;
    double valueY = captionY + 12 + 10;
    auto caption = [&](double x, const char* text) {
        contentView()->addSubview(TLBLabel::getWithFrame(
            CGRectMake(x, captionY, column, 12), text, grey, UIFont::systemFontOfSize(12), NSTextAlignment::Center));
    };
    auto value = [&](double x) {
        auto label = TLBLabel::getWithFrame(CGRectMake(x, valueY, column, 15), "", ControlStyle::darkGrey(),
            UIFont::systemFontOfSize(15), NSTextAlignment::Center);
        contentView()->addSubview(label);
        return label;
    };
    caption(0, "店铺热度");
    labHot_ = value(0);
    caption(column, "全部商品");
    labTotalNum_ = value(column);
    auto score = [&](double y, const char* text) {
        auto label = TLBLabel::getWithFrame(
            CGRectMake(2 * column, y, column, 13), text, grey, UIFont::systemFontOfSize(11), NSTextAlignment::Center);
        contentView()->addSubview(label);
        return label;
    };
    labGoodsDesc_ = score(47 + 12, "商品描述");
    labFuWu_ = score(47 + 12 + 13 + 5, "服务质量");
    labSendSpeed_ = score(47 + 12 + 2 * (13 + 5), "发货速度");
    for (double x : { column, 2 * column }) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(x, captionY, 0.5, 12 + 10 + 15));
        line->setBackgroundColor(ControlStyle::borderGrey());
        contentView()->addSubview(line);
    }
}

void TLFPTGDShopInfoCell::handleData(const Ref<NSObject>& data)
{
    // Objects are compared by address, so a model changed in place is not drawn again; hand over a
    // new object to refresh the row.
    if (data == idModel)
        return;
    idModel = data;
    auto shop = std::dynamic_pointer_cast<TLMPTGDBbcShopInfo>(data);
    if (!shop)
        return;
    starView_->resetSelectIndex(JsonDescription::floatValue(Json(shop->shopLevel)));
    if (shop->shopType == 1) {
        // The self-run store's sign, whole in the middle of the logo's box, not drawn out to the box's shape.
        imgvShopLogo_->contentMode = UIViewContentMode::ScaleAspectFit;
        imgvShopLogo_->setImage(UIImage::imageNamed("icon_store_varevu"));
    } else {
        // Both branches set the mode, because a reused cell may have shown a shop of the other
        // type.
        imgvShopLogo_->contentMode = UIViewContentMode::ScaleToFill;
        imgvShopLogo_->setPlaceholderImage(UIImage::imageNamed("icon_store_tulo"));
        imgvShopLogo_->setImageURL(shop->bbcShopImgURL);
    }
    labShopName_->setText(shop->bbcShopName);
    labHot_->setText(shop->shopHeat);
    labTotalNum_->setText(shop->shopGoodsNum);
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    auto scoreLine = [&](TLBLabel& label, const std::string& caption, const std::string& value) {
        std::string text = caption + " " + value;
        // 4 is the caption's length in UTF-16 units: "商品描述 4.8" has 8, so its last 4 turn red, the
        // space included. A caption of another length would need another number.
        infoRedTail(label, text, 4, Text::utf16Length(text) - 4, grey);
    };
    scoreLine(*labGoodsDesc_, "商品描述", shop->productScore);
    scoreLine(*labFuWu_, "服务质量", shop->serviceScore);
    scoreLine(*labSendSpeed_, "发货速度", shop->deliverySpeed);
}

double TLFPTGDShopInfoCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = rowHeight;
    return fltCellHeight;
}

void TLFPTGDShopInfoCell::btnJinDianClicked(UIControl&)
{
    if (blockTapAction)
        blockTapAction(0);
}
