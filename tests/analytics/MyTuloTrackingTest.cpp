/*
 * Checks the page and action senders of one tracking table by comparing complete log records. Most
 * page tests hand rows to a helper that sends each row with a previous page and then with null,
 * and action tests hand theirs to a simpler helper that sends once. Cases whose root, products
 * text or set of keys depends on the input have their own loops. All of them share one global
 * recording log, which has to be emptied after each send or the next one-record comparison fails.
 */
#include "src/analytics/tables/TLMyTuloBCL.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace {

using TLMyTuloBCLTest = TrackingTest;

// Stands for the row's own page name in a prop column.
constexpr const char* NAME = "<name>";
// Section text expected in prop4 by most pages here; the rows that need another one write it out.
constexpr const char* member = "会员功能页面";
// Parent section of the return and after-sales pages, which fills up to four columns of a row.
constexpr const char* returns = "我的途洛:退换货";

// One page state of the table: what it sends for a previous page name.
struct PageRow {
    const char* label;
    // Receives the previous page name, or null, from expectPages. A sender with no such parameter
    // is wrapped in a lambda that ignores the argument, and its row then needs fixedPrevious.
    std::function<void(const Json& prop27)> send;
    // Rows are filled by position, so the order of these fields is the order of the texts in each
    // table row. Swapping two of them would still compile, since they are all strings.
    std::string name;
    std::string prop1;
    std::string prop2;
    std::string prop3;
    std::string prop4;
    std::string prop6;
    // Rows may leave this out to get the default. Because filling goes by position, a row that
    // sets fixedPrevious has to spell out the channel first, even when it equals the default.
    std::string channel { "我的途洛" };
    // The text written into "prop27" whatever the caller passed.
    std::optional<std::string> fixedPrevious {};
};

// Only a value equal to the whole marker is replaced; text that merely contains it stays as it is.
// With the name "我的途洛:设置", the marker yields "我的途洛:设置", while "我的途洛:首页" comes back unchanged.
std::string resolved(const std::string& value, const std::string& name) { return value == NAME ? name : value; }

// The records so far, forgotten.
std::vector<TableRecord> takeAll()
{
    // The plain auto makes this vector an independent object, so the reset on the next line cannot
    // empty what is returned. Resetting first would lose the records.
    auto records = tableRecords();
    RecordingAnalyticsKit::shared().resetForTesting();
    return records;
}

// Sends each row with a previous page name and with none, and compares the whole record each time.
void expectPages(const std::vector<PageRow>& rows)
{
    for (auto& row : rows) {
        // A failure is reported at the shared comparison below, so the label is what tells which
        // row it belongs to.
        SCOPED_TRACE(row.label);
        // Null stands for a caller without a previous page. Running both values also shows that
        // nothing but prop27 depends on these two inputs.
        for (Json previous : { Json("我的途洛:首页:已登录"), Json() }) {
            row.send(previous);
            // The fixed text wins over the input; otherwise null becomes an empty text. The null
            // test has to come before get, which throws when asked for a string from a null value.
            std::string prop27 = row.fixedPrevious ? *row.fixedPrevious
                : previous.is_null()               ? ""
                                                   : previous.get<std::string>();
            // Exactly these seven keys are accepted. A sender that adds a further key for some
            // input cannot be tested through this helper and needs its own loop.
            EXPECT_EQ(takeAll(),
                (std::vector<TableRecord> { { State, row.name,
                    {
                        { "channel", row.channel },
                        { "prop1", resolved(row.prop1, row.name) },
                        { "prop2", resolved(row.prop2, row.name) },
                        { "prop3", resolved(row.prop3, row.name) },
                        { "prop4", resolved(row.prop4, row.name) },
                        { "prop6", resolved(row.prop6, row.name) },
                        { "prop27", prop27 },
                    } } }));
        }
    }
}

// Unlike a page row, this one gives its data map in full, since actions do not carry the common
// page columns. The call takes no argument, so the row chooses any previous page itself.
struct ActionRow {
    const char* label;
    std::function<void()> send;
    std::string name;
    AnalyticsData data;
};

void expectActions(const std::vector<ActionRow>& rows)
{
    for (auto& row : rows) {
        SCOPED_TRACE(row.label);
        row.send();
        // An unexpected extra key, such as a channel or prop27, fails the comparison just as a
        // missing one does.
        EXPECT_EQ(takeAll(), (std::vector<TableRecord> { { Action, row.name, row.data } }));
    }
}

}

