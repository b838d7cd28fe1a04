#pragma once

#include "platform/core/NSObject.h"

#include <string>

// Reads each device fact of the fingerprint report from the device profile, afresh at every call. Text facts
// the system cannot give are "unknown". Main thread.
class TLFHardwareInfo : public NSObject {
    TULO_OBJECT(TLFHardwareInfo, NSObject)
public:
    static std::string deviceName();
    static std::string deviceTypeFormat();
    static std::string iosVersion();
    static std::string platform();
    static std::string networkType();
    static std::string mobileCountryCode();
    static std::string mobileNetworkCode();
    // Free space of the app's volume, formatted; "unknown" when not positive. The percentage form is not used.
    static std::string freeDiskSpace(bool inPercent);
    // Bytes; -1 on error or when not positive.
    static long long longFreeDiskSpace();
    static long long longDiskSpace();
    // "%.2f GB" from 1 GiB, "%.2f MB" from 1 MiB, else the grouped count and " bytes".
    static std::string formatMemory(long long bytes);
    // Grouped by thousands ("###,###,###,###").
    static std::string formattedMemory(long long bytes);
    // Free memory in GiB; -1 when unknown or not positive. The percentage form is not used.
    static double freeMemory(bool inPercent);
    // Physical memory in MiB rounded to a multiple of 256; -1 when below 1.
    static long long totalMemory();
    // "1" when the sensor is active, else "2".
    static std::string accelerometerActive();
    static std::string gyroActive();
    static std::string deviceMotionactive();
    // The default camera's modes; a device without one answers mode 0.
    static std::string flashModel();
    static std::string torchModel();
    static std::string focusaModel();
    static std::string whiteBalanceModel();
    static std::string exposureModel();
    // -1 when the system cannot tell.
    static long long activeProcessorNumber();
    // Whole MHz; -1 when not positive.
    static long long processorBusSpeed();
    static bool accessoriesAttached();
    static long long accessoriesNumber();
    static bool accessoriesHeadphone();
    static std::string processName();
    // -1 when not positive.
    static long long processID();
    static long long deviceOrientation();
    static std::string localizationLanguage();
    // "yyyy-MM-dd HH:mm:ss" in the device's time zone.
    static std::string time();
    // The last IPv4 address of "en0"; "error" when there is none.
    static std::string internalIp();
    // Always "unknown".
    static std::string outerIp();
    static std::string latitude();
    static std::string longitude();
    static std::string appVersion();
    static std::string idfa();
    // The integrity probes' verdicts.
    static bool isJailbroken();
    static bool isDebuggerAttached();
};
