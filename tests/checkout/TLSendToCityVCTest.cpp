#include "tests/checkout/AreaBackEnd.h"

#include "src/checkout/area/TLNewSendToCityCell.h"
#include "src/checkout/area/TLSendToCityCell.h"
#include "src/checkout/area/TLSendToCityModel.h"
#include "src/checkout/area/TLSendToCityVC.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Value.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"

namespace {

// Keeps the sender together with the name, so a test can check that the picker passes itself as
// the object.
class RecordingFilterDelegate : public TLBaseSubFilterVCDelegate {
public:
    void subFilterFinishWithObject(const Ref<NSObject>& object, const std::string& filterName) override
    {
        heard.emplace_back(object, filterName);
    }
    std::vector<std::pair<Ref<NSObject>, std::string>> heard;
};

class RecordingCellDelegate : public TLSendToCityCellDelegate {
public:
    void sendToCitySelectFinishWithModel(const Ref<TLSendToCityModel>& district) override
    {
        picked.push_back(district->divisionName);
    }
    std::vector<std::string> picked;
};

class TLSendToCityVCTest : public AreaBackEndTest {
protected:
    void SetUp() override
    {
        AreaBackEndTest::SetUp();
        // No parent gives two provinces, 11 gives twelve cities with codes 11101 to 11112, and
        // 11101 gives seven districts, 1110101 to 1110107. Any other parent, except 31 with its
        // single city, gets a successful reply with an empty list. The counts matter to the row
        // height checked below.
        backEnd.route("POST", "/mobile/product/addressArea.jsp", [](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"));
            auto parent = body.value("parentDivisionCode", "");
            Json list = Json::array();
            auto add = [&](const std::string& code, const std::string& name) {
                list.push_back(Json { { "divisionCode", code }, { "divisionName", name } });
            };
            if (parent.empty()) {
                add("11", "北京");
                add("31", "上海");
            } else if (parent == "11") {
                for (int city = 1; city <= 12; ++city)
                    add("11" + std::to_string(100 + city), "城市" + std::to_string(city));
            } else if (parent == "31") {
                add("3101", "上海市");
            } else if (parent == "11101") {
                for (int district = 1; district <= 7; ++district)
                    add("111010" + std::to_string(district), "区" + std::to_string(district));
            }
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "divisionList", list } }.dump() };
        });
        // Replaces the class that is looked up by name with one whose two methods only record
        // their first argument. The handlers write into this fixture's vectors, so they must not
        // be called after it is gone.
        ClassInfo query;
        query.name = "TLGLParameterModel";
        query.superclassName = "NSObject";
        query.classMethods.emplace("setRegionID:", [this](const Values& arguments) {
            regionIDs.push_back(arguments.at(0).jsonOr(Json()));
            return Value();
        });
        query.classMethods.emplace("setRegionAddress:", [this](const Values& arguments) {
            regionAddresses.push_back(arguments.at(0).jsonOr(Json()));
            return Value();
        });
        ClassRegistry::shared().replaceForTesting(std::move(query));
    }

    // Asking for the view loads it and with it the list of provinces, so dataArray is filled when
    // this returns.
    Ref<TLSendToCityVC> picker()
    {
        auto made = TLSendToCityVC::initWithIsDark(false);
        made->view();
        waitFor(*made);
        return made;
    }

    // requestFilterCity is empty while nothing is being loaded. The wait therefore ends at once
    // after a tap that only folds.
    void waitFor(TLSendToCityVC& made)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return !made.requestFilterCity; }));
    }

    // Taps the header of a province (level 1) or of a city of the unfolded province (level 2).
    void tapHeader(TLSendToCityVC& made, long level, long section)
    {
        // The header is asked for through the table callback and so reflects the picker's state at
        // this moment; one kept from before a tap could be out of date.
        Ref<UIView> header;
        if (level == 1) {
            header = made.tableViewViewForHeaderInSection(*made.tableView, section);
        } else {
            auto cell = dynamicCast<TLSendToCityCell>(
                made.tableViewCellForRowAtIndexPath(*made.tableView, NSIndexPath::indexPathForRow(0, made.index1)));
            header = cell->tableViewViewForHeaderInSection(*cell->innerTable, section);
        }
        auto sectionView = dynamicCast<TLLevelSectionView>(header);
        ASSERT_TRUE(sectionView);
        sectionView->tapButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        waitFor(made);
    }

    // Cities are looked at even under a folded province, so a city left unfolded out of sight
    // would still show up in the result.
    static std::vector<std::string> unfolded(const TLSendToCityVC& made)
    {
        std::vector<std::string> names;
        for (auto& province : made.dataArray) {
            if (province->isUnfolded())
                names.push_back(province->divisionName);
            for (auto& city : province->nextArray) {
                if (city->isUnfolded())
                    names.push_back(city->divisionName);
            }
        }
        return names;
    }

    std::vector<Json> regionIDs;
    std::vector<Json> regionAddresses;
};

