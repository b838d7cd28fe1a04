/*
 * Checks the two table cells that show delivery addresses: the plain row for choosing an address
 * and the card with default, edit and delete buttons. Small builders create a cell at a width of
 * 320 points and fill it from JSON, directly for the row and through a record for the card. The
 * tests then read texts, frames and button states, or tap through the UI driver. Expected sizes
 * are worked out from font metrics, so a change of font or margin changes the numbers here.
 */
#include "src/checkout/consignee/TLAddressListCell.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiCell.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/ui/controls/JustTouchButton.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

const Json rowAddress = Json::parse(R"({"name":"张三","mobile":"138****5678","phone":"010-1234","provinceName":"北京",
    "cityName":"北京市","districtName":"朝阳区","townName":"建外街道","address":"建国路1号","isDefault":"false"})");

// Sizes and lays out the cell before the address goes in, so that the frames compared by the tests
// belong to a row of known width.
Ref<TLAddressListCell> addressRow(const Json& address, double height = 100)
{
    auto cell = std::make_shared<TLAddressListCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "Cell");
    cell->setFrame(CGRect { 0, 0, 320, height });
    cell->layoutIfNeeded();
    cell->setAddressDict(address);
    return cell;
}

// The default badge lies over the start of the address, so the text is pushed clear of it with
// spaces. Eight would give 26 points, short of the 28.5 needed; nine give 29.25.
TEST(TLAddressListCellTest, AddressTextRunsTheLevelsTogetherAndADefaultOneStartsWithTheBadgesSpaces)
{
    // A space of the 13-point font is 3.25 points: nine cover 28.5.
    EXPECT_EQ(TLAddressListCell::getDefaultAddressString("路"), std::string(9, ' ') + "路");
    auto withoutTown = rowAddress;
    withoutTown.erase("townName");
    EXPECT_EQ(TLAddressListCell::getAddressString(withoutTown), "北京北京市朝阳区建国路1号");
    // The store's "暂不选择" of a town names no place, wherever an address is read.
    auto noTownChosen = withoutTown;
    noTownChosen["townId"] = "#110105";
    noTownChosen["townName"] = "暂不选择";
    EXPECT_EQ(TLAddressListCell::getAddressString(noTownChosen), "北京北京市朝阳区建国路1号");
    EXPECT_EQ(TLFPPTXDDAddressCell::joinedAddress(noTownChosen), "北京北京市朝阳区建国路1号");
    struct Case {
        Json isDefault;
        bool marked;
    };
    for (auto& [isDefault, marked] :
        std::vector<Case> { { "true", true }, { "1", true }, { "Y", true }, { " +007", true }, { true, true },
            { "false", false }, { "0", false }, { "", false }, { nullptr, false } }) {
        // The leading space is what reveals the mark, as an unmarked address starts with its
        // province. The flag is read loosely: in " +007" the space, the sign and the zeros are
        // passed over and the 7 counts as true.
        auto address = rowAddress;
        address["isDefault"] = isDefault;
        EXPECT_EQ(TLAddressListCell::getAddressString(address).starts_with(' '), marked) << isDefault.dump();
    }
}

// One line of 16 points gives 78. Sixteen characters take 208 of the 210 points and a seventeenth
// would need 221, so twenty make two lines and a height of 94.
TEST(TLAddressListCellTest, RowHeightIsTheWrappedAddressPlus62)
{
    Json shortAddress { { "provinceName", "北京" }, { "address", "1号" } };
    EXPECT_EQ(TLAddressListCell::getAddressCellHeight(shortAddress), 16 + 62);
    // 210 points hold 16 characters of 13 points; 20 wrap to a second line.
    Json longAddress { { "address", std::string("建国路建国路建国路建国路建国路建国路建国") } };
    EXPECT_EQ(TLAddressListCell::getAddressCellHeight(longAddress), 2 * 16 + 62);
}

