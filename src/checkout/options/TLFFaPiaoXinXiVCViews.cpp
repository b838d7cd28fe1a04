// The section drawers and height measures of the invoice screen, run again at every reload from the records.

#include "src/checkout/options/TLFFaPiaoXinXiVC.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/InvoiceRequests.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace DeliveryRecords;

namespace {

// Measuring and drawing both take the screen's width from here, so that a text wraps the same way
// in its row height and in its label.
double invoiceWidth() { return DeviceProfile::shared().screenWidth; }

// Empty text counts as 0 rather than as one blank line, and 2000 is the height limit given to the
// measurement. The width passed must be the label's own, or the row and its text no longer fit
// each other.
double invoiceTextHeight(const std::string& text, double fontSize, double width)
{
    if (text.empty())
        return 0;
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 2000), NSLineBreakMode::ByCharWrapping)
        .height;
}

// Keeps the order and number of the records, which lets a caller pair the laid-out frame at an
// index with the record at the same index. Anything but an array gives no labels.
std::vector<std::string> invoiceLabels(const Json& records)
{
    std::vector<std::string> titles;
    if (records.is_array()) {
        for (auto& record : records)
            titles.push_back(JsonField::plainDescription(record, "label"));
    }
    return titles;
}

Ref<UIView> invoiceWhite(UIView& host, const CGRect& frame)
{
    auto white = TLBView::getWithFrame(frame);
    white->setBackgroundColor(UIColor::whiteColor());
    host.addSubview(white);
    return white;
}

// Callers keep the returned field in a member, because the delegate methods compare addresses to
// find out which record a text belongs to.
Ref<TLBTextField> invoiceField(UIView& host, const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate,
    const std::string& placeholder, const std::string& value)
{
    auto field = TLBTextField::getTypeTF10WithFrame(frame, delegate, placeholder);
    field->setClearButtonMode(UITextFieldViewMode::Never);
    field->setTextColor(grey(51));
    field->setFont(UIFont::systemFontOfSize(13));
    field->setText(value);
    host.addSubview(field);
    return field;
}

// Returns a reference, so the fallback is a static null that outlives the call. The sign is tested
// before the cast, since a negative index would turn into a huge unsigned one.
const Json& invoiceRecordAt(const Json& records, long index)
{
    static const Json none;
    return records.is_array() && index >= 0 && static_cast<size_t>(index) < records.size()
        ? records[static_cast<size_t>(index)]
        : none;
}

}

CGSize TLFFaPiaoXinXiVC::sizeWithString(const std::string& text, double fontSize, double width)
{
    auto size = TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), CGSizeMake(width, 100000), NSLineBreakMode::ByWordWrapping);
    return CGSizeMake(std::ceil(size.width), std::ceil(size.height));
}

std::string TLFFaPiaoXinXiVC::shortenedName(const std::string& name, double fontSize)
{
    auto measure = [&](const std::string& text) {
        return TLBUITools::getTextFrameWithText(
            text, UIFont::systemFontOfSize(fontSize), CGSizeMake(100000, 20), NSLineBreakMode::ByWordWrapping)
            .width;
    };
    auto nameWidth = measure(name);
    // A name up to this width is returned unchanged. Beyond it nameWidth is greater than the
    // sample's width and so above 0, which makes the division below valid.
    if (nameWidth <= measure("占位字符串..."))
        return name;
    // Keeps the share of the name that fits the width of the five sample characters. If those
    // measure 80 and a name of 10 units measures 160, then 80 / 160 * 10 keeps 5 units before the
    // dots.
    auto kept = static_cast<size_t>(std::floor(measure("占位字符串") / nameWidth * Text::utf16Length(name)));
    // Counted in UTF-16 units; a cut inside a surrogate pair steps back before it.
    return Text::substringToIndex(name, kept) + "...";
}