using Names = std::vector<std::string>;

TEST_F(TLSendToCityVCTest, LevelsUnfoldOneAtATimeAndFoldWithoutARequest)
{
    auto made = picker();
    // The first request names level 1 and has no parent key at all.
    EXPECT_EQ(bodies(), (std::vector<Json> { { { "divisionLevel", 1 } } }));
    ASSERT_EQ(made->dataArray.size(), 2u);
    EXPECT_EQ(made->tableViewNumberOfRowsInSection(*made->tableView, 0), 0);

    tapHeader(*made, 1, 0);
    tapHeader(*made, 2, 0);
    EXPECT_EQ(bodies()[1], (Json { { "divisionLevel", 2 }, { "parentDivisionCode", "11" } }));
    EXPECT_EQ(bodies()[2], (Json { { "divisionLevel", 3 }, { "parentDivisionCode", "11101" } }));
    EXPECT_EQ(unfolded(*made), (Names { "北京", "城市1" }));
    // The row holds the whole inner table: twelve city headers and the seven districts of the one
    // unfolded city make 19 lines of 45 points.
    EXPECT_EQ(made->tableViewHeightForRowAtIndexPath(*made->tableView, NSIndexPath::indexPathForRow(0, 0)), 45 * 19);
    auto header = dynamicCast<TLLevelSectionView>(made->tableViewViewForHeaderInSection(*made->tableView, 0));
    // An arrow that is not turned has the identity transform, whose a is 1.
    EXPECT_NE(header->arrow->transform().a, 1) << "an unfolded province's arrow is turned";

    tapHeader(*made, 1, 1);
    EXPECT_EQ(unfolded(*made), (Names { "上海" })) << "the first province and its city fold";

    // Shanghai is already unfolded here, so the second tap on its header folds it.
    auto requests = backEnd.requestCount();
    tapHeader(*made, 1, 1);
    EXPECT_TRUE(unfolded(*made).empty());
    EXPECT_EQ(backEnd.requestCount(), requests) << "folding asks nothing";
    EXPECT_EQ(made->levelStates, 2);
}

