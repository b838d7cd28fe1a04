// The bill family's envelope and requests, and the views of its detail and fill order, read through what they
// send and show.

#include "tests/finance/bill/BillFixture.h"

#include "src/finance/bill/TLFPJAdReq.h"
#include "src/finance/bill/TLFPJFillOrderRequests.h"
#include "src/finance/bill/TLFPJFillOrderRows.h"
#include "src/finance/bill/TLFPJXQCells.h"
#include "src/finance/bill/TLFPJXQFooterView.h"
#include "src/finance/bill/TLFPJXQHeadView.h"
#include "src/finance/bill/TLFPJXQInfoRequest.h"
#include "src/finance/bill/TLFPJXQJiSuanQiRequest.h"
#include "src/finance/bill/TLFPJXiangQingModel.h"
#include "src/finance/bill/TLPJPublicUnit.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include <gtest/gtest.h>

namespace {

// Fills the model through toSelf, so a test names just the fields it needs. An empty object is a
// valid reply too: it leaves the model without promotion entries.
Ref<TLFPJXiangQingModel> detailModel(const Json& reply)
{
    auto model = std::make_shared<TLFPJXiangQingModel>();
    model->toSelf(reply);
    return model;
}

// The service parameters a request's envelope carries.
Json sealedParams(SBRequest& request)
{
    // The parameters are compared after opening the sealed text, which keeps the tests apart from
    // how that text is encoded.
    auto envelope = request.getDicParam();
    return TLPJPublicUnit::getPJResponseDecryptAES(envelope.value("encReqInfo", Json()));
}

// A footer as it stands after its set-up. Both actions are empty because the tests read the look
// of the button and never tap it.
Ref<TLFPJXQFooterView> footer()
{
    auto made = std::make_shared<TLFPJXQFooterView>();
    made->initWithFrame(CGRect { 0, 0, 320, 55 });
    made->initFooterViewWithTarget(TLBControlAction(), TLBControlAction());
    return made;
}

}

// MARK: - Envelope and requests

TEST(TLPJPublicUnit, TheEnvelopeHasNoVersionEvenWhenTheParametersHoldOne)
{
    // A version is put into the parameters on purpose. It must come back when the sealed text is
    // opened, while the envelope around it has no such key.
    Json params { { "reqType", "P100000003" }, { "version", "3.0" }, { "packageNo", "PJ20260001" } };
    auto envelope = TLPJPublicUnit::getPJRequestEncryptDict(params);
    // The keys are compared as a list, in the alphabetical order in which a JSON object walks
    // them, so an extra key fails the test as well as a lost one.
    std::vector<std::string> keys;
    for (auto& [key, value] : envelope.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string> { "encReqInfo", "reqTime", "sign", "systemNo" }));
    // The signature is the MD5 of the system number, the request time, the sealed text and the
    // key, joined in that order without separators. Time and sealed text are read back from the
    // envelope, since the test can't know them beforehand.
    auto key = TLBCommonCrypto::keyOfJR("md5");
    EXPECT_EQ(envelope.value("sign", ""),
        TLBCommonCrypto::md5Encrypt(
            Json("0002" + envelope.value("reqTime", "") + envelope.value("encReqInfo", "") + key)));
    EXPECT_EQ(TLPJPublicUnit::getPJResponseDecryptAES(envelope["encReqInfo"]), params);
    // Parameters that are not an object give an empty envelope, and a text that can't be opened
    // gives null. Callers thus have to expect both results.
    EXPECT_EQ(TLPJPublicUnit::getPJRequestEncryptDict(Json("text")), Json::object());
    EXPECT_TRUE(TLPJPublicUnit::getPJResponseDecryptAES(Json("not sealed")).is_null());
}

