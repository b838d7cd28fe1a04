// The QianHe fill order's address, goods, invoice and risk rows, its agreement footer and its submit bar.

#include "src/finance/qianhe/TLCQianHeFillOrderAddressCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderGoodsInfoCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderInvoiceCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderPrompCell.h"
#include "src/finance/qianhe/TLCQianHeFillOrderReadAgreeView.h"
#include "src/finance/qianhe/TLCQianHeFillOrderSubmitView.h"
#include "src/finance/qianhe/TLMQianHeFillOrderGoodsInfoModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/finance/qianhe/QianHeFixture.h"

#include "platform/core/Registration.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/ScreenLint.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The fill order's side of the invoice row.
class RecordingInvoiceScreen final : public NSObject, public QianHeFillOrderInvoiceDeleget {
    TULO_OBJECT(RecordingInvoiceScreen, NSObject)
public:
    // Choices are kept as YES or NO and titles in quotes. One list thus holds both callbacks in
    // the order they came, and an empty title can still be seen as "".
    void btnClickStateWithBool(bool wantsInvoice) override { heard.push_back(wantsInvoice ? "YES" : "NO"); }
    void textFieldBackTextWithString(const std::string& title) override { heard.push_back("\"" + title + "\""); }
    std::vector<std::string> heard;
};

// Each call makes a fresh row, so no text or view is carried over from an earlier case.
Ref<TLCQianHeFillOrderAddressCell> addressRow()
{
    auto row = std::make_shared<TLCQianHeFillOrderAddressCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "address");
    return row;
}

}

TULO_REGISTER_CLASS(RecordingInvoiceScreen)

TEST(TLCQianHeFillOrderAddressCell, ShowsTheMobileElseThePhoneAndJoinsTheAddressWithoutGaps)
{
    struct Row {
        const char* name;
        Json address;
        const char* phone;
    };
    // The mobile is preferred, and an empty one gives way to the phone. The mask keeps three
    // characters, puts four stars and goes on from the eighth character: 13800000000 gives
    // 138****0000, and 010-1234, eight characters long, gives 010****4. With neither number the
    // label is left as it was.
    const Row rows[] = {
        { "mobile", { { "name", "张三" }, { "mobile", "13800000000" }, { "phone", "010-1234" } }, "138****0000" },
        { "phone", { { "name", "张三" }, { "mobile", "" }, { "phone", "010-1234" } }, "010****4" },
        { "neither", { { "name", "张三" }, { "mobile", nullptr } }, "earlier" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto cell = addressRow();
        // The label starts with a text of its own, so the last case can tell an untouched label
        // from a cleared one.
        cell->labPhone->setText("earlier");
        cell->accordingAddressAddViewsWithAddressDic(row.address);
        EXPECT_EQ(cell->labPhone->text(), row.phone);
        EXPECT_EQ(cell->labName->text(), "张三");
    }

    auto cell = addressRow();
    // The null townName adds neither a gap nor a word to the joined text; the parts follow each
    // other from province to street.
    cell->accordingAddressAddViewsWithAddressDic(Json { { "provinceName", "北京" }, { "cityName", "北京市" },
        { "districtName", "朝阳区" }, { "townName", nullptr }, { "address", "建国路1号" }, { "addressHeigh", 34 } });
    EXPECT_EQ(cell->strAddressText, "北京北京市朝阳区建国路1号");
    EXPECT_EQ(cell->labAddress->text(), "北京北京市朝阳区建国路1号");
    // The layout follows the text height passed in addressHeigh: 34 makes the view 84 high, which
    // is 50 more. The stripe starts one point above its lower edge, at 83, and the arrow is
    // centred at 42.
    EXPECT_DOUBLE_EQ(cell->viewAddress->frame().size.height, 84);
    EXPECT_DOUBLE_EQ(cell->imgBottom->frame().origin.y, 83);
    EXPECT_DOUBLE_EQ(CGRectGetMidY(cell->imgArrow->frame()), 42);
    // The address view and the prompt take turns on the content view; the empty address below
    // swaps them, so a reused row shows one of the two.
    EXPECT_EQ(cell->viewAddress->superview(), cell->contentView());
    EXPECT_FALSE(cell->labNoAddress->superview());

    // No address: the prompt, the stripe at 59, and the last address text kept.
    cell->accordingAddressAddViewsWithAddressDic(Json::object());
    EXPECT_EQ(cell->labNoAddress->superview(), cell->contentView());
    EXPECT_FALSE(cell->viewAddress->superview());
    EXPECT_DOUBLE_EQ(cell->imgBottom->frame().origin.y, 59);
    EXPECT_EQ(cell->strAddressText, "北京北京市朝阳区建国路1号");
    // Until a first address is set, strAddressText holds no value at all, which is not the same as
    // an empty text.
    EXPECT_FALSE(addressRow()->strAddressText);
}

TEST(TLCQianHeFillOrderGoodsInfoCell, PlacesTheFiguresUnderTheNameByItsHeight)
{
    auto goods = std::make_shared<TLMQianHeFillOrderGoodsInfoModel>();
    goods->proNm = "千合手机";
    goods->bankRate = "4.5%";
    goods->periodAndUnit = "12个月";
    goods->buyMoney_column = "10,000.00元";
    goods->princeAndInterest = "10,450.00元";
    // The name's height pushes the figures down: 30 puts the first line at 55, and each later line
    // stands 23 lower, at 78, 101 and 124.
    goods->fltGoodsNameHeigh = 30;
    auto row = std::make_shared<TLCQianHeFillOrderGoodsInfoCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "goods");
    row->goodsInfoCellAddsubviewWithDic(goods);
    // Each label is paired with its expected top and its whole text, so a figure put into the
    // wrong label fails, as does a wrong caption.
    const std::pair<Ref<TLBLabel>, std::pair<double, const char*>> lines[]
        = { { row->labShouYi, { 55, "年化收益：4.5%" } }, { row->labDate, { 78, "锁定期限：12个月" } },
              { row->labTouZiMoney, { 101, "投资金额：10,000.00元" } },
              { row->labInterest, { 124, "到期本息：10,450.00元" } } };
    for (const auto& [label, expected] : lines) {
        SCOPED_TRACE(expected.second);
        EXPECT_DOUBLE_EQ(label->frame().origin.y, expected.first);
        EXPECT_EQ(label->text(), expected.second);
    }
    EXPECT_DOUBLE_EQ(row->labGoodsName->frame().size.height, 30);
}

