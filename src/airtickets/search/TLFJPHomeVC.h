#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/TLSegmentControlView.h"
#include "src/ui/controls/TLTimerScllorViewDispayView.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class CalendarDayModel;
class TLBButton;
class TLFJPAdListModel;
class TLFJPAdListRequest;
class TLFJPMainPageView;
class UIScrollView;

// The air-ticket module's entry: one-way and return forms on a two-page pager under trip tabs, the service's
// banner, the cabin picker and the search button. The last search is kept in the user default "lastSelectCity"
// and restored at the next start; the search goes to the flight list by class name. Main thread.
class TLFJPHomeVC : public SBViewController,
                    public TLSegmentControlViewDelegate,
                    public CustomPickerViewDelegate,
                    public TLTimerScllorViewDispayViewDelegate {
    TULO_OBJECT(TLFJPHomeVC, SBViewController)
public:
    static constexpr const char* lastSelectCityKey = "lastSelectCity";

    ~TLFJPHomeVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // "1" departure city, "2" arrival city, "3" the one-way day, "4" the return days, "5" the cabin picker.
    void subViewBtnClick(const std::string& number);
    void btnClick(int index) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;
    void tapPickerClose();
    void AdImagesClick(std::int32_t index) override;
    void closeScllorView() override { }
    void searchBtnClick(UIControl& sender);
    void btnClickBack(UIControl& sender);

    void readLastSelectCity();
    void saveLastSelectCity();
    void createHeadView();
    void createCenterView();
    void createAdSclorView();
    void changeViewForAd(bool hasAd);
    void changeDateShow();
    void exchangeCity();
    void req_AdList_URL();
    void cancelAllHttpRequest();
    // The cabin code of a cabin text; empty for "不限舱位" and unknown texts.
    static std::string cabinCode(const std::string& cangWei);
    // The texts handed to the flight list: 6 for one way, 7 for a return trip.
    Json searchParams() const;

    long long jumpType { 0 };
    std::string strLastViewPageName;
    long indexSelect { 0 };
    std::string strWflx { "单程" };
    std::string strPageName;
    std::string strStartCityName;
    std::string strStartCityId;
    std::string strEndCityName;
    std::string strEndCityId;
    Ref<CalendarDayModel> goDate;
    Ref<CalendarDayModel> backDate;
    std::string strSelectCangWei { "不限舱位" };
    std::vector<Ref<TLFJPAdListModel>> aryAd;
    Ref<TLSegmentControlView> segView;
    Ref<UIScrollView> scrvMain;
    Ref<TLFJPMainPageView> pageViewLeft;
    Ref<TLFJPMainPageView> pageViewRight;
    Ref<TLBButton> btnSearch;
    Ref<CustomPickerView> pickerV;
    Ref<TLFJPAdListRequest> requestAdList;
    Ref<TLTimerScllorViewDispayView> viewAd;

private:
    void pickCity(long end);
    void pickDate(bool twoDays);
    void openCabinPicker();
    void setPageName();
    void closePicker();
    bool _isBuildingTabs { false };
};
