#pragma once

#include "src/hybrid/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct NSNotification;
class UIView;

// The process-wide manager of hybrid plug-ins: runs the plug-in list check and reconciles the store with it,
// keeps the queue of plug-in downloads and answers whether a plug-in is ready. Its creation starts the launch
// task (built-in unpack, scan, first check). Main thread unless a method says otherwise.
class TLFHybridFileManager : public NSObject {
    TULO_OBJECT(TLFHybridFileManager, NSObject)
public:
    using CheckBlock = std::function<void(bool canGoOn)>;
    using ProgressBlock = std::function<void(const Ref<TLFFIleModel>&, bool isFinish, bool isSuccess, double)>;
    using FinishBlock = std::function<void(
        bool isFinish, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&)>;

    static Ref<TLFHybridFileManager> defautHybridFileManager();
    // Drops the singleton once its start-up work on the device's files has ended (so that none of it runs on into
    // the next test or past the end of the program); a later defautHybridFileManager makes a new one, as a new
    // process would.
    static void resetForTesting();
    TLFHybridFileManager();
    ~TLFHybridFileManager() override;

    // The store's part.
    void unzipFilePathFromBoudleToSedBox();
    void initLocalLpugMap();

    // Runs the list check unless the plug-in is installed or queued; the block (may be empty) hears yes when the
    // caller may go on. A check asked for while one runs hears that check's outcome.
    void reqCheckNetConfig(
        const Json& facts, const std::string& plugId, const std::shared_ptr<UIView>& view, CheckBlock finish);
    long long startManagerWhenNetFinish();
    // Reconciles the store with the list; 2 when done, 0 for an empty list (nothing happens).
    long long resetLocalplugMapWithAry(const std::vector<Ref<TLFHybridServerPlugModel>>& list);
    Ref<TLFSinglePlugDownLoad> getSinglePlugDownLoad(TLFHybridServerPlugModel& entry);
    Ref<TLFFIleModel> getfIleModelWithLocalMap(
        const Ref<TLFHybridLocalMap>& component, TLFHybridServerPlugModel& entry, bool isComponent);
    Ref<TLFHybridLocalMap> getLocalMapItemFrom(const TLFHybridServerPlugModel& entry);
    void sendSinglePlugDownLoad(
        const std::string& plugId, const std::shared_ptr<UIView>& view, ProgressBlock progress, FinishBlock finish);
    // A fresh check, then sendSinglePlugDownLoad; a failed check reports (nil, yes, no, 0) and (yes, no, nil, nil).
    void downloadPlugWith(
        const std::string& plugId, const std::shared_ptr<UIView>& view, ProgressBlock progress, FinishBlock finish);
    // Any thread.
    void plugHasDownLoadFinish(const NSNotification& notification);
    void downLoadSinglePlug();

    // The download queue; any thread.
    void sendAllPlugDownLoad(const std::vector<Ref<TLFSinglePlugDownLoad>>& downloads);
    Ref<TLFSinglePlugDownLoad> getFirstObjectInDownLoadPlug();
    Ref<TLFSinglePlugDownLoad> getSomeOneToFirstPlug(const std::string& plugId);
    void setSomeOneToLastPlug(const Ref<TLFSinglePlugDownLoad>& download);
    void remObjectInDownLoadPlugParam(const Ref<TLFSinglePlugDownLoad>& download);
    std::vector<Ref<TLFSinglePlugDownLoad>> allDownLoadingPlugs();

    bool getPlugIsLocalExist(const std::string& plugId);
    bool getPlugisNumal(const std::string& plugId);
    bool getPlugisLocal(const std::string& plugId);
    bool judgeIsHandleDownLoadWithPluginId(const std::string& plugId);

    // The component registry; any thread.
    void setHasDownLoadZuJianValue(const std::string& value, const std::string& key);
    std::optional<std::string> getHasDownLoadZuJianValueForKey(const std::optional<std::string>& key);
    std::map<std::string, std::string> getHasDownLoadZuJian();

    std::string versionSDK() const;
    void setVersionSDK(const std::string& version);
    unsigned long long enumPlugListReqState { 0 }; // 0 no authentic list, 1 a check runs, 2 reconciled.
    Ref<TLFCheckNewConfigReq> reqPluginList;
    Json mdicLcalPlug_ = Json::object();
    Json mdicDownloadPlug_ = Json::object();

    // The client facts the launch check sends.
    Json clientFacts() const;

private:
    void start();
    void finishCheck(bool isAuthentic);

    mutable std::mutex _versionMutex;
    std::string _versionSDK { "3" }; // Guarded by _versionMutex.

    std::mutex _startMutex;
    std::condition_variable _startEnded;
    bool _isStarting { false }; // Guarded by _startMutex.
    std::vector<CheckBlock> _waitingForCheck; // Main thread.

    std::mutex _mapsMutex;
    std::optional<std::map<std::string, Ref<TLFHybridLocalMap>>> _installedMap; // Guarded by _mapsMutex.
    std::optional<std::map<std::string, Ref<TLFHybridLocalMap>>> _keptMap; // Guarded by _mapsMutex.

    std::mutex lockMaryAllDownLoadingPlug_;
    std::vector<Ref<TLFSinglePlugDownLoad>> maryAllDownLoadingPlug_; // Guarded by lockMaryAllDownLoadingPlug_.
    std::mutex lockMdicDownLoadZuJian_;
    std::map<std::string, std::string> mdicDownLoadZuJian_; // Guarded by lockMdicDownLoadZuJian_.
};
