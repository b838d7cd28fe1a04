#pragma once

// Declarations of the pay activity library's types, for headers that only name them.

class TLSYTPayActivityVC;
