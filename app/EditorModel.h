#pragma once

#include <juce_core/juce_core.h>

// The two controller models; the port name and the editors tell them apart by
// their model word.
enum class EditorModel
{
    duvent,
    nubel
};

inline juce::String modelWord (EditorModel model)
{
    return model == EditorModel::duvent ? "DUVENT" : "NUBEL";
}
