/*
 * Draws and saves the invoice choice of a checkout. readInvoiceInfo unpacks the handed invoiceInfo
 * into plain fields, the grouped table is built from those fields, and row taps, the content
 * picker and the text fields write back into them. isSectionShown is the one place that decides
 * which sections appear, and the row counts, heights and headers follow it. Nothing is sent while
 * the user edits: the back button ends editing, lets saveParams check and collect the fields, and
 * closes the screen once the save has been answered. A failed check shows a toast and keeps the
 * screen open.
 */
#include "src/checkout/options/TLFaPiaoXinXiVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/InvoiceRequests.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFaPiaoXinXiVC)

using namespace DeliveryRecords;

namespace {

// The fixed offsets in the cells centre their content in this height: a 21-point radio image at y
// 12 leaves 12 below, and a 31-point field at y 7 leaves 7. Changing the height means changing
// those offsets too.
constexpr double presaleRowHeight = 45;
// Four asterisks anywhere in a value mark it as masked. rowField and textFieldDidEndEditing must
// test for the same text, or a masked value shown empty would be overwritten with nothing.
constexpr const char* presaleMasked = "****";

// What each text field edits, carried in its tag.
enum PresaleField : long long {
    // Numbering starts at 1, so a tag of 0 matches no field and textFieldDidEndEditing ignores it.
    presalePersonalTitle = 1,
    presaleCompanyTitle,
    presaleRecipientMobile,
    presaleMailName,
    presaleMailPhone,
    presaleMailAddress
};

// Read by section number, so the order must follow the section constants. An empty text means a
// header without a label. The last two are alike because ordinary and VAT contents are separate
// sections that are not shown together.
const char* const presaleHeaders[]
    = { "发票信息", "发票类型", "发票抬头", "", "发票资质", "增票寄送", "发票内容", "发票内容" };

// The platform's boolean reading of a loose value: true, a non-zero number, or a text starting with "Y", "y",
// "T", "t" or a digit other than 0.
bool presaleBool(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return value.get<double>() != 0;
    if (!value.is_string())
        return false;
    auto textValue = Text::trimWhitespace(value.get<std::string>());
    // Skips one sign and then the leading zeros, so the first character that matters decides:
    // "+0012" stops at "1" and is true, "No" stops at "N" and is false.
    size_t start = !textValue.empty() && (textValue[0] == '+' || textValue[0] == '-') ? 1 : 0;
    while (start < textValue.size() && textValue[start] == '0')
        ++start;
    // Nothing but a sign and zeros, such as "0" or "-00", or an empty text.
    if (start >= textValue.size())
        return false;
    char first = textValue[start];
    return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (first >= '1' && first <= '9');
}

// The fallback is used only when the key isn't found; a value that is found goes through intValue
// whatever its type.
long presaleInt(const Json& record, const char* key, long absent)
{
    auto* found = JsonField::find(record, key);
    return found ? JsonDescription::intValue(*found) : absent;
}

std::string presaleTrimmed(const std::string& text) { return Text::trimCharacters(text, " \t"); }

// Shared by rowField, which picks the keyboard, and by the filter for typed characters, so both
// treat the same two fields as phone numbers.
bool presaleIsPhoneField(long long tag) { return tag == presaleRecipientMobile || tag == presaleMailPhone; }

}

TLFaPiaoXinXiVC::TLFaPiaoXinXiVC() = default;

// A save still running is cancelled with the screen.
TLFaPiaoXinXiVC::~TLFaPiaoXinXiVC()
{
    if (requestSave_)
        requestSave_->cancelRequest();
}

