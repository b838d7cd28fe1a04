/*
 * Shows the outcome of a finished wallet action as one table row, an icon beside two texts, above
 * a footer of buttons that lead on. The kind, the title and the texts have to be set before the
 * page loads, directly or by name through the registration, because viewDidLoad reads the kind for
 * tracking and the table then draws from the texts. The row and its height are worked out
 * separately from the same two strings, so a change to one layout concerns the other. The ways out
 * go to the wallet home through TLMJinRongFManager or push the statements page.
 */
#include "src/finance/wallet/TLFWQDResultVC.h"

#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCWQDResultCell)
TULO_REGISTER_CLASS(TLFWQDResultVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strShowTitle), TULO_PROPERTY(strShowDesc),
    TULO_PROPERTY(strBankName),
    TULO_METHOD("setEnumSuccessType:",
        [](TLFWQDResultVC& screen, const Values& arguments) {
            // A call without arguments, or with one that holds no JSON, sets kind 0, the card
            // binding; 0 is also the fallback handed to integerOr.
            auto* kind = arguments.empty() ? nullptr : arguments[0].json();
            screen.setEnumSuccessType(kind ? JsonNumber::integerOr<long long>(*kind, 0) : 0);
            return Value();
        }),
    TULO_METHOD("setStrNavTitle:", [](TLFWQDResultVC& screen, const Values& arguments) {
        screen.setStrNavTitle(NamedSetters::firstText(arguments));
        return Value();
    }))

namespace {

// The icon starts at 25 and is 37 wide, so 77 leaves 15 points after it. The text width, screen
// less 92, is this 77 plus a right margin of 15: 228 points on a 320-point screen.
constexpr double textLeft = 77;

// The label of one result line, sized to its text on one line.
double oneLineHeight(const std::string& text, double top, double height, double fontSize)
{
    // This label only measures and is never added to a view. Its font size has to match the cell's
    // label for the same text, 15 for the title and 13 for the description.
    auto label = TLBLabel::getWithFrame(CGRect { textLeft, top, financeScreenWidth() - 92, height }, text,
        UIColor::blackColor(), UIFont::systemFontOfSize(fontSize));
    label->sizeToFit();
    return label->frame().size.height;
}

}

void TLCWQDResultCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth() - 92;
    imgvSmile = std::make_shared<TLBImageView>();
    imgvSmile->initWithFrame(CGRect { 25, 33, 37, 37 });
    imgvSmile->setImage(UIImage::imageNamed("pay_success"));
    labWelcome = TLBLabel::getWithFrame(
        CGRect { textLeft, 33, width, 16 }, "", ControlStyle::rgbColor(252, 171, 108), UIFont::systemFontOfSize(15));
    // Zero means no limit on lines, so a long title wraps within the width and setVcResult can
    // grow the label downwards.
    labWelcome->numberOfLines = 0;
    labDesc = TLBLabel::getWithFrame(
        CGRect { textLeft, 49, width, 14 }, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    labDesc->numberOfLines = 0;
    contentView()->addSubview(imgvSmile);
    contentView()->addSubview(labWelcome);
    contentView()->addSubview(labDesc);
}

// Fills the row from the page, with empty texts when there is none. The full width is set again
// before each sizeToFit, since that call shrinks the frame to the text and a later, longer text
// would otherwise wrap at the old width. The description is placed last because its top is the
// bottom of the sized title.
void TLCWQDResultCell::setVcResult(const Ref<TLFWQDResultVC>& result)
{
    vcResult = result;
    auto width = financeScreenWidth() - 92;
    labWelcome->setFrame(CGRect { textLeft, 33, width, 16 });
    labWelcome->setText(result ? result->strShowTitle : std::string());
    labWelcome->sizeToFit();
    labDesc->setFrame(CGRect { textLeft, CGRectGetMaxY(labWelcome->frame()), width, 14 });
    labDesc->setText(result ? result->strShowDesc : std::string());
    labDesc->sizeToFit();
}

double TLCWQDResultCell::getHeightWithContent(const Ref<TLFWQDResultVC>& result)
{
    // With a title 18 high and a description 16 high, the description is taken to start at 33 + 18
    // + 13 = 64 and the row is 64 + 16 + 33 = 113 high.
    auto title = oneLineHeight(result ? result->strShowTitle : std::string(), 33, 16, 15);
    auto descTop = 33 + title + 13;
    return descTop + oneLineHeight(result ? result->strShowDesc : std::string(), descTop, 14, 13) + 33;
}

TLFWQDResultVC::TLFWQDResultVC() { isSupportShouShiBack = false; }

