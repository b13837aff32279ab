/*
 * Tests the preset file writers and readers of the two models: a file is a 5-byte header followed
 * by exactly the block's image, 718 bytes for one and 263 for the other. Table rows feed
 * hand-built files through expectRead, which pre-fills the image with 0xEE so bytes a reader
 * writes can be compared with bytes it must leave alone. The tables fix which header bytes each
 * reader checks, the length it needs, that a longer file is read only up to the image size, and
 * that a refused file leaves the image as it was.
 */
#include "duvent/DuventPresetFile.h"
#include "nubel/NubelPresetFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    // juce::MemoryBlock copies the bytes, so the vector may go out of scope after the call.
    juce::MemoryBlock fileOf (std::vector<uint8_t> bytes)
    {
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }

    // A header followed by `imageBytes` bytes counting 1, 2, 3, ...
    juce::MemoryBlock presetOf (std::vector<uint8_t> header, int imageBytes)
    {
        // Image byte i holds i + 1 truncated to 8 bits, so neighbours differ and the values wrap
        // past 255, e.g. i = 255 gives 0.
        for (int i = 0; i < imageBytes; ++i)
            header.push_back ((uint8_t) (i + 1));

        return fileOf (header);
    }

    // Each writer must emit its header exactly as listed, which IsTheHeaderThenTheImage checks
    // byte for byte.
    const std::vector<uint8_t> duventHeader { 0x20, 0x15, 0x01, 0x04, 0x03 };
    const std::vector<uint8_t> nubelHeader { 0x20, 0x15, 0x00, 0x00, 0x00 };

    struct ReadCase
    {
        const char* what;
        juce::MemoryBlock file;
        bool accepted;
        int bytesCopied;   // image bytes replaced from the file's offset 5 on
    };

    // Reads `file` into an image of 0xEE bytes and checks what was accepted and copied.
    template <typename Block, typename Reader>
    void expectRead (const ReadCase& row, Reader read)
    {
        Block block;
        clearLayerBlock (block);
        // After clearLayerBlock every image byte is set to 0xEE, the value expected wherever a row
        // copies nothing.
        std::fill (std::begin (block.image), std::end (block.image), 0xEE);

        EXPECT_EQ (read (row.file, block), row.accepted) << row.what;

        for (int i = 0; i < Block::imageSize; ++i)
        {
            // Image byte i comes from file byte 5 + i because the header takes offsets 0 to 4; a
            // refused row has bytesCopied 0, so every byte must still read 0xEE.
            const auto expected = i < row.bytesCopied ? static_cast<const uint8_t*> (row.file.getData())[5 + i]
                                                      : (uint8_t) 0xEE;
            ASSERT_EQ (block.image[i], expected) << row.what << ", image byte " << i;
        }
    }
}

TEST (PresetFile, IsTheHeaderThenTheImage)
{
    // The file must be the header and exactly the image bytes, nothing of the tail.
    auto expectFile = [] (const juce::MemoryBlock& file, const std::vector<uint8_t>& header,
                          const uint8_t* image, int imageSize)
    {
        // 5 + 718 = 723 and 5 + 263 = 268; a writer that also wrote imageTail would make the file
        // longer and fail here.
        ASSERT_EQ (file.getSize(), (size_t) (5 + imageSize));
        const auto* bytes = static_cast<const uint8_t*> (file.getData());
        EXPECT_EQ (std::vector<uint8_t> (bytes, bytes + 5), header);
        EXPECT_TRUE (std::equal (image, image + imageSize, bytes + 5));
    };

    DuventLayerBlock duvent;
    NubelLayerBlock nubel;
    clearLayerBlock (duvent);
    clearLayerBlock (nubel);

    for (int i = 0; i < DuventLayerBlock::imageSize; ++i)
        duvent.image[i] = (uint8_t) (i * 7);

    for (int i = 0; i < NubelLayerBlock::imageSize; ++i)
        nubel.image[i] = (uint8_t) (255 - i);

    // A marked tail byte right after the image lets the size and content checks catch a writer
    // that goes past the image.
    duvent.imageTail[0] = nubel.imageTail[0] = 0x99;

    expectFile (makeDuventPresetFile (duvent), duventHeader, duvent.image, 718);
    expectFile (makeNubelPresetFile (nubel), nubelHeader, nubel.image, 263);
    EXPECT_EQ (duventPresetFileSize, 723);
    EXPECT_EQ (nubelPresetFileSize, 268);
}

