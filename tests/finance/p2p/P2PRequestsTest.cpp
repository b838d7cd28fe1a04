// The P2P family's envelope, navigation and overview requests: what they send, and how the replies open into the
// models the screens read.

#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/p2p/TLFP2POrderDetailVC.h"

#include "src/finance/centre/TLFJRPaySuccessVC.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/p2p/TLFP2PAdReq.h"
#include "src/finance/p2p/TLFP2PGaiShuRequest.h"
#include "src/finance/p2p/TLMP2PFManager.h"
#include "src/finance/p2p/TLMP2PGaiShuActiveTitleModel.h"
#include "src/finance/p2p/TLMP2PGaiShuModel.h"
#include "src/finance/p2p/TLP2PPublicUnit.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIFont.h"

#include <limits>

namespace {

// Takes the sealed body out of a request's own parameters and opens it, so a test can compare the
// plain Json that was sent. The response decryptor serves here too, because requests and replies
// share one cipher and key; the envelope test below relies on the same fact.
Json sentParameters(TLBaseDataRequest& request)
{
    return TLP2PPublicUnit::getP2PResponseDecryptAES(request.getDicParam().value("encReqInfo", Json()));
}

// Measures wrapped 12 pt text at a given width. The height bound is the largest float, so no line
// is cut off and the result grows with each wrapped line. The expected activity heights are built
// from it.
double textHeight(const std::string& text, double width)
{
    return TLBUITools::getTextFrameWithText(text, UIFont::systemFontOfSize(12),
        CGSize { width, std::numeric_limits<float>::max() }, NSLineBreakMode::ByWordWrapping)
        .height;
}

// Width of a tag as 10 pt text within 320 by 12 points. The activity test uses it both to pick its
// tags and to work out the room left beside them.
double tagWidth(const std::string& text)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(10), CGSize { 320, 12 }, NSLineBreakMode::ByWordWrapping)
        .width;
}

}

TEST(TLP2PPublicUnit, TheEnvelopeSignsOneTimeAndRefusesWhatIsNoDictionary)
{
    // A quarter of a second is exact in binary, so the product with 1000 is exactly 1767225600250
    // and the six printed decimals are all zero. A fraction such as 0.1 could leave stray digits
    // in reqTime.
    Clock::useManual(1767225600.25);
    auto envelope
        = TLP2PPublicUnit::getP2PRequestEncryptDict(Json { { "reqType", "P200000003" }, { "packageNo", "" } });
    ASSERT_EQ(envelope.size(), 5u);
    EXPECT_EQ(envelope["reqTime"], "1767225600250.000000");
    EXPECT_EQ(envelope["systemNo"], "0002");
    EXPECT_EQ(envelope["version"], "3.0");
    // The digest covers systemNo, reqTime, the sealed body and the key, in that order. It takes
    // reqTime and encReqInfo from the envelope itself, so signing a second clock reading or the
    // plain body would fail. The "?" turns a missing digest into a mismatch.
    auto expectedSign = TLBCommonCrypto::md5Encrypt("0002" + envelope["reqTime"].get<std::string>()
        + envelope["encReqInfo"].get<std::string>() + TLBCommonCrypto::keyOfJR("md5"));
    EXPECT_EQ(envelope["sign"], expectedSign.value_or("?"));
    // Both sides are Json objects, so the order in which the keys were written does not matter.
    EXPECT_EQ(TLP2PPublicUnit::getP2PResponseDecryptAES(envelope["encReqInfo"]),
        (Json { { "packageNo", "" }, { "reqType", "P200000003" } }));

    // Null, an array and a string each give an empty object, not an envelope around something that
    // has no members.
    for (const auto& refused : { Json(), Json::array({ 1 }), Json("text") })
        EXPECT_EQ(TLP2PPublicUnit::getP2PRequestEncryptDict(refused), Json::object()) << refused.dump();
    // A body that cannot be opened comes back as null, which callers can tell from an empty reply.
    EXPECT_TRUE(TLP2PPublicUnit::openedReply(Json { { "encReqInfo", "not sealed" } }).is_null());
}

