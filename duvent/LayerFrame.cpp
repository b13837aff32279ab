/*
 * Builds the dump frame in place inside a layer block, just after the image and its tail. It also
 * unpacks that frame back over the image and checks its CRC digits against a fresh CRC of the
 * image.
 */
#include "duvent/LayerFrame.h"

#include "device/SysExCodec.h"

#include <cstring>

void clearLayerFrameBlock (uint8_t* block, const LayerFrameFormat& format) noexcept
{
    std::memset (block, 0, (size_t) format.blockSize());
}

void encodeLayerFrame (uint8_t* block, const LayerFrameFormat& format, int layer) noexcept
{
    auto* frame = block + format.frameOffset();
    const auto length = (uint32_t) format.imageSize;

    std::memcpy (frame, LayerFrameFormat::start, sizeof (LayerFrameFormat::start));
    // Length 718 is written as 0, 5, 78, since 718 = 5 × 128 + 78.
    frame[3] = format.layerCode (layer);
    frame[4] = (uint8_t) ((length >> 14) & 0x7F);
    frame[5] = (uint8_t) ((length >> 7) & 0x7F);
    frame[6] = (uint8_t) (length & 0x7F);

    const auto crc = computeCrc32 (crcInitialValue, block, (size_t) format.imageSize);
    writeDigits (crc, frame + LayerFrameFormat::crcDigitsOffset, 8);

    // 718 bytes make 103 groups of 7, the last group reading 3 tail bytes, which gives 824 packed
    // bytes. The frame is then 15 + 824 = 839 bytes.
    packSevenBit (block, frame + LayerFrameFormat::packedOffset, (size_t) format.imageSize);
}

bool startsAsLayerFrameOf (const uint8_t* data, int size, const LayerFrameFormat& format, int layer) noexcept
{
    constexpr auto startSize = sizeof (LayerFrameFormat::start);
    // size must be more than the start's length, so that the layer-code byte at index 3 exists.
    return size > (int) startSize && std::memcmp (data, LayerFrameFormat::start, startSize) == 0
             && data[startSize] == format.layerCode (layer);
}

void decodeLayerFrame (uint8_t* block, const LayerFrameFormat& format) noexcept
{
    unpackSevenBit (block + format.frameOffset() + LayerFrameFormat::packedOffset,
                    block, (size_t) format.packedSize());
}

bool checkLayerFrameCrc (const uint8_t* block, const LayerFrameFormat& format) noexcept
{
    const auto crc = computeCrc32 (crcInitialValue, block, (size_t) format.imageSize);
    const auto* digits = block + format.frameOffset() + LayerFrameFormat::crcDigitsOffset;

    // Whole bytes: a digit byte with upper bits set is no valid digit.
    for (int k = 0; k < 8; ++k)
        if (digits[k] != ((crc >> (4 * k)) & 0x0F))
            return false;

    return true;
}
