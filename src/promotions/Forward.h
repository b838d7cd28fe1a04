#pragma once

// Declarations of the promotions library's types, for headers that only name them.

#include "src/product/Forward.h"

class TLFGDBottomYuYueQiangGouView;
class TLFSYQiangGouGoodsCell;
class TLFSYQiangGouPinDaoView;
class TLFSYQiangGouTimeView;