// The parts are joined without separators, from the largest region down to the street address. A
// null and an empty address both give an empty string, and the row height and the label use the
// same text.
std::string TLFFaPiaoXinXiVC::DZMTKAddressString() const
{
    if (!_dicAddress.is_object() || _dicAddress.empty())
        return std::string();
    return JsonField::plainDescription(_dicAddress, "provinceName")
        + JsonField::plainDescription(_dicAddress, "cityName")
        + JsonField::plainDescription(_dicAddress, "districtName")
        + TLAddressModel::shownTownName(
            JsonField::plainDescription(_dicAddress, "townId"), JsonField::plainDescription(_dicAddress, "townName"))
        + JsonField::plainDescription(_dicAddress, "address");
}

// Picks the note shown below the type buttons. Dereferencing the model is covered by the first
// test: without a model selectedType() is "N", and the method has already returned.
std::string TLFFaPiaoXinXiVC::typeNote() const
{
    auto type = selectedType();
    if (type != "0" && type != "1")
        return std::string();
    // These keys are compared with the ones in the reply, so their spelling has to stay as it is.
    // If a key occurs twice, the last record supplies the note.
    std::string key = type == "1" ? "cart_invice_001" : "cart_invice_002";
    std::string note;
    for (auto& record : modelQueryUnionInvoiceV2->declareInfos) {
        if (JsonField::plainDescription(record, "key") == key)
            note = JsonField::plainDescription(record, "value");
    }
    return note;
}

std::string TLFFaPiaoXinXiVC::statementText() const
{
    auto type = selectedType();
    // selectedType() can be "2" only if a selected record exists, so the pointer dereferenced here
    // is not null.
    if (type == "2")
        return JsonField::plainDescription(*selectedTypeRecord(), "declare");
    if (type == "0" || type == "1")
        return modelQueryUnionInvoiceV2->invoiceDeclare;
    return std::string();
}

double TLFFaPiaoXinXiVC::faPiaoLeiXingViewHeight() const
{
    if (!modelQueryUnionInvoiceV2)
        return 0;
    auto width = invoiceWidth();
    // The 44 points hold the caption and are also the top at which faPiaoLeiXingView() starts its
    // buttons. With a block of 33 and no note the result is 44 + 33 + 15 = 92, and the row adds
    // its gap of 10 to make 102.
    double height = 44 + OptionButtonFlow::blockHeight(invoiceLabels(modelQueryUnionInvoiceV2->invoiceTypeBox), width);
    auto note = typeNote();
    if (!note.empty())
        height += 15 + invoiceTextHeight(note, 12, width - 20);
    return height + 15;
}

double TLFFaPiaoXinXiVC::faPiaoNeiRongViewHeight(long row) const
{
    if (!modelQueryUnionInvoiceV2)
        return 0;
    // The cases are tested in the same order as in faPiaoNeiRongFirstView(), shop text first, so
    // that height and content agree. 72 is made up of the top 44, a 13 point line and 15 below;
    // the 92 for type "2" is 44 + 33 + 15.
    if (isShopInvoice())
        return 72;
    if (selectedType() == "2")
        return 92;
    auto& invoiceClass = invoiceRecordAt(modelQueryUnionInvoiceV2->invoiceClasses, row);
    auto* contents = list(invoiceClass, "invoiceContexts");
    // A class without contents gets height 0, and the drawers then skip it together with its
    // label.
    if (!contents || contents->empty())
        return 0;
    // Row 0 needs room for the section's caption, later rows only for their class label. A block
    // of 33 gives 91 in row 0 and 71 in the rows after it.
    return (row == 0 ? 43 : 23) + OptionButtonFlow::blockHeight(invoiceLabels(*contents), invoiceWidth()) + 15;
}

double TLFFaPiaoXinXiVC::faPiaoShengMingCellHeight() const
{
    if (!modelQueryUnionInvoiceV2 || isShopInvoice() || modelQueryUnionInvoiceV2->invoiceTypeBox.empty())
        return 0;
    // The label starts at the very top of the row, so the 15 points are the space below it. With
    // an empty statement they are all that remains.
    return invoiceTextHeight(statementText(), 12, invoiceWidth() - 20) + 15;
}

