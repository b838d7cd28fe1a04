// The game top-up failure messages, the game catalogue and the lookups behind the game tab.

#include "src/topup/common/TLMCService.h"
#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/topup/game/TLRMCGameListRequest.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/testing/ReplyRoundTrip.h"

using TopUpGameCatalogueTest = TopUpTest;

// One code can read differently by kind: 404 gives the maintenance text for kinds 6 and 7 but the
// default text for 5, 8 and 10, and 500 gives the order text for kinds 9 but the default for 7.
// Kinds 0 and 11, the lowest and highest tried, fall back to the default as well. A new text
// therefore needs a row for the kind that gets it and one for a kind that does not.
TEST_F(TopUpGameCatalogueTest, FailureMessagesByKindAndCode)
{
    const std::string fallback = TLMMCGameErrorInf::defaultMessage;
    const std::string maintenance = "该地区运营商临时维护或正在补货，请稍后再试";
    struct Case {
        long long kind;
        long long code;
        std::string message;
    } cases[] {
        { 1, 401, fallback },
        { 3, 401, fallback },
        { 5, 404, fallback },
        { 6, 404, maintenance },
        { 7, 404, maintenance },
        { 7, 40101, "您输入的密码有误，请重新输入" },
        { 7, 41201, "您使用的优惠卷已过期，请重新选择优惠券" },
        { 7, 400, fallback },
        { 7, 500, fallback },
        { 8, 404, fallback },
        { 9, 500, "订单异常，请稍后再试" },
        { 10, 505, "订单异常，请稍后再试" },
        { 9, 400, fallback },
        { 10, 404, fallback },
        { 0, 401, fallback },
        { 11, 401, fallback },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + std::to_string(row.code));
        // Logging in anew for every row keeps a session ended by one row from hiding in the next.
        // The check after the call then holds for that row alone: none of these answers may end
        // the session, not even the 401 of kinds 1 and 3.
        logIn();
        EXPECT_EQ(TLMMCGameErrorInf::getErrorMessageWithReq(row.kind, row.code, nullptr, nullptr), row.message);
        EXPECT_TRUE(TLFUserInfo::shared()->baseInfo->isLogined);
    }
}

TEST_F(TopUpGameCatalogueTest, A401AfterTheCatalogueEndsTheSessionAndOpensOneLoginSheet)
{
    auto screen = std::make_shared<SBViewController>();
    navigation->pushViewController(screen, false);
    settle();
    // For these five kinds a 401 does two things besides returning a text: it logs the user out
    // and brings up the login sheet. The returned text is empty because the sheet takes the place
    // of a message. The loop does not dismiss the sheet, so from kind 7 on each 401 arrives while
    // it is already up.
    for (long long kind = 6; kind <= 10; ++kind) {
        logIn();
        EXPECT_EQ(TLMMCGameErrorInf::getErrorMessageWithReq(kind, 401, screen, screen), "") << kind;
        EXPECT_FALSE(TLFUserInfo::shared()->baseInfo->isLogined) << kind;
        settle();
        EXPECT_TRUE(TLMMCGameErrorInf::checkShowLoginVC(TPTabBarManager::share()->curNavController())) << kind;
        // A second expiry while the sheet shows presents nothing over it.
        EXPECT_EQ(navigation->topViewController()->presentedViewController()->presentedViewController(), nullptr);
    }
}

TEST_F(TopUpGameCatalogueTest, TheGameListKeepsTheServersGroupsAndOrder)
{
    auto list = std::make_shared<TLRMCGameListRequest>();
    // A failed reply without "rpco" gives the default text.
    fail("/gamecard/v1/app/gamelist", 0);
    EXPECT_FALSE(sendTopUp(*list));
    EXPECT_EQ(list->intResPonseCOde, 0);
    EXPECT_EQ(TLMMCGameErrorInf::getErrorMessageWithReq(1, list->intResPonseCOde, nullptr, nullptr),
        TLMMCGameErrorInf::defaultMessage);

    // The groups come as W, A, W, with two of them empty and the games of the first ordered 9,
    // then 3. Sorting would put A first, merging equal keys would leave two groups, and dropping
    // empty ones would leave one, so the checks below catch all three.
    reply("/gamecard/v1/app/gamelist",
        Json::array(
            { { { "key", "W" },
                  { "games",
                      Json::array({ { { "gdid", 9 }, { "bdzn", "问道" } }, { { "gdid", 3 }, { "bdzn", "完美" } } }) } },
                { { "key", "A" }, { "games", Json::array() } }, { { "key", "W" }, { "games", Json::array() } } }));
    ASSERT_TRUE(sendTopUp(*list));
    const auto& groups = list->modelGmaeList->body;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->key, "W");
    ASSERT_EQ(groups[0]->games.size(), 2u);
    EXPECT_EQ(groups[0]->games[0]->bdzn, "问道");
    EXPECT_EQ(groups[0]->games[1]->gdid, 3);
    EXPECT_TRUE(groups[1]->games.empty());
    EXPECT_EQ(groups[2]->key, "W");
    EXPECT_EQ(requestsTo("/gamecard/v1/app/gamelist").back().query, "");

    auto empty = std::make_shared<TLMMCGameListModel>();
    // A reply that has its status but no "body" must leave an empty list, which callers can walk
    // through without a special case.
    empty->toSelf(Json { { "rpco", 200 } });
    EXPECT_TRUE(empty->body.empty());
}