TEST(TLFPJXQInfoRequest, TheProductAndMemberAreAlwaysSentAndTheProfitOnlyNamesAProductItHas)
{
    TLFPJXQInfoRequest detail;
    // Without any property set, the product and the member go out as empty strings. Comparing the
    // whole object also proves that nothing else is sent.
    EXPECT_EQ(sealedParams(detail),
        (Json { { "packageNo", "" }, { "reqType", "P100000003" }, { "userNo", "" }, { "systemNo", "0002" },
            { "version", "3.0" } }));
    // The default of value() is null here, so a parameter that was left out would not pass for an
    // empty one.
    TLFPJXQZhuanQianRequest check;
    check.strPackageNo = "PJ20260001";
    EXPECT_EQ(sealedParams(check).value("userNo", Json()), "");
    EXPECT_EQ(sealedParams(check).value("reqType", ""), "P100000008");

    // The calculation treats its fields differently: an empty amount is still sent, an empty
    // product number is left out, and once the number is set it is sent.
    TLFPJXQJiSuanQiRequest profit;
    profit.strPackageRate = "8.50";
    auto sent = sealedParams(profit);
    EXPECT_FALSE(sent.contains("packageNo"));
    EXPECT_EQ(sent.value("orderAmount", Json()), "");
    EXPECT_EQ(sent.value("packageRate", Json()), "8.50");
    profit.strPackageNo = "PJ20260001";
    EXPECT_EQ(sealedParams(profit).value("packageNo", Json()), "PJ20260001");
}

TEST(TLFPJXQInfoRequest, EntriesMeasureAgainstTheirBadgeAndTheListLength)
{
    // The expected heights are computed from the screen's width instead of being written as
    // numbers, so they follow the font and the screen in use.
    auto width = financeScreenWidth();
    const std::string text = "活动期间累计投资满一万元即送积分，多投多送，上不封顶，活动最终解释权归途洛所有";
    // The height of the sample text in 12 point type, wrapped by character, when `left` points of
    // the screen's width are taken. The limit of 1e9 leaves the height practically unbounded.
    auto textHeight = [&](double left) {
        return TLBUITools::getTextFrameWithText(
            text, UIFont::systemFontOfSize(12), CGSize { width - left, 1e9 }, NSLineBreakMode::ByCharWrapping)
            .height;
    };
    // The badge under test stands on the first entry, whose height is returned. The others just
    // make up the count, which matters because the list's length changes the room for the text.
    auto measured = [&](const std::string& badge, size_t count) {
        Json entries = Json::array();
        for (size_t index = 0; index < count; ++index)
            entries.push_back({ { "atName", text }, { "atShortName", index == 0 ? badge : "返现" } });
        auto model = detailModel({ { "activityPackageTitle", entries } });
        TLFPJXQInfoRequest::measureEntries(*model);
        return model->activityPackageTitle[0]->fltHeight;
    };
    // With the same badge, three entries leave less width than two. The strict comparison needs a
    // sample text long enough to take another line in the narrower space.
    EXPECT_LT(measured("返现", 2), measured("返现", 3));
    const std::string wide = "积分好礼限时加赠百分百";
    // With this wide badge the text has the screen's width less 30 in a list of two and less 70 in
    // a list of three. A further 23 points are added to its height in both cases.
    EXPECT_DOUBLE_EQ(measured(wide, 2), textHeight(30) + 8 + 15);
    EXPECT_DOUBLE_EQ(measured(wide, 3), textHeight(70) + 8 + 15);

    // Three entries, despite the variable's name. Their heights are set by hand below, so the
    // row's sum doesn't depend on measuring text.
    auto five = detailModel({ { "activityPackageTitle",
        Json::array({ { { "atName", "a" } }, { { "atName", "b" } }, { { "atName", "c" } } }) } });
    for (auto& entry : five->activityPackageTitle)
        entry->fltHeight = 10;
    // Folded, the row counts two entries: 2 * 10 + 19 = 39. Unfolded it counts all three: 3 * 10 +
    // 19 = 49. Without entries the height is 0, and the 19 is dropped too.
    EXPECT_DOUBLE_EQ(five->activityRowHeight(false), 2 * 10 + 19);
    EXPECT_DOUBLE_EQ(five->activityRowHeight(true), 3 * 10 + 19);
    EXPECT_DOUBLE_EQ(detailModel(Json::object())->activityRowHeight(true), 0);
}

