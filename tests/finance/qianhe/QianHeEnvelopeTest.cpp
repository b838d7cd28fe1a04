// The QianHe envelope and its requests: the keys of the settings, the body a send carries, the sign over it and
// replies that do not open; and the module entry's pushes.

#include "src/finance/centre/TLCJRTabBarController.h"
#include "src/finance/qianhe/TLFQHDetailVC.h"
#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/finance/qianhe/TLMQHFManager.h"
#include "src/finance/qianhe/TLMQHHomeList.h"
#include "src/finance/qianhe/TLMQHPublic.h"
#include "src/finance/qianhe/TLRQHDetail.h"
#include "src/finance/qianhe/TLRQHHomeList.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/base/SBViewController.h"
#include "tests/finance/FinanceStandIns.h"
#include "tests/finance/qianhe/QianHeServiceFixture.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Regex.h"
#include "platform/testing/ScreenStandIns.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Reads the setting straight from the main bundle, so a test can compare it with what TLMQHPublic
// gives out. A value that is not a JSON string makes get throw, which fails the test.
std::string settingText(const char* name) { return NSBundle::mainBundle()->setting(name).get<std::string>(); }

// The digest comes from the tests' IndependentSignature rather than from TLMQHPublic, so the
// expected sign is worked out apart from the code that makes it. The hex letters are raised
// because the sign is compared as text: "ab3f" has to become "AB3F".
std::string upperMD5(const std::string& text)
{
    auto hex = IndependentSignature::md5Hex(text);
    // The lambda takes unsigned char because std::toupper is undefined for the negative values a
    // plain char may hold.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
    return hex;
}

std::string openedWithTheKey(const Json& sealed)
{
    return TLBCommonCrypto::aesDecrypt(sealed.get<std::string>(), "QRTZNW7284LMPVXS", TLBCommonCrypto::KeySize::AES128,
        TLBCommonCrypto::CipherEncoding::Base64)
        .value_or("<none>");
}

// The same parameters under another code.
class OtherCodeDetail : public TLRQHDetail {
    TULO_OBJECT(OtherCodeDetail, TLRQHDetail)
protected:
    // This override is the only difference from TLRQHDetail, so two bodies made from the same
    // product id at the same time can differ only through the code.
    std::string reqType() const override { return "10000099"; }
};

class QianHeEnvelope : public QianHeServiceTest {
protected:
    void TearDown() override
    {
        // The user defaults outlive a test, so the label stored by the signing test is taken out
        // here; left in place it would reach the tests that run afterwards.
        NSUserDefaults::standardUserDefaults()->removeObjectForKey("environment");
        QianHeServiceTest::TearDown();
    }
    // Builds a detail request's body without sending it. The time, the sealed parameters and the
    // sign are made inside getDicParam, so each call reflects the clock and the settings of that
    // moment.
    static Json detailBody(const std::string& productId)
    {
        auto request = std::make_shared<TLRQHDetail>();
        request->strProductId = productId;
        return request->getDicParam();
    }
};

}

TEST_F(QianHeEnvelope, TheKeyAndSaltsAreSettingsOfTheirForms)
{
    EXPECT_EQ(TLMQHPublic::aesKey(), settingText("TLMQHPublic.aesKey"));
    EXPECT_EQ(TLMQHPublic::aesKey(), "QRTZNW7284LMPVXS");
    // The salts are checked by form alone. Their lengths differ and matchesWhole allows nothing
    // before or after the match, so two swapped settings would fail both lines.
    EXPECT_TRUE(Regex("[A-Z0-9]{16}").matchesWhole(settingText("TLMQHPublic.signSalt.test")));
    EXPECT_TRUE(Regex("[0-9A-F]{32}").matchesWhole(settingText("TLMQHPublic.signSalt.production")));
    EXPECT_EQ(TLMQHPublic::servicesURL(), "https://qianhe.tulo.example/zerobuy/api.do");
}

TEST_F(QianHeEnvelope, ASendCarriesItsParametersEncryptedAndSignedOverTheLocalTime)
{
    auto body = detailBody("P1001");
    EXPECT_EQ(body["systemNo"], "0002");
    EXPECT_EQ(body["version"], "0.1");
    EXPECT_EQ(body["reqType"], "10000003");
    // 2026-01-01 00:00:00 UTC is eight in the morning in Shanghai.
    EXPECT_EQ(body["reqTime"], "20260101080000");
    // Properties never set go as empty texts.
    EXPECT_EQ(openedWithTheKey(body["encReqInfo"]), R"({"proId":"","productId":"P1001","skuId":""})");

    // This build speaks to no test environment, so every environment label signs with the production salt.
    for (auto environment : { "", "生产-m.tulo.example", "准生产-m.tulo.example", "UAT-m.tulo.example" }) {
        SCOPED_TRACE(environment);
        NSUserDefaults::standardUserDefaults()->setObject(environment, "environment");
        // The body is built anew after the label changes, because the sign is made in getDicParam;
        // a body from before the change could not show the label's effect.
        auto signed_ = detailBody("P1001");
        // The sign is the upper-case MD5 of the system number, the time, the sealed parameters and
        // the salt, joined without separators. At the time checked above the hashed text begins
        // "000220260101080000". Time and payload are read from the body itself, so only the recipe
        // is tested here.
        EXPECT_EQ(signed_["sign"],
            upperMD5("0002" + signed_["reqTime"].get<std::string>() + signed_["encReqInfo"].get<std::string>()
                + settingText("TLMQHPublic.signSalt.production")));
    }
}