TEST_F(QianHeViewTest, TheInvoiceRowReportsItsChoicesAndTheTitleWhenEditingEndsWithoutSwitchingItself)
{
    auto screen = std::make_shared<RecordingInvoiceScreen>();
    auto row = std::make_shared<TLCQianHeFillOrderInvoiceCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "invoice");
    row->setFrame(CGRect { 0, 64, 320, 125 });
    show(row);
    // The picture from before the taps is kept for comparison. The row reports a choice and leaves
    // its own radios alone, so whoever listens has to switch them.
    auto hasImage = row->btnHasInvoice->currentImage();

    // Without a delegate a tap only lands.
    ASSERT_TRUE(UIDriver::tap(row->btnNoInvoice));
    // The delegate is held weakly, so the test keeps the screen alive in its own variable. The
    // earlier tap on the same button left no entry, which is why the list starts with a single NO.
    row->setDeleget(WeakRef<QianHeFillOrderInvoiceDeleget>(screen));
    ASSERT_TRUE(UIDriver::tap(row->btnNoInvoice));
    ASSERT_TRUE(UIDriver::tap(row->btnHasInvoice));
    EXPECT_EQ(row->btnHasInvoice->currentImage(), hasImage);

    // Typing reports nothing by itself: the list still holds just the two choices. The title is
    // sent when the return key ends the editing.
    ASSERT_TRUE(UIDriver::typeText(row->textfInvoice, "途洛"));
    EXPECT_EQ(screen->heard, (std::vector<std::string> { "NO", "YES" }));
    ASSERT_TRUE(UIDriver::pressReturn(row->textfInvoice));
    // The field is emptied, entered again and left by hiding the keyboard. This covers a second
    // way to end the editing and shows that an empty title is reported too.
    row->textfInvoice->setText("");
    ASSERT_TRUE(UIDriver::showKeyboard(row->textfInvoice));
    ASSERT_TRUE(UIDriver::hideKeyboard());
    EXPECT_EQ(screen->heard, (std::vector<std::string> { "NO", "YES", "\"途洛\"", "\"\"" }));
}

