// The rows and sheets of the overseas delivery screen, built from the held reply and choices each time they show.

#include "src/checkout/overseas/TLFHWGPeiSongFangShiVC.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/checkout/options/TLFSMIButton.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLFXSDButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using FillOrderRowSupport::panelIn;
using FillOrderRowSupport::screenWidth;

namespace {

// The new label is returned as well as added to the host, so that a caller can keep it and change
// its text later, as largeGoodsPartIn does for labXSD and labXSDJSD_.
Ref<TLBLabel> tlbLabelIn(
    UIView& host, const CGRect& frame, const std::string& value, const Ref<UIFont>& font, const Ref<UIColor>& colour)
{
    auto label = std::make_shared<TLBLabel>();
    label->initWithFrame(frame);
    label->setText(value);
    label->setFont(font);
    label->setTextColor(colour);
    label->setBackgroundColor(UIColor::clearColor());
    host.addSubview(label);
    return label;
}

// A method's button title: store pick-up by its name alone, any other with its freight or "免运费".
std::string methodTitle(const Json& method)
{
    auto name = JsonField::plainDescription(method, "shippingMethodName");
    if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod)
        return name;
    // A method that is not an object, or has no freight, gives a null value here instead of
    // throwing.
    auto freight = method.is_object() ? method.value("shippingFreight", Json()) : Json();
    // The price shows for a freight strictly above zero; a freight of 0 falls through to "免运费".
    if (decimalValue(freight) > Decimal::zero())
        return name + " ¥" + TLBMoneyCompute::readableAmount(method, "shippingFreight");
    return name + " 免运费";
}

// The option (of the list) coded so; nullptr when none is.
const Json* optionCoded(const Json& options, std::string_view code)
{
    // The first match wins. The result points into the caller's list, so it must be used before
    // that list is changed or replaced.
    if (!options.is_array())
        return nullptr;
    for (auto& option : options) {
        if (JsonField::plainDescription(option, "code") == code)
            return &option;
    }
    return nullptr;
}

// Makes a sheet with its top bar in place but no main view. The caller reads fltTotalHPercent from
// it to size the table, so the sheet has to exist before the table does.
Ref<TLCActionSheet> newSheet(const Ref<UIView>& top)
{
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRectZero);
    sheet->setEnumAnimationType(1);
    sheet->initTopViewWithView(top);
    return sheet;
}

// The screen itself is data source and delegate of each sheet's table, so its table callbacks have
// to tell the tables apart by the table they are given.
Ref<UITableView> sheetTable(double height, const Ref<TLFHWGPeiSongFangShiVC>& screen)
{
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRectMake(0, 0, screenWidth(), height), UITableViewStyle::Plain);
    table->setBackgroundColor(grey(242));
    table->separatorStyle = UITableViewCellSeparatorStyle::None;
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(screen));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(screen));
    return table;
}

}

// Delivery time.

void TLFHWGPeiSongFangShiVC::peiSongShiJianView(UITableViewCell& cell, long type, double height)
{
    // The row is built afresh each time, so references to the former row's controls are dropped
    // first. This comes before the early return, so a collapsed row (height 0 or type 0) leaves no
    // stale buttons behind.
    _timeOptionButtons.clear();
    btnSMI_ = nullptr;
    btnJSD_ = btnXSD_ = nullptr;
    labXSD = labXSDJSD_ = nullptr;
    if (height <= 0 || type == 0)
        return;
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, screenWidth(), height), UIColor::whiteColor());
    // Clipping keeps the options inside the row when the given height is smaller than what they
    // need.
    panel->setClipsToBounds(true);
    labelIn(*panel, CGRectMake(10, 15, 100, 14), "配送时间", UIFont::boldSystemFontOfSize(14), grey(153));
    if (type == 1)
        timeOptionButtonsIn(*panel, 44, true);
    else
        largeGoodsPartIn(*panel);
}

