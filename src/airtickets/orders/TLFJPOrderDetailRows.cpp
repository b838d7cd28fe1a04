/*
 * Supplies the text rows of the order detail: passenger, voucher and a plain title-and-value row.
 * The passenger and voucher cells share one label list, which they create at initialisation and
 * refill from parallel title and content arrays whenever a different model arrives. The plain row
 * reads its two texts from a JSON dictionary and leaves its arrow to the owning screen.
 * Certificate and phone numbers pass through the mask helpers before they reach a label.
 */
#include "src/airtickets/orders/TLFJPOrderDetailRows.h"

#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

TULO_REGISTER_CLASS(TLFJPOrderDetailPeopleInfoCell)
TULO_REGISTER_CLASS(TLFJPOrderDetailBaoXiaoInfoCell)
TULO_REGISTER_CLASS(TLFJPOrderDetailSimpleCell)

namespace {

// The common look of the passenger and voucher lists: grey titles, dark contents, and no line
// limit so that long addresses wrap. The 30 taken off the width and the title column of 60 are
// what the screen's voucher measurement subtracts as 90, so they have to change together.
Ref<TLLsitLabel> detailList(const UITableViewCell& cell)
{
    auto list = std::make_shared<TLLsitLabel>();
    list->initWithFrame(CGRectMake(15, 10, ControlStyle::screenWidth() - 30, cell.frame().size.height));
    list->titleFont = UIFont::systemFontOfSize(14);
    list->titleColor = ControlStyle::rgbColor(153, 153, 153);
    list->contentFont = UIFont::systemFontOfSize(14);
    list->contentColor = ControlStyle::rgbColor(51, 51, 51);
    list->numberOfLines = 0;
    list->leftMInWidth = 60;
    return list;
}

// Titles and contents are matched by index and need equal lengths. The labels are built last, once
// both arrays are in place.
void showList(TLLsitLabel& list, std::vector<std::string> titles, std::vector<std::string> contents)
{
    list.titleArray = std::move(titles);
    list.contentArray = std::move(contents);
    list.setLabelList();
}

}

// MARK: - Passenger

void TLFJPOrderDetailPeopleInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    this->style = 1;
    listLab = detailList(*this);
    contentView()->addSubview(listLab);
}

std::string TLFJPOrderDetailPeopleInfoCell::getCertType(std::int32_t certType)
{
    // Codes outside 1 to 7 give an empty text and are not passed on to the lookup.
    return certType >= 1 && certType <= 7 ? TLFJPDengJiRenModel::certTypeText(certType) : std::string();
}

std::string TLFJPOrderDetailPeopleInfoCell::getCertEncrypt(const TLFJPOrderDetailPeopleInfoModel& passenger)
{
    // One mask for every certificate, the one the fill order and the passenger list show: masks that keep other
    // characters of the same number would give more of it away together than either alone.
    return PersonalNumberMask::identity(passenger.certNum);
}

void TLFJPOrderDetailPeopleInfoCell::setPeopleInfo(const Ref<TLFJPOrderDetailPeopleInfoModel>& passenger)
{
    // Compares pointers, not contents: a model changed in place and set again is not redrawn,
    // while a freshly loaded one is. Null leaves the row as it stands.
    if (!passenger || passenger == peopleInfo)
        return;
    peopleInfo = passenger;
    std::vector<std::string> titles { "姓       名:", "证件类型:", "证件号码:", "保       险:" };
    // A count of 2 reads "已购买2份"; zero has its own wording.
    std::vector<std::string> contents { passenger->certName, getCertType(passenger->certType),
        getCertEncrypt(*passenger),
        passenger->insuranceCount == 0 ? std::string("未购买")
                                       : "已购买" + std::to_string(passenger->insuranceCount) + "份" };
    const auto& tickets = passenger->tickets;
    // Ticket numbers may arrive as strings or as other JSON values, which are turned into text.
    // The index is not checked here, so call it only within the size tested below.
    auto ticketText = [&](size_t index) {
        const auto& number = tickets[index];
        return number.is_string() ? number.get<std::string>() : JsonDescription::describe(number);
    };
    if (tickets.is_array() && (tickets.size() == 1 || tickets.size() == 2)) {
        // Ticket numbers go between the certificate number and the insurance. Inserting the
        // outbound one at 3 pushes the insurance to 4, and the return one at 4 pushes it to 5, so
        // two tickets make six lines. Both arrays get the same positions to stay paired.
        titles.insert(titles.begin() + 3, "去程票号:");
        contents.insert(contents.begin() + 3, ticketText(0));
        if (tickets.size() == 2) {
            titles.insert(titles.begin() + 4, "返程票号:");
            contents.insert(contents.begin() + 4, ticketText(1));
        }
    }
    showList(*listLab, std::move(titles), std::move(contents));
}

