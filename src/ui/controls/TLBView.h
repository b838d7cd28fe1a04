#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <memory>

// The plain base view of the app's composite views: clear and clipping, with the creation hooks of the base
// controls and free parameters.
class TLBView : public UIView {
    TULO_OBJECT(TLBView, UIView)
public:
    TLBView();
    ~TLBView() override;

    // A new view of the class asked for.
    template <class Self = TLBView> static Ref<Self> getWithFrame(const CGRect& frame)
    {
        auto view = std::make_shared<Self>();
        view->initWithFrame(frame);
        return view;
    }

    // The platform's initialiser, then setCommonAttribute.
    void initWithFrame(const CGRect& frame) override;
    // Clear background, clipping to bounds.
    virtual void setCommonAttribute();
    // Empty hooks that TLBView does not call: a subclass calls them from its own initialiser or
    // setCommonAttribute.
    virtual void initVariable();
    virtual void setCustomAttribute();

    // Free parameters (a JSON object once used); the view never reads them.
    Json& mdicParam();

private:
    std::unique_ptr<Json> _mdicParam;
};

// A class factory called on a subclass makes that subclass, as the platform's class methods do: every subclass
// of TLBView puts TLB_VIEW_FACTORIES(ItsName) after TULO_OBJECT (see TLB_BUTTON_FACTORIES).
#define TLB_VIEW_FACTORIES(ClassName)                                                                                \
public:                                                                                                              \
    template <class Self = ClassName> static Ref<Self> getWithFrame(const CGRect& frame)                             \
    {                                                                                                                \
        return TLBView::getWithFrame<Self>(frame);                                                                   \
    }                                                                                                                \
                                                                                                                     \
private:
