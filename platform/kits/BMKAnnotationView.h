#pragma once

#include "platform/kits/CLLocationManager.h"
#include "platform/ui/UIView.h"

#include <string>

class UIImage;

// What the map kit's map shows at a coordinate.
class BMKAnnotation {
public:
    virtual ~BMKAnnotation() = default;
    virtual CLLocationCoordinate2D coordinate() const = 0;
    virtual std::string title() const { return {}; }
    virtual std::string subtitle() const { return {}; }
};

// A marker at a coordinate with a title and a subtitle.
class BMKPointAnnotation final : public NSObject, public BMKAnnotation {
    TULO_OBJECT(BMKPointAnnotation, NSObject)
public:
    CLLocationCoordinate2D coordinate() const override { return _coordinate; }
    std::string title() const override { return _title; }
    std::string subtitle() const override { return _subtitle; }
    void setCoordinate(CLLocationCoordinate2D coordinate) { _coordinate = coordinate; }
    void setTitle(const std::string& title) { _title = title; }
    void setSubtitle(const std::string& subtitle) { _subtitle = subtitle; }

private:
    CLLocationCoordinate2D _coordinate;
    std::string _title;
    std::string _subtitle;
};

// A marker's bubble: the app's own view, at that view's size.
class BMKActionPaopaoView final : public UIView {
    TULO_OBJECT(BMKActionPaopaoView, UIView)
public:
    void initWithCustomView(const Ref<UIView>& customView);
    const Ref<UIView>& customView() const { return _customView; }

private:
    Ref<UIView> _customView;
};

// The view of one marker, found again by its reuse identifier. While it is selected and may show its bubble, the
// bubble stands above it. Its centre offset moves it from the marker's point, in points. Main thread.
class BMKAnnotationView : public UIView {
    TULO_OBJECT(BMKAnnotationView, UIView)
public:
    virtual void initWithAnnotation(const Ref<BMKAnnotation>& annotation, const std::string& reuseIdentifier);
    void setAnnotation(const Ref<BMKAnnotation>& annotation) { _annotation = annotation; }
    const Ref<BMKAnnotation>& annotation() const { return _annotation; }
    const std::string& reuseIdentifier() const { return _reuseIdentifier; }

    const Ref<UIImage>& image() const { return _image; }
    // The view takes the picture's size.
    void setImage(const Ref<UIImage>& image);
    const Ref<BMKActionPaopaoView>& paopaoView() const { return _paopaoView; }
    void setPaopaoView(const Ref<BMKActionPaopaoView>& paopaoView);
    void setCenterOffset(CGPoint offset) { _centerOffset = offset; }
    CGPoint centerOffset() const { return _centerOffset; }
    void setCanShowCallout(bool canShow);
    bool canShowCallout() const { return _canShowCallout; }
    void setSelected(bool selected);
    bool isSelected() const { return _isSelected; }

private:
    // Shows the bubble above the marker while it is selected and may show.
    void placeBubble();

    Ref<BMKAnnotation> _annotation;
    std::string _reuseIdentifier;
    Ref<UIImage> _image;
    Ref<BMKActionPaopaoView> _paopaoView;
    CGPoint _centerOffset { 0, 0 };
    bool _canShowCallout { false };
    bool _isSelected { false };
};

enum class BMKPinAnnotationColor { Red = 0, Green = 1, Purple = 2 };

// The kit's pin marker.
class BMKPinAnnotationView final : public BMKAnnotationView {
    TULO_OBJECT(BMKPinAnnotationView, BMKAnnotationView)
public:
    BMKPinAnnotationColor pinColor { BMKPinAnnotationColor::Red };
    bool animatesDrop { false };
};
