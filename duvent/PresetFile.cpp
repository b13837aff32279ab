/*
 * Builds and reads preset files as raw bytes: makePresetFile writes the fixed header and then the
 * image, and readers check the header prefix and the length before copyPresetImage takes the image
 * from just past the header.
 */
#include "duvent/PresetFile.h"

#include <cstring>

juce::MemoryBlock makePresetFile (const uint8_t (&header)[presetHeaderSize], const uint8_t* image, int imageSize)
{
    juce::MemoryBlock file (header, (size_t) presetHeaderSize);
    file.append (image, (size_t) imageSize);
    return file;
}

bool presetFileStartsWith (const juce::MemoryBlock& file, const uint8_t* header, int numChecked)
{
    return file.getSize() >= (size_t) numChecked && std::memcmp (file.getData(), header, (size_t) numChecked) == 0;
}

bool holdsWholePreset (const juce::MemoryBlock& file, int imageSize)
{
    return file.getSize() >= (size_t) (presetHeaderSize + imageSize);
}

void copyPresetImage (const juce::MemoryBlock& file, uint8_t* image, int imageSize)
{
    // A file shorter than header plus image leaves the image untouched.
    if (holdsWholePreset (file, imageSize))
        std::memcpy (image, static_cast<const uint8_t*> (file.getData()) + presetHeaderSize, (size_t) imageSize);
}
