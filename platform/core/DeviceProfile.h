#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class PermissionState { NotDetermined, Restricted, Denied, Authorized };
// The permissions the system asks the person for on their first use.
enum class PermissionKind { Photos, Camera, Contacts, Location };
enum class UserInterfaceIdiom { Phone, Pad };
enum class BatteryState { Unknown, Unplugged, Charging, Full };

// The cellular radio technologies the telephony service reports.
enum class RadioAccessTechnology {
    None,
    GPRS,
    Edge,
    WCDMA,
    HSDPA,
    HSUPA,
    CDMA1x,
    CDMAEVDORev0,
    CDMAEVDORevA,
    CDMAEVDORevB,
    eHRPD,
    LTE,
};

// The reachability service's flags for the internet connection.
struct ReachabilityFlags {
    bool isReadable { true }; // False: the service could not tell.
    bool reachable { false };
    bool isDirect { false };
    bool isWWAN { false };
    bool isLocalAddress { false };
    bool transientConnection { false };
    bool connectionRequired { false };
    bool connectionOnTraffic { false };
    bool connectionOnDemand { false };
    bool interventionRequired { false };

    bool operator==(const ReachabilityFlags&) const = default;
};

enum class NetworkConnection { None, WiFi, Cellular2G, Cellular3G, Cellular4G };

// One person of the device's address book: the name parts and the labelled phone numbers, as the user typed them.
struct DeviceContact {
    std::string lastName;
    std::string firstName;
    std::vector<std::pair<std::string, std::string>> phones; // Label ("mobile", "home", ...), then the number.
};

// One entry of the system's interface list; a name may repeat (several addresses) or carry an alias (en0:1).
struct NetworkInterface {
    std::string name;
    std::string ipv4Address; // Dotted decimal; empty when the interface has none.
    std::string hardwareAddress; // Six upper-case hex pairs separated by ":"; empty when none.
    bool isUp { true };
};

// The facts of the device the app believes it runs on. Tests and the app runner set them; the defaults are
// an iPhone 5s on system 8.1, on Wi-Fi, with a China Mobile SIM. The profile is set and read on the main
// thread only (the app reads its facts at start-up and hands copies to other threads), so it has no lock.
class DeviceProfile {
public:
    static DeviceProfile& shared();
    // Restores every default and forgets the reachability observers.
    static void resetForTesting();

    // The current-device record.
    std::string name { "iPhone" };
    std::string model { "iPhone" };
    std::string localizedModel { "iPhone" };
    std::string systemName { "iPhone OS" };
    std::string systemVersion { "8.1" };
    // The system version as a number: its major and minor parts, as reading the text as a float does on the
    // platform ("8.1.2" gives 8.1); 0 for text that starts with no number.
    double systemVersionNumber() const;
    UserInterfaceIdiom userInterfaceIdiom { UserInterfaceIdiom::Phone };
    std::string machine { "iPhone6,2" }; // The hardware's machine identifier ("x86_64" on a simulator).
    std::string identifierForVendor { "5B8E2C3A-7F41-4D2B-9C6E-1A0F3D7E8B92" };
    bool isJailbroken { false };

    // The main screen, in points.
    double screenWidth { 320 };
    double screenHeight { 568 };
    double screenScale { 2 };

    // The SIM's carrier; no SIM leaves all four empty.
    std::string carrierName { "中国移动" };
    std::string mobileCountryCode { "460" };
    std::string mobileNetworkCode { "00" };
    std::string isoCountryCode { "cn" };
    // Whether the device can send text messages (the message composer's canSendText).
    bool canSendText { true };
    // Whether a mail account is set up (the mail composer's canSendMail).
    bool canSendMail { true };

    // Advertising, as the platform gives them: the identifier in upper-case UUID form.
    std::string advertisingIdentifier { "3F2504E0-4F89-41D3-9A0C-0305E82C3301" };
    bool isAdvertisingTrackingEnabled { true };

    std::vector<NetworkInterface> networkInterfaces {
        { "lo0", "127.0.0.1", "", true },
        { "en0", "192.168.1.100", "0A:1B:2C:3D:4E:5F", true },
        { "pdp_ip0", "10.12.34.56", "", true },
    };

    // Set through setReachability so that observers hear of the change.
    ReachabilityFlags reachabilityFlags { .reachable = true, .isDirect = true };
    RadioAccessTechnology radioAccessTechnology { RadioAccessTechnology::None };