double TLFFaPiaoXinXiVC::faPiaoPeiSongCellHeight() const
{
    if (businessType != 10)
        return 0;
    // Without an address the row holds just its caption: 54 less the gap of 10 leaves 44, in which
    // the 14 point caption is centred at 15.
    if (!_dicAddress.is_object())
        return 54;
    // Width and font size must equal those of _labAddress in faPiaoPeiSongView(). The fixed part
    // covers the caption, the line with name and mobile, the spacing and the grey gap.
    return sizeWithString(DZMTKAddressString(), 14, invoiceWidth() - 49).height + 94.5;
}

// Paints the whole row grey and lays a white area over it that is 10 points shorter, which
// produces the gap between blocks: a height of 145 gives 135 of white. max() keeps a row of less
// than 10 from getting a negative height. The white view is returned as the host for the row's
// content.
Ref<UIView> TLFFaPiaoXinXiVC::sectionFrame(UITableViewCell& cell, double height, const std::string& title)
{
    auto width = invoiceWidth();
    auto grey242 = TLBView::getWithFrame(CGRectMake(0, 0, width, height));
    grey242->setBackgroundColor(grey(242));
    cell.contentView()->addSubview(grey242);
    auto white = invoiceWhite(*grey242, CGRectMake(0, 0, width, std::max(0.0, height - 10)));
    if (!title.empty())
        labelIn(*white, CGRectMake(10, 15, 60, 14), title, UIFont::systemFontOfSize(14), grey(153));
    return white;
}

// The parameters function builds the small record from which the action later reads which button
// was tapped, so its keys must match the ones the action looks up.
void TLFFaPiaoXinXiVC::optionButtons(UIView& host, const Json& records, double top,
    void (TLFFaPiaoXinXiVC::*action)(UIControl&), const std::function<Json(const Json&)>& parameters)
{
    auto buttons = OptionButtonFlow::addButtons(host, records, top,
        [](const Json& record) { return JsonField::plainDescription(record, "label"); }, parameters,
        { self<TLFFaPiaoXinXiVC>(), action });
    for (auto& button : buttons) {
        if (auto label = button->titleLabel()) {
            // Zero lines means no limit, so a long label wraps inside its button.
            label->numberOfLines = 0;
            label->setTextAlignment(NSTextAlignment::Center);
        }
    }
}

void TLFFaPiaoXinXiVC::faPiaoXinXiView(UITableViewCell& cell, double height)
{
    if (height <= 0 || !modelQueryUnionInvoiceV2)
        return;
    // The 44 given to the buttons below leaves room for the caption, which ends at 15 + 14 = 29.
    auto white = sectionFrame(cell, height, "发票信息");
    optionButtons(
        *white, modelQueryUnionInvoiceV2->invoiceBox, 44, &TLFFaPiaoXinXiVC::faPiaoBtn, [](const Json& record) {
            return Json { { "code", JsonField::plainDescription(record, "code") } };
        });
}

void TLFFaPiaoXinXiVC::faPiaoLeiXingView(UITableViewCell& cell, double height)
{
    if (!modelQueryUnionInvoiceV2)
        return;
    auto white = sectionFrame(cell, height, "发票类型");
    auto& types = modelQueryUnionInvoiceV2->invoiceTypeBox;
    optionButtons(*white, types, 44, &TLFFaPiaoXinXiVC::faPiaoLeiXingBtn, [](const Json& record) {
        return Json { { "code", JsonField::plainDescription(record, "code") } };
    });
    auto note = typeNote();
    if (note.empty())
        return;
    auto width = invoiceWidth();
    // Repeats the layout with the labels, top and width used for the buttons, to learn where the
    // selected one stands. The loop stops at the first selected record, the same one
    // selectedType() reads.
    auto frames = OptionButtonFlow::layout(invoiceLabels(types), 44, width);
    double rowTop = 44;
    for (size_t index = 0; index < frames.size(); ++index) {
        if (isY(types[index], "selected")) {
            rowTop = frames[index].origin.y;
            break;
        }
    }
    // The note starts 15 points below a 33 point button: for a selected button at 44 that is 44 +
    // 33 + 15 = 92.
    auto label = labelIn(*white, CGRectMake(10, rowTop + 33 + 15, width - 20, invoiceTextHeight(note, 12, width - 20)),
        note, UIFont::systemFontOfSize(12), grey(153));
    label->numberOfLines = 0;
}