// Adds the ordinary options from `top` downwards. With slotOpensSheet the "SLOT" button shows the
// picked slot and opens the date sheet; without it, as under the large goods, "SLOT" is a plain
// option with its own label.
void TLFHWGPeiSongFangShiVC::timeOptionButtonsIn(UIView& panel, double top, bool slotOpensSheet)
{
    // Date and slot label are joined without a separator: "5月1日" and "9:00-15:00" give
    // "5月1日9:00-15:00". Both the flag and the held button are needed, so a slot that is held but
    // not flagged as picked leaves the option's label as it was sent.
    auto heldText = _hasPickedSMI && btnSMICurrent_
        ? std::optional(JsonField::plainDescription(btnSMICurrent_->dictInfo, "dateStr") + btnSMICurrent_->label)
        : std::nullopt;
    auto title = [&](const Json& option) {
        if (slotOpensSheet && heldText && JsonField::plainDescription(option, "code") == "SLOT")
            return *heldText;
        return JsonField::plainDescription(option, "label");
    };
    // The loop below pairs button i with option i, so addButtons has to return one button per
    // option, in the order of the list.
    _timeOptionButtons = OptionButtonFlow::addButtons(panel, deliverTimeOptions_, top, title,
        [](const Json& option) {
            return Json { { "code", JsonField::plainDescription(option, "code") } };
        },
        { self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::peiSongSJBtn });
    for (size_t index = 0; index < _timeOptionButtons.size(); ++index) {
        auto& button = _timeOptionButtons[index];
        // Tags run on from timeOptionTagBase in list order: the first option gets 11111, the third
        // 11113. Subtracting the base gives back the index in deliverTimeOptions_.
        button->tag = timeOptionTagBase + static_cast<long long>(index);
        if (auto label = button->titleLabel()) {
            // Zero means no line limit, which lets the longer date-and-slot title wrap inside the
            // button.
            label->numberOfLines = 0;
            label->setTextAlignment(NSTextAlignment::Center);
        }
        if (slotOpensSheet && JsonField::plainDescription(deliverTimeOptions_[index], "code") == "SLOT") {
            btnSMI_ = button;
            // The common tap target is taken off before the sheet's is added. showSMIActionSheet
            // calls peiSongSJBtn itself, so leaving both would handle one tap twice.
            button->removeTarget(this, UIControlEvents::TouchUpInside);
            button->addTarget(self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::showSMIActionSheet,
                UIControlEvents::TouchUpInside);
        }
    }
}

// The flags isXSD and isJSD say which lines are offered, strSlect which one is chosen. Both must
// agree, so the title is empty until an offered line has been chosen.
std::string TLFHWGPeiSongFangShiVC::largeGoodsTitle() const
{
    if (isXSD && strSlect == "XSD")
        return "限时达商品配送时间";
    if (isJSD && strSlect == "JSD")
        return "计时达商品配送时间";
    return {};
}

// The line spans the whole panel width, so a tap beside the round mark counts too. It comes back
// without a tap target; the caller adds the one for its kind.
Ref<UIButton> TLFHWGPeiSongFangShiVC::largeGoodsLine(UIView& panel, double y, bool chosen)
{
    auto width = screenWidth();
    auto line = UIButton::buttonWithType(UIButtonType::Custom);
    line->setFrame(CGRectMake(0, y, width, 19));
    line->setImage(UIImage::imageNamed("white_round"), UIControlState::Normal);
    line->setImage(UIImage::imageNamed("red_round"), UIControlState::Selected);
    line->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    line->setImageEdgeInsets(UIEdgeInsets { 0, 20, 0, 0 });
    line->setSelected(chosen);
    panel.addSubview(line);
    return line;
}