// Must run before the table is created, because the row counts and cells read the fields set here.
// It replaces the choices and content lists, so calling it again drops unsaved picks.
void TLFaPiaoXinXiVC::readInvoiceInfo()
{
    // value() below needs an object, so anything else is replaced by an empty one and every key
    // takes its fallback. The conditional yields a copy, which lives to the end of the method; the
    // list pointers taken from it stay valid that long.
    const Json& info = invoiceInfo.is_object() ? invoiceInfo : Json::object();
    isAllowBuKaiFaPiao = JsonField::plainDescription(info, "isAllowNoInvoice") == "Y";
    isSupportVAT = JsonField::plainDescription(info, "isSupportVAT") == "Y";
    Json invoice = info.value("invoice", Json::object());
    isSupportElecInvoice = presaleBool(invoice.value("isSupportElecInvoice", Json()));
    // 2 stands for electronic; any other value, including the -1 for a missing key, is shown as
    // paper.
    isCheckedElecInvoice = presaleInt(invoice, "isCheckedElecInvoice", -1);
    // Only one title is handed over, and headType tells whose it is: 0, also the fallback, fills
    // the personal title, any other value the company title. The other string is left as it was.
    curPuTongFaPiaoTaiTouType = presaleInt(invoice, "headType", 0);
    (curPuTongFaPiaoTaiTouType == 0 ? geRenFaPiaoTaiTouStr : gongSiFaPiaoTaiTouStr)
        = JsonField::plainDescription(invoice, "head");
    Json vat = info.value("vatInvoice", Json::object());
    shouJianRenXingMingStr = JsonField::plainDescription(vat, "shippingName");
    shouJianRenDianHuaStr = JsonField::plainDescription(vat, "shippingPhone");
    shouJianRenDiZhiStr = JsonField::plainDescription(vat, "shippingAddress");
    selectedInvoiceType = presaleInt(info, "selectedInvoiceType", 0);
    lastSaveInvoiceType = presaleInt(info, "lastSaveInvoiceType", 0);
    // 0 is the ordinary invoice and 1 the VAT invoice; any other type, such as the 2 that
    // saveParams sends for no invoice, counts as not wanted.
    isNeedFaPiao = selectedInvoiceType == 0 || selectedInvoiceType == 1;
    if (!isAllowBuKaiFaPiao && !isNeedFaPiao) {
        // Where no invoice may not be chosen, the screen shows an invoice as wanted, so it must also save one: a
        // handed "no invoice" becomes the ordinary invoice, as choosing 需要发票 after a saved "no invoice" does.
        selectedInvoiceType = 0;
        lastSaveInvoiceType = 0;
    }
    // Comes after the correction above, which has to see the handed state. With type 2 and
    // "isAllowNoInvoice" not "Y", the type first becomes 0, then the invoice is marked as wanted,
    // and saveParams sends "0" instead of "2".
    if (!isAllowBuKaiFaPiao)
        isNeedFaPiao = true;
    auto* classes = list(info, "invoiceClassArray");
    puTongFaPiaoNeiRongArray = classes ? *classes : Json::array();
    auto* vatContents = list(info, "vatContextTypeArray");
    zengZhiShuiFaPiaoNeiRongArray = vatContents ? *vatContents : Json::array();
    // Runs parallel to the class list: entry i is the content chosen for class i. A class that
    // isn't an object still gets an empty entry, because skipping it would shift all later choices
    // to the wrong class.
    curPuTongFaPiaoNeiRongMArray = Json::array();
    for (auto& invoiceClass : puTongFaPiaoNeiRongArray)
        curPuTongFaPiaoNeiRongMArray.push_back(
            invoiceClass.is_object() ? invoiceClass.value("currentContextType", Json::object()) : Json::object());
    // -1 means that no class is waiting for a picker result.
    curPuTongFaPiaoNeiRongType = -1;
    isOnlyShopInvoice = presaleBool(info.value("isOnlyShopInvoice", Json()));
}

void TLFaPiaoXinXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    readInvoiceInfo();
    createNavBarViewWithTitle("发票信息");
    createNavLeftBtnWithItem(std::string(), { self<TLFaPiaoXinXiVC>(), &TLFaPiaoXinXiVC::btnBackClick });
    auto& screen = DeviceProfile::shared();
    // The table starts 64 points down, below the navigation bar, and is shortened by the same
    // amount so that its end stays on the screen.
    createTableViewWithFrame(
        CGRectMake(0, 64, screen.screenWidth, screen.screenHeight - 64), UITableViewStyle::Grouped, false, false, true);
    statementLabel = std::make_shared<UILabel>();
    statementLabel->initWithFrame(CGRectMake(10, 10, screen.screenWidth - 20, 80));
    statementLabel->setFont(UIFont::systemFontOfSize(13));
    statementLabel->setTextColor(grey(102));
    statementLabel->numberOfLines = 0;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, screen.screenWidth, 100));
    footer->addSubview(statementLabel);
    // The statement is the table's footer, so it scrolls with the rows and isn't rebuilt by
    // reload(); updateStatement has to be called whenever the need or the type changes.
    sbTableView->setTableFooterView(footer);
    updateStatement();
}

// Hidden sections keep their number and merely report no rows, so the section constants hold in
// every state. For a wanted ordinary invoice that is electronic, the type, title, mobile and
// content sections show, while both VAT detail sections and the VAT content don't.
bool TLFaPiaoXinXiVC::isSectionShown(long section) const
{
    bool ordinary = isNeedFaPiao && selectedInvoiceType == 0;
    bool vat = isNeedFaPiao && selectedInvoiceType == 1;
    switch (section) {
    case sectionNeed:
        return isAllowBuKaiFaPiao;
    case sectionType:
        return isNeedFaPiao;
    case sectionTitle:
    case sectionContent:
        return ordinary;
    case sectionMobile:
        return ordinary && isElectronic();
    case sectionAptitude:
    case sectionMailing:
        return isSupportVAT && vat;
    case sectionVATContent:
        return vat;
    default:
        return false;
    }
}