TEST_F(QianHeEnvelope, TheSignCoversTheSecondButNotTheCode)
{
    auto first = detailBody("P1001");
    // Half a second on is still the same second, so the whole body has to be equal, sealed payload
    // and sign included.
    Clock::advance(0.5);
    EXPECT_EQ(detailBody("P1001"), first) << "no random part and the time to the second";

    auto other = std::make_shared<OtherCodeDetail>();
    other->strProductId = "P1001";
    auto recoded = other->getDicParam();
    EXPECT_EQ(recoded["reqType"], "10000099");
    // With the code set back, the whole bodies can be compared: equality shows that neither the
    // sign nor the payload changed with the code.
    recoded["reqType"] = "10000003";
    EXPECT_EQ(recoded, first) << "the code travels in clear beside the signed envelope";

    // Together with the half second above, 1.5 seconds have now passed, so reqTime moves on by one
    // second. The sign changes with it, as the time is part of the signed text.
    Clock::advance(1);
    auto later = detailBody("P1001");
    EXPECT_NE(later["reqTime"], first["reqTime"]);
    EXPECT_NE(later["sign"], first["sign"]);

    // A list and a null give an empty object, not an envelope around an empty payload.
    EXPECT_EQ(TLMQHPublic::getQHRequestEncryptDict(Json::array({ 1 })), Json::object());
    EXPECT_EQ(TLMQHPublic::getQHRequestEncryptDict(Json()), Json::object());
}

TEST_F(QianHeEnvelope, ARepliesPayloadThatDoesNotOpenGivesAnEmptyModel)
{
    EXPECT_TRUE(TLMQHPublic::getQHResponseDecryptAES(Json("not base64 at all")).is_null());
    // This payload is sealed by the code's own routine, so the sealing is not what stops it: what
    // was sealed is a bare text rather than an object, and that is given back as null as well.
    EXPECT_TRUE(TLMQHPublic::getQHResponseDecryptAES(*TLMQHPublic::getQHRequestEncryptStr(Json("plain"))).is_null());
    EXPECT_TRUE(TLMQHPublic::getQHResponseDecryptAES(Json()).is_null());

    // The reply reports success, which leaves the payload as the one thing that cannot be used.
    answer = [](const std::string&, const Json&) -> std::optional<DemoReply> {
        return DemoReply::json({ { "isSuccess", "Y" }, { "encResInfo", "garbled" } });
    };
    auto list = std::make_shared<TLRQHHomeList>();
    ASSERT_TRUE(start(*list));
    // The model is asserted first because the next lines reach through it. A payload that does not
    // open leaves a model with an empty list and a count of 0, so a reader of the model needs no
    // null check for this case.
    ASSERT_TRUE(list->modQHList);
    EXPECT_TRUE(list->modQHList->proList.empty());
    EXPECT_EQ(list->modQHList->totalPageCount, 0);

    auto detail = std::make_shared<TLRQHDetail>();
    ASSERT_TRUE(start(*detail));
    ASSERT_TRUE(detail->modQHGoonInf);
    EXPECT_TRUE(detail->modQHGoonInf->periodPeriodunit.empty());
    EXPECT_EQ(detail->modQHGoonInf->proNm, "");
}

TEST_F(QianHeEnvelope, TheDemoServiceAnswersASoundEnvelopeAndRefusesAnAlteredOne)
{
    auto list = std::make_shared<TLRQHHomeList>();
    // The start index comes back as currPageNum 2 of 2 pages, and three products are listed on
    // that page.
    list->intStartIndex = 2;
    ASSERT_TRUE(start(*list));
    EXPECT_EQ(list->modQHList->proList.size(), 3u);
    EXPECT_EQ(list->modQHList->currPageNum, 2);
    EXPECT_EQ(list->modQHList->totalPageCount, 2);

    auto altered = detailBody("P1001");
    // The time is moved one second on after the signing, so the sign still covers the old time and
    // no longer fits the body.
    altered["reqTime"] = "20260101080001";
    // A plain SBRequest sends the altered body as it is handed over; a TLRQHDetail would build and
    // sign one of its own.
    auto request = std::make_shared<SBRequest>();
    bool ended = false;
    // Both blocks set the same flag, so the wait ends whichever of them is called, and the verdict
    // rests on resDesc below.
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        nullptr, 0, altered, TLMQHPublic::servicesURL(), [&](TLBaseDataRequest&) { ended = true; },
        [&](TLBaseDataRequest&) { ended = true; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return ended; }));
    EXPECT_EQ(request->idHandleredResult.value("resDesc", ""), "签名错误");
}

