// The rows, blocks and sheets of the delivery options screen, rebuilt from the reply at every reload.

#include "src/checkout/options/TLFPeiSongFangShiVC.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/checkout/options/TLFSMIButton.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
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

#include <cmath>

using namespace DeliveryRecords;

namespace {

// Compared with a method's "shippingMethod" both in peiSongFangShiCellHeight, which reserves the
// room, and in groupRow, which draws the remote-area notice there. The two tests must use the same
// code.
constexpr const char* optionsExpress = "Tulo Express";

// Heights and drawing both take their width from here, so text is wrapped for measuring at the
// same width at which it is later drawn.
double deliveryWidth() { return DeviceProfile::shared().screenWidth; }

using FillOrderRowSupport::hairlineIn;
using FillOrderRowSupport::panelIn;

// Measures with word wrapping inside the bound. A bound 20 points high with a large width gives
// the length of a single line, which the callers use to place the next text beside it.
CGSize boundedTextSize(const std::string& text, double fontSize, CGSize bound)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), bound, NSLineBreakMode::ByWordWrapping);
}

Ref<UIColor> darkText() { return grey(51); }
Ref<UIColor> midText() { return grey(102); }
Ref<UIColor> lightText() { return grey(153); }
Ref<UIColor> linkBlue() { return rgb(25, 127, 231); }

// The title of a shipping method's button: an own group's pick-up by its name alone, every other method with its
// freight, or "免运费" when the freight is not above zero.
std::string methodTitle(const Json& method, bool isOwnGroup)
{
    auto name = JsonField::plainDescription(method, "shippingMethodName");
    if (isOwnGroup && JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod)
        return name;
    // A method that is no object, or has no freight, gives a null value here. The contains test is
    // needed because operator[] on a constant Json must not be asked for an absent key.
    auto freight = method.is_object() && method.contains("shippingFreight") ? method["shippingFreight"] : Json();
    if (decimalValue(freight) > Decimal::zero())
        return name + " ¥" + TLBMoneyCompute::readableAmount(method, "shippingFreight");
    return name + " 免运费";
}

// The first store of the method's list whose "selected" is "Y"; null when none.
Json selectedStore(const Json& method)
{
    // The store is returned as a copy, so it does not follow later changes of the reply. Callers
    // test it with is_null to choose between the store's details and the "请选择门店" prompt.
    if (auto* stores = list(method, "tuloStoreList")) {
        for (auto& store : *stores) {
            if (isY(store, "selected"))
                return store;
        }
    }
    return Json();
}

double storeAddressHeight(const std::string& address)
{
    // An empty address takes no room, so the block then ends right under the phone line.
    if (address.empty())
        return 0;
    // The width, screen less 100, must stay equal to that of the address label in tuloStoreView.
    // On a 375 point screen both are 275; if they differed, the label would wrap into more or
    // fewer lines than the cell has room for.
    return TLBUITools::getTextFrameWithText(address, UIFont::systemFontOfSize(13),
        CGSizeMake(deliveryWidth() - 100, 100000), NSLineBreakMode::ByTruncatingTail)
        .height;
}

// The option buttons of a list, laid out from `top`.
void optionButtonsIn(UIView& host, const Json& records, double top, const std::string&,
    const std::function<std::string(const Json&)>& title, const std::function<Json(const Json&)>& parameters,
    const TLBControlAction& action)
{
    OptionButtonFlow::addButtons(host, records, top, title, parameters, action);
}

// A check box over a band, its image at the band's right edge.
Ref<UIButton> checkBoxIn(UIView& host, const CGRect& frame)
{
    // The button fills the whole frame it is given and only its image sits at the right, so a tap
    // anywhere on the band toggles the choice. State and target are left to the caller.
    auto box = UIButton::buttonWithType(UIButtonType::Custom);
    box->setFrame(frame);
    box->setImage(UIImage::imageNamed("icon_duigou0101"), UIControlState::Normal);
    box->setImage(UIImage::imageNamed("icon_duigou0102"), UIControlState::Selected);
    box->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
    host.addSubview(box);
    return box;
}

}

