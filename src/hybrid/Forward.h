#pragma once

// Declarations of the hybrid library's types, for headers that only name them.

#include "src/network/Forward.h"

// Package store, configuration check and downloads.
class TLFCheckNewConfigReq;
class TLFDownLoadFileReq;
class TLFGetwwwPath;
class TLFHybridAppURL;
class TLFHybridFileManager;
class TLFHybridLocalMap;
class TLFHybridRequest;
class TLFHybridServerPlugModel;
class TLFHybridTools;
class TLFPlugDownLoadState;
class TLFSinglePlugDownLoad;
