// Every reader of form-like texts over the same hostile texts: each reads the keys it looks up, found or not.
#include "fuzz/ReplyTextReaders.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

namespace {

// The order is fixed, because each row's expected values are matched to these texts by index. They
// cover a second equals sign inside a value, a key that merely ends in errorCode, empty input,
// bare separators, a repeated key, and escapes where %33%36 stands for 36 and %zz is no valid
// escape.
const std::array<std::string, 8> hostileReplyTexts = { "msg=errorCode=36", "xerrorCode=36&domain=D", "", "=", "&&",
    "a=1", "errorCode=1&errorCode=2", "errorCode=%33%36&domain=%E4%B8%AD%zz" };

struct ReplyTextRow {
    const char* id;
    // An array given fewer values than eight still compiles and expects an empty string for the
    // rest, so a new hostile text needs a value in every row.
    std::array<std::string, 8> expected; // What the reader makes of each hostile text, in order.
};

// Built on the first call and shared by both tests from then on.
const std::vector<ReplyTextRow>& replyTextRows()
{
    // The repeated key shows how readers differ: TencentToken keeps the last value, SinaRedirect
    // the first, FormBody both, and SpeechParameters everything after the first equals sign. In
    // the last text LinkQuery decodes errorCode to 36 but leaves domain as it came, because of its
    // broken escape, while FormBody drops that field.
    static const std::vector<ReplyTextRow> rows = {
        { "TencentToken",
            { R"({"msg":"errorCode"} error TCSDKErrorDomain 0)", R"({"domain":"D","xerrorCode":"36"} error D 0)", "{}",
                R"({"":""})", "{}", R"({"a":"1"})", R"({"errorCode":"2"} error TCSDKErrorDomain 2)",
                R"({"domain":"%E4%B8%AD%zz","errorCode":"%33%36"} error %E4%B8%AD%zz 0)" } },
        { "AlipayAuth",
            { R"({"msg":"errorCode"})", R"({"domain":"D","xerrorCode":"36"})", "{}", R"({"":""})", "{}",
                R"({"a":"1"})", R"({"errorCode":"2"})", R"({"domain":"%E4%B8%AD%zz","errorCode":"%33%36"})" } },
        // None of the texts holds a field named "sign": no signature, whatever it mentions.
        { "AlipayPayment",
            { R"({"strVerifyResult":"success=\"true\""})", R"({"strVerifyResult":"success=\"true\""})",
                R"({"strVerifyResult":"success=\"true\""})", R"({"strVerifyResult":"success=\"true\""})",
                R"({"strVerifyResult":"success=\"true\""})", R"({"strVerifyResult":"success=\"true\""})",
                R"({"strVerifyResult":"success=\"true\""})", R"({"strVerifyResult":"success=\"true\""})" } },
        { "PageQuery",
            { R"({"msg":""})", R"({"domain":"D","xerrorCode":"36"})", R"({"":""})", R"({"":""})", R"({"":""})",
                R"({"a":"1"})", R"({"errorCode":"2"})", R"({"domain":"%E4%B8%AD%zz","errorCode":"%33%36"})" } },
        { "LinkQuery",
            { R"({"msg":""})", R"({"domain":"D","xerrorCode":"36"})", R"({"":""})", R"({"":""})", R"({"":""})",
                R"({"a":"1"})", R"({"errorCode":"2"})", R"({"domain":"%E4%B8%AD%zz","errorCode":"36"})" } },
        { "WalletResult",
            { R"("fail")", R"("fail")", R"("fail")", R"("fail")", R"("fail")", R"("fail")", R"("fail")",
                R"("success")" } },
        { "FormBody",
            { R"([["msg","errorCode=36"]])", R"([["xerrorCode","36"],["domain","D"]])", "[]", R"([["",""]])", "[]",
                R"([["a","1"]])", R"([["errorCode","1"],["errorCode","2"]])", R"([["errorCode","36"]])" } },
        { "SpeechParameters",
            { "none", "none", "no utility", "none", "none", "none", R"("1&errorCode=2")",
                R"("%33%36&domain=%E4%B8%AD%zz")" } },
        { "SinaRedirect", { "none", "none", "none", "none", "none", "none", R"("1")", R"("36")" } },
        { "CashierText",
            { R"({"msg":"errorCode=36"})", R"({"domain":"D","xerrorCode":"36"})", "{}", "{}", "{}", R"({"a":"1"})",
                R"({"errorCode":"2"})", R"({"domain":"%E4%B8%AD%zz","errorCode":"%33%36"})" } },
        { "ReplyCookie",
            { R"(["msg=errorCode=36"])", R"(["xerrorCode=36&domain=D"])", "[]", "[]", "[]", R"(["a=1"])",
                R"(["errorCode=1&errorCode=2"])", R"(["errorCode=%33%36&domain=%E4%B8%AD%zz"])" } },
    };
    return rows;
}

}

TEST(ReplyTextReaders, EachReaderReadsOnlyTheFieldsAHostileTextHolds)
{
    for (const auto& row : replyTextRows()) {
        const auto* reader = ReplyTextReaders::withId(row.id);
        // An id without a reader has to end the test here, since the next line reads through the
        // pointer.
        ASSERT_TRUE(reader) << row.id;
        SCOPED_TRACE(reader->name);
        for (size_t index = 0; index < hostileReplyTexts.size(); ++index)
            EXPECT_EQ(reader->read(hostileReplyTexts[index]), row.expected[index]) << hostileReplyTexts[index];
    }
}

TEST(ReplyTextReaders, TheTableNamesEveryReaderOnce)
{
    // insert reports false for an id already in the set, so a second row with the same id fails by
    // name.
    std::set<std::string> inTable;
    for (const auto& row : replyTextRows())
        EXPECT_TRUE(inTable.insert(row.id).second) << row.id;
    std::set<std::string> readers;
    for (const auto& reader : ReplyTextReaders::all())
        readers.insert(reader.id);
    // Comparing both sets finds a reader without a row as well as a row without a reader.
    EXPECT_EQ(inTable, readers);
}
