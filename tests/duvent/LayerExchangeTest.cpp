/*
 * Runs one round trip against a simulated controller for each of two layer block types. The typed
 * suite binds each block type to its KorvenModel through Model, so the same fixture code serves
 * both. getLayer requests a layer, copies the reply into the block's dump frame, decodes it and
 * checks its CRC. dumpLayer encodes the block's image for a target layer and sends it after an
 * announcement. The test reads layer 1, checks a spoiled CRC is refused, then dumps an edited
 * image into layer 2.
 */
#include "duvent/DuventLayerBlock.h"
#include "nubel/NubelLayerBlock.h"
#include "tests/device/DeviceTestSupport.h"
#include "tests/sim/SimulatedLayerCodec.h"

#include <algorithm>
#include <thread>

namespace
{
    // Carries a block type and its controller model in one type, so the fixture and the test both
    // reach them through TypeParam.
    template <typename Block, KorvenModel model>
    struct Model
    {
        using LayerBlock = Block;
        static constexpr KorvenModel korvenModel = model;
    };

    // Reads and writes layers of a simulated controller the way the GLOBAL pages do.
    template <typename M>
    class LayerExchange : public ControllerFixture
    {
    protected:
        using Block = typename M::LayerBlock;

        LayerExchange()
        {
            // Cleared once here; a reply shorter than a frame leaves the rest of dumpFrame as
            // cleared.
            clearLayerBlock (block);
        }

        juce::MidiMessage waitForReply()
        {
            // Polls up to 400 times, 5 ms apart, which gives a reply about two seconds; an empty
            // SysEx payload means none has arrived yet.
            for (int i = 0; i < 400; ++i)
            {
                auto reply = KORVEN::takeReply();

                if (reply.getSysExDataSize() > 0)
                    return reply;

                std::this_thread::sleep_for (std::chrono::milliseconds (5));
            }

            // One last take is returned as it is, possibly empty, so getLayer then sees size 0 and
            // returns false.
            return KORVEN::takeReply();
        }

        // Request, copy at most one frame of the reply, decode and check.
        bool getLayer (int layer)
        {
            device->sendMessage (KORVEN::makeCommand (layerRequestSysEx, layer));
            const auto reply = waitForReply();
            // Clamps to one frame so a longer reply cannot overrun dumpFrame; the extra bytes are
            // dropped and the CRC check judges what fits.
            const auto size = std::min (reply.getSysExDataSize(), Block::frameSize);

            if (size == 0)
                return false;

            std::copy_n (reply.getSysExData(), size, block.dumpFrame);
            decodeLayerDump (block);
            // The image is already decoded into the block when the check fails; only the return
            // value tells the caller.
            return checkLayerCrc (block);
        }

        // Announce, then the frame.
        void dumpLayer (int layer)
        {
            device->sendMessage (KORVEN::makeCommand (dumpAnnounceSysEx));
            encodeLayerDump (block, layer);
            device->sendMessage (juce::MidiMessage::createSysExMessage (block.dumpFrame, Block::frameSize));
            // Waiting here keeps the test from reading the controller's dump counters before it
            // has handled both messages.
            controller->waitUntilIdle();
        }

        std::vector<uint8_t> image() const
        {
            return { block.image, block.image + Block::imageSize };
        }

        Block block;
    };

    using Models = testing::Types<Model<DuventLayerBlock, KorvenModel::duvent>,
                                  Model<NubelLayerBlock, KorvenModel::nubel>>;
    TYPED_TEST_SUITE (LayerExchange, Models);
}

TYPED_TEST (LayerExchange, GetsAStoredLayerAndDumpsItBackIntoTheOtherOne)
{
    using Block = typename TypeParam::LayerBlock;
    auto& controller = this->attach (TypeParam::korvenModel);
    installLayerCodec (controller);

    const auto stored = randomBytes ((size_t) Block::imageSize, 11);
    controller.setLayerImage (1, stored);

    ASSERT_TRUE (this->getLayer (1));
    EXPECT_EQ (this->image(), stored);

    // A frame whose digits were spoiled on the way fails the check.
    controller.setCorruptLayerCrc (true);
    // The same request must now fail; the flag is cleared again so the dump below is unaffected.
    EXPECT_FALSE (this->getLayer (1));
    controller.setCorruptLayerCrc (false);

    // Flips the low seven bits of the first byte and the top bit of the last, so the dump differs
    // from layer 1 at both ends of the image.
    this->block.image[0] ^= 0x7F;
    this->block.image[Block::imageSize - 1] ^= 0x80;
    this->dumpLayer (2);

    EXPECT_EQ (controller.getNumDumpsAccepted(), 1);
    EXPECT_EQ (controller.getNumDumpsRejected(), 0);
    EXPECT_EQ (controller.getLayerImage (2), this->image());
    EXPECT_EQ (controller.getLayerImage (1), stored);
}