// The order of the tests matters: no invoice gives no text, and the shop-only statement wins over
// both types and leaves out the server's note. A note "X" is appended as "X。"; an empty one adds
// nothing, not even the full stop.
std::string TLFaPiaoXinXiVC::statementText() const
{
    if (!isNeedFaPiao)
        return std::string();
    if (isOnlyShopInvoice)
        return "声明：建议您将发票内容开为产品明细，否则您将无法享受厂商或途洛在线的正常质保。";
    auto note = JsonField::plainDescription(invoiceInfo, "invoiceSpecialNote");
    auto suffix = note.empty() ? std::string() : note + "。";
    if (selectedInvoiceType == 1)
        return "声明：增值税发票邮寄费用由用户承担，我们将在订单完成30个工作日之内开具并邮寄，使用到付形式，费用在25元"
               "左右。"
            + suffix;
    if (selectedInvoiceType == 0)
        return "声明：建议您将发票内容开为产品明细，否则您将无法享受厂商或途洛在线的正常质保，店铺发票内容由店铺决定，"
               "发票由店铺开具并寄出。"
            + suffix;
    return std::string();
}

void TLFaPiaoXinXiVC::updateStatement()
{
    if (statementLabel)
        statementLabel->setText(statementText());
}

void TLFaPiaoXinXiVC::reload()
{
    if (sbTableView)
        sbTableView->reloadData();
}

long TLFaPiaoXinXiVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (!isSectionShown(section))
        return 0;
    switch (section) {
    case sectionNeed:
        return 2;
    case sectionType:
        // Row numbers are fixed: 0 ordinary, 1 electronic, 2 paper, 3 VAT. With VAT but no
        // electronic invoices there are still four rows, and the height method folds rows 1 and 2
        // away, giving heights of 45, 0, 0 and 45.
        return isSupportVAT ? 4 : (isSupportElecInvoice ? 3 : 1);
    case sectionTitle:
        // An electronic invoice offers only the personal title, so the company row is left out;
        // chooseRow sets the title type to 0 to match.
        return isElectronic() ? 1 : 2;
    case sectionAptitude:
        return 6;
    case sectionMailing:
        return 3;
    case sectionContent:
        return isOnlyShopInvoice ? 1 : static_cast<long>(puTongFaPiaoNeiRongArray.size());
    default:
        return 1;
    }
}

std::optional<CGFloat> TLFaPiaoXinXiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!isSectionShown(indexPath.section()))
        return 0;
    if (indexPath.section() == sectionType) {
        // The electronic and paper rows only under a chosen ordinary invoice that offers electronic ones.
        if ((indexPath.row() == 1 || indexPath.row() == 2) && !(isSupportElecInvoice && selectedInvoiceType == 0))
            return 0;
        if (indexPath.row() == 3 && !isSupportVAT)
            return 0;
    }
    return presaleRowHeight;
}

// The heights must agree with the frames made in tableViewViewForHeaderInSection. A hidden section
// still takes 1 point, and the mobile section 20 whether shown or not.
std::optional<CGFloat> TLFaPiaoXinXiVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    if (section == sectionMobile)
        return 20;
    return isSectionShown(section) ? 58 : 1;
}

Ref<UIView> TLFaPiaoXinXiVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto header = std::make_shared<UIView>();
    bool shown = isSectionShown(section);
    header->initWithFrame(CGRectMake(0, 0, width, section == sectionMobile ? 20 : (shown ? 58 : 1)));
    // The last test looks at the first character of the text, so an empty header gets no label;
    // the range test before it guards the array access.
    if (shown && section >= 0 && section < sectionCount && *presaleHeaders[section])
        labelIn(*header, CGRectMake(15, 30, width - 30, 20), presaleHeaders[section], UIFont::systemFontOfSize(15),
            grey(102));
    return header;
}

// The tag ties the field to the string it edits, through textFieldDidEndEditing. Fields are made
// anew with each cell, so typed text outlives a reload only if it was stored first.
Ref<UITextField> TLFaPiaoXinXiVC::rowField(
    UIView& host, long tag, const std::string& placeholder, const std::string& value)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto field = std::make_shared<UITextField>();
    // Starts where the 105-point caption at x 15 ends and leaves 15 points on the right: on a
    // 320-point screen it is 185 wide and ends at 305.
    field->initWithFrame(CGRectMake(120, 7, width - 135, 31));
    field->tag = tag;
    field->borderStyle = UITextBorderStyle::RoundedRect;
    field->setFont(UIFont::systemFontOfSize(14));
    field->returnKeyType = UIReturnKeyType::Done;
    field->setPlaceholder(placeholder);
    // A masked value is shown empty; the stored one stays until the field is edited.
    field->setText(value.find(presaleMasked) != std::string::npos ? std::string() : value);
    if (presaleIsPhoneField(tag))
        field->keyboardType = UIKeyboardType::NumbersAndPunctuation;
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFaPiaoXinXiVC>());
    host.addSubview(field);
    return field;
}

