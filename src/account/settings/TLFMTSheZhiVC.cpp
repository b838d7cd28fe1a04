/*
 * Shows a one-row table whose switch turns new-message pushes on or off. The push state, the
 * requests and the handling of a toggle live in the base class TLPushSwitchVC; this screen adds
 * the navigation bar and the table. Building the row creates the switch and stores it in
 * swtSheZhi, which is where the base class looks when a reply or a permission change has to move
 * it.
 */
#include "src/account/settings/TLFMTSheZhiVC.h"

#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLFMTSheZhiCell)
TULO_REGISTER_CLASS(TLFMTSheZhiVC)

void TLFMTSheZhiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    labBiaoTi = std::make_shared<UILabel>();
    labBiaoTi->initWithFrame(CGRectMake(15, 12, 150, 20));
    labBiaoTi->setFont(UIFont::systemFontOfSize(14));
    labBiaoTi->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    contentView()->addSubview(labBiaoTi);
}

void TLFMTSheZhiCell::setCellContent()
{
    // The title depends on the index path, so the path has to be set before this runs; without one
    // the label stays empty.
    if (indexPath() && indexPath()->row() == 0)
        labBiaoTi->setText("接收新消息通知");
}

void TLFMTSheZhiVC::viewDidLoad()
{
    // The base class registers its foreground observer and sends the status query here. No switch
    // exists until the row is built, and setSwitch does nothing while swtSheZhi is null.
    TLPushSwitchVC::viewDidLoad();
    createNavBarViewWithTitle(std::string("设置"));
    createNavLeftBtnWithItem(std::string(), { self<TLFMTSheZhiVC>(), &TLFMTSheZhiVC::btnClickBack });
    createTableViewWithStyle(UITableViewStyle::Plain);
}

void TLFMTSheZhiVC::viewWillAppear(bool animated)
{
    TLPushSwitchVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFMTSheZhiVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<UITableViewCell> TLFMTSheZhiVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLFMTSheZhiCell>(tableView.dequeueReusableCellWithIdentifier("TLFMTSheZhiCell"));
    // Null covers both an empty reuse pool and a pooled cell of another type.
    if (!cell) {
        cell = std::make_shared<TLFMTSheZhiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLFMTSheZhiCell");
    }
    double width = UIScreen::mainScreen()->bounds().size.width;
    // A new switch for the row, as the row is built; the rules keep the latest.
    swtSheZhi = makeSwitch(CGRectMake(width - 64, 5.5, 49, 33));
    cell->setAccessoryView(swtSheZhi);
    cell->setIndexPath(indexPath);
    cell->setCellContent();
    return cell;
}