void TLFHWGPeiSongFangShiVC::largeGoodsPartIn(UIView& panel)
{
    auto width = screenWidth();
    auto font = UIFont::systemFontOfSize(13);
    labXSDJSD_ = tlbLabelIn(panel, CGRectMake(10, 44, 117, 15), largeGoodsTitle(), font, grey(51));
    auto counts = "（ " + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(dictResult_, "g3ppGoodClassCount"))
        + " 种商品共 " + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(dictResult_, "g3ppGoodsCount"))
        + " 件 ）";
    // The measured text width sizes both the label and the button over it, so the tappable area
    // ends where the text ends.
    auto countsWidth = FillOrderRowSupport::textSize(counts, 13, width, NSLineBreakMode::ByWordWrapping).width;
    labelIn(panel, CGRectMake(127, 44, countsWidth, 15), counts, font, rgb(25, 127, 231));
    auto listButton = UIButton::buttonWithType(UIButtonType::Custom);
    // The button is 25 points high around a 15-point text: it runs from 39 to 64 and the label
    // from 44 to 59, giving 5 extra points to tap above and below.
    listButton->setFrame(CGRectMake(127, 39, countsWidth, 25));
    listButton->setBackgroundColor(UIColor::clearColor());
    listButton->addTarget(
        self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::enterListTapped, UIControlEvents::TouchUpInside);
    panel.addSubview(listButton);

    // Draws the XSD line at y and keeps its button and label in btnXSD_ and labXSD. Both fields
    // stay null when no such line is drawn, since peiSongShiJianView has cleared them.
    auto xsdLine = [&](double y, const Json& option) {
        btnXSD_ = largeGoodsLine(panel, y, strSlect == "XSD");
        btnXSD_->addTarget(
            self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::selectXSDBtn, UIControlEvents::TouchUpInside);
        // Same rule as for the "SLOT" title: the picked date and slot replace the option's label
        // once the user has picked one.
        auto shown = _hasPickedXSD && btnXSDCurrent_
            ? JsonField::plainDescription(btnXSDCurrent_->dictInfo, "dateStr") + btnXSDCurrent_->label
            : JsonField::plainDescription(option, "label");
        labXSD = tlbLabelIn(panel, CGRectMake(48, y + 2, width - 100, 15), shown, font, grey(51));
        imageIn(panel, CGRectMake(width - 36 - 17, y + 2, 17, 16), "rili");
    };
    auto jsdLine = [&](double y, const Json& option) {
        btnJSD_ = largeGoodsLine(panel, y, strSlect == "JSD");
        btnJSD_->addTarget(
            self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::selectJSDBtn, UIControlEvents::TouchUpInside);
        labelIn(panel, CGRectMake(48, y + 2, width - 100, 15), JsonField::plainDescription(option, "label"), font,
            grey(51));
    };
    // Where the part under the large goods begins. It stays 77 without a line and is otherwise 35
    // points below the top of the last line: 71 + 35 = 106 for one line, 105 + 35 = 140 for two.
    double below = 77;
    const auto& options = g3ppDeliverTimeOptions_;
    // The lines are matched to the options by place, not by code: with both kinds offered, the
    // first entry is drawn as JSD and the second as XSD. showXSDActionSheet, in contrast, looks
    // its option up by code.
    if (isJSD && isXSD && options.size() >= 2) {
        jsdLine(71, options[0]);
        xsdLine(105, options[1]);
        below = 140;
    } else if (isXSD && !options.empty()) {
        xsdLine(71, options[0]);
        below = 106;
    } else if (isJSD && !options.empty()) {
        jsdLine(71, options[0]);
        below = 106;
    }
    // With no ordinary options the divider and the second heading are left out as well.
    if (deliverTimeOptions_.empty())
        return;
    FillOrderRowSupport::hairlineIn(panel, 10, below, width - 10);
    labelIn(panel, CGRectMake(10, below + 15, 200, 15), "其他商品配送时间", font, grey(51));
    // After two lines `below` is 140, so the heading sits at 155 and the buttons start at 178.
    // Passing false keeps "SLOT" from opening its sheet here.
    timeOptionButtonsIn(panel, below + 38, false);
}

// Phone, title and remark.