void TLFPeiSongFangShiVC::peiSongShiJianView(UITableViewCell& cell, long type, double height)
{
    // A row without height gets no content at all, not even the title.
    if (height <= 0)
        return;
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, deliveryWidth(), height), UIColor::whiteColor());
    labelIn(*panel, CGRectMake(10, 15, 100, 14), "配送时间", UIFont::boldSystemFontOfSize(14), lightText());
    // The types are those of timeViewType: 1 draws the ordinary options, 2 the g3pp options and 3
    // both. Any other value leaves the title alone on the panel.
    switch (type) {
    case 1:
        pSSJFirstTypeView(*panel);
        break;
    case 2:
        pSSJSecondTypeView(*panel);
        break;
    case 3:
        pSSJThirdTypeView(*panel);
        break;
    default:
        break;
    }
}

void TLFPeiSongFangShiVC::pSSJFirstTypeView(UIView& panel)
{
    // The buttons start at 44, which is 15 points below the title that ends at 29. Each button
    // carries its option's "code" as its parameter, because the title alone would not identify the
    // option to peiSongSJBtn.
    if (auto* records = options("deliverTimeOptions"))
        optionButtonsIn(
            panel, *records, 44, "code",
            [](const Json& option) { return JsonField::plainDescription(option, "label"); },
            [](const Json& option) {
                return Json { { "code", JsonField::plainDescription(option, "code") } };
            },
            { self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::peiSongSJBtn });
}

// Draws the g3pp options from top to bottom: a headline with the goods counts at 44, then one
// radio row per option from 73 on. pSSJThirdTypeView calls this too and works out where the rows
// end from the same numbers, so a change of 73 or 34 must be made in both.
void TLFPeiSongFangShiVC::pSSJSecondTypeView(UIView& panel)
{
    auto* records = options("g3ppDeliverTimeOptions");
    if (!records || records->empty())
        return;
    // The headline follows the selected option. The loop does not stop at the first match, so with
    // several selected ones the last "JSD" or "XSD" decides. With none selected it stays empty and
    // the counts move to the left edge.
    std::string headline;
    for (auto& option : *records) {
        if (!isY(option, "selected"))
            continue;
        auto code = JsonField::plainDescription(option, "code");
        if (code == "JSD")
            headline = "计时达商品配送时间";
        else if (code == "XSD")
            headline = "限时达商品配送时间";
    }
    auto width = deliveryWidth();
    auto headlineWidth = boundedTextSize(headline, 13, CGSizeMake(width, 20)).width;
    labelIn(panel, CGRectMake(10, 44, headlineWidth, 15), headline, UIFont::systemFontOfSize(13), darkText());
    auto counts = "（ " + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(dictResult_, "g3ppGoodClassCount"))
        + " 种商品共 " + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(dictResult_, "g3ppGoodsCount"))
        + " 件 ）";
    // The counts follow directly on the measured headline. A headline 117 points wide, for
    // instance, puts them at 127.
    auto countsX = 10 + headlineWidth;
    auto countsWidth = boundedTextSize(counts, 13, CGSizeMake(width, 20)).width;
    labelIn(panel, CGRectMake(countsX, 44, countsWidth, 15), counts, UIFont::systemFontOfSize(13), linkBlue());
    // A clear button laid over the counts makes them work as a link to the goods list. It reaches
    // from 39 to 64 while the text runs from 44 to 59, which gives five more points to tap above
    // and below. It is added after the label so that it lies on top.
    auto listButton = UIButton::buttonWithType(UIButtonType::Custom);
    listButton->setFrame(CGRectMake(countsX, 39, countsWidth, 25));
    listButton->setBackgroundColor(UIColor::clearColor());
    listButton->addTarget(
        self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::enterListTapped, UIControlEvents::TouchUpInside);
    panel.addSubview(listButton);
    double y = 73;
    for (auto& option : *records) {
        // The radio spans the full width, so the row can be tapped beside its small image too. It
        // keeps the option's code for selectJXSDBtn, and its selected state comes from the reply,
        // so a new choice shows once the rows are rebuilt.
        auto radio = std::make_shared<TLFXSDButton>();
        radio->initWithFrame(CGRectMake(0, y, width, 19));
        radio->setImage(UIImage::imageNamed("white_round"), UIControlState::Normal);
        radio->setImage(UIImage::imageNamed("red_round"), UIControlState::Selected);
        radio->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        radio->setImageEdgeInsets(UIEdgeInsets { 0, 10, 0, 0 });
        radio->code = JsonField::plainDescription(option, "code");
        radio->setSelected(isY(option, "selected"));
        radio->addTarget(
            self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::selectJXSDBtn, UIControlEvents::TouchUpInside);
        panel.addSubview(radio);
        labelIn(panel, CGRectMake(38, y + 2, width - 90, 15), JsonField::plainDescription(option, "label"),
            UIFont::systemFontOfSize(13), darkText());
        // The calendar picture marks the one option whose days and slots are picked in a sheet. It
        // has no action of its own; the tap belongs to the radio beneath.
        if (radio->code == "XSD") {
            auto calendar = std::make_shared<UIImageView>();
            calendar->initWithFrame(CGRectMake(width - 30, y + 1, 17, 16));
            calendar->setImage(UIImage::imageNamed("rili"));
            panel.addSubview(calendar);
        }
        // Rows are 34 points apart, so three options stand at 73, 107 and 141.
        y += 34;
    }
}

