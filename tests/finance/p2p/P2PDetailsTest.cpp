// The P2P product details: the rows with and without a guarantee institution and a purpose, the agreement row,
// and the row heights of values that wrap.

#include "tests/finance/p2p/P2PFixture.h"

#include "src/finance/p2p/TLFP2PXiangQingCell.h"
#include "src/finance/p2p/TLFP2PXiangQingRequest.h"
#include "src/finance/p2p/TLFP2PXiangQingVC.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "src/foundation/TLBCommonTool.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

namespace {

// The app's part of a plug-in bus message, recorded as "<manager> <selector> <arguments as JSON>".
class P2PBusDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(P2PBusDelegate, NSObject)
public:
    // One line per message in order of arrival; the test compares the whole list, so an extra
    // message fails it as surely as a missing one.
    std::vector<std::string> calls;
};

}

// Binds the selector's text to the lambda, so a message sent by name reaches the delegate.
TULO_REGISTER_CLASS(P2PBusDelegate,
    TULO_METHOD(
        "synHandleMethodPluginName:MethodName:paramAray:", [](P2PBusDelegate& delegate, const Values& arguments) {
            // Both names must be strings: a JSON null here would make get throw instead of
            // recording an empty name.
            auto line = arguments.at(0).jsonOr(Json()).get<std::string>() + " "
                + arguments.at(1).jsonOr(Json()).get<std::string>();
            auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
            // Arguments of another type than TLBPluginArguments leave the line at manager and
            // selector. dump keeps the quotes around strings and writes null bare, which is how
            // the expected line spells them.
            for (auto& argument : parameters ? parameters->values : Values {})
                line += " " + (argument.isObject() ? std::string("<object>") : argument.jsonOr(Json()).dump());
            delegate.calls.push_back(line);
            return Value();
        }))

namespace {

class P2PDetailsTest : public P2PTest {
protected:
    void TearDown() override
    {
        // The application object is shared and outlives the test, so the delegate must not stay
        // behind for the next one. Tests that set none pass through here too.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        P2PTest::TearDown();
    }
    Ref<TLFP2PXiangQingVC> open(const std::string& packageNo)
    {
        // Builds the screen by class name and hands over the package number by selector, before
        // show pushes it and its loading starts.
        auto screen = std::dynamic_pointer_cast<TLFP2PXiangQingVC>(ClassRegistry::shared().create("TLFP2PXiangQingVC"));
        screen->performSelector("schemeData:dataWithURL:", { Value(Json { { "strPackageNo", packageNo } }), Value() });
        return show(screen);
    }
    // The captions of a section, in order.
    static std::vector<std::string> captions(TLFP2PXiangQingVC& screen, long section)
    {
        std::vector<std::string> found;
        auto& table = *screen.sbTableView;
        // Asks the data source directly instead of reading the window, so rows scrolled out of
        // sight count too. A cell of neither type adds nothing, and ">" marks the one that leads
        // on.
        for (long row = 0; row < screen.tableViewNumberOfRowsInSection(table, section); ++row) {
            auto cell = screen.tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(row, section));
            if (auto value = std::dynamic_pointer_cast<TLFP2PXiangQingCell>(cell))
                found.push_back(value->labKey->text());
            else if (auto link = std::dynamic_pointer_cast<TLFP2PXQTeShuCell>(cell))
                found.push_back(link->labKey->text() + ">");
        }
        return found;
    }
};

}

// The first package has both the institution and the purpose, the second neither. Whole lists are
// compared, so a row in the wrong place fails as well.
TEST_F(P2PDetailsTest, AgencyAndPurposeAddTheirRows)
{
    auto full = open("P2P20260002");
    ASSERT_TRUE(full->sbTableView);
    EXPECT_EQ(
        captions(*full, 0), (std::vector<std::string> { "产品名称", "理财类型", "合作伙伴", "担保机构", "产品介绍" }));
    EXPECT_EQ(captions(*full, 1), (std::vector<std::string> { "投资单位", "单笔限额" }));
    EXPECT_EQ(captions(*full, 2), (std::vector<std::string> { "购买时间", "计息时间", "还款日", "还款方式" }));
    EXPECT_EQ(captions(*full, 3), (std::vector<std::string> { "融资用途", "用户协议>", "购买规则" }));

    auto plain = open("P2P20260003");
    EXPECT_EQ(captions(*plain, 0), (std::vector<std::string> { "产品名称", "理财类型", "合作伙伴", "产品介绍" }));
    EXPECT_EQ(captions(*plain, 3), (std::vector<std::string> { "用户协议>", "购买规则" }));
}

TEST_F(P2PDetailsTest, OnlyTheAgreementRowOpensAPage)
{
    auto bus = std::make_shared<P2PBusDelegate>();
    // Set before the screen opens, so a message sent while it loads would be recorded too.
    UIApplication::sharedApplication()->setDelegate(bus);
    auto screen = open("P2P20260003");
    // Every row of the four sections is selected, and exactly one message is expected, so the
    // other rows must send nothing.
    for (long section = 0; section < 4; ++section)
        for (long row = 0; row < screen->tableViewNumberOfRowsInSection(*screen->sbTableView, section); ++row)
            screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(row, section));
    settle();
    EXPECT_EQ(bus->calls,
        (std::vector<std::string> {
            "TLFJRPodManager pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn: "
            "<object> \""
            + TLComUtilReqURL::wapDefaultUrl() + "/p2p_user_agreement.html\" \"用户协议\" null true" }));
}

TEST(TLFP2PXiangQingCell, RowsGrowWithTheLinesOfTheirValue)
{
    // An empty value gets the same 44 as a single character, so its row does not collapse; 40
    // digits give 54 and 85 digits 74.
    const std::pair<std::string, double> cases[] { { "短", 44 }, { "", 44 }, { std::string(40, '8'), 54 },
        { std::string(85, '8'), 74 } };
    for (const auto& [value, height] : cases)
        EXPECT_DOUBLE_EQ(TLFP2PXiangQingCell::getCellHeight(value), height) << value;

    auto made = std::make_shared<TLMP2PXiangQingModel>();
    auto& model = *made;
    // Only the amount is filled in. Section 1 row 0 then shows "100" with nothing after it, and
    // row 1, whose value is unset, shows "--".
    model.unitAmount = "100";
    EXPECT_EQ(TLFP2PXiangQingCell::rowContent(model, 1, 0).second, "100") << "a missing unit is left out";
    EXPECT_EQ(TLFP2PXiangQingCell::rowContent(model, 1, 1).second, "--");
}
