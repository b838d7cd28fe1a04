/*
 * Lists the stores it is given and saves the one tapped. initView supplies the list and the screen
 * to return to, before or after the view has loaded. A transparent button over each row carries
 * the row number in its tag, which leads the tap back to a record in storeList. The screen closes
 * only after the server has accepted the save; after a failure it stays open for another tap.
 */
#include "src/checkout/stores/TLMenDianLieBiaoVC.h"

#include "src/checkout/stores/TLFSaveTuloStoreAddress.h"
#include "src/checkout/stores/TLStoreRecord.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLMenDianLieBiaoVC)

namespace {

// Tags by which the mark and the name are found again in a reused cell.
constexpr long long chooserMarkTag = 401;
constexpr long long chooserNameTag = 402;
constexpr double chooserRowHeight = 45;

}

// Stops a save request still running when the chooser goes away.
TLMenDianLieBiaoVC::~TLMenDianLieBiaoVC()
{
    if (reqSave)
        reqSave->cancelRequest();
}

void TLMenDianLieBiaoVC::initView(const std::optional<Json>& list, const Ref<UIViewController>& controller)
{
    // A list that is given but is not a JSON array empties the chooser, while no list at all
    // leaves the rows as they are.
    if (list)
        storeList = list->is_array() ? *list : Json::array();
    if (controller)
        contoller = controller;
    // Before viewDidLoad there is no table yet, and the stored list is read when the table first
    // loads; later calls have to refresh it here.
    if (tableView)
        tableView->reloadData();
}

void TLMenDianLieBiaoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("门店列表");
    createNavLeftBtnWithItem(std::string(), { self<TLMenDianLieBiaoVC>(), &TLMenDianLieBiaoVC::backTapped });
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(screenFrameBelowBar(), UITableViewStyle::Plain);
    tableView->setBackgroundColor(UIColor::whiteColor());
    // Taps are taken by the button in each row, so the table's own selection is switched off.
    tableView->allowsSelection = false;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLMenDianLieBiaoVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLMenDianLieBiaoVC>()));
    view()->addSubview(tableView);
}

void TLMenDianLieBiaoVC::backTapped(UIControl&)
{
    auto protectedSelf = self<TLMenDianLieBiaoVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLMenDianLieBiaoVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(storeList.size());
}

std::optional<CGFloat> TLMenDianLieBiaoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return chooserRowHeight;
}

Ref<UITableViewCell> TLMenDianLieBiaoVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    static const std::string identifier = "TLMenDianLieBiaoCell";
    auto width = DeviceProfile::shared().screenWidth;
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        auto mark = std::make_shared<UIImageView>();
        // Centres the 22-point mark in the row: (45 - 22) / 2 puts it at 11.5.
        mark->initWithFrame(CGRectMake(15, (chooserRowHeight - 22) / 2, 22, 22));
        mark->tag = chooserMarkTag;
        cell->contentView()->addSubview(mark);
        auto name = std::make_shared<UILabel>();
        // Starts 10 points after the mark, at 15 + 22 + 10 = 47, and stops 15 short of the right
        // edge: on a 320-point screen it is 258 wide and ends at 305.
        name->initWithFrame(CGRectMake(47, 0, width - 62, chooserRowHeight));
        name->tag = chooserNameTag;
        name->setFont(UIFont::systemFontOfSize(15));
        cell->contentView()->addSubview(name);
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(0, 0, width, chooserRowHeight));
        button->setBackgroundColor(UIColor::clearColor());
        // Keeps two rows from being pressed at the same time, which would start two saves.
        button->exclusiveTouch = true;
        button->addTarget(
            self<TLMenDianLieBiaoVC>(), &TLMenDianLieBiaoVC::xuanZeMenDianDiZiBtn, UIControlEvents::TouchUpInside);
        // The button's tag carries the row, so it is found as the last part of the content instead.
        cell->contentView()->addSubview(button);
    }
    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the list gives a null record, and so an unselected mark, instead of indexing
    // past the end.
    const Json& record = row < storeList.size() ? storeList[row] : Json();
    auto& parts = cell->contentView()->subviews();
    // Every row is filled afresh, so a reused cell never shows another row's store.
    dynamicCast<UIImageView>(cell->contentView()->viewWithTag(chooserMarkTag))
        ->setImage(UIImage::imageNamed(
            JsonField::plainDescription(record, "isSelected") == "Y" ? "red_round" : "white_round"));
    dynamicCast<UILabel>(cell->contentView()->viewWithTag(chooserNameTag))
        ->setText(JsonField::plainDescription(record, "storeName"));
    // Set on every fill, because a reused cell may have served another row before.
    parts.back()->tag = static_cast<long long>(row);
    return cell;
}

void TLMenDianLieBiaoVC::xuanZeMenDianDiZiBtn(UIControl& sender)
{
    // The list can have been replaced by a shorter one since the button got its tag, so the row is
    // checked again before use.
    if (sender.tag < 0 || static_cast<size_t>(sender.tag) >= storeList.size())
        return;
    // A copy, so the name stored after the save belongs to the tapped store even if initView
    // changes the list in the meantime.
    Json store = storeList[static_cast<size_t>(sender.tag)];
    // A second tap replaces the first: the earlier request is cancelled, so its answer should not
    // close the screen for the wrong store.
    if (reqSave)
        reqSave->cancelRequest();
    reqSave = std::make_shared<TLFSaveTuloStoreAddress>();
    Json params = Json::object();
    // The id is passed on with the JSON type it came with, number or string; a record without one
    // sends an empty string.
    params["storeId"] = store.is_object() && store.contains("storeId") ? store["storeId"] : Json("");
    // The chooser owns the request, so the callback holds it weakly to avoid a cycle, and an
    // answer after the chooser is gone does nothing.
    WeakRef<TLMenDianLieBiaoVC> weakSelf = self<TLMenDianLieBiaoVC>();
    reqSave->reqWithViewParamsUrl(
        // The chooser is in front while its save runs: the indicator and a failure go on it, not on its opener.
        view(), params, std::string(),
        [weakSelf, store](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->saved(store);
        },
        [](TLBaseDataRequest&) {});
}

void TLMenDianLieBiaoVC::saved(const Json& store)
{
    // Leaving the stack may release the last other reference to the chooser while this method is
    // still running.
    auto protectedSelf = self<TLMenDianLieBiaoVC>();
    reqSave = nullptr;
    // Written only here, after the server's success, so a failed save leaves the previous name in
    // place.
    TLBTool::setNSUserDefaultsValue(JsonField::plainDescription(store, "storeName"), "storeName");
    auto navigation = navigationController();
    auto opener = contoller.lock();
    // Returning to a given opener also removes any screens between it and the chooser. If the
    // opener is gone or was never given, only the chooser itself is popped.
    if (navigation && opener)
        navigation->popToViewController(opener, true);
    else if (navigation)
        navigation->popViewControllerAnimated(true);
}
