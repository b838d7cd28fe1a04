// The goods consultations: the questions of the colour × size goods by category, ten a page, the question types
// and the asking, whose questions join the list unanswered for the run, kept with their asker for the member's
// consultation replies.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoQuestions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* questionGoods = "P1001";

// The store's questions about the goods: 9 about the goods itself (category 1), 5 about after-sales (category 2).
Json goodsQuestionCatalogue()
{
    static const char* texts[] = { "这件T恤会缩水吗", "黑色会掉色吗", "180的身高穿什么码", "面料是纯棉的吗",
        "夏天穿会热吗", "领口容易变形吗", "可以机洗吗", "M码的胸围是多少", "白色透不透", "可以开发票吗",
        "支持七天无理由退换吗", "换货运费谁出", "什么时候发货", "有没有赠品" };
    Json questions = Json::array();
    for (int index = 0; index < 14; ++index) {
        bool unanswered = index == 4;
        questions.push_back({ { "categoryId", index < 9 ? "1" : "2" }, { "questionContent", texts[index] },
            { "appraiseName", index == 2 ? "" : "t***" + std::to_string(index + 1) },
            { "questionTime", "2026-12-" + std::string(index < 9 ? "0" : "") + std::to_string(index + 1) + " 10:00" },
            { "returnArray",
                unanswered ? "" : "您好，感谢您对本店的支持，" + std::string(texts[index]) + "的问题请放心。" },
            { "replyTime", unanswered ? "" : "2026-12-15 09:30" } });
    }
    // Written as of the day after the last reply: placed on the app's clock.
    return DemoClock::placed(std::move(questions), "2026-12-16");
}

// The demo member's earlier questions, in the consultation list's shape, on the cart's goods that are no refused
// reservation; two of three are answered.
Json earlierMemberQuestions()
{
    constexpr int count = 12;
    static const char* texts[count]
        = { "这款有现货吗", "尺码偏大还是偏小", "颜色和图片一样吗", "是正品吗", "保质期多久", "可以送货上门吗",
              "有赠品吗", "支持七天无理由退换吗", "发票怎么开", "换货运费谁出", "坏了怎么保修", "退款多久到账" };
    std::vector<const Json*> goodsAsked;
    for (const auto& goods : DemoCatalogue::cartGoods())
        if (!goods.contains("refuse") && goods.contains("goodsNo") && goods.contains("skuID"))
            goodsAsked.push_back(&goods);
    Json list = Json::array();
    for (int index = 0; index < count && !goodsAsked.empty(); ++index) {
        const Json& goods = *goodsAsked[(index + 3) % goodsAsked.size()];
        bool isAfterSales = index >= 7;
        bool isReplied = index % 3 != 2;
        list.push_back({ { "categoryId", isAfterSales ? 2 : 1 }, { "category", isAfterSales ? "售后咨询" : "商品咨询" },
            { "returnStatus", isReplied ? "Y" : "N" }, { "goodsNo", DemoJson::text(goods, "goodsNo") },
            { "skuID", DemoJson::text(goods, "skuID") }, { "skuName", DemoJson::text(goods, "skuName") },
            { "skuThumbImgUrl", DemoCatalogue::pictureOf(goods) }, { "questionContent", texts[index] },
            { "questionTime", "2026-12-" + std::string(index < 9 ? "0" : "") + std::to_string(index + 1) + " 10:00" },
            { "returnArray",
                isReplied ? "您好，" + std::string(texts[index]) + "的问题请放心，有疑问可随时联系客服。" : "" },
            { "replyTime", isReplied ? "2026-12-15 09:30" : "" } });
    }
    // Written as of the day after the last reply: placed on the app's clock.
    return DemoClock::placed(std::move(list), "2026-12-16");
}

// The question types a member asks under, by their ids "1" to "4", as the asking offers them; the goods' list and the
// member's consultations keep only the first two apart and show the others under all.
constexpr const char* questionTypeNames[] = { "商品咨询", "售后咨询", "库存配送", "支付发票" };

// The type's name of an id; empty for none of them (an earlier run kept the last two as "0").
std::string questionTypeName(const std::string& categoryId)
{
    auto id = std::atoi(categoryId.c_str());
    return categoryId.size() == 1 && id >= 1 && id <= 4 ? questionTypeNames[id - 1] : "";
}

Json& askedQuestions(DemoState& state, const std::string& goodsNo)
{
    auto& kept = state.section("goodsQuestions");
    if (!kept.contains(goodsNo))
        kept[goodsNo] = Json::array();
    return kept[goodsNo];
}

// The goods' questions as the goods page shows them: who asked is the store's to know, not the page's.
Json shownQuestions(DemoState& state, const std::string& goodsNo)
{
    Json shown = askedQuestions(state, goodsNo);
    for (auto& question : shown) {
        question.erase("asker");
        question.erase("askedAt");
    }
    return shown;
}

// Every question of the goods as its question list gives them: the run's, newest first, the store's own, then the
// demo members' earlier ones.
Json goodsQuestions(DemoState& state, const std::string& goodsNo)
{
    Json all = shownQuestions(state, goodsNo);
    if (goodsNo == questionGoods)
        for (const auto& question : goodsQuestionCatalogue())
            all.push_back(question);
    for (const auto& asked : earlierMemberQuestions())
        if (DemoJson::text(asked, "goodsNo") == goodsNo)
            all.push_back({ { "categoryId", DemoJson::text(asked, "categoryId") },
                { "questionContent", asked["questionContent"] },
                { "appraiseName", DemoAppraise::shownName(DemoMember::seedOwner) },
                { "questionTime", asked["questionTime"] }, { "returnArray", asked["returnArray"] },
                { "replyTime", asked["replyTime"] } });
    return all;
}