TEST(TLAddressListCellTest, LongNamesAreCutAndThePhoneFollowsTenPointsAfter)
{
    auto address = rowAddress;
    address["name"] = "欧阳诸葛司马长名字";
    auto cell = addressRow(address);
    // "占位字符串" is 75 points of the 135 the name takes: 9 × 75 / 135 = 5 characters stay.
    EXPECT_EQ(cell->labName->text(), "欧阳诸葛司...");
    auto name = cell->labName->frame();
    EXPECT_DOUBLE_EQ(cell->labPhone->frame().origin.x, name.origin.x + name.size.width + 10);
    EXPECT_EQ(addressRow(rowAddress)->labName->text(), "张三") << "a short name stays whole";
}

// The mask replaces the fourth to seventh characters and keeps the rest. In "010-12345678" that
// covers "-123" and leaves "45678", so a landline's hyphen disappears with it.
TEST(TLAddressListCellTest, PhoneFallsBackFromAnEmptyOrNullMobile)
{
    struct Case {
        Json mobile;
        Json phone;
        std::string shown;
    };
    // The number the server sends is shown masked, the landline as the mobile.
    for (auto& [mobile, phone, shown] :
        std::vector<Case> { { "13812345678", "010-12345678", "138****5678" }, { "", "010-12345678", "010****45678" },
            { nullptr, "010-12345678", "010****45678" }, { "", nullptr, "" } }) {
        auto address = rowAddress;
        address["mobile"] = mobile;
        address["phone"] = phone;
        EXPECT_EQ(addressRow(address)->labPhone->text(), shown) << mobile.dump() << phone.dump();
    }
}

TEST(TLAddressListCellTest, TheBadgeShowsForTheDefaultAndHidesAgainInAReusedCell)
{
    auto address = rowAddress;
    address["isDefault"] = "true";
    auto cell = addressRow(address);
    ASSERT_TRUE(cell->labDefault);
    EXPECT_FALSE(cell->labDefault->isHidden());
    EXPECT_EQ(cell->labDefault->frame().origin.x, cell->labAddress->frame().origin.x);
    EXPECT_EQ(cell->labDefault->frame().origin.y, cell->labAddress->frame().origin.y + 1);
    // The same cell takes a non-default address, as happens when the table reuses it; the badge
    // already created must be hidden again.
    cell->setAddressDict(rowAddress);
    EXPECT_TRUE(cell->labDefault->isHidden());
}

TEST(TLAddressListCellTest, TheTwoPartsReportTheirTapsAndTheMarkFollowsTheState)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRect { 0, 0, 320, 568 });
    window->makeKeyAndVisible();
    auto cell = addressRow(rowAddress);
    window->addSubview(cell);
    int selected = 0;
    int edited = 0;
    cell->selectedAddress = [&] { ++selected; };
    cell->editAddress = [&] { ++edited; };
    ASSERT_TRUE(UIDriver::tap(cell->btnLeft));
    ASSERT_TRUE(UIDriver::tap(cell->btnEdit));
    Clock::advance(1);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(edited, 1);
    // The row is 100 points high, and the left part takes 98 of them.
    EXPECT_EQ(cell->btnLeft->frame().size.height, 98) << "the parts follow the row's height";
    cell->setIsSelected(true);
    ASSERT_TRUE(cell->imgvSelect->image());
    EXPECT_EQ(cell->imgvSelect->image()->name(), "red_round");
    cell->setIsShowSelectBtn(false);
    EXPECT_TRUE(cell->imgvSelect->isHidden());
}

// Notes the tag and section of each report, in order, so a test can compare the whole sequence at
// once.
class RecordingCardDelegate : public TLDShouHuoDiZhiDelegate {
public:
    void tldOpShouHuoDiZhiDelegate(const Ref<UIButton>& button, long section) override
    {
        heard.emplace_back(button->tag, section);
    }
    std::vector<std::pair<long, long>> heard;
};

Ref<TLMMTShouHuoDiZhiListModel> cardRecord(const Json& changes = Json::object())
{
    auto fields = Json::parse(R"({"name":"张三","mobile":"138****5678","phone":"010-1234","provinceName":"北京",
        "cityName":"北京市","districtName":"朝阳区","address":"建国路1号","isDefault":"true","id":"1"})");
    // Changes overwrite fields of the same name and leave the others, so a test names just what it
    // varies.
    fields.update(changes);
    auto record = std::make_shared<TLMMTShouHuoDiZhiListModel>();
    record->toSelf(fields);
    return record;
}

