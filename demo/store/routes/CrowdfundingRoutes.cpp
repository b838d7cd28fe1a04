// The demo crowdfunding service's calls: the home's advertising ("10000013"), the project list with its filters
// ("10000001"), the winners' notices ("10000017"), the project detail and its operations, the fill order and its
// payment, and the member's own pages: the support orders ("10000007", the demo member's twelve and those placed in
// the run), the followed projects ("10000008"), the delete of an unpaid order ("10000010"), the pay-again check
// ("10000011", one order refused) and an order's delivery history ("10000022", for the session's own orders
// only). One catalogue of 23 projects in three categories serves the home's recommendations and the search alike;
// a keyword matches the short names.

#include "demo/store/routes/DemoPayLimits.h"
#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* crowdfundingPictures = "https://mobile.tulo.example/home/pictures/";
constexpr size_t crowdfundingPageSize = 10;
// How long an unpaid support order holds its place in its tier: then it is cancelled.
constexpr double crowdfundingPaySeconds = DemoPayLimits::seconds(DemoPayLimits::Kind::Crowdfunding);

// A picture of the crowdfunding's own by its name: an advert's, a sponsor's logo, a reward's.
Json crowdfundingPicture(const std::string& name)
{
    return std::string(crowdfundingPictures) + "crowdfunding/" + name + ".png";
}

// A project's own picture: its name over its sign.
Json crowdfundingProjectPicture(int number)
{
    char file[32];
    std::snprintf(file, sizeof file, "crowdfunding/project%02d.png", number);
    return std::string(crowdfundingPictures) + file;
}

struct CrowdfundingCategory {
    const char* code;
    const char* name;
};

// One for each shortcut of the home's grid but the last (every project), in its order: each shortcut opens the
// category of its own name.
const CrowdfundingCategory crowdfundingCategories[] = {
    { "ZCT01", "智能硬件" },
    { "ZCT02", "生活美学" },
    { "ZCT03", "公益助农" },
    { "ZCT04", "新品首发" },
    { "ZCT05", "即将上线" },
    { "ZCT06", "人气之选" },
    { "ZCT07", "家乡好物" },
    { "ZCT08", "设计师" },
};
constexpr size_t crowdfundingCategoryCount = std::size(crowdfundingCategories);
// The category of the projects not yet taking support, which the home's "敬请期待" opens.
constexpr size_t crowdfundingComingCategory = 4;

// The start of the day of the run's first crowdfunding call, kept with the state: every project's calendar is written
// from it, so that an end comes nearer as the app's clock moves (the runner's `wait`) and stays where it was across a
// restart.
double crowdfundingAnchor(DemoState& state)
{
    auto& section = state.section("crowdfunding");
    if (!section.contains("anchor") || !section["anchor"].is_number())
        section["anchor"] = DemoClock::dayStart();
    return section["anchor"].get<double>();
}

std::string crowdfundingNumberText(int number)
{
    return "ZC2026" + std::string(number < 10 ? "000" : "00") + std::to_string(number);
}

// What a supporter of the tier without a reward gave before the run, each; the fill order offers the same.
constexpr const char* crowdfundingDonation = "10.00";

// A project's reward tiers as they were before the run, its own by its number: a token one without a quota, a
// limited one with two pictures, two full ones and a "040" one without goods. The tiers' supporters are the project's
// supporters before the run, and what they paid is what it had raised; a project only announced has none yet.
// Every fifth project is only announced: it opens some days after the run's first crowdfunding call.
bool crowdfundingIsAnnounced(int number) { return number % 5 == 0; }

// The announced projects are the coming category's; the others go round the rest in turn.
const CrowdfundingCategory& crowdfundingCategoryOf(int number)
{
    if (crowdfundingIsAnnounced(number))
        return crowdfundingCategories[crowdfundingComingCategory];
    size_t index = static_cast<size_t>(number - 1) % (crowdfundingCategoryCount - 1);
    return crowdfundingCategories[index < crowdfundingComingCategory ? index : index + 1];
}

Json crowdfundingSeededTiers(int number)
{
    bool isAnnounced = crowdfundingIsAnnounced(number);
    auto before = [&](long count) { return isAnnounced ? 0L : count; };
    static const int limitedAmounts[] = { 59, 99, 129 };
    int limited = limitedAmounts[number % 3];
    int full = limited * 2 + 1;
    long limitedSupporters = before(2 * number + 35);
    long fullPlaces = 50 - number;
    long closedPlaces = 20 - number / 2;
    // A reward shows the project's goods, and the bag the first full reward adds to it: square pictures, as the tier's
    // row draws them, the goods' its own of each project.
    auto picture = [](const Json& path) { return Json { { "gradeImgPath", path } }; };
    char reward[32];
    std::snprintf(reward, sizeof reward, "reward%02d", number);
    auto own = crowdfundingPicture(reward);
    auto goods = [](const char* count) {
        return Json::array({ { { "goodsCount", count }, { "goodsName", "回报商品" } } });
    };
    auto amountName = [](int amount) { return "支持" + std::to_string(amount) + "元"; };
    auto left = [](long limit, long taken) { return std::to_string(std::max(0L, limit - taken)); };
    return Json::array({
        { { "gradeNo", "G1" }, { "gradeNm", amountName(1) }, { "gradeType", "010" }, { "gradeAmount", "1.00" },
            { "isNoLimit", "N" }, { "limitCount", "0" }, { "supportCount", std::to_string(before(3 * number + 5)) },
            { "supportLeftCount", "0" }, { "returnContent", "感谢您的支持，我们将寄出电子感谢信。" },
            { "gradeImgList", Json::array() }, { "gradeReturn", Json::array() }, { "sendDate", "7" },
            { "chance", "" } },
        { { "gradeNo", "G2" }, { "gradeNm", amountName(limited) }, { "gradeType", "010" },
            { "gradeAmount", DemoFinance::money(Decimal::fromInteger(limited)) }, { "isNoLimit", "Y" },
            { "limitCount", "100" }, { "supportCount", std::to_string(limitedSupporters) },
            { "supportLeftCount", left(100, limitedSupporters) }, { "returnContent", "首发版一份，附赠收纳袋。" },
            { "gradeImgList", { picture(own), picture(crowdfundingPicture("reward-bag")) } },
            { "gradeReturn", goods("1") }, { "sendDate", "30" }, { "chance", "" } },
        { { "gradeNo", "G3" }, { "gradeNm", amountName(full) }, { "gradeType", "020" },
            { "gradeAmount", DemoFinance::money(Decimal::fromInteger(full)) }, { "isNoLimit", "Y" },
            { "limitCount", std::to_string(fullPlaces) }, { "supportCount", std::to_string(before(fullPlaces)) },
            { "supportLeftCount", left(fullPlaces, before(fullPlaces)) }, { "returnContent", "双份首发版。" },
            { "gradeImgList", { picture(own) } }, { "gradeReturn", goods("2") }, { "sendDate", "45" },
            { "chance", "010" } },
        { { "gradeNo", "G4" }, { "gradeNm", amountName(999) }, { "gradeType", "030" }, { "gradeAmount", "999.00" },
            { "isNoLimit", "Y" }, { "limitCount", std::to_string(closedPlaces) },
            { "supportCount", std::to_string(before(closedPlaces)) },
            { "supportLeftCount", left(closedPlaces, before(closedPlaces)) }, { "returnContent", "限量典藏版。" },
            { "gradeImgList", { picture(own) } }, { "gradeReturn", goods("1") }, { "sendDate", "60" },
            { "chance", "020" } },
        { { "gradeNo", "G5" }, { "gradeNm", "无私支持" }, { "gradeType", "040" }, { "gradeAmount", "" },
            { "isNoLimit", "N" }, { "limitCount", "0" }, { "supportCount", std::to_string(before(number % 4 + 5)) },
            { "supportLeftCount", "0" }, { "returnContent", "不需要回报，只想支持梦想。" },
            { "gradeImgList", Json::array() }, { "gradeReturn", Json::array() }, { "sendDate", "" }, { "chance", "" } },
    });
}