void TLFPeiSongFangShiVC::pSSJThirdTypeView(UIView& panel)
{
    pSSJSecondTypeView(panel);
    auto g3ppCount = count(dictResult_, "g3ppDeliverTimeOptions");
    // Repeats the row positions of pSSJSecondTypeView to find the top of its last row. With two
    // g3pp options this is 73 + 34 = 107, so the line comes at 146, the second heading at 161 and
    // the ordinary buttons at 184. Without g3pp options the headline's position, 44, is used
    // instead.
    double lastRowTop = g3ppCount == 0 ? 44 : 73 + 34 * static_cast<double>(g3ppCount - 1);
    auto lineY = lastRowTop + 39;
    hairlineIn(panel, 10, lineY, deliveryWidth() - 10);
    labelIn(panel, CGRectMake(10, lineY + 15, 200, 15), "其他商品配送时间", UIFont::systemFontOfSize(13), darkText());
    if (auto* records = options("deliverTimeOptions"))
        optionButtonsIn(
            panel, *records, lineY + 38, "code",
            [](const Json& option) { return JsonField::plainDescription(option, "label"); },
            [](const Json& option) {
                return Json { { "code", JsonField::plainDescription(option, "code") } };
            },
            { self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::peiSongSJBtn });
}

void TLFPeiSongFangShiVC::dianHuaView(UITableViewCell& cell, double height)
{
    auto width = deliveryWidth();
    auto backdrop = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), grey(242));
    // The white band leaves 10 points of grey above and below, hence the height - 20 here and in
    // the positions inside it. In a row 60 points high the band has 40 and the text starts at
    // 12.5.
    auto band = panelIn(*backdrop, CGRectMake(0, 10, width, height - 20), UIColor::whiteColor());
    labelIn(*band, CGRectMake(10, (height - 20 - 15) / 2, 200, 15), "送货前电话确认", UIFont::systemFontOfSize(13),
        darkText());
    // Without an "isConfirm" entry in the reply the row shows its text but offers nothing to tick.
    if (count(dictResult_, "isConfirm") == 0)
        return;
    auto box = checkBoxIn(*band, CGRectMake(0, 0, width - 10, height - 20));
    // The tick comes from the screen's own isConfirmCall and not straight from the reply, so that
    // member must be up to date before the table is reloaded.
    box->setSelected(isConfirmCall);
    box->addTarget(self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::phoneBtn, UIControlEvents::TouchUpInside);
}

void TLFPeiSongFangShiVC::jiaDianAnZhuang(UITableViewCell& cell, double height)
{
    auto width = deliveryWidth();
    auto backdrop = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), grey(242));
    auto bandHeight = height - 10;
    auto band = panelIn(*backdrop, CGRectMake(0, 0, width, bandHeight), UIColor::whiteColor());
    // The texts are placed from the bottom upwards. In a row 90 points high the band has 80, the
    // note starts at 50, and a label 16 points high starts at 50 - 10 - 16 = 24. Extra height
    // therefore goes above the label.
    auto noteTop = bandHeight - 20 - 10;
    labelIn(*band, CGRectMake(10, noteTop, width - 20, 10), "安装方式及价格以客服确认为准",
        UIFont::systemFontOfSize(10), lightText());
    auto rack = JsonField::plainDescription(dictResult_, "rackLable");
    // The huge width keeps the label on one line, so its measured size can serve directly as its
    // frame.
    auto size = boundedTextSize(rack, 13, CGSizeMake(100000, 20));
    labelIn(*band, CGRectMake(10, noteTop - 10 - size.height, size.width, size.height), rack,
        UIFont::systemFontOfSize(13), darkText());
    if (!isHaveJiaDianAnzhuang())
        return;
    // Each drawing of the row makes a new box, and btnRack is set to it so that the member refers
    // to the box now on the screen.
    btnRack = checkBoxIn(*band, CGRectMake(0, 0, width - 10, height - 20));
    btnRack->setSelected(isY(dictResult_, "rackSelect"));
    btnRack->addTarget(self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::rackBtn, UIControlEvents::TouchUpInside);
}

