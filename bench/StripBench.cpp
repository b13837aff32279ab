/*
 * Measures the editor's DUVENT editing pages: building all four of them, and refreshing all of
 * them from a layer image. Random layers are made by writing records, group by group, into a
 * cleared layer block. The refresh benchmark first hands each page the image pointer with setData,
 * then calls refreshFromData, and alternates between two layers.
 */
#include "duvent/DuventButtonsPage.h"
#include "duvent/DuventEncodersPage.h"
#include "duvent/DuventFadersFootPage.h"
#include "duvent/DuventFadersTouchPage.h"
#include "duvent/DuventLayerBlock.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>

namespace
{
    // The DUVENT record groups of the layer image, for making random layers.
    struct RecordGroup
    {
        StripKind kind;
        int count;
        // Index in the layer image of the group's first record.
        int firstRecord;
    };

    // Each start follows from the group before it, with move records 7 bytes long and the others
    // 8. The 9 move records from 0 end at 63, where the first turn group starts; the last push
    // group runs from 646 to 718, the size of the whole image.
    const RecordGroup duventRecords[] {
        { StripKind::move, 9, 0 },   { StripKind::turn, 8, 63 },  { StripKind::push, 8, 127 },
        { StripKind::turn, 8, 191 }, { StripKind::push, 8, 255 }, { StripKind::push, 39, 319 },
        { StripKind::move, 1, 631 }, { StripKind::push, 1, 638 }, { StripKind::push, 9, 646 },
    };

    // The editor's own DUVENT editing pages.
    struct DuventPages
    {
        DuventEncodersPage encoders;
        DuventButtonsPage buttons;
        DuventFadersTouchPage fadersTouch;
        DuventFadersFootPage fadersFoot;

        void setData (uint8_t* image)
        {
            encoders.setData (image);
            buttons.setData (image);
            fadersTouch.setData (image);
            fadersFoot.setData (image);
        }

        void refreshFromData()
        {
            encoders.refreshFromData();
            buttons.refreshFromData();
            fadersTouch.refreshFromData();
            fadersFoot.refreshFromData();
        }
    };

    // Writes a random record of a kind, with values that name list items.
    void writeRandomRecord (uint8_t* record, StripKind kind, std::mt19937& random)
    {
        // Uniform enough for a benchmark: pick (5) yields 0 to 4.
        auto pick = [&random] (int count) { return (uint8_t) (random() % (unsigned) count); };
        const uint8_t channels[] = { 0, 5, 15, 17, 18 };
        const uint8_t plainTypes[] = { 0, 2, 3 };

        record[0] = channels[pick (5)];
        record[1] = kind == StripKind::push ? pick (5) : plainTypes[pick (3)];
        // The range of the third byte depends on the type in the second byte: 0 to 8 for type 4, 0
        // to 124 for type 1, and 0 to 127 otherwise.
        record[2] = record[1] == 4 ? pick (9) : record[1] == 1 ? pick (125) : pick (128);
        record[3] = pick (128);
        record[4] = pick (128);

        if (kind == StripKind::move)
        {
            record[5] = pick (128);
            record[6] = pick (128);
            // Move records are 7 bytes long, so they end at record[6].
            return;
        }

        // For a quarter of the push records of type 0 or 3, the fourth byte becomes 128 or 129,
        // outside the 0 to 127 range used elsewhere.
        if (kind == StripKind::push && (record[1] == 0 || record[1] == 3) && pick (4) == 0)
            record[3] = (uint8_t) (128 + pick (2));

        // For a quarter of the turn records of type 0, the fourth byte becomes 130, 131 or 132.
        if (kind == StripKind::turn && record[1] == 0 && pick (4) == 0)
            record[3] = (uint8_t) (130 + pick (3));

        record[5] = kind == StripKind::push ? pick (2) : pick (5);
        record[6] = pick (128);
        record[7] = pick (128);
    }

    DuventLayerBlock makeRandomLayer (unsigned seed)
    {
        DuventLayerBlock block;
        clearLayerBlock (block);
        std::mt19937 random (seed);

        for (const auto& group : duventRecords)
            for (int k = 0; k < group.count; ++k)
                writeRandomRecord (block.image + group.firstRecord + (group.kind == StripKind::move ? 7 : 8) * k,
                                   group.kind, random);

        return block;
    }

    // Building the DUVENT editing pages with all their strips: 718 lists, one per image byte.
    void buildAllDuventStrips (benchmark::State& state)
    {
        const juce::ScopedJuceInitialiser_GUI toolkit;

        for (auto _ : state)
            benchmark::DoNotOptimize (std::make_unique<DuventPages>());
    }

    // One refresh of all of them from a random layer; two layers take turns so that
    // every refresh really changes what the lists show.
    void refreshAllDuventStrips (benchmark::State& state)
    {
        const juce::ScopedJuceInitialiser_GUI toolkit;
        DuventPages pages;
        // Fixed seeds make both layers the same on every run.
        std::array<DuventLayerBlock, 2> layers { makeRandomLayer (1), makeRandomLayer (2) };
        size_t turn = 0;

        for (auto _ : state)
        {
            // Alternates between layer 0 and layer 1 on successive iterations.
            auto& layer = layers[turn++ % layers.size()];

            pages.setData (layer.image);
            pages.refreshFromData();

            benchmark::DoNotOptimize (layer.image[0]);
        }
    }
}

BENCHMARK (buildAllDuventStrips)->Unit (benchmark::kMillisecond);
BENCHMARK (refreshAllDuventStrips)->Unit (benchmark::kMillisecond);