// Two column patterns appear. Query pages repeat the full name in prop2 and prop3, whereas order
// lists keep the parent section in prop2 and show the full name only in prop3. An absent level
// leaves its separators in place: a null status followed by "实物订单" gives "我的途洛:订单查询::实物订单".
TEST_F(TLMyTuloBCLTest, OrderPages)
{
    using T = TLMyTuloBCL;
    // These two texts serve as the parent columns only. The page names are written out in full in
    // the rows, so a wrong prefix cannot hide on both sides of the comparison.
    const std::string query = "我的途洛:订单查询";
    const std::string all = "我的途洛:全部订单";
    expectPages({
        { "query one", [](const Json& p) { T::sendMaiMaOrderQueryOneWithProp27(p, "待支付"); },
            "我的途洛:订单查询:待支付", query, NAME, NAME, member, "订单查询页" },
        { "query two, absent status",
            [](const Json& p) { T::sendMaiMaOrderQueryTwoWithProp27(p, nullptr, "实物订单"); },
            "我的途洛:订单查询::实物订单", query, NAME, NAME, member, "订单查询页" },
        { "query three", [](const Json& p) { T::sendMaiMaOrderQueryThreeWithProp27(p, "全部订单", "电影票订单"); },
            "我的途洛:订单查询:全部订单:电影票订单:订单详情页", query, NAME, NAME, member, "订单查询页" },
        { "order list", [](const Json& p) { T::sendMaiMaStateOrderWithProp27(p, "实物订单", "待评价"); },
            "我的途洛:全部订单:实物订单:待评价", all, all, NAME, all, all },
        { "order list, absent list", [](const Json& p) { T::sendMaiMaStateOrderWithProp27(p, "实物订单", nullptr); },
            "我的途洛:全部订单:实物订单:", all, all, NAME, all, all },
        { "other orders", [](const Json& p) { T::sendMaiMaOtherWithProp27(p, "其他订单"); },
            "我的途洛:全部订单:其他订单", all, all, NAME, all, all },
    });
}

// The root is chosen by a search anywhere in the previous name: "首页:更多服务" selects "更多服务" although
// it does not start with it. Other names and null fall back to "我的途洛". The choice also changes
// prop1 and prop4, which the fixed columns of a PageRow cannot express.
TEST_F(TLMyTuloBCLTest, TradeInPageTakesTheMoreServicesRootWhenThePreviousPageContainsIt)
{
    struct Case {
        Json previous;
        const char* root;
        const char* prop1;
        const char* prop4;
    } cases[] = {
        { "更多服务:自助服务", "更多服务", "更多服务:自助服务", "更多服务:自助服务" },
        { "首页:更多服务", "更多服务", "更多服务:自助服务", "更多服务:自助服务" },
        { "我的途洛:首页:已登录", "我的途洛", "我的途洛:订单查询", member },
        { nullptr, "我的途洛", "我的途洛:订单查询", member },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.previous.dump());
        TLMyTuloBCL::sendMaiMaYiJiuHuanXinWithProp27(row.previous);
        // The part after the root is the same for both roots, and the result is expected as name,
        // prop2 and prop3. With the root "更多服务" it reads "更多服务:订单查询:全部订单:以旧换新订单".
        std::string name = std::string(row.root) + ":订单查询:全部订单:以旧换新订单";
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { State, name,
                {
                    { "channel", row.root },
                    { "prop1", row.prop1 },
                    { "prop2", name },
                    { "prop3", name },
                    { "prop4", row.prop4 },
                    { "prop6", "订单查询页" },
                    { "prop27", row.previous.is_null() ? "" : row.previous.get<std::string>() },
                } } }));
    }
}

// Null levels become empty texts and the colons remain. With both list and button absent, the name
// ends in "实物订单:" and eVar39 in "实物订单::", one colon for each missing level. The previous page
// passed to the order button, "x" or null, does not show up in the record.
TEST_F(TLMyTuloBCLTest, OrderActionsWriteAbsentLevelsEmpty)
{
    using T = TLMyTuloBCL;
    expectActions({
        { "shortcut", [] { T::sendMaiMaWithDingDanType("待收货"); }, "我的途洛:首页:已登录",
            { { "eVar39", "我的途洛:订单查询:待收货" } } },
        { "absent shortcut", [] { T::sendMaiMaWithDingDanType(nullptr); }, "我的途洛:首页:已登录",
            { { "eVar39", "我的途洛:订单查询:" } } },
        { "order button", [] { T::sendMaiActionOrderWithProp27("x", "实物订单", "全部订单", "取消订单按钮"); },
            "我的途洛:全部订单:实物订单:全部订单",
            { { "eVar39", "我的途洛:全部订单:实物订单:全部订单:取消订单按钮" } } },
        { "absent list and button", [] { T::sendMaiActionOrderWithProp27(nullptr, "实物订单", nullptr, nullptr); },
            "我的途洛:全部订单:实物订单:", { { "eVar39", "我的途洛:全部订单:实物订单::" } } },
    });
}