void TLFPeiSongFangShiVC::biaoTiTouView(UITableViewCell& cell, double height)
{
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, deliveryWidth(), height), UIColor::whiteColor());
    labelIn(*panel, CGRectMake(10, 10, 100, 14), "配送方式", UIFont::boldSystemFontOfSize(14), lightText());
}

// Computes the height that groupRow needs for an own group, without building any view. It has to
// repeat the same layout call, start position and block sizes, or the pick-up block would be cut
// off or leave a gap.
double TLFPeiSongFangShiVC::peiSongFangShiCellHeight(const Json& group) const
{
    auto* methods = list(group, "shippingMethodArray");
    // 153 is a card with one line of method buttons: they start at 105, below the goods strip, and
    // take 48 with their spacing. A group without methods keeps this height.
    if (!methods || methods->empty())
        return 153;
    std::vector<std::string> titles;
    // The titles are those of an own group, where pick-up carries no freight. Title lengths decide
    // how the buttons wrap, so they must be the same strings as the ones drawn.
    for (auto& method : *methods)
        titles.push_back(methodTitle(method, true));
    auto frames = OptionButtonFlow::layout(titles, 105, deliveryWidth());
    double height = 153;
    for (size_t index = 0; index < methods->size(); ++index) {
        // A further line of buttons raises the height only when it ends lower than what is already
        // counted. With frames at 105 and 153 the card grows from 153 to 201.
        auto rowBottom = frames[index].origin.y + 48;
        height = std::max(height, rowBottom);
        auto& method = (*methods)[index];
        if (!isY(method, "selected"))
            continue;
        auto code = JsonField::plainDescription(method, "shippingMethod");
        if (code == pickingUpMethod) {
            auto store = selectedStore(method);
            // These sums follow tuloStoreView: the first line starts 23 below the block's top, the
            // address 23 + 38 = 61 below it, and 15 is the bottom margin. On a card with one line
            // of buttons, no chosen store gives 153 + 51 = 204, and a store whose address is 16
            // points high gives 153 + 92 = 245.
            height += store.is_null()
                ? 23 + 13 + 15
                : 23 + 38 + storeAddressHeight(JsonField::plainDescription(store, "storeAddress")) + 15;
        } else if (code == optionsExpress && isY(group, "isTulo")) {
            // Room for the remote-area notice: 12 for its line and 15 below it, so 153 becomes
            // 180.
            height += 12 + 15;
        }
    }
    return height;
}

void TLFPeiSongFangShiVC::peiSongFangShiView(
    UITableViewCell& cell, double height, bool firstCell, const Json& info, long row)
{
    // The last argument marks an own group. It gives pick-up a title without freight, sends the
    // store tap to showMenDianActionTulo and allows the remote-area notice.
    groupRow(cell, height, firstCell, info, row, true);
}

void TLFPeiSongFangShiVC::diSanFangPSFangShiView(
    UITableViewCell& cell, double height, bool firstCell, const Json& info, long row)
{
    groupRow(cell, height, firstCell, info, row, false);
}

