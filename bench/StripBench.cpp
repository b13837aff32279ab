#include "duvent/DuventLayerBlock.h"
#include "duvent/StripPage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <vector>

namespace
{
    // One row of strips on a page: `count` records from `firstRecord`, labelled
    // prefix + number (a row of one keeps its prefix as the whole label).
    struct StripRow
    {
        StripKind kind;
        int count;
        int firstRecord;
        const char* label;
        int firstNumber;
    };

    // The strips of every DUVENT editing page, as the pages set them up.
    const std::vector<std::vector<StripRow>> duventPages {
        { { StripKind::push, 8, 127, "EN ", 1 }, { StripKind::turn, 8, 63, "EN ", 1 } },
        { { StripKind::push, 8, 255, "EN ", 9 }, { StripKind::turn, 8, 191, "EN ", 9 } },
        { { StripKind::push, 8, 319, "BT ", 1 } },
        { { StripKind::push, 8, 383, "BT ", 9 } },
        { { StripKind::push, 8, 447, "BT ", 17 } },
        { { StripKind::push, 9, 511, "BT ", 25 } },
        { { StripKind::push, 6, 583, "BT ", 34 } },
        { { StripKind::push, 9, 646, "FT ", 1 } },
        { { StripKind::move, 9, 0, "FD ", 1 }, { StripKind::move, 1, 631, " EXP\nPEDAL ", 0 },
          { StripKind::push, 1, 638, "  FOOT\nSWITCH ", 0 } },
    };

    // A page holding its strips and column headers by value, like the editor's pages.
    struct BenchPage : StripPage
    {
        explicit BenchPage (const std::vector<StripRow>& rows)
        {
            for (auto* header : { (ColumnHeader*) &pushHeader, (ColumnHeader*) &turnHeader, &moveHeader })
            {
                header->addToParent (this);
                header->styleLabels();
            }

            for (const auto& row : rows)
            {
                if (row.kind == StripKind::move)
                {
                    if (row.count == 1)
                        rules.setUp (moveStrips[numMove], row.firstRecord, row.label);
                    else
                        rules.setUpRow (moveStrips + numMove, row.count, row.firstRecord, row.label, row.firstNumber);

                    numMove += row.count;
                }
                else
                {
                    if (row.count == 1)
                        rules.setUp (strips[numFull], row.kind, row.firstRecord, row.label);
                    else
                        rules.setUpRow (strips + numFull, row.count, row.kind, row.firstRecord, row.label, row.firstNumber);

                    numFull += row.count;
                }
            }
        }

        int getNumLists() const { return 8 * numFull + 7 * numMove; }

        PushColumnHeader pushHeader { "PUSH" };
        TurnColumnHeader turnHeader { "TURN" };
        ColumnHeader moveHeader { "MOVE" };
        ControlStrip strips[16];
        MoveControlStrip moveStrips[10];
        int numFull = 0, numMove = 0;
    };

    using Pages = std::vector<std::unique_ptr<BenchPage>>;

    Pages buildDuventPages()
    {
        Pages pages;

        for (const auto& rows : duventPages)
            pages.push_back (std::make_unique<BenchPage> (rows));

        return pages;
    }

    void setUpToolkit()
    {
        static juce::ScopedJuceInitialiser_GUI toolkit;
    }

    // Writes a random record of a kind, with values that name list items.
    void writeRandomRecord (uint8_t* record, StripKind kind, std::mt19937& random)
    {
        auto pick = [&random] (int count) { return (uint8_t) (random() % (unsigned) count); };
        const uint8_t channels[] = { 0, 5, 15, 17, 18 };
        const uint8_t plainTypes[] = { 0, 2, 3 };

        record[0] = channels[pick (5)];
        record[1] = kind == StripKind::push ? pick (5) : plainTypes[pick (3)];
        record[2] = record[1] == 4 ? pick (9) : record[1] == 1 ? pick (125) : pick (128);
        record[3] = pick (128);
        record[4] = pick (128);

        if (kind == StripKind::move)
        {
            record[5] = pick (128);
            record[6] = pick (128);
            return;
        }

        if (kind == StripKind::push && (record[1] == 0 || record[1] == 3) && pick (4) == 0)
            record[3] = (uint8_t) (128 + pick (2));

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

        for (const auto& rows : duventPages)
            for (const auto& row : rows)
                for (int k = 0; k < row.count; ++k)
                    writeRandomRecord (block.image + row.firstRecord + (row.kind == StripKind::move ? 7 : 8) * k,
                                       row.kind, random);

        return block;
    }

    // Building every strip of the DUVENT pages: 718 lists, one per image byte.
    void buildAllDuventStrips (benchmark::State& state)
    {
        setUpToolkit();
        int numLists = 0;

        for (auto _ : state)
        {
            auto pages = buildDuventPages();

            state.PauseTiming();
            numLists = 0;

            for (auto& page : pages)
                numLists += page->getNumLists();

            pages.clear();
            state.ResumeTiming();
        }

        if (numLists != DuventLayerBlock::imageSize)
            state.SkipWithError ("the pages do not hold one list per image byte");

        state.counters["lists"] = numLists;
    }

    // One refresh of all of them from a random layer; two layers take turns so that
    // every refresh really changes what the lists show.
    void refreshAllDuventStrips (benchmark::State& state)
    {
        setUpToolkit();
        auto pages = buildDuventPages();
        std::array<DuventLayerBlock, 2> layers { makeRandomLayer (1), makeRandomLayer (2) };
        size_t turn = 0;

        for (auto _ : state)
        {
            auto& layer = layers[turn++ % layers.size()];

            for (auto& page : pages)
            {
                page->setData (layer.image);
                page->refreshFromData();
            }

            benchmark::DoNotOptimize (layer.image[0]);
        }
    }
}

BENCHMARK (buildAllDuventStrips)->Unit (benchmark::kMillisecond);
BENCHMARK (refreshAllDuventStrips)->Unit (benchmark::kMillisecond);
