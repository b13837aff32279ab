/*
 * Defines the shared edited flag; a default juce::Value holds a void var.
 */
#include "app/EditedValue.h"

juce::Value editedValue;
