#include "device/SysExCodec.h"

#include <gtest/gtest.h>

TEST (SysExCodec, CrcOfAbcd)
{
    const uint8_t data[] = { 0x61, 0x62, 0x63, 0x64 };
    EXPECT_EQ (computeCrc32 (crcInitialValue, data, 4), 0xA62F1C36u);
}