TEST_F(BillTest, ADetailThatDoesNotOpenStillShowsItsRowsAsDashes)
{
    useLoopbackService();
    // The sealed part of this reply is plain text that can't be opened. The request must still
    // succeed and hand over a model, because the rows are drawn from it.
    answer("P100000003", Json(), { { "encReqInfo", "not sealed" } });
    auto request = std::make_shared<TLFPJXQInfoRequest>();
    ASSERT_TRUE(post(*request));
    ASSERT_TRUE(request->modelPJXQ);
    EXPECT_TRUE(request->modelPJXQ->activityPackageTitle.empty());
    // contentFor takes the section and then the row, and gives the title with the value. The title
    // doesn't come from the reply, so it stays when the value turns into dashes.
    EXPECT_EQ(TLFPJXQPuTongCell::contentFor(*request->modelPJXQ, 2, 0),
        std::make_pair(std::string("产品名称"), std::string("--")));
    EXPECT_EQ(TLFPJXQPuTongCell::contentFor(*request->modelPJXQ, 3, 1).second, "--");
}

TEST(TLFPJAdReq, BannersOfEveryFloorAreJoinedInOrder)
{
    auto picture = [](const char* name) { return Json { { "promsName", name }, { "promsType", 1 } }; };
    auto banner = std::make_shared<TLFPJAdReq>();
    EXPECT_EQ(banner->getDicParam(), (Json { { "keyProms", "znhhejpJ0p1dwq91kU" } }));
    // The handler runs directly on a reply set by hand, with no network. The pictures of the two
    // focus lists are joined in floor order, and the picture "x" under the other template's key is
    // left out.
    banner->idHandleredResult = { { "templetList",
        Json::array({ { { "focusPhotoListTemplet", Json::array({ picture("a"), picture("b") }) } },
            { { "floorPhotoTemplet", Json::array({ picture("x") }) } },
            { { "focusPhotoListTemplet", Json::array({ picture("c") }) } } }) } };
    banner->handleReqSuccResult();
    std::vector<std::string> names;
    for (auto& image : banner->maryImgs)
        names.push_back(image->promsName);
    EXPECT_EQ(names, (std::vector<std::string> { "a", "b", "c" }));
    // A second reply without focus pictures must empty the list. The images of the first reply may
    // not stay behind when the same request object is used again.
    banner->idHandleredResult = { { "templetList", Json::array({ { { "floorPhotoTemplet", Json::array() } } }) } };
    banner->handleReqSuccResult();
    EXPECT_TRUE(banner->maryImgs.empty());
}

// MARK: - Head, footer and rows

TEST(TLFPJXQFooterView, EachKnownStateHasItsLookAndAnUnknownOneKeepsTheSetUp)
{
    struct Case {
        const char* state;
        bool enabled;
        const char* title;
    };
    // The states with a look of their own. "04" gets no seconds here, so its countdown text stands
    // at zero and the button stays disabled.
    const Case cases[] { { "05", true, "立即投资" }, { "A1", true, "还有机会" }, { "06", false, "抢光了" },
        { "B1", false, "未满到期" }, { "04", false, "即将开始 00:00:00" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.state);
        // A new footer for each state, so that no colour, title or timer is carried over from the
        // state before.
        auto bar = footer();
        bar->setBtnState(row.state);
        EXPECT_EQ(bar->btnZhuanQian()->isEnabled(), row.enabled);
        EXPECT_EQ(bar->btnZhuanQian()->currentTitle(), row.title);
        EXPECT_TRUE(sameColor(bar->btnZhuanQian()->backgroundColor(), row.enabled ? 239 : 210, row.enabled ? 48 : 210,
            row.enabled ? 48 : 210));
        EXPECT_FALSE(bar->timer->isStart());
    }
    auto unknown = footer();
    // The time and the count are passed along to show that they have no effect by themselves:
    // without a known state the title and the enabled button of the set-up stay, and no timer
    // starts.
    unknown->setBtnState("07", "20261219100000", "yyyyMMddHHmmss", "100");
    EXPECT_TRUE(unknown->btnZhuanQian()->isEnabled());
    EXPECT_EQ(unknown->btnZhuanQian()->currentTitle(), "立即投资");
    auto background = unknown->btnZhuanQian()->backgroundColor();
    EXPECT_FALSE(sameColor(background, 239, 48, 48) || sameColor(background, 210, 210, 210));
    EXPECT_FALSE(unknown->timer->isStart());
}

