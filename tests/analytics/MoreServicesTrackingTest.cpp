/*
 * Drives the more-services sender through its screen types and compares the complete record for
 * each. One table holds the expected texts per type, with the same previous page, screen name and
 * number passed to each row, so differences between rows come from the type alone. A second test
 * covers null texts and the sender that takes a ready-made dictionary.
 */
#include "src/analytics/tables/TLGengDuoFuWuBCL.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

using TLGengDuoFuWuBCLTest = TrackingTest;

TEST_F(TLGengDuoFuWuBCLTest, EveryScreenTypeFromItsTable)
{
    // With "北京" and 3 passed throughout, the rows show which types use them: type 1 puts the
    // screen name in front of the page name and type 4 puts it last, while types 1, 5 and 7 end
    // prop3 with ":3". Type 0 ends it with ":1" regardless of the 3.
    struct Case {
        int vcType;
        // Type 6 is the one row logged as an action; the others are page states.
        AnalyticsCallKind kind;
        const char* name;
        const char* prop1;
        const char* prop2;
        const char* prop3;
        const char* prop4;
        const char* prop6;
    } cases[] = {
        { 0, State, "更多服务:服务大厅", "更多服务", "更多服务:服务大厅", "更多服务:服务大厅:1", "更多服务:服务大厅",
            "更多服务页" },
        { 1, State, "北京:门店查询", "更多服务:自助服务", "更多服务:自助服务:门店查询", "更多服务:自助服务:门店查询:3",
            "更多服务:自助服务", "门店查询页面" },
        { 2, State, "更多服务:门店查询:地图", "更多服务:自助服务", "更多服务:自助服务:门店查询",
            "更多服务:自助服务:门店查询:地图", "更多服务:自助服务", "门店查询页面" },
        { 3, State, "更多服务:门店自提:选择列表", "更多服务:自助服务", "更多服务:自助服务:门店自提",
            "更多服务:自助服务:门店自提:选择列表", "更多服务:自助服务", "门店自提页面" },
        { 4, State, "更多服务:门店自提:帮助:北京", "更多服务:自助服务", "更多服务:自助服务:门店自提:帮助",
            "更多服务:自助服务:门店自提:帮助:北京", "更多服务:自助服务", "门店自提页面" },
        { 5, State, "更多服务:公告列表", "更多服务:自助服务", "更多服务:自助服务:公告", "更多服务:自助服务:公告:3",
            "更多服务:自助服务", "公告页面" },
        { 6, Action, "更多服务:联系客服", "更多服务:会员地带", "更多服务:会员地带:联系客服",
            "更多服务:会员地带:联系客服", "更多服务:会员地带", "联系客服页面" },
        { 7, State, "更多服务:意见反馈", "更多服务:会员地带", "更多服务:会员地带:意见反馈",
            "更多服务:会员地带:意见反馈:3", "更多服务:会员地带", "意见反馈页面" },
        { 10, State, "更多服务:raze", "更多服务:自助服务", "更多服务:自助服务:raze", "更多服务:自助服务:raze",
            "更多服务:自助服务", "售后页面" },
        { 8, State, "", "", "", "", "", "" },
        { 9, State, "", "", "", "", "", "" },
        { -1, State, "", "", "", "", "", "" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.vcType);
        TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27("主页", row.vcType, "北京", 3);
        // Types 8, 9 and -1 still log a record: the channel and prop27 are filled and the
        // remaining texts are empty, but their keys must exist.
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { row.kind, row.name,
                {
                    { "channel", "更多服务" },
                    { "prop1", row.prop1 },
                    { "prop2", row.prop2 },
                    { "prop3", row.prop3 },
                    { "prop4", row.prop4 },
                    { "prop6", row.prop6 },
                    { "prop27", "主页" },
                } } }));
    }
}

TEST_F(TLGengDuoFuWuBCLTest, AbsentScreenNameAndPreviousPageAreEmpty)
{
    // A null screen name keeps its separator, so the page name becomes ":门店查询", and a null
    // previous page gives an empty prop27.
    TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(nullptr, 1, nullptr, 1);
    // The dictionary goes out as given, without channel or prop keys, and type 6 makes it an
    // action here too.
    TLGengDuoFuWuBCL::FinishBCLWithDic({ { "eVar39", "更多服务:联系客服" } }, nullptr, 6);
    // Both sends are read together, so their order in the log is checked as well.
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, ":门店查询",
                {
                    { "channel", "更多服务" },
                    { "prop1", "更多服务:自助服务" },
                    { "prop2", "更多服务:自助服务:门店查询" },
                    { "prop3", "更多服务:自助服务:门店查询:1" },
                    { "prop4", "更多服务:自助服务" },
                    { "prop6", "门店查询页面" },
                    { "prop27", "" },
                } },
            { Action, "", { { "eVar39", "更多服务:联系客服" } } },
        }));
}