// Whether the tier's reward is goods sent to an address: every other project's rewards are services, sent to no
// address, and a tier with no goods to send (the electronic thank-you letter, a donation) goes to no address either.
bool crowdfundingIsSent(int number, const Json& tier)
{
    bool hasGoods = tier.contains("gradeReturn") && tier["gradeReturn"].is_array() && !tier["gradeReturn"].empty();
    return number % 2 && DemoJson::string(tier, "gradeType") != "040" && hasGoods;
}

// What a support of the tier costs: the tier's amount (a reward-less support's is what the supporter types, the fill
// order offering crowdfundingDonation), and the freight of a reward sent to an address.
struct CrowdfundingPrice {
    Decimal purchase;
    Decimal freight;
};

CrowdfundingPrice crowdfundingPriceOf(int number, const Json& tier)
{
    bool isDonation = DemoJson::string(tier, "gradeType") == "040";
    auto purchase = Decimal::fromString(isDonation ? crowdfundingDonation : DemoJson::string(tier, "gradeAmount"));
    return { purchase, Decimal::fromString(crowdfundingIsSent(number, tier) ? "8.00" : "0.00") };
}

// What a project had raised before the run and from how many supporters: its tiers'. It never changes, and every
// list of the projects asks it of each: it is worked out once per project.
std::pair<Decimal, long> crowdfundingBefore(int number)
{
    static std::mutex mutex;
    static std::map<int, std::pair<Decimal, long>> kept; // Guarded by mutex.
    std::lock_guard lock(mutex);
    if (auto found = kept.find(number); found != kept.end())
        return found->second;
    auto raised = Decimal::zero();
    long supporters = 0;
    for (const auto& tier : crowdfundingSeededTiers(number)) {
        auto count = std::stol(DemoJson::string(tier, "supportCount"));
        supporters += count;
        raised = raised.add(crowdfundingPriceOf(number, tier).purchase * Decimal::fromInteger(count));
    }
    return kept[number] = { raised, supporters };
}

// The number of the demo member's seeded support order `number` (1 to 12), as the store numbers its seeded records:
// dated by the day it was placed on the app's clock, with a seed's serial, which no order of the run reaches. One
// waiting for payment was placed on the day of the run's first crowdfunding call, when its pay time began; every
// other one days before, ahead of the shipping steps its tracking shows.
std::string crowdfundingSeedNumber(int number, bool isAwaitingPayment)
{
    return DemoFinance::seedNumber("ZCO", number, isAwaitingPayment ? 0 : -(3 + number), 0);
}

// The demo member's own support orders, placed before the run: twelve, one of the limited tier of each of the first
// twelve projects that took support before the run (an announced one takes none until it starts) at what its fill
// order asks, in every state the rows show. Their project's name and picture are
// the project's; those waiting for payment ("010") wait from the run's first crowdfunding call for as long as an order
// placed then. The third's time for its balance is over. A state file keeps the numbers they were given.
Json crowdfundingSeededOrders()
{
    struct Seed {
        const char* orderStat;
        const char* deliverStat;
        const char* lotteryStat;
    };
    static const Seed seeds[] = { { "010", "010", "" }, { "020", "020", "" }, { "030", "010", "" },
        { "020", "030", "030" }, { "010", "010", "" }, { "040", "010", "" }, { "020", "030", "" }, { "010", "010", "" },
        { "020", "010", "030" }, { "030", "020", "" }, { "010", "010", "" }, { "020", "020", "" } };
    Json orders = Json::array();
    int number = 0;
    int project = 0;
    for (const auto& seed : seeds) {
        ++number;
        do
            ++project;
        while (crowdfundingIsAnnounced(project));
        auto price = crowdfundingPriceOf(project, crowdfundingSeededTiers(project)[1]);
        auto orderNo = crowdfundingSeedNumber(number, std::string(seed.orderStat) == "010");
        Json order { { "orderNo", orderNo }, { "member", "tulo_demo" }, { "seeded", true },
            { "packageNo", crowdfundingNumberText(project) }, { "gradeNo", "G2" }, { "orderStat", seed.orderStat },
            { "orderAmount", DemoFinance::money(price.purchase + price.freight) },
            { "purchaseAmount", DemoFinance::money(price.purchase) }, { "deliverStat", seed.deliverStat },
            { "lotteryStat", seed.lotteryStat } };
        if (std::string(seed.orderStat) == "010")
            order["deadline"] = DemoClock::now() + crowdfundingPaySeconds;
        if (number == 3)
            order["balanceLapsed"] = true;
        orders.push_back(order);
    }
    return orders;
}

// Every member's support orders: the demo member's seeds first, from the run's first look at them on, then those
// placed in the run, oldest first.
Json& crowdfundingOrders(DemoState& state)
{
    auto& section = state.section("crowdfunding");
    auto& orders = section["orders"];
    if (!orders.is_array())
        orders = Json::array();
    if (!section.value("seeded", false)) {
        section["seeded"] = true;
        auto seeds = crowdfundingSeededOrders();
        orders.insert(orders.begin(), seeds.begin(), seeds.end());
    }
    return orders;
}

// Whether the member's support order has been paid: a pay trade of it that the member paid.
bool crowdfundingOrderIsPaid(DemoState& state, const Json& order)
{
    auto& trades = state.section("crowdfunding")["trades"];
    if (!trades.is_object())
        return false;
    for (auto& [tradeId, trade] : trades.items())
        if (DemoJson::string(trade, "orderNo") == DemoJson::string(order, "orderNo")
            && demoPayKitsIsPaid(state, DemoJson::string(order, "member"), tradeId))
            return true;
    return false;
}

// Whether the member deleted the support order.
bool crowdfundingIsDeleted(DemoState& state, const std::string& member, const std::string& orderNo)
{
    auto deleted = state.section("crowdfunding").value("deleted", Json::object()).value(member, Json::array());
    return deleted.is_array() && std::find(deleted.begin(), deleted.end(), Json(orderNo)) != deleted.end();
}

// Whether an unpaid order still waits for its payment: not cancelled, deleted or past its deadline. A seed in
// another state (paid, waiting for its balance, cancelled) waits for nothing.
bool crowdfundingOrderWaits(DemoState& state, const Json& order)
{
    if (order.value("cancelled", false) || DemoJson::string(order, "orderStat") != "010"
        || crowdfundingOrderIsPaid(state, order))
        return false;
    if (crowdfundingIsDeleted(state, DemoJson::string(order, "member"), DemoJson::string(order, "orderNo")))
        return false;
    return !order.contains("deadline") || DemoClock::now() < order.value("deadline", 0.0);
}