// The products text joins the SKU ids with commas, then appends eVar33, optionally eVar35 after a
// bar, and eVar50. For ids 11 and 12, "联营", 7 and "普" it reads
// "11,12;eVar33=联营|eVar35=7;eVar50=普".
TEST_F(TLMyTuloBCLTest, BuyAgainProducts)
{
    struct Case {
        const char* label;
        // Whether the eVar35 key exists decides if its part is written, not its value: null gives
        // "|eVar35=" and a missing key gives nothing. A null SKU id still takes a place in the
        // list, which is why that row expects "11," with a trailing comma.
        Json goods;
        // No value means that no record at all may be logged. That applies when arrSkuIds is not
        // an array, when it is missing and when there is no dictionary. An empty array is
        // different: it still sends, with nothing before the first semicolon.
        std::optional<std::string> products;
    } cases[] = {
        { "joint operation",
            { { "arrSkuIds", Json::array({ "11", "12" }) }, { "eVar33", "联营" }, { "eVar35", 7 }, { "eVar50", "普" } },
            "11,12;eVar33=联营|eVar35=7;eVar50=普" },
        { "own operation without eVar35",
            { { "arrSkuIds", Json::array({ "11", "12" }) }, { "eVar33", "自营" }, { "eVar50", "普" } },
            "11,12;eVar33=自营;eVar50=普" },
        { "null eVar35 is still an entry",
            { { "arrSkuIds", Json::array({ 11 }) }, { "eVar33", "自营" }, { "eVar35", nullptr }, { "eVar50", "团" } },
            "11;eVar33=自营|eVar35=;eVar50=团" },
        { "empty list and absent texts", { { "arrSkuIds", Json::array() } }, ";eVar33=;eVar50=" },
        { "null SKU id", { { "arrSkuIds", Json::array({ "11", nullptr }) }, { "eVar33", "自营" }, { "eVar50", "惠" } },
            "11,;eVar33=自营;eVar50=惠" },
        { "ids as text", { { "arrSkuIds", "11,12" }, { "eVar33", "自营" } }, std::nullopt },
        { "no ids", { { "eVar33", "自营" } }, std::nullopt },
        { "no dictionary", nullptr, std::nullopt },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        TLMyTuloBCL::sendMaiMaBuyGoodsAgainWithGoodsDict(row.goods);
        // Stays empty for rows without products, so the same comparison also proves that nothing
        // was sent.
        std::vector<TableRecord> expected;
        if (row.products)
            expected.push_back({ Action, "我的途洛:订单查询:全部订单:实物订单",
                { { "&&products", *row.products }, { "&&events", "scAdd,event19,event20,event8" } } });
        EXPECT_EQ(takeRecords(), expected);
    }
}

// Senders that take just the previous page are handed over directly, while those with more
// parameters are wrapped in a lambda that supplies the rest. In the warranty rows prop6 is the
// type followed by "页面", so "我的延保" gives "我的延保页面" and null leaves only "页面". The last page row
// keeps the parent section in prop3 instead of its own name.
TEST_F(TLMyTuloBCLTest, AfterSalesPages)
{
    using T = TLMyTuloBCL;
    const std::string consult = "我的途洛:售后咨询";
    expectPages({
        { "apply list", T::sendMaiMaTHHAplyListWithProp27, "我的途洛:退换货:退款/售后:申请售后列表", returns, returns,
            NAME, returns, returns },
        { "progress list", T::sendMaiMaTHHProgressListWithProp27, "我的途洛:退换货:退款/售后:进度查询列表", returns,
            returns, NAME, returns, returns },
        { "refund list", T::sendMaiMaTHHRefundListWithProp27, "我的途洛:退换货:退款/售后:退款记录列表", returns,
            returns, NAME, returns, returns },
        { "apply detail", T::sendMaiMaTHHAplyDetailWithProp27, "我的途洛:退换货:申请售后服务", returns, returns, NAME,
            returns, returns },
        { "progress detail", T::sendMaiMaTHHProgressDetailWithProp27, "我的途洛:退换货:进度查询", returns, returns,
            NAME, returns, returns },
        { "cash back", T::sendMaiMaTHHCashBackWithProp27, "我的途洛:退换货:邮费返现", returns, returns, NAME, returns,
            returns },
        { "help", T::sendMaiMaTHHHelpWithProp27, "我的途洛:退换货:售后帮助", returns, returns, NAME, returns, returns },
        { "consultation", [](const Json& p) { T::sendMaiMaZiXunWithProp27(p); }, consult, NAME, NAME, NAME, member,
            "售后咨询页面" },
        { "consultation reply", [](const Json& p) { T::sendMaiMaZiXunHuiFuWithProp27(p); },
            "我的途洛:售后咨询:咨询回复", consult, consult, NAME, member, "咨询回复页" },
        { "warranties", [](const Json& p) { T::sendMaiMaTuiKuanJiLuProp27(p, "我的延保"); },
            "我的途洛:售后咨询:我的延保", consult, consult, NAME, member, "我的延保页面" },
        { "absent type", [](const Json& p) { T::sendMaiMaTuiKuanJiLuProp27(p, nullptr); },
            "我的途洛:售后咨询:", consult, consult, NAME, member, "页面" },
        { "returns", [](const Json& p) { T::sendMaiMaTuiHuanHuoWithProp27(p, "退货"); }, "我的途洛:退换货:退货",
            returns, returns, returns, member, "退换货页" },
    });
    // Used both as the name of the cancel actions and as the start of their eVar39, which appends
    // the button after a colon.
    const std::string progressList = "我的途洛:退换货:退款/售后:进度查询列表";
    // The address and more-button actions drop the leading sections from eVar39: it starts at
    // "申请售后服务" or "进度查询", although the record name carries the full path. The argument passed, "x"
    // or null, leaves no trace in the data.
    expectActions({
        { "cancel", [] { T::sendMaiMaTHHProgressListCancelWithProp27("x"); }, progressList,
            { { "eVar39", progressList + ":取消申请" } } },
        { "confirm cancel", [] { T::sendMaiMaTHHProgressListCancel1WithProp27(nullptr); }, progressList,
            { { "eVar39", progressList + ":确认取消申请" } } },
        { "address choice", [] { T::sendMaiMaTHHAplyDetailAddressWithProp27("x"); }, "我的途洛:退换货:申请售后服务",
            { { "eVar39", "申请售后服务:收货地址:与取货地址一致勾选按钮" } } },
        { "more", [] { T::sendMaiMaTHHProgressDetailMoreWithProp27("x"); }, "我的途洛:退换货:进度查询",
            { { "eVar39", "进度查询:更多按钮" } } },
    });
}

