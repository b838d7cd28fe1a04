#pragma once

#include "src/ui/base/SBViewController.h"

#include <vector>

class TLCategaryScrollBar;
class TL_ZPH_DaoHangModel;
class TL_ZPH_DaoHangReq;

// "品牌精选", the brand-sale channel: its channels on a category bar, "大牌down" (the big brands) first, each tab a
// page of brand activities with live countdowns. Main thread.
class TL_ZPH_ViewController : public SBViewController {
    TULO_OBJECT(TL_ZPH_ViewController, SBViewController)
public:
    static constexpr const char* brandPath = "/mobile/promotion/videdoz/vipBrand.jsp";
    static constexpr const char* firstTabPath = "/mobile/activities/activitiesList.jsp";

    ~TL_ZPH_ViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void reqDaoHang_URL();
    void btnClickBack(UIControl&);

    Ref<TL_ZPH_DaoHangReq> reqDaoHang;
    std::vector<Ref<TL_ZPH_DaoHangModel>> maryDaoHang;
    Ref<TLCategaryScrollBar> categaryScrollBar;

private:
    void buildTabs(const TL_ZPH_DaoHangReq& channels);
};
