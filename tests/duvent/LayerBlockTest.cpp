/*
 * Runs one typed suite over both models' layer blocks. It checks the block's size, where the dump
 * frame and the reserve sit, that clearing zeroes the block, the frame a fresh block encodes, the
 * layer code, a random round trip through encode and decode, and the CRC digit checks. Per-model
 * tables then change one block byte at a time. They record whether the CRC digits change and which
 * 8-byte packed group changes, showing how far the CRC and the packing reach past the image. A
 * last test shows that decoding and the check ignore the header.
 */
#include "duvent/DuventLayerBlock.h"
#include "nubel/NubelLayerBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace
{
    // The numbers of each model's frame, and the frame of a fresh block for layer A.
    struct DuventFacts
    {
        using Block = DuventLayerBlock;
        // 728 bytes come before the frame and 1577 - 1567 = 10 reserve bytes after it; the frame
        // is a 15-byte header plus 824 packed bytes.
        static constexpr int blockSize = 1577, frameOffset = 728, frameSize = 839, packedSize = 824;
        static constexpr uint8_t codeA = 0x63, codeB = 0x64;
        // Byte 3 is the layer code; bytes 7 to 14 are the eight CRC digits that the checks below
        // read.
        static constexpr uint8_t freshHeader[15] = { 0x50, 0x51, 0x52, 0x63, 0x00, 0x05, 0x4E,
                                                     0x00, 0x00, 0x05, 0x08, 0x00, 0x07, 0x0A, 0x06 };
    };

    struct NubelFacts
    {
        using Block = NubelLayerBlock;
        // 273 + 319 = 592 leaves 10 reserve bytes before 602; 15 + 304 = 319.
        static constexpr int blockSize = 602, frameOffset = 273, frameSize = 319, packedSize = 304;
        static constexpr uint8_t codeA = 0x65, codeB = 0x66;
        static constexpr uint8_t freshHeader[15] = { 0x50, 0x51, 0x52, 0x65, 0x00, 0x02, 0x07,
                                                     0x0F, 0x0A, 0x09, 0x0F, 0x0C, 0x03, 0x0A, 0x0F };
    };

    template <typename Facts>
    class LayerBlockTest : public testing::Test
    {
    protected:
        using Block = typename Facts::Block;

        LayerBlockTest()
        {
            clearLayerBlock (block);
        }

        // A raw view of the whole block, used to fill, wipe and compare it by offset.
        uint8_t* bytes()       { return reinterpret_cast<uint8_t*> (&block); }
        std::vector<uint8_t> frame() const
        {
            return { block.dumpFrame, block.dumpFrame + Facts::frameSize };
        }

        Block block;
    };

    using Models = testing::Types<DuventFacts, NubelFacts>;
    TYPED_TEST_SUITE (LayerBlockTest, Models);
}

TYPED_TEST (LayerBlockTest, FieldsSitWhereTheFrameExpectsThem)
{
    EXPECT_EQ (sizeof (typename TypeParam::Block), (size_t) TypeParam::blockSize);
    EXPECT_EQ (this->block.dumpFrame - this->bytes(), TypeParam::frameOffset);
    EXPECT_EQ (this->block.reserve - this->bytes(), TypeParam::frameOffset + TypeParam::frameSize);
}

TYPED_TEST (LayerBlockTest, ClearingZeroesEveryByte)
{
    // With 0xA5 in every byte, any byte that clearing missed stays non-zero.
    std::memset (this->bytes(), 0xA5, sizeof (this->block));
    clearLayerBlock (this->block);

    for (int i = 0; i < TypeParam::blockSize; ++i)
        ASSERT_EQ (this->bytes()[i], 0) << i;
}

TYPED_TEST (LayerBlockTest, FreshBlockGivesTheKnownFrame)
{
    // After a clear, layer 1 must give the fixed header and all-zero packed data.
    encodeLayerDump (this->block, 1);

    const auto frame = this->frame();
    const std::vector<uint8_t> header (TypeParam::freshHeader, TypeParam::freshHeader + 15);

    EXPECT_EQ (std::vector<uint8_t> (frame.begin(), frame.begin() + 15), header);
    EXPECT_EQ (std::vector<uint8_t> (frame.begin() + 15, frame.end()),
               std::vector<uint8_t> ((size_t) TypeParam::packedSize, 0));
}