// What the members' support orders of the run gave a project: the paid amount, the supporters and each tier's, and
// the places in each tier that unpaid orders hold until their deadline.
struct CrowdfundingSupport {
    Decimal amount = Decimal::zero();
    long supporters = 0;
    std::map<std::string, long> byTier;
    std::map<std::string, long> heldByTier;
};

CrowdfundingSupport crowdfundingPaidSupport(DemoState& state, const std::string& packageNo)
{
    CrowdfundingSupport support;
    for (auto& order : crowdfundingOrders(state)) {
        if (DemoJson::string(order, "packageNo") != packageNo)
            continue;
        if (crowdfundingOrderWaits(state, order))
            ++support.heldByTier[DemoJson::string(order, "gradeNo")];
        if (!crowdfundingOrderIsPaid(state, order))
            continue;
        // The support itself, not its freight, is raised.
        auto amount = DemoFinance::moneyOf(DemoJson::string(order, "purchaseAmount"));
        if (!amount.isNaN())
            support.amount = support.amount.add(amount);
        ++support.supporters;
        ++support.byTier[DemoJson::string(order, "gradeNo")];
    }
    return support;
}

// The projects the demo member followed before the run, which its followed list starts from.
constexpr int crowdfundingDemoFollows[] = { 5, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13 };

// A project's followers: those it had before the run and every member following it now, the demo member's starting
// follows counted before its list is first read. One figure for the lists, the detail and the follow's answer.
long crowdfundingFollowers(DemoState& state, int number)
{
    auto packageNo = crowdfundingNumberText(number);
    long followers = number == 1 ? 128456 : number * 37;
    bool hasDemoList = false;
    auto& section = state.section("crowdfunding");
    if (section.contains("followed") && section["followed"].is_object())
        for (const auto& [login, followed] : section["followed"].items()) {
            hasDemoList = hasDemoList || login == "tulo_demo";
            if (followed.is_array() && std::find(followed.begin(), followed.end(), Json(packageNo)) != followed.end())
                ++followers;
        }
    if (!hasDemoList && std::ranges::find(crowdfundingDemoFollows, number) != std::end(crowdfundingDemoFollows))
        ++followers;
    return followers;
}

// The likes a project was given in the run.
long crowdfundingRunLikes(DemoState& state, const std::string& packageNo)
{
    auto& section = state.section("crowdfunding");
    if (!section.contains("counts") || !section["counts"].is_object() || !section["counts"].contains(packageNo))
        return 0;
    return static_cast<long>(DemoJson::integer(section["counts"][packageNo], "likes", 0LL));
}

// A project's likes: those it had before the run and the run's.
long crowdfundingLikes(DemoState& state, int number)
{
    return 31 + number * 5 + crowdfundingRunLikes(state, crowdfundingNumberText(number));
}

constexpr int crowdfundingProjectCount = 23;

// The project of that place in the catalogue (0 the first) as the run has left it. Each has a goal and a calendar:
// one in four days after its announcement ("020", nothing raised yet), the ones taking support ("030") end some days
// from the anchor, and three ended before it, funded. What its tiers' supporters gave before the run and the members'
// paid support make its raised amount, supporters and progress; past its end a project is "040" when it reached its
// goal, "050" when it did not.
Json crowdfundingProjectAt(int index, DemoState& state)
{
    static const char* names[] = { "智能手环第二代", "手工粗陶茶具", "山区小学图书角", "便携咖啡机", "竹编收纳篮",
        "高原有机苹果", "折叠电动滑板", "古法红糖", "乡村净水计划", "桌面空气净化器", "香樟木砧板", "秋月梨认养",
        "无线降噪耳机", "手绘丝巾", "留守儿童营养餐", "智能台灯", "景德镇青花碗", "五常稻花香米", "儿童编程机器人",
        "植物染围巾", "雪山牦牛奶", "迷你投影仪", "苏绣团扇" };
    constexpr double day = DemoClock::daySeconds;
    auto anchor = crowdfundingAnchor(state);
    auto now = DemoClock::now();
    int number = index + 1;
    const auto& category = crowdfundingCategoryOf(number);
    bool isAnnounced = crowdfundingIsAnnounced(number);
    bool hasEnded = !isAnnounced && number % 7 == 0;
    // Raised before the run (by its tiers' supporters) and the progress that made, as percent of the goal.
    auto [raisedBefore, supportersBefore] = crowdfundingBefore(number);
    auto progressBefore = Decimal::fromInteger((number * 17) % 120 + 5);
    auto goal = isAnnounced
        ? Decimal::fromInteger(number * 2000)
        : (raisedBefore * Decimal::fromInteger(100) / progressBefore).roundedToScale(0, RoundingMode::Plain);
    double begin = isAnnounced ? anchor + (number / 5) * day : anchor - 31 * day;
    double end = isAnnounced ? begin + 30 * day
        : hasEnded           ? anchor - (number / 7) * day
                             : anchor + std::max(1, 30 - number) * day;
    auto packageNo = crowdfundingNumberText(number);
    auto paid = crowdfundingPaidSupport(state, packageNo);
    auto raised = raisedBefore.add(paid.amount);
    std::string stat = now < begin ? "020" : now < end ? "030" : raised.compare(goal) >= 0 ? "040" : "050";
    auto daysLeft
        = stat == "020" || stat == "030" ? static_cast<long>(std::ceil((end - std::max(now, begin)) / day)) : 0L;
    Json project {
        { "packageNo", packageNo },
        { "packageType", "010" },
        { "packageStat", stat },
        { "packageStatNm",
            stat == "020"       ? "预热中"
                : stat == "030" ? "众筹中"
                : stat == "040" ? "已成功"
                                : "已失败" },
        { "packageSnm", names[index] },
        { "packagePro", (raised * Decimal::fromInteger(100) / goal).roundedToScale(0, RoundingMode::Plain).toString() },
        { "packageFinishAmount", DemoFinance::money(raised) },
        { "supportCount", std::to_string(supportersBefore + paid.supporters) },
        { "leftTm", std::to_string(daysLeft) },
        { "beginTm", DemoClock::textAt(begin, "%Y-%m-%d") },
        { "expireTm", DemoClock::textAt(end, "%Y-%m-%d") },
        { "attentionCount", std::to_string(crowdfundingFollowers(state, number)) },
        { "imgPath", crowdfundingProjectPicture(number) },
        { "showInfo",
            { { "packageProTitle", "已达" }, { "packageProUnit", "%" }, { "packageFinishAmountTitle", "已筹" },
                { "packageFinishAmountUnit", "¥" }, { "leftTmTitle", "剩余" }, { "leftTmUnit", "天" } } },
        { "supportCity",
            number % 3 == 1 ? "北京、上海、广州、深圳、杭州、成都、武汉、西安、南京、重庆、天津、苏州" : "" },
        { "subTypeNo", category.code },
    };
    return project;
}

// Every project as the run has left it.
Json crowdfundingProjects(DemoState& state)
{
    Json projects = Json::array();
    for (int index = 0; index < crowdfundingProjectCount; ++index)
        projects.push_back(crowdfundingProjectAt(index, state));
    return projects;
}