TEST_F(QianHeViewTest, TheAgreementCheckBoxFlipsAndReportsEachTap)
{
    auto footer = std::make_shared<TLCQianHeFillOrderReadAgreeView>();
    footer->initWithFrame(CGRect { 0, 64, 320, 55 });
    std::vector<bool> heard;
    // The block appends to a local list by reference, so the list has to outlive every tap on the
    // footer.
    footer->setBlockQHAgree([&heard](bool agreed) { heard.push_back(agreed); });
    show(footer);
    // The box starts ticked, so the first tap reports false and the second true: the block hears
    // the state after the flip, not the one before it.
    EXPECT_TRUE(footer->btnLeftSelect->isSelected());
    ASSERT_TRUE(UIDriver::tap(footer->btnLeftSelect));
    ASSERT_TRUE(UIDriver::tap(footer->btnLeftSelect));
    EXPECT_EQ(heard, (std::vector<bool> { false, true }));
    EXPECT_TRUE(footer->btnLeftSelect->isSelected());
}

// The invoice radios and the agreement's box keep their round and square shapes in rows lower than their pictures, and
// the agreement's name follows the box's words without running into them.
TEST_F(QianHeViewTest, TheRadiosAndTheBoxKeepTheirShapeAndTheAgreementFollowsItsWords)
{
    auto row = std::make_shared<TLCQianHeFillOrderInvoiceCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "invoice");
    row->setFrame(CGRect { 0, 64, 320, 125 });
    show(row);
    auto footer = std::make_shared<TLCQianHeFillOrderReadAgreeView>();
    // The row above ends at 189, which is 64 plus 125, so a footer starting at 200 stays clear of
    // it and their texts cannot meet.
    footer->initWithFrame(CGRect { 0, 200, 320, 55 });
    show(footer);
    // Pending layout is carried out first, so that the lint judges final frames.
    window->layoutIfNeeded();
    std::vector<std::string> found;
    // Only the three rules this test is about are collected; other findings on the bare host
    // screen do not count against it.
    for (auto& finding : ScreenLint::findingsOfScreen()) {
        if (finding.rule == "stretched-picture" || finding.rule == "stretched-frame"
            || finding.rule == "overlapping-texts")
            found.push_back(finding.rule + " " + finding.path);
    }
    // Comparing with an empty list prints the rule and path of each finding when the test fails,
    // which a check for emptiness would not.
    EXPECT_EQ(found, std::vector<std::string> {});
}

TEST(TLCQianHeFillOrderPrompCell, TheNoticeTakesTheMeasuredHeightAndTheBarStartsEmpty)
{
    auto goods = std::make_shared<TLMQianHeFillOrderGoodsInfoModel>();
    goods->riskAdvise = "存放期间不可取回";
    // The height is simply set here, so the check below shows that the row takes it from the model
    // and does not measure the text again.
    goods->fltFXPrompHeigh = 32;
    auto row = std::make_shared<TLCQianHeFillOrderPrompCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "risk");
    row->updateSubviewsWithModel(goods);
    EXPECT_DOUBLE_EQ(row->labPromp->frame().size.height, 32);
    EXPECT_EQ(row->labPromp->text(), "存放期间不可取回");

    auto bar = std::make_shared<TLCQianHeFillOrderSubmitView>();
    bar->initWithFrame(CGRect { 0, 519, 320, 49 });
    // No amount has been set on the bar, and its label then holds an empty text rather than a
    // placeholder.
    EXPECT_EQ(bar->labPayMoneyRight->text(), "");
    EXPECT_EQ(bar->btnSubmit->currentTitle(), "提交订单");
    EXPECT_DOUBLE_EQ(bar->btnSubmit->frame().origin.x, 220);
}

TEST(TLMQianHeFillOrderGoodsInfoModel, MapsEveryKeyOfTheFillOrderInformation)
{
    // The model's class is given by name. The sample holds plain texts, a filled list and an empty
    // one, so both forms of a list pass through the mapping.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMQianHeFillOrderGoodsInfoModel",
        Json::parse(R"({"goodsIsEnough": "Y", "qianheIsEnough": "Y", "proId": "qh1", "productId": "p1",
            "skuId": "s1", "proNm": "千合手机", "proDesc": "存钱得手机", "proStat": "020", "proUptime": "2026-12-01",
            "mainProImages": ["a.png"], "subProImages": [], "proPrice": "5999.00", "serverMessage": "包邮",
            "supportBargain": "N", "investPeriodUnit": "M", "investPeriod": "12", "periodAndUnit": "12个月",
            "buyMoney": "10000", "buyMoney_column": "10,000.00元", "bankRate": "4.5%",
            "princeAndInterest": "10,450.00元", "riskAdvise": "有风险", "xyUrl": "https://m.example.test/xy"})")));
}