TEST_F(TopUpGameCatalogueTest, LookupsSendTheirParametersAndReadTheirBodies)
{
    auto detail = std::make_shared<TLFPhoneGameChargeDetailRequest>();
    // The test sets just this one field, yet "tmid" is in the query as well, so the request adds
    // the member's number by itself.
    detail->intGdId = 9;
    reply("/gamecard/v1/app/gamedetail",
        { { "gdid", 9 }, { "bdzn", "问道" }, { "hreccp", 1 },
            { "gpit", Json::array({ { { "platid", 4 }, { "gpzn", "官方" }, { "labp", "" } } }) } });
    ASSERT_TRUE(sendTopUp(*detail));
    // The whole set of fields is compared, so a parameter too many fails here just as a missing
    // one does.
    EXPECT_EQ(requestsTo("/gamecard/v1/app/gamedetail").at(0).queryFields,
        (RecordedRequest::Fields { { "gdid", "9" }, { "tmid", "805314561" } }));
    ASSERT_EQ(detail->modelDetail->gpit.size(), 1u);
    EXPECT_EQ(detail->modelDetail->gpit[0]->platid, 4);

    auto platform = std::make_shared<TLFPhoneGameChargeYunYingRequest>();
    platform->intGdId = 9;
    platform->intPlatId = 4;
    // Unlike the other lookups in this test, this one is given its address by the caller. The game
    // tab's tests use a second address for the same information, whose reply also carries the
    // member price in "tlpobj".
    platform->strUrl = TLMCService::url("/gamecard/v1/app/platforminfo");
    fail("/gamecard/v1/app/platforminfo", 401, "login");
    // The login comes before the refused request, so that the check for a kept session at the end
    // of this part has a session to lose.
    logIn();
    EXPECT_FALSE(sendTopUp(*platform));
    EXPECT_EQ(platform->intResPonseCOde, 401);
    // The server's own words stay on the request in strFailReason, while the text meant for the
    // user comes from the table and is the default one here.
    EXPECT_EQ(platform->strFailReason, "login");
    // Both forms of the platform information are kind 3: a 401 there keeps the login.
    EXPECT_EQ(TLMMCGameErrorInf::getErrorMessageWithReq(3, 401, nullptr, nullptr), TLMMCGameErrorInf::defaultMessage);
    EXPECT_TRUE(TLFUserInfo::shared()->baseInfo->isLogined);

    auto values = std::make_shared<TLFPhoneGameChargeValueTypeRequest>();
    values->intGdId = 9;
    values->intPlatId = 4;
    values->intGrtp = 5;
    // The first face value leaves out "isdef" and "gruit" and the second has both, so optional
    // keys are read per entry.
    reply("/gamecard/v1/app/goodslist",
        Json::array({ { { "cateid", 1 }, { "gdfn", "10元" }, { "sp", 0 }, { "gdsc", 0 } },
            { { "cateid", 2 }, { "gdfn", "30元" }, { "sp", 2990 }, { "isdef", 1 },
                { "gruit", Json::array({ { { "ruid", 6 }, { "ruer", "1元=10元宝" } } }) } } }));
    ASSERT_TRUE(sendTopUp(*values));
    // The face values are asked for by game, platform and charge type without "tmid", which the
    // detail and the price lookups do send.
    EXPECT_EQ(requestsTo("/gamecard/v1/app/goodslist").at(0).queryFields,
        (RecordedRequest::Fields { { "gdid", "9" }, { "grtp", "5" }, { "platid", "4" } }));
    ASSERT_EQ(values->maryValueType.size(), 2u);
    EXPECT_EQ(values->maryValueType[1]->gruit.at(0)->ruer, "1元=10元宝");
    // The same request object is sent twice. A null body counts as a success with nothing to sell,
    // and it must clear the two face values of the first reply, or the old ones would stay on
    // offer.
    reply("/gamecard/v1/app/goodslist", Json());
    ASSERT_TRUE(sendTopUp(*values));
    EXPECT_TRUE(values->maryValueType.empty());

    auto price = std::make_shared<TLFPhoneGameChargeVipPriceRequest>();
    price->intGdId = 9;
    price->intPlatId = 4;
    price->intCateid = 2;
    // The member price is asked for a quantity, so the count has to be set before sending; it goes
    // out as "gdco".
    price->intGdco = 3;
    reply("/gamecard/v1/app/tlprice", { { "bid", 1 }, { "cid", 2 }, { "osp", 2550 }, { "act", Json::array() } });
    ASSERT_TRUE(sendTopUp(*price));
    EXPECT_EQ(requestsTo("/gamecard/v1/app/tlprice").at(0).queryField("gdco"), "3");
    EXPECT_EQ(requestsTo("/gamecard/v1/app/tlprice").at(0).queryField("tmid"), "805314561");
    EXPECT_TRUE(price->modelVipPrice->act.empty());
    // Amounts from the server are whole fen: 2550 is 25 yuan and 50 fen, and the final zero is
    // kept in the text.
    EXPECT_EQ(TLMCService::yuanOfFen(price->modelVipPrice->osp), "25.50");
}