void TLFHWGPeiSongFangShiVC::dianHuaView(UITableViewCell& cell, double height)
{
    auto width = screenWidth();
    auto band = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), grey(242));
    // The grey band shows as a 10-point gap above the white strip, so the row needs 55 points to
    // show the strip in full.
    auto white = panelIn(*band, CGRectMake(0, 10, width, 45), UIColor::whiteColor());
    labelIn(*white, CGRectMake(10, 15, 200, 15), "送货前电话确认", UIFont::systemFontOfSize(13), grey(51));
    btnPhone_ = UIButton::buttonWithType(UIButtonType::Custom);
    // The button covers the strip rather than just the tick, so the text can be tapped too. Being
    // 10 points short of the screen width, it keeps the right-aligned tick off the edge.
    btnPhone_->setFrame(CGRectMake(0, 0, width - 10, 45));
    btnPhone_->setImage(UIImage::imageNamed("icon_duigou0101"), UIControlState::Normal);
    btnPhone_->setImage(UIImage::imageNamed("icon_duigou0102"), UIControlState::Selected);
    btnPhone_->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
    // Just "Y" shows as ticked; the initial "N" does not.
    btnPhone_->setSelected(strPhone_ == "Y");
    btnPhone_->addTarget(
        self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::phoneBtn, UIControlEvents::TouchUpInside);
    white->addSubview(btnPhone_);
}

void TLFHWGPeiSongFangShiVC::biaoTiTouView(UITableViewCell& cell, double height)
{
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, screenWidth(), height), UIColor::whiteColor());
    labelIn(*panel, CGRectMake(10, 8, 100, 14), "配送方式", UIFont::boldSystemFontOfSize(14), grey(153));
}

void TLFHWGPeiSongFangShiVC::beiZhuView(UITableViewCell& cell, double height)
{
    auto width = screenWidth();
    auto band = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), grey(242));
    auto white = panelIn(*band, CGRectMake(0, 10, width, height - 10), UIColor::whiteColor());
    labelIn(*white, CGRectMake(10, 15, 100, 15), "备注", UIFont::systemFontOfSize(14), grey(51));
    // Every build makes a new text field, so typed text survives a reload only if strComments was
    // updated beforehand; it is the source of the text set below.
    texfBeiZhu = TLBTextField::getTypeTF10WithFrame(CGRectMake(10, 40, width - 20, 35),
        std::static_pointer_cast<UITextFieldDelegate>(self<TLFHWGPeiSongFangShiVC>()), "15字以内");
    texfBeiZhu->setClearButtonMode(UITextFieldViewMode::Never);
    texfBeiZhu->setFont(UIFont::systemFontOfSize(13));
    texfBeiZhu->setTextColor(grey(51));
    texfBeiZhu->setText(strComments);
    white->addSubview(texfBeiZhu);
}

// Delivery-group cards.

void TLFHWGPeiSongFangShiVC::peiSongFangShiView(
    UITableViewCell& cell, double height, bool firstCell, const Json& info, long row)
{
    (void)firstCell;
    // Building the own group's card also raises this flag, and nothing in the row builders lowers
    // it again. The own card is drawn without a hairline wherever it stands, which is why
    // firstCell is ignored.
    isTuloShop = true;
    groupCard(cell, height, false, info, row, true);
}

void TLFHWGPeiSongFangShiVC::diSanFangPSFangShiView(
    UITableViewCell& cell, double height, bool firstCell, const Json& info, long row)
{
    // The hairline parts this card from the one above it, so the first card has none.
    groupCard(cell, height, !firstCell, info, row, false);
}

