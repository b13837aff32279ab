#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// A layer block holds a model's layer image followed by a ten-byte tail, the dump
// frame built from the image and ten reserve bytes. Both models build and read
// their frames the same way; only the numbers in their LayerFrameFormat differ.
//
// Dump frame: 50 51 52, the layer code, the image length as three 7-bit digits
// (most significant first), the image's CRC-32 as eight 4-bit digits (least
// significant first), then the packed image. The CRC's last word and the packing's
// last group take their missing bytes from the tail that follows the image.
struct LayerFrameFormat
{
    static constexpr uint8_t start[] = { 0x50, 0x51, 0x52 };   // every dump frame's first bytes
    static constexpr int tailSize = 10;
    static constexpr int reserveSize = 10;
    static constexpr int crcDigitsOffset = 7;
    static constexpr int packedOffset = 15;

    int imageSize;
    uint8_t layerACode;   // layer B's code is the next one

    // Layer 1 is A; any other value is B.
    constexpr uint8_t layerCode (int layer) const noexcept { return (uint8_t) (layer == 1 ? layerACode : layerACode + 1); }

    constexpr int packedSize() const noexcept  { return 8 * ((imageSize + 6) / 7); }
    constexpr int frameSize() const noexcept   { return packedOffset + packedSize(); }
    constexpr int frameOffset() const noexcept { return imageSize + tailSize; }
    constexpr int blockSize() const noexcept   { return frameOffset() + frameSize() + reserveSize; }

    // Block bytes that the CRC reads (whole words) and that unpacking writes (whole groups).
    constexpr int crcCoverage() const noexcept    { return 4 * ((imageSize + 3) / 4); }
    constexpr int unpackedCoverage() const noexcept { return 7 * (packedSize() / 8); }
};

// The operations on a block's bytes, the block given by its first byte.
void clearLayerFrameBlock (uint8_t* block, const LayerFrameFormat& format) noexcept;

// Layer 1 is A; any other value is B.
void encodeLayerFrame (uint8_t* block, const LayerFrameFormat& format, int layer) noexcept;

// True when the bytes begin as a dump frame of that layer (1 = A) does: its start
// and its layer code. Nothing after the layer code is looked at.
bool startsAsLayerFrameOf (const uint8_t* data, int size, const LayerFrameFormat& format, int layer) noexcept;

// Unpacks the frame's packed bytes over the image and the first tail bytes. The
// header, layer code and length are not looked at.
void decodeLayerFrame (uint8_t* block, const LayerFrameFormat& format) noexcept;

// True when each of the frame's eight digit bytes, taken whole, equals its digit
// of the CRC over the block's first bytes.
bool checkLayerFrameCrc (const uint8_t* block, const LayerFrameFormat& format) noexcept;

// The fields of a model's layer block, in block order.
template <int ImageSize, uint8_t LayerACode>
struct LayerBlockFields
{
    static constexpr LayerFrameFormat frameFormat { ImageSize, LayerACode };
    static constexpr int imageSize = ImageSize;
    static constexpr int frameSize = frameFormat.frameSize();

    uint8_t image[imageSize];
    uint8_t imageTail[LayerFrameFormat::tailSize];
    uint8_t dumpFrame[frameSize];
    uint8_t reserve[LayerFrameFormat::reserveSize];
};

//==============================================================================
// The four block operations for every layer block type (a type with a static
// `frameFormat` whose object is exactly its bytes).
template <typename Block>
using IsLayerBlock = std::enable_if_t<std::is_standard_layout_v<Block>
                                      && sizeof (Block) == (size_t) Block::frameFormat.blockSize()>;

template <typename Block, typename = IsLayerBlock<Block>>
void clearLayerBlock (Block& block) noexcept
{
    clearLayerFrameBlock (reinterpret_cast<uint8_t*> (&block), Block::frameFormat);
}

template <typename Block, typename = IsLayerBlock<Block>>
void encodeLayerDump (Block& block, int layer) noexcept
{
    encodeLayerFrame (reinterpret_cast<uint8_t*> (&block), Block::frameFormat, layer);
}

template <typename Block, typename = IsLayerBlock<Block>>
void decodeLayerDump (Block& block) noexcept
{
    decodeLayerFrame (reinterpret_cast<uint8_t*> (&block), Block::frameFormat);
}

template <typename Block, typename = IsLayerBlock<Block>>
bool checkLayerCrc (const Block& block) noexcept
{
    return checkLayerFrameCrc (reinterpret_cast<const uint8_t*> (&block), Block::frameFormat);
}