// Several senders serve more than one page. The address sender gives the list when called with the
// previous page alone, the new-address page for true and the edit page for false. The pay password
// flag likewise selects set for true and change for false, with separately written names, so one
// cannot be derived from the other by swapping a word.
TEST_F(TLMyTuloBCLTest, AccountHomeProfileSecurityAndLoginPages)
{
    using T = TLMyTuloBCL;
    const std::string account = "我的途洛:我的账户";
    const std::string address = "我的途洛:收货地址";
    const std::string security = "我的途洛:账户安全";
    // The web entry rows ignore the previous page and expect "我的途洛" in prop27 both times. Their
    // prop6 is the title followed by "页面", leaving just "页面" for a null title. The final three
    // rows belong to the "登录" channel, so they override the default.
    expectPages({
        { "home logged in", [](const Json& p) { T::sendMaiMaMyTuloHomePageWithProp27(p, true); },
            "我的途洛:首页:已登录", "我的途洛:首页", NAME, NAME, member, "我的途洛首页" },
        { "home logged out", [](const Json& p) { T::sendMaiMaMyTuloHomePageWithProp27(p, false); },
            "我的途洛:首页:未登录", "我的途洛:首页", NAME, NAME, member, "我的途洛首页" },
        { "web entry", [](const Json&) { T::sendWoDeTuloTrackStateBCL("我的闪星"); }, "我的途洛:我的闪星", NAME, NAME,
            NAME, member, "我的闪星页面", "我的途洛", "我的途洛" },
        { "web entry without title", [](const Json&) { T::sendWoDeTuloTrackStateBCL(nullptr); }, "我的途洛:", NAME,
            NAME, NAME, member, "页面", "我的途洛", "我的途洛" },
        { "details", T::sendMaiMaTianXieZiLiaoWithProp27, "我的途洛:填写详细信息", NAME, NAME, NAME, member,
            "填写详细信息" },
        { "my account", T::sendMaiMaMyCountWithProp27, account, NAME, NAME, NAME, member, "我的账户页面" },
        { "member level", T::sendMaiMaVIPDegreeWithProp27, "我的途洛:我的账户:会员等级", account, account, NAME, member,
            "我的账户页面" },
        { "shared income", T::sendMaiMaSharedIncomeWithProp27, "我的途洛:我的账户:分享收益", account, account, NAME,
            member, "我的账户页面" },
        { "addresses", [](const Json& p) { T::sendMaiMaShouHuoAddressWithProp27(p); }, address, NAME, NAME, NAME,
            member, "收货地址页面" },
        { "new address", [](const Json& p) { T::sendMaiMaShouHuoAddressWithProp27(p, true); },
            "我的途洛:收货地址:新增地址", address, address, NAME, member, "新增地址页" },
        { "edit address", [](const Json& p) { T::sendMaiMaShouHuoAddressWithProp27(p, false); },
            "我的途洛:收货地址:编辑地址", address, address, NAME, member, "编辑地址页" },
        { "security", T::sendMaiMaZhangHuAnQuanWithProp27, security, NAME, NAME, NAME, member, "账户安全页面" },
        { "login password", T::sendMaiMaChangePassWordWithProp27, "我的途洛:账户安全:修改登录密码", security, security,
            NAME, member, "账户安全页面" },
        { "set pay password", [](const Json& p) { T::sendMaiMaSetPayPassWordWithProp27(p, true); },
            "我的途洛:账户安全:设置支付密码", security, security, NAME, member, "账户安全页面" },
        { "change pay password", [](const Json& p) { T::sendMaiMaSetPayPassWordWithProp27(p, false); },
            "我的途洛:账户安全:修改支付密码页", security, security, NAME, member, "账户安全页面" },
        { "confirm phone", T::sendMaiMaConfirmPhoneWithProp27, "我的途洛:账户安全:手机验证页", security, security, NAME,
            member, "账户安全页面" },
        { "change phone", T::sendMaiMaChangePhoneNumberWithProp27, "我的途洛:账户安全:更换绑定手机页", security,
            security, NAME, member, "账户安全页面" },
        { "find password", T::sendMaiMaZhaoHuiMiMaWithProp27, "登录流程:普通登录:找回密码", "登录流程:普通登录", NAME,
            NAME, "登录:普通登录", "登录页", "登录" },
        { "store member check", T::sendMaiMaMenDianDengLuYanZhengWithProp27, "登录流程:验证账号信息", NAME, NAME, NAME,
            NAME, "验证账号信息页", "登录" },
        { "store member checked", T::sendMaiMaMenDianDengLuYanZhengChengGongWithProp27, "登录流程:验证成功", NAME, NAME,
            NAME, NAME, "验证账号成功页", "登录" },
    });
    // Null texts do not suppress the action: it is logged with an empty name, and the eVar13 key
    // is present with an empty value.
    expectActions({
        { "recommendation", [] { T::sendMaiMaTuiJianLiebiaoWithEVar13("猜你喜欢:1", "商品列表:猜你喜欢"); },
            "商品列表:猜你喜欢", { { "eVar13", "猜你喜欢:1" } } },
        { "recommendation without name", [] { T::sendMaiMaTuiJianLiebiaoWithEVar13(nullptr, nullptr); }, "",
            { { "eVar13", "" } } },
    });
}