// Draws a radio button, a label and a field for each title, and stores the controls for the
// delegate methods. The position decides the placeholder and the member used, while the delegate
// writes by code, "0" for the first field and "1" for the second. The records therefore have to
// come with the personal title first.
void TLFFaPiaoXinXiVC::titleRecords(UIView& host, Json& type, bool isElectronic)
{
    auto width = invoiceWidth();
    auto* titles = list(type, "invoiceHead");
    if (!titles)
        return;
    // The row has room for the personal and the unit title; further records are not drawn.
    for (size_t index = 0; index < titles->size() && index < 2; ++index) {
        auto& title = (*titles)[index];
        // The index serves as a row factor: radio buttons stand at 49 and 93, fields at 44 and 86.
        double i = static_cast<double>(index);
        auto radio = UIButton::buttonWithType(UIButtonType::Custom);
        radio->setFrame(CGRectMake(18, 49 + 44 * i, 19, 19));
        radio->setImage(UIImage::imageNamed("white_round"), UIControlState::Normal);
        radio->setImage(UIImage::imageNamed("red_round"), UIControlState::Selected);
        auto code = JsonField::plainDescription(title, "code");
        // An empty code becomes -1, the same number invoiceCodeNumber() gives for it, so such a
        // title can still be matched to its own button.
        radio->tag = code.empty() ? -1 : std::atoll(code.c_str());
        radio->addTarget(self<TLFFaPiaoXinXiVC>(),
            isElectronic ? &TLFFaPiaoXinXiVC::selectFPDZTaiTouBtn : &TLFFaPiaoXinXiVC::selectFPTaiTouBtn,
            UIControlEvents::TouchUpInside);
        radio->setSelected(isY(title, "selected"));
        host.addSubview(radio);
        labelIn(host, CGRectMake(48, 49 + 44 * i, 30, 19), JsonField::plainDescription(title, "label"),
            UIFont::systemFontOfSize(13), grey(51));
        auto field = invoiceField(host, CGRectMake(85, 44 + 42 * i, width - 95, 32),
            std::static_pointer_cast<UITextFieldDelegate>(self<TLFFaPiaoXinXiVC>()),
            index == 0 ? "请输入个人名称" : "请输入单位名称", JsonField::plainDescription(title, "value"));
        // Each type has its own set of members. The set not drawn now keeps the controls of its
        // last drawing; as those stay owned, no new field can take over their address and be
        // mistaken for one of them.
        if (isElectronic) {
            (index == 0 ? btnDZGeRen_ : btnDZDanWei_) = radio;
            (index == 0 ? textfDZGeRen_ : textfDZDanWei_) = field;
        } else {
            (index == 0 ? btnGeRen_ : btnDanWei_) = radio;
            (index == 0 ? textfGeRen_ : textfDanWei_) = field;
        }
    }
}

void TLFFaPiaoXinXiVC::faPiaoTaiTouView(UITableViewCell& cell, double height)
{
    // The frame is painted before the type is checked, so the row keeps its look even when there
    // are no titles to show.
    auto white = sectionFrame(cell, height, "发票抬头");
    auto code = selectedType();
    if (code != "0" && code != "1")
        return;
    if (auto* type = typeRecord(code))
        titleRecords(*white, *type, code == "1");
}