// Draws one group's card: sender line, goods strip, method buttons and, below the chosen method,
// its block. The height passed in must come from the matching height calculation, because the
// block's tap area and arrow are placed from it.
void TLFPeiSongFangShiVC::groupRow(
    UITableViewCell& cell, double height, bool firstCell, const Json& info, long row, bool isOwn)
{
    auto width = deliveryWidth();
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), UIColor::whiteColor());
    // Only the first shop card has a line at its top, which parts the shop groups from what stands
    // above them.
    if (!isOwn && firstCell)
        hairlineIn(*panel, 10, 0, width - 10);
    labelIn(*panel, CGRectMake(10, 12, width - 20, 15),
        "由 ［" + JsonField::plainDescription(info, "shopName") + "］ 配送"
            + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(info, "goodsCount")) + "件商品",
        UIFont::systemFontOfSize(13), darkText());
    if (auto* goods = list(info, "shopGoodsList"); goods && !goods->empty()) {
        auto strip = std::make_shared<UIScrollView>();
        strip->initWithFrame(CGRectMake(10, 38, width - 20, 50));
        strip->showsHorizontalScrollIndicator = false;
        strip->setBackgroundColor(UIColor::clearColor());
        // Each thumbnail takes 50 points and a gap of 5. Eight goods give a content width of 440,
        // which scrolls inside the 355 point strip of a 375 point screen.
        strip->setContentSize(CGSizeMake(55 * static_cast<double>(goods->size()), 50));
        for (size_t index = 0; index < goods->size(); ++index) {
            auto thumbnail = TLBImageView::getWithFrame(CGRectMake(55 * static_cast<double>(index), 0, 50, 50));
            thumbnail->setBackgroundColor(TLBExtension::tlColorWithHexString("f4f4f4"));
            thumbnail->isShowPlaceholderImg = false;
            // value() throws on anything but an object, hence the test before it. Without a usable
            // address the thumbnail stays a plain grey square and still keeps its place in the
            // strip.
            auto url = (*goods)[index].is_object() ? (*goods)[index].value("skuThumbImgUrl", Json()) : Json();
            if (url.is_string() && !url.get<std::string>().empty())
                thumbnail->setImageURL(url.get<std::string>());
            strip->addSubview(thumbnail);
        }
        panel->addSubview(strip);
    }
    auto* methods = list(info, "shippingMethodArray");
    if (!methods)
        return;
    std::vector<std::string> titles;
    for (auto& method : *methods)
        titles.push_back(methodTitle(method, isOwn));
    // The start at 105 and the width must match those in peiSongFangShiCellHeight, so that the
    // buttons wrap as they were measured.
    auto frames = OptionButtonFlow::layout(titles, 105, width);
    // Points into the group's own list, so it is valid only while info is unchanged, which holds
    // during this drawing.
    const Json* chosen = nullptr;
    double chosenTop = 105;
    for (size_t index = 0; index < methods->size(); ++index) {
        auto& method = (*methods)[index];
        auto button = TLBButton::getTypeB31WithFrame(
            frames[index], { self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::shippingMethodBtn }, titles[index]);
        if (auto label = button->titleLabel())
            label->setFont(UIFont::systemFontOfSize(13));
        button->setTitleColor(midText(), UIControlState::Normal);
        // The tap handler gets only the button, so the method's code and the group's row travel
        // with it. The row is stored as text, for example "2", and not as a number.
        button->mdicParam() = Json { { "shippingMethod", JsonField::plainDescription(method, "shippingMethod") },
            { "row", std::to_string(row) } };
        button->setSelected(isY(method, "selected"));
        panel->addSubview(button);
        // The block below belongs to the first selected method, while peiSongFangShiCellHeight
        // adds room for every selected one. The two agree as long as a group has at most one
        // selected method.
        if (isY(method, "selected") && !chosen) {
            chosen = &method;
            chosenTop = frames[index].origin.y;
        }
    }
    if (!chosen)
        return;
    auto blockTop = chosenTop + 48;
    auto code = JsonField::plainDescription(*chosen, "shippingMethod");
    // An own group always shows the block for pick-up; a shop group does so only while
    // shopGroupsShowPickUp_ is set.
    if (code == pickingUpMethod && (isOwn || shopGroupsShowPickUp_)) {
        auto store = selectedStore(*chosen);
        tuloStoreView(store, *panel, blockTop);
        // The arrow and "修改" are centred on the block and not on the card. With a height of 245
        // and the block at 153 the middle is 199. They appear only when there is a store to
        // change.
        auto middle = blockTop + (height - blockTop) / 2;
        if (!store.is_null()) {
            auto arrow = std::make_shared<UIImageView>();
            arrow->initWithFrame(CGRectMake(width - 31, middle - 10.5, 21, 21));
            arrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
            panel->addSubview(arrow);
            labelIn(*panel, CGRectMake(width - 31 - 28, middle - 7, 28, 14), "修改", UIFont::systemFontOfSize(13),
                linkBlue());
        }
        // Covers the whole block down to the card's bottom and is added last, so that it lies
        // above the texts and the arrow and receives the tap.
        auto opener = UIButton::buttonWithType(UIButtonType::Custom);
        opener->setFrame(CGRectMake(0, blockTop, width, height - blockTop));
        opener->setBackgroundColor(UIColor::clearColor());
        // The tag carries the group's row to the tap handler, which subtracts the base again: row
        // 2 gives 22222. Both sides must use storeButtonTagBase.
        opener->tag = storeButtonTagBase + row;
        // The area's button covers its texts: it is named for the screen reader and the runner.
        opener->accessibilityLabel = store.is_null() ? "请选择门店" : "自提地点";
        // showMenDianActionTulo is virtual and showMenDianActionPool is not, so a subclass can
        // replace the store choice of own groups without touching that of shop groups.
        if (isOwn)
            opener->addTarget(self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::showMenDianActionTulo,
                UIControlEvents::TouchUpInside);
        else
            opener->addTarget(self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::showMenDianActionPool,
                UIControlEvents::TouchUpInside);
        panel->addSubview(opener);
    } else if (isOwn && code == optionsExpress) {
        labelIn(*panel, CGRectMake(10, blockTop, width - 20, 12), "大家电商品配送时部分偏远地区需额外收取远程费",
            UIFont::systemFontOfSize(12), lightText());
    }
}

