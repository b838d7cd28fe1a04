/*
 * Drives a phone number picker against a fake back end that filters and pages generated numbers as
 * the request body asks. The fixture registers the route, shows the picker and waits for its first
 * answer; after that a test taps a control and waits for the next running total of answers before
 * it looks at the grid. Confirmed numbers collect in the fixture through the picker's callback,
 * and the pages asked for are read back from the recorded requests.
 */
#include "src/product/TLPTGDCellPhoneNumberView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"

#include "tests/product/GoodsWidgetTest.h"

#include "platform/core/Text.h"
#include "platform/ui/UIView.h"

#include <mutex>

namespace {

// Numbers "1860000000" + index, paged as the store pages them; a keyword keeps the numbers that contain it.
FakeReply phonePage(const RecordedRequest& request, int count)
{
    // A request without a body counts as an empty object, so it gets page 1 of 16 with no keyword.
    auto body = Json::parse(request.field("body").value_or("{}"));
    auto keyword = body.value("keyword", std::string());
    long long page = body.value("currentPage", 1LL);
    long long size = body.value("pageSize", 16LL);
    std::vector<std::string> numbers;
    for (int i = 0; i < count; ++i) {
        // Index 0 gives 18600010000 and index 19 gives 18600010019. Starting at 10000 keeps the
        // length at eleven digits for the small counts used here.
        auto number = "186000" + std::to_string(10000 + i);
        // An empty keyword is found at position 0 of any string, so no number is filtered out.
        if (number.find(keyword) != std::string::npos)
            numbers.push_back(number);
    }
    long long total = static_cast<long long>(numbers.size());
    Json list = Json::array();
    // A page past the end gives an empty list: with one match, page 2 starts at 16 while the upper
    // bound is min(1, 32) = 1.
    for (auto i = (page - 1) * size; i < std::min(total, page * size); ++i)
        list.push_back(numbers[static_cast<size_t>(i)]);
    // The page count is rounded up from the filtered total: 20 numbers give (20 + 15) / 16 = 2
    // pages, and no match gives 0.
    Json reply = { { "isSuccess", "Y" }, { "currentPage", page }, { "totalPage", (total + size - 1) / size },
        { "totalCount", total }, { "numList", list } };
    return FakeReply { .body = reply.dump() };
}

class CellPhoneNumberViewTest : public GoodsWidgetTest {
protected:
    Ref<TLPTGDCellPhoneNumberView> open(int count, const std::string& chosen = "")
    {
        // The route must exist before the picker is shown, because opening it already sends the
        // first request.
        backEnd.route("POST", "/mobile/productUrl/getTelePackageNums.jsp",
            [count](const RecordedRequest& request) { return phonePage(request, count); });
        auto picker = std::make_shared<TLPTGDCellPhoneNumberView>();
        picker->initWithSelectedCellphoneNumber(
            chosen, "G1", "S1", "T1", [this](const std::string& number) { confirmed.push_back(number); });
        show(picker);
        waitForReplies(1);
        return picker;
    }

    // Waits until the back end has answered `count` requests in all and the picker has shown the last answer.
    void waitForReplies(size_t count)
    {
        // A failed ASSERT leaves just this helper, not the calling test. It needs a void function,
        // which is why the value-returning open() calls this one.
        ASSERT_TRUE(arrivals(count));
        TestSupport::settleNetwork();
        window()->layoutIfNeeded();
    }

    std::vector<long long> pagesAsked() const
    {
        // A request without currentPage is listed as 0, which no expected list contains, so it
        // fails the comparison.
        std::vector<long long> pages;
        for (const auto& request : backEnd.requests())
            pages.push_back(Json::parse(request.field("body").value_or("{}")).value("currentPage", 0LL));
        return pages;
    }

