/*
 * Encodes the controller frames: a CRC that takes whole 32-bit words, packing of 8-bit data into
 * 7-bit SysEx bytes and back, and 32-bit values split into 4-bit digits.
 */
#include "device/SysExCodec.h"

uint32_t crcAddWord (uint32_t crc, uint32_t word) noexcept
{
    constexpr uint32_t polynomial = 0x04C11DB7u;
    // The whole word is mixed in at once and then shifted 32 times, rather than one byte at a
    // time.
    crc ^= word;

    for (int bit = 0; bit < 32; ++bit)
        crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ polynomial : (crc << 1);

    return crc;
}

uint32_t computeCrc32 (uint32_t initial, const uint8_t* data, size_t length) noexcept
{
    auto crc = initial;
    // Rounds up: a length of 5 gives 2 words and reads 8 bytes.
    const auto numWords = (length + 3) / 4;

    for (size_t i = 0; i < numWords; ++i)
    {
        const auto* w = data + 4 * i;
        const auto word = (uint32_t) w[0]
                        | ((uint32_t) w[1] << 8)
                        | ((uint32_t) w[2] << 16)
                        | ((uint32_t) w[3] << 24);
        crc = crcAddWord (crc, word);
    }

    return crc;
}

void packSevenBit (const uint8_t* source, uint8_t* dest, size_t length) noexcept
{
    const auto numGroups = (length + 6) / 7;

    for (size_t g = 0; g < numGroups; ++g)
    {
        const auto* s = source + 7 * g;
        auto* d = dest + 8 * g;
        uint8_t topBits = 0;

        for (int k = 0; k < 7; ++k)
        {
            d[k] = (uint8_t) (s[k] & 0x7F);
            // Example: a first byte of 0x85 gives d[0] = 0x05 and sets bit 6 of topBits.
            topBits |= (uint8_t) (((s[k] >> 7) & 1) << (6 - k));
        }

        d[7] = topBits;
    }
}

void unpackSevenBit (const uint8_t* source, uint8_t* dest, size_t length) noexcept
{
    // A length of 2344 gives 293 groups and 2051 bytes; a length of 10 gives one group, and the
    // last 2 bytes are ignored.
    const auto numGroups = length / 8;

    for (size_t g = 0; g < numGroups; ++g)
    {
        const auto* p = source + 8 * g;
        auto* d = dest + 7 * g;

        for (int k = 0; k < 7; ++k)
            d[k] = (uint8_t) (p[k] | (((p[7] >> (6 - k)) & 1) << 7));
    }
}

void writeDigits (uint32_t value, uint8_t* dest, int numDigits) noexcept
{
    // The value 0x1C with two digits gives 0x0C, then 0x01.
    for (int k = 0; k < numDigits; ++k)
        dest[k] = (uint8_t) ((value >> (4 * k)) & 0x0F);
}

uint32_t readDigits (const uint8_t* source, int numDigits) noexcept
{
    uint32_t value = 0;

    for (int k = 0; k < numDigits; ++k)
        value |= (uint32_t) (source[k] & 0x0F) << (4 * k);

    return value;
}