Ref<UITableViewCell> TLFaPiaoXinXiVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto width = DeviceProfile::shared().screenWidth;
    // A new cell is made each time instead of reusing one, so no subviews of an earlier row can be
    // left in it.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFaPiaoXinXiVC_Cell");
    auto& content = *cell->contentView();
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto choiceRow = [&](const std::string& title, bool chosen, double x = 15) {
        imageIn(content, CGRectMake(x, 12, 21, 21), chosen ? "red_round" : "white_round");
        labelIn(content, CGRectMake(x + 30, 0, 150, presaleRowHeight), title, UIFont::systemFontOfSize(15), grey(51));
    };
    switch (section) {
    case sectionNeed:
        choiceRow(row == 0 ? "暂不需要发票" : "需要发票", row == 0 ? !isNeedFaPiao : isNeedFaPiao);
        break;
    case sectionType:
        if (row == 0 || row == 3) {
            // Row 0 shows as chosen for type 0 and row 3 for type 1. The electronic and paper rows
            // have a tick of their own, since they refine type 0.
            choiceRow(row == 0 ? "普通发票" : "增值税发票", selectedInvoiceType == (row == 0 ? 0 : 1));
        } else if (tableViewHeightForRowAtIndexPath(*sbTableView, indexPath).value_or(0) > 0) {
            imageIn(content, CGRectMake(15, 12, 21, 21), "red_round_touming");
            labelIn(content, CGRectMake(45, 0, 100, presaleRowHeight), row == 1 ? "电子发票" : "纸质发票",
                UIFont::systemFontOfSize(15), grey(51));
            // Exactly one of the two rows is ticked: anything other than 2 counts as paper, also a
            // missing value read as -1.
            bool ticked = row == 1 ? isCheckedElecInvoice == 2 : isCheckedElecInvoice != 2;
            auto mark
                = imageIn(content, CGRectMake(width - 45, 0, 45, 45), ticked ? "icon_duigou0102" : "icon_duigou0101");
            // Lets a tap on the tick reach the row, where chooseRow handles it.
            mark->userInteractionEnabled = false;
            if (row == 1) {
                // Kept in a member because the tip is placed relative to this link; each rebuild
                // of the row replaces it with the button now in the table.
                elecInvoiceLink = UIButton::buttonWithType(UIButtonType::Custom);
                elecInvoiceLink->setFrame(CGRectMake(145, 0, 130, presaleRowHeight));
                elecInvoiceLink->setTitle("什么是电子发票?", UIControlState::Normal);
                elecInvoiceLink->setTitleColor(UIColor::blueColor(), UIControlState::Normal);
                elecInvoiceLink->setTitleColor(UIColor::lightGrayColor(), UIControlState::Highlighted);
                if (auto label = elecInvoiceLink->titleLabel())
                    label->setFont(UIFont::systemFontOfSize(14));
                elecInvoiceLink->addTarget(
                    self<TLFaPiaoXinXiVC>(), &TLFaPiaoXinXiVC::showElecInvoiceTip, UIControlEvents::TouchUpInside);
                content.addSubview(elecInvoiceLink);
            }
        }
        break;
    case sectionTitle:
        // The row number doubles as the title type: 0 personal, 1 company. The personal row of an
        // electronic invoice has no field, because saveParams sends a fixed title for it.
        choiceRow(row == 0 ? "个人" : "单位", curPuTongFaPiaoTaiTouType == row);
        if (row == 1)
            rowField(content, presaleCompanyTitle, "请输入抬头名称", gongSiFaPiaoTaiTouStr);
        else if (!isElectronic())
            rowField(content, presalePersonalTitle, "请输入抬头名称", geRenFaPiaoTaiTouStr);
        break;
    case sectionMobile:
        labelIn(
            content, CGRectMake(15, 0, 105, presaleRowHeight), "收票人手机号", UIFont::systemFontOfSize(15), grey(51));
        rowField(content, presaleRecipientMobile, "必填项，不可以为空", shouPiaoRenDianHuaStr);
        break;
    case sectionAptitude: {
        const char* captions[]
            = { "单位名称：", "纳税人识别号：", "注册地址：", "注册电话：", "开户银行：", "银行账户：" };
        const char* keys[] = { "companyName", "taxpayerNo", "regAddress", "regTel", "bankName", "bankAccount" };
        // Keeps the row inside the six captions and keys, which must stay in the same order. These
        // values are only displayed; saveParams doesn't send them.
        if (row < 0 || row > 5)
            break;
        labelIn(
            content, CGRectMake(15, 0, 105, presaleRowHeight), captions[row], UIFont::systemFontOfSize(15), grey(51));
        labelIn(content, CGRectMake(120, 0, width - 135, presaleRowHeight),
            JsonField::plainDescription(invoiceInfo.value("vatInvoice", Json::object()), keys[row]),
            UIFont::systemFontOfSize(13), grey(102));
        break;
    }
    case sectionMailing: {
        const char* captions[] = { "收件人姓名：", "收件人电话：", "发票邮寄地址：" };
        if (row < 0 || row > 2)
            break;
        labelIn(
            content, CGRectMake(15, 0, 105, presaleRowHeight), captions[row], UIFont::systemFontOfSize(15), grey(51));
        // The placeholders mirror saveParams: name and phone may be left empty, and only the
        // address is demanded.
        if (row == 0)
            rowField(content, presaleMailName, "非必填项，可以为空", shouJianRenXingMingStr);
        else if (row == 1)
            rowField(content, presaleMailPhone, "非必填项，可以为空", shouJianRenDianHuaStr);
        else
            rowField(content, presaleMailAddress, "必填项，不可以为空", shouJianRenDiZhiStr);
        break;
    }
    case sectionContent:
        if (isOnlyShopInvoice) {
            labelIn(content, CGRectMake(15, 0, width - 30, presaleRowHeight), "由店铺决定，发票由店铺开具并寄出。",
                UIFont::systemFontOfSize(15), grey(51));
        } else if (row >= 0 && static_cast<size_t>(row) < puTongFaPiaoNeiRongArray.size()) {
            labelIn(content, CGRectMake(15, 0, 100, presaleRowHeight),
                JsonField::plainDescription(puTongFaPiaoNeiRongArray[static_cast<size_t>(row)], "invoiceClassName"),
                UIFont::systemFontOfSize(15), grey(51));
            auto dropDown = UIButton::buttonWithType(UIButtonType::Custom);
            dropDown->setFrame(CGRectMake(120, 6, 182, 34));
            // The 30-point left and 10-point top caps keep the edges of the image unscaled when it
            // fills the button.
            if (auto image = UIImage::imageNamed("bg_combox_182_34"))
                dropDown->setBackgroundImage(image->stretchableImageWithLeftCapWidth(30, 10), UIControlState::Normal);
            dropDown->setTitle(
                JsonField::plainDescription(curPuTongFaPiaoNeiRongMArray[static_cast<size_t>(row)], "contextTypeName"),
                UIControlState::Normal);
            dropDown->setTitleColor(grey(51), UIControlState::Normal);
            // Carries the class index, which is all the tap handler has to tell the drop-downs
            // apart.
            dropDown->tag = row;
            dropDown->addTarget(
                self<TLFaPiaoXinXiVC>(), &TLFaPiaoXinXiVC::contentDropDown, UIControlEvents::TouchUpInside);
            content.addSubview(dropDown);
        }
        break;
    case sectionVATContent:
        // There is nothing to choose here: the first VAT content is shown as selected, or a blank
        // title when the list is empty, and saveParams sends no content for a VAT invoice.
        if (isOnlyShopInvoice)
            labelIn(content, CGRectMake(15, 0, width - 30, presaleRowHeight), "由店铺决定，发票由店铺开具并寄出。",
                UIFont::systemFontOfSize(15), grey(51));
        else
            choiceRow(zengZhiShuiFaPiaoNeiRongArray.empty()
                    ? std::string()
                    : JsonField::plainDescription(zengZhiShuiFaPiaoNeiRongArray[0], "contextTypeName"),
                true);
        break;
    default:
        break;
    }
    return cell;
}

void TLFaPiaoXinXiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    chooseRow(indexPath.section(), indexPath.row());
}

// Changes the fields for a tapped row and then rebuilds the table from them. Taps in sections
// without choices leave before the reload, so they don't rebuild the text fields.
void TLFaPiaoXinXiVC::chooseRow(long section, long row)
{
    if (section == sectionNeed) {
        if (row == 0) {
            // The type is left alone, as the statement, the sections and saveParams all test
            // isNeedFaPiao before it.
            isNeedFaPiao = false;
        } else if (row == 1) {
            isNeedFaPiao = true;
            // 2 means no invoice and can't be the type of a wanted one, so it becomes the ordinary
            // invoice. With a last type of 1, the VAT invoice comes back instead.
            if (lastSaveInvoiceType == 2)
                lastSaveInvoiceType = 0;
            selectedInvoiceType = lastSaveInvoiceType;
        }
        updateStatement();
    } else if (section == sectionType) {
        // The electronic and paper rows belong to the ordinary invoice, so tapping either also
        // selects type 0. Row 0 itself keeps the earlier electronic or paper choice.
        if (row == 0 || row == 1 || row == 2) {
            selectedInvoiceType = lastSaveInvoiceType = 0;
            if (row == 1) {
                isCheckedElecInvoice = 2;
                // The company row disappears for an electronic invoice; a title type left at 1
                // would make saveParams ask for a company title that has no field.
                curPuTongFaPiaoTaiTouType = 0;
            } else if (row == 2) {
                isCheckedElecInvoice = 1;
            }
        } else if (row == 3) {
            selectedInvoiceType = lastSaveInvoiceType = 1;
        }
        updateStatement();
    } else if (section == sectionTitle) {
        if (!(isNeedFaPiao && selectedInvoiceType == 0))
            return;
        curPuTongFaPiaoTaiTouType = row;
    } else {
        return;
    }
    reload();
}

