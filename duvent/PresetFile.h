#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// A preset file is a five-byte header followed by a layer image, byte for byte.
constexpr int presetHeaderSize = 5;

// The file's bytes: the header, then the image.
juce::MemoryBlock makePresetFile (const uint8_t (&header)[presetHeaderSize], const uint8_t* image, int imageSize);

// True when the file starts with the first `numChecked` header bytes.
bool presetFileStartsWith (const juce::MemoryBlock& file, const uint8_t* header, int numChecked);

// True when the file holds the header and a whole image of `imageSize` bytes.
bool holdsWholePreset (const juce::MemoryBlock& file, int imageSize);

// Copies the `imageSize` bytes that follow the header to the image; a longer
// file's excess is ignored. The file must hold a whole preset.
void copyPresetImage (const juce::MemoryBlock& file, uint8_t* image, int imageSize);
