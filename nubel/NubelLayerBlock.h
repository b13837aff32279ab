#pragma once

#include "duvent/LayerFrame.h"

#include <cstddef>

// The NUBEL layer image (263 bytes), its tail, the 319-byte dump frame and the
// reserve: 602 bytes, handled by the same block operations as the DUVENT block.
struct NubelLayerBlock : LayerBlockFields<263, 0x65> {};

static_assert (sizeof (NubelLayerBlock) == 602);
static_assert (offsetof (NubelLayerBlock, dumpFrame) == 273);
static_assert (NubelLayerBlock::frameSize == 319);
