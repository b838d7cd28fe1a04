#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class SBRequest;
class TLCategaryScrollBar;
class TLFXDKAvaliableVC;
class TLFXDKExpiredVC;

// The member's prepaid card centre ("星点卡"): the usable cards and the used-up or expired ones on two tabs whose
// titles carry the card counts. After a card is bound from either list the centre returns to the usable tab, whose
// list then reloads and asks for fresh counts when its total changed.
class TLFXingDianKaVC : public SBViewController {
    TULO_OBJECT(TLFXingDianKaVC, SBViewController)
public:
    ~TLFXingDianKaVC() override;

    void viewDidLoad() override;
    // Tracks the page and hides the tab bar.
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl& sender);
    void btnClickHelper(UIControl& sender);
    void req_URL_XDKCounts();
    // The tab titles from a count reply.
    void countsArrived(const Json& reply);
    // The two titles, made on first use.
    std::vector<std::string>& aryTitle();

    // 0 opens on the usable tab, 1 on the used-up or expired one; set by the opener.
    unsigned long xdkType { 0 };
    Ref<TLCategaryScrollBar> scrollBar;
    std::string avaliableCountTitle;
    std::string disableCountTitle;
    Ref<SBRequest> reqXDKCounts;
    long long useNum { 0 };
    long long nouseNum { 0 };
    Ref<TLFXDKAvaliableVC> avaliableList;
    Ref<TLFXDKExpiredVC> expiredList;

private:
    std::vector<std::string> _aryTitle;
};
