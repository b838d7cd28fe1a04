// The game, list, area and server pickers of the game top-up tab.

#include "src/topup/game/TLFMCSelectGameVC.h"
#include "src/topup/phone/TLFMobileChargeVC.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"

namespace {

// Keeps each reported pair in arrival order, so a test can count the reports and look for a null
// server. The test holds it by shared pointer and later drops it to play a receiver that has gone
// away.
class AreaListener final : public TLDMCGameAreaServerDelegate {
public:
    void tldRSelectGameArea(const Ref<TLFPhoneGameChargeYunYingFenQuModel>& area,
        const Ref<TLFPhoneGameChargeYunYingFenQuServerModel>& server) override
    {
        picks.emplace_back(area, server);
    }
    std::vector<std::pair<Ref<TLFPhoneGameChargeYunYingFenQuModel>, Ref<TLFPhoneGameChargeYunYingFenQuServerModel>>>
        picks;
};

// Fills in names only. An empty server list leaves gsit empty, which is the case where the area
// picker finishes without a server step.
Ref<TLFPhoneGameChargeYunYingFenQuModel> area(const std::string& name, std::vector<std::string> servers)
{
    auto model = std::make_shared<TLFPhoneGameChargeYunYingFenQuModel>();
    model->gafn = name;
    for (const auto& serverName : servers) {
        auto server = std::make_shared<TLFPhoneGameChargeYunYingFenQuServerModel>();
        server->gsfn = serverName;
        model->gsit.push_back(server);
    }
    return model;
}

}

class TopUpGamePickersTest : public TopUpTest {
protected:
    // Polls, because the text appears some time after the failed reply is handled; the result is
    // false if it never turns up.
    bool toastShows(const std::string& text)
    {
        return TestSupport::runUntil([&] { return UIDriver::findByText(window, text) != nullptr; });
    }
};

TEST_F(TopUpGamePickersTest, TheGamePickerListsEveryGroupUnderItsKeyAndHandsTheGameBack)
{
    // Two groups share the key "W" and the one between them is empty, so merging by key, sorting
    // or dropping empty groups would each break an expectation below.
    reply("/gamecard/v1/app/gamelist",
        Json::array({ { { "key", "W" }, { "games", Json::array({ { { "gdid", 9 }, { "bdzn", "问道" } } }) } },
            { { "key", "A" }, { "games", Json::array() } },
            { { "key", "W" }, { "games", Json::array({ { { "gdid", 3 }, { "bdzn", "完美" } } }) } } }));
    auto picker = std::make_shared<TLFMCSelectGameVC>();
    Ref<TLMMCGameModel> picked;
    picker->blockSelectGame = [&](const Ref<TLMMCGameModel>& game) { picked = game; };
    navigation->pushViewController(picker, false);
    settle();
    ASSERT_TRUE(picker->sbTableView);
    EXPECT_EQ(picker->sbTableView->sectionIndexTitles(), (std::vector<std::string> { "W", "A", "W" }));
    EXPECT_EQ(picker->sbTableView->numberOfRowsInSection(1), 0);
    // The title "W" stands at positions 0 and 2. A search by title alone would give 0, so the
    // position passed in has to decide.
    EXPECT_EQ(*picker->tableViewSectionForSectionIndexTitle(*picker->sbTableView, "W", 2), 2);
    // Section 2, row 0 is the second "W" group, whose game has gdid 3; the first "W" group would
    // have handed back 9.
    picker->tableViewDidSelectRowAtIndexPath(*picker->sbTableView, NSIndexPath(2, 0));
    settle();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->gdid, 3);
    EXPECT_NE(navigation->topViewController(), picker);

    // Any failure, 401 included, keeps the login and shows the default text beside the retry.
    logIn();
    fail("/gamecard/v1/app/gamelist", 401);
    auto failing = std::make_shared<TLFMCSelectGameVC>();
    navigation->pushViewController(failing, false);
    EXPECT_TRUE(toastShows("服务器开小差儿了，请稍后再试"));
    // The login made just before the request gives this check its meaning: a picker that logged
    // the user out on 401 would fail here.
    EXPECT_TRUE(TLFUserInfo::shared()->baseInfo->isLogined);
    // The successful load above left a table and the failed one leaves none, so code that reads
    // sbTableView has to allow for null.
    EXPECT_FALSE(failing->sbTableView);
}

