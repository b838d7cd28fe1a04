/*
 * Feeds canned configuration replies to TLRGetGlobalConfig and checks what reaches the shared
 * TLBAppInfo and the start picture's file. Two of the tests go through receive(), which routes a
 * reply on the fake back end, sends the request and pumps until a callback has run; the expiry
 * test writes the file itself and moves a manual clock. State carries over from reply to reply
 * inside a test, so the order of cases and steps is part of what is checked.
 */
#include "ServiceStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/shell/TLDelegateLogic.h"
#include "src/shell/TLRGetGlobalConfig.h"

#include "platform/core/Clock.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Text.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

class GlobalConfigTest : public ServicesFixture {
protected:
    // Sends the configuration request for the reply and waits until it has been read.
    Ref<TLRGetGlobalConfig> receive(const Json& reply)
    {
        ShellTestSupport::backEnd().route(
            "POST", "/mobile/supplement/globalConfig.jsp", FakeReply { .body = reply.dump() });
        auto request = std::make_shared<TLRGetGlobalConfig>();
        bool isDone = false;
        // Success and failure both end the wait, so a refused reply shows in the checks on state
        // that follow.
        request->reqWithView(
            nullptr, [&](TLBaseDataRequest&) { isDone = true; }, [&](TLBaseDataRequest&) { isDone = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return isDone; }));
        return request;
    }

    // The HMAC is taken over the Base64 text of the host names, not over the decoded names, and
    // compared as lowercase hex.
    static std::string signatureOf(const std::string& names)
    {
        return Text::lowercase(*TLBCommonCrypto::hmacEncrypt(names, TLBCommonCrypto::keyOfPublicYQ(),
            TLBCommonCrypto::CipherEncoding::Hex, TLBCommonCrypto::OutFormat::Text));
    }
};

TEST_F(GlobalConfigTest, EachSectionIsReadAsTheStoreMeansIt)
{
    auto info = TLBAppInfo::shared();
    // Hosts are joined with '@'. The doubled '@@' makes an empty name in the middle, which the
    // parsed list keeps as its second of three entries.
    auto w = Encoding::base64Encode("m.tulo.example@@shop.tulo.example");
    auto s = signatureOf(w);
    struct Case {
        const char* name;
        Json reply;
        std::function<void(TLBAppInfo&)> check;
    };
    // The cases run in this order on one TLBAppInfo, and several read what an earlier one left:
    // HTTPS is switched off by the fourth and must still be off in the fifth. Moving, adding or
    // dropping a case can change what a later one should expect.
    const Case cases[] = {
        { "captcha off, HTTPS left on", { { "loginConfig", { { "isAlwaysCaptcha", "N" } } } },
            [](TLBAppInfo& app) {
                EXPECT_FALSE(app.isAlwaysCaptcha);
                EXPECT_TRUE(app.baseInfo->isSupportedHTTPS());
            } },
        { "the member club needs its address",
            { { "businessConfig",
                { { "isShowMemberClub", "Y" }, { "memberClubUrl", "" }, { "isSupportedVoiceSearch", "Y" } } } },
            [](TLBAppInfo& app) {
                // The reply says Y, yet the empty address wins: the club needs both the flag and
                // an address.
                EXPECT_FALSE(app.isShowMemberClub);
                EXPECT_EQ(app.memberClubUrl, "");
                EXPECT_TRUE(app.isSupportedVoiceSearch());
            } },
        { "a group-buy title without its address changes neither",
            { { "businessConfig",
                { { "fightGroupTitle", "拼团" }, { "isShowMemberClub", "Y" }, { "memberClubUrl", "http://club" },
                    { "couponCenterUrl", "http://coupons" } } } },
            [](TLBAppInfo& app) {
                // The title keeps the value set before the loop, while the other entries of the
                // same section are still taken.
                EXPECT_EQ(app.fightGroupTitle, "旧");
                EXPECT_TRUE(app.isShowMemberClub);
                EXPECT_EQ(app.memberClubUrl, "http://club");
                EXPECT_EQ(app.couponCenterUrl, "http://coupons");
            } },
        { "no business section hides the club and the voice search",
            { { "loginConfig", { { "isSupportedHTTPS", "N" } } } },
            [](TLBAppInfo& app) {
                EXPECT_FALSE(app.isShowMemberClub);
                EXPECT_FALSE(app.isSupportedVoiceSearch());
                EXPECT_FALSE(app.baseInfo->isSupportedHTTPS());
                EXPECT_EQ(app.couponCenterUrl, "http://coupons") << "absent addresses stay";
            } },
        { "a login section that is no dictionary changes neither", { { "loginConfig", "N" } },
            [](TLBAppInfo& app) {
                // The captcha was off after the first case and no reply since has named it, so a
                // reply without the flag has turned it back on. Text in place of the section then
                // leaves both values as they stand.
                EXPECT_TRUE(app.isAlwaysCaptcha);
                EXPECT_FALSE(app.baseInfo->isSupportedHTTPS());
            } },
        { "hosts signed exactly", { { "w", w }, { "s", s } },
            [](TLBAppInfo& app) {
                // The signature only has to occur somewhere in s: the next case wraps it in x and
                // y and is accepted, whereas the one after sends just its first 20 characters and
                // the list stays.
                EXPECT_EQ(app.domainList, (std::vector<std::string> { "m.tulo.example", "", "shop.tulo.example" }));
            } },
        { "a signature inside a longer text", { { "w", Encoding::base64Encode("a.example@b.example") },
                                                  { "s", "x" + signatureOf(Encoding::base64Encode("a.example@b.example")) + "y" } },
            [](TLBAppInfo& app) { EXPECT_EQ(app.domainList, (std::vector<std::string> { "a.example", "b.example" })); } },
        { "part of the signature", { { "w", w }, { "s", s.substr(0, 20) } },
            [](TLBAppInfo& app) { EXPECT_EQ(app.domainList, (std::vector<std::string> { "a.example", "b.example" })); } },
        { "a signature without names", { { "s", s } },
            [](TLBAppInfo& app) { EXPECT_EQ(app.domainList, (std::vector<std::string> { "a.example", "b.example" })); } },
    };
    launch();
    info->isAlwaysCaptcha = false;
    info->fightGroupTitle = "旧";
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        Json reply = test.reply;
        reply["isSuccess"] = "Y";
        receive(reply);
        test.check(*info);
    }
}