TYPED_TEST (LayerBlockTest, LayerOneIsATheRestB)
{
    // Only layer 1 gets code A; 2 and any other value, out of range or not, get code B.
    for (const auto& [layer, code] : { std::pair { 1, TypeParam::codeA }, std::pair { 2, TypeParam::codeB },
                                       std::pair { 0, TypeParam::codeB }, std::pair { -1, TypeParam::codeB },
                                       std::pair { 3, TypeParam::codeB } })
    {
        encodeLayerDump (this->block, layer);
        EXPECT_EQ (this->block.dumpFrame[3], code) << "layer " << layer;
    }
}

TYPED_TEST (LayerBlockTest, RandomImagesSurviveTheRoundTrip)
{
    std::mt19937 random (7);

    for (int round = 0; round < 20; ++round)
    {
        // Random bytes fill everything before the frame: the image and its tail.
        for (int i = 0; i < TypeParam::frameOffset; ++i)
            this->bytes()[i] = (uint8_t) random();

        const std::vector<uint8_t> before (this->bytes(), this->bytes() + TypeParam::frameOffset);
        // Rounds alternate between layer 1 and layer 2.
        encodeLayerDump (this->block, 1 + round % 2);

        // Only 7-bit bytes travel in a SysEx message.
        for (auto byte : this->frame())
            ASSERT_LT (byte, 0x80);

        // Wipe what the frame carries, then get it back.
        const auto carried = TypeParam::Block::frameFormat.unpackedCoverage();
        std::memset (this->bytes(), 0, (size_t) carried);
        decodeLayerDump (this->block);

        EXPECT_TRUE (checkLayerCrc (this->block));
        EXPECT_TRUE (std::equal (before.begin(), before.end(), this->bytes()));
    }
}

TYPED_TEST (LayerBlockTest, ACorruptedDigitFailsTheCheck)
{
    // A non-zero image byte keeps the digits from being those of an all-zero image.
    this->block.image[5] = 0x42;
    encodeLayerDump (this->block, 1);
    ASSERT_TRUE (checkLayerCrc (this->block));

    for (int k = 0; k < 8; ++k)
    {
        auto& digit = this->block.dumpFrame[7 + k];
        const auto good = digit;

        // Flips the low bit of one digit; each of the eight digits is tried in turn and restored.
        digit = (uint8_t) (good ^ 0x01);
        EXPECT_FALSE (checkLayerCrc (this->block)) << "digit " << k;

        // The low four bits still match: a digit byte is compared whole.
        digit = (uint8_t) (good | 0x10);
        EXPECT_FALSE (checkLayerCrc (this->block)) << "digit " << k << " upper bits";

        digit = good;
    }

    EXPECT_TRUE (checkLayerCrc (this->block));
}

TYPED_TEST (LayerBlockTest, AChangedImageFailsAgainstTheOldDigits)
{
    encodeLayerDump (this->block, 1);
    // Flips the top bit of the last image byte after encoding, so the stored digits belong to the
    // old image.
    this->block.image[TypeParam::Block::imageSize - 1] ^= 0x80;
    EXPECT_FALSE (checkLayerCrc (this->block));
}

//==============================================================================
namespace
{
    // One table row: the block byte to change, whether the CRC digits should change, and which
    // packed group should.
    struct Coverage
    {
        int blockByte;
        bool changesCrc;
        int changedGroup;   // -1: no packed group changes
    };