TEST_F(TopUpGamePickersTest, AreasWithoutServersCloseAtOnceAndAServerReturnsToTheTopUpScreen)
{
    // The entry screen lies under both pickers. From the server picker, going back a single step
    // would land on the area picker, so the later checks for entry prove that both are left.
    auto entry = std::make_shared<TLFMobileChargeVC>();
    navigation->pushViewController(entry, false);
    settle();
    auto listener = std::make_shared<AreaListener>();
    auto picker = std::make_shared<TLFMCGameAreaVC>();
    picker->delegate = listener;
    // Row 0 has no servers and row 1 has exactly one, which covers both ways out of the area
    // picker.
    picker->aryGameArea = { area("电信", {}), area("网通", { "一区" }) };
    navigation->pushViewController(picker, false);
    settle();

    picker->tableViewDidSelectRowAtIndexPath(*picker->sbTableView, NSIndexPath(0, 0));
    settle();
    ASSERT_EQ(listener->picks.size(), 1u);
    EXPECT_EQ(listener->picks[0].first->gafn, "电信");
    // A null server means the area has none, so a receiver must check it before reading gsfn.
    EXPECT_EQ(listener->picks[0].second, nullptr);
    EXPECT_EQ(navigation->topViewController(), entry);

    // The same picker and listener are used again, so the counts run on from the first pick.
    navigation->pushViewController(picker, false);
    settle();
    // One server still opens the server picker.
    picker->tableViewDidSelectRowAtIndexPath(*picker->sbTableView, NSIndexPath(0, 1));
    settle();
    auto servers = std::dynamic_pointer_cast<TLFMCGameServerVC>(navigation->topViewController());
    ASSERT_TRUE(servers);
    // Still 1: opening the server list reports nothing. The area is reported together with its
    // server once that is chosen, which makes 2.
    EXPECT_EQ(listener->picks.size(), 1u);
    servers->tableViewDidSelectRowAtIndexPath(*servers->sbTableView, NSIndexPath(0, 0));
    settle();
    ASSERT_EQ(listener->picks.size(), 2u);
    EXPECT_EQ(listener->picks[1].second->gsfn, "一区");
    EXPECT_EQ(navigation->topViewController(), entry);

    // The game tab gone: the server picker neither reports nor moves.
    navigation->pushViewController(servers, false);
    settle();
    // Drops the test's own reference. The expectation below holds only if the pickers do not keep
    // their delegate alive, since a live one would be told and the screen would close.
    listener.reset();
    servers->tableViewDidSelectRowAtIndexPath(*servers->sbTableView, NSIndexPath(0, 0));
    settle();
    EXPECT_EQ(navigation->topViewController(), servers);
}

TEST_F(TopUpGamePickersTest, TheListPickerShowsAndHandsBackItsKind)
{
    auto type = std::make_shared<TLFPhoneGameChargeYunYingLeiXingModel>();
    type->acfn = "QQ号";
    auto picker = std::make_shared<TLFMCSelectGameContentVC>();
    // Kind 1 goes with the account-type title and with blockSelectAccountType. Kind, content and
    // callback are all in place before the push shows the screen.
    picker->enumContentType = 1;
    picker->aryContent = { type };
    Ref<TLFPhoneGameChargeYunYingLeiXingModel> picked;
    picker->blockSelectAccountType = [&](const Ref<TLFPhoneGameChargeYunYingLeiXingModel>& entry) { picked = entry; };
    navigation->pushViewController(picker, false);
    settle();
    EXPECT_TRUE(UIDriver::findByText(window, "选择账号类型"));
    EXPECT_TRUE(UIDriver::findByText(window, "QQ号"));
    picker->tableViewDidSelectRowAtIndexPath(*picker->sbTableView, NSIndexPath(0, 0));
    settle();
    // Compares pointers, so the very object from aryContent must come back, not a copy with the
    // same name.
    EXPECT_EQ(picked, type);
}