// The goods the consultation list names: the listed goods of that number, else the cart's.
Json questionGoodsFields(const std::string& goodsNo)
{
    if (const auto* listed = DemoCatalogue::listedGoods(goodsNo))
        return { { "skuID", DemoJson::text(listed->entry, "skuID") },
            { "skuName", DemoJson::text(listed->entry, "goodsName") },
            { "skuThumbImgUrl", DemoJson::text(listed->entry, "productImgURL") } };
    for (const auto& goods : DemoCatalogue::cartGoods())
        if (DemoJson::text(goods, "goodsNo") == goodsNo)
            return { { "skuID", DemoJson::text(goods, "skuID") }, { "skuName", DemoJson::text(goods, "skuName") },
                { "skuThumbImgUrl", DemoCatalogue::pictureOf(goods) } };
    return { { "skuID", "" }, { "skuName", "" }, { "skuThumbImgUrl", "" } };
}

}

namespace DemoQuestions {

Json askedBy(DemoState& state, const std::string& user)
{
    Json mine = Json::array();
    for (const auto& [goodsNo, questions] : state.section("goodsQuestions").items()) {
        for (const auto& question : JsonShape::arrayOrEmpty(questions)) {
            // A question kept by an earlier run without its asker is nobody's.
            if (user.empty() || question.value("asker", "") != user)
                continue;
            auto category = DemoJson::text(question, "categoryId");
            auto entry = questionGoodsFields(goodsNo);
            entry["goodsNo"] = goodsNo;
            entry["categoryId"] = std::atoi(category.c_str());
            entry["category"] = questionTypeName(category);
            entry["returnStatus"] = "N";
            entry["questionContent"] = DemoJson::text(question, "questionContent");
            entry["questionTime"] = DemoJson::text(question, "questionTime");
            entry["returnArray"] = "";
            entry["replyTime"] = "";
            entry["askedAt"] = question.value("askedAt", 0.0);
            mine.push_back(std::move(entry));
        }
    }
    std::stable_sort(mine.begin(), mine.end(),
        [](const Json& a, const Json& b) { return a.value("askedAt", 0.0) > b.value("askedAt", 0.0); });
    for (auto& entry : mine)
        entry.erase("askedAt");
    // The earlier questions are the demo member's, the one the goods pages name as their asker: no other account's.
    if (user == DemoMember::seedOwner)
        for (auto& question : earlierMemberQuestions())
            mine.push_back(std::move(question));
    return mine;
}

long long countOf(DemoState& state, const std::string& goodsNo)
{
    return static_cast<long long>(goodsQuestions(state, goodsNo).size());
}

}

DEMO_STORE_ROUTES(goodsQuestion)
{
    store.route("POST", "/mobile/product/goodsQuestion.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto goodsNo = DemoJson::text(body, "goodsNo");
            Json all = goodsQuestions(state, goodsNo);
            auto category = DemoJson::number(body, "categoryId", 0);
            auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto pageSize = std::max(1LL, DemoJson::number(body, "pageSize", 10));
            Json chosen = Json::array();
            long long counts[3] = { 0, 0, 0 };
            for (const auto& question : all) {
                auto id = std::atoll(question.value("categoryId", "0").c_str());
                ++counts[0];
                if (id == 1 || id == 2)
                    ++counts[id];
                if (category == 0 || id == category)
                    chosen.push_back(question);
            }
            Json pageQuestions = Json::array();
            for (auto index = (page - 1) * pageSize;
                 index < page * pageSize && index < static_cast<long long>(chosen.size()); ++index)
                pageQuestions.push_back(chosen[static_cast<size_t>(index)]);
            Json reply { { "isSuccess", "Y" }, { "quesArray", pageQuestions } };
            if (DemoJson::text(body, "isQuesNum") == "Y")
                reply["quesNumArray"]
                    = Json::array({ { { "categoryName", "全部" }, { "questionNum", std::to_string(counts[0]) },
                                        { "categoryId", "0" } },
                        { { "categoryName", "商品咨询" }, { "questionNum", std::to_string(counts[1]) },
                            { "categoryId", "1" } },
                        { { "categoryName", "售后咨询" }, { "questionNum", std::to_string(counts[2]) },
                            { "categoryId", "2" } } });
            return DemoReply::json(reply);
        });
    store.route("POST", "/mobile/product/goodsQuestionTypeList.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) {
            Json types = Json::array();
            for (int id = 1; id <= 4; ++id)
                types.push_back(
                    { { "categoryId", std::to_string(id) }, { "categoryName", questionTypeNames[id - 1] } });
            return DemoReply::json({ { "isSuccess", "Y" }, { "quesTypeArray", types } });
        });
    store.route("POST", "/mobile/product/submitQuestion.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            auto goodsNo = DemoJson::text(body, "goodsNo");
            auto content = DemoJson::text(body, "questionContent");
            if (goodsNo.empty() || content.empty())
                return DemoReply::failure("请输入咨询内容");
            auto category = DemoJson::text(body, "categoryId");
            // Each question keeps the type it was asked under: the lists keep only their two apart, and the member's
            // consultations name it.
            auto& asked = askedQuestions(state, goodsNo);
            asked.insert(asked.begin(),
                Json { { "categoryId", questionTypeName(category).empty() ? "0" : category },
                    { "questionContent", content }, { "appraiseName", DemoAppraise::shownName(call.user) },
                    { "questionTime", DemoClock::text("%Y-%m-%d %H:%M") }, { "returnArray", "" }, { "replyTime", "" },
                    { "asker", call.user }, { "askedAt", DemoClock::now() } });
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