    // Encodes a fresh block and one with a single changed byte, and tells what differs.
    template <typename Block>
    void expectCoverage (const Coverage& row)
    {
        Block fresh, changed;
        clearLayerBlock (fresh);
        clearLayerBlock (changed);
        reinterpret_cast<uint8_t*> (&changed)[row.blockByte] = 0xFF;

        encodeLayerDump (fresh, 1);
        encodeLayerDump (changed, 1);

        // The CRC digits are frame bytes 7 to 14, and the packed groups follow from 15, eight
        // frame bytes each.
        const auto crcDiffers = std::memcmp (fresh.dumpFrame + 7, changed.dumpFrame + 7, 8) != 0;
        EXPECT_EQ (crcDiffers, row.changesCrc) << "block byte " << row.blockByte;

        std::vector<int> changedGroups;

        for (int g = 0; g < Block::frameFormat.packedSize() / 8; ++g)
            if (std::memcmp (fresh.dumpFrame + 15 + 8 * g, changed.dumpFrame + 15 + 8 * g, 8) != 0)
                changedGroups.push_back (g);

        const auto expected = row.changedGroup < 0 ? std::vector<int>() : std::vector<int> { row.changedGroup };
        EXPECT_EQ (changedGroups, expected) << "block byte " << row.blockByte;
        // The first seven frame bytes, header through length, must not depend on the block's
        // contents.
        EXPECT_EQ (0, std::memcmp (fresh.dumpFrame, changed.dumpFrame, 7));
    }
}

TEST (DuventLayerBlock, CrcAndPackingCoverTheImageAndTheFirstTailBytes)
{
    // Each packed group carries seven block bytes: 717 / 7 is 102 remainder 3, and 103 groups
    // reach 721 bytes, so 720 is the last byte packed.
    const Coverage rows[] = {
        { 0, true, 0 },
        { 6, true, 0 },
        { 7, true, 1 },
        { 717, true, 102 },   // last image byte
        { 718, true, 102 },   // tail bytes 718 and 719 complete the CRC's last word
        { 719, true, 102 },
        { 720, false, 102 },  // only the last packed group
        { 721, false, -1 },   // neither
        { 727, false, -1 },
        { 1567, false, -1 },  // reserve
    };

    for (const auto& row : rows)
        expectCoverage<DuventLayerBlock> (row);
}

TEST (NubelLayerBlock, CrcAndPackingCoverTheImageAndTheFirstTailBytes)
{
    // The image is 263 bytes and the CRC covers 264; 38 groups of seven reach 266, so 265 is the
    // last byte packed, and 255 / 7 = 36 remainder 3.
    const Coverage rows[] = {
        { 0, true, 0 },
        { 255, true, 36 },    // button 16 starts its record here
        { 262, true, 37 },    // last image byte
        { 263, true, 37 },    // the one tail byte in the CRC
        { 264, false, 37 },
        { 265, false, 37 },
        { 266, false, -1 },
        { 272, false, -1 },
        { 592, false, -1 },
    };

    for (const auto& row : rows)
        expectCoverage<NubelLayerBlock> (row);
}

TEST (DuventLayerBlock, DecodingOverwritesTheFirstThreeTailBytesOnly)
{
    DuventLayerBlock block;
    clearLayerBlock (block);
    // Tail bytes 0 to 2 fall within the 721 packed bytes and come back; tail byte 3 lies outside
    // them and keeps the 0x77 written before decoding.
    block.imageTail[0] = 1;
    block.imageTail[1] = 2;
    block.imageTail[2] = 3;
    block.imageTail[3] = 4;
    encodeLayerDump (block, 2);

    std::memset (block.imageTail, 0x77, sizeof (block.imageTail));
    decodeLayerDump (block);

    EXPECT_EQ (block.imageTail[0], 1);
    EXPECT_EQ (block.imageTail[1], 2);
    EXPECT_EQ (block.imageTail[2], 3);
    EXPECT_EQ (block.imageTail[3], 0x77);
    EXPECT_TRUE (checkLayerCrc (block));
}

TEST (DuventLayerBlock, AFrameOfEitherLayerOrAnyHeaderIsJudgedByItsCrcAlone)
{
    DuventLayerBlock block;
    clearLayerBlock (block);
    block.image[100] = 9;
    encodeLayerDump (block, 2);

    // The header, layer code and length are not looked at.
    block.dumpFrame[0] = 0x00;
    block.dumpFrame[3] = 0x65;
    block.dumpFrame[5] = 0x7F;
    block.image[100] = 0;
    decodeLayerDump (block);

    EXPECT_EQ (block.image[100], 9);
    EXPECT_TRUE (checkLayerCrc (block));
}