Json crowdfundingFilterLists()
{
    Json categories = Json::array({ { { "subTypeNo", "" }, { "subTypeName", "全部" } } });
    for (const auto& category : crowdfundingCategories)
        categories.push_back({ { "subTypeNo", category.code }, { "subTypeName", category.name } });
    return {
        { "subTypeList", categories },
        { "sortTypeList",
            { { { "sortTypeNo", "" }, { "sortTypeName", "综合排序" } },
                { { "sortTypeNo", "010" }, { "sortTypeName", "最新上线" } },
                { { "sortTypeNo", "020" }, { "sortTypeName", "金额最多" } },
                { { "sortTypeNo", "030" }, { "sortTypeName", "关注最多" } } } },
        { "packageStatList",
            { { { "packageStatNo", "" }, { "packageStatName", "全部状态" } },
                { { "packageStatNo", "020" }, { "packageStatName", "预热中" } },
                { { "packageStatNo", "030" }, { "packageStatName", "众筹中" } },
                { { "packageStatNo", "040" }, { "packageStatName", "已成功" } } } },
    };
}

// The project of a number in the catalogue as the run has left it; null for any other.
Json crowdfundingProject(const std::string& packageNo, DemoState& state)
{
    // Made alone: a page of one project, and a list of orders asking of each order's, need no others.
    for (int index = 0; index < crowdfundingProjectCount; ++index)
        if (crowdfundingNumberText(index + 1) == packageNo)
            return crowdfundingProjectAt(index, state);
    return Json();
}

// The project's reward tiers as the run has left them: each tier's supporters grow by the members' paid support of it,
// and a tier with a quota has the places left that those and the orders waiting for their payment leave.
Json crowdfundingTiers(DemoState& state, const std::string& packageNo)
{
    auto paid = crowdfundingPaidSupport(state, packageNo);
    auto tiers = crowdfundingSeededTiers(std::atoi(packageNo.substr(6).c_str()));
    for (auto& tier : tiers) {
        auto supporters
            = std::stol(DemoJson::string(tier, "supportCount")) + paid.byTier[DemoJson::string(tier, "gradeNo")];
        tier["supportCount"] = std::to_string(supporters);
        if (DemoJson::string(tier, "isNoLimit") == "Y")
            tier["supportLeftCount"] = std::to_string(std::max(0L,
                std::stol(DemoJson::string(tier, "limitCount")) - supporters
                    - paid.heldByTier[DemoJson::string(tier, "gradeNo")]));
    }
    return tiers;
}

// Why a support of the project's tier cannot be taken now, in the service's words, with the project's and the tier's
// figures of the moment (the detail shows them in place of its own); nothing when it can: the project takes support
// only between its start and its end, and a tier with a quota only while places are left.
std::optional<DemoFinance::Answer> crowdfundingSupportRefusal(
    DemoState& state, const std::string& packageNo, const std::string& gradeNo)
{
    auto project = crowdfundingProject(packageNo, state);
    if (project.is_null())
        return DemoFinance::Answer { .resDesc = "项目不存在" };
    Json tier;
    for (auto& each : crowdfundingTiers(state, packageNo))
        if (DemoJson::string(each, "gradeNo") == gradeNo)
            tier = each;
    if (tier.is_null())
        return DemoFinance::Answer { .resDesc = "档位不存在" };
    Json figures { { "packageStat", project["packageStat"] }, { "supportCount", project["supportCount"] },
        { "limitCount", tier["limitCount"] }, { "supportLeftCount", tier["supportLeftCount"] } };
    auto stat = DemoJson::string(project, "packageStat");
    if (stat == "020")
        return DemoFinance::Answer { .data = figures, .resDesc = "该项目尚未开始，敬请期待" };
    if (stat != "030")
        return DemoFinance::Answer { .data = figures, .resDesc = "该项目已结束" };
    if (DemoJson::string(tier, "isNoLimit") == "Y" && DemoJson::string(tier, "gradeType") != "040"
        && DemoJson::string(tier, "supportLeftCount") == "0")
        return DemoFinance::Answer { .data = figures, .resDesc = "该档位已满额" };
    return std::nullopt;
}

Decimal crowdfundingNumber(const Json& project, const char* key)
{
    return DemoFinance::moneyOf(DemoJson::string(project, key));
}

// The projects a promoter started, their supporters and their followers: the odd-numbered projects are the first
// promoter's, the others the second's.
struct CrowdfundingCompanyFigures {
    long projects { 0 };
    long supporters { 0 };
    long followers { 0 };
};
CrowdfundingCompanyFigures crowdfundingCompanyFigures(DemoState& state, bool isFirst)
{
    CrowdfundingCompanyFigures figures;
    for (const auto& project : crowdfundingProjects(state)) {
        if ((std::stoi(DemoJson::string(project, "packageNo").substr(6)) % 2 == 1) != isFirst)
            continue;
        ++figures.projects;
        figures.supporters += std::stol(DemoJson::string(project, "supportCount"));
        figures.followers += std::stol(DemoJson::string(project, "attentionCount"));
    }
    return figures;
}

// One page of the list, with the page counts the service sends as texts.
Json crowdfundingPage(const Json& all, const Json& params, const char* listKey)
{
    size_t page = std::max(1L, std::atol(DemoJson::text(params, "startIndex").c_str()));
    size_t total = all.size();
    size_t pages = (total + crowdfundingPageSize - 1) / crowdfundingPageSize;
    Json list = Json::array();
    for (size_t at = (page - 1) * crowdfundingPageSize; at < std::min(total, page * crowdfundingPageSize); ++at)
        list.push_back(all[at]);
    return { { listKey, list }, { "totalPageCount", std::to_string(pages) }, { "currPageNum", std::to_string(page) },
        { "totalRecordCount", std::to_string(total) } };
}

// The support orders the caller deleted in this run.
Json& crowdfundingDeleted(DemoState& state)
{
    auto& deleted = state.section("crowdfunding")["deleted"][DemoFinance::callerLoginName()];
    if (!deleted.is_array())
        deleted = Json::array();
    return deleted;
}

// The refusal of paying a support its failed project refunded.
constexpr const char* crowdfundingRefundedWords = "项目未达成目标，款项已原路退回";

Json crowdfundingProject(const std::string& packageNo, DemoState& state);

// The state a support order shows: paid once its trade is paid, cancelled past its deadline unpaid, otherwise its
// own (a seed's as it was before the run). A walk's switch answers the run's orders in its state, whatever the run did
// with them.
std::string crowdfundingOrderStat(DemoState& state, const Json& order)
{
    auto stat = DemoJson::string(order, "orderStat");
    if (crowdfundingOrderIsPaid(state, order))
        stat = "020";
    else if (stat == "010" && !crowdfundingOrderWaits(state, order))
        stat = "040";
    // A project that ended short of its goal gives its supporters' money back the way it came, as its fill order
    // promised (项目未达成目标时，款项将原路退回): a support paid, or waiting for its balance, is refunded ("050").
    if ((stat == "020" || stat == "030")
        && DemoJson::string(crowdfundingProject(DemoJson::string(order, "packageNo"), state), "packageStat") == "050")
        return "050";
    if (order.value("seeded", false))
        return stat;
    switch (DemoOrderStates::of(state, "crowdfunding")) {
    case DemoOrderStates::State::AsStored:
        return stat;
    case DemoOrderStates::State::Paid:
        return "020";
    case DemoOrderStates::State::Unpaid:
        return "010";
    case DemoOrderStates::State::Expired:
    case DemoOrderStates::State::Cancelled:
        return "040";
    }
    return stat;
}

