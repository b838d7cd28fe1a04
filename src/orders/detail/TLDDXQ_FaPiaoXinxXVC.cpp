/*
 * Shows a fixed three-row table under a navigation bar, with the controller itself as data source
 * and delegate. viewDidLoad builds the bar and then the table; after that the table drives the
 * rest by asking for counts, heights and cells. Row count, captions and the index check have to
 * agree on three.
 */
#include "src/orders/detail/TLDDXQ_FaPiaoXinxXVC.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLDDXQ_FaPiaoXinxXVC)

namespace {

// Each row is 55 points of grey followed by a 44-point white band.
constexpr double invoiceScreenRowHeight = 99;
constexpr const char* invoiceScreenCaptions[] = { "发票信息", "发票抬头", "发票内容" };

}

void TLDDXQ_FaPiaoXinxXVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initNecessaryViews();
    drawTableView();
}

void TLDDXQ_FaPiaoXinxXVC::initNecessaryViews()
{
    createNavBarViewWithTitle(std::string("发票信息"));
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<TLDDXQ_FaPiaoXinxXVC>(), &TLDDXQ_FaPiaoXinxXVC::btnClickBack });
}

void TLDDXQ_FaPiaoXinxXVC::drawTableView()
{
    auto size = UIScreen::mainScreen()->bounds().size;
    tabv_DDXQFPXX = std::make_shared<UITableView>();
    // 64 is taken off the height as well as used for the top, so the table ends at the screen's
    // bottom: 504 points high on a 568-point screen.
    tabv_DDXQFPXX->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain);
    auto protectedSelf = self<TLDDXQ_FaPiaoXinxXVC>();
    tabv_DDXQFPXX->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tabv_DDXQFPXX->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    tabv_DDXQFPXX->setBackgroundColor(OrderDetailLayout::rgb(242, 242, 242));
    tabv_DDXQFPXX->backgroundView = nullptr;
    tabv_DDXQFPXX->showsVerticalScrollIndicator = false;
    // Rows draw their own lines, so the table's separators are made invisible.
    tabv_DDXQFPXX->separatorColor = UIColor::clearColor();
    view()->addSubview(tabv_DDXQFPXX);
}

void TLDDXQ_FaPiaoXinxXVC::btnClickBack(UIControl&)
{
    // Popping can release the last outside reference to this screen, so it is held until the
    // method returns.
    auto protectedSelf = self<TLDDXQ_FaPiaoXinxXVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<long> TLDDXQ_FaPiaoXinxXVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLDDXQ_FaPiaoXinxXVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 3; }

std::optional<CGFloat> TLDDXQ_FaPiaoXinxXVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return invoiceScreenRowHeight;
}

Ref<UITableViewCell> TLDDXQ_FaPiaoXinxXVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // Built anew for each request and not dequeued, so the panel is never added on top of an
    // earlier row's panel.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLDDXQ_PeiSongFangShiVC");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;

    auto panel = std::make_shared<UIView>();
    panel->initWithFrame(CGRectMake(0, 0, width, invoiceScreenRowHeight));
    panel->setBackgroundColor(rgb(242, 242, 242));
    auto band = std::make_shared<UIView>();
    band->initWithFrame(CGRectMake(0, 55, width, 44));
    band->setBackgroundColor(UIColor::whiteColor());
    for (double y : { 0.0, 43.0 }) {
        auto line = hairLine(CGRectMake(0, y, width, 1));
        line->autoresizingMask = UIViewAutoresizingFlexibleBottomMargin;
        band->addSubview(line);
    }
    panel->addSubview(band);
    long row = indexPath.row();
    // A row outside 0 to 2 gets an empty caption instead of a read past the array.
    auto caption = row >= 0 && row < 3 ? invoiceScreenCaptions[row] : "";
    panel->addSubview(label(CGRectMake(14, 33, width, 13), caption, rgb(51, 51, 51), 13));
    cell->contentView()->addSubview(panel);
    return cell;
}

void TLDDXQ_FaPiaoXinxXVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}