TEST_F(GlobalConfigTest, TheStartPictureIsFetchedOnceAndKeptWithNewDates)
{
    auto& backEnd = ShellTestSupport::backEnd();
    auto picture = FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/tabr_01_up@2x.png");
    ASSERT_TRUE(picture);
    // Both spellings are served, but picturesFetched() counts only the escaped one, so the
    // expected count also proves that the space was sent as %20.
    for (auto* route : { "/start%201.png", "/start 1.png" })
        backEnd.route("GET", route, FakeReply { .contentType = "image/png", .body = *picture });
    backEnd.route("GET", "/broken.png", FakeReply { .contentType = "image/png", .body = "not a picture" });
    auto path = TLRGetGlobalConfig::startImageFilePath();
    auto picturesFetched = [&] {
        size_t count = 0;
        for (auto& request : backEnd.requests())
            count += request.path == "/start%201.png" || request.path == "/broken.png";
        return count;
    };
    // A reply naming a picture: fetched ten seconds later, with the address escaped, and stored with the dates.
    auto config = [&](const std::string& url, const std::string& expiry) {
        return Json { { "isSuccess", "Y" },
            { "platformConfig",
                { { "appStartImageURL", url }, { "appStartImageExpirationDate", expiry },
                    { "appStartImageToLink", "http://m/a" } } } };
    };
    auto url = backEnd.baseURL() + "/start 1.png";
    auto request = receive(config(url, "2026-02-01 00:00:00"));
    // Nothing is requested at 9.9 seconds; the next 0.1 makes ten and starts the download. The
    // file appears only after the reply is handled, hence the wait for it.
    Clock::advance(9.9);
    EXPECT_EQ(picturesFetched(), 0u);
    Clock::advance(0.1);
    ASSERT_TRUE(TestSupport::runUntil([&] { return PropertyList::readFile(path).has_value(); }));
    auto stored = *PropertyList::readFile(path);
    EXPECT_EQ(stored["appStartImageURL"], url);
    EXPECT_EQ(stored["appStartImageExpirationDate"], "2026-02-01 00:00:00");
    EXPECT_EQ(stored["appStartImageToLinkTitle"], "");
    EXPECT_EQ(Encoding::base64Decode(stored["appStartImageData"].get<std::string>()), picture);
    EXPECT_EQ(picturesFetched(), 1u);
    EXPECT_FALSE(TLDelegateLogic::isStartImageExpirationDate());

    // The same address again: no download, the new date and the same picture.
    receive(config(url, "2026-03-01 00:00:00"));
    Clock::advance(10);
    // The file already exists here, so the wait has to look for the new date instead of for the
    // file.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return PropertyList::readFile(path)->value("appStartImageExpirationDate", "") == "2026-03-01 00:00:00"; }));
    EXPECT_EQ(PropertyList::readFile(path)->value("appStartImageData", ""), stored["appStartImageData"]);
    EXPECT_EQ(picturesFetched(), 1u);

    // Bytes that are no picture leave the file as it was; so does a reply without a picture.
    receive(config(backEnd.baseURL() + "/broken.png", "2027-01-01 00:00:00"));
    Clock::advance(10);
    // Two is the first picture plus the broken one: the download was made, and its bytes were then
    // turned down.
    ASSERT_TRUE(TestSupport::runUntil([&] { return picturesFetched() == 2; }));
    receive({ { "isSuccess", "Y" }, { "platformConfig", { { "appStartImageExpirationDate", "2028-01-01 00:00:00" } } } });
    Clock::advance(10);
    // An ignored reply leaves no sign to wait for, so the network settles before the file is
    // compared. Its date must be neither 2027, from the broken picture, nor 2028, from the reply
    // without an address.
    TestSupport::settleNetwork();
    EXPECT_EQ(PropertyList::readFile(path)->value("appStartImageExpirationDate", ""), "2026-03-01 00:00:00");
    EXPECT_EQ(PropertyList::readFile(path)->value("appStartImageURL", ""), url);
}

TEST_F(GlobalConfigTest, TheAdvertisementExpiresAtItsSecond)
{
    ASSERT_TRUE(PropertyList::writeFile(TLRGetGlobalConfig::startImageFilePath(),
        { { "appStartImageExpirationDate", "2016-05-01 00:00:00" }, { "appStartImageData", "" } }));
    // Beijing time is eight hours ahead of UTC.
    Clock::useManual(1462031999); // 2016-04-30 23:59:59 in Beijing.
    EXPECT_FALSE(TLDelegateLogic::isStartImageExpirationDate());
    Clock::advance(1); // 2016-05-01 00:00:00 in Beijing.
    // The limit is inclusive: at the stored second itself the picture has expired.
    EXPECT_TRUE(TLDelegateLogic::isStartImageExpirationDate());
}

}
