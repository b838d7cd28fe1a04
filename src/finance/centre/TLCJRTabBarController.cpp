/*
 * Runs a five-tab centre with its own bar of buttons in place of the system tab bar. viewDidLoad
 * builds the bar, one navigation stack per tab and then the buttons. Taps, selectVC and calls by
 * registered name all meet in setSelectedVCWithIndex, which updates the buttons, the page names,
 * the visible stack and the statistics in that order. A tab's index links its table row, its
 * button tag, its stack and its statistics case, so reordering tabs means changing all of them.
 */
#include "src/finance/centre/TLCJRTabBarController.h"

#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLMJinRongMaiMa.h"
#include "src/analytics/tables/TLMQHMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRHomeBaseVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

// What one tab needs: the class name its page is created from, its two icon names and the page
// name kept for statistics.
struct CentreTab {
    const char* page;
    const char* icon;
    const char* iconSelected;
    const char* pageName;
};

// The position in this table is the tab index. stateJinRongMaiMaWithIndex and mineIndex rely on
// the same order.
constexpr std::array<CentreTab, TLCJRTabBarController::tabCount> centreTabs { {
    { "TLFJRJingXuanVC", "JR_Index_Menu_Jing", "JR_Index_Menu_Jing_Choose", "途洛金融:首页" },
    { "TLFJRLiCaiVC", "JR_Index_Menu_Licai", "JR_Index_Menu_Licai_Choose", "途洛金融:理财列表页" },
    { "TLFQHHomeVC", "JR_Index_Menu_Qianhe", "JR_Index_Menu_Qianhe_Choose", "途洛金融:千合:首页" },
    { "TLFOneWListVC", "JR_Finance_Index_Menu_duobao", "JR_Finance_Index_Menu_duobao_choose", "途洛金融:众筹:首页" },
    { "TLFJRMineVC", "JR_Index_Menu_Wode", "JR_Index_Menu_Wode_Choose", "途洛金融:我的金融" },
} };

long centreIndex(const Values& arguments)
{
    auto value = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
    return static_cast<long>(JsonDescription::intValue(value));
}

