#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UIView.h"

#include <nlohmann/json_fwd.hpp>

class TLBImageView;
class TLBLabel;
class UIControl;

class TLFSearchViewDelegate {
public:
    virtual ~TLFSearchViewDelegate() = default;
    virtual void searchViewDidSelectKeyword(const std::string& keyword) = 0;
};

// Hot words (type 0, at most 8 shown, items are dictionaries with "keyword") or the search history (any other
// type, items are the words) laid out as rows of tag buttons under an icon and a title. The view's height follows
// the rows.
class TLFSearchView : public UIView {
    TULO_OBJECT(TLFSearchView, UIView)
public:
    ~TLFSearchView() override;
    void initWithFrame(const CGRect& frame) override;

    void setType(long type);
    long type() const { return _type; }
    // Rebuilds the buttons; an empty list leaves the height as it was.
    void setAryItem(const Json& items);
    const Json& aryItem() const;
    void btnClicked(UIControl& sender);

    WeakRef<TLFSearchViewDelegate> delegate;
    Ref<UIView> viewContent;
    Ref<TLBImageView> imgIcon;
    Ref<TLBLabel> lblTitle;

private:
    long _type { 0 };
    std::unique_ptr<Json> _aryItem;
};
