#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

class SBRequest;

// Installs the crash capture and uploads the crash files of earlier runs to the crash feedback service, each
// file in its own request, deleting a file once its upload succeeded. Made and kept by the app delegate; main
// thread, except the folder scan, which runs on a background queue.
class TLMexceptionManager : public NSObject {
    TULO_OBJECT(TLMexceptionManager, NSObject)
public:
    // Installs the uncaught-exception handler, then uploads the files of "exceptionLog".
    void ExceptionHandler();
    // Uploads the non-empty ".dat" files of the temporary directory's folder.
    void uploadCollapseFeedbackAsyncWithPreName(const std::string& folderName);

    // The latest upload started.
    Ref<SBRequest> reqUploadException;
    // The uploads under way, kept until each has finished.
    std::vector<Ref<SBRequest>> uploadsInFlight() const { return _uploads; }

private:
    void startUpload(const std::string& path, const std::string& text);
    void forgetUpload(const SBRequest& request);

    std::vector<Ref<SBRequest>> _uploads; // Main thread.
};
