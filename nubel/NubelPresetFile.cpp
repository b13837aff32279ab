/*
 * Writes and reads the NUBEL preset file with the shared preset helpers: a five-byte header
 * followed by the layer image.
 */
#include "nubel/NubelPresetFile.h"

#include "duvent/DuventPresetFile.h"
#include "duvent/PresetFile.h"

namespace
{
    const uint8_t nubelHeader[presetHeaderSize] = { 0x20, 0x15, 0x00, 0x00, 0x00 };
}

juce::MemoryBlock makeNubelPresetFile (const NubelLayerBlock& block)
{
    return makePresetFile (nubelHeader, block.image, NubelLayerBlock::imageSize);
}

bool isNubelPresetFile (const juce::MemoryBlock& file)
{
    // Only the first two header bytes are compared, and a file that also carries the DUVENT header
    // is turned away.
    return presetFileStartsWith (file, nubelHeader, 2) && ! hasDuventPresetHeader (file)
        && holdsWholePreset (file, NubelLayerBlock::imageSize);
}

bool readNubelPresetFile (const juce::MemoryBlock& file, NubelLayerBlock& block)
{
    if (! isNubelPresetFile (file))
        return false;

    copyPresetImage (file, block.image, NubelLayerBlock::imageSize);
    return true;
}
