// The demo store's energy-saving subsidy certification: the record it keeps per user (the four certificate types,
// none marked until a save), the save and the subsidy purchase, which check the name, the number (decrypted with
// the shared certification key) and the photos this user uploaded, the signed photo uploader whose pictures it
// serves back, the subsidy notice page, and the subsidy checkout that the purchase starts (the shared balance and
// submission calls act on it as the user's current checkout).

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoShownFigures.h"
#include "demo/store/routes/DemoSubsidy.h"
#include "demo/store/routes/OrderListData.h"

#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* subsidySection = "subsidy";
constexpr const char* subsidyPictureHost = "https://m.tulo.example";
constexpr const char* subsidyPicturePath = "/pictures/allowance/";

Json& subsidyRecord(const DemoCall& call, DemoState& state)
{
    auto& record = state.section(subsidySection)[call.user];
    if (!record.is_object())
        record = Json::object();
    return record;
}

Json subsidyInfo(const Json& record)
{
    Json cards = Json::array();
    const char* labels[] = { "京籍身份证", "驻京军人证", "北京居住证", "北京暂住证" };
    auto chosen = DemoJson::text(record, "cardType");
    for (int index = 0; index < 4; ++index) {
        auto code = std::to_string(index + 1);
        cards.push_back({ { "type", code }, { "label", labels[index] }, { "isSelect", code == chosen ? "Y" : "N" } });
    }
    Json info { { "isSuccess", "Y" }, { "cardBean", cards }, { "picServPath", std::string(subsidyPictureHost) } };
    if (record.contains("allowanceInfoId")) {
        info["allowanceInfoId"] = record["allowanceInfoId"];
        info["name"] = record["name"];
        info["idCardNo"] = DemoMask::identity(DemoJson::text(record, "idCardNo"));
        for (auto* key : { "otherCardNo", "idCardFrontUrl", "idCardbackUrl", "otherUrl" }) {
            if (record.contains(key))
                info[key] = record[key];
        }
    }
    return info;
}

// The form checked and decrypted; the reason of a refusal in `refusal`.
Json subsidyForm(const DemoCall& call, const Json& record, std::string& refusal)
{
    auto body = call.body();
    Json form = Json::object();
    auto name = DemoJson::text(body, "name");
    auto number = DemoCrypto::desOpen(DemoJson::text(body, "idCardNo"), DemoCrypto::key("keyOfZGRZ"));
    // The masked number the record was shown with stands for the stored one.
    if (number && *number == DemoMask::identity(DemoJson::text(record, "idCardNo")))
        number = DemoJson::text(record, "idCardNo");
    auto type = DemoJson::text(body, "cardType");
    auto uploaded = record.value("uploaded", Json::array());
    auto isMine = [&](const std::string& path) {
        return std::find(uploaded.begin(), uploaded.end(), Json(path)) != uploaded.end();
    };
    if (name.empty())
        refusal = "请填写真实姓名";
    else if (!number || number->size() != 18)
        refusal = "请输入正确的身份证号码";
    else if (type != "1" && type != "2" && type != "3" && type != "4")
        refusal = "请选择证件类型";
    else if (!isMine(DemoJson::text(body, "idCardFrontUrl")) || !isMine(DemoJson::text(body, "idCardbackUrl"))
        || (type != "1" && !isMine(DemoJson::text(body, "otherUrl"))))
        refusal = "请上传证件照片";
    if (!refusal.empty())
        return form;
    form = { { "name", name }, { "idCardNo", *number }, { "cardType", type },
        { "idCardFrontUrl", DemoJson::text(body, "idCardFrontUrl") },
        { "idCardbackUrl", DemoJson::text(body, "idCardbackUrl") } };
    if (type != "1") {
        form["otherCardNo"] = DemoJson::text(body, "otherCardNo");
        form["otherUrl"] = DemoJson::text(body, "otherUrl");
    }
    return form;
}