// Draws one delivery group at fixed heights: shop line at 15, goods strip from 38 to 88, method
// buttons from 105 to 138, and from 153 the pick-up store, for the own group alone. A change to
// one part has to respect the tops of those below it.
void TLFHWGPeiSongFangShiVC::groupCard(
    UITableViewCell& cell, double height, bool hairline, const Json& info, long row, bool isOwn)
{
    auto width = screenWidth();
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), UIColor::whiteColor());
    if (hairline)
        FillOrderRowSupport::hairlineIn(*panel, 10, 0, width - 10);
    labelIn(*panel, CGRectMake(10, 15, width - 20, 15),
        "由 ［" + JsonField::plainDescription(info, "shopName") + "］ 配送"
            + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(info, "goodsCount")) + "件商品",
        UIFont::systemFontOfSize(13), grey(51));
    if (auto* goods = list(info, "shopGoodsList"); goods && !goods->empty()) {
        auto strip = std::make_shared<UIScrollView>();
        strip->initWithFrame(CGRectMake(14, 38, width - 28, 50));
        strip->showsHorizontalScrollIndicator = false;
        // Each thumbnail takes 55 points, 50 for the picture and 5 for the gap. On a 375-point
        // screen the strip is 347 wide, so 6 goods (330) fit and 7 (385) scroll.
        strip->setContentSize(CGSizeMake(55 * static_cast<double>(goods->size()), 50));
        for (size_t index = 0; index < goods->size(); ++index) {
            auto thumbnail = TLBImageView::getWithFrame(CGRectMake(55 * static_cast<double>(index), 0, 50, 50));
            // A product without a picture address still gets its empty thumbnail, so the others
            // keep their places.
            if (auto url = JsonField::plainDescription((*goods)[index], "skuThumbImgUrl"); !url.empty())
                thumbnail->setImageURL(url);
            strip->addSubview(thumbnail);
        }
        panel->addSubview(strip);
    }
    auto* methods = list(info, "shippingMethodArray");
    // A negative row turns into a huge index and fails the bounds checks below. These checks use
    // the length of shippingMethods_ for shippingMethodSlect_ too, so both vectors must have the
    // same length.
    auto index = static_cast<size_t>(row);
    if (index < shippingMethods_.size()) {
        // The card may be rebuilt for the same row; without this reset, buttons of the earlier
        // build would stay in the list beside the new ones.
        shippingMethods_[index].clear();
        shippingMethodSlect_[index] = nullptr;
    }
    if (methods) {
        auto chosen = chosenMethodOf(info);
        bool hasHighlighted = false;
        auto count = std::to_string(methods->size());
        for (size_t place = 0; place < methods->size(); ++place) {
            const auto& method = (*methods)[place];
            // Buttons are 142 wide with a gap of 15, hence the step of 157: the first starts at
            // 10, the second at 167.
            auto button = TLBButton::getTypeB31WithFrame(
                CGRectMake(10 + 157 * static_cast<double>(place), 105, 142, 33),
                { self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::shippingMethodBtn }, methodTitle(method));
            if (auto label = button->titleLabel())
                label->setFont(UIFont::systemFontOfSize(13));
            button->setTitleColor(grey(102), UIControlState::Normal);
            auto code = JsonField::plainDescription(method, "shippingMethod");
            // The tap handler gets its facts from this record. The row ties the button to its
            // group, and both numbers are stored as text, so they need converting before use as an
            // index.
            button->mdicParam()
                = Json { { "shippingMethod", code }, { "count", count }, { "row", std::to_string(row) } };
            // At most one button lights up, even when two methods share a code: the first match
            // takes it. The check for an empty choice keeps a method without a code from matching
            // "nothing chosen".
            bool highlighted = !hasHighlighted && !chosen.empty() && code == chosen;
            hasHighlighted = hasHighlighted || highlighted;
            button->setSelected(highlighted);
            panel->addSubview(button);
            // A row outside the vectors still gets working buttons on screen; they are just not
            // tracked.
            if (index < shippingMethods_.size()) {
                shippingMethods_[index].push_back(button);
                if (highlighted)
                    shippingMethodSlect_[index] = button;
            }
        }
    }
    if (!isOwn || !isTuloStore_)
        return;
    // The second argument is the top of the store part, not its height, whatever the parameter is
    // called.
    tuloStoreView(*panel, 153);
    // The middle of the store part, for centring the 21-point arrow. With a row height of 239 it
    // is 153 + 43 = 196, so the arrow starts at 185.5.
    auto middle = 153 + (height - 153) / 2;
    imageIn(*panel, CGRectMake(width - 31, middle - 10.5, 21, 21), "icon_jiantou_small");
    // Added last, the clear button lies over the store's labels and the arrow and takes the taps
    // for the whole part.
    auto opener = UIButton::buttonWithType(UIButtonType::Custom);
    // A row shorter than 153 would give a negative height; the button then gets height 0 instead.
    opener->setFrame(CGRectMake(0, 153, width, std::max(0.0, height - 153)));
    opener->setBackgroundColor(UIColor::clearColor());
    // The button has no title, so a screen reader needs this name.
    opener->accessibilityLabel = "自提地点";
    opener->addTarget(self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::showMenDianActionSheet,
        UIControlEvents::TouchUpInside);
    panel->addSubview(opener);
}

