#pragma once

// Declarations of the discovery library's types, for headers that only name them.

class TLFProfileTool;
class TLMShopingCircleModel;
class TLRShopCircleRequest;