// The height parameter is the top edge of the block inside bgView, not a size. The offsets 23, 42
// and 61 are the ones that peiSongFangShiCellHeight counts with.
void TLFPeiSongFangShiVC::tuloStoreView(const Json& store, UIView& bgView, double height)
{
    auto width = deliveryWidth();
    labelIn(bgView, CGRectMake(10, height, 100, 15), "自提地点", UIFont::systemFontOfSize(13), darkText());
    if (store.is_null()) {
        labelIn(bgView, CGRectMake(10, height + 23, width - 100, 15), "请选择门店", UIFont::systemFontOfSize(13),
            lightText());
        return;
    }
    labelIn(bgView, CGRectMake(10, height + 23, width - 100, 15), JsonField::plainDescription(store, "storeName"),
        UIFont::systemFontOfSize(13), lightText());
    labelIn(bgView, CGRectMake(10, height + 42, width - 100, 15),
        "电话:" + JsonField::plainDescription(store, "storePhone"), UIFont::systemFontOfSize(13), lightText());
    auto address = JsonField::plainDescription(store, "storeAddress");
    auto label = labelIn(bgView, CGRectMake(10, height + 61, width - 100, storeAddressHeight(address)), address,
        UIFont::systemFontOfSize(13), lightText());
    // Zero lifts the limit on lines. Without it a long address would show one line in a frame
    // measured for several.
    label->numberOfLines = 0;
}

void TLFPeiSongFangShiVC::beiZhuView(UITableViewCell& cell, double height)
{
    auto width = deliveryWidth();
    auto backdrop = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), grey(242));
    auto band = panelIn(*backdrop, CGRectMake(0, 10, width, height - 10), UIColor::whiteColor());
    labelIn(*band, CGRectMake(10, 12, 100, 15), "备注", UIFont::systemFontOfSize(14), darkText());
    // The screen is the field's delegate, so the end of editing reaches textFieldDidEndEditing.
    auto field = TLBTextField::getTypeTF10WithFrame(CGRectMake(10, 40, width - 20, 35),
        std::static_pointer_cast<UITextFieldDelegate>(self<TLFPeiSongFangShiVC>()), "15字以内");
    field->setTextColor(darkText());
    field->setFont(UIFont::systemFontOfSize(13));
    // An empty remark is not set, which leaves the placeholder visible. Since the field is rebuilt
    // with its row, text that is not yet in the reply's "comments" would be gone after a reload.
    if (auto comments = JsonField::plainDescription(dictResult_, "comments"); !comments.empty())
        field->setText(comments);
    band->addSubview(field);
}

void TLFPeiSongFangShiVC::showMenDianActionTulo(UIControl& sender)
{
    // The row is stored before the sheet opens, because showMenDianActionSheet takes no argument
    // and this member is what records the group being changed. The sender must carry a tag set by
    // groupRow.
    tuloPickUpRow_ = static_cast<long>(sender.tag - storeButtonTagBase);
    showMenDianActionSheet();
}