// Four message senders share one section and one prop6 and differ only in the text passed in,
// which ends the page name. The help sender, in contrast, keeps "帮助与反馈" even though another text
// is passed.
TEST_F(TLMyTuloBCLTest, MessagesHelpSettingsAndStorePages)
{
    using T = TLMyTuloBCL;
    const std::string messages = "我的途洛:我的消息";
    // The message centre falls back to "更多服务" when its root is null, not to "我的途洛" as the store
    // finder does. Its root also sets the channel, and prop4 changes with it: the member section
    // for "我的途洛", "更多服务:自助服务" for the other.
    expectPages({
        { "promotions", [](const Json& p) { T::sendMaiMaYouHuiCuXiaoWithProp27(p, "优惠促销"); },
            "我的途洛:我的消息:优惠促销", messages, messages, NAME, member, "消息中心页面" },
        { "replies", [](const Json& p) { T::sendMaiMaZiXunHuiFuWithProp27(p, "咨询回复"); },
            "我的途洛:我的消息:咨询回复", messages, messages, NAME, member, "消息中心页面" },
        { "logistics", [](const Json& p) { T::sendMaiMaWuLiuXinXiWithProp27(p, "物流信息"); },
            "我的途洛:我的消息:物流信息", messages, messages, NAME, member, "消息中心页面" },
        { "notices, absent page", [](const Json& p) { T::sendMaiMaShangChengGongGaoWithProp27(p, nullptr); },
            "我的途洛:我的消息:", messages, messages, NAME, member, "消息中心页面" },
        { "message centre", [](const Json& p) { T::sendMaiMaMessageCenterWithProp27(p, "我的途洛"); },
            "我的途洛:消息中心", NAME, NAME, NAME, member, "消息中心页" },
        { "message centre, other root", [](const Json& p) { T::sendMaiMaMessageCenterWithProp27(p, "更多服务"); },
            "更多服务:消息中心", NAME, NAME, NAME, "更多服务:自助服务", "消息中心页", "更多服务" },
        { "message centre, absent root", [](const Json& p) { T::sendMaiMaMessageCenterWithProp27(p, nullptr); },
            "更多服务:消息中心", NAME, NAME, NAME, "更多服务:自助服务", "消息中心页", "更多服务" },
        { "help", [](const Json& p) { T::sendMaiMaBangZhuFanKuiWithProp27(p, "别的"); }, "我的途洛:帮助与反馈", NAME,
            NAME, NAME, member, "帮助与反馈页面" },
        { "settings", T::sendMaiMaSettingWithProp27, "我的途洛:设置", NAME, NAME, NAME, member, "设置页面" },
        { "service centre", T::sendMaiMaServiceCenterWithProp27, "我的途洛:设置:服务中心", "我的途洛:设置", NAME, NAME,
            member, "设置页面" },
        { "store list", [](const Json& p) { T::sendMaiMaMenDianChaXunWithProp27(p, "门店列表"); }, "我的途洛:门店列表",
            NAME, NAME, NAME, member, "门店查询页面" },
        { "store finder, absent function", [](const Json& p) { T::sendMaiMaMenDianChaXunWithProp27(p, nullptr); },
            "我的途洛:", NAME, NAME, NAME, member, "门店查询页面" },
    });

    // The store finder compares the whole previous page name.
    struct Case {
        // "更多服务:自助服务" is the telling case. It contains the other root, yet has to give "我的途洛"
        // here, whereas the trade-in page accepts such a name as a match.
        Json previous;
        const char* root;
    } cases[] = { { "更多服务", "更多服务" }, { "更多服务:自助服务", "我的途洛" }, { nullptr, "我的途洛" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.previous.dump());
        T::sendMaiMaMenDianChaXunWithProp27(row.previous, "附近门店");
        // For the previous page "更多服务" this gives "更多服务:附近门店", which the record repeats in prop1,
        // prop2 and prop3.
        std::string name = std::string(row.root) + ":附近门店";
        // prop4 stays the member section under both roots; only the channel and the page name
        // follow the previous page.
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { State, name,
                {
                    { "channel", row.root },
                    { "prop1", name },
                    { "prop2", name },
                    { "prop3", name },
                    { "prop4", member },
                    { "prop6", "门店查询页面" },
                    { "prop27", row.previous.is_null() ? "" : row.previous.get<std::string>() },
                } } }));
    }
}

