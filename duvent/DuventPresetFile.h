#pragma once

#include "duvent/DuventLayerBlock.h"

#include <juce_core/juce_core.h>

// DUVENT preset file: 20 15 01 04 03, then the 718-byte layer image (723 bytes).
constexpr int duventPresetFileSize = 723;

juce::MemoryBlock makeDuventPresetFile (const DuventLayerBlock& block);

// True for a file that starts 20 15 01 04, whatever its length; the fifth byte is
// not looked at.
bool hasDuventPresetHeader (const juce::MemoryBlock& file);

// True for a whole DUVENT preset file: its header and at least 723 bytes.
bool isDuventPresetFile (const juce::MemoryBlock& file);

// Copies the file's 718 image bytes into the block's image. False, with the image
// unchanged, when the file is no whole DUVENT preset file.
bool readDuventPresetFile (const juce::MemoryBlock& file, DuventLayerBlock& block);
