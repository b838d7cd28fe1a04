#pragma once

#include <string>

// Pictures made to hurt a decoder, built from a sound one, for tests of everything that takes pictures from outside.
namespace HostilePictures {

// A small JPEG whose first Huffman table counts 265 codes, more than a table can hold.
std::string jpegWithOversizedHuffmanTable();
// A small PNG whose image data chunk is empty.
std::string pngWithEmptyImageData();

}