TEST_F(TLSendToCityVCTest, ADistrictPickSavesThreeLevelsAndTellsTheDelegate)
{
    auto made = picker();
    auto delegate = std::make_shared<RecordingFilterDelegate>();
    made->setDelegate(delegate);
    tapHeader(*made, 1, 0);
    tapHeader(*made, 2, 0);
    // Loading or unfolding might have touched this setting, so it is put to N to prove that the
    // pick itself writes Y.
    TLBTool::setNSUserDefaultsValue("N", "isUserChangeAreaInfo");
    auto cell = dynamicCast<TLSendToCityCell>(
        made->tableViewCellForRowAtIndexPath(*made->tableView, NSIndexPath::indexPathForRow(0, 0)));
    // Row 2 of the first city is its third district, code 1110103. The inner table's sections are
    // cities and its rows districts.
    ASSERT_TRUE(cell->innerTable->handleTapOnRow(NSIndexPath::indexPathForRow(2, 0)));

    // Each level is stored with its code and name only, without the children below it.
    EXPECT_EQ(stored("areaInfo"), Json::parse(R"({
        "provinceDict": {"divisionCode": "11", "divisionName": "北京"},
        "cityDict": {"divisionCode": "11101", "divisionName": "城市1"},
        "districtDict": {"divisionCode": "1110103", "divisionName": "区3"}})"));
    EXPECT_EQ(stored("isUserChangeAreaInfo"), "Y");
    EXPECT_EQ(noticeCount, 1);
    EXPECT_EQ(regionIDs, (std::vector<Json> { "1110103" }));
    ASSERT_EQ(delegate->heard.size(), 1u);
    EXPECT_EQ(delegate->heard[0].first, made);
    EXPECT_EQ(delegate->heard[0].second, "区3");
    EXPECT_EQ(unfolded(*made), (Names { "北京", "城市1" })) << "the picker stays as it was";

    // The base delegate records nothing, so the stored district is what shows that the second pick
    // went through.
    made->setDelegate(std::make_shared<TLBaseSubFilterVCDelegate>());
    ASSERT_TRUE(cell->innerTable->handleTapOnRow(NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(stored("areaInfo")["districtDict"]["divisionCode"], "1110101") << "saved without a listener";
}

TEST_F(TLSendToCityVCTest, AnotherPickersHeadersAndStaleHeadersDoNothing)
{
    // Both pickers are alive at once, so a header must reach only the picker it was made for.
    auto first = picker();
    auto second = picker();
    tapHeader(*second, 1, 0);
    tapHeader(*second, 2, 0);
    auto requests = backEnd.requestCount();
    EXPECT_TRUE(unfolded(*first).empty()) << "the first picker ignored the second's headers";

    // A header whose section no longer matches its picker's tree.
    auto stale = std::make_shared<TLLevelSectionView>();
    // Section 40 lies past the twelve cities, so the header points at nothing in the tree.
    stale->initWithLevel(2, 40, std::make_shared<TLSendToCityModel>(), false, second);
    stale->tapButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto copied = std::make_shared<TLLevelSectionView>();
    // Section 1 does exist at level 1, but the header carries a new model and not the province
    // that stands there. A matching number alone must not be enough to unfold Shanghai.
    copied->initWithLevel(1, 1, std::make_shared<TLSendToCityModel>(), false, second);
    copied->tapButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    waitFor(*second);
    EXPECT_EQ(backEnd.requestCount(), requests);
    EXPECT_EQ(unfolded(*second), (Names { "北京", "城市1" }));
}

TEST_F(TLSendToCityVCTest, TheGridFormPicksByButtonIndexAndSetsTheRegionName)
{
    // The tree is built by hand with one city and three districts, enough to fill one line of
    // buttons and start a second.
    auto province = std::make_shared<TLSendToCityModel>();
    province->autoAssignWithDictionary(Json { { "divisionCode", "11" }, { "divisionName", "北京" } });
    auto city = std::make_shared<TLSendToCityModel>();
    city->autoAssignWithDictionary(Json { { "divisionCode", "1101" }, { "divisionName", "北京市" } });
    for (int index = 1; index <= 3; ++index) {
        auto district = std::make_shared<TLSendToCityModel>();
        district->autoAssignWithDictionary(Json {
            { "divisionCode", "11010" + std::to_string(index) }, { "divisionName", "区" + std::to_string(index) } });
        city->nextArray.push_back(district);
    }
    province->nextArray = { city };
    auto delegate = std::make_shared<RecordingCellDelegate>();
    auto cell = std::make_shared<TLNewSendToCityCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, TLNewSendToCityCell::reuseIdentifierText);
    cell->setProvince(province, 135, delegate, {});
    auto row = dynamicCast<TLNewSendToCitySubCell>(
        cell->tableViewCellForRowAtIndexPath(*cell->innerTable, NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_EQ(row->buttons.size(), 3u);
    // Two buttons fit on a line, so three districts take two lines of 45 points, 90 in all. The
    // third button goes back to x 7 at y 45, below the first.
    EXPECT_EQ(cell->tableViewHeightForRowAtIndexPath(*cell->innerTable, NSIndexPath::indexPathForRow(0, 0)), 90);
    EXPECT_EQ(row->buttons[1]->frame(), (CGRect { 167, 0, 146, 45 }));
    EXPECT_EQ(row->buttons[2]->frame(), (CGRect { 7, 45, 146, 45 }));

    row->buttons[2]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(stored("areaInfo")["districtDict"], (Json { { "divisionCode", "110103" }, { "divisionName", "区3" } }));
    EXPECT_EQ(stored("isUserChangeAreaInfo"), "Y");
    EXPECT_EQ(regionIDs, (std::vector<Json> { "110103" }));
    // This form passes on the district's name as well as its code.
    EXPECT_EQ(regionAddresses, (std::vector<Json> { "区3" }));
    EXPECT_EQ(delegate->picked, (std::vector<std::string> { "区3" }));

    // The first argument is the district and the second the city. District 3 is past the last
    // index, 2, and city 1 does not exist because the province has one city; neither call may
    // reach the delegate.
    cell->pickDistrict(3, 0);
    cell->pickDistrict(0, 1);
    EXPECT_EQ(delegate->picked.size(), 1u) << "out of range";
}

}