void TLFaPiaoXinXiVC::showContentPicker(long classIndex)
{
    if (classIndex < 0 || static_cast<size_t>(classIndex) >= puTongFaPiaoNeiRongArray.size())
        return;
    // Ends editing first, so that the field in use stores its text before pickerFinished reloads
    // the table and makes the fields anew.
    view()->endEditing(true);
    // The picker's result carries only the chosen text, so the class it belongs to is remembered
    // here until the picker finishes or is cancelled.
    curPuTongFaPiaoNeiRongType = classIndex;
    std::vector<std::string> names;
    if (auto* choices = list(puTongFaPiaoNeiRongArray[static_cast<size_t>(classIndex)], "contextTypes")) {
        for (auto& choice : *choices)
            names.push_back(JsonField::plainDescription(choice, "contextTypeName"));
    }
    auto window = UIApplication::sharedApplication()->keyWindow();
    pickerView = std::make_shared<CustomPickerView>();
    pickerView->initWithFrame(window ? window->bounds() : view()->bounds());
    pickerView->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFaPiaoXinXiVC>()));
    pickerView->setDataList({ names });
    // Without a key window the screen's own view holds the picker, which was sized to match above.
    if (window)
        ScreenCover::showOnKeyWindow(self(), pickerView);
    else
        view()->addSubview(pickerView);
}

void TLFaPiaoXinXiVC::pickerFinished(CustomPickerView& picker)
{
    auto index = curPuTongFaPiaoNeiRongType;
    // Cleared before the checks, so that no way out of this method leaves a class pending.
    curPuTongFaPiaoNeiRongType = -1;
    picker.removeFromSuperview();
    if (index < 0 || static_cast<size_t>(index) >= puTongFaPiaoNeiRongArray.size() || picker.selectedValue.empty())
        return;
    auto chosenName = picker.selectedValue[0];
    Json chosen;
    if (auto* choices = list(puTongFaPiaoNeiRongArray[static_cast<size_t>(index)], "contextTypes")) {
        for (auto& choice : *choices) {
            // The picker returns names, so the id is looked up by name among the choices of the
            // class. If two choices share a name, the last one's id is taken.
            if (JsonField::plainDescription(choice, "contextTypeName") == chosenName)
                chosen = { { "contextTypeId", JsonField::plainDescription(choice, "contextTypeId") },
                    { "contextTypeName", chosenName } };
        }
    }
    // Without a match the value stays null and the earlier choice for the class is kept.
    if (chosen.is_object())
        curPuTongFaPiaoNeiRongMArray[static_cast<size_t>(index)] = chosen;
    reload();
}

void TLFaPiaoXinXiVC::pickerCancled(CustomPickerView& picker)
{
    curPuTongFaPiaoNeiRongType = -1;
    picker.removeFromSuperview();
}

std::optional<bool> TLFaPiaoXinXiVC::textField(UITextField& field, NSRange range, const std::string& inserted)
{
    // Only the inserted piece is tested while typing; saveParams checks the complete title again
    // with invoiceTitleFault.
    if (field.tag == presalePersonalTitle || field.tag == presaleCompanyTitle)
        return TLBCheckRule::isInvoiceTitleText(inserted);
    if (!presaleIsPhoneField(field.tag))
        return true;
    return MobileNumberInput::shouldChangeCharacters(field, range, inserted);
}

std::optional<bool> TLFaPiaoXinXiVC::textFieldShouldReturn(UITextField& field)
{
    // Giving up focus ends editing, which makes textFieldDidEndEditing store the text.
    field.resignFirstResponder();
    return true;
}

// The only way typed text reaches the fields that saveParams reads. An emptied field clears its
// string, except a masked one: a stored "138****1234" was shown empty, so leaving it empty keeps
// "138****1234".
void TLFaPiaoXinXiVC::textFieldDidEndEditing(UITextField& field)
{
    std::string* stored = nullptr;
    switch (field.tag) {
    case presalePersonalTitle:
        stored = &geRenFaPiaoTaiTouStr;
        break;
    case presaleCompanyTitle:
        stored = &gongSiFaPiaoTaiTouStr;
        break;
    case presaleRecipientMobile:
        stored = &shouPiaoRenDianHuaStr;
        break;
    case presaleMailName:
        stored = &shouJianRenXingMingStr;
        break;
    case presaleMailPhone:
        stored = &shouJianRenDianHuaStr;
        break;
    case presaleMailAddress:
        stored = &shouJianRenDiZhiStr;
        break;
    default:
        return;
    }
    // A masked value shown empty and left empty stays as it was given.
    if (field.text().empty() && stored->find(presaleMasked) != std::string::npos)
        return;
    *stored = field.text();
}

