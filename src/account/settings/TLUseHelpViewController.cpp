/*
 * Lists help topics in titled sections and opens a Detail page for the tapped one. Counts,
 * headers, cells and taps all read the same fixed table from useHelpSections, so a section or
 * topic added there appears without other changes to this list. The topic's text is also the key
 * with which HelpTopics finds the page's body.
 */
#include "src/account/settings/TLUseHelpViewController.h"

#include "src/account/settings/Detail.h"
#include "src/account/settings/HelpTopics.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLUseHelpViewController)

namespace {

// A header and the rows beneath it; the order of the topics is the order of the rows.
struct UseHelpSection {
    const char* title;
    std::vector<const char*> topics;
};

const std::vector<UseHelpSection>& useHelpSections()
{
    // Built on the first call and shared from then on, so the returned reference and the title
    // pointers stay valid.
    static const std::vector<UseHelpSection> sections { { "安全支付", { "货到付款", "邮局汇款" } },
        { "配送流程", { "配送范围及时间", "商品签收" } }, { "售后服务", { "退换货说明" } } };
    return sections;
}

}

void TLUseHelpViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    createNavBarViewWithTitle(std::string("使用帮助"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLUseHelpViewController>(), &TLUseHelpViewController::btnClickBack });
    createTableViewWithStyle(UITableViewStyle::Grouped);
}

void TLUseHelpViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<long> TLUseHelpViewController::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(useHelpSections().size());
}

long TLUseHelpViewController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The sections have 2, 2 and 1 rows. `at` throws for an index outside the table, so the
    // section must come from the count given above.
    return static_cast<long>(useHelpSections().at(static_cast<size_t>(section)).topics.size());
}

Ref<UIView> TLUseHelpViewController::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, 48));
    auto label = std::make_shared<UILabel>();
    // The label ends at y 39, which leaves 9 points above the first row in a header 48 points
    // high. That height is also returned by tableViewHeightForHeaderInSection, so the two must
    // change together.
    label->initWithFrame(CGRectMake(10, 24, 200, 15));
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1));
    label->setText(useHelpSections().at(static_cast<size_t>(section)).title);
    header->addSubview(label);
    return header;
}

Ref<UITableViewCell> TLUseHelpViewController::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "useHelp");
    cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
    cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    cell->textLabel()->setText(
        useHelpSections().at(static_cast<size_t>(indexPath.section())).topics.at(static_cast<size_t>(indexPath.row())));
    return cell;
}

void TLUseHelpViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Section 1, row 0 gives "配送范围及时间". This is copied into a string because it serves both as the
    // page's title and as the lookup key; a new topic needs a body in HelpTopics under exactly the
    // same text.
    std::string topic = useHelpSections()
                            .at(static_cast<size_t>(indexPath.section()))
                            .topics.at(static_cast<size_t>(indexPath.row()));
    auto page = std::make_shared<Detail>();
    // Both texts are set before the push, so the page has them when its view loads.
    page->title = topic;
    page->myTitle = HelpTopics::bodyOf(topic);
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
}