TEST (DuventPresetFile, ReaderAcceptsItsOwnHeaderAndCopiesWhatFollows)
{
    // Every length from 0 to 717 image bytes is refused, so the reader needs the whole image, and
    // 900 bytes are read only up to 718. The fifth header byte may be anything, while the first
    // four are checked and the third must be 0x01.
    const ReadCase rows[] = {
        { "empty file", fileOf ({}), false, 0 },
        { "4 bytes of header", fileOf ({ 0x20, 0x15, 0x01, 0x04 }), false, 0 },
        { "header only", presetOf (duventHeader, 0), false, 0 },
        { "short image", presetOf (duventHeader, 10), false, 0 },
        { "one byte short", presetOf (duventHeader, 717), false, 0 },
        { "whole file", presetOf (duventHeader, 718), true, 718 },
        { "longer file", presetOf (duventHeader, 900), true, 718 },
        { "other fifth byte", presetOf ({ 0x20, 0x15, 0x01, 0x04, 0x00 }, 718), true, 718 },
        { "wrong first byte", presetOf ({ 0x21, 0x15, 0x01, 0x04, 0x03 }, 718), false, 0 },
        { "wrong second byte", presetOf ({ 0x20, 0x16, 0x01, 0x04, 0x03 }, 718), false, 0 },
        { "third byte 00", presetOf ({ 0x20, 0x15, 0x00, 0x04, 0x03 }, 718), false, 0 },
        { "third byte 02", presetOf ({ 0x20, 0x15, 0x02, 0x04, 0x03 }, 718), false, 0 },
        { "wrong fourth byte", presetOf ({ 0x20, 0x15, 0x01, 0x05, 0x03 }, 718), false, 0 },
        { "NUBEL preset", presetOf (nubelHeader, 263), false, 0 },
    };

    // The reader is passed as a function and called as read(file, block) inside expectRead.
    for (const auto& row : rows)
        expectRead<DuventLayerBlock> (row, readDuventPresetFile);
}

TEST (NubelPresetFile, ReaderAcceptsItsHeaderButNoDuventPreset)
{
    // Bytes three to five are free here, yet a file whose first four bytes match the other model's
    // header is refused both at 718 and at 263 image bytes.
    const ReadCase rows[] = {
        { "empty file", fileOf ({}), false, 0 },
        { "4 bytes of header", fileOf ({ 0x20, 0x15, 0x00, 0x00 }), false, 0 },
        { "header only", presetOf (nubelHeader, 0), false, 0 },
        { "short image", presetOf (nubelHeader, 100), false, 0 },
        { "one byte short", presetOf (nubelHeader, 262), false, 0 },
        { "whole file", presetOf (nubelHeader, 263), true, 263 },
        { "longer file", presetOf (nubelHeader, 400), true, 263 },
        { "other third to fifth bytes", presetOf ({ 0x20, 0x15, 0x07, 0x08, 0x09 }, 263), true, 263 },
        { "wrong first byte", presetOf ({ 0x00, 0x15, 0x00, 0x00, 0x00 }, 263), false, 0 },
        { "wrong second byte", presetOf ({ 0x20, 0x14, 0x00, 0x00, 0x00 }, 263), false, 0 },
        { "DUVENT preset", presetOf (duventHeader, 718), false, 0 },
        { "DUVENT header, other fifth byte", presetOf ({ 0x20, 0x15, 0x01, 0x04, 0x00 }, 718), false, 0 },
        { "DUVENT header, NUBEL length", presetOf (duventHeader, 263), false, 0 },
    };

    for (const auto& row : rows)
        expectRead<NubelLayerBlock> (row, readNubelPresetFile);
}

TEST (PresetFile, WhatIsWrittenReadsBackTheSame)
{
    DuventLayerBlock duvent, duventCopy;
    NubelLayerBlock nubel, nubelCopy;
    clearLayerBlock (duvent);
    clearLayerBlock (duventCopy);
    clearLayerBlock (nubel);
    clearLayerBlock (nubelCopy);

    for (int i = 0; i < DuventLayerBlock::imageSize; ++i)
        duvent.image[i] = (uint8_t) (i * 13 + 1);

    for (int i = 0; i < NubelLayerBlock::imageSize; ++i)
        nubel.image[i] = (uint8_t) (i * 31 + 5);

    // The copies start cleared and are filled only from the written files, so the comparisons
    // below show the image survived the trip byte for byte.
    ASSERT_TRUE (readDuventPresetFile (makeDuventPresetFile (duvent), duventCopy));
    ASSERT_TRUE (readNubelPresetFile (makeNubelPresetFile (nubel), nubelCopy));

    EXPECT_TRUE (std::equal (std::begin (duvent.image), std::end (duvent.image), duventCopy.image));
    EXPECT_TRUE (std::equal (std::begin (nubel.image), std::end (nubel.image), nubelCopy.image));

    // Each model refuses the other's files.
    EXPECT_FALSE (readNubelPresetFile (makeDuventPresetFile (duvent), nubelCopy));
    // A 268-byte file is also too short for this reader, which needs 723 bytes.
    EXPECT_FALSE (readDuventPresetFile (makeNubelPresetFile (nubel), duventCopy));
}