// MARK: - Voucher

void TLFJPOrderDetailBaoXiaoInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    this->style = 1;
    listLab = detailList(*this);
    contentView()->addSubview(listLab);
}

std::string TLFJPOrderDetailBaoXiaoInfoCell::getDeliverType(std::int32_t deliver)
{
    return TLFJPOrderDetailBaoXiaoInfoModel::deliverText(deliver);
}

std::string TLFJPOrderDetailBaoXiaoInfoCell::getDeliverAddress(const TLFJPOrderDetailBaoXiaoInfoModel& voucher)
{
    // The line breaks make this one content entry of at least three lines, and the phone is masked
    // for display.
    return voucher.name + "\n" + PersonalNumberMask::phone(voucher.phone) + "\n" + voucher.detail;
}

void TLFJPOrderDetailBaoXiaoInfoCell::setBaoXiaoInfo(const Ref<TLFJPOrderDetailBaoXiaoInfoModel>& voucher)
{
    // As with the passenger row, the same pointer is skipped and null changes nothing.
    if (!voucher || voucher == baoXiaoInfo)
        return;
    baoXiaoInfo = voucher;
    // Kind 4 is collection at a counter: the title changes and only the address is shown, since no
    // recipient is needed.
    bool atCounter = voucher->deliver == 4;
    showList(*listLab, { "邮寄类型:", atCounter ? "自取地址:" : "邮寄地址:" },
        { getDeliverType(voucher->deliver), atCounter ? voucher->detail : getDeliverAddress(*voucher) });
}

// MARK: - Plain row

void TLFJPOrderDetailSimpleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    this->style = 1;
    double width = ControlStyle::screenWidth();
    // The title gets about two thirds of the width. At 320, column is 194.3: the title runs from
    // 15 to 194.3, the value from 209.3 to 290, exactly where the arrow begins.
    double column = (width - 30) * 0.67;
    firstLab = TLBLabel::getWithFrame(CGRectMake(15, 12, column - 15, 20), std::string(),
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    secondLab = TLBLabel::getWithFrame(CGRectMake(column + 15, 12, (width - 30) * 0.33 - 15, 20), std::string(),
        ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(15), NSTextAlignment::Right);
    for (const auto& label : { firstLab, secondLab }) {
        label->setBackgroundColor(UIColor::clearColor());
        contentView()->addSubview(label);
    }
    accessoryImgV = std::make_shared<UIImageView>();
    accessoryImgV->initWithFrame(CGRectMake(width - 30, 12, 21, 21));
    accessoryImgV->setImage(UIImage::imageNamed("icon_charge_jiantou"));
    // Hidden until the screen decides for the row; setCellDict does not touch it.
    accessoryImgV->setHidden(true);
    contentView()->addSubview(accessoryImgV);
}

void TLFJPOrderDetailSimpleCell::setCellDict(const Json& dictionary)
{
    cellDict = dictionary;
    auto text = [&](const char* key) {
        // A dictionary that is no object, a missing key or a value that is no string all give an
        // empty text. That also clears what a reused cell showed before.
        auto value = dictionary.is_object() ? dictionary.value(key, Json()) : Json();
        return value.is_string() ? value.get<std::string>() : std::string();
    };
    firstLab->setText(text("title"));
    secondLab->setText(text("info"));
}
