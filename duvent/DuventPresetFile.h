#pragma once

#include "duvent/DuventLayerBlock.h"

#include <juce_core/juce_core.h>

// DUVENT preset file: 20 15 01 04 03, then the 718-byte layer image (723 bytes).
constexpr int duventPresetFileSize = 723;

juce::MemoryBlock makeDuventPresetFile (const DuventLayerBlock& block);

// True for at least five bytes starting 20 15 01 04; the fifth byte is not looked at.
bool isDuventPresetFile (const juce::MemoryBlock& file);

// Copies the file's image, at most 718 bytes, over the start of the block's image.
// False, with the image unchanged, when the file is no DUVENT preset file.
bool readDuventPresetFile (const juce::MemoryBlock& file, DuventLayerBlock& block);