// The module entry.

class QianHeEntry : public QianHeServiceTest {
protected:
    void SetUp() override
    {
        QianHeServiceTest::SetUp();
        // The navigation stack becomes the window's root, so the screens these tests put on it
        // stand in the window.
        window->setRootViewController(nav);
    }
    // A centre on its featured tab as the window's root, and the stack of that tab.
    Ref<UINavigationController> centreTabStack()
    {
        // The centre is kept in a member because the test describes it again after the pushes,
        // when only the tab's stack is handed around.
        centre = std::make_shared<TLCJRTabBarController>();
        nav->initWithRootViewController(centre);
        // Tab 0 with an empty referrer is the starting point, so a later tab 2 and its referrer
        // can only come from the push under test.
        centre->selectVC(0, "");
        settle();
        // The cast gives null when the selected tab's controller is not a navigation stack.
        return std::dynamic_pointer_cast<UINavigationController>(centre->selectedViewController());
    }

    Ref<TLCJRTabBarController> centre;
};

TEST_F(QianHeEntry, TheHomeShowsTheQianHeTabOfTheCentreTheStackShowsOrOfANewOne)
{
    // A centre's tab page in front: that centre turns to the QianHe tab.
    auto stack = centreTabStack();
    ASSERT_TRUE(stack);
    TLMQHFManager::pushQianHeHomeVCFromNav(stack, "途洛金融:首页");
    EXPECT_EQ(FinanceStandIns::describeCentre(centre), "centre on tab 2, referrer 途洛金融:首页");
    // One controller on the stack shows that the centre in front was turned to the other tab and
    // nothing was pushed.
    EXPECT_EQ(stack->viewControllers().size(), 1u);

    // A screen pushed above the tab page: back to the tab's root on the QianHe tab.
    centre->selectVC(0, "");
    // The push above left the centre on tab 2, so tab 0 is selected again and its stack fetched
    // anew before a screen is put on it.
    stack = std::dynamic_pointer_cast<UINavigationController>(centre->selectedViewController());
    stack->pushViewController(std::make_shared<SBViewController>(), false);
    TLMQHFManager::pushQianHeHomeVCFromNav(stack, "p");
    settle();
    EXPECT_EQ(FinanceStandIns::describeCentre(centre), "centre on tab 2, referrer p");
    EXPECT_EQ(stack->viewControllers().size(), 1u);

    // Anywhere else: a new centre on the QianHe tab.
    auto elsewhere = std::make_shared<SBNavigationController>();
    elsewhere->initWithRootViewController(std::make_shared<SBViewController>());
    TLMQHFManager::pushQianHeHomeVCFromNav(elsewhere, "首页");
    EXPECT_EQ(FinanceStandIns::describeTopCentre(elsewhere), "centre on tab 2, referrer 首页");
}

TEST_F(QianHeEntry, TheProductPageIgnoresTheQianHeProductIdAndTheOrderDetailTakesItsNumber)
{
    nav->initWithRootViewController(std::make_shared<SBViewController>());
    std::vector<std::string> pages;
    // The two calls differ only in proID, so two equal pages show that it has no effect on the
    // page's product, SKU or prop27.
    for (auto proID : { "QH1", "QH2" }) {
        TLMQHFManager::pushQHGoodsDetailVCFromNav(nav, proID, "P1001", "1001003", "途洛金融:首页");
        auto page = std::dynamic_pointer_cast<TLFQHDetailVC>(nav->topViewController());
        ASSERT_TRUE(page);
        pages.push_back(page->strProductId + " " + page->strSkuid + " " + page->prop27);
    }
    EXPECT_EQ(pages, (std::vector<std::string>(2, "P1001 1001003 途洛金融:首页")));

    // The log is emptied so that the comparison below sees only what the order detail's push
    // makes.
    ScreenStandIns::reset();
    // The push goes through the class registry by selector, which checks the registered name and
    // the order of its arguments as well as the screen.
    ClassRegistry::shared().perform("TLMQHFManager", "pushQHOrderDetailVCFromNav:orderNo:pro27:",
        { Value(std::static_pointer_cast<NSObject>(nav)), Value("QH20260101"), Value("我的途洛:我的金融:我的交易") });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFQHOrderDetailVC init", "TLFQHOrderDetailVC.strProOrderID=QH20260101",
            "TLFQHOrderDetailVC.prop27=我的途洛:我的金融:我的交易" }));
    // The root, two product pages and the order detail make four: each call pushed exactly one
    // screen.
    EXPECT_EQ(nav->viewControllers().size(), 4u);
}