    std::vector<std::string> confirmed;
};

TEST_F(CellPhoneNumberViewTest, OpeningShowsTheFirstPageAndTheBatchesWrapAround)
{
    // Twenty numbers make a full page of 16 and a second one of 4.
    auto picker = open(20);
    // The whole body is compared, so this also proves that no keyword is sent before a search.
    EXPECT_EQ(lastBody(),
        (Json { { "goodsNo", "G1" }, { "skuId", "S1" }, { "saleId", "T1" }, { "areaCode", "" }, { "pageSize", 16 },
            { "currentPage", 1 } }));
    EXPECT_EQ(picker->clcViewOfNumber->numberOfItemsInSection(0), 16);
    EXPECT_TRUE(UIDriver::findByText(picker, "18600010000"));

    ASSERT_TRUE(UIDriver::tap(picker->btnReplaceAnother));
    waitForReplies(2);
    EXPECT_EQ(picker->clcViewOfNumber->numberOfItemsInSection(0), 4);
    // From the last of two pages the picker asks for page 1 directly; it never requests page 3.
    ASSERT_TRUE(UIDriver::tap(picker->btnReplaceAnother));
    waitForReplies(3);
    EXPECT_EQ(pagesAsked(), (std::vector<long long> { 1, 2, 1 })) << "the unfiltered list starts over";

    ASSERT_TRUE(UIDriver::tapText(picker, "确认"));
    EXPECT_EQ(confirmed, std::vector<std::string> { "" }) << "nothing highlighted: the opening number";
    // Tapping a number just highlights it; the callback gets it on the confirm tap.
    ASSERT_TRUE(UIDriver::tapText(picker, "18600010003"));
    ASSERT_TRUE(UIDriver::tapText(picker, "确认"));
    EXPECT_EQ(confirmed.back(), "18600010003");
}

TEST_F(CellPhoneNumberViewTest, ASearchPagesToItsEndThenStartsOverAndAnEmptyResultSaysSo)
{
    auto picker = open(40, "18600010001");
    // Of the forty numbers just 18600010019 contains 10019, so the search has a single page.
    ASSERT_TRUE(UIDriver::typeText(picker->textFieldSearch, "10019"));
    ASSERT_TRUE(UIDriver::tap(picker->textFieldSearch->rightView()));
    waitForReplies(2);
    EXPECT_EQ(lastBody().value("keyword", ""), "10019");
    EXPECT_EQ(picker->clcViewOfNumber->numberOfItemsInSection(0), 1);
    // Unlike the unfiltered list, a search does ask for the page after its last. That answer is
    // empty, so the message appears and the next tap goes back to page 1.
    ASSERT_TRUE(UIDriver::tap(picker->btnReplaceAnother));
    waitForReplies(3);
    let();
    EXPECT_TRUE(UIDriver::findByText(picker, TLPTGDCellPhoneNumberView::noNumbersMessage)) << "past the last page";
    EXPECT_TRUE(UIDriver::findByText(picker, "18600010019")) << "the grid keeps its numbers";
    ASSERT_TRUE(UIDriver::tap(picker->btnReplaceAnother));
    waitForReplies(4);
    // In order: the opening list, the search, the page past its end, and the restart.
    EXPECT_EQ(pagesAsked(), (std::vector<long long> { 1, 1, 2, 1 }));
    let(2);

    // No generated number contains 99999. An empty first page of a search puts up the empty view,
    // whereas an empty later page left the grid standing.
    picker->textFieldSearch->setText("99999");
    ASSERT_TRUE(UIDriver::tap(picker->textFieldSearch->rightView()));
    waitForReplies(5);
    ASSERT_TRUE(picker->viewWarningBG);
    EXPECT_TRUE(UIDriver::findByText(picker->viewWarningBG, TLPTGDCellPhoneNumberView::noNumbersMessage));
    picker->textFieldSearch->setText("");
    ASSERT_TRUE(UIDriver::tap(picker->textFieldSearch->rightView()));
    waitForReplies(6);
    EXPECT_FALSE(picker->viewWarningBG) << "the next answer with numbers removes the empty view";
    EXPECT_FALSE(lastBody().contains("keyword")) << "an empty search lists every number again";
    EXPECT_EQ(picker->clcViewOfNumber->numberOfItemsInSection(0), 16);
    EXPECT_TRUE(UIDriver::findByText(picker, "18600010001"));
}

TEST_F(CellPhoneNumberViewTest, TheSearchFieldTakesUpToElevenDigits)
{
    auto picker = open(1);
    auto field = picker->textFieldSearch;
    UIDriver::typeText(field, "1a2b3");
    EXPECT_EQ(field->text(), "123") << "letters are refused";
    // Three digits are in the field already, so these nine would make twelve; the last one, 2, is
    // refused.
    UIDriver::typeText(field, "456789012");
    EXPECT_EQ(field->text(), "12345678901") << "a twelfth digit cannot be typed";

    field->setText("1234567890");
    // Inserting 999 at position 2 gives 1299934567890, thirteen digits, which is cut to the first
    // eleven. The answer is false because the picker has set the text itself; true would let the
    // field apply the change a second time.
    EXPECT_EQ(picker->textField(*field, NSRange { 2, 0 }, "999"), std::optional<bool>(false));
    EXPECT_EQ(field->text(), "12999345678") << "a paste goes in where it was made, then the text is cut";
    EXPECT_EQ(picker->textField(*field, NSRange { 10, 1 }, ""), std::optional<bool>(true)) << "deleting";

    field->setText("138");
    UIDriver::hideKeyboard();
    // The delegate method is called directly, so the check covers the picker's own handling of the
    // end of editing.
    picker->textFieldDidEndEditing(*field);
    EXPECT_EQ(field->text(), "") << "text never searched for is dropped";
}

}