void TLFaPiaoXinXiVC::showElecInvoiceTip(UIControl& sender)
{
    view()->endEditing(true);
    // The link's place in the screen's view, not in its cell, because the bubble is a child of
    // that view and the table may have been scrolled.
    auto top = sender.convertPointToView(CGPointMake(0, 0), view());
    auto viewHeight = view()->bounds().size.height;
    // The bubble covers the strip from 40 to 190 points below the link's top, so it opens at once
    // only with enough height left. Otherwise the type section is scrolled to the top first.
    if (viewHeight - top.y > bubbleRoom) {
        openTip(top.x, top.y);
        return;
    }
    sbTableView->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(0, sectionType), UITableViewScrollPosition::Top, true);
    WeakRef<TLFaPiaoXinXiVC> weakSelf = self<TLFaPiaoXinXiVC>();
    // Waits for the animated scroll before measuring. The weak reference lets the screen go away
    // meanwhile, in which case nothing opens.
    DispatchQueue::main()->after(0.3, [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->elecInvoiceLink)
            return;
        // Measured again because the scroll moved the link, and through the member because the row
        // may have been rebuilt with a new button.
        auto moved = strongSelf->elecInvoiceLink->convertPointToView(CGPointMake(0, 0), strongSelf->view());
        strongSelf->openTip(moved.x, moved.y);
    });
}

void TLFaPiaoXinXiVC::openTip(double linkLeft, double linkTop)
{
    auto bounds = view()->bounds();
    // The cover and its bubble are built on first use and kept; later calls only move the bubble
    // and show them again. The clear cover spans the whole view, so the table below gets no
    // touches while the tip is open.
    if (!tipView) {
        tipView = std::make_shared<UIView>();
        tipView->initWithFrame(bounds);
        tipView->setBackgroundColor(UIColor::clearColor());
        tipBubble = std::make_shared<UIView>();
        tipBubble->initWithFrame(CGRectMake(0, 0, 262, 150));
        auto image = imageIn(*tipBubble, CGRectMake(0, 0, 262, 150), "bj_tishi");
        // The side caps of 131 add up to the bubble's 262 points, so the picture isn't stretched
        // in width, only in height between the 20-point caps.
        if (auto picture = UIImage::imageNamed("bj_tishi"))
            image->setImage(picture->resizableImageWithCapInsets(UIEdgeInsetsMake(20, 131, 20, 131)));
        auto note = labelIn(*tipBubble, CGRectMake(15, 15, 232, 80),
            "电子发票：是指在购销商品、提供或者接受服务以及从事其他经营活动中，开具、收取的以电子方式储存的收付款凭证。"
            "与传统纸质发票具有同等法律效力。",
            UIFont::systemFontOfSize(14), UIColor::whiteColor());
        note->numberOfLines = 0;
        auto done = UIButton::buttonWithType(UIButtonType::Custom);
        done->setFrame(CGRectMake(91, 105, 80, 30));
        done->setTitle("我知道了", UIControlState::Normal);
        done->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        done->setTitleColor(UIColor::lightGrayColor(), UIControlState::Highlighted);
        if (auto label = done->titleLabel())
            label->setFont(UIFont::systemFontOfSize(14));
        done->layer()->borderColor = UIColor::whiteColor();
        done->layer()->borderWidth = 1;
        done->layer()->cornerRadius = 2;
        done->addTarget(self<TLFaPiaoXinXiVC>(), &TLFaPiaoXinXiVC::closeElecInvoiceTip, UIControlEvents::TouchUpInside);
        tipBubble->addSubview(done);
        tipView->addSubview(tipBubble);
        view()->addSubview(tipView);
    }
    // Keeps the 262-point bubble 10 points inside the right edge: on a 320-point view the limit is
    // 48, so a link at x 145 gives 48 and the bubble ends at 310.
    auto left = std::min(linkLeft, bounds.size.width - 10 - 262);
    tipBubble->setFrame(CGRectMake(left, linkTop + 40, 262, 150));
    tipView->setHidden(false);
    tipBubble->setAlpha(0);
    // The animation holds the bubble itself, not the screen.
    auto bubble = tipBubble;
    UIView::animateWithDuration(1, [bubble] { bubble->setAlpha(1); });
}

void TLFaPiaoXinXiVC::closeElecInvoiceTip(UIControl&)
{
    auto bubble = tipBubble;
    auto cover = tipView;
    // The cover is hidden only after the fade has ended, as hiding it at once would cut the fade
    // off. It stays in the view for openTip to show again.
    UIView::animateWithDuration(
        1, [bubble] { bubble->setAlpha(0); }, [cover](bool) { cover->setHidden(true); });
}

