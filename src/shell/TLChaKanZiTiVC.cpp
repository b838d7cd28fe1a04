/*
 * Lists the installed fonts in a table and shows a larger sample of the one tapped. The list
 * screen gathers the names once, when its view loads, and its table callbacks then look them up by
 * row. A tap creates the sample screen, gives it the font name and pushes it; the name must be set
 * before the push, because the sample screen reads it while its view loads.
 */
#include "src/shell/TLChaKanZiTiVC.h"

#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLChaKanZiTiVC)
TULO_REGISTER_CLASS(TLChaKanZiTi_ShowVC, TULO_PROPERTY(fontName))

namespace {

constexpr const char* fontSampleChinese = "途洛商城字体样例：天地玄黄宇宙洪荒";

void popFontScreen(UIViewController& screen)
{
    // A screen outside a navigation controller has nothing to pop, so the tap is ignored.
    if (auto navigation = screen.navigationController())
        navigation->popViewControllerAnimated(true);
}

}

void TLChaKanZiTiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("查看字体");
    createNavLeftBtnWithItem(std::string(), { self<TLChaKanZiTiVC>(), &TLChaKanZiTiVC::back });
    // Emptied first so that loading the view again does not list each font twice.
    fontMArray.clear();
    for (auto& family : UIFont::familyNames()) {
        for (auto& name : UIFont::fontNamesForFamilyName(family))
            fontMArray.push_back(name);
    }
    // Created after the names are gathered, so the first row count is already complete.
    createTableViewWithFrame(screenFrameBelowBar(), UITableViewStyle::Plain);
    if (sbTableView)
        sbTableView->setBackgroundColor(UIColor::clearColor());
}

void TLChaKanZiTiVC::back(UIControl&) { popFontScreen(*this); }

long TLChaKanZiTiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(fontMArray.size()); }

Ref<UITableViewCell> TLChaKanZiTiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "TLChaKanZiTiCell";
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        // Style and arrow are set once per cell; text and font are set below on every pass, since
        // a reused cell still carries those of its previous row.
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    }
    auto row = static_cast<size_t>(indexPath.row());
    auto name = row < fontMArray.size() ? fontMArray[row] : std::string();
    cell->textLabel()->setText(name);
    if (auto font = UIFont::fontWithName(name, 20))
        cell->textLabel()->setFont(font);
    return cell;
}

void TLChaKanZiTiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The cast turns a negative row into a huge number, so the single upper bound check below
    // rejects it too.
    auto row = static_cast<size_t>(indexPath.row());
    auto navigation = navigationController();
    if (row >= fontMArray.size() || !navigation)
        return;
    auto sample = std::make_shared<TLChaKanZiTi_ShowVC>();
    sample->setFontName(fontMArray[row]);
    navigation->pushViewController(sample, true);
}

void TLChaKanZiTi_ShowVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("查看字体");
    createNavLeftBtnWithItem(std::string(), { self<TLChaKanZiTi_ShowVC>(), &TLChaKanZiTi_ShowVC::back });
    auto frame = screenFrameBelowBar();
    // Leaves 50 points free at the bottom: a 600 point area gives a 550 point label.
    frame.size.height -= 50;
    sampleLabel = std::make_shared<UILabel>();
    sampleLabel->initWithFrame(frame);
    // Zero means no line limit, so a long font name or sample can wrap.
    sampleLabel->numberOfLines = 0;
    if (auto font = UIFont::fontWithName(fontName, 30))
        sampleLabel->setFont(font);
    sampleLabel->setText(
        fontName + "\r " + fontSampleChinese + "\r " + "0123456789" + "\r " + "abcdefghijklmnopqrstuvwxyz");
    view()->addSubview(sampleLabel);
}

void TLChaKanZiTi_ShowVC::back(UIControl&) { popFontScreen(*this); }