std::string centreText(const Values& arguments, size_t index)
{
    // A missing argument or one that is not a string becomes an empty text.
    auto value = index < arguments.size() ? arguments[index].jsonOr(Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

// A tab page whose screen is not in the program: a plain finance page, whose back does what the tab's own page
// does (the featured tab leaves the centre, the others return to the featured tab).
class TLFJRCentreTabPage final : public TLFJRHomeBaseVC {
    TULO_OBJECT(TLFJRCentreTabPage, TLFJRHomeBaseVC)
public:
    void btnClickBack(UIControl& sender) override
    {
        if (tabIndex != 0)
            return popToLastVC("");
        // The stack to pop is the one holding the whole centre, not the page's own. If there is no
        // centre or it has no such stack, the base page's back is used.
        auto centre = tabBarController();
        auto holder = centre ? centre->navigationController() : nullptr;
        if (holder)
            holder->popToRootViewControllerAnimated(true);
        else
            TLFJRHomeBaseVC::btnClickBack(sender);
    }

    long tabIndex { 0 };
};

TULO_REGISTER_CLASS(TLFJRCentreTabPage)

TULO_REGISTER_CLASS(
    TLCJRTabBarItem, TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLCJRTabBarItem& item, const Values&) {
        item.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

TULO_REGISTER_CLASS(TLCJRTabBarController, TULO_PROPERTY(isFromSY), TULO_PROPERTY(prop27), TULO_PROPERTY(strPageName),
    TULO_METHOD("selectVC:pro27:",
        [](TLCJRTabBarController& centre, const Values& arguments) {
            centre.selectVC(centreIndex(arguments), centreText(arguments, 1));
            return Value();
        }),
    TULO_METHOD("setSelectedVCWithIndex:",
        [](TLCJRTabBarController& centre, const Values& arguments) {
            centre.setSelectedVCWithIndex(centreIndex(arguments));
            return Value();
        }),
    TULO_METHOD("setIsHiddenTabBar:",
        [](TLCJRTabBarController& centre, const Values& arguments) {
            // A call without an argument shows the bar.
            centre.setIsHiddenTabBar(!arguments.empty() && arguments[0].isYes());
            return Value();
        }),
    TULO_METHOD(
        "isShowTabBar", [](TLCJRTabBarController& centre, const Values&) { return Value(centre.isShowTabBar()); }))

// MARK: - The bar item

void TLCJRTabBarItem::initWithFrame(const CGRect& frame, const Ref<UIImage>& icon, const Ref<UIImage>& iconSelected,
    long index, const Ref<TLCJRTabBarController>& target)
{
    UIButton::initWithFrame(frame);
    setImage(icon, UIControlState::Normal);
    setImage(iconSelected, UIControlState::Selected);
    // The tag carries the tab index, which itemAtIndex and the click handler read back by
    // subtracting the base.
    tag = itemTagBase + index;
    // The reference back is weak, as the centre already owns the button through viewBG and a
    // strong one would form a cycle.
    vcSuper = target;
    addTarget(self<TLCJRTabBarItem>(), &TLCJRTabBarItem::btnSelectedClick, UIControlEvents::TouchUpInside);
}

void TLCJRTabBarItem::btnSelectedClick(UIControl&)
{
    // Tapping the current tab does nothing, so it is not counted again as a page visit.
    if (isSelected())
        return;
    auto centre = vcSuper.lock();
    // Only a tap asks for login; setSelectedVCWithIndex itself does not check it. The button
    // passes itself to the login tool and stays unselected, so that the click can be repeated
    // afterwards.
    if (tag == itemTagBase + TLCJRTabBarController::mineIndex && !financeUserLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(
            centre ? centre->navigationController() : nullptr, self<TLCJRTabBarItem>(), Json(), nullptr);
        return;
    }
    setSelected(true);
    if (centre)
        centre->setSelectedVCWithIndex(tag - itemTagBase);
}

// Repeats the tap that led to the login. The login state is checked again, and if the user is now
// logged in the tab opens.
void TLCJRTabBarItem::tldOp_loginSuccessAndWillDismiss() { btnSelectedClick(*this); }

// MARK: - The centre

void TLCJRTabBarController::viewDidLoad()
{
    UITabBarController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    // The system bar stays hidden for good; viewBG takes its place at the bottom of the screen.
    tabBar()->setHidden(true);

    auto screen = UIScreen::mainScreen()->bounds().size;
    viewBG = std::make_shared<UIView>();
    viewBG->initWithFrame(CGRectMake(0, screen.height - barHeight, screen.width, barHeight));
    viewBG->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRectMake(0, 0, screen.width, 0.5));
    viewLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    viewBG->addSubview(viewLine);
    view()->addSubview(viewBG);

    std::vector<Ref<UIViewController>> stacks;
    std::vector<Ref<UIImage>> icons;
    std::vector<Ref<UIImage>> iconsSelected;
    for (size_t index = 0; index < centreTabs.size(); ++index) {
        auto& tab = centreTabs[index];
        // The result is null both when no class is registered under the name and when the created
        // object is not a view controller. Either way a plain page fills the slot, so the later
        // tabs keep their indexes.
        auto page = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(tab.page));
        if (!page) {
            auto plain = std::make_shared<TLFJRCentreTabPage>();
            plain->tabIndex = static_cast<long>(index);
            page = plain;
        }
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(page);
        stacks.push_back(navigation);
        icons.push_back(UIImage::imageNamed(tab.icon));
        iconsSelected.push_back(UIImage::imageNamed(tab.iconSelected));
    }
    setViewControllers(stacks, true);
    // Comes last because it needs viewBG and marks the button that matches selectedIndex.
    setIconArray(icons, iconsSelected);
}

void TLCJRTabBarController::viewWillAppear(bool animated)
{
    UITabBarController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLCJRTabBarController::selectVC(long index, const std::string& pro27)
{
    // Asking for the view loads it, which creates the stacks and buttons that the selection below
    // works on.
    view();
    setSelectedVCWithIndex(index);
    // Has to follow the selection, which overwrites prop27 with the former page name.
    prop27 = pro27;
}

void TLCJRTabBarController::setSelectedVCWithIndex(long index)
{
    // The old button is cleared before the new one is set. When the index is already the current
    // one, the reverse order would leave its button unselected.
    if (auto leaving = itemAtIndex(selectedIndex()))
        leaving->setSelected(false);
    if (auto item = itemAtIndex(index); item && !item->isSelected())
        item->setSelected(true);
    // Saves the page being left before strPageName changes. Going from tab 0 to tab 1 leaves
    // prop27 as "途洛金融:首页" and strPageName as "途洛金融:理财列表页".
    prop27 = strPageName;
    if (index >= 0 && index < tabCount)
        strPageName = centreTabs[static_cast<size_t>(index)].pageName;
    // An index outside the table keeps the old page name and sends no statistics, but it is still
    // passed on here.
    setSelectedIndex(index);
    stateJinRongMaiMaWithIndex(index);
}

void TLCJRTabBarController::setIsHiddenTabBar(bool hidden)
{
    // Hidden whatever the argument says, so that showing the bar never brings back the system one.
    // Before the view is loaded there is no viewBG, and the request has no effect.
    tabBar()->setHidden(true);
    if (viewBG)
        viewBG->setHidden(hidden);
}

bool TLCJRTabBarController::isShowTabBar() const { return viewBG && !viewBG->isHidden(); }

void TLCJRTabBarController::setIconArray(
    const std::vector<Ref<UIImage>>& iconArray, const std::vector<Ref<UIImage>>& iconSelectedArray)
{
    if (iconArray.empty() || !viewBG)
        return;
    // Loops over a copy, because removing a button changes the subview list. The type check keeps
    // the divider line in place.
    for (auto& subview : std::vector<Ref<UIView>>(viewBG->subviews()))
        if (std::dynamic_pointer_cast<TLCJRTabBarItem>(subview))
            subview->removeFromSuperview();
    // At width 320 five icons get 64 points each, so the button of tab 2 starts at 128.
    auto width = UIScreen::mainScreen()->bounds().size.width / static_cast<double>(iconArray.size());
    for (size_t index = 0; index < iconArray.size(); ++index) {
        auto item = std::make_shared<TLCJRTabBarItem>();
        // A selected list shorter than the first gives a null image for the missing icons instead
        // of reading past the end.
        item->initWithFrame(CGRectMake(width * static_cast<double>(index), 1, width, barHeight),
            jrGetObjectWithIndex(index, iconArray), jrGetObjectWithIndex(index, iconSelectedArray),
            static_cast<long>(index), self<TLCJRTabBarController>());
        if (static_cast<long>(index) == selectedIndex())
            item->setSelected(true);
        viewBG->addSubview(item);
    }
}

Ref<UIImage> TLCJRTabBarController::jrGetObjectWithIndex(size_t index, const std::vector<Ref<UIImage>>& array)
{
    return index < array.size() ? array[index] : nullptr;
}

void TLCJRTabBarController::stateJinRongMaiMaWithIndex(long index)
{
    // Reads prop27 as the page the user came from, so the caller has to update it first. An index
    // without a case sends nothing.
    switch (index) {
    case 0:
        return TLMJinRongMaiMa::stateJinRongHomeProp27(Json(prop27), isFromSY);
    case 1:
        return TLMJinRongMaiMa::stateJinRongLiCaiProp27(Json(prop27));
    case 2:
        return TLMQHMaiMa::stateQianHeShouYeProp27(Json(prop27), isFromSY);
    case 3:
        return TLMJinRongMaiMa::stateJROneWinningMainViewName(Json("duro"), Json(prop27));
    case 4:
        return TLMJinRongMaiMa::stateMyJinRongPageMaiMa(Json(prop27));
    default:
        return;
    }
}

Ref<TLCJRTabBarItem> TLCJRTabBarController::itemAtIndex(long index) const
{
    // No bar yet means no button, and callers treat null as nothing to mark.
    if (!viewBG)
        return nullptr;
    // viewBG also holds the divider, so the type is checked before the tag.
    for (auto& subview : viewBG->subviews())
        if (auto item = std::dynamic_pointer_cast<TLCJRTabBarItem>(subview))
            if (item->tag == TLCJRTabBarItem::itemTagBase + index)
                return item;
    return nullptr;
}
