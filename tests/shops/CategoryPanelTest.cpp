/*
 * Shows the category panel in a real window, taps its texts and checks which choices reach the
 * delegate and which sections are open. The fixture owns the window, the panel and the listener,
 * and load() brings new data on screen before a test taps or counts rows.
 */
#include "src/shops/TLDPCategoryListView.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Choice {
    std::string goodsTypeId;
    std::string goodsTypeName;
    std::string bclTypeName;
    bool operator==(const Choice&) const = default;
};

class Listener final : public TLDPCategoryListViewDelegate {
public:
    void tldCategoryListView(
        TLDPCategoryListView&, const std::string& id, const std::string& name, const std::string& label) override
    {
        choices.push_back({ id, name, label });
    }
    std::vector<Choice> choices;
};

Json sampleCategories()
{
    return Json::parse(R"([
        {"goodsTypeId": "c1", "goodsTypeName": "手机", "goodsTypeList": [
            {"goodsTypeId": "c11", "goodsTypeName": "智能手机"}, {"goodsTypeId": "c12", "goodsTypeName": "老人机"}]},
        {"goodsTypeId": "c2", "goodsTypeName": "配件"},
        {"goodsTypeId": "c3", "goodsTypeName": "电脑", "goodsTypeList": [{"goodsTypeId": "c31", "goodsTypeName": "笔记本"}]}
    ])");
}

class CategoryPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        panel = std::make_shared<TLDPCategoryListView>();
        panel->initWithFrame(CGRectMake(50, 0, 270, 568));
        panel->delegate = listener;
        window->addSubview(panel);
    }
    // Hides the window so that it does not stay on screen for later tests.
    void TearDown() override { window->setHidden(true); }

    void load(const Json& categories)
    {
        // The array has to be set before the reload, and the layout must follow it so that the
        // rows exist when a test taps them.
        panel->setCategoryArray(categories);
        panel->tableView->reloadData();
        window->layoutIfNeeded();
    }

    Ref<UIWindow> window;
    Ref<TLDPCategoryListView> panel;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(CategoryPanelTest, ReportsEveryKindOfChoice)
{
    load(sampleCategories());
    // Four taps give three choices. "手机" has children, so it only opens its section, and the
    // layout after the tap makes "老人机" reachable. "配件" has none and reports itself. A child
    // reports its own name plus a label with its parent, "手机:老人机", and the entry for everything
    // reports id "0".
    for (auto text : { "全部分类", "配件", "手机", "老人机" }) {
        ASSERT_TRUE(UIDriver::tapText(window, text)) << text;
        window->layoutIfNeeded();
    }
    EXPECT_EQ(listener->choices,
        (std::vector<Choice> {
            { "0", "全部商品", "全部商品" }, { "c2", "配件", "配件" }, { "c12", "老人机", "手机:老人机" } }));
}

TEST_F(CategoryPanelTest, SectionsOpenIndependentlyAndANewArrayClosesThemAll)
{
    load(sampleCategories());
    for (auto text : { "手机", "电脑" }) {
        ASSERT_TRUE(UIDriver::tapText(window, text)) << text;
        window->layoutIfNeeded();
    }
    EXPECT_EQ(panel->openArray(), (std::vector<bool> { true, false, true }));
    EXPECT_EQ(panel->tableView->numberOfRowsInSection(0), 2);
    EXPECT_EQ(panel->tableView->numberOfRowsInSection(2), 1);

    // This is a newly parsed value, so equality of content, not identity, keeps the sections open.
    load(sampleCategories());
    EXPECT_EQ(panel->openArray(), (std::vector<bool> { true, false, true })) << "the same array changes nothing";

    Json other = sampleCategories();
    other.erase(2);
    load(other);
    // Section 0 closes although its own category is unchanged: any difference in the array resets
    // every section, and the list shrinks to two entries.
    EXPECT_EQ(panel->openArray(), (std::vector<bool> { false, false }));
    load(Json::array());
    EXPECT_TRUE(panel->openArray().empty());
    EXPECT_TRUE(UIDriver::findByText(window, "全部分类")) << "an empty panel still offers the whole shop";
}

}
