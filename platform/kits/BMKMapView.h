#pragma once

#include "platform/kits/BMKAnnotationView.h"

#include <string>
#include <vector>

class BMKMapView;

// What the map kit's map asks of its delegate, on the main thread.
class BMKMapViewDelegate {
public:
    virtual ~BMKMapViewDelegate() = default;
    // Nothing means the kit's own pin.
    virtual Ref<BMKAnnotationView> mapViewViewForAnnotation(BMKMapView&, const Ref<BMKAnnotation>&) { return nullptr; }
};

// The map kit's map: it has no tiles to draw, so it draws a plain map of its own (a pale ground crossed by streets,
// the same for every place) under what it shows, and records what that is: the centre, the zoom level, whether it
// shows the user's position, whether its screen has told it that it appears, and the markers with their views, each
// view standing at the middle of the map moved by its centre offset. A marker's view is asked of the delegate when the
// marker is added. Main thread.
class BMKMapView final : public UIView {
    TULO_OBJECT(BMKMapView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;

    Ref<BMKMapViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const WeakRef<BMKMapViewDelegate>& delegate) { _delegate = delegate; }
    CLLocationCoordinate2D centerCoordinate() const { return _center; }
    void setCenterCoordinate(CLLocationCoordinate2D center) { _center = center; }
    float zoomLevel() const { return _zoomLevel; }
    void setZoomLevel(float level) { _zoomLevel = level; }
    bool showsUserLocation() const { return _showsUserLocation; }
    void setShowsUserLocation(bool shows) { _showsUserLocation = shows; }

    // The screen's appearing and disappearing, passed on.
    void viewWillAppear() { _isAppearing = true; }
    void viewWillDisappear() { _isAppearing = false; }
    bool isAppearing() const { return _isAppearing; }

    const std::vector<Ref<BMKAnnotation>>& annotations() const { return _annotations; }
    void addAnnotation(const Ref<BMKAnnotation>& annotation);
    // Its view waits for reuse under its identifier.
    void removeAnnotation(const Ref<BMKAnnotation>& annotation);
    Ref<BMKAnnotationView> viewForAnnotation(const Ref<BMKAnnotation>& annotation) const;
    Ref<BMKAnnotationView> dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier);

    void layoutSubviews() override;
    void drawRect(const CGRect& rect) override;

private:
    WeakRef<BMKMapViewDelegate> _delegate;
    CLLocationCoordinate2D _center;
    float _zoomLevel { 3 };
    bool _showsUserLocation { false };
    bool _isAppearing { false };
    std::vector<Ref<BMKAnnotation>> _annotations;
    std::vector<std::pair<Ref<BMKAnnotation>, Ref<BMKAnnotationView>>> _views;
    std::vector<Ref<BMKAnnotationView>> _reusableViews;
};
