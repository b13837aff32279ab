#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

// A preset file is a five-byte header followed by a layer image, byte for byte.
constexpr int presetHeaderSize = 5;

// The file's bytes: the header, then the image.
juce::MemoryBlock makePresetFile (const uint8_t (&header)[presetHeaderSize], const uint8_t* image, int imageSize);

// True when the file holds at least the header and starts with the first
// `numChecked` header bytes.
bool presetFileStartsWith (const juce::MemoryBlock& file, const uint8_t* header, int numChecked);

// Copies what follows the header, at most `imageSize` bytes, to the start of the
// image: a longer file's excess is ignored, a shorter one replaces the first bytes.
void copyPresetImage (const juce::MemoryBlock& file, uint8_t* image, int imageSize);
