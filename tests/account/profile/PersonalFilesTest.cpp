/*
 * Checks how the personal-file reply becomes a model, how the model becomes the questions on
 * screen, and what the two requests exchange with the server. The samples come from options() and
 * sampleReply(), which the mapping tests feed straight to toSelf and the request test serves over
 * the fake back end. Only that last test needs the routes; the others work on the objects alone.
 */
#include "src/account/profile/TLMPersonFileInfo.h"
#include "src/account/profile/TLMPersonFileList.h"
#include "src/account/profile/TLRGetPersonFileList.h"
#include "src/account/profile/TLRUpdatePersionFile.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr const char* listPath = "/mobile/profile/getPersonalFiles.jsp";
constexpr const char* updatePath = "/mobile/profile/updatePersonalFiles.jsp";

// Builds one option list from pairs of code and "Y" or "N": { "2", "Y" } becomes code "2", name
// "选项2", isSelected "Y".
Json options(std::initializer_list<std::pair<const char*, const char*>> codesAndSelected)
{
    Json list = Json::array();
    for (auto& [code, selected] : codesAndSelected)
        list.push_back({ { "code", code }, { "name", std::string("选项") + code }, { "isSelected", selected } });
    return list;
}

Json sampleReply()
{
    return Json { { "maritalStatusList", options({ { "1", "N" }, { "2", "Y" } }) },
        { "familyMonthIncomeList", options({ { "1", "N" } }) },
        { "familyMemberNumList", options({ { "1", "N" }, { "2", "N" }, { "3", "Y" } }) },
        { "educationList", options({ { "2", "N" }, { "3", "Y" } }) }, { "occupationList", Json::array() },
        { "concernCategoryList",
            options({ { "11", "Y" }, { "12", "Y" }, { "13", "N" }, { "14", "N" }, { "15", "Y" } }) } };
}

class PersonalFilesTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
    }

    CentreBackEnd backEnd;
};

}

TEST_F(PersonalFilesTest, TheSixListsMapWithoutPrototypes)
{
    auto sample = sampleReply();
    // The sample leaves this list empty, so it gets one entry here; without it no option of that
    // list would take part in the mapping check.
    sample["occupationList"] = options({ { "5", "N" } });
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMPersonFileList", sample));

    auto list = std::make_shared<TLMPersonFileList>();
    list->toSelf(sampleReply());
    EXPECT_EQ(list->maritalStatusList.size(), 2u);
    EXPECT_EQ(list->familyMemberNumList.size(), 3u);
    // An empty list stays empty: no element stands in for the type.
    EXPECT_TRUE(list->occupationList.empty());
    EXPECT_EQ(list->concernCategoryList.at(4)->code, "15");
}

TEST_F(PersonalFilesTest, QuestionsTakeTheScreensFlagsAndAnswersTheirForms)
{
    auto list = std::make_shared<TLMPersonFileList>();
    list->toSelf(sampleReply());
    auto questions = TLMPersonFileInfo::questionsOf(*list);
    std::vector<std::string> described;
    // The parts are joined with spaces, so a question with no selected option ends in a bare
    // space, as "2 家庭月收入 " does. In the categories 13 and 14 are "N", which leaves 11;12;15.
    for (auto& question : questions)
        described.push_back(question->strUpdateID + " " + question->strName + " " + question->answerValue());
    // Flags 1 to 6 in display order (education before family size); a single choice answers its one code, the
    // categories every selected code in list order.
    EXPECT_EQ(described,
        (std::vector<std::string> {
            "1 婚姻状况 2", "2 家庭月收入 ", "4 学历 3", "3 家庭成员人数 3", "5 职业 ", "6 关注的品类 11;12;15" }));
}

TEST_F(PersonalFilesTest, TheListRequestKeepsItsModelUnlessTheReplyHasEntriesAndTheUpdateSendsItsFlag)
{
    std::atomic<int> calls { 0 }; // Counted on a server thread.
    backEnd.route("POST", listPath, [&](const RecordedRequest&) {
        ++calls;
        // The counter is raised first, so the first call gets the full sample and later ones an
        // empty object. Both then receive the success flag.
        Json reply = calls == 1 ? sampleReply() : Json::object();
        reply["isSuccess"] = "Y";
        return FakeReply { .body = reply.dump() };
    });
    auto request = std::make_shared<TLRGetPersonFileList>();
    bool done = false;
    // The same callback serves success and failure, so the wait ends either way and the model
    // checked afterwards tells which it was.
    auto finish = [&](TLBaseDataRequest&) { done = true; };
    request->reqWithView(nullptr, finish, finish);
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_TRUE(request->modelPersionFileList);
    // Kept to compare identity: the second reply must put a new model in place, not leave this one
    // standing.
    auto first = request->modelPersionFileList;
    // A reply of nothing but its success flag still has an entry: it maps, and the lists are empty.
    done = false;
    request->reqWithView(nullptr, finish, finish);
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_NE(request->modelPersionFileList, first);
    EXPECT_TRUE(request->modelPersionFileList->maritalStatusList.empty());

    backEnd.route("POST", updatePath, CentreTests::success());
    auto update = std::make_shared<TLRUpdatePersionFile>();
    update->setReqParams(TLRUpdatePersionFile::paramsOf(Json("4"), Json("3")));
    // Without this reset the wait below would see the true left by the list request and end before
    // the update was answered.
    done = false;
    update->reqSuccess([&](TLBaseDataRequest&, long long) { done = true; },
        [&](TLBaseDataRequest&, long long) { done = true; }, nullptr);
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(backEnd.lastBodyTo(updatePath), (Json { { "fieldFlag", "4" }, { "fieldValue", "3" } }));
    // Json() and Json(nullptr) are both null, and each becomes an empty string, so the two fields
    // are present in the body even without a value.
    EXPECT_EQ(
        TLRUpdatePersionFile::paramsOf(Json(), Json(nullptr)), (Json { { "fieldFlag", "" }, { "fieldValue", "" } }));
}
