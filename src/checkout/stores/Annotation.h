#pragma once

#include "platform/core/NSObject.h"
#include "platform/kits/MKAnnotationView.h"

#include <string>

// A store's pin on the store map, or the callout of the selected pin.
class Annotation final : public NSObject, public MKAnnotation {
    TULO_OBJECT(Annotation, NSObject)
public:
    CLLocationCoordinate2D coordinate() const override { return _coordinate; }
    void setCoordinate(CLLocationCoordinate2D coordinate) { _coordinate = coordinate; }
    std::string title() const override { return _title; }
    void setTitle(const std::string& title) { _title = title; }
    std::string subtitle() const override { return _subtitle; }
    void setSubtitle(const std::string& subtitle) { _subtitle = subtitle; }

    bool isCallOut { false };
    // The store's index in the map's list plus 10000.
    long intTag { 0 };

private:
    CLLocationCoordinate2D _coordinate;
    std::string _title;
    std::string _subtitle;
};
