#pragma once

// Declarations of platform/kits' types, for headers that only name them.

#include <map>
#include <string>

#include "platform/core/Forward.h"

class AnalyticsKit;
class RecordingAnalyticsKit;
enum class AnalyticsCallKind;
struct AnalyticsCall;

// The texts of one analytics record, by key.
using AnalyticsData = std::map<std::string, std::string>;

class BMKGeneralDelegate;
class BMKMapManager;
class BMKGeoCodeSearch;
class BMKMapView;
class BMKLocationService;
class BMKUserLocation;
class BaiDuAppSearch;
class IFlySpeechError;
class IFlySpeechRecognizerDelegate;
class IFlySpeechUnderstander;
class IFlySpeechUtility;
class CLGeocoder;
class CLLocationManager;
class CLLocationManagerDelegate;
class CLPlacemark;
struct CLLocation;
class MKAnnotation;
class MKAnnotationView;
class MKMapItem;
class MKMapView;
class MKMapViewDelegate;
class MKPlacemark;
class MKUserLocation;
class WXApi;
class TencentOAuth;
class QQApiInterface;
class APOpenAPI;
class AlipaySDK;
class CMBWebKeyboard;
class PayReq;
struct PayKitScript;
