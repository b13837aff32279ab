#pragma once

#include <juce_data_structures/juce_data_structures.h>

// True once the user has changed any setting on an editing page; void until the
// first editor sets it to false. Read and written on the message thread only.
extern juce::Value editedValue;