// `height` positions the heading alone. The lines under it stand at fixed places in the card (176,
// 195, 214), so moving the part means changing those numbers as well.
void TLFHWGPeiSongFangShiVC::tuloStoreView(UIView& bgView, double height)
{
    auto width = screenWidth();
    auto font = UIFont::systemFontOfSize(13);
    labelIn(bgView, CGRectMake(10, height, 100, 15), "自提地点", font, grey(51));
    // An empty object means no store has been chosen, and the prompt replaces all three store
    // lines.
    if (dictTuloStore_.empty()) {
        labelIn(bgView, CGRectMake(10, 176, width - 100, 15), "请选择门店", font, grey(153));
        return;
    }
    labelIn(bgView, CGRectMake(10, 176, width - 100, 15), JsonField::plainDescription(dictTuloStore_, "storeName"),
        font, grey(153));
    labelIn(bgView, CGRectMake(10, 195, width - 100, 15),
        "电话:" + JsonField::plainDescription(dictTuloStore_, "storePhone"), font, grey(153));
    labelIn(bgView, CGRectMake(10, 214, width - 100, 15), JsonField::plainDescription(dictTuloStore_, "storeAddress"),
        font, grey(153));
}

// Sheets.

void TLFHWGPeiSongFangShiVC::showMenDianActionSheet(UIControl&)
{
    auto width = screenWidth();
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, width, 88));
    top->setBackgroundColor(UIColor::whiteColor());
    auto title
        = labelIn(*top, CGRectMake(0, 12, width, 15), "选择自提门店", UIFont::boldSystemFontOfSize(13), grey(51));
    title->setTextAlignment(NSTextAlignment::Center);
    auto tip = labelIn(*top, CGRectMake(15, 32, width - 57, 48),
        "[提示] 商品到店后，途洛在线会发短信提醒您，请您在收到短信后3个自然日内至门店提货。",
        UIFont::systemFontOfSize(12), grey(51));
    tip->numberOfLines = 0;
    // A new sheet is built on each opening, so the former one is taken out of the view first;
    // otherwise old sheets would pile up there.
    if (sheetMenDian_)
        sheetMenDian_->removeFromSuperview();
    sheetMenDian_ = newSheet(top);
    // The table gets what the 88-point top bar leaves of the sheet. On a 600-point screen with a
    // share of 0.5 that is 300 - 88 = 212. The 88 must follow the height of `top`.
    xuanZeZiTiMenDian_TV = sheetTable(
        DeviceProfile::shared().screenHeight * sheetMenDian_->fltTotalHPercent - 88, self<TLFHWGPeiSongFangShiVC>());
    sheetMenDian_->initMainViewWithView(xuanZeZiTiMenDian_TV);
    sheetMenDian_->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    sheetMenDian_->showInView(view(), nullptr);
}