TEST_F(P2PTest, TheHubPushesTheHomeListTheOrderDetailAndThePaySuccess)
{
    // The push goes through the class registry by selector string, so renaming the method without
    // its registration breaks this call although the code still compiles. With the root, two
    // lists, the detail and the pay success, the stack ends at five.
    for (int time = 0; time < 2; ++time)
        ClassRegistry::shared().perform("TLMP2PFManager", "pushP2PHomeVCFromNav:Pro27:", { Value(nav), Value("首页") });
    // The package number comes before the order number here, the reverse of the joined check
    // below. Both are strings, so a swap would compile and show up only in that check.
    TLMP2PFManager::pushP2POrderDetailVCFromNav(nav, "P2P20260002", "JR201612180001", "交易单");
    TLMP2PFManager::pushP2PPaySuccessVCFromNav(nav, "JR201612180001", "招商银行", "1000.00", "收银台");
    auto screens = nav->viewControllers();
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_STREQ(screens[1]->className(), "TLFJRVipListVC");
    EXPECT_STREQ(screens[2]->className(), "TLFJRVipListVC") << "a second open pushes a second list";
    auto detail = std::dynamic_pointer_cast<TLFP2POrderDetailVC>(screens[3]);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderNo + " " + detail->strPackageNo + " " + detail->prop27, "JR201612180001 P2P20260002 交易单");
    auto success = std::dynamic_pointer_cast<TLFJRPaySuccessVC>(screens[4]);
    ASSERT_TRUE(success);
    EXPECT_EQ(success->enumVCType, 1);
    EXPECT_EQ(success->strOrderNo + " " + success->strBankName + " " + success->strMoney + " " + success->prop27,
        "JR201612180001 招商银行 1000.00 收银台");
}

TEST(TLFP2PAdReq, PicturesOfAllTempletsInOrderOrNone)
{
    auto request = std::make_shared<TLFP2PAdReq>();
    EXPECT_EQ(request->getDicParam(), (Json { { "keyProms", "exkfpupSLLTyl8P2df" } }));
    auto picture = [](const char* url) { return Json { { "imageUrl", url } }; };
    // The reply is set by hand and the handler called directly, so no service is needed. The
    // middle templet has no photo list and must be passed over without ending the walk: a and b
    // come from the first, c from the third.
    request->idHandleredResult = { { "templetList",
        Json::array({ { { "focusPhotoListTemplet", Json::array({ picture("a"), picture("b") }) } },
            { { "promoWordListTemplet", Json::array() } },
            { { "focusPhotoListTemplet", Json::array({ picture("c") }) } } }) } };
    request->handleReqSuccResult();
    std::string urls;
    for (auto& image : request->maryImgs)
        urls += image->imageUrl;
    EXPECT_EQ(urls, "abc");

    // The same request object is used again, so pictures kept from the first reply would still be
    // in maryImgs if the handler merely appended.
    request->idHandleredResult = { { "templetList", Json::array({ { { "promoWordListTemplet", Json::array() } } }) } };
    request->handleReqSuccResult();
    EXPECT_TRUE(request->maryImgs.empty()) << "a page without pictures leaves none of the last page's";
}