DemoReply subsidyKeep(const DemoCall& call, DemoState& state, bool isPurchase)
{
    auto& record = subsidyRecord(call, state);
    std::string refusal;
    auto form = subsidyForm(call, record, refusal);
    if (!refusal.empty())
        return DemoReply::failure(refusal, "E000");
    // The purchase is of pieces a cart line could hold, as every road that sets a count.
    std::optional<long long> count;
    if (isPurchase) {
        count = DemoJson::piecesAsked(call.body(), "buyCount");
        auto countRefusal = count ? DemoCatalogue::cartCountRefusal(DemoJson::text(call.body(), "skuID"), *count)
                                  : std::optional<std::string>("购买数量有误");
        if (countRefusal)
            return DemoReply::failure(*countRefusal);
    }
    auto uploaded = record.value("uploaded", Json::array());
    record = form;
    record["allowanceInfoId"] = "AL" + std::to_string(std::hash<std::string>()(call.user) % 100000);
    record["uploaded"] = uploaded;
    if (isPurchase) {
        auto body = call.body();
        record["checkout"] = { { "skuID", DemoJson::text(body, "skuID") },
            { "goodsNo", DemoJson::text(body, "goodsNo") }, { "buyCount", std::to_string(*count) } };
        // The purchase becomes the user's current checkout: the shared balance and submission calls act on it.
        state.section("checkout")[call.user] = { { "coupons", Json::array() }, { "subsidy", true },
            { "lines", Json::array({ { { "skuID", DemoJson::text(body, "skuID") }, { "count", *count } } }) } };
    }
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// The uploader's checks: "sn" in the query, the pipeline's "key" over the other text fields, and "sign" over the
// user ids, the suffix and the certification key.
bool subsidyUploadIsSigned(const DemoCall& call)
{
    if (!DemoAppraise::formIsSigned(call))
        return false;
    auto field = [&](const char* name) { return call.field(name).value_or(std::string()); };
    Json signedFields { { "userId", field("userId") }, { "profileID", field("profileID") },
        { "suffix", field("suffix") }, { "key", DemoCrypto::key("keyOfZGRZ") } };
    return DemoCrypto::md5Upper(DemoCrypto::signingQuery(signedFields)) == field("sign");
}

DemoReply subsidyUpload(const DemoCall& call, DemoState& state)
{
    if (!subsidyUploadIsSigned(call))
        return DemoReply::failure("签名错误");
    for (const auto& [name, data] : call.files) {
        if (name != "file" || data.empty())
            continue;
        auto& pictures = state.section(subsidySection)["pictures"];
        if (!pictures.is_array())
            pictures = Json::array();
        pictures.push_back(DemoJson::keptUpload(data));
        auto path = std::string(subsidyPicturePath) + std::to_string(pictures.size()) + ".png";
        auto& record = subsidyRecord(call, state);
        if (!record["uploaded"].is_array())
            record["uploaded"] = Json::array();
        record["uploaded"].push_back(path);
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "picServPath", subsidyPictureHost }, { "picUrls", Json::array({ path }) } });
    }
    return DemoReply::failure("没有图片");
}

