#include "src/analytics/tables/TLFWQDMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

TableRecord walletPage(const std::string& name, const std::string& prop1, const std::string& prop2,
    const std::string& prop3, const std::string& prop4And6, AnalyticsData extra = {},
    const std::string& channel = "稳钱袋")
{
    AnalyticsData data { { "channel", channel }, { "prop1", prop1 }, { "prop2", prop2 }, { "prop3", prop3 },
        { "prop4", prop4And6 }, { "prop6", prop4And6 }, { "prop27", "上一页" } };
    for (auto& [key, value] : extra)
        data.insert_or_assign(key, value);
    return { State, name, data };
}

TableRecord walletFlatPage(const std::string& name, const std::string& channel = "稳钱袋")
{
    return walletPage(name, name, name, name, name, {}, channel);
}

}

using TLFWQDMaiMaTest = TrackingTest;

TEST_F(TLFWQDMaiMaTest, HomeByAccountStateAndOrigin)
{
    TLFWQDMaiMa::stateWQDMaiMaShouYeProp27("上一页", false, false);
    TLFWQDMaiMa::stateWQDMaiMaShouYeProp27("上一页", true, true);
    auto home = [](const std::string& word, AnalyticsData extra) {
        auto name = "稳钱袋:首页:" + word;
        auto record = walletPage(name, "稳钱袋:首页", name, name, "", extra);
        record.data["prop4"] = "稳钱袋:" + word;
        record.data["prop6"] = "稳钱袋首页";
        return record;
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> { home("未开户", {}), home("已开户", { { "eVar38", "首页:稳钱袋" } }) }));
}

TEST_F(TLFWQDMaiMaTest, FillPagesAndResultsPlaceTheBankName)
{
    TLFWQDMaiMa::stateWQDMaiMaChargeFillYeMianProp27("上一页", "招商银行");
    TLFWQDMaiMa::stateWQDMaiMaTiXianFillYeMianProp27("上一页", "招商银行");
    TLFWQDMaiMa::stateWQDMaiMaSubmitSuccessProp27("上一页", 0, "招商银行");
    TLFWQDMaiMa::stateWQDMaiMaSubmitSuccessProp27("上一页", 1, "招商银行");
    TLFWQDMaiMa::stateWQDMaiMaSubmitSuccessProp27("上一页", 2, "招商银行");
    TLFWQDMaiMa::stateWQDMaiMaSubmitSuccessProp27("上一页", 3, "招商银行");
    TLFWQDMaiMa::stateWQDMaiMaSubmitFaileProp27("上一页", 0, "余额不足", "招商银行");
    TLFWQDMaiMa::stateWQDMaiMaSubmitFaileProp27("上一页", 1, "余额不足", nullptr);
    TLFWQDMaiMa::stateWQDMaiMaSubmitFaileProp27("上一页", 2, "余额不足", "招商银行");

    const std::string depositFill = "稳钱袋:存入页面:存入填写页面";
    const std::string withdrawalFill = "稳钱袋:取现页面:取现填写页面";
    const std::string deposited = "稳钱袋:存入页面:存入成功页面";
    const std::string withdrawn = "稳钱袋:取现页面:取现成功页面";
    const std::string depositFailed = "稳钱袋:存入页面:存入失败页面:余额不足";
    const std::string withdrawalFailed = "稳钱袋:取现页面:取现失败页面";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            walletPage(depositFill, "稳钱袋:存入页面", depositFill, depositFill + ":招商银行", "稳钱袋:填写信息页",
                { { "eVar53", "存入银行:招商银行" } }),
            walletPage(withdrawalFill, "稳钱袋:取现页面", withdrawalFill, withdrawalFill, "稳钱袋:填写信息页",
                { { "eVar53", "取现银行:招商银行" } }),
            walletPage(deposited, "稳钱袋:存入页面", deposited, deposited + ":招商银行", "稳钱袋:存入成功页"),
            walletPage(withdrawn, "稳钱袋:取现页面", withdrawn, withdrawn + ":招商银行", "稳钱袋:取现成功页"),
            walletFlatPage("稳钱袋:开户页面:银行卡绑定成功"),
            walletPage(
                depositFailed, "稳钱袋:存入页面", depositFailed, depositFailed + ":招商银行", "稳钱袋:存入失败页"),
            walletPage(
                withdrawalFailed, "稳钱袋:取现页面", withdrawalFailed, withdrawalFailed + ":", "稳钱袋:取现失败页"),
        }));
}

