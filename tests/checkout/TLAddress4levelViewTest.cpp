/*
 * Tests the sheet that wraps the area chooser, from showing it to the confirmed pick. A
 * CascadeTree answers the requests, the settings decide title and request body, and a pick travels
 * from a chooser table through the sheet to a recording delegate. The kind, form type and delegate
 * are set before the sheet is shown. A finished pick has to be in the stored defaults before the
 * delegate is called, and the sheet closes afterwards.
 */
#include "tests/checkout/AreaBackEnd.h"
#include "tests/checkout/CascadeTree.h"

#include "src/checkout/area/TLAddress4levelView.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLFAddressView.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/UILabel.h"

namespace {

// Keeps the confirmed addresses and reads the stored area from inside the callback. Reading it
// after the callback would not show whether the save came first.
class RecordingSheetDelegate : public TLAddress4levelViewCompleteDelegate {
public:
    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override
    {
        confirmed.push_back(address);
        storedWhenHeard = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    }
    std::vector<Ref<TLAddressModel>> confirmed;
    Json storedWhenHeard;
};

class TLAddress4levelViewTest : public AreaBackEndTest {
protected:
    void SetUp() override
    {
        AreaBackEndTest::SetUp();
        // Both kinds of request get their answers from the same tree, so a test can change the
        // kind without preparing other data.
        for (auto* path : { "/mobile/productUrl/getCascadeDeliveryArea.jsp", "/mobile/productUrl/getCascadeArea.jsp" })
            backEnd.route("POST", path, [this](const RecordedRequest& request) { return tree.answer(request); });
    }
    void TearDown() override
    {
        TPTabBarManager::resetForTesting();
        AreaBackEndTest::TearDown();
    }

    Ref<TLAddress4levelView> sheet(long long kind, long long formType)
    {
        auto view = std::make_shared<TLAddress4levelView>();
        view->init();
        view->setAddressRequestType(kind);
        view->setAddressFormType(formType);
        view->setConfirmDelegate(delegate);
        return view;
    }

    // Shows the sheet and waits for the chooser's first answer (when it asks at all).
    void show(const Ref<TLAddress4levelView>& view, const Ref<TLAddressModel>& address)
    {
        // The count is taken before showing because "no running request" is also true before one
        // was sent. Kinds above 2 never ask, so for them the idle state alone ends the wait.
        auto before = backEnd.requestCount();
        view->showAddressViewWith(address);
        EXPECT_TRUE(TestSupport::runUntil([&] {
            return !view->addressView()->runningRequest()
                && (backEnd.requestCount() > before || view->addressRequestType > 2);
        }));
        NSRunLoop::mainRunLoop().runOnce();
    }

    CascadeTree tree;
    Ref<RecordingSheetDelegate> delegate = std::make_shared<RecordingSheetDelegate>();
};

TEST_F(TLAddress4levelViewTest, TitlesCodesAndOriginFollowTheSettings)
{
    // Level 2 is left out on purpose. The request closes the gap: 110105 was set as level 3 but is
    // sent with level "1", directly after 11 with level "0".
    auto skipping = std::make_shared<TLAddressModel>();
    skipping->setLevel(1, "11", "北京");
    skipping->setLevel(3, "110105", "朝阳区");
    auto threeLevels = std::make_shared<TLAddressModel>();
    threeLevels->setLevel(1, "11", "北京");
    threeLevels->setLevel(2, "1101", "北京市");
    threeLevels->setLevel(3, "110105", "朝阳区");
    struct Row {
        long long kind;
        long long formType;
        Ref<TLAddressModel> address;
        const char* title;
        Json body;
    };
    // Kind 1 has its own title and the kinds 2 and 5 share another. Form types 0 and 3 are both
    // sent as type "0", while 2 is sent as "2". A null address leaves the areas key out, and kind
    // 5 shows the sheet without sending anything.
    const Row rows[] = {
        { 1, 0, threeLevels, "配送至",
            Json::parse(R"({"type":"0","areas":[{"level":"0","code":"11"},{"level":"1","code":"1101"},
                {"level":"2","code":"110105"}]})") },
        { 2, 3, skipping, "选择区域",
            Json::parse(R"({"type":"0","areas":[{"level":"0","code":"11"},{"level":"1","code":"110105"}]})") },
        { 2, 2, nullptr, "选择区域", Json::parse(R"({"type":"2"})") },
        { 5, 1, threeLevels, "选择区域", Json() },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.title + std::to_string(row.kind));
        backEnd.clearRequests();
        auto view = sheet(row.kind, row.formType);
        show(view, row.address);
        EXPECT_EQ(view->titleLabel()->text(), row.title);
        EXPECT_TRUE(view->actionSheet()->isVisible);
        EXPECT_EQ(view->frame().origin.y, 568) << "the sheet itself stays below the screen";
        if (row.body.is_null())
            EXPECT_EQ(backEnd.requestCount(), 0u);
        else
            EXPECT_EQ(bodies(), (std::vector<Json> { row.body }));
    }
}

TEST_F(TLAddress4levelViewTest, AConfirmedPickIsSavedBeforeTheDelegateHearsItAndCloses)
{
    auto view = sheet(2, 1);
    auto area = std::make_shared<TLAddressModel>();
    area->setLevel(1, "11", "北京");
    area->setLevel(2, "1102", "北京郊县");
    show(view, area);
    auto chooser = view->addressView();
    ASSERT_EQ(chooser->levels().size(), 3u);
    // Row 0 of the third table is 密云区, which has no lower level in the tree, so this one tap
    // completes the choice.
    chooser->tables()[2]->handleTapOnRow(NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(TestSupport::runUntil([&] { return !delegate->confirmed.empty(); }));

    auto expectedArea = Json::parse(R"({
        "provinceDict": {"divisionCode": "11", "divisionName": "北京"},
        "cityDict": {"divisionCode": "1102", "divisionName": "北京郊县"},
        "districtDict": {"divisionCode": "110228", "divisionName": "密云区"}})");
    EXPECT_EQ(delegate->storedWhenHeard, expectedArea);
    EXPECT_EQ(stored("isUserChangeAreaInfo"), "Y");
    EXPECT_EQ(noticeCount, 1);
    auto& confirmed = delegate->confirmed[0];
    EXPECT_EQ(confirmed->levelName(3), "密云区");
    // The missing fourth level is an empty string and not an unset optional, whereas the
    // consignee's id stays unset.
    EXPECT_EQ(confirmed->addressLevelCode4, std::optional<std::string>(""));
    EXPECT_EQ(confirmed->addressLevelName4, std::optional<std::string>(""));
    EXPECT_FALSE(confirmed->strAddressId);
    // The sheet's form type 1 goes out as the type. The district sits at index 2 and the request
    // asks for level "3", the level below it.
    EXPECT_EQ(bodies()[1], Json::parse(R"({"type":"1","areas":[{"level":"3","code":"110228"}]})"));
    EXPECT_FALSE(view->actionSheet()->isVisible);

    // Shown again and dismissed: the delegate is forgotten.
    show(view, area);
    view->dismiss();
    // The fixture still owns the delegate, so an expired pointer can only mean that the sheet let
    // go of it.
    EXPECT_TRUE(view->confirmDelegate.expired());
    EXPECT_FALSE(view->actionSheet()->isVisible);
}

}