// Uses the cell's own height, so the buttons lie where they do in the list.
Ref<TLFShouHuoDiZhiCell> card(const Ref<TLMMTShouHuoDiZhiListModel>& record)
{
    auto cell = std::make_shared<TLFShouHuoDiZhiCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFShouHuoDiZhiCell");
    cell->setFrame(CGRect { 0, 0, 320, TLFShouHuoDiZhiCell::getShouHuoDiZhiHeight() });
    cell->setModel(record);
    return cell;
}

TEST(TLFShouHuoDiZhiCellTest, EveryCardIsEquallyHighAndOnlyTrueMarksTheDefault)
{
    // 18 (15-point line) + 15 + 11 + 2 × 16 (13-point lines) + 14 + 35.
    EXPECT_EQ(TLFShouHuoDiZhiCell::getShouHuoDiZhiHeight(), 125);
    EXPECT_TRUE(card(cardRecord())->btnMoRen->isSelected());
    // Unlike the row above, which also accepts "1" and "Y", the card compares the flag exactly:
    // even "TRUE" does not select the button.
    for (auto flag : { "1", "Y", "", "TRUE" })
        EXPECT_FALSE(card(cardRecord({ { "isDefault", flag } }))->btnMoRen->isSelected()) << flag;
}

TEST(TLFShouHuoDiZhiCellTest, NameAndTelephoneLayout)
{
    auto empty = card(cardRecord({ { "name", "" } }));
    EXPECT_EQ(empty->labName->frame().size.width, 0);
    EXPECT_EQ(empty->labTel->frame().origin.x, 35);
    // The name has thirteen characters of 15 points. Half the screen is 160 points, so ten fit
    // with 150 and an eleventh would need 165.
    auto longName = card(cardRecord({ { "name", "欧阳诸葛司马长名字很长很长" } }));
    EXPECT_EQ(longName->labName->frame().size.width, 150) << "the ten characters that fit in half the screen";

    auto reused = card(cardRecord());
    EXPECT_EQ(reused->labTel->text(), "138****5678");
    // One cell is refilled twice, to show that no number is left over from the previous record.
    // "010-1234" loses its fourth to seventh characters and shows as "010****4".
    reused->setModel(cardRecord({ { "mobile", "" } }));
    EXPECT_EQ(reused->labTel->text(), "010****4");
    reused->setModel(cardRecord({ { "mobile", "" }, { "phone", "" } }));
    EXPECT_EQ(reused->labTel->text(), "");
    EXPECT_EQ(reused->labAddress->numberOfLines, 2);
}

TEST(TLFShouHuoDiZhiCellTest, ButtonsReportTheirTagAndTheCardsSection)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRect { 0, 0, 320, 568 });
    window->makeKeyAndVisible();
    auto cell = card(cardRecord());
    // The section, 3, identifies the card in the reports; the row is 0 and is not passed on.
    cell->setIndexPath(NSIndexPath::indexPathForRow(0, 3));
    auto delegate = std::make_shared<RecordingCardDelegate>();
    cell->delegateShou = delegate;
    window->addSubview(cell);
    ASSERT_TRUE(UIDriver::tap(cell->btnMoRen));
    ASSERT_TRUE(UIDriver::tap(cell->btnEdit));
    ASSERT_TRUE(UIDriver::tap(cell->btnDelete));
    // The tags tell the buttons apart: 1111 is default, 1112 edit and 1113 delete.
    EXPECT_EQ(delegate->heard, (std::vector<std::pair<long, long>> { { 1111, 3 }, { 1112, 3 }, { 1113, 3 } }));
    // The record is the default one, so the button was selected before the tap; a cell that
    // toggled it by itself would fail here.
    EXPECT_TRUE(cell->btnMoRen->isSelected()) << "the list, not the tap, sets the default button";
}

}
