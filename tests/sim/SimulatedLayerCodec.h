#pragma once

#include "tests/sim/SimulatedMidiSystem.h"

// The simulated controllers' layer dumps, made and read with the editor's own layer
// blocks: a controller answers a layer request with the dump frame of its stored
// layer and stores a dump it receives after an announcement when its CRC matches.

// For one controller, after the codec of its model.
void installLayerCodec (SimulatedController& controller);

// For every controller of either model added to the system afterwards.
void installLayerCodecs (SimulatedMidiSystem& system);

// The encoder a controller of that model is given.
SimulatedController::LayerEncoder layerEncoderOf (KorvenModel model);