// Collects only what belongs to the chosen type. An empty result means that a check failed and its
// toast has been shown, so the caller must stop without saving or closing.
std::optional<Json> TLFaPiaoXinXiVC::saveParams()
{
    Json params = Json::object();
    if (!isNeedFaPiao) {
        params["invoiceType"] = "2";
        return params;
    }
    params["invoiceType"] = std::to_string(selectedInvoiceType);
    if (selectedInvoiceType == 1) {
        // The trimmed copies are what is checked and sent, so an address of spaces counts as
        // missing. Name and phone are left out when empty instead of being sent blank.
        auto name = presaleTrimmed(shouJianRenXingMingStr);
        auto phone = presaleTrimmed(shouJianRenDianHuaStr);
        auto address = presaleTrimmed(shouJianRenDiZhiStr);
        if (address.empty()) {
            showToastWithMessage(std::string("请输入发票邮寄地址"));
            return std::nullopt;
        }
        if (!name.empty())
            params["shippingName"] = name;
        if (!phone.empty())
            params["shippingPhone"] = phone;
        params["shippingAddress"] = address;
    } else if (selectedInvoiceType == 0) {
        params["invoiceTitleType"] = std::to_string(curPuTongFaPiaoTaiTouType);
        if (isSupportElecInvoice)
            params["elecInvoiceType"] = std::to_string(isCheckedElecInvoice);
        std::string title;
        // A company title comes from its field; a personal one is the fixed "个人" for an electronic
        // invoice and the typed text for a paper one.
        if (curPuTongFaPiaoTaiTouType == 1)
            title = presaleTrimmed(gongSiFaPiaoTaiTouStr);
        else
            title = isElectronic() ? std::string("个人") : presaleTrimmed(geRenFaPiaoTaiTouStr);
        if (title.empty()) {
            showToastWithMessage(std::string("请输入发票抬头"));
            return std::nullopt;
        }
        if (auto fault = TLBCheckRule::invoiceTitleFault(title)) {
            showToastWithMessage(*fault);
            return std::nullopt;
        }
        params["invoiceTitle"] = title;
        // Only an electronic invoice needs the recipient's mobile number, the field for which
        // shows under the same condition.
        if (isElectronic()) {
            auto mobile = presaleTrimmed(shouPiaoRenDianHuaStr);
            if (!TLBCheckRule::tlCheckMobileNumber(mobile)) {
                showToastWithMessage(std::string("请输入正确的手机格式"));
                return std::nullopt;
            }
            params["elecMobile"] = mobile;
        }
        Json contents = Json::array();
        // One entry per class, pairing its id with the choice at the same index; this relies on
        // both arrays having the same length and order.
        for (size_t index = 0; index < puTongFaPiaoNeiRongArray.size(); ++index) {
            contents.push_back(
                { { "invoiceClassId", JsonField::plainDescription(puTongFaPiaoNeiRongArray[index], "invoiceClassId") },
                    { "contextTypeId",
                        JsonField::plainDescription(curPuTongFaPiaoNeiRongMArray[index], "contextTypeId") } });
        }
        params["invoiceContentArray"] = contents;
    }
    return params;
}

void TLFaPiaoXinXiVC::btnBackClick(UIControl&)
{
    // Must come before saveParams: the field still being edited stores its text only when editing
    // ends, and the last input would otherwise be missing from the save.
    view()->endEditing(true);
    auto params = saveParams();
    if (!params)
        return;
    // The screen stays open until the reply, so the button can be tapped again; the earlier save
    // is then dropped in favour of the new one.
    if (requestSave_)
        requestSave_->cancelRequest();
    requestSave_ = std::make_shared<TLFSaveUnionInvoiceRequest>();
    auto request = requestSave_;
    // The same parameters go to the presale or the ordinary checkout, depending on how the screen
    // was opened.
    auto url = TLComUtilReqURL::getDefaultUrl()
        + (isFromYuShouTianXieDingDan ? "/mobile/presell/checkout/saveUnionInvoice.jsp"
                                      : "/mobile/order/checkout/saveUnionInvoice.jsp");
    // The screen keeps the request: the replies hold the screen weakly.
    auto weakScreen = weakSelf<TLFaPiaoXinXiVC>();
    // Shared by both replies. It does nothing when the screen is gone or no longer has a
    // navigation controller.
    auto close = [weakScreen] {
        auto screen = weakScreen.lock();
        if (auto navigation = screen ? screen->navigationController() : nullptr)
            navigation->popViewControllerAnimated(true);
    };
    request->reqWithViewParamsUrl(
        view(), *params, url,
        [weakScreen, close](TLBaseDataRequest&) {
            // The strong reference keeps the screen alive through the toast and the close. If it
            // is already gone, the page state isn't sent either.
            auto protectedSelf = weakScreen.lock();
            if (!protectedSelf)
                return;
            std::make_shared<TLSC_MaiMa>()->sendState(
                {
                    { "pageName", "购物流程:普通:填写订单:发票信息" },
                    { "channel", "购物流程" },
                    { "prop1", "购物流程:普通流程" },
                    { "prop2", "购物流程:填写订单:发票信息" },
                    { "prop3", "购物流程:普通流程:填写订单:发票信息" },
                    { "prop4", "购物流程" },
                    { "prop6", "填写订单页" },
                    { "prop27", "填写订单" },
                },
                2);
            protectedSelf->showToastWithMessage(std::string("保存成功"));
            close();
        },
        // The fill order keeps the invoice it had; the screen closes all the same.
        [close](TLBaseDataRequest&) { close(); });
}
