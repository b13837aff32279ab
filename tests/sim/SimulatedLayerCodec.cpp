/*
 * Builds the encode and decode functions for both models' layer dumps out of the editor's own
 * layer block types. It hands them to one controller, to the system for controllers added later,
 * or returns the encoder alone. Encoding copies an image into a fresh block and returns its dump
 * frame; decoding does the reverse and gives nothing back when the block's CRC check fails.
 */
#include "tests/sim/SimulatedLayerCodec.h"

#include "duvent/DuventLayerBlock.h"
#include "nubel/NubelLayerBlock.h"

#include <algorithm>
#include <memory>

namespace
{
    template <typename Block>
    std::vector<uint8_t> encodeFrame (const std::vector<uint8_t>& image, int layer)
    {
        auto block = std::make_unique<Block>();
        // Clearing first means a short image leaves the rest of the block as clearLayerBlock set
        // it; a longer image is cut off at imageSize.
        clearLayerBlock (*block);
        std::copy_n (image.begin(), std::min (image.size(), (size_t) Block::imageSize), block->image);
        encodeLayerDump (*block, layer);
        // The result is always frameSize bytes, however long the image was.
        return { block->dumpFrame, block->dumpFrame + Block::frameSize };
    }

    // A frame shorter than the model's is read as far as it goes, the rest zero.
    template <typename Block>
    bool decodeFrame (const std::vector<uint8_t>& frame, std::vector<uint8_t>& image)
    {
        auto block = std::make_unique<Block>();
        clearLayerBlock (*block);
        std::copy_n (frame.begin(), std::min (frame.size(), (size_t) Block::frameSize), block->dumpFrame);
        decodeLayerDump (*block);

        // On a failed CRC the caller's image is left untouched.
        if (! checkLayerCrc (*block))
            return false;

        image.assign (block->image, block->image + Block::imageSize);
        return true;
    }
}

void installLayerCodec (SimulatedController& controller)
{
    // Any model other than duvent gets the nubel codec.
    if (controller.getModel() == KorvenModel::duvent)
        controller.setLayerCodec (encodeFrame<DuventLayerBlock>, decodeFrame<DuventLayerBlock>);
    else
        controller.setLayerCodec (encodeFrame<NubelLayerBlock>, decodeFrame<NubelLayerBlock>);
}

void installLayerCodecs (SimulatedMidiSystem& system)
{
    system.setLayerCodec (KorvenModel::duvent, encodeFrame<DuventLayerBlock>, decodeFrame<DuventLayerBlock>);
    system.setLayerCodec (KorvenModel::nubel, encodeFrame<NubelLayerBlock>, decodeFrame<NubelLayerBlock>);
}

SimulatedController::LayerEncoder layerEncoderOf (KorvenModel model)
{
    if (model == KorvenModel::duvent)
        return encodeFrame<DuventLayerBlock>;

    return encodeFrame<NubelLayerBlock>;
}
