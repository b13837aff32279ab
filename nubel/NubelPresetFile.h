#pragma once

#include "nubel/NubelLayerBlock.h"

#include <juce_core/juce_core.h>

// NUBEL preset file: 20 15 00 00 00, then the 263-byte layer image (268 bytes).
constexpr int nubelPresetFileSize = 268;

juce::MemoryBlock makeNubelPresetFile (const NubelLayerBlock& block);

// True for a whole preset file (at least 268 bytes) starting 20 15, except one with
// a DUVENT header, whose image has another layout; the other bytes of the header
// are not looked at.
bool isNubelPresetFile (const juce::MemoryBlock& file);

// Copies the file's 263 image bytes into the block's image. False, with the image
// unchanged, when the file is no whole NUBEL preset file.
bool readNubelPresetFile (const juce::MemoryBlock& file, NubelLayerBlock& block);
