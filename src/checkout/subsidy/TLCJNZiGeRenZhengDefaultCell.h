#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <functional>
#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMJNZiGeRenZhengModel;
class UITableView;

// The certification form's plain rows in four modes: 0 spacer, 1 notice, 2 upload heading with the tip button,
// 3 agreement tick with the notice link. One reuse identifier serves all four, so each mode shows and hides every
// subview. Main thread.
class TLCJNZiGeRenZhengDefaultCell : public SBTableViewCell {
    TULO_OBJECT(TLCJNZiGeRenZhengDefaultCell, SBTableViewCell)
public:
    using Block = std::function<void()>;

    static Ref<TLCJNZiGeRenZhengDefaultCell> zgrzDefaultCell(UITableView& tableView);
    // Row heights (points) of the notice and the upload-heading modes for their texts.
    static double heightForDesc(const std::string& text);
    static double heightForUploadTitle(const std::string& text);

    void setStrJNDesc(const std::string& text);
    void setStrUploadTitle(const std::string& text);
    void setStrUploadDesc(const std::string& text);
    void setIsAgree(bool agree);
    void setStrNormal(const std::string& text);
    void setModelJN(const Ref<TLMJNZiGeRenZhengModel>& model) { modelJN = model; }
    void hiddenForType(long mode);
    void layoutContentViews(long mode);

    void btnUploadTipClick(UIControl& sender);
    void btnReadmeClick(UIControl& sender);
    void agreementClicked();

    std::string strJNDesc;
    std::string strUploadTitle;
    std::string strUploadDesc;
    bool isAgree { false };
    Ref<TLMJNZiGeRenZhengModel> modelJN;
    Block blockUploadTipClick;
    Block blockReadmeClick;
    Block blockReadProvisionClick;

    Ref<TLBImageView> imgvJNDesc;
    Ref<TLBLabel> labJNDesc;
    Ref<TLBLabel> labUploadTitle;
    Ref<TLBLabel> labUploadDesc;
    Ref<TLBButton> btnUploadTip;
    Ref<TLBButton> btnReadme;
    Ref<TLBLabel> labPromise;

private:
    void makeSubviews();
    void showMode(long mode);
    void agreementTapped(TLBLabel&) { agreementClicked(); }
};