TEST_F(TLFWQDMaiMaTest, ListsStatementsAndHelpByType)
{
    for (long type : { 0, 1, 2, -1 })
        TLFWQDMaiMa::stateWQDMaiMaBankListJieMianProp27("上一页", type);
    for (long type : { 0, 4, 5 })
        TLFWQDMaiMa::stateWQDMaiMaTradingInfoScreeningProp27("上一页", type);
    for (long type : { 0, 1, 2 })
        TLFWQDMaiMa::stateWQDMaiMaBangZhuWapProp27("上一页", type);
    const std::string trades = "稳钱袋:账户明细:交易明细";
    const std::string frozen = "稳钱袋:账户明细:冻结明细";
    const std::string depositHelp = "稳钱袋:存入页面:存入帮助页面";
    const std::string withdrawalHelp = "稳钱袋:取现页面:取现帮助页面";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            walletFlatPage("稳钱袋:开户成功:存入银行卡列表"),
            walletFlatPage("稳钱袋:开户成功:取现银行卡列表"),
            walletPage(trades, "稳钱袋:账户明细", trades, trades, "稳钱袋:账户明细"),
            walletPage(frozen, "稳钱袋:账户明细", frozen, frozen, "稳钱袋:账户明细"),
            walletPage(depositHelp, "稳钱袋:存入页面", depositHelp, depositHelp, "稳钱袋:存入帮助页"),
            walletPage(withdrawalHelp, "稳钱袋:取现页面", withdrawalHelp, withdrawalHelp, "稳钱袋:取现帮助页"),
        }));
}

TEST_F(TLFWQDMaiMaTest, PagesThatRepeatTheirName)
{
    TLFWQDMaiMa::stateWQDMaiMaChiKanRenInfoProp27("上一页");
    TLFWQDMaiMa::stateWQDMaiMaSheZhiJieMianProp27("上一页");
    TLFWQDMaiMa::stateWQDMaiMaMyWenQianDaiProp27("上一页");
    TLFWQDMaiMa::stateWQDMaiMaBankCardChooseTypeProp27("上一页");
    TLFWQDMaiMa::stateWQDMaiMaManagerBankCardCellProp27("上一页");
    TLFWQDMaiMa::stateWQDMaiMaBankCardDetailProp27(nullptr);
    auto detail = walletFlatPage("稳钱袋:设置:银行卡管理:银行卡详情");
    detail.data["prop27"] = "";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            walletFlatPage("稳钱袋:填写银行卡信息"),
            walletFlatPage("稳钱袋:设置"),
            walletFlatPage("我的途洛:我的金融:我的稳钱袋", "我的金融"),
            walletFlatPage("稳钱袋:开户页面:选择银行卡类型"),
            walletFlatPage("稳钱袋:设置:银行卡管理:已绑定"),
            detail,
        }));
}

TEST_F(TLFWQDMaiMaTest, ActionsCarryOnlyTheirPath)
{
    TLFWQDMaiMa::actionWQDMaiMaShouYeKaiShiZhuanQianClick();
    for (long item : { 0, 1, 4, 5, 6, -1 })
        TLFWQDMaiMa::actionWQDMaiMaSheZhiJieMianCellClickWithName(item);
    TLFWQDMaiMa::actionWQDMaiMaTiXianCardListCellClickWithTitle("工商银行");
    TLFWQDMaiMa::actionWQDMaiMaTiXianListClickWithBankName(nullptr);
    TLFWQDMaiMa::actionWQDMaiMaTiedCardSuccessJump();
    TLFWQDMaiMa::actionWQDMaiMaJieBangCard();
    auto action = [](const std::string& name, const std::string& path) {
        return TableRecord { Action, name, { { "eVar39", path } } };
    };
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            action("稳钱袋:首页:未开户", "稳钱袋首页:开始赚钱"),
            action("稳钱袋:设置", "稳钱袋:设置:开户验证"),
            action("稳钱袋:设置", "稳钱袋:设置:银行卡管理"),
            action("稳钱袋:设置", "稳钱袋:设置:手势密码"),
            action("稳钱袋:设置", "稳钱袋:设置:稳钱袋帮助"),
            action("稳钱袋:取现页面:选择银行页面", "稳钱袋:取现页面:工商银行"),
            action("稳钱袋:取现页面:选择银行页面", "稳钱袋:取现页面:"),
            action("稳钱袋:开户页面:银行卡绑定成功", "稳钱袋:开户页面:银行卡绑定成功:立即赚钱"),
            action("稳钱袋:设置:银行卡管理:银行卡详情", "稳钱袋:设置:银行卡管理:银行卡详情:解绑"),
        }));
}
