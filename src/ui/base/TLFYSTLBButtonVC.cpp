#include "src/ui/base/TLFYSTLBButtonVC.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <functional>

TULO_REGISTER_CLASS(TLFYSTLBButtonVC)

namespace {

constexpr long rowCount = 8;

// The x of column `column` of a specimen row, and the columns' width, for the screen width; points.
double columnWidth() { return (UIScreen::mainScreen()->bounds().size.width - 25) / 4; }

double columnX(int column) { return 5 + column * (columnWidth() + 5); }

enum class Look { Normal, Highlighted, Disabled, Selected };

void applyLook(TLBButton& button, Look look)
{
    switch (look) {
    case Look::Normal:
        break;
    case Look::Highlighted:
        button.setHighlighted(true);
        break;
    case Look::Disabled:
        button.setEnabled(false);
        break;
    case Look::Selected:
        button.setSelected(true);
        break;
    }
}

using StyleFactory = std::function<Ref<TLBButton>(const CGRect&, const TLBControlAction&, const std::string&)>;

struct StyleRow {
    StyleFactory factory;
    const char* title;
    int buttonCount;
};

const StyleRow& styleRow(long row)
{
    static const StyleRow rows[] = {
        { {}, "", 4 },
        { [](auto& f, auto& a, auto& t) { return TLBButton::getTypeB10WithFrame(f, a, t); }, "TYPEB10", 3 },
        { [](auto& f, auto& a, auto& t) { return TLBButton::getTypeB20WithFrame(f, a, t); }, "TYPEB20", 3 },
        { [](auto& f, auto& a, auto& t) { return TLBButton::getTypeB21WithFrame(f, a, t); }, "TYPEB21", 3 },
        { [](auto& f, auto& a, auto& t) { return TLBButton::getTypeB30WithFrame(f, a, t); }, "TYPEB30", 4 },
        { [](auto& f, auto& a, auto& t) { return TLBButton::getTypeB31WithFrame(f, a, t); }, "TYPEB31", 4 },
        { [](auto& f, auto& a, auto& t) { return TLBButton::getTypeB40WithFrame(f, a, t); }, "TYPEB40", 3 },
        { [](auto& f, auto& a, auto& t) { return TLBButton::getTypeB41WithFrame(f, a, t); }, "TYPEB41", 4 },
    };
    return rows[row];
}

}

std::string TLFYSTLBButtonVC::samplePictureURL() { return TLComUtilReqURL::getDefaultUrl() + "/specimen/button.png"; }

void TLFYSTLBButtonVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFYSTLBButtonVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSTLBButtonVC::initVariable() { }

void TLFYSTLBButtonVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSTLBButtonVC::initNavView()
{
    createNavBarViewWithTitle("TLBButton");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSTLBButtonVC>(), &TLFYSTLBButtonVC::btnClickBack });
}

void TLFYSTLBButtonVC::initMainViews() { createOrUpdateDefaultTableView(); }

void TLFYSTLBButtonVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFYSTLBButtonVC::btnClick(UIControl& sender) { sender.setSelected(!sender.isSelected()); }

long TLFYSTLBButtonVC::tableViewNumberOfRowsInSection(UITableView&, long) { return rowCount; }

std::optional<CGFloat> TLFYSTLBButtonVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 66;
}

Ref<UITableViewCell> TLFYSTLBButtonVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto identifier = std::to_string(indexPath.row()) + "-" + std::to_string(indexPath.section());
    if (auto cell = tableView.dequeueReusableCellWithIdentifier(identifier))
        return cell;

    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::yellowColor());
    if (indexPath.row() < 0 || indexPath.row() >= rowCount)
        return cell;

    TLBControlAction action { self<TLFYSTLBButtonVC>(), &TLFYSTLBButtonVC::btnClick };
    const auto& row = styleRow(indexPath.row());
    static const Look looks[] = { Look::Normal, Look::Highlighted, Look::Disabled, Look::Selected };
    static const char* plainTitles[] = { "TLBButton正常", "TLBButton按下", "TLBButton失效", "TLBButton选中" };
    for (int column = 0; column < row.buttonCount; ++column) {
        auto frame = CGRectMake(columnX(column), 5, columnWidth(), 40);
        Ref<TLBButton> button;
        if (!row.factory) {
            button = TLBButton::getWithFrame(frame, action);
            button->isSetBgImg = true;
            button->setNorBgImg(nullptr, "", UIColor::redColor(), UIFont::systemFontOfSize(10));
            button->setImageURL(samplePictureURL());
            button->setTitle(plainTitles[column], UIControlState::Normal);
        } else {
            button = row.factory(frame, action, row.title);
            applyLook(*button, looks[column]);
        }
        cell->contentView()->addSubview(button);
    }
    return cell;
}
