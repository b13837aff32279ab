#pragma once

#include "duvent/LayerFrame.h"

#include <cstddef>

// The DUVENT layer image (718 bytes, one control record per control element),
// its tail, the 839-byte dump frame built from it and the reserve: 1577 bytes.
// clearLayerBlock, encodeLayerDump, decodeLayerDump and checkLayerCrc work on it.
struct DuventLayerBlock : LayerBlockFields<718, 0x63> {};

static_assert (sizeof (DuventLayerBlock) == 1577);
static_assert (offsetof (DuventLayerBlock, dumpFrame) == 728);
static_assert (DuventLayerBlock::frameSize == 839);