// The caller's support orders, newest first: those placed in the run, then, for the demo member, the twelve
// placed before it; deleted ones left out.
Json crowdfundingMyOrders(DemoState& state)
{
    Json mine = Json::array();
    auto user = DemoFinance::callerLoginName();
    const auto& orders = crowdfundingOrders(state);
    // The projects as they stand, made once for the whole list rather than once for each order.
    std::optional<Json> projects;
    auto projectOf = [&](const std::string& packageNo) {
        if (!projects)
            projects = crowdfundingProjects(state);
        for (const auto& project : *projects)
            if (DemoJson::string(project, "packageNo") == packageNo)
                return project;
        return Json();
    };
    auto add = [&](const Json& order) {
        auto orderNo = DemoJson::string(order, "orderNo");
        if (DemoJson::string(order, "member") != user || crowdfundingIsDeleted(state, user, orderNo))
            return;
        auto project = projectOf(DemoJson::string(order, "packageNo"));
        auto stat = crowdfundingOrderStat(state, order);
        mine.push_back({ { "orderNo", orderNo }, { "packageNo", order["packageNo"] },
            { "packageSnm", project.value("packageSnm", DemoJson::string(order, "packageSnm")) },
            { "gradeNo", order["gradeNo"] }, { "orderStat", stat },
            { "orderStatNm",
                stat == "020"       ? "已支付"
                    : stat == "030" ? "待补款"
                    : stat == "040" ? "已取消"
                    : stat == "050" ? "已退款"
                                    : "待支付" },
            { "orderAmount", order["orderAmount"] }, { "packageStat", project.value("packageStat", "030") },
            { "packageStatNm", project.value("packageStatNm", "众筹中") }, { "moneyUnit", "¥" },
            { "imgPath", project.value("imgPath", DemoJson::string(order, "imgPath")) },
            { "deliverStat", order.value("deliverStat", "010") }, { "lotteryStat", order.value("lotteryStat", "") } });
    };
    for (auto it = orders.rbegin(); it != orders.rend(); ++it)
        if (!it->value("seeded", false))
            add(*it);
    for (const auto& order : orders)
        if (order.value("seeded", false))
            add(order);
    return mine;
}

// Why the caller's order cannot be paid (again) now, in the service's words; nothing when it can. The demo member's
// third order is past its time for the balance.
std::optional<std::string> crowdfundingPayRefusal(DemoState& state, const Json& order)
{
    if (order.value("balanceLapsed", false))
        return "该订单已超过补款时限";
    auto stat = crowdfundingOrderStat(state, order);
    if (stat == "020")
        return "订单已支付";
    if (stat == "040")
        return "订单已取消";
    if (stat == "050")
        return crowdfundingRefundedWords;
    return std::nullopt;
}

// The projects the caller follows, in the order followed; the demo member starts the run following eleven.
Json& crowdfundingFollowed(DemoState& state)
{
    auto& followed = state.section("crowdfunding")["followed"][DemoFinance::callerLoginName()];
    if (!followed.is_array()) {
        followed = Json::array();
        if (DemoFinance::callerLoginName() == "tulo_demo")
            for (int number : crowdfundingDemoFollows)
                followed.push_back(crowdfundingNumberText(number));
    }
    return followed;
}

// The sponsor a project names: the odd projects' the workshop, the even ones' the charity, each with its own logo.
Json crowdfundingCompanyInfo(DemoState& state, int number)
{
    bool isFirst = number % 2 != 0;
    return { { "companyNo", isFirst ? "C001" : "C002" }, { "companyNm", isFirst ? "途洛创新工坊" : "山野公益社" },
        { "companyImgPath", crowdfundingPicture(isFirst ? "company-C001" : "company-C002") },
        { "supplierCount", std::to_string(crowdfundingCompanyFigures(state, isFirst).projects) } };
}
}

DEMO_CROWDFUNDING_REQUEST(10000013)
{
    // Each advert shows what it opens: a project its picture, the topic, a category and the coming projects their
    // own, each drawn at the shape of its tile (the topic's tile is not its banner's).
    auto item = [](const Json& picture, const char* type, const std::string& content, const std::string& caption = "") {
        return Json { { "imgPath", picture }, { "imgDesc", caption }, { "advertType", type },
            { "advertContent", content } };
    };
    static const char* shortcuts[]
        = { "智能硬件", "生活美学", "公益助农", "新品首发", "即将上线", "人气之选", "家乡好物", "设计师", "全部项目" };
    Json grid = Json::array();
    for (int index = 0; index < 9; ++index) {
        // The last shortcut names no category: it opens every project.
        std::string content = index < 9 - 1 ? crowdfundingCategories[index].code : "";
        // Each shortcut its own sign, the picture the home asks for.
        grid.push_back(item(std::string(crowdfundingPictures) + "zc/shortcut-" + std::to_string(index) + "_62.png",
            "030", content, shortcuts[index]));
    }
    return { .data = { { "advertList",
                 { { { "location", "050" },
                       { "advertSubList",
                           { item(crowdfundingPicture("advert-topic-tile"), "050", "m.tulo.example/act/zc/topic.html",
                               "活动专题") } } },
                     { { "location", "010" },
                         { "advertSubList",
                             { item(crowdfundingProjectPicture(1), "010", "ZC20260001"),
                                 item(crowdfundingPicture("advert-topic"), "020", "m.tulo.example/act/zc/topic.html"),
                                 item(crowdfundingPicture("advert-ZCT02"), "030", "ZCT02") } } },
                     { { "location", "030" },
                         { "advertSubList",
                             { item(crowdfundingPicture("advert-charity"), "010", "ZC20260003", "公益专场") } } },
                     { { "location", "020" }, { "advertSubList", grid } },
                     { { "location", "040" },
                         { "advertSubList",
                             { item(crowdfundingPicture("advert-coming"), "030",
                                 crowdfundingCategories[crowdfundingComingCategory].code, "敬请期待") } } } } } } };
}

DEMO_CROWDFUNDING_REQUEST(10000001)
{
    auto keyword = DemoJson::text(params, "packageNm");
    auto category = DemoJson::text(params, "subTypeNo");
    auto stat = DemoJson::text(params, "packageStatNo");
    Json matching = Json::array();
    for (auto& project : crowdfundingProjects(state)) {
        if (!keyword.empty() && DemoJson::string(project, "packageSnm").find(keyword) == std::string::npos)
            continue;
        if (!category.empty() && DemoJson::string(project, "subTypeNo") != category)
            continue;
        if (!stat.empty() && DemoJson::string(project, "packageStat") != stat)
            continue;
        matching.push_back(project);
    }
    auto sort = DemoJson::text(params, "sortType");
    std::vector<Json> ordered(matching.begin(), matching.end());
    if (sort == "010")
        std::reverse(ordered.begin(), ordered.end());
    else if (sort == "020" || sort == "030")
        std::stable_sort(ordered.begin(), ordered.end(), [&](const Json& a, const Json& b) {
            const char* key = sort == "020" ? "packageFinishAmount" : "attentionCount";
            return crowdfundingNumber(a, key) > crowdfundingNumber(b, key);
        });
    auto answer = crowdfundingPage(Json(ordered), params, "packageList");
    if (DemoJson::text(params, "typeFlag") == "Y")
        answer.update(crowdfundingFilterLists());
    return { .data = answer };
}

