// The finance plug-in: what reaches the hub, the envelope bridge of hybrid pages, and the app screens it opens.

#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/finance/centre/TLFJRPodManager.h"
#include "src/finance/centre/TLFJRVipListVC.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/wallet/TLFWQDHomeVC.h"
#include "src/product/TLCSkuView.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace financePodStandIns {

// A finance tab page: it pushes through its own step and can hide the centre's bar.
class FinanceTabPage final : public SBViewController {
    TULO_OBJECT(FinanceTabPage, SBViewController)
public:
    std::vector<std::string> heard;
};

}

using namespace financePodStandIns;

TULO_REGISTER_CLASS(financePodStandIns::FinanceTabPage,
    TULO_METHOD("showTabBar:",
        [](FinanceTabPage& self, const Values& arguments) {
            self.heard.push_back("showTabBar " + ScreenStandIns::describe(arguments));
            return Value();
        }),
    TULO_METHOD("pushToSubVC:", [](FinanceTabPage& self, const Values& arguments) {
        self.heard.push_back("pushToSubVC " + ScreenStandIns::describe(arguments));
        return Value();
    }))

namespace {

Value send(const std::string& selector, Values arguments)
{
    return TLFJRPodManager::getValueInstance()->synMakeInvocationBackWithClassMethodName(selector, arguments);
}

struct Stack {
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<FinanceTabPage> page { std::make_shared<FinanceTabPage>() };
    Stack() { nav->initWithRootViewController(page); }
};

}

TEST(TLFJRPodManager, HostEntriesReachTheHubWithTheirArguments)
{
    FinanceStandIns::registerNeighbours();
    FinanceStandIns::recordHub();
    Stack stack;
    Value screen(stack.page);
    struct Row {
        const char* entry;
        Values arguments;
        const char* heard;
    };
    std::vector<Row> rows = {
        { "podPushJRHomeVCFromNav:Pro27:", { screen, Value("首页") },
            "pushJRHomeVCFromNav:Pro27: <SBNavigationController> 首页" },
        { "podPushJRMineVCFromNav:Pro27:", { screen, Value(Json()) },
            "pushJRMineVCFromNav:Pro27: <SBNavigationController> null" },
        { "podPushToJROneWinningHomeVC:Pro27:", { screen, Value("p") },
            "pushToJROneWinningHomeVC:prop27: <FinanceTabPage> p" },
        { "podPushJRVipListVCFromNav:Pro27:packageType:vipType:", { screen, Value("p"), Value("010"), Value(2) },
            "pushJRVipListVCFromNav:Pro27:packageType:vipType: <SBNavigationController> p 010 2" },
        { "podPushJRBookVCFromNav:Pro27:", { screen, Value("p") },
            "pushToJinRongBookTemplet:pageName: <FinanceTabPage> p" },
        { "podPushZhongChouHomeVCFormNav:Pro27:", { screen, Value("p") },
            "pushToZhongChouHomePage:prop27: <FinanceTabPage> p" },
        { "pushToMyTulosWenQianDai:prop27:", { screen, Value("p") },
            "pushToWenQianDaiHomePage:prop27: <FinanceTabPage> p" },
        { "podPushToMyJinRongCoupons:Pro27:", { screen, Value("p") },
            "pushToMyCouponsPage:prop27: <FinanceTabPage> p" },
        { "showJROneWinningPopViewWithVC:dicCheckJson:", { screen, Value(Json { { "orderNo", "9" } }) },
            "showJROneWinningPopViewWithVC:dicCheckJson: <FinanceTabPage> {\"orderNo\":\"9\"}" },
    };
    std::vector<std::string> expected;
    for (auto& row : rows) {
        send(row.entry, row.arguments);
        expected.push_back(std::string("TLMJinRongFManager ") + row.heard);
    }
    ScreenStandIns::restoreReplaced();
    EXPECT_EQ(ScreenStandIns::log(), expected);
}

TEST(TLFJRPodManager, TheSecurityBridgeSealsAndOpensOnlyWhatItKnows)
{
    auto seal = [](long long mode, Json value) {
        return send("podCalleSecurityWithEnum:object:", { Value(mode), Value(value) });
    };
    auto sealedText = seal(0, "明文").jsonOr(Json());
    ASSERT_TRUE(sealedText.is_string());
    EXPECT_EQ(TLJRPublicUnit::getJRResponseDecryptAES(sealedText), "明文");
    auto envelope = seal(0, Json { { "reqType", "P1" } }).jsonOr(Json());
    EXPECT_EQ(envelope.size(), 5u);
    EXPECT_TRUE(TLJRPublicUnit::isEnvelope(envelope));
    auto opened = seal(1, *TLJRPublicUnit::getJRRequestEncryptStr("{\"a\":1}")).jsonOr(Json());
    EXPECT_EQ(opened, (Json { { "a", 1 } }));

    struct Refused {
        long long mode;
        Json value;
    };
    for (auto& row : std::vector<Refused> { { 0, Json::array() }, { 0, 5 }, { 1, Json { { "a", 1 } } }, { 1, 5 },
             { 2, "text" }, { -1, Json::object() } }) {
        SCOPED_TRACE(row.mode);
        EXPECT_TRUE(seal(row.mode, row.value).isNothing()) << row.value.dump();
    }
}