void TLFHWGPeiSongFangShiVC::showSMIActionSheet(UIControl& sender)
{
    // The "SLOT" button has lost its common target, so the tap is passed on here: opening the
    // sheet also counts as choosing the option. It runs before the lookup, so no pointer into the
    // options is held across the call.
    peiSongSJBtn(sender);
    auto* option = optionCoded(deliverTimeOptions_, "SLOT");
    auto* days = option ? list(*option, "fixDeliveryOptions") : nullptr;
    // The dates are copied, so the sheet's table does not depend on the pointer into the options.
    // A missing option or date list gives an empty array, and the sheet opens without rows.
    fixDeliveryOptionsSMI = days ? *days : Json::array();
    openSlotSheet(false);
}

void TLFHWGPeiSongFangShiVC::showXSDActionSheet()
{
    auto* option = optionCoded(g3ppDeliverTimeOptions_, "XSD");
    auto* days = option ? list(*option, "fixDeliveryOptions") : nullptr;
    fixDeliveryOptionsXSD = days ? *days : Json::array();
    openSlotSheet(true);
}

// Builds and shows either slot sheet; the flag selects the dates, held indices, table and sheet
// fields. The matching date list must be filled before the call, as both callers do.
void TLFHWGPeiSongFangShiVC::openSlotSheet(bool isXSDSheet)
{
    auto width = screenWidth();
    const auto& days = isXSDSheet ? fixDeliveryOptionsXSD : fixDeliveryOptionsSMI;
    // These are references, so the search below writes straight into the fields that dateRow reads
    // when it marks the held slot.
    auto& heldX = isXSDSheet ? intXSD_X : intSMI_X;
    auto& heldY = isXSDSheet ? intXSD_Y : intSMI_Y;
    // The search for a marked slot runs only while nothing is held, so a pick already made is kept
    // when the sheet opens again. If none is marked, both stay -1 and the next opening searches
    // anew.
    if (heldX == -1 && heldY == -1) {
        for (size_t day = 0; day < days.size(); ++day) {
            auto* slots = list(days[day], "slots");
            for (size_t place = 0; slots && place < slots->size(); ++place) {
                // The loops do not stop at a match, so the last marked slot wins: with marks at
                // day 0, slot 2 and day 1, slot 0, the result is 1 and 0.
                if (isY((*slots)[place], "selected")) {
                    heldX = static_cast<long long>(day);
                    heldY = static_cast<long long>(place);
                }
            }
        }
    }
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, width, 40));
    top->setBackgroundColor(UIColor::whiteColor());
    imageIn(*top, CGRectMake(10, 13, 13, 13), "time");
    labelIn(*top, CGRectMake(28, 14, 40, 12), "时间段", UIFont::systemFontOfSize(12), grey(51));
    // The column headings come from the first date alone. They stand over the buttons of another
    // date only if it has the same number of slots in the same order.
    auto* firstSlots = days.empty() ? nullptr : list(days[0], "slots");
    if (firstSlots && !firstSlots->empty()) {
        // dateRow uses the same start (64) and the same column formula, and the two must change
        // together. At 375 points with 3 slots a column is 257 / 3, about 85.7 wide.
        auto column = (width - 118) / static_cast<double>(firstSlots->size());
        for (size_t index = 0; index < firstSlots->size(); ++index) {
            auto heading = labelIn(*top, CGRectMake(64 + column * static_cast<double>(index), 14, column, 12),
                JsonField::plainDescription((*firstSlots)[index], "label"), UIFont::systemFontOfSize(12), grey(51));
            heading->setTextAlignment(NSTextAlignment::Center);
        }
    }
    // A reference to the field, so the assignment below replaces the held sheet itself and the
    // next opening can remove it.
    auto& sheet = isXSDSheet ? sheetXSD_ : sheetSMI_;
    if (sheet)
        sheet->removeFromSuperview();
    sheet = newSheet(top);
    auto mainHeight = DeviceProfile::shared().screenHeight * sheet->fltTotalHPercent - 40;
    auto table = sheetTable(isXSDSheet ? mainHeight : 243, self<TLFHWGPeiSongFangShiVC>());
    // A choice is made with the slot buttons inside a row, so the rows themselves cannot be
    // selected.
    table->allowsSelection = false;
    (isXSDSheet ? xianShiDa_TV : SMI_TV) = table;
    sheet->initMainViewWithView(table);
    sheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    sheet->showInView(view(), nullptr);
}