DEMO_CROWDFUNDING_REQUEST(10000017)
{
    bool isPast = DemoJson::text(params, "period") == "020";
    auto projects = crowdfundingProjects(state);
    Json notices = Json::array();
    for (int index = 0; index < (isPast ? 5 : 12); ++index) {
        const auto& project = projects[(index * 2 + (isPast ? 1 : 0)) % projects.size()];
        // The current notices are of the days before today, newest first; the past ones of the month before.
        double daysAgo = isPast ? 30 + index : 1 + index;
        notices.push_back({ { "packageNo", project["packageNo"] }, { "packageType", "010" },
            { "loginId", "tul***" + std::to_string(10 + index) }, { "packageSnm", project["packageSnm"] },
            { "createTime", DemoClock::day(-daysAgo, "%Y-%m-%d 10:00:00") }, { "imgPath", project["imgPath"] } });
    }
    return { .data = crowdfundingPage(notices, params, "noticeList") };
}

DEMO_CROWDFUNDING_REQUEST(10000014)
{
    auto company = DemoJson::text(params, "companyNo");
    if (company != "C001" && company != "C002")
        return { .data = Json::object(), .resDesc = "发起人不存在" };
    bool isFirst = company == "C001";
    auto figures = crowdfundingCompanyFigures(state, isFirst);
    return { .data = { { "companyNm", isFirst ? "途洛创新工坊" : "山野公益社" },
                 { "companyDesc", isFirst ? "专注智能硬件与生活美学的众筹发起团队。" : "" },
                 { "companyImgPath", crowdfundingPicture(isFirst ? "company-C001" : "company-C002") },
                 { "supplierCount", std::to_string(figures.projects) },
                 { "supportCount", std::to_string(figures.supporters) },
                 { "attentionCount", std::to_string(figures.followers) }, { "companyConnPhone", "400-820-0000" },
                 { "companyEmail", isFirst ? "zc@tulo.example" : "" } } };
}

DEMO_CROWDFUNDING_REQUEST(10000002)
{
    auto packageNo = DemoJson::text(params, "packageNo");
    auto project = crowdfundingProject(packageNo, state);
    if (project.is_null())
        return { .data = Json::object(), .resDesc = "项目不存在" };
    auto number = std::stoi(packageNo.substr(6));
    project.update({ { "packageDesc", "一个来自途洛众筹的好项目，期待您的支持。" },
        { "clickCount", std::to_string(crowdfundingLikes(state, number)) },
        { "imgPaths", { crowdfundingProjectPicture(number) } },
        { "packageWapUrl", "https://m.tulo.example/zc/" + packageNo + ".html" },
        { "companyInfo", crowdfundingCompanyInfo(state, number) }, { "gradeInfo", crowdfundingTiers(state, packageNo) },
        { "showInfo",
            { { "packageProTitle", "已达" }, { "packageProUnit", "%" }, { "packageFinishAmountTitle", "已筹" },
                { "packageFinishAmountUnit", "¥" }, { "leftTmTitle", "剩余" }, { "leftTmUnit", "天" },
                { "supportTitle", "支持者" }, { "supportUnit", "人" } } } });
    return { .data = project };
}

DEMO_CROWDFUNDING_REQUEST(10000003)
{
    auto packageNo = DemoJson::text(params, "packageNo");
    auto project = crowdfundingProject(packageNo, state);
    if (project.is_null())
        return { .data = Json::object(), .resDesc = "项目不存在" };
    auto number = std::stoi(packageNo.substr(6));
    return { .data = { { "packageNo", packageNo }, { "packageSnm", project["packageSnm"] },
                 { "packageWapUrl", "https://m.tulo.example/act/zc/" + packageNo + ".html" },
                 { "supportCount", project["supportCount"] }, { "attentionCount", project["attentionCount"] },
                 { "clickCount", std::to_string(crowdfundingLikes(state, number)) }, { "beginTm", project["beginTm"] },
                 { "expireTm", project["expireTm"] }, { "companyInfo", crowdfundingCompanyInfo(state, number) },
                 { "packageDetailList", Json::array() } } };
}

DEMO_CROWDFUNDING_REQUEST(10000004)
{
    auto packageNo = DemoJson::text(params, "packageNo");
    if (crowdfundingProject(packageNo, state).is_null())
        return { .data = Json::object(), .resDesc = "项目不存在" };
    auto number = std::stoi(packageNo.substr(6));
    auto operation = DemoJson::text(params, "operationType");
    if (operation == "010") {
        auto& followed = crowdfundingFollowed(state);
        if (std::find(followed.begin(), followed.end(), Json(packageNo)) != followed.end())
            return { .data = { { "attentionCount", std::to_string(crowdfundingFollowers(state, number)) } },
                .resDesc = "您已关注过该项目" };
        followed.push_back(packageNo);
        return { .data = { { "attentionCount", std::to_string(crowdfundingFollowers(state, number)) },
                     { "resDesc", "关注成功" } } };
    }
    if (operation == "020") {
        auto liked = crowdfundingRunLikes(state, packageNo) + 1;
        state.section("crowdfunding")["counts"][packageNo] = { { "likes", liked } };
        return { .data
            = { { "clickCount", std::to_string(crowdfundingLikes(state, number)) }, { "resDesc", "点赞成功" } } };
    }
    if (operation == "030") {
        auto& followed = crowdfundingFollowed(state);
        followed.erase(std::remove(followed.begin(), followed.end(), Json(packageNo)), followed.end());
        return { .data = { { "resDesc", "已取消关注" } } };
    }
    return { .data = Json::object(), .resDesc = "暂不支持该操作" };
}

DEMO_CROWDFUNDING_REQUEST(10000023)
{
    if (auto refusal
        = crowdfundingSupportRefusal(state, DemoJson::text(params, "packageNo"), DemoJson::text(params, "gradeNo")))
        return *refusal;
    return { .data = Json::object() };
}

namespace {

// The fill order of a project's tier as the service works it out; null for a project or tier it does not know.
Json crowdfundingFillOrder(const std::string& packageNo, const std::string& gradeNo, DemoState& state)
{
    auto project = crowdfundingProject(packageNo, state);
    Json tier;
    for (auto& each : crowdfundingTiers(state, packageNo))
        if (DemoJson::string(each, "gradeNo") == gradeNo)
            tier = each;
    if (project.is_null() || tier.is_null())
        return Json();
    auto number = std::stoi(packageNo.substr(6));
    bool isDonation = DemoJson::string(tier, "gradeType") == "040";
    // A reward sent asks for the address and charges its freight, shown beside the amount; any other (a service, an
    // electronic reward, a donation) asks for neither.
    auto price = crowdfundingPriceOf(number, tier);
    std::string merType = crowdfundingIsSent(number, tier) ? "0001" : "0004";
    return { { "packageNo", packageNo }, { "gradeNo", gradeNo }, { "packageNm", project["packageSnm"] },
        { "originateNm", number % 2 ? "途洛创新工坊" : "山野公益社" }, { "backDesc", tier["returnContent"] },
        { "backTm", tier["sendDate"] }, { "note", "" }, { "purchaseAmount", DemoFinance::money(price.purchase) },
        { "sendAmount", DemoFinance::money(price.freight) },
        { "orderAmount", DemoFinance::money(price.purchase + price.freight) },
        { "zcDesc", "众筹不是购物，项目有失败的可能。" }, { "gradeType", tier["gradeType"] }, { "merType", merType },
        { "needInvoice", isDonation ? "02" : "01" }, { "riskNote", "项目未达成目标时，款项将原路退回。" },
        { "invoiceContentTypeList",
            { { { "invoiceContentType", "01" }, { "invoiceContentTypeNm", "明细" } },
                { { "invoiceContentType", "02" }, { "invoiceContentTypeNm", "办公用品" } } } } };
}

}