// Most of these pages either stand alone, with their name in the first three props, or sit below a
// section that fills prop1 and prop2. The gift pages use the kind itself as prop6, so a null kind
// leaves that column empty while the name still ends with a colon.
TEST_F(TLMyTuloBCLTest, FavouritesHistoryReviewsAndGiftPages)
{
    using T = TLMyTuloBCL;
    // One sender covers both notices: true selects the arrival page and false the price page, and
    // the flag changes the name and prop6 together.
    expectPages({
        { "reservations", T::sendMaiMaYuYueWithProp27, "我的途洛:我的预约", NAME, NAME, NAME, member, "我的预约页面" },
        { "history", T::sendMaiMaHistoryWithProp27, "我的途洛:浏览历史", NAME, NAME, NAME, member, "浏览历史页面" },
        { "arrival notice", [](const Json& p) { T::sendMaimaDaoHuoNoticeOrDiscountNoticeWithProp27(p, true); },
            "我的途洛:到货通知", NAME, NAME, NAME, member, "到货通知页面" },
        { "price notice", [](const Json& p) { T::sendMaimaDaoHuoNoticeOrDiscountNoticeWithProp27(p, false); },
            "我的途洛:降价通知", NAME, NAME, NAME, member, "降价通知页面" },
        { "favourites", [](const Json& p) { T::sendMaiMaWoDeShouCangWithProp27(p, "商品收藏"); },
            "我的途洛:我的收藏:商品收藏", "我的途洛:我的收藏", "我的途洛:我的收藏", NAME, member, "我的收藏页" },
        { "reviews", T::sendMaiMaPingjiaShaiDanWithProp27, "我的途洛:评价晒单", NAME, NAME, NAME, member,
            "商品评价页面" },
        { "write review", T::sendMaiMaPublishPingJiaWithProp27, "我的途洛:评价晒单:发表评价", "我的途洛:评价晒单",
            "我的途洛:评价晒单", NAME, member, "商品评价页面" },
        { "gifts", [](const Json& p) { T::sendMaiMaGiftWithProp27(p, "我收到的礼物"); },
            "我的途洛:我的礼物:我收到的礼物", "我的途洛:我的礼物", "我的途洛:我的礼物", NAME, "我的礼物页面",
            "我收到的礼物" },
        { "gifts, absent kind", [](const Json& p) { T::sendMaiMaGiftWithProp27(p, nullptr); },
            "我的途洛:我的礼物:", "我的途洛:我的礼物", "我的途洛:我的礼物", NAME, "我的礼物页面", "" },
    });
    // Neither sender takes an argument, so both records are constant. The first carries only
    // events and the second only eVar39, both under the browsing history page.
    expectActions({
        { "add to cart", [] { T::sendMaiMaAddCart(); }, "我的途洛:浏览历史", { { "&&events", "scAdd,event14" } } },
        { "delete", [] { T::sendMaiMaDeleteGoods(); }, "我的途洛:浏览历史",
            { { "eVar39", "我的途洛:浏览历史:删除" } } },
    });
}

// The products text is built from the goods number, the price in event19, a fixed quantity of 1 in
// event20 and the kind of operation. Number 5 at price 99 with mark "N" gives
// ";5;;;event19=99|event20=1;eVar35=自营".
TEST_F(TLMyTuloBCLTest, FavouritesAddToCartProducts)
{
    struct Case {
        const char* label;
        // Numbers and texts have to give the same output, so 5 and "5" both appear. A missing
        // price leaves "event19=" empty, and a missing mark counts as own operation.
        Json goods;
        // eVar33 is written for joint operation only, in front of eVar35. Shop 8 gives
        // "eVar33=8|eVar35=联营"; when the shop is missing the part remains as "eVar33=" instead of
        // being dropped.
        const char* products;
    } cases[] = {
        { "own operation", { { "goodsNo", 5 }, { "salePrice", 99 }, { "isBbc", "N" } },
            ";5;;;event19=99|event20=1;eVar35=自营" },
        { "joint operation",
            { { "goodsNo", "5" }, { "salePrice", "99" }, { "isBbc", "Y" }, { "bbcShopInfo", { { "bbcShopId", 8 } } } },
            ";5;;;event19=99|event20=1;eVar33=8|eVar35=联营" },
        { "no price, no operation mark", { { "goodsNo", "5" } }, ";5;;;event19=|event20=1;eVar35=自营" },
        { "joint without shop", { { "goodsNo", "5" }, { "salePrice", "9.9" }, { "isBbc", "Y" } },
            ";5;;;event19=9.9|event20=1;eVar33=|eVar35=联营" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        TLMyTuloBCL::sendMaiMaShouCangAddCartWithGoodsDict(row.goods);
        // The page name and the events text are the same for all rows, so only the products text
        // can tell them apart.
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { Action, "我的途洛:我的收藏",
                { { "&&products", row.products }, { "&&events", "scAdd ,event16,event19,event20" } } } }));
    }
}

