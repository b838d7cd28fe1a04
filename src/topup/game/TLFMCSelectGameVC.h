#pragma once

#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"
#include "src/topup/game/TLRMCGameListRequest.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/NSIndexPath.h"

#include <functional>
#include <string>
#include <vector>

class UIControl;

// What the area and server pickers report: the picked area and its server (nil for an area without servers).
class TLDMCGameAreaServerDelegate {
public:
    virtual ~TLDMCGameAreaServerDelegate() = default;
    virtual void tldRSelectGameArea(const Ref<TLFPhoneGameChargeYunYingFenQuModel>& area,
        const Ref<TLFPhoneGameChargeYunYingFenQuServerModel>& server)
        = 0;
};

// What every picker of the game tab shares: a back button that pops it, no tab bar, one plain list of 44-point
// rows with light-grey separators below the navigation bar.
class TLFMCGamePickerVC : public SBViewController {
    TULO_OBJECT(TLFMCGamePickerVC, SBViewController)
public:
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

protected:
    void createPickerBar(const std::string& title);
    void createPickerList();
    Ref<UITableViewCell> pickerCell(UITableView& table, const char* identifier, const std::string& text);
    void popPicker();
};

// "选择游戏": the game catalogue as an indexed list, fetched afresh at every opening; a tap hands the game to the
// block and closes the picker.
class TLFMCSelectGameVC final : public TLFMCGamePickerVC {
    TULO_OBJECT(TLFMCSelectGameVC, TLFMCGamePickerVC)
public:
    void viewDidLoad() override;
    void req_URL_GameList();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, long section) override;
    std::optional<std::vector<std::string>> sectionIndexTitlesForTableView(UITableView&) override;
    std::optional<long> tableViewSectionForSectionIndexTitle(UITableView&, const std::string&, long index) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::function<void(const Ref<TLMMCGameModel>&)> blockSelectGame;
    Ref<TLRMCGameListRequest> reqGmaeList;
    std::vector<Ref<TLMMCGameListKeyModel>> aryAllGame;
    std::vector<std::string> arySectionTitles;
};

// The one-list picker of a platform (kind 0, "选择平台"), an account type (1, "选择账号类型") or an account owner
// (2, "选择账号归属") from lists the game tab holds.
class TLFMCSelectGameContentVC final : public TLFMCGamePickerVC {
    TULO_OBJECT(TLFMCSelectGameContentVC, TLFMCGamePickerVC)
public:
    void viewDidLoad() override;

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(aryContent.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    long long enumContentType { 0 };
    std::vector<Ref<SBModel>> aryContent;
    std::function<void(const Ref<TLFPhoneGamePlatformItemModel>&)> blockSelectPlatform;
    std::function<void(const Ref<TLFPhoneGameChargeYunYingLeiXingModel>&)> blockSelectAccountType;
    std::function<void(const Ref<TLFPhoneGameChargeYunYingGuiShuModel>&)> blockSelectAccountOwner;
};

// "选择游戏区服": the areas; an area with servers leads on to the server picker, one without is reported at once.
class TLFMCGameAreaVC final : public TLFMCGamePickerVC {
    TULO_OBJECT(TLFMCGameAreaVC, TLFMCGamePickerVC)
public:
    void viewDidLoad() override;

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(aryGameArea.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::weak_ptr<TLDMCGameAreaServerDelegate> delegate;
    std::vector<Ref<TLFPhoneGameChargeYunYingFenQuModel>> aryGameArea;
};

// The servers of one area; a pick is reported and both pickers close back to the top-up screen.
class TLFMCGameServerVC final : public TLFMCGamePickerVC {
    TULO_OBJECT(TLFMCGameServerVC, TLFMCGamePickerVC)
public:
    void viewDidLoad() override;

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(aryGameServer.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    // Held weakly: the game tab may go while the picker is still on the stack.
    std::weak_ptr<TLDMCGameAreaServerDelegate> delegate;
    std::vector<Ref<TLFPhoneGameChargeYunYingFenQuServerModel>> aryGameServer;
    Ref<TLFPhoneGameChargeYunYingFenQuModel> modelArea;
};