TEST(TLFPJXQFooterView, ASaleAboutToStartCountsDownStopsAtZeroAndKeepsALaterLook)
{
    auto bar = footer();
    // 3725 seconds are one hour (3600), two minutes (120) and five seconds, hence 01:02:05.
    bar->setBtnState("04", "20261219100000", "yyyyMMddHHmmss", "3725");
    EXPECT_EQ(bar->btnZhuanQian()->currentTitle(), "即将开始 01:02:05");
    Clock::advance(5);
    EXPECT_EQ(bar->btnZhuanQian()->currentTitle(), "即将开始 01:02:00");
    // The 5 seconds above and these 3720 make up the whole 3725. At zero the button opens by
    // itself and the timer stops. Its red is 255, 0, 0, not the 239, 48, 48 that state "05" sets.
    Clock::advance(3720);
    EXPECT_TRUE(bar->btnZhuanQian()->isEnabled());
    EXPECT_EQ(bar->btnZhuanQian()->currentTitle(), "立即投资");
    EXPECT_TRUE(sameColor(bar->btnZhuanQian()->backgroundColor(), 255, 0, 0));
    EXPECT_FALSE(bar->timer->isStart());
    // A refused verification afterwards keeps its look: no tick opens the button again.
    bar->setBtnState("06");
    Clock::advance(3);
    EXPECT_FALSE(bar->btnZhuanQian()->isEnabled());
    EXPECT_EQ(bar->btnZhuanQian()->currentTitle(), "抢光了");

    auto far = footer();
    // 400000 seconds are 111 hours, 6 minutes and 40 seconds. The hours are held at 99 so that
    // they keep two digits, while minutes and seconds stay as they are.
    far->setBtnState("04", "", "yyyyMMddHHmmss", "400000");
    EXPECT_EQ(far->btnZhuanQian()->currentTitle(), "即将开始 99:06:40");
    EXPECT_FALSE(far->timer->isStart());
}

TEST(TLFPJXQHeadView, TheRefreshMovesTheSoldShareAndTagsThatDoNotFitAreSkipped)
{
    auto head = std::make_shared<TLFPJXQHeadView>();
    head->initWithFrame(CGRect { 0, 0, 320, TLFPJXQHeadView::getHeadViewH() });
    head->initHeadView();
    // The middle tag of sixty wide letters can't fit into a head of 320 points. The short one
    // after it must still appear, so a tag that is too wide is passed over and doesn't end the
    // row.
    head->setViewContent(detailModel({ { "packageRate", "7.8" }, { "packageRateUnit", "%" }, { "leftAmount", "5000" },
        { "leftAmountUnit", "元" }, { "soldPro", "18" }, { "soldProUnit", "%" },
        { "packageAttr", Json::array({ "热销", std::string(60, 'W'), "新手" }) } }));
    EXPECT_EQ(head->labShouYiLvValue->text(), "7.8%");
    EXPECT_EQ(head->labYiShou->text(), "已售：18%");
    // The label's left edge depends on the sold share: 25 at 18 % here, and 15 at 97 % after the
    // refresh below.
    EXPECT_EQ(head->labYiShou->frame().origin.x, 25);
    std::vector<std::string> tags;
    for (auto& tag : head->viewPJTag->subviews())
        tags.push_back(UIDriver::textOf(tag));
    EXPECT_EQ(tags, (std::vector<std::string> { "热销", "新手" }));

    auto answer = std::make_shared<TLFPJXQYanZhengModel>();
    // The answer of the verification holds the amount left and the sold share, and
    // setPartContentValue must redraw both from it without the rest of the detail.
    answer->toSelf(
        { { "leftAmount", "3000" }, { "leftAmountUnit", "元" }, { "soldPro", "97" }, { "soldProUnit", "%" } });
    head->setPartContentValue(answer);
    EXPECT_EQ(head->labKeGouJinEValue->text(), "3000元");
    EXPECT_EQ(head->labYiShou->text(), "已售：97%");
    EXPECT_EQ(head->labYiShou->frame().origin.x, 15);
}