void TLFPeiSongFangShiVC::showMenDianActionPool(UIControl& sender)
{
    tuloPickUpRow_ = static_cast<long>(sender.tag - storeButtonTagBase);
    showMenDianActionSheet();
}

void TLFPeiSongFangShiVC::showMenDianActionSheet()
{
    auto width = deliveryWidth();
    // A sheet still on the screen is taken away first; otherwise replacing the member would leave
    // the old one showing with nothing here able to remove it.
    if (sheetMenDian_)
        sheetMenDian_->removeFromSuperview();
    sheetMenDian_ = std::make_shared<TLCActionSheet>();
    sheetMenDian_->initWithFrame(CGRectZero);
    sheetMenDian_->setEnumAnimationType(1);
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, width, 78));
    top->setBackgroundColor(UIColor::whiteColor());
    labelIn(*top, CGRectMake(15, 12, width - 70, 18), "选择自提门店", UIFont::boldSystemFontOfSize(17), darkText());
    auto note = labelIn(*top, CGRectMake(15, 36, width - 57, 36),
        "[提示] 商品到店后，途洛在线会发短信提醒您，请您在收到短信后3个自然日内至门店提货。",
        UIFont::systemFontOfSize(12), darkText());
    note->numberOfLines = 0;
    note->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    sheetMenDian_->initTopViewWithView(top);
    sheetMenDian_->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    if (xuanZeZiTiMenDian_TV)
        xuanZeZiTiMenDian_TV->removeFromSuperview();
    xuanZeZiTiMenDian_TV = std::make_shared<UITableView>();
    // Header and table together fill 60 percent of the screen. At a screen height of 667 that is
    // 400.2, of which the table gets 322.2 after the 78 of the header.
    xuanZeZiTiMenDian_TV->initWithFrame(
        CGRectMake(0, 0, width, DeviceProfile::shared().screenHeight * 0.6 - 78), UITableViewStyle::Plain);
    xuanZeZiTiMenDian_TV->setBackgroundColor(UIColor::whiteColor());
    xuanZeZiTiMenDian_TV->showsVerticalScrollIndicator = false;
    xuanZeZiTiMenDian_TV->separatorColor = UIColor::clearColor();
    // The screen also serves the two slot tables, so the table methods must tell them apart by
    // their argument. The member already holds the new table when the delegates are set, so a
    // callback can be matched against it.
    xuanZeZiTiMenDian_TV->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFPeiSongFangShiVC>()));
    xuanZeZiTiMenDian_TV->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFPeiSongFangShiVC>()));
    sheetMenDian_->initMainViewWithView(xuanZeZiTiMenDian_TV);
    sheetMenDian_->showInView(view(), nullptr);
}

void TLFPeiSongFangShiVC::showSMIActionSheetView() { timeSlotSheet(false); }

void TLFPeiSongFangShiVC::showXSDActionSheet() { timeSlotSheet(true); }

