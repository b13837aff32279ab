#include "device/SysExCodec.h"
#include "tests/device/DeviceTestSupport.h"

#include <gtest/gtest.h>

using Bytes = std::vector<uint8_t>;

TEST (SysExCodec, CrcOfAbcd)
{
    const uint8_t data[] = { 0x61, 0x62, 0x63, 0x64 };
    EXPECT_EQ (computeCrc32 (crcInitialValue, data, 4), 0xA62F1C36u);
}

TEST (SysExCodec, CrcMatchesBitwiseReferenceOverSwappedWords)
{
    for (size_t size : { 4u, 8u, 720u, 2048u, 57344u })
    {
        const auto data = randomBytes (size, (unsigned) size);
        EXPECT_EQ (computeCrc32 (crcInitialValue, data.data(), size), referenceCrc (data)) << size << " bytes";
    }

    // One word at a time gives the same as the whole run.
    const auto data = randomBytes (64, 7);
    auto crc = crcInitialValue;

    for (size_t i = 0; i < data.size(); i += 4)
        crc = computeCrc32 (crc, data.data() + i, 4);

    EXPECT_EQ (crc, referenceCrc (data));
}

TEST (SysExCodec, CrcRoundsUpToWholeWordsWithTheFollowingBytes)
{
    EXPECT_EQ (computeCrc32 (crcInitialValue, nullptr, 0), 0xFFFFFFFFu);

    // The bytes after the data complete the last word, so they count.
    for (size_t length : { 1u, 2u, 3u })
    {
        Bytes a { 0x61, 0x62, 0x63, 0x64 }, b { 0x61, 0x62, 0x63, 0x64 };
        b[3] ^= 0x5A;

        EXPECT_EQ (computeCrc32 (crcInitialValue, a.data(), length), 0xA62F1C36u) << length;
        EXPECT_NE (computeCrc32 (crcInitialValue, b.data(), length), 0xA62F1C36u) << length;
    }

    // A 718-byte image is summed as 720 bytes, a 263-byte one as 264.
    for (auto [length, summed] : { std::pair<size_t, size_t> { 718, 720 }, { 263, 264 } })
    {
        auto block = randomBytes (summed + 8, (unsigned) length);
        const Bytes covered (block.begin(), block.begin() + (long) summed);
        EXPECT_EQ (computeCrc32 (crcInitialValue, block.data(), length), referenceCrc (covered));

        block[summed] ^= 0xFF;   // beyond the last word: no effect
        EXPECT_EQ (computeCrc32 (crcInitialValue, block.data(), length), referenceCrc (covered));
    }
}

TEST (SysExCodec, PackExampleAndHighBitOrder)
{
    const Bytes source { 0x81, 0x02, 0x83, 0x04, 0x85, 0x06, 0x87 };
    Bytes packed (8, 0xEE);
    packSevenBit (source.data(), packed.data(), source.size());
    EXPECT_EQ (packed, (Bytes { 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x55 }));

    // Each source byte's top bit lands in its own place of the eighth byte, first byte in bit 6.
    for (int k = 0; k < 7; ++k)
    {
        Bytes one (7, 0x00);
        one[(size_t) k] = 0x80;
        packSevenBit (one.data(), packed.data(), 7);
        EXPECT_EQ (packed[7], 1 << (6 - k)) << k;
        EXPECT_EQ (packed[(size_t) k], 0x00) << k;
    }
}

TEST (SysExCodec, PackAndUnpackBufferEdges)
{
    // Nothing to pack writes nothing.
    Bytes source (7, 0x81), guard (16, 0xEE);
    packSevenBit (source.data(), guard.data(), 0);
    EXPECT_EQ (guard, Bytes (16, 0xEE));

    // One byte makes a whole group, completed by the six bytes after it.
    const Bytes oneAndRest { 0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x86 };
    packSevenBit (oneAndRest.data(), guard.data(), 1);
    EXPECT_EQ (Bytes (guard.begin(), guard.begin() + 9),
               (Bytes { 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x41, 0xEE }));

    // Unpacking ignores a rest shorter than eight bytes; under eight writes nothing.
    const Bytes packed { 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x55, 1, 2, 3, 4, 5, 6, 7 };
    Bytes out (16, 0xEE);
    unpackSevenBit (packed.data(), out.data(), 7);
    EXPECT_EQ (out, Bytes (16, 0xEE));

    unpackSevenBit (packed.data(), out.data(), packed.size());
    EXPECT_EQ (Bytes (out.begin(), out.begin() + 8), (Bytes { 0x81, 0x02, 0x83, 0x04, 0x85, 0x06, 0x87, 0xEE }));

    // Bit 7 of the first seven packed bytes is not masked away.
    const Bytes unmasked { 0x81, 0, 0, 0, 0, 0, 0, 0x00 };
    unpackSevenBit (unmasked.data(), out.data(), 8);
    EXPECT_EQ (out[0], 0x81);
}

TEST (SysExCodec, RoundTripsOfImagesAndBlocks)
{
    // size, packed size, unpacked size
    const struct { size_t size, packed, unpacked; } cases[] { { 718, 824, 721 }, { 263, 304, 266 }, { 2048, 2344, 2051 }, { 7, 8, 7 } };

    for (const auto& c : cases)
    {
        auto source = randomBytes (c.unpacked + 7, (unsigned) c.size);
        Bytes packed (c.packed + 8, 0xEE);
        packSevenBit (source.data(), packed.data(), c.size);

        EXPECT_EQ (packed[c.packed], 0xEE) << c.size;

        for (size_t i = 0; i < c.packed; ++i)
            ASSERT_LT (packed[i], 0x80) << c.size << " at " << i;

        Bytes unpacked (c.unpacked + 8, 0xEE);
        unpackSevenBit (packed.data(), unpacked.data(), c.packed);

        // The image and the bytes that completed its last group come back; nothing more is written.
        EXPECT_TRUE (std::equal (unpacked.begin(), unpacked.begin() + (long) c.unpacked, source.begin())) << c.size;
        EXPECT_EQ (unpacked[c.unpacked], 0xEE) << c.size;
    }
}

TEST (SysExCodec, ValuesAsDigits)
{
    uint8_t digits[8] = {};
    writeDigits (0x11112222u, digits, 8);
    EXPECT_EQ (Bytes (digits, digits + 8), (Bytes { 0x02, 0x02, 0x02, 0x02, 0x01, 0x01, 0x01, 0x01 }));
    EXPECT_EQ (readDigits (digits, 8), 0x11112222u);

    writeDigits (0xA62F1C36u, digits, 8);
    EXPECT_EQ (Bytes (digits, digits + 8), (Bytes { 0x06, 0x03, 0x0C, 0x01, 0x0F, 0x02, 0x06, 0x0A }));
    EXPECT_EQ (readDigits (digits, 8), 0xA62F1C36u);

    // The upper four bits of a digit byte are ignored.
    const uint8_t high[8] = { 0x32, 0xF2, 0x02, 0x02, 0x11, 0x01, 0x01, 0x01 };
    EXPECT_EQ (readDigits (high, 8), 0x11112222u);

    // A block index as two digits: block 28 gives 0C 01.
    uint8_t index[3] = { 0xEE, 0xEE, 0xEE };
    writeDigits (28, index, 2);
    EXPECT_EQ (Bytes (index, index + 3), (Bytes { 0x0C, 0x01, 0xEE }));
}