// Coupon pages sit below a common section, while the balance and card pages stand alone and repeat
// their name in the first three props. The account balance page differs from its neighbours in
// prop4, which is "账户信息页面" and not the member section.
TEST_F(TLMyTuloBCLTest, CouponBalanceAndPrepaidCardPages)
{
    using T = TLMyTuloBCL;
    const std::string coupons = "我的途洛:优惠券";
    // Both card senders take no argument, so their lambdas drop the previous page and each row
    // fixes its own: "我的途洛" for the card page and "星点卡" for the binding page.
    expectPages({
        { "usable coupons", [](const Json& p) { T::sendMaiMaKeYongYouHuiQuanWithProp27(p, "可用"); },
            "我的途洛:优惠券:可用", coupons, coupons, NAME, member, "优惠券页" },
        { "activate coupon", T::sendMaiMaJiHuoYouHuiQuanWithProp27, "我的途洛:优惠券:激活优惠券", coupons, coupons,
            NAME, member, "优惠券页" },
        { "my balance", T::sendMaiMaMyBalanceWithProp27, "我的途洛:我的余额", NAME, NAME, NAME, member,
            "我的余额页面" },
        { "account balance", T::sendMaiMaZhangHuYuEWithProp27, "我的途洛:账户余额", NAME, NAME, NAME, "账户信息页面",
            "账户余额页面" },
        { "prepaid card", [](const Json&) { T::sendXingDianKaTrackStateBCL(); }, "我的途洛:星点卡", NAME, NAME, NAME,
            member, "星点卡", "我的途洛", "我的途洛" },
        { "bind prepaid card", [](const Json&) { T::sendBDXingDianKaTrackStateBCL(); }, "我的途洛:绑定星点卡", NAME,
            NAME, NAME, member, "绑定星点卡", "我的途洛", "星点卡" },
    });
    // Only "可用优惠券" is logged under the usable page; another status, or null, goes to the history
    // page. The status itself still appears in eVar39, so null gives "我的优惠券::筛选". For the
    // activation, number 12 and a null second value give "12&": the separator stays even with
    // nothing after it.
    expectActions({
        { "filter usable", [] { T::sendMaiMaSelectedYouHuiQuanWithYouHuiQuanStatus("可用优惠券"); },
            "我的途洛:优惠券:可用", { { "eVar39", "我的优惠券:可用优惠券:筛选" } } },
        { "filter other", [] { T::sendMaiMaSelectedYouHuiQuanWithYouHuiQuanStatus("已过期优惠券"); },
            "我的途洛:优惠券:历史", { { "eVar39", "我的优惠券:已过期优惠券:筛选" } } },
        { "filter absent", [] { T::sendMaiMaSelectedYouHuiQuanWithYouHuiQuanStatus(nullptr); }, "我的途洛:优惠券:历史",
            { { "eVar39", "我的优惠券::筛选" } } },
        { "activation", [] { T::sendMaiMaActivedYouHuiQuanWithYouhuiQuanNum(12, nullptr); },
            "我的途洛:优惠券:激活优惠券", { { "eVar39", "优惠券:激活优惠券:12&" } } },
        { "card button", [] { T::sendXDKBtnWithProp22("绑定"); }, "我的途洛:绑定星点卡",
            { { "prop22", "我的途洛:绑定星点卡:绑定" } } },
        { "card button absent", [] { T::sendXDKBtnWithProp22(nullptr); }, "我的途洛:绑定星点卡",
            { { "prop22", "我的途洛:绑定星点卡:" } } },
    });
}