void TLFPeiSongFangShiVC::timeSlotSheet(bool isXSD)
{
    auto width = deliveryWidth();
    // Both names are references to the members of the chosen kind. Assigning to them below
    // replaces the member itself, so the ordinary and the g3pp sheet never overwrite each other.
    auto& sheet = isXSD ? sheetXSD_ : sheetSMI_;
    auto& table = isXSD ? xianShiDa_TV : SMI_TV;
    if (sheet)
        sheet->removeFromSuperview();
    sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRectZero);
    sheet->setEnumAnimationType(1);
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, width, 40));
    top->setBackgroundColor(UIColor::whiteColor());
    auto clock = std::make_shared<UIImageView>();
    clock->initWithFrame(CGRectMake(10, 13, 13, 13));
    clock->setImage(UIImage::imageNamed("time"));
    top->addSubview(clock);
    labelIn(*top, CGRectMake(26, 14, 40, 12), "时间段", UIFont::systemFontOfSize(12), darkText());
    // The headings follow the first day of the option that the sheet is for.
    Json headingDay;
    if (auto* records = options(isXSD ? "g3ppDeliverTimeOptions" : "deliverTimeOptions")) {
        for (auto& option : *records) {
            auto* days = list(option, "fixDeliveryOptions");
            // For the g3pp sheet the option with code "XSD" counts and the search ends there, even
            // if it has no days. For the ordinary sheet any option with days counts, and the last
            // such one provides the headings.
            if (isXSD ? JsonField::plainDescription(option, "code") == "XSD" : (days && !days->empty())) {
                if (days && !days->empty())
                    headingDay = days->front();
                if (isXSD)
                    break;
            }
        }
    }
    if (auto* slots = list(headingDay, "slots"); slots && !slots->empty()) {
        // Columns start at 90, after the date, and leave 44 points free at the right. With a width
        // of 375 and three slots each is 241 / 3, about 80.3 points. dayRow uses the same formula,
        // so headings and buttons line up when every day has as many slots as the first.
        auto column = (width - 134) / static_cast<double>(slots->size());
        for (size_t index = 0; index < slots->size(); ++index) {
            auto heading = labelIn(*top, CGRectMake(90 + static_cast<double>(index) * column, 14, column, 12),
                JsonField::plainDescription((*slots)[index], "label"), UIFont::systemFontOfSize(12), darkText());
            heading->setTextAlignment(NSTextAlignment::Center);
        }
    }
    sheet->initTopViewWithView(top);
    sheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    if (table)
        table->removeFromSuperview();
    table = std::make_shared<UITableView>();
    table->initWithFrame(
        CGRectMake(0, 0, width, DeviceProfile::shared().screenHeight * 0.6 - 40), UITableViewStyle::Plain);
    // Only the slot buttons inside a row can be chosen; a tap on the rest of the row does nothing.
    // The store table, in contrast, leaves selection on.
    table->allowsSelection = false;
    table->setBackgroundColor(UIColor::whiteColor());
    table->showsVerticalScrollIndicator = false;
    table->separatorColor = UIColor::clearColor();
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFPeiSongFangShiVC>()));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFPeiSongFangShiVC>()));
    sheet->initMainViewWithView(table);
    sheet->showInView(view(), nullptr);
}

void TLFPeiSongFangShiVC::SMICell(UITableViewCell& cell, double height, const Json& dateDict, long row)
{
    dayRow(cell, height, dateDict, row, false);
}

void TLFPeiSongFangShiVC::xianShiDaCell(UITableViewCell& cell, double height, const Json& dateDict, long row)
{
    dayRow(cell, height, dateDict, row, true);
}

void TLFPeiSongFangShiVC::dayRow(UITableViewCell& cell, double height, const Json& dateDict, long row, bool isXSD)
{
    auto width = deliveryWidth();
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), UIColor::whiteColor());
    labelIn(*panel, CGRectMake(10, (height - 15) / 2, 80, 15), JsonField::plainDescription(dateDict, "dateStr"),
        UIFont::systemFontOfSize(13), darkText());
    auto* slots = list(dateDict, "slots");
    // A day without slots shows its date alone. Leaving here also avoids a division by zero in the
    // column width.
    if (!slots || slots->empty())
        return;
    auto column = (width - 134) / static_cast<double>(slots->size());
    for (size_t index = 0; index < slots->size(); ++index) {
        auto& slot = (*slots)[index];
        auto button = std::make_shared<TLFSMIButton>();
        // The 31 point button is centred in its column. With columns of about 80.3 points the
        // first one starts at 90 + 24.7, near 114.7, under the middle of its heading.
        button->initWithFrame(
            CGRectMake(90 + static_cast<double>(index) * column + (column - 31) / 2, (height - 31) / 2, 31, 31));
        // The day's row and the slot's code together identify the choice for the handler, as the
        // same code can occur on several days.
        button->intRow = row;
        button->code = JsonField::plainDescription(slot, "code");
        bool available = isY(slot, "available");
        // Availability is tested first, so a slot that is marked selected but no longer available
        // shows the unavailable image.
        button->setImage(UIImage::imageNamed(!available ? "rlbkx" : (isY(slot, "selected") ? "rlyx" : "rlkx")),
            UIControlState::Normal);
        button->userInteractionEnabled = available;
        button->setEnabled(available);
        // The two sheets share this drawing and differ in the handler alone, so the flag must
        // match the table that the row belongs to.
        if (isXSD)
            button->addTarget(
                self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::xuanZeXSDBtn, UIControlEvents::TouchUpInside);
        else
            button->addTarget(
                self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::xuanZeSMIBtn, UIControlEvents::TouchUpInside);
        panel->addSubview(button);
    }
}