void TLFFaPiaoXinXiVC::faPiaoZiZhiView(UITableViewCell& cell, double height)
{
    auto white = sectionFrame(cell, height, "发票资质");
    auto width = invoiceWidth();
    Json aptitude;
    // value() throws on anything but an object, hence the is_object() test. A missing key gives a
    // null record.
    if (modelQueryUnionInvoiceV2 && modelQueryUnionInvoiceV2->vatInvoiceInfo.is_object())
        aptitude = modelQueryUnionInvoiceV2->vatInvoiceInfo.value("vatInvoiceAptitude", Json());
    struct Line {
        const char* caption;
        double top;
        double captionWidth;
        const char* key;
        double valueX;
    };
    // Rows are 24 points apart, from 44 to 164. The tax number has the longest caption, so its
    // value starts at 101 instead of 75; a value runs to 10 points before the right edge, which on
    // a width of 320 leaves 320 - 75 - 10 = 235.
    const Line lines[] = { { "单位名称:", 44, 70, "companyName", 75 }, { "纳税人识别号:", 68, 98, "taxpayerNo", 101 },
        { "注册地址:", 92, 70, "regAddress", 75 }, { "注册电话:", 116, 70, "regTel", 75 },
        { "开户银行:", 140, 70, "bankName", 75 }, { "银行账户:", 164, 70, "bankAccount", 75 } };
    for (auto& line : lines) {
        labelIn(*white, CGRectMake(10, line.top, line.captionWidth, 13), line.caption, UIFont::systemFontOfSize(13),
            grey(153));
        labelIn(*white, CGRectMake(line.valueX, line.top, width - line.valueX - 10, 13),
            JsonField::plainDescription(aptitude, line.key), UIFont::systemFontOfSize(13), grey(51));
    }
}

void TLFFaPiaoXinXiVC::shouPiaoPhoneView(UITableViewCell& cell, double height)
{
    auto white = sectionFrame(cell, height, std::string());
    auto width = invoiceWidth();
    // Centres caption and field in the white part, which is 10 points shorter than the row. For a
    // height of 60 the caption stands at 18.5 and the field at 9.
    labelIn(*white, CGRectMake(10, (height - 10 - 13) / 2, 70, 13), "收票人手机", UIFont::systemFontOfSize(13), grey(51));
    // Filled from the model at each redraw, so a number that was typed and stored survives a
    // reload.
    textfDZPhone_ = invoiceField(*white, CGRectMake(85, (height - 10 - 32) / 2, width - 100, 32),
        std::static_pointer_cast<UITextFieldDelegate>(self<TLFFaPiaoXinXiVC>()), "请输入收票人手机号码",
        modelQueryUnionInvoiceV2 ? modelQueryUnionInvoiceV2->eleInvoiceMobile : std::string());
    textfDZPhone_->keyboardType = UIKeyboardType::NumberPad;
}

void TLFFaPiaoXinXiVC::zengPiaoJiSongView(UITableViewCell& cell, double height)
{
    auto white = sectionFrame(cell, height, "增票寄送");
    auto width = invoiceWidth();
    // Stays null when the reply has no shipping record. The inputs are drawn all the same.
    Json shipping;
    if (modelQueryUnionInvoiceV2 && modelQueryUnionInvoiceV2->vatInvoiceInfo.is_object())
        shipping = modelQueryUnionInvoiceV2->vatInvoiceInfo.value("vatInvoiceShipingInfo", Json());
    auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFFaPiaoXinXiVC>());
    labelIn(*white, CGRectMake(10, 49, 84, 13), "收件人姓名:", UIFont::systemFontOfSize(13), grey(51));
    // The three inputs start 42 points apart, at 39, 81 and 123. The last is 68 high and ends at
    // 191, within the 211 points of white in a row of 221.
    textfSJName_ = invoiceField(*white, CGRectMake(90, 39, width - 100, 32), delegate, "默认为收货人姓名，可不填",
        JsonField::plainDescription(shipping, "shippingName"));
    labelIn(*white, CGRectMake(10, 91, 86, 13), "收件人电话:", UIFont::systemFontOfSize(13), grey(51));
    textfSJPhone_ = invoiceField(*white, CGRectMake(90, 81, width - 100, 32), delegate, "默认为收货人电话，可不填",
        JsonField::plainDescription(shipping, "shippingPhone"));
    labelIn(*white, CGRectMake(10, 133, 86, 13), "收件人地址:", UIFont::systemFontOfSize(13), grey(51));
    // Being a text view, this input reports to the UITextViewDelegate side, where
    // textViewShouldEndEditing() stores its text.
    textfSJAddress_ = TLBTextView::getTypeTV20WithFrame(CGRectMake(90, 123, width - 100, 68),
        std::static_pointer_cast<UITextViewDelegate>(self<TLFFaPiaoXinXiVC>()), "请填写发票寄送地址");
    textfSJAddress_->setFont(UIFont::systemFontOfSize(13));
    textfSJAddress_->setText(JsonField::plainDescription(shipping, "shippingAddress"));
    white->addSubview(textfSJAddress_);
}