TEST(TLFP2PGaiShuRequest, ActivityHeightsFollowTheTagAndTheListLength)
{
    auto width = UIScreen::mainScreen()->bounds().size.width;
    const std::string text = "活动期间投资即可参与抽奖，奖品为途洛在线购物卡，每位用户限领一次";
    const std::string shortTag = "返现";
    const std::string longTag = "双十二理财节特别活动加息";
    // The cases below assume one tag on each side of the 100 point limit. If font metrics change,
    // the test stops here instead of checking one branch twice.
    ASSERT_LT(tagWidth(shortTag), 100);
    ASSERT_GE(tagWidth(longTag), 100);
    struct Case {
        std::string tag;
        size_t count;
        double expected;
    };
    // A short tag shares the line with the text, a long one costs 15 points of extra height. A
    // list of three takes 40 more points off the width than a list of two. On a 320 wide screen
    // with a tag 20 wide, the text wraps at 262 for two and 222 for three; under a long tag at 290
    // and 250.
    const Case cases[] {
        { shortTag, 2, textHeight(text, width - (tagWidth(shortTag) + 38)) + 8 },
        { shortTag, 3, textHeight(text, width - (tagWidth(shortTag) + 78)) + 8 },
        { longTag, 2, textHeight(text, width - 30) + 8 + 15 },
        { longTag, 3, textHeight(text, width - 70) + 8 + 15 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag + " of " + std::to_string(c.count));
        EXPECT_DOUBLE_EQ(TLFP2PGaiShuRequest::activityHeight(c.tag, text, c.count), c.expected);
    }
}

TEST_F(P2PTest, TheOverviewCarriesTheOuterServerTimeAndNoMemberWithoutALogin)
{
    useLoopbackService();
    // The two server times differ on purpose: the body says 2000, the outer reply 2026. The model
    // must end up with the outer one.
    answer("P200000002",
        { { "packageNm", "聚金盒2期" }, { "serverTime", "20000101000000" },
            { "activityPackageTitle",
                Json::array({ { { "atShortName", "返现" }, { "atName", "投资返现" } },
                    { { "atShortName", "加息" }, { "atName", "加息1%" } } }) } },
        { { "serverTime", "20261218100000" } });
    auto request = std::make_shared<TLFP2PGaiShuRequest>();
    request->strPackageNo = "P2P20260002";
    // Without a login userNo is still sent, as an empty string. Comparing the whole object also
    // catches an extra or missing key.
    EXPECT_EQ(sentParameters(*request),
        (Json { { "reqType", "P200000002" }, { "packageNo", "P2P20260002" }, { "userNo", "" } }));
    ASSERT_TRUE(post(*request));
    auto model = request->modelP2PGaiShu;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->serverTime, "20261218100000");
    EXPECT_TRUE(model->packageActivityExplain.empty()) << "a reply without messages has none";
    // The size is asserted before the index below is used. The second entry's height must follow
    // from its own short name and name, and from the length of the whole list, which is 2.
    ASSERT_EQ(model->activityPackageTitle.size(), 2u);
    EXPECT_DOUBLE_EQ(
        model->activityPackageTitle[1]->fltHeight, TLFP2PGaiShuRequest::activityHeight("加息", "加息1%", 2));
}

TEST_F(P2PTest, AnInvestCheckRefusalKeepsItsFiguresOnlyWhenItCarriesThem)
{
    useLoopbackService();
    // Builds a new request per call, so figures from the first refusal cannot linger into the
    // second. The post fails in both cases; what differs is whether a model is left behind.
    auto check = [] {
        auto request = std::make_shared<TLFP2PGSTouZiRequest>();
        request->strPackageNo = "P2P20260003";
        request->strUserNo = "D100000001";
        EXPECT_FALSE(post(*request));
        return request->modelP2PTouZi;
    };
    // The figures come from the body and resDesc from the outer reply, yet both must be found in
    // the one model.
    answer("P200000005", { { "packageStat", "06" }, { "leftAmount", "0" } },
        { { "isSuccess", "N" }, { "resDesc", "该产品已投满" } });
    auto withFigures = check();
    ASSERT_TRUE(withFigures);
    EXPECT_EQ(
        withFigures->packageStat + " " + withFigures->leftAmount + " " + withFigures->resDesc, "06 0 该产品已投满");

    // With no body there are no figures, so the model stays null and a caller has to test it
    // before reading.
    answer("P200000005", Json(), { { "isSuccess", "N" }, { "resDesc", "系统繁忙" } });
    EXPECT_FALSE(check());
}