DEMO_CROWDFUNDING_REQUEST(10000005)
{
    auto fillOrder
        = crowdfundingFillOrder(DemoJson::text(params, "packageNo"), DemoJson::text(params, "gradeNo"), state);
    if (fillOrder.is_null())
        return { .data = Json::object(), .resDesc = "档位不存在" };
    return { .data = fillOrder };
}

DEMO_CROWDFUNDING_REQUEST(10000018)
{
    // The projects do not deliver to one street of the demo address book (李四's).
    if (DemoJson::text(params, "address4Code") == "110105002")
        return { .data = Json::object(), .resDesc = "该地区暂不支持配送" };
    return { .data = Json::object() };
}

DEMO_CROWDFUNDING_REQUEST(10000006)
{
    // The order costs what its fill order worked out, whatever amount the call carries; only a support without a
    // reward is the amount the supporter typed, within the service's range.
    auto fillOrder
        = crowdfundingFillOrder(DemoJson::text(params, "packageNo"), DemoJson::text(params, "gradeNo"), state);
    if (fillOrder.is_null())
        return { .data = Json::object(), .resDesc = "档位不存在" };
    // Past the project's end, before its start or beyond the tier's places, the support is refused and nothing kept.
    if (auto refusal
        = crowdfundingSupportRefusal(state, DemoJson::text(params, "packageNo"), DemoJson::text(params, "gradeNo")))
        return *refusal;
    auto amount = Decimal::fromString(DemoJson::string(fillOrder, "orderAmount"));
    auto purchase = Decimal::fromString(DemoJson::string(fillOrder, "purchaseAmount"));
    if (DemoJson::string(fillOrder, "gradeType") == "040") {
        amount = Decimal::fromString(DemoJson::text(params, "orderAmount"));
        purchase = amount;
        if (amount.isNaN() || amount < Decimal::fromInteger(1) || amount > Decimal::fromInteger(99999999))
            return { .data = Json::object(), .resDesc = "亲！目前只支持1.00 ~ 99999999范围内的金额" };
    }
    auto& orders = crowdfundingOrders(state);
    auto placedInTheRun
        = std::count_if(orders.begin(), orders.end(), [](const Json& order) { return !order.value("seeded", false); });
    auto orderNo = DemoFinance::recordNumber("ZCO", static_cast<long long>(placedInTheRun) + 1);
    auto project = crowdfundingProject(DemoJson::text(params, "packageNo"), state);
    // It holds its place in the tier until its pay time is over.
    orders.push_back({ { "orderNo", orderNo }, { "member", DemoFinance::callerLoginName() },
        { "packageNo", DemoJson::text(params, "packageNo") }, { "packageSnm", project.value("packageSnm", "") },
        { "gradeNo", DemoJson::text(params, "gradeNo") }, { "orderStat", "010" },
        { "orderAmount", DemoFinance::money(amount) }, { "purchaseAmount", DemoFinance::money(purchase) },
        { "imgPath", project.value("imgPath", "") }, { "deadline", DemoClock::now() + crowdfundingPaySeconds } });
    return { .data = { { "orderNo", orderNo } } };
}

namespace DemoFinance {

std::optional<std::string> crowdfundingTradeAmount(
    DemoState& state, const std::string& tradeId, const std::string& user)
{
    auto& trades = state.section("crowdfunding")["trades"];
    if (user.empty() || !trades.is_object() || !trades.contains(tradeId))
        return std::nullopt;
    // The trade is its order's: the member who placed that order pays it, while the order can be paid.
    auto orderNo = DemoJson::string(trades[tradeId], "orderNo");
    const auto& orders = crowdfundingOrders(state);
    bool canPay = std::any_of(orders.begin(), orders.end(), [&](const Json& order) {
        return DemoJson::string(order, "orderNo") == orderNo && DemoJson::string(order, "member") == user
            && !crowdfundingPayRefusal(state, order);
    });
    if (!canPay)
        return std::nullopt;
    return DemoJson::string(trades[tradeId], "amount");
}

}

DEMO_CROWDFUNDING_REQUEST(10000012)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    for (auto& order : crowdfundingOrders(state)) {
        if (DemoJson::string(order, "orderNo") != orderNo
            || DemoJson::string(order, "member") != DemoFinance::callerLoginName()
            || crowdfundingIsDeleted(state, DemoFinance::callerLoginName(), orderNo))
            continue;
        if (auto refusal = crowdfundingPayRefusal(state, order))
            return { .data = Json::object(), .resDesc = *refusal };
        // An unpaid support waits for no project that ended meanwhile; the place it holds is its own.
        auto project = crowdfundingProject(DemoJson::string(order, "packageNo"), state);
        if (DemoJson::string(project, "packageStat") != "030")
            return { .data = Json::object(),
                .resDesc
                = DemoJson::string(project, "packageStat") == "020" ? "该项目尚未开始，敬请期待" : "该项目已结束" };
        // One trade id per order and pay method.
        auto tradeId = "ZCP" + orderNo.substr(3) + DemoJson::text(params, "payType");
        state.section("crowdfunding")["trades"][tradeId]
            = { { "orderNo", orderNo }, { "amount", order["orderAmount"] } };
        return { .data = { { "payTradid", tradeId } } };
    }
    return { .data = Json::object(), .resDesc = "订单不存在" };
}

DEMO_CROWDFUNDING_REQUEST(10000007)
{
    return { .data = crowdfundingPage(crowdfundingMyOrders(state), params, "orderList") };
}

// The projects the caller follows, each as its detail shows it: its state, raised amount, supporters and days left.
DEMO_CROWDFUNDING_REQUEST(10000008)
{
    Json projects = Json::array();
    for (auto& packageNo : crowdfundingFollowed(state)) {
        auto project = crowdfundingProject(packageNo.get<std::string>(), state);
        if (project.is_null())
            continue;
        project.erase("supportCity");
        project.erase("subTypeNo");
        projects.push_back(project);
    }
    return { .data = crowdfundingPage(projects, params, "packageList") };
}

// Deletes one of the caller's unpaid orders.
DEMO_CROWDFUNDING_REQUEST(10000010)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    for (auto& order : crowdfundingMyOrders(state))
        if (DemoJson::string(order, "orderNo") == orderNo) {
            if (DemoJson::string(order, "orderStat") != "010")
                return { .data = Json::object(), .resDesc = "该订单不能删除" };
            crowdfundingDeleted(state).push_back(orderNo);
            return { .data = { { "resDesc", "删除成功" } } };
        }
    return { .data = Json::object(), .resDesc = "订单不存在" };
}

