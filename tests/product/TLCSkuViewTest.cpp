/*
 * Builds a TLCSkuView from small dictionaries, taps its values and checks which SKU the choices
 * lead to, what is reported missing, which values are marked unavailable and how tall the view
 * becomes. The fixture's click handler records the reports and resizes the view to the reported
 * height, so a test compares the last report with the view's own state. One test runs tap
 * sequences, the other covers the opening choice and repeated or empty data.
 */
#include "src/product/TLCSkuView.h"
#include "src/ui/controls/TLBButton.h"

#include "tests/product/GoodsWidgetTest.h"

#include <set>

namespace {

struct SkuReport {
    std::string skuId; // "-" for none.
    std::string values;
    std::string missing;
    double height { 0 };
    bool operator==(const SkuReport&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside SkuReport.
// Without it a failed comparison would print raw bytes.
void PrintTo(const SkuReport& report, std::ostream* out)
{
    *out << report.skuId << " | " << report.values << " | " << report.missing << " | " << report.height;
}

Json skuAttribute(const char* name, std::initializer_list<const char*> titles)
{
    Json values = Json::array();
    for (const auto* title : titles)
        values.push_back({ { "title", title } });
    return { { "attrName", name }, { "attrList", values } };
}

// The view ties a SKU to the rows by comparing saName with attrName and saValue with the titles.
Json skuEntry(const char* id, std::initializer_list<std::pair<const char*, const char*>> values)
{
    Json attributes = Json::array();
    for (const auto& [name, value] : values)
        attributes.push_back({ { "saName", name }, { "saValue", value } });
    return { { "skuID", id }, { "attributeList", attributes } };
}

// Colours and sizes where white comes in S only.
Json skuColoursAndSizes()
{
    // A is black S, B black M and C white S. Red is offered although no SKU has it. Without a
    // skuID the view opens on A.
    return { { "salesPropertyList",
                 Json::array({ skuAttribute("颜色", { "黑色", "白色", "红色" }), skuAttribute("尺码", { "S", "M" }) }) },
        { "skuList",
            Json::array({ skuEntry("A", { { "颜色", "黑色" }, { "尺码", "S" } }),
                skuEntry("B", { { "颜色", "黑色" }, { "尺码", "M" } }),
                skuEntry("C", { { "颜色", "白色" }, { "尺码", "S" } }) }) } };
}

class SkuViewTest : public GoodsWidgetTest {
protected:
    Ref<TLCSkuView> makeView(const Json& dictionary)
    {
        auto view = std::make_shared<TLCSkuView>();
        view->initWithFrame(CGRectMake(0, 0, 320, 0));
        view->setSkuBackDict(dictionary);
        // The view keeps the handler, so a strong reference inside it would form a cycle and the
        // view would never be freed.
        WeakRef<TLCSkuView> weakView = view;
        view->setBlockButtonClick([this, weakView](const std::optional<std::string>& skuId, const std::string& values,
                                      const std::string& missing, double height) {
            reports.push_back({ skuId.value_or("-"), values, missing, height });
            if (auto strongView = weakView.lock())
                strongView->setFrame(CGRectMake(0, 0, 320, height));
        });
        // No report comes before the first tap, so the opening height has to be asked for, and
        // that needs the dictionary to be set already.
        view->setFrame(CGRectMake(0, 0, 320, view->getTableHeightWithSkuDic()));
        return show(view);
    }

    // A failed ASSERT leaves this helper but not the test that called it. The first test's check
    // on the number of reports catches a tap that did not happen.
    void tapValue(const Ref<TLCSkuView>& view, const std::string& title)
    {
        window()->layoutIfNeeded();
        auto button = UIDriver::findByText(view, title);
        ASSERT_TRUE(button) << title;
        ASSERT_TRUE(UIDriver::tap(button)) << title;
    }

    static std::set<std::string> unavailable(const Ref<TLCSkuView>& view)
    {
        std::set<std::string> titles;
        for (const auto& button : UIDriver::findAllByClass(view, "TLCButton")) {
            // Despite its name, isLighted marks a value that does not go with the current choice.
            // Such a button still takes taps.
            if (std::static_pointer_cast<TLCButton>(button)->isLighted)
                titles.insert(UIDriver::textOf(button));
        }
        return titles;
    }

    std::vector<SkuReport> reports;
};

TEST_F(SkuViewTest, TapsResolveChoicesToSkusAndSayWhatIsMissing)
{
    // Blanks sit in different places in titles and SKU values, "黑 色" against "黑色 ", so the two
    // match only when blanks are ignored.
    Json partial = { { "skuID", "X" },
        { "salesPropertyList",
            Json::array({ skuAttribute("颜色", { "黑 色", " 白色" }), skuAttribute("版本", { "标准版" }) }) },
        { "skuList",
            Json::array({ skuEntry("X", { { "颜色", "黑色 " } }), skuEntry("Y", { { "颜色", "白 色" } }) }) } };
    Json single = { { "salesPropertyList",
                        Json::array({ skuAttribute("容量", { "超大容量版本款", "超小容量版本款", "中等容量版本款" }) }) },
        { "skuList",
            Json::array({ skuEntry("K1", { { "容量", "超大容量版本款" } }),
                skuEntry("K2", { { "容量", "超小容量版本款" } }) }) } };
    struct Case {
        const char* name;
        Json dictionary;
        std::vector<std::string> taps;
        SkuReport report;
        std::vector<std::string> rows;
        std::set<std::string> unavailable;
    };
    // From A, black S, tapping M gives black M, which is B. Tapping white gives white S, which is
    // C, and M becomes unavailable. Tapping M after that keeps M and drops white, so no SKU is
    // left and the colour is missing. Red belongs to no SKU, so the size row goes and the height
    // falls from 146 to 73, half of it.
    const Case cases[] = {
        { "no skuID: the first SKU's values", skuColoursAndSizes(), { "M" }, { "B", "黑色 M", "", 146 },
            { "颜色", "尺码" }, { "白色", "红色" } },
        { "a changed choice resolves", skuColoursAndSizes(), { "白色" }, { "C", "白色 S", "", 146 },
            { "颜色", "尺码" }, { "红色", "M" } },
        { "an unavailable value clears the others", skuColoursAndSizes(), { "白色", "M" }, { "-", "M", "颜色", 146 },
            { "颜色", "尺码" }, { "白色", "红色" } },
        { "a value no SKU has leaves its row alone", skuColoursAndSizes(), { "红色" }, { "-", "红色", "", 73 },
            { "颜色" }, {} },
        { "an attribute every SKU lacks is hidden; blanks do not count", partial, { "白色" }, { "Y", "白色", "", 73 },
            { "颜色" }, {} },
        { "one attribute: every value stays available", single, { "中等容量版本款" },
            { "-", "中等容量版本款", "", 109 }, { "容量" }, {} },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The handler appends to one list for the whole test, so the reports of the case before
        // must go.
        reports.clear();
        auto view = makeView(test.dictionary);
        EXPECT_TRUE(reports.empty()) << "the first report comes with the first tap";
        for (const auto& title : test.taps)
            tapValue(view, title);
        ASSERT_EQ(reports.size(), test.taps.size());
        EXPECT_EQ(reports.back(), test.report);
        EXPECT_EQ(view->curNameArray, test.rows);
        window()->layoutIfNeeded();
        EXPECT_EQ(unavailable(view), test.unavailable);
        EXPECT_EQ(view->frame().size.height, test.report.height);
        view->removeFromSuperview();
    }
}

TEST_F(SkuViewTest, TheOpeningSkuAndItsEdgeCases)
{
    struct Case {
        const char* skuID;
        Json extraSku;
        std::string resolved;
    };
    auto twin = skuEntry("A2", { { "颜色", "黑色" }, { "尺码", "S" } });
    // The opening skuID is used for its values, and the SKU is then looked up from those. A2 has
    // the same values as A, so the first match, A, is the answer.
    const Case cases[] = {
        { "B", nullptr, "B" },
        { "ZZ", nullptr, "A" }, // Unknown: the first SKU's values.
        { "A2", twin, "A" }, // Same values: the first of the list.
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.skuID);
        auto dictionary = skuColoursAndSizes();
        dictionary["skuID"] = test.skuID;
        if (!test.extraSku.is_null())
            dictionary["skuList"].push_back(test.extraSku);
        auto view = makeView(dictionary);
        EXPECT_EQ(view->currentSkuId().value_or("-"), test.resolved);
        view->removeFromSuperview();
    }

    auto view = makeView(skuColoursAndSizes());
    tapValue(view, "黑色");
    EXPECT_TRUE(reports.empty()) << "the chosen value does nothing";
    view->setSkuBackDict(skuColoursAndSizes());
    tapValue(view, "M");
    // Starting over would lead back to A; B shows that the tapped M survived.
    view->setSkuBackDict(skuColoursAndSizes());
    EXPECT_EQ(view->currentSkuId().value_or("-"), "B") << "the same dictionary again keeps the choice";

    // A colour is listed here, but with no SKU to offer it the row hides and the height is 0.
    auto empty = makeView({ { "skuList", Json::array() }, { "salesPropertyList", Json::array({ skuAttribute("颜色", { "黑色" }) }) } });
    EXPECT_EQ(empty->getTableHeightWithSkuDic(), 0) << "without SKUs every row hides";
}

}
