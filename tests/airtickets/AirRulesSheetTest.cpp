// A cabin's change and refund rules: the request, the record and the sheet.

#include "src/airtickets/lists/TLFJPTuiQianCell.h"
#include "src/airtickets/lists/TLFJPTuiQianReq.h"
#include "src/airtickets/lists/TLFJPTuiQianV.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSBundle.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// It counts the calls instead of setting a flag, so a button that reported twice for one tap would
// show up as 2.
class ClosingListener : public NSObject, public TuiQianDelegate {
public:
    void closeView() override { ++closed; }
    int closed { 0 };
};

}

TEST(TLFJPTuiQianReq, SendsTheCabinOfOneFlightWithoutLogin)
{
    // The service address comes from a bundle setting, which has to be in place before the request
    // is asked for its URL.
    NSBundle::mainBundle()->setSettingForTesting("TLFJPBaseURL", "https://air.example");
    auto request = std::make_shared<TLFJPTuiQianReq>();
    request->cabin = "Y";
    request->flightNo = "CA1501";
    request->depDate = "2026-01-02";
    request->specialPolicyId = 12;
    request->beginAirPort = "PEK";
    request->endAirPort = "SHA";
    EXPECT_EQ(request->getStrRequestURL(), "https://air.example/travel_api/dflights/changerules");
    auto envelope = request->getDicParam();
    // The envelope has the single key "data", so nothing about a member travels next to the
    // flight.
    EXPECT_EQ(envelope.size(), 1u);
    // The parameters travel as one JSON text, compared letter by letter. Its keys are in
    // alphabetical order whatever order the fields were set in, and the policy number stays a
    // number without quotes.
    EXPECT_EQ(envelope["data"],
        R"({"beginAirPort":"PEK","cabin":"Y","depDate":"2026-01-02","endAirPort":"SHA","flightNo":"CA1501","specialPolicyId":12})");
    // The setting is shared by the whole process. The checks above do not end the test when they
    // fail, so the reset is still reached.
    NSBundle::resetForTesting();
}

TEST(TLFJPTuiQianV, ThreeRulesInOrderOnlyWhileItHoldsSomeAndTheCloseButton)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto sheet = std::make_shared<TLFJPTuiQianV>();
    sheet->initWithFrame(CGRectMake(0, 240, 320, 328));
    window->addSubview(sheet);
    auto& table = *sheet->tabvTuiGaiInf;
    EXPECT_EQ(table.numberOfRowsInSection(0), 0);

    auto rules = std::make_shared<TLFJPTuiQianMod>();
    // The third rule's key is left out, so its row has to cope with a missing text.
    rules->toSelf({ { "ggtj", "起飞前2小时免费更改" }, { "tptj", std::string(600, 'x') } });
    sheet->setTuiMod(rules);
    // The table was already asked for its rows while the sheet was empty; after the reload it asks
    // again, and the layout pass settles the row heights measured below.
    table.reloadData();
    window->layoutIfNeeded();
    ASSERT_EQ(table.numberOfRowsInSection(0), 3);
    std::vector<std::string> shown;
    for (long row = 0; row < 3; ++row) {
        auto cell = std::dynamic_pointer_cast<TLFJPTuiQianCell>(
            sheet->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(row, 0)));
        // The cut counts bytes, not characters: nine bytes are three Chinese characters in UTF-8,
        // or nine times "x". A multiple of three never splits such a character, and an empty text
        // stays empty.
        shown.push_back(cell->labTitle->text() + ":" + cell->labContent->text().substr(0, 9));
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "更改条件:起飞前", "退票条件:xxxxxxxxx", "签转条件:" }));
    // A long rule grows its row past the sheet; the table scrolls inside it.
    EXPECT_GT(table.rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)).size.height, 100);
    EXPECT_GT(table.contentSize().height, table.bounds().size.height);

    auto listener = std::make_shared<ClosingListener>();
    // This first tap comes while no delegate is set and must simply do nothing; the listener's
    // count of 1 then belongs to the second tap alone.
    ASSERT_TRUE(UIDriver::tap(sheet->butCancel));
    sheet->setDelegate(listener);
    ASSERT_TRUE(UIDriver::tap(sheet->butCancel));
    EXPECT_EQ(listener->closed, 1);
    window->setHidden(true);
}