// Kinds 1 and 2 bring their own title and replace one set earlier. Other kinds leave the title
// alone, so it has to come through setStrNavTitle.
void TLFWQDResultVC::setEnumSuccessType(long long type)
{
    enumSuccessType = type;
    if (type == 1)
        setStrNavTitle("存入成功");
    else if (type == 2)
        setStrNavTitle("取现成功");
}

void TLFWQDResultVC::setStrNavTitle(const std::string& title)
{
    strNavTitle = title;
    // Before viewDidLoad there is no bar yet; the stored title is then used when the bar is
    // created. Afterwards the bar is changed at once.
    if (superNavBarView)
        superNavBarView->setIdNavTitle(title);
}

void TLFWQDResultVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(strNavTitle);
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFWQDResultVC>(), &TLFWQDResultVC::btnClickBack });
    createOrUpdateDefaultTableView();
    // Tracking numbers the kinds differently: deposit 1 becomes 0, withdrawal 2 becomes 1, and
    // anything else becomes 2.
    long trackingType = enumSuccessType == 1 ? 0 : enumSuccessType == 2 ? 1 : 2;
    TLFWQDMaiMa::stateWQDMaiMaSubmitSuccessProp27(Json(prop27), trackingType, Json(strBankName));
}

void TLFWQDResultVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

std::optional<long> TLFWQDResultVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLFWQDResultVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFWQDResultVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The table has a single row, so a new cell is built on each request instead of reusing one.
    auto cell = std::make_shared<TLCWQDResultCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "WQDResultIden");
    cell->setIndexPath(indexPath);
    cell->isFirstCellFltX0 = false;
    cell->setVcResult(self<TLFWQDResultVC>());
    return cell;
}

std::optional<CGFloat> TLFWQDResultVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLCWQDResultCell::getHeightWithContent(self<TLFWQDResultVC>());
}

std::optional<CGFloat> TLFWQDResultVC::tableViewHeightForFooterInSection(UITableView&, long) { return 100; }

Ref<UIView> TLFWQDResultVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto width = financeScreenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, 100 });
    footer->setBackgroundColor(UIColor::clearColor());
    auto self = this->self<TLFWQDResultVC>();
    if (enumSuccessType == 1 || enumSuccessType == 2) {
        // Two buttons of 130 share the width with three equal gaps. At 320 points the gap is (320
        // - 260) / 3 = 20, which puts them at 20 and 170. The lone button of the other branch is
        // centred, at 95.
        auto gap = (width - 260) / 3;
        btnMingXi = TLBButton::getTypeB40WithFrame(
            CGRect { gap, 20, 130, 45 }, TLBControlAction { self, &TLFWQDResultVC::btnToWQDJYMX }, "查看交易明细");
        btnMyWQD = TLBButton::getTypeB40WithFrame(CGRect { 2 * gap + 130, 20, 130, 45 },
            TLBControlAction { self, &TLFWQDResultVC::btnToMyWQDVC }, "我的稳钱袋");
        footer->addSubview(btnMingXi);
    } else {
        // The table can ask for the footer again, so a statements button kept from a deposit or
        // withdrawal is dropped here once the kind has changed.
        if (btnMingXi)
            btnMingXi->removeFromSuperview();
        btnMingXi.reset();
        btnMyWQD = TLBButton::getTypeB40WithFrame(CGRect { (width - 130) / 2, 20, 130, 45 },
            TLBControlAction { self, &TLFWQDResultVC::btnToMyWQDVC }, "立即赚钱");
    }
    footer->addSubview(btnMyWQD);
    return footer;
}

void TLFWQDResultVC::btnClickBack(UIControl&)
{
    TLMJinRongFManager::pushToWenQianDaiHomePage(self<TLFWQDResultVC>(), "我的途洛:我的金融");
}

void TLFWQDResultVC::btnToMyWQDVC(UIControl&)
{
    TLFWQDMaiMa::actionWQDMaiMaTiedCardSuccessJump();
    TLMJinRongFManager::pushToWenQianDaiHomePage(self<TLFWQDResultVC>(), "");
}

void TLFWQDResultVC::btnToWQDJYMX(UIControl&)
{
    auto statements = financeScreen("TLFWQDAccountMingXiVC", {});
    if (!statements)
        return;
    // The flag is passed by selector name, so this file needs no header of the statements page,
    // and it is set before the push so that the page has it when it appears.
    statements->performSelector("setIsShowJY:", { Value(true) });
    if (auto nav = navigationController())
        nav->pushViewController(statements, true);
}