Decimal subsidyDecimal(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

Decimal subsidyAllowance(const Decimal& amount)
{
    auto allowance = amount * subsidyDecimal("0.13");
    return allowance > subsidyDecimal("800") ? subsidyDecimal("800") : allowance;
}

// The kind of goods a subsidy is limited by: the category that lists the goods, else the goods itself.
std::string subsidyKindOf(const Json& goods)
{
    auto goodsNo = DemoJson::text(goods, "goodsNo");
    const auto* listed = DemoCatalogue::listedGoods(goodsNo);
    return listed && !listed->subCatId.empty() ? listed->subCatId : goodsNo;
}

// Who was granted a subsidy of a kind: an ID number and a kind, kept by the number's digest (the store keeps no
// second copy of the number itself). Every account certifying with the number shares its grants.
std::string subsidyGrantKey(const std::string& idCardNo, const std::string& kind)
{
    return DemoCrypto::md5Upper(idCardNo) + "|" + kind;
}

// Whether the number had the kind's subsidy: on an order of its account's that was not cancelled (a cancelled order
// gives the subsidy back, as it gives back the rest it took).
bool subsidyIsGranted(const DemoCall& call, DemoState& state, const std::string& idCardNo, const std::string& kind)
{
    auto granted = state.section(subsidySection).value("granted", Json::object());
    auto grant
        = idCardNo.empty() || !granted.is_object() ? Json() : granted.value(subsidyGrantKey(idCardNo, kind), Json());
    if (!grant.is_object())
        return false;
    auto owner = call;
    owner.user = DemoJson::string(grant, "user");
    return !DemoOrderList::isCancelled(owner, state, DemoJson::string(grant, "orderId"));
}

constexpr const char* subsidyOnceWords = "每个身份证号每类商品限享一次补贴，您已享受过此类商品补贴，本单不再补贴";

// The subsidy checkout: the purchased goods with their 13 % subsidy (at most 800), the address book's consignee,
// the joint invoice and the balance, in decimal throughout. Each ID number has a kind's subsidy once: goods of a
// kind its number was granted before take none, and the fill order says why.
DemoReply subsidyCheckoutDetail(const DemoCall& call, DemoState& state)
{
    auto& checkout = state.section("checkout")[call.user];
    if (!checkout.is_object() || !checkout.value("subsidy", false))
        return DemoReply::failure("请先选择节能补贴商品");
    Json goodsList = Json::array();
    Decimal orderAmount;
    Decimal subsidised;
    long long count = 0;
    auto idCardNo = DemoJson::text(subsidyRecord(call, state), "idCardNo");
    bool isRefused = false;
    for (auto& line : checkout.value("lines", Json::array())) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(DemoJson::text(line, "skuID"));
        if (!goods)
            continue;
        auto lineCount = DemoJson::integer(line, "count", 1LL);
        auto price = subsidyDecimal(DemoJson::text(*goods, "price"));
        orderAmount = orderAmount + price * Decimal::fromInteger(lineCount);
        count += lineCount;
        bool isGranted = subsidyIsGranted(call, state, idCardNo, subsidyKindOf(*goods));
        if (isGranted)
            isRefused = true;
        else
            subsidised = subsidised + price * Decimal::fromInteger(lineCount);
        goodsList.push_back({ { "skuID", (*goods)["skuID"] }, { "skuName", (*goods)["skuName"] },
            { "skuThumbImgUrl", DemoCatalogue::pictureOf(*goods) }, { "goodsCount", lineCount },
            { "originalPrice", DemoCatalogue::moneyText(price) },
            { "allowanceRateDesc", isGranted ? "已享受过补贴" : "补贴13%" } });
    }
    auto allowance = subsidyAllowance(subsidised);
    auto freight = DemoCatalogue::freightOf(orderAmount);
    auto left = orderAmount + freight - allowance;
    auto balance = DemoMember::balance(state, call.user);
    auto payBalance = checkout.value("balance", false) ? (balance > left ? left : balance) : Decimal::zero();
    left = left - payBalance;
    Json detail { { "isSuccess", "Y" }, { "shopGoodsList", goodsList }, { "orderProdCount", count },
        { "orderAmount", DemoCatalogue::moneyText(orderAmount) }, { "freight", DemoCatalogue::moneyText(freight) },
        { "allowanceAmount", DemoCatalogue::moneyText(allowance) }, { "balance", DemoCatalogue::moneyText(balance) },
        { "payBalance", DemoCatalogue::moneyText(payBalance) }, { "payAmount", DemoCatalogue::moneyText(left) },
        { "virtualAccountStatus", DemoMember::payPasswordStatus(state, call.user) },
        { "isNeedPayPassword", payBalance.isZero() ? "N" : "Y" },
        { "paymentMethodDesc", checkout.value("paymentMethodDesc", std::string("在线支付")) },
        { "shippingMethod", checkout.value("shippingMethod", std::string("途洛快递")) },
        { "shippingTimeG3pp", checkout.value("shippingTimeG3pp", std::string("工作日、双休日与节假日均可送货")) },
        { "invoiceUnionInfo",
            { { "invoiceType", "增值税普通发票" }, { "invoiceHead", "个人" }, { "invoiceContext", "明细" } } } };
    if (auto address = DemoMember::checkoutConsignee(state, call.user); address.is_object())
        detail["address"] = address;
    if (isRefused)
        detail["successMessage"] = subsidyOnceWords;
    return DemoReply::json(detail);
}

}

Json* DemoSubsidy::currentCheckout(const DemoCall& call, DemoState& state)
{
    auto& checkout = state.section("checkout")[call.user];
    return checkout.is_object() && checkout.value("subsidy", false) ? &checkout : nullptr;
}