// Wallet rows override the channel and are the only page rows here to set prop4 and prop6 per step
// of a top-up or withdrawal. On the form, confirm and success pages the bank does not enter the
// page name; it is added to prop3 alone, so "招商银行" gives "稳钱袋:充值页面:充值填写页面:招商银行" there.
TEST_F(TLMyTuloBCLTest, WalletPages)
{
    using T = TLMyTuloBCL;
    const std::string topUp = "稳钱袋:充值页面";
    const std::string withdraw = "稳钱袋:提现页面";
    const std::string details = "稳钱袋:账户明细";
    const std::string wallet = "稳钱袋";
    // The helper's previous pages are a "我的途洛" name and null, never "主页", so the wallet home keeps
    // to seven keys here. In the top-up failure the reason goes into the name, prop2 stops before
    // it and prop3 adds the bank after it; with both texts null, prop3 therefore ends in two
    // colons. The withdrawal failure is logged without its reason.
    expectPages({
        { "home from elsewhere", [](const Json& p) { T::sendMaiMaWenQianDaiShouYeWithProp27(p, "已开户"); },
            "稳钱袋:首页:已开户", "稳钱袋:首页", NAME, NAME, "稳钱袋:已开户", "稳钱袋首页", wallet },
        { "settings", T::sendMaiMaWenQianDaiSheZhiWithProp27, "稳钱袋:设置", NAME, NAME, NAME, NAME, NAME, wallet },
        { "top-up form", [](const Json& p) { T::sendMaiMaWenQianDaiChongZhiTianXieWithProp27(p, "招商银行"); },
            "稳钱袋:充值页面:充值填写页面", topUp, NAME, "稳钱袋:充值页面:充值填写页面:招商银行", "稳钱袋:填写信息页",
            "稳钱袋:填写信息页", wallet },
        { "top-up confirm", [](const Json& p) { T::sendMaiMaWenQianDaiChongZhiQueRenWithProp27(p, "招商银行"); },
            "稳钱袋:充值页面:充值确认页面", topUp, NAME, "稳钱袋:充值页面:充值确认页面:招商银行", "稳钱袋:充值确认页面",
            "稳钱袋:充值确认页面", wallet },
        { "top-up success", [](const Json& p) { T::sendMaiMaWenQianDaiChongZhiChengGongWithProp27(p, "招商银行"); },
            "稳钱袋:充值页面:充值成功页面", topUp, NAME, "稳钱袋:充值页面:充值成功页面:招商银行", "稳钱袋:充值成功页面",
            "稳钱袋:充值成功页面", wallet },
        { "top-up failure",
            [](const Json& p) { T::sendMaiMaWenQianDaiChongZhiShiBaiWithProp27(p, "招商银行", "余额不足"); },
            "稳钱袋:充值页面:充值失败页面:余额不足", topUp, "稳钱袋:充值页面:充值失败页面",
            "稳钱袋:充值页面:充值失败页面:余额不足:招商银行", "稳钱袋:充值失败页", "稳钱袋:充值失败页", wallet },
        { "top-up failure, absent texts",
            [](const Json& p) { T::sendMaiMaWenQianDaiChongZhiShiBaiWithProp27(p, nullptr, nullptr); },
            "稳钱袋:充值页面:充值失败页面:", topUp, "稳钱袋:充值页面:充值失败页面",
            "稳钱袋:充值页面:充值失败页面::", "稳钱袋:充值失败页", "稳钱袋:充值失败页", wallet },
        { "choose bank", T::sendMaiMaWenQianDaiTiXianYinHangWithProp27, "稳钱袋:提现页面:选择银行页面", withdraw, NAME,
            NAME, "稳钱袋:选择银行页", "稳钱袋:选择银行页", wallet },
        { "withdraw form", [](const Json& p) { T::sendMaiMaWenQianDaiTiXianTianXieWithProp27(p, "招商银行"); },
            "稳钱袋:提现页面:提现填写页面", withdraw, NAME, "稳钱袋:提现页面:提现填写页面:招商银行",
            "稳钱袋:填写信息页", "稳钱袋:填写信息页", wallet },
        { "withdraw success", [](const Json& p) { T::sendMaiMaWenQianDaiTiXianChengGongWithProp27(p, "招商银行"); },
            "稳钱袋:提现页面:提现成功页面", withdraw, NAME, "稳钱袋:提现页面:提现成功页面:招商银行",
            "稳钱袋:提现成功页面", "稳钱袋:提现成功页面", wallet },
        { "withdraw failure",
            [](const Json& p) { T::sendMaiMaWenQianDaiTiXianShiBaiWithProp27(p, "招商银行", "超限"); },
            "稳钱袋:提现页面:提现失败页面", withdraw, NAME, "稳钱袋:提现页面:提现失败页面:招商银行",
            "稳钱袋:提现失败页", "稳钱袋:提现失败页", wallet },
        { "income details", T::sendMaiMaWenQianDaiAShouYiMingXiWithProp27, "稳钱袋:提现页面:收益明细", details,
            "稳钱袋:账户明细:收益明细", "稳钱袋:账户明细:收益明细", details, details, wallet },
        { "trade details", T::sendMaiMaWenQianDaiJiaoYiMingXiWithProp27, "稳钱袋:账户明细:交易明细", details, NAME,
            NAME, details, details, wallet },
    });
}

// Separate from the page table because the set of keys depends on the previous page, which
// expectPages does not allow for. The account state is null throughout, so the name, prop2 and
// prop3 end in a colon after "稳钱袋:首页".
TEST_F(TLMyTuloBCLTest, WalletHomeFromTheHomePageCarriesAnEighthKey)
{
    // The second value begins with "主页" but is longer, which shows that the sender compares the
    // whole text and not just its start.
    for (Json previous : { Json("主页"), Json("主页:底部导航"), Json() }) {
        SCOPED_TRACE(previous.dump());
        TLMyTuloBCL::sendMaiMaWenQianDaiShouYeWithProp27(previous, nullptr);
        // Built afresh for each input, so the extra key added for one previous page cannot carry
        // over into the next comparison.
        AnalyticsData data {
            { "channel", "稳钱袋" },
            { "prop1", "稳钱袋:首页" },
            { "prop2", "稳钱袋:首页:" },
            { "prop3", "稳钱袋:首页:" },
            { "prop4", "稳钱袋:" },
            { "prop6", "稳钱袋首页" },
            { "prop27", previous.is_null() ? "" : previous.get<std::string>() },
        };
        // A JSON value equals a text only if it holds exactly that string, so null simply compares
        // unequal and needs no check of its own. For the other two inputs eVar38 must be missing
        // altogether, not empty.
        if (previous == "主页")
            data.emplace("eVar38", "首页:稳钱袋");
        EXPECT_EQ(takeRecords(), (std::vector<TableRecord> { { State, "稳钱袋:首页:", data } }));
    }
}
