// The rows of an air-ticket order's detail: passengers with masked certificate numbers and their ticket numbers,
// the voucher delivery, and the plain rows.

#include "src/airtickets/orders/TLFJPOrderDetailModel.h"
#include "src/airtickets/orders/TLFJPOrderDetailRows.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Cells are made in two steps, construction and then initWithStyle. The tests here take their
// cells from this helper so that neither step is left out.
template <class Cell> Ref<Cell> makeCell()
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    return cell;
}

// The lines the list label shows, as "title content".
std::vector<std::string> lines(const TLLsitLabel& list)
{
    std::vector<std::string> shown;
    // Titles and contents are two parallel arrays paired by index. The loop ends at the shorter
    // one, so a label without a partner is left out instead of being read past the end.
    for (size_t index = 0; index < list.leftLabelArray.size() && index < list.rightLabelArray.size(); ++index)
        shown.push_back(list.leftLabelArray[index]->text() + " " + list.rightLabelArray[index]->text());
    return shown;
}

}

TEST(AirOrderDetailRowsTest, CertificateNumbersAreMaskedAsEverywhereElse)
{
    // The first three and last four characters stay, with one star for each character between: 18
    // characters give 3 + 11 + 4, eight give 3 + 1 + 4. Two characters become two stars and an
    // empty number stays empty.
    struct Case {
        int certType;
        const char* number;
        const char* shown;
    } cases[] = { { 1, "110101198001011234", "110***********1234" }, { 2, "E12345678", "E12**5678" },
        { 4, "H1234567", "H12*4567" }, { 3, "12345678", "123*5678" }, { 1, "12", "**" }, { 1, "", "" },
        { 7, "1234567890", "123***7890" }, { 9, "AB", "**" } };
    TLFJPOrderDetailPeopleInfoModel passenger;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.number);
        passenger.certType = row.certType;
        passenger.certNum = row.number;
        EXPECT_EQ(TLFJPOrderDetailPeopleInfoCell::getCertEncrypt(passenger), row.shown);
    }
}

TEST(AirOrderDetailRowsTest, PassengerLinesCarryTicketNumbersAndInsurance)
{
    auto cell = makeCell<TLFJPOrderDetailPeopleInfoCell>();
    auto passenger = std::make_shared<TLFJPOrderDetailPeopleInfoModel>();
    // Ticket numbers get their titles by position in the array: the first is the outbound ticket,
    // the second the return.
    passenger->toSelf({ { "certName", "张三" }, { "certType", 1 }, { "certNum", "110101198001011234" },
        { "insuranceCount", 2 }, { "tickets", { "999-1234567890", "999-1234567891" } } });
    cell->setPeopleInfo(passenger);
    EXPECT_EQ(lines(*cell->listLab),
        (std::vector<std::string> { "姓       名: 张三", "证件类型: 身份证", "证件号码: 110***********1234",
            "去程票号: 999-1234567890", "返程票号: 999-1234567891", "保       险: 已购买2份" }));

    // The same cell is filled again, so lines left over from the first passenger would show up
    // here. Without a number the certificate lines go, an empty ticket list gives no ticket line,
    // and an absent insuranceCount reads as not insured.
    auto uninsured = std::make_shared<TLFJPOrderDetailPeopleInfoModel>();
    uninsured->toSelf({ { "certName", "李四" }, { "certType", 8 }, { "tickets", Json::array() } });
    cell->setPeopleInfo(uninsured);
    EXPECT_EQ(lines(*cell->listLab), (std::vector<std::string> { "姓       名: 李四", "保       险: 未购买" }));
}

TEST(AirOrderDetailRowsTest, VoucherRowsByDeliveryKind)
{
    auto cell = makeCell<TLFJPOrderDetailBaoXiaoInfoCell>();
    auto counter = std::make_shared<TLFJPOrderDetailBaoXiaoInfoModel>();
    // Kind 4 shows its kind alone, even when a name comes with it.
    counter->toSelf({ { "deliver", 4 }, { "name", "张三" } });
    cell->setBaoXiaoInfo(counter);
    EXPECT_EQ(lines(*cell->listLab), (std::vector<std::string> { "邮寄类型: 机场自取" }));

    auto post = std::make_shared<TLFJPOrderDetailBaoXiaoInfoModel>();
    post->toSelf({ { "deliver", 3 }, { "detail", "北京市朝阳区建国路1号" }, { "postCode", "100022" } });
    cell->setBaoXiaoInfo(post);
    EXPECT_EQ(
        lines(*cell->listLab), (std::vector<std::string> { "邮寄类型: 邮寄", "邮寄地址: \n\n北京市朝阳区建国路1号" }));
}

TEST(AirOrderDetailRowsTest, APlainRowWithoutInfoLeavesItEmpty)
{
    auto cell = makeCell<TLFJPOrderDetailSimpleCell>();
    cell->setCellDict({ { "title", "订单号:JP00000001" }, { "info", "未付款" } });
    // The cell already holds the info of the row before. Setting a dictionary without that key has
    // to clear the text, or a reused cell would keep showing it.
    cell->setCellDict({ { "title", "登机人信息" } });
    EXPECT_EQ(cell->firstLab->text(), "登机人信息");
    EXPECT_EQ(cell->secondLab->text(), "");
    EXPECT_TRUE(cell->accessoryImgV->isHidden());
}