Json DemoSubsidy::figureChoices(const DemoCall& call, DemoState& state)
{
    auto* checkout = currentCheckout(call, state);
    return checkout ? *checkout : Json();
}

void DemoSubsidy::ordered(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto* checkout = currentCheckout(call, state);
    auto idCardNo = DemoJson::text(subsidyRecord(call, state), "idCardNo");
    if (!checkout || idCardNo.empty())
        return;
    auto& granted = state.section(subsidySection)["granted"];
    if (!granted.is_object())
        granted = Json::object();
    for (auto& line : checkout->value("lines", Json::array())) {
        const auto* goods = DemoCatalogue::cartGoodsOfSku(DemoJson::text(line, "skuID"));
        if (!goods)
            continue;
        auto kind = subsidyKindOf(*goods);
        if (!subsidyIsGranted(call, state, idCardNo, kind))
            granted[subsidyGrantKey(idCardNo, kind)] = { { "orderId", orderId }, { "user", call.user } };
    }
}

Json DemoSubsidy::checkoutDetail(const DemoCall& call, DemoState& state)
{
    auto detail = Json::parse(subsidyCheckoutDetail(call, state).body, nullptr, false);
    return detail.is_object() ? detail : Json::object();
}

std::string DemoSubsidy::payAmount(const DemoCall& call, DemoState& state)
{
    auto reply = subsidyCheckoutDetail(call, state);
    auto detail = Json::parse(reply.body, nullptr, false);
    auto amount = DemoJson::text(detail, "payAmount");
    return amount.empty() ? std::string("0.00") : amount;
}

DEMO_STORE_ROUTES(subsidy)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/order/checkoutV2/allowance/allowanceInfo.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply::json(subsidyInfo(subsidyRecord(call, state)));
        });
    store.route("POST", "/mobile/order/checkoutV2/allowance/saveAllowanceInfo.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) { return subsidyKeep(call, state, false); });
    store.route("POST", "/mobile/order/cart/allowancePurchase.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) { return subsidyKeep(call, state, true); });
    store.route("POST", "/mobile/order/checkoutV2/allowance/mobileCheckoutDetail.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto reply = subsidyCheckoutDetail(call, state);
            // What it shows is what its order must charge: it takes no coupons of the wallet.
            if (auto detail = Json::parse(reply.body, nullptr, false); detail.value("isSuccess", "") == "Y")
                DemoShownFigures::remember(state, call.user, "subsidy", DemoShownFigures::ofCheckoutDetail(detail, {}),
                    DemoSubsidy::figureChoices(call, state));
            return reply;
        });
    store.route("POST", "/mobile/order/checkoutV2/allowance/uploadPicture.jsp", Access::LoggedIn, subsidyUpload);
    for (int index = 1; index <= 64; ++index) {
        store.route("GET", std::string(subsidyPicturePath) + std::to_string(index) + ".png", Access::Anyone,
            [index](const DemoCall&, DemoState& state) {
                auto& pictures = state.section(subsidySection)["pictures"];
                auto bytes = pictures.is_array() && static_cast<size_t>(index) <= pictures.size()
                    ? DemoJson::uploadBytes(pictures[static_cast<size_t>(index - 1)])
                    : std::nullopt;
                if (!bytes)
                    return DemoReply { .status = 404, .contentType = "text/plain", .body = "no picture" };
                return DemoReply { .contentType = "image/png", .body = std::move(*bytes) };
            });
    }
    store.route("GET", "/allowance_notice.html", Access::Anyone, [](const DemoCall&, DemoState&) {
        DemoReply reply;
        reply.contentType = "text/html; charset=utf-8";
        reply.body = "<html><body><h3>节能补贴须知</h3><p>节能补贴商品须实名购买，收货时请本人签收并出示证件原件。"
                     "每人每类商品限享受一次补贴。</p></body></html>";
        return reply;
    });
}

std::string DemoSubsidy::allowance(const std::string& amount)
{
    return DemoCatalogue::moneyText(subsidyAllowance(subsidyDecimal(amount)));
}

std::string DemoSubsidy::goodsPageText(const std::string& price) { return "节能补贴￥" + allowance(price); }
