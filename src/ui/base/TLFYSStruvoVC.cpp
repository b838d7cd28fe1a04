#include "src/ui/base/TLFYSStruvoVC.h"

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(TLFYSStruvoVC)

namespace {

constexpr double rowHeight = 300;
constexpr double inset = 10;

double struvoScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIColor> randomColor()
{
    // The platform's sequence, so that a run of the app goes the same way each time it is repeated.
    auto component = [] { return static_cast<double>(PlatformRandom::random() % 256) / 255; };
    double red = component();
    double green = component();
    double blue = component();
    return UIColor::colorWithRed(red, green, blue, 1);
}

// The cell keeps its section's layout rule and applies it to its coloured views at every layout pass, as
// constraints would.
class TLFYSStruvoCell : public SBTableViewCell {
    TULO_OBJECT(TLFYSStruvoCell, SBTableViewCell)
public:
    long section { 0 };
    std::vector<Ref<UIView>> ruleViews;

    void layoutSubviews() override
    {
        SBTableViewCell::layoutSubviews();
        auto bounds = contentView()->bounds();
        double width = bounds.size.width;
        double height = bounds.size.height;
        if (section == 0 && ruleViews.size() == 1) {
            ruleViews[0]->setFrame(CGRectMake(inset, inset, width - 2 * inset, height - 2 * inset));
        } else if (section == 1 && ruleViews.size() == 1) {
            // 200 by 200 at low priority, never larger than the content view.
            double side = std::min({ 200.0, width, height });
            ruleViews[0]->setFrame(CGRectMake((width - side) / 2, (height - side) / 2, side, side));
        } else if (section == 2 && ruleViews.size() == 2) {
            double each = (width - 3 * inset) / 2;
            ruleViews[0]->setFrame(CGRectMake(inset, inset, each, height - 2 * inset));
            ruleViews[1]->setFrame(CGRectMake(2 * inset + each, inset, each, height - 2 * inset));
        }
    }
};

}

TULO_REGISTER_CLASS(TLFYSStruvoCell)

void TLFYSStruvoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFYSStruvoVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSStruvoVC::initVariable()
{
    aryData_ = {
        "view的上下左右四条边都距离cell的contentView 10，可以相对另一个view设置约束，也可以直接相对一个数值设置约束",
        "view的宽高固定为200并在cell中居中，宽高都不超过contentView，约束可以相对另一个view，也可以相对一个数值",
        "两个view上下边距都为10，左右等间距(10)且等宽排列",
    };
}

void TLFYSStruvoVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSStruvoVC::initNavView()
{
    createNavBarViewWithTitle("Struvo");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSStruvoVC>(), &TLFYSStruvoVC::btnClickBack });
}

void TLFYSStruvoVC::initMainViews()
{
    createOrUpdateDefaultTableView();
    auto bounds = view()->bounds();
    sbTableView->setFrame(CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64));
}

void TLFYSStruvoVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFYSStruvoVC::tlnDemo() { }

std::optional<long> TLFYSStruvoVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(aryData_.size());
}

long TLFYSStruvoVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFYSStruvoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

double TLFYSStruvoVC::headerTextHeight(long section) const
{
    if (section < 0 || section >= static_cast<long>(aryData_.size()))
        return 0;
    auto bounds = TextMetrics::boundingRectWithSize(aryData_[section],
        CGSizeMake(struvoScreenWidth() - 30, std::numeric_limits<double>::max()), NSStringDrawingUsesLineFragmentOrigin,
        { { NSFontAttributeName, Value(UIFont::systemFontOfSize(14)) } });
    return bounds.size.height;
}

Ref<UIView> TLFYSStruvoVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(aryData_.size()))
        return nullptr;
    double textHeight = headerTextHeight(section);
    auto header = TLBView::getWithFrame(CGRectMake(0, 0, struvoScreenWidth(), textHeight + 10));
    auto label = TLBLabel::getWithFrame(CGRectMake(15, 5, struvoScreenWidth() - 30, textHeight), aryData_[section],
        UIColor::blackColor(), UIFont::systemFontOfSize(14));
    label->numberOfLines = 0;
    header->addSubview(label);
    return header;
}

std::optional<CGFloat> TLFYSStruvoVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return headerTextHeight(section) + 10;
}

Ref<UITableViewCell> TLFYSStruvoVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<TLFYSStruvoCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->section = indexPath.section();
    int viewCount = indexPath.section() == 2 ? 2 : (indexPath.section() <= 1 ? 1 : 0);
    for (int i = 0; i < viewCount; ++i) {
        auto ruleView = TLBView::getWithFrame(CGRectZero);
        ruleView->setBackgroundColor(randomColor());
        cell->contentView()->addSubview(ruleView);
        cell->ruleViews.push_back(ruleView);
    }
    return cell;
}