TEST(TLFJRPodManager, AWebEntryWithoutAnAddressDoesNothing)
{
    Stack stack;
    for (auto URL : { Value(""), Value(Json()), Value(5) })
        send("pushCuXiaoWebViewControllerFromJRHome:url:pro27:", { Value(stack.page), URL, Value("p") });
    EXPECT_TRUE(stack.page->heard.empty());
    EXPECT_EQ(stack.nav->viewControllers().size(), 1u);
}

TEST(TLFJRPodManager, GoodsPagesGoThroughTheTabPagesOwnStep)
{
    Stack stack;
    send("pushHuoJiaDetailVCFromNav:productID:skuID:pro27:",
        { Value(stack.page), Value("G1"), Value("S1"), Value("p") });
    EXPECT_EQ(stack.page->heard, (std::vector<std::string> { "pushToSubVC <TLFPTGoodsDetailController>" }));

    // A plain screen pushes the page itself, with the referrer.
    auto plain = std::make_shared<SBViewController>();
    stack.nav->pushViewController(plain, false);
    send("pushHuoJiaDetailVCFromNav:productID:skuID:pro27:", { Value(plain), Value("G1"), Value("S1"), Value("p") });
    auto goods = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(stack.nav->topViewController());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->goodsNo, "G1");
    EXPECT_EQ(goods->skuId, "S1");
    EXPECT_EQ(goods->prop27, "p");
}

TEST(TLFJRPodManager, ThePayPasswordScreenKnowsWhetherToSetOrChange)
{
    Stack stack;
    send("pushHuiYuanForgotSecretVCFromNav:isSetPayPassword:pro27:", { Value(stack.page), Value("1"), Value("p") });
    auto password = std::dynamic_pointer_cast<TLModifyPayPasswordVC>(stack.nav->topViewController());
    ASSERT_TRUE(password);
    EXPECT_TRUE(password->isSetPayPassword);
    EXPECT_EQ(password->prop27, "p");
}

TEST(TLFJRPodManager, CentresOpenOnTheAskedTab)
{
    FinanceStandIns::registerNeighbours();
    // Mine is selected before the centre is ever shown.
    auto mine = send("podReturnJRMineVC", {});
    EXPECT_EQ(FinanceStandIns::describeCentre(mine.object()), "centre on tab 4, referrer ");

    Stack stack;
    send("podPushJRLiCaiVCFromNav:Pro27:", { Value(stack.page), Value("首页") });
    EXPECT_EQ(stack.nav->viewControllers().size(), 2u);
    EXPECT_EQ(FinanceStandIns::describeTopCentre(stack.nav), "centre on tab 1, referrer 首页");
    auto wallet = send("podReturnWenQianDaiHomeVCFormSY:Pro27:", { Value(true), Value("首页") });
    auto walletHome = wallet.objectAs<TLFWQDHomeVC>();
    ASSERT_TRUE(walletHome);
    EXPECT_TRUE(walletHome->isFormSY);
    EXPECT_EQ(walletHome->prop27, "首页");
}

TEST(TLFJRPodManager, FamilyHomesOpenOnTheScreensNavigation)
{
    FinanceStandIns::registerNeighbours();
    Stack stack;
    send("podPushP2PHomeVCFromNav:Pro27:", { Value(stack.page), Value("p") });
    send("podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:",
        { Value(stack.page), Value("P1"), Value("G1"), Value("S1"), Value("p") });
    // The P2P home is the product list of its family; the QianHe product id plays no part in the goods page.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFQHDetailVC init", "TLFQHDetailVC.strProductId=G1", "TLFQHDetailVC.strSkuid=S1",
            "TLFQHDetailVC.prop27=p" }));
    ASSERT_EQ(stack.nav->viewControllers().size(), 3u);
    auto list = std::dynamic_pointer_cast<TLFJRVipListVC>(stack.nav->viewControllers()[1]);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->prop27 + " " + list->strPackageType + " " + list->strVipType, "p 020 010");
}

TEST(TLFJRPodManager, TheSkuPickerSpansTheScreen)
{
    auto picker
        = send("podJRComeBackSkuViewWithMdic:clickBlock:", { Value(Json::object()), Value() }).objectAs<TLCSkuView>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->frame().size.width, 320);
    EXPECT_EQ(picker->frame().size.height, picker->getTableHeightWithSkuDic());
}