// This needs neither login nor service, hence a plain TEST without the fixture. Each model is
// found by its class name and checked against a sample reply. A key that a sample leaves out goes
// unchecked, so a field added to a model needs its key added here too.
TEST(TopUpGameReplyModels, EveryReplyKeyIsMapped)
{
    // These pieces are nested into the platform sample below: the server inside an area, the unit
    // inside the face value, and the face value and the member price directly. One round trip of
    // the platform model thus covers the nested models as well.
    const Json server { { "servid", 11 }, { "gsfn", "一区" } };
    const Json unit { { "ruid", 6 }, { "rufn", "元宝" }, { "ruer", "1元=10元宝" }, { "quan", 10 } };
    const Json value { { "cateid", 2 }, { "grtp", 2 }, { "gdfn", "30元" }, { "gdsp", 1 }, { "sp", 2990 }, { "gdsc", 0 },
        { "gaot", 1 }, { "grit", 1 }, { "gacc", 1 }, { "stgs", 3 }, { "gruit", Json::array({ unit }) },
        { "isdef", 1 } };
    const Json vip { { "bid", 1 }, { "cid", 2 }, { "sp", 2990 },
        { "act", Json::array({ { { "actid", 7 }, { "title", "立减" }, { "amt", 50 }, { "nvc", 1 } } }) },
        { "aamt", 50 }, { "osp", 2940 }, { "login", "Y" }, { "gdsp", 1 } };
    // The game list has its groups under "body", since that reply is an array at its top level;
    // the other two samples carry their fields directly.
    const std::pair<const char*, Json> samples[] {
        { "TLMMCGameListModel",
            { { "body",
                Json::array({ { { "key", "W" },
                    { "games",
                        Json::array({ { { "gdid", 9 }, { "bdzn", "问道" }, { "bdlu", "u" }, { "prio", 1 },
                            { "idxfc", "W" } } }) } } }) } } },
        { "TLFPhoneGameChargeDetalModel",
            { { "gdid", 9 }, { "bdzn", "问道" }, { "bdlu", "u" }, { "bdou", "o" }, { "gcbsn", "g" }, { "inbr", "i" },
                { "hreccp", 1 },
                { "gpit",
                    Json::array({ { { "platid", 4 }, { "gpzn", "官方" }, { "gaot", 1 }, { "gacc", 1 },
                        { "labp", "通行证" }, { "labacc", "账号" }, { "ruers", Json::array({ 1 }) } } }) } } },
        { "TLFPhoneGameChargeYunYingModel",
            { { "gdid", 9 }, { "platid", 4 }, { "stgs", 3 }, { "defrt", 2 }, { "grtit", Json::array({ 2, 5 }) },
                { "gaoit", Json::array({ { { "aosn", "a" }, { "aofn", "本人" } } }) },
                { "gacit", Json::array({ { { "acsn", "c" }, { "acfn", "QQ" } } }) },
                { "gait",
                    Json::array({ { { "areaid", 1 }, { "gafn", "电信" }, { "gsit", Json::array({ server }) } } }) },
                { "cateit", Json::array({ value }) }, { "tlpobj", vip } } },
    };
    for (const auto& [className, sample] : samples)
        EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey(className, sample)) << className;
}
