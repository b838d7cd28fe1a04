/*
 * Composes the upload's address from the default server URL, "/mobile" and the class's path, and
 * offers the local path as its parameter.
 */
#include "src/product/TLUpLoadFileRequest.h"

#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLUpLoadFileRequest, TULO_PROPERTY(imgLocalPath))

std::string TLUpLoadFileRequest::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLUpLoadFileRequest::getDicParam() { return Json { { "file", imgLocalPath } }; }
