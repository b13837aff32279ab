/*
 * Entry point: the JUCE macro creates and runs one KORVENApplication.
 */
#include "app/KORVENApplication.h"

START_JUCE_APPLICATION (KORVENApplication)
