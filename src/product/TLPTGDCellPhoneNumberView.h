#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <string>

// One selectable number of the picker's grid.
class TLPTGDCellPhoneNumberCell : public UICollectionViewCell {
    TULO_OBJECT(TLPTGDCellPhoneNumberCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void setStrCellNumberWithNumber(const std::string& number, bool isSelected);
    Ref<TLBButton> btn;
};

// The contract phone's number picker: numbers a page at a time from the server, a digit search, the next batch,
// one highlighted number and a confirm button. It hands the number back through its block and leaves closing
// to its host. At most one request is in flight; a newer one cancels the older. Main thread only.
class TLPTGDCellPhoneNumberView : public TLBView,
                                  public UICollectionViewDataSource,
                                  public UICollectionViewDelegateFlowLayout,
                                  public UITextFieldDelegate {
    TULO_OBJECT(TLPTGDCellPhoneNumberView, TLBView)
public:
    // The notice above the bar: how long a chosen number is held for the fill order.
    static constexpr const char* holdNotice = "    号码选定后只为您保留15分钟，请您15分钟内提交。";
    using SelectedBlock = std::function<void(const std::string& number)>;

    static constexpr long long pageSize = 16;
    static constexpr const char* noNumbersMessage = "亲，好遗憾没有找到相关号码，请重新尝试一下吧~";

    ~TLPTGDCellPhoneNumberView() override;
    // Builds the views (three quarters of the screen high, at the bottom) and asks for the first page at once.
    void initWithSelectedCellphoneNumber(const std::string& number, const std::string& goodsNo,
        const std::string& skuId, const std::string& saleId, SelectedBlock block);

    void reqGetTelePackageNums_URL();
    void btnReplaceAnotherClick(UIControl& sender);
    void btnSearchClick(UIControl& sender);
    void btnBottomClick(UIControl& sender);
    void showWarningView(bool show);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidEndEditing(UITextField& field) override;

    SelectedBlock blockDidSelectedCellphoneNumber;
    std::string strCellPhoneNumber;
    std::string strGoodsNo;
    std::string strSkuId;
    std::string strSaleId;
    bool isSearch { false };
    std::string strKeyword;
    long long currentPage { 1 };
    Ref<TLMPTGDTelePackageNums> telePackageNums;
    Ref<TLRPTGDGetTelePackageNums> getTelePackageNums;
    Ref<TLBTextField> textFieldSearch;
    Ref<UICollectionView> clcViewOfNumber;
    Ref<TLBLabel> labelPrompt;
    Ref<TLBButton> btnReplaceAnother;
    Ref<TLBButton> btnBottom;
    Ref<UIView> viewWarningBG;

private:
    void buildViews();
    void handleReply(TLRPTGDGetTelePackageNums& request);
    std::vector<std::string> numbers() const;
};
