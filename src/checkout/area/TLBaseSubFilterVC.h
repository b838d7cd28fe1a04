#pragma once

#include "src/checkout/Forward.h"
#include "src/ui/base/SBViewController.h"

#include <string>

// Hears the result of a filter screen. A delegate that does not override it hears nothing.
class TLBaseSubFilterVCDelegate {
public:
    virtual ~TLBaseSubFilterVCDelegate() = default;
    virtual void subFilterFinishWithObject(const Ref<NSObject>& object, const std::string& filterName) { }
};

// The base of the filter screens: a weak delegate and an index kept for the opener.
class TLBaseSubFilterVC : public SBViewController {
    TULO_OBJECT(TLBaseSubFilterVC, SBViewController)
public:
    void setDelegate(const WeakRef<TLBaseSubFilterVCDelegate>& value) { filterDelegate = value; }
    Ref<TLBaseSubFilterVCDelegate> delegate() const { return filterDelegate.lock(); }

    WeakRef<TLBaseSubFilterVCDelegate> filterDelegate;
    int index { 0 };
};