TEST(TLFPJXQPuTongCell, AValueOfTwoLinesMakesATallerRowWithASmallerFont)
{
    auto cell = std::make_shared<TLFPJXQPuTongCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row");
    auto model = detailModel({ { "packageNm", "票据理财1期" }, { "buyRule", std::string(80, '8') } });
    // indexPathForRow takes the row first and then the section, so this is row 0 of section 2.
    cell->setCellContent(model, NSIndexPath::indexPathForRow(0, 2));
    EXPECT_EQ(cell->labCellKey->text(), "产品名称");
    EXPECT_EQ(cell->labCellValue->frame().size.height, 44);
    EXPECT_EQ(cell->labCellValue->font()->pointSize(), 13);
    // The same cell is filled again, as the table does when it reuses one. Height, font and line
    // count all have to change with the longer value.
    cell->setCellContent(model, NSIndexPath::indexPathForRow(2, 5));
    EXPECT_EQ(cell->labCellKey->text(), "购买规则");
    EXPECT_EQ(cell->labCellValue->frame().size.height, 54);
    EXPECT_EQ(cell->labCellValue->font()->pointSize(), 12);
    EXPECT_EQ(cell->labCellValue->numberOfLines, 2);
    // The table asks for the height apart from the cell, so this result must match the frame that
    // the cell gave its value above: 54 for two lines, 44 for one or for an empty text.
    EXPECT_EQ(TLFPJXQPuTongCell::getCellHeight(std::string(80, '8')), 54);
    EXPECT_EQ(TLFPJXQPuTongCell::getCellHeight(""), 44);
    // The reply has no value for this row. The reused cell must show dashes and not the long rule
    // it held before.
    cell->setCellContent(model, NSIndexPath::indexPathForRow(1, 2));
    EXPECT_EQ(cell->labCellValue->text(), "--");
}

TEST(TLFPJFillOrderRows, UnitsAmountsAndTheTypedAmountAreDrawnAsTheScreenHandsThem)
{
    auto facts = std::make_shared<TLFPJFillOrderContentCell>();
    facts->initWithStyle(UITableViewCellStyle::Default, "facts");
    auto info = std::make_shared<TLFPJFillOrderInfoModel>();
    info->toSelf({ { "packageRate", "7.8" }, { "packageRateUnit", "%" }, { "packageIssueAmount", "10" },
        { "packageIssueAmountUnit", "万元" }, { "investPeriod", "90" } });
    facts->setCellContent(info);
    EXPECT_EQ(facts->labJinEValue->text(), "10万元");
    // The sizes are read character by character. In "10万元" the sign at index 2 still has the 22
    // points of the number, and the last one, at index 3, has 12.
    EXPECT_EQ(sizeAt(*facts->labJinEValue, 2), 22);
    EXPECT_EQ(sizeAt(*facts->labJinEValue, 3), 12);
    EXPECT_EQ(sizeAt(*facts->labQiXianValue, 0), 22);
    EXPECT_EQ(sizeAt(*facts->labQiXianValue, 1), 12);

    auto line = std::make_shared<TLFPJFillOrderCommonCell>();
    line->initWithStyle(UITableViewCellStyle::Default, "line");
    // The second argument is the part to be marked. "19.23" fills the indexes 10 to 14, with the
    // label and the text before it at 0 to 9 and the unit at 15.
    line->setCellContent("预期收益：到期后收益19.23元", "19.23");
    EXPECT_TRUE(sameColor(colorAt(*line->labCommon, 0), 0, 0, 0));
    EXPECT_TRUE(sameColor(colorAt(*line->labCommon, 9), 144, 144, 144));
    // The first and the last character of the amount, so that a range shifted by one is noticed at
    // either end.
    for (size_t index : { 10u, 14u })
        EXPECT_TRUE(sameColor(colorAt(*line->labCommon, index), 239, 48, 48)) << index;
    EXPECT_TRUE(sameColor(colorAt(*line->labCommon, 15), 144, 144, 144));
    // With an empty part nothing is marked. Index 10 is the decimal point of the amount here, and
    // it must not keep the red that the same cell drew there a moment ago.
    line->setCellContent("可投金额：82000.00元", "");
    EXPECT_TRUE(sameColor(colorAt(*line->labCommon, 10), 144, 144, 144));

    auto buy = std::make_shared<TLFPJFillOrderBuyCell>();
    buy->initWithStyle(UITableViewCellStyle::Default, "buy");
    // Spaces are taken out at both ends and between the digits, so the amount that is read back
    // can be sent as a number.
    buy->setCellContent(" 1 000 ");
    EXPECT_EQ(buy->getJinEValue(), "1000");
    EXPECT_FALSE(buy->textfJinE->inputAccessoryView);
    EXPECT_EQ(buy->textfJinE->keyboardType, UIKeyboardType::NumberPad);
}