void TLFFaPiaoXinXiVC::faPiaoPeiSongView(UITableViewCell& cell, double height)
{
    if (height <= 0)
        return;
    auto width = invoiceWidth();
    cell.contentView()->setBackgroundColor(grey(242));
    // Loops over a copy of the list, because removing a view changes the cell's own list while it
    // is being walked.
    for (auto& view : std::vector<Ref<UIView>>(cell.contentView()->subviews()))
        view->removeFromSuperview();
    auto white = invoiceWhite(*cell.contentView(), CGRectMake(0, 0, width, height - 10));
    // The caption is centred while it stands alone, and moves to 15 when an address needs the
    // space below it.
    double titleTop = (height - 10 - 14) / 2;
    bool hasAddress = _dicAddress.is_object() && !_dicAddress.empty();
    if (hasAddress)
        titleTop = 15;
    labelIn(*white, CGRectMake(10, titleTop, 100, 14), "发票配送地址", UIFont::systemFontOfSize(14), grey(153));
    imageIn(*white, CGRectMake(width - 24, titleTop, 9, 14), "Details_Btn_Right");
    // This button without image or title covers the entire row and opens the address editor. It is
    // added after the white view, and the labels created below go into that view, so they stay
    // underneath and do not take the taps.
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(CGRectMake(0, 0, width, height));
    button->addTarget(self<TLFFaPiaoXinXiVC>(), &TLFFaPiaoXinXiVC::modifyAddress, UIControlEvents::TouchUpInside);
    cell.contentView()->addSubview(button);
    if (!hasAddress)
        return;
    // Shortening limits the width of the name, and with it how far the mobile number beside it is
    // pushed to the right.
    auto name = shortenedName(JsonField::plainDescription(_dicAddress, "consignee"), 16);
    auto nameSize = TLBUITools::getTextFrameWithText(
        name, UIFont::systemFontOfSize(16), CGSizeMake(100000, 20), NSLineBreakMode::ByWordWrapping);
    nameSize = CGSizeMake(std::ceil(nameSize.width), std::ceil(nameSize.height));
    // Caption top 15, caption height 14 and 15 of spacing put the name at 44.
    double nameTop = titleTop + 14 + 15;
    _labName = TLBLabel::getWithFrame(CGRectMake(15, nameTop, nameSize.width, nameSize.height), name, grey(51),
        UIFont::systemFontOfSize(16));
    white->addSubview(_labName);
    auto mobile = JsonField::plainDescription(_dicAddress, "mobile");
    // The mobile number follows the name at a distance of 73, so its position depends on the
    // rounded width of the shortened name. It shares the name's top and height to stay on one line
    // with it.
    _labMobile = TLBLabel::getWithFrame(
        CGRectMake(15 + nameSize.width + 73, nameTop, sizeWithString(mobile, 16, width).width, nameSize.height), mobile,
        grey(51), UIFont::systemFontOfSize(16));
    white->addSubview(_labMobile);
    auto address = DZMTKAddressString();
    // Stands 7 points below the name. Its height comes from the same measurement that
    // faPiaoPeiSongCellHeight() adds to its fixed part, so a longer address makes label and row
    // grow alike.
    _labAddress = TLBLabel::getWithFrame(
        CGRectMake(15, nameTop + nameSize.height + 7, width - 49, sizeWithString(address, 14, width - 49).height),
        address, grey(153), UIFont::systemFontOfSize(14));
    _labAddress->numberOfLines = 0;
    white->addSubview(_labAddress);
}

