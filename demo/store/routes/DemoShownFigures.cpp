/*
 * Keeps the figures a fill order showed and words what has moved since. Figures builds an ordered
 * JSON array of labelled entries, each holding either an amount text or a list of names. remember
 * stores that array with the person's choices in the state's "shownFigures" section, under the
 * user and then the fill order. refusal pairs the stored entries with fresh ones by label, so both
 * sides must use the same labels. After forget, refusal has nothing to compare until the next
 * remember.
 */
#include "demo/store/routes/DemoShownFigures.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace DemoShownFigures {

namespace {

// Returns a reference into the state, so what callers write through it stays there; a record that
// is missing or no object starts as an empty one.
Json& shownFiguresOf(DemoState& state, const std::string& user)
{
    auto& record = state.section("shownFigures")[user];
    if (!record.is_object())
        record = Json::object();
    return record;
}

const Json* shownFigureNamed(const Json& figures, const std::string& label)
{
    for (const auto& figure : JsonShape::arrayOrEmpty(figures))
        if (DemoJson::text(figure, "label") == label)
            return &figure;
    return nullptr;
}

std::string shownFigureNameList(const std::vector<std::string>& names)
{
    std::string text;
    for (const auto& name : names)
        text += "「" + name + "」";
    return text;
}

std::vector<std::string> shownFigureNames(const Json& figure)
{
    std::vector<std::string> names;
    for (const auto& name : JsonShape::arrayAt(figure, "names"))
        if (name.is_string())
            names.push_back(name.get<std::string>());
    return names;
}

// The words for one figure that changed; "" when it did not.
std::string shownFigureChange(const Json& before, const Json& now)
{
    auto label = DemoJson::text(now, "label");
    // The fresh figure decides which kind is compared. Names compare by membership, so neither
    // their order nor a repeated name counts as a change: shown A and B, now B and C, gives A as
    // gone and C as added, with the label written once in front.
    if (now.contains("names")) {
        auto was = shownFigureNames(before);
        auto is = shownFigureNames(now);
        std::vector<std::string> gone;
        std::vector<std::string> added;
        std::copy_if(was.begin(), was.end(), std::back_inserter(gone),
            [&is](const std::string& name) { return std::find(is.begin(), is.end(), name) == is.end(); });
        std::copy_if(is.begin(), is.end(), std::back_inserter(added),
            [&was](const std::string& name) { return std::find(was.begin(), was.end(), name) == was.end(); });
        std::string words;
        if (!gone.empty())
            words = label + shownFigureNameList(gone) + "已失效";
        if (!added.empty())
            words += (words.empty() ? label : std::string("，")) + shownFigureNameList(added) + "已使用";
        return words;
    }
    // Amounts compare as text, which works because Figures::amount writes both sides through
    // moneyText.
    auto was = DemoJson::text(before, "amount");
    auto is = DemoJson::text(now, "amount");
    return was == is ? std::string() : label + "由¥" + was + "变为¥" + is;
}

// The words naming each figure of `now` that differs from the one of its label among those shown.
std::optional<std::string> shownFiguresRefusal(const Json& shown, const Figures& now)
{
    std::string changes;
    // Only labels present on both sides are compared; the changes come out in the order of `now`.
    for (const auto& figure : now.record()) {
        const auto* before = shownFigureNamed(shown, DemoJson::text(figure, "label"));
        if (!before)
            continue;
        if (auto change = shownFigureChange(*before, figure); !change.empty())
            changes += (changes.empty() ? "" : "，") + change;
    }
    if (changes.empty())
        return std::nullopt;
    return "订单信息已变化：" + changes + "，请重新确认订单";
}

}

Figures& Figures::amount(const std::string& label, const Decimal& value)
{
    _record.push_back({ { "label", label }, { "amount", DemoCatalogue::moneyText(value) } });
    return *this;
}

Figures& Figures::names(const std::string& label, std::vector<std::string> names)
{
    // Sorted, so that the same names given in another order make the same record.
    std::sort(names.begin(), names.end());
    _record.push_back({ { "label", label }, { "names", std::move(names) } });
    return *this;
}

Figures ofCheckoutDetail(const Json& detail, std::vector<std::string> couponNames)
{
    static const std::pair<const char*, const char*> amounts[] = { { "deposit", "定金" }, { "freight", "运费" },
        { "promDiscount", "促销优惠" }, { "usedTicketAmount", "优惠券抵用" }, { "useRedTicketPrice", "红券抵用" }, { "rateAmount", "税费" }, { "payBalance", "余额支付" },
        { "usedWqdAmount", "稳钱袋支付" }, { "prepaidCardAomount", "购物卡支付" }, { "payAmount", "应付金额" } };
    Figures figures;
    // Added even when no coupon applies, so that one appearing later finds an entry of its label
    // to differ from.
    figures.names("优惠券", std::move(couponNames));
    // Text that is no number counts as zero.
    auto money = [](const std::string& text) {
        auto value = Decimal::fromString(text);
        return value.isNaN() ? Decimal::zero() : value;
    };
    for (const auto& [key, label] : amounts) {
        // The points go in just ahead of the amount to pay: a "usedPoint" of 250 becomes 2.50.
        if (key == std::string("payAmount") && detail.contains("usedPoint"))
            // 100 闪星 take one yuan off.
            figures.amount("闪星抵扣", money(DemoJson::text(detail, "usedPoint")) / Decimal::fromInteger(100));
        if (detail.contains(key))
            figures.amount(label, money(DemoJson::text(detail, key)));
    }
    return figures;
}

void remember(DemoState& state, const std::string& user, const std::string& fillOrder, const Figures& figures,
    const Json& choices)
{
    // Replaces whatever this fill order showed before.
    shownFiguresOf(state, user)[fillOrder]
        = { { "figures", figures.record() }, { "choices", JsonDescription::jsonText(choices) } };
}

std::optional<std::string> refusal(
    DemoState& state, const std::string& user, const std::string& fillOrder, const Figures& now, const Json& choices)
{
    auto& shown = shownFiguresOf(state, user);
    // The contains test must come first: indexing a missing key of a mutable record would insert
    // it.
    if (!shown.contains(fillOrder) || DemoJson::text(shown[fillOrder], "choices") != JsonDescription::jsonText(choices))
        return std::nullopt;
    return shownFiguresRefusal(shown[fillOrder].value("figures", Json::array()), now);
}

std::optional<std::string> refusal(const Figures& shown, const Figures& now)
{
    return shownFiguresRefusal(shown.record(), now);
}

void forget(DemoState& state, const std::string& user, const std::string& fillOrder)
{
    // Erasing a fill order that has no entry changes nothing.
    shownFiguresOf(state, user).erase(fillOrder);
}

}