void TLFHWGPeiSongFangShiVC::SMICell(UITableViewCell& cell, double height, const Json& dateDict, long row)
{
    dateRow(cell, height, dateDict, row, false);
}

void TLFHWGPeiSongFangShiVC::xianShiDaCell(UITableViewCell& cell, double height, const Json& dateDict, long row)
{
    dateRow(cell, height, dateDict, row, true);
}

void TLFHWGPeiSongFangShiVC::dateRow(
    UITableViewCell& cell, double height, const Json& dateDict, long row, bool isXSDSheet)
{
    auto width = screenWidth();
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), UIColor::whiteColor());
    labelIn(*panel, CGRectMake(10, (height - 15) / 2, 54, 15), JsonField::plainDescription(dateDict, "dateStr"),
        UIFont::systemFontOfSize(13), grey(51));
    auto* slots = list(dateDict, "slots");
    // A date without slots still shows its name. Returning here also avoids dividing by zero for
    // the column width.
    if (!slots || slots->empty())
        return;
    auto heldX = isXSDSheet ? intXSD_X : intSMI_X;
    auto heldY = isXSDSheet ? intXSD_Y : intSMI_Y;
    auto column = (width - 118) / static_cast<double>(slots->size());
    // One record for all slots of the date. Its "dateStr", joined with the button's label, becomes
    // the text shown on the delivery-time row after a pick.
    Json info { { "dateStr", JsonField::plainDescription(dateDict, "dateStr") },
        { "date", JsonField::plainDescription(dateDict, "date") }, { "row", std::to_string(row) } };
    for (size_t place = 0; place < slots->size(); ++place) {
        const auto& slot = (*slots)[place];
        // Centres a 31-point square in its column. With columns of 85.7, the slot at place 1
        // starts at 64 + 85.7 + 27.3, about 177.
        auto frame
            = CGRectMake(64 + column * static_cast<double>(place) + (column - 31) / 2, (height - 31) / 2, 31, 31);
        // Both kinds of slot button carry the same record.
        auto made = [&](auto slotButton) -> Ref<UIButton> {
            // The fields are set while the concrete type is still known, since the lambda returns
            // a plain UIButton reference. Both button classes must therefore keep these member
            // names.
            slotButton->dictInfo = info;
            slotButton->code = JsonField::plainDescription(slot, "code");
            slotButton->label = JsonField::plainDescription(slot, "label");
            slotButton->count = static_cast<long>(slots->size());
            slotButton->intRow = row;
            return slotButton;
        };
        auto button = isXSDSheet ? made(std::make_shared<TLFXSDButton>()) : made(std::make_shared<TLFSMIButton>());
        button->initWithFrame(frame);
        // The place of the slot in its date's row.
        button->tag = static_cast<long long>(place);
        bool available = isY(slot, "available");
        bool held = row == heldX && static_cast<long long>(place) == heldY;
        // Unavailable outranks held: a held slot that is no longer available shows the unavailable
        // picture and, with the next line, cannot be tapped.
        button->setImage(UIImage::imageNamed(!available ? "rlbkx" : (held ? "rlyx" : "rlkx")), UIControlState::Normal);
        button->setEnabled(available);
        if (isXSDSheet)
            button->addTarget(
                self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::xuanZeXSDBtn, UIControlEvents::TouchUpInside);
        else
            button->addTarget(
                self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::xuanZeSMIBtn, UIControlEvents::TouchUpInside);
        panel->addSubview(button);
    }
}