void TLFFaPiaoXinXiVC::faPiaoNeiRongFirstView(UITableViewCell& cell, long row, double height)
{
    if (height <= 0 || !modelQueryUnionInvoiceV2)
        return;
    auto width = invoiceWidth();
    // The white area fills the full height with no grey gap, so the rows of further classes join
    // on without a break.
    auto white = invoiceWhite(*cell.contentView(), CGRectMake(0, 0, width, height));
    labelIn(*white, CGRectMake(10, 15, 60, 14), "发票内容", UIFont::systemFontOfSize(14), grey(153));
    auto& model = *modelQueryUnionInvoiceV2;
    // The shop text comes before the type check, so it is shown for type "2" as well, and no
    // content buttons are drawn.
    if (isShopInvoice()) {
        labelIn(*white, CGRectMake(10, 44, width - 20, 13), model.shopInvoiceContext, UIFont::systemFontOfSize(13),
            grey(51));
        return;
    }
    if (selectedType() == "2") {
        // The VAT contents are shown, not chosen: every one stands at the same place and sends nothing.
        for (auto& record : model.vatInvoiceClasses) {
            auto button = TLBButton::getTypeB31WithFrame(
                CGRectMake(10, 44, 74, 33), {}, JsonField::plainDescription(record, "label"));
            if (auto label = button->titleLabel()) {
                label->setFont(UIFont::systemFontOfSize(13));
                label->numberOfLines = 0;
                label->setTextAlignment(NSTextAlignment::Center);
            }
            button->setSelected(isY(record, "selected"));
            white->addSubview(button);
        }
        return;
    }
    auto& invoiceClass = invoiceRecordAt(model.invoiceClasses, row);
    if (auto* contents = list(invoiceClass, "invoiceContexts")) {
        auto classCode = JsonField::plainDescription(invoiceClass, "code");
        // The function captures classCode by reference, so it may be called only while this block
        // runs. Each button gets the codes of its class and its content, because
        // faPiaoNeiRongBtn() needs both to find the record.
        optionButtons(*white, *contents, 44, &TLFFaPiaoXinXiVC::faPiaoNeiRongBtn, [&](const Json& content) {
            return Json { { "firstCode", classCode }, { "secondeCode", JsonField::plainDescription(content, "code") } };
        });
    }
}

// Draws the classes after the first. The class label takes the top 14 points and the buttons start
// at 23, the same 23 that faPiaoNeiRongViewHeight() counts for these rows.
void TLFFaPiaoXinXiVC::faPiaoNeiRongSecondView(UITableViewCell& cell, long row, double height)
{
    if (height <= 0 || !modelQueryUnionInvoiceV2)
        return;
    auto width = invoiceWidth();
    auto white = invoiceWhite(*cell.contentView(), CGRectMake(0, 0, width, height));
    auto& invoiceClass = invoiceRecordAt(modelQueryUnionInvoiceV2->invoiceClasses, row);
    labelIn(*white, CGRectMake(10, 0, width - 20, 14), JsonField::plainDescription(invoiceClass, "label"),
        UIFont::systemFontOfSize(13), grey(51));
    if (auto* contents = list(invoiceClass, "invoiceContexts")) {
        auto classCode = JsonField::plainDescription(invoiceClass, "code");
        optionButtons(*white, *contents, 23, &TLFFaPiaoXinXiVC::faPiaoNeiRongBtn, [&](const Json& content) {
            return Json { { "firstCode", classCode }, { "secondeCode", JsonField::plainDescription(content, "code") } };
        });
    }
}

void TLFFaPiaoXinXiVC::faPiaoShengMingView(UITableViewCell& cell, double height)
{
    if (height <= 0 || !modelQueryUnionInvoiceV2 || isShopInvoice())
        return;
    auto width = invoiceWidth();
    auto white = invoiceWhite(*cell.contentView(), CGRectMake(0, 0, width, height));
    auto statement = statementText();
    // Measured with the same text, font size and width as in faPiaoShengMingCellHeight(), so the
    // label fills the row up to the 15 points below it.
    auto label = labelIn(*white, CGRectMake(10, 0, width - 20, invoiceTextHeight(statement, 12, width - 20)),
        statement, UIFont::systemFontOfSize(12), grey(153));
    label->numberOfLines = 0;
    // Has to match the wrapping in invoiceTextHeight(); breaking at words could need more lines
    // than were measured.
    label->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
}
