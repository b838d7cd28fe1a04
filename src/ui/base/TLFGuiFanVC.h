#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <functional>
#include <string>

class TLBaseDataRequest;
class TLRHelpCenter;
class UITapGestureRecognizer;

// The naming pattern of delegate methods: required ones start with tldRe, optional ones with tldOp_.
class TLDDemoDelegate {
public:
    virtual ~TLDDemoDelegate() = default;
    virtual void tldReDemo() = 0;
    virtual void tldOpDemo() { }
};

// The house style guide as a working screen: the standard screen shape, one sample request sent a hundred
// times under different tags, and the field-name prefixes the code base uses.
class TLFGuiFanVC : public SBViewController, public UIAlertViewDelegate, public TLDDemoDelegate {
    TULO_OBJECT(TLFGuiFanVC, SBViewController)
public:
    // The notification the screen observes as a sample.
    static constexpr const char* demoNotificationName = "TLK_GuiFan_Demo";
    static constexpr long rightAlertTag = 1403241642;
    static constexpr long rowCount = 30;

    ~TLFGuiFanVC() override;

    void viewDidLoad() override;
    // Hides the tab bar.
    void viewWillAppear(bool animated) override;

    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void regNotification();

    // Cancels the sample request's sends, then pops the screen.
    void btnClickBack(UIControl& sender);
    // Shows the alert and the toast "测试代码".
    void btnClickRight(UIControl& sender);
    void gestapTouchDemo(UITapGestureRecognizer& sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    // Cancels and drops the request object held, then sends a new one a hundred times, tags 0 to 99.
    void req_URL_HelpCenter();
    void reqSucc_URL_HelpCenter(TLBaseDataRequest& request);
    void reqFail_URL_HelpCenter(TLBaseDataRequest& request);

    // A tracking sample that nothing calls; answers what it would send.
    Json demoAppCount();
    void demoString();
    void demoDict();
    void compareStr(const std::string& text);
    void timerHandle(NSTimer& timer);
    void demo();
    void demoMemory();
    void demoLogic();
    void tldReDemo() override;
    void tldOpDemo() override;
    void tlnDemo();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    long intName { 0 };
    std::string strCopyTulo;
    std::string strStrongTulo;
    WeakRef<TLDDemoDelegate> delegate;
    std::function<void()> blockName;
    Ref<TLBButton> btnDemo;
    // The screen's one request object.
    Ref<TLRHelpCenter> reqHelpCenter;
};

// The empty self-test screen that nothing opens.
class TLFZiCeVC : public SBViewController {
    TULO_OBJECT(TLFZiCeVC, SBViewController)
public:
    void demoZombie();
    void demoExceptions();
    void demoMacro();
    void demoTestData();
    void demoTestNet();
    void demoTestMemory();
    void demoTestUI();
    void demoTestArrangeUI();
    void demoTestUIResource();
};