// Whether one of the caller's orders may be paid again, as its pay trade would answer.
DEMO_CROWDFUNDING_REQUEST(10000011)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    auto user = DemoFinance::callerLoginName();
    for (auto& order : crowdfundingOrders(state))
        if (DemoJson::string(order, "orderNo") == orderNo && DemoJson::string(order, "member") == user
            && !crowdfundingIsDeleted(state, user, orderNo)) {
            if (auto refusal = crowdfundingPayRefusal(state, order))
                return { .data = Json::object(), .resDesc = *refusal };
            return { .data = Json::object() };
        }
    return { .data = Json::object(), .resDesc = "订单不存在" };
}

// An unpaid support order past its deadline is cancelled: its place in the tier is free again, and what it took of
// the member's, if anything, goes back, dated by the deadline.
DEMO_CLOCK_SETTLEMENT(crowdfundingOrders)
{
    // Nothing is owed before the run's first crowdfunding call.
    if (!state.section("crowdfunding").contains("orders"))
        return;
    for (auto& order : crowdfundingOrders(state)) {
        if (DemoJson::string(order, "member") != user || order.value("cancelled", false)
            || DemoJson::string(order, "orderStat") != "010" || !order.contains("deadline")
            || crowdfundingOrderIsPaid(state, order) || DemoClock::now() < order.value("deadline", 0.0))
            continue;
        order["cancelled"] = true;
        if (DemoMember::tookAny(order))
            DemoMember::giveBack(state, user, DemoJson::string(order, "orderNo"), order, order.value("deadline", 0.0));
    }
}

// The delivery history of one of the caller's orders: the service takes the owner from the session, never from the
// call ("userNO" comes empty).
DEMO_CROWDFUNDING_REQUEST(10000022)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    for (auto& order : crowdfundingMyOrders(state)) {
        if (DemoJson::string(order, "orderNo") != orderNo)
            continue;
        Json histories = Json::array();
        auto deliver = DemoJson::string(order, "deliverStat");
        if (deliver == "030")
            histories.push_back({ { "type", "1" }, { "statusCode", "030" }, { "tuloState", "已签收" },
                { "statusDate", "2026-12-18 15:20:00" },
                { "desc", "您的回报已签收，签收人：本人。感谢您支持众筹项目。" } });
        if (deliver == "020" || deliver == "030") {
            histories.push_back({ { "type", "1" }, { "statusCode", "020" }, { "tuloState", "配送中" },
                { "statusDate", "2026-12-17 09:05:00" },
                { "desc",
                    "您的回报已由北京朝阳配送站发出，配送员：王师傅，电话请见短信。预计今日送达，请保持电话畅通。"
                    "如您不在家，可与配送员约定其他时间或地点，也可联系客服改约。" } });
            histories.push_back({ { "type", "1" }, { "statusCode", "010" }, { "tuloState", "已出库" },
                { "statusDate", "2026-12-16 18:40:00" }, { "desc", "项目发起方已为您备好回报，商品已出库。" } });
        }
        // Written as of the day after the last step: placed on the app's clock.
        return { .data = { { "orderNo", orderNo }, { "deliverStat", deliver },
                     { "statusHistories", DemoClock::placed(std::move(histories), "2026-12-19") } } };
    }
    return { .data = Json::object(), .resDesc = "订单不存在" };
}

// The crowdfunding pages of the store's web site: the topic of the projects being funded and each project's own
// page (the one its share sends), with the figures its list and detail show.
namespace {

std::string crowdfundingProjectBlock(const Json& project)
{
    return "<p>" + DemoJson::string(project, "packageSnm") + "（" + DemoJson::string(project, "packageStatNm")
        + "）：已筹¥" + DemoJson::string(project, "packageFinishAmount") + "，已达"
        + DemoJson::string(project, "packagePro") + "%，" + DemoJson::string(project, "supportCount")
        + "人支持，众筹时间 " + DemoJson::string(project, "beginTm") + " 至 " + DemoJson::string(project, "expireTm")
        + "</p>";
}

DemoReply crowdfundingWebPage(const DemoCall& call, DemoState& state)
{
    auto name = DemoActivityPages::nameOf(call.path);
    std::string title;
    std::string body;
    if (name == "topic") {
        title = "众筹活动专题";
        body = "<h1>" + title + "</h1><p>好创意，等你来支持：正在众筹的项目。</p>";
        for (const auto& project : crowdfundingProjects(state))
            if (DemoJson::string(project, "packageStat") == "030")
                body += crowdfundingProjectBlock(project);
    } else if (auto project = crowdfundingProject(name, state); project.is_object()) {
        title = DemoJson::string(project, "packageSnm");
        body = "<h1>" + title + "</h1>" + crowdfundingProjectBlock(project) + "<p>"
            + DemoJson::string(project, "attentionCount") + "人关注</p><p>在途洛众筹支持项目，获得项目回报。</p>";
    } else {
        return DemoActivityPages::notFound();
    }
    return DemoActivityPages::reply(title, body);
}

}

// The support orders of a file of an earlier run, in the shape the pages read now: an unpaid order kept without a
// deadline waits from now as a new one would; one that kept only its whole amount raised that amount; the likes kept
// as the whole figure (counted from 36) are the run's; and the demo member's third seeded order under the earliest
// numbering (eighteen characters, before the seeds were dated by their day) is past its time for the balance.
DEMO_STATE_MIGRATION(crowdfunding, 1)
{
    auto* kept = state.keptObject("crowdfunding");
    if (!kept)
        return;
    auto& section = *kept;
    if (section.contains("orders") && section["orders"].is_array())
        for (auto& order : section["orders"]) {
            if (!order.is_object())
                continue;
            if (DemoJson::string(order, "orderStat") == "010" && !order.contains("deadline"))
                order["deadline"] = DemoClock::now() + crowdfundingPaySeconds;
            if (!order.contains("purchaseAmount"))
                order["purchaseAmount"] = DemoJson::string(order, "orderAmount");
            if (order.value("seeded", false) && DemoJson::string(order, "orderNo") == "ZCO202612190000003")
                order["balanceLapsed"] = true;
        }
    if (section.contains("counts") && section["counts"].is_object())
        for (auto& [packageNo, counts] : section["counts"].items())
            if (counts.is_object() && !counts.contains("likes"))
                counts = { { "likes", std::max(0L, std::atol(DemoJson::string(counts, "clickCount").c_str()) - 36) } };
}

DEMO_STORE_ROUTES(crowdfundingPages)
{
    store.routeBelow("GET", "/act/zc/", DemoStore::Access::Anyone, crowdfundingWebPage);
}

// A support order's trade pays it only while it waits for its payment: not once it is cancelled, deleted or past its
// deadline, nor once another trade paid it. Read as kept: a trade exists only for an order already listed.
DEMO_PAY_CHECK(crowdfundingTrades)
{
    const auto& section = state.section("crowdfunding");
    if (!section.contains("trades") || !section["trades"].is_object() || !section["trades"].contains(orderId)
        || !section.contains("orders") || !section["orders"].is_array())
        return std::nullopt;
    auto orderNo = DemoJson::string(section["trades"][orderId], "orderNo");
    for (const auto& order : section["orders"]) {
        if (DemoJson::string(order, "orderNo") != orderNo || DemoJson::string(order, "member") != user
            || DemoJson::string(order, "orderStat") != "010" || crowdfundingOrderWaits(state, order))
            continue;
        return std::string(crowdfundingOrderIsPaid(state, order) ? "订单已支付" : "订单已取消");
    }
    return std::nullopt;
}
