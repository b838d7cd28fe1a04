#pragma once

#include "platform/core/NSObject.h"

#include <atomic>
#include <mutex>
#include <string>

// The device and install facts every request describes, gathered once when the shared instance is made.
// The facts are written only then; the writable ones (fingerprint, network type, IP, the two switches) are
// replaced whole under a lock, since request code reads them on background queues.
class TLBaseAppInfo : public NSObject {
    TULO_OBJECT(TLBaseAppInfo, NSObject)
public:
    // Made once, on first use, with every fact gathered (the first call on a device stores its device id).
    static Ref<TLBaseAppInfo> shared();
    // Forgets the shared instance, so the next shared() gathers the facts again as a new start would.
    static void resetForTesting();

    // Gathers the facts: initDeviceInfo, then initAppInfo.
    void initInfo();
    void initDeviceInfo();
    void initAppInfo();

    std::string strName;
    std::string strModel; // "iPhone", "iPad".
    std::string strSysName;
    std::string strSysVersion;
    std::string strCarrier; // "" without a SIM.
    bool isPad { false };
    std::string strDeviceName; // "iPad" or "iPhone".
    bool isFirstInstall { false }; // No device id was in the keychain at start.
    bool isFirstInstallOrReInstall { false }; // First start since this installation.
    std::string strUDID; // The device id, lower case.
    std::string strChannel;
    std::string strScreenWH; // Points, "375*667".
    std::string strScreenPixWH; // Pixels, "750*1334".

    std::string strDeviceFingerprints() const;
    void setStrDeviceFingerprints(const std::string&);
    // "NotReachable", "WIFI", "WWAN", "2G", "3G", "4G", or "" for unknown.
    std::string strNetType() const;
    void setStrNetType(const std::string&);
    std::string strIP() const;
    void setStrIP(const std::string&);
    bool isSupportedHTTPS() const { return _isSupportedHTTPS; }
    void setIsSupportedHTTPS(bool value) { _isSupportedHTTPS = value; }
    bool isDownloadURLImage() const { return _isDownloadURLImage; }
    void setIsDownloadURLImage(bool value) { _isDownloadURLImage = value; }

private:
    mutable std::mutex _mutex;
    std::string _strDeviceFingerprints; // Guarded by _mutex.
    std::string _strNetType; // Guarded by _mutex.
    std::string _strIP; // Guarded by _mutex.
    std::atomic<bool> _isSupportedHTTPS { true };
    std::atomic<bool> _isDownloadURLImage { true };
};
