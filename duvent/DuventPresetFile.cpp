/*
 * Writes and reads DUVENT preset files, which are a five-byte header followed by the layer image.
 * Reading checks the header and the length before it copies anything.
 */
#include "duvent/DuventPresetFile.h"

#include "duvent/PresetFile.h"

namespace
{
    const uint8_t duventHeader[presetHeaderSize] = { 0x20, 0x15, 0x01, 0x04, 0x03 };
}

juce::MemoryBlock makeDuventPresetFile (const DuventLayerBlock& block)
{
    // Only the image goes into the file; the block's tail, frame and reserve are left out.
    return makePresetFile (duventHeader, block.image, DuventLayerBlock::imageSize);
}

bool hasDuventPresetHeader (const juce::MemoryBlock& file)
{
    return presetFileStartsWith (file, duventHeader, 4);
}

bool isDuventPresetFile (const juce::MemoryBlock& file)
{
    return hasDuventPresetHeader (file) && holdsWholePreset (file, DuventLayerBlock::imageSize);
}

bool readDuventPresetFile (const juce::MemoryBlock& file, DuventLayerBlock& block)
{
    if (! isDuventPresetFile (file))
        return false;

    copyPresetImage (file, block.image, DuventLayerBlock::imageSize);
    return true;
}