    PermissionState cameraPermission { PermissionState::NotDetermined };
    PermissionState photosPermission { PermissionState::NotDetermined };
    PermissionState locationPermission { PermissionState::NotDetermined };
    PermissionState contactsPermission { PermissionState::NotDetermined };
    // The address book's people, in its order; the contacts permission guards them.
    std::vector<DeviceContact> contacts;
    PermissionState microphonePermission { PermissionState::NotDetermined };
    // The permissions whose first use puts the system's question to the person, as a phone does (the app runner's);
    // an undecided permission not listed gets the service's scripted answer, as tests set it.
    std::vector<PermissionKind> askedPermissions;
    PermissionState notificationPermission { PermissionState::NotDetermined };
    bool locationServicesEnabled { true };
    // Whether the device has a camera the image picker can use.
    bool hasCamera { true };
    bool isAudioInputAvailable { true };

    float batteryLevel { 1.0f }; // 0 to 1.
    BatteryState batteryState { BatteryState::Unplugged };

    // The modes of the default video camera, as the platform numbers them.
    struct CameraModes {
        int flashMode { 0 }; // Off.
        int torchMode { 0 }; // Off.
        int focusMode { 2 }; // Continuous auto focus.
        int exposureMode { 2 }; // Continuous auto exposure.
        int whiteBalanceMode { 2 }; // Continuous auto white balance.
    };

    // Further facts of the device and the process, for the device fingerprint. The defaults are the truth of
    // the machine the app runs on where it can tell (processors, memory, disk, process), else what a device
    // at rest reports.
    bool isAccelerometerActive { false };
    bool isGyroActive { false };
    bool isDeviceMotionActive { false };
    // Nothing for a device without a camera.
    std::optional<CameraModes> camera { CameraModes {} };
    long externalAccessoryCount { 0 };
    bool isHeadphoneRoute { false };
    // 1 portrait, 2 upside down, 3 landscape right, 4 landscape left; 0 unknown.
    long statusBarOrientation { 1 };
    // First the most preferred.
    std::vector<std::string> preferredLanguages { "zh-Hans-CN", "en-CN" };
    // Nothing when the system cannot tell.
    std::optional<long> activeProcessorCount { readActiveProcessorCount() };
    std::optional<long long> processorBusFrequencyHz {};
    std::string processName { readProcessName() };
    long long processID { readProcessID() };
    bool isDebuggerAttached { readIsDebuggerAttached() };
    std::optional<long long> freeMemoryBytes { readMemoryBytes("MemFree:") };
    std::optional<long long> physicalMemoryBytes { readMemoryBytes("MemTotal:") };
    // Of the volume that holds the app's home folder.
    std::optional<long long> freeDiskBytes { readDiskBytes(true) };
    std::optional<long long> totalDiskBytes { readDiskBytes(false) };

    // What the system says: /proc, sysconf and statvfs (of TULO_HOME, else HOME).
    static std::optional<long> readActiveProcessorCount();
    static std::string readProcessName();
    static long long readProcessID();
    static bool readIsDebuggerAttached();
    static std::optional<long long> readMemoryBytes(const std::string& field);
    static std::optional<long long> readDiskBytes(bool isFree);

    bool hasSim() const { return !mobileNetworkCode.empty(); }

    // Sets the flags and radio technology of a typical connection of that kind, then tells the observers.
    void setReachability(NetworkConnection);
    void setReachability(const ReachabilityFlags&, RadioAccessTechnology = RadioAccessTechnology::None);

    // Observers run on the thread that changes the reachability, in the order they were added.
    using ReachabilityObserver = std::function<void()>;
    int addReachabilityObserver(ReachabilityObserver);
    void removeReachabilityObserver(int token);

    // The device's telephony: each change of a phone call's state ("CTCallStateIncoming", "CTCallStateDialing",
    // "CTCallStateConnected", "CTCallStateDisconnected"), told to the observers on the thread that reports it.
    using PhoneCallObserver = std::function<void(const std::string& callID, const std::string& callState)>;
    int addPhoneCallObserver(PhoneCallObserver);
    void removePhoneCallObserver(int token);
    void reportPhoneCall(const std::string& callID, const std::string& callState);

private:
    void notifyReachabilityObservers();

    std::vector<std::pair<int, ReachabilityObserver>> _reachabilityObservers;
    std::vector<std::pair<int, PhoneCallObserver>> _phoneCallObservers;
    int _nextObserverToken { 1 };
};
