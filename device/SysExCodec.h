#pragma once

#include <cstddef>
#include <cstdint>

// The codecs shared by every frame exchanged with a controller. Callers size the
// buffers: computeCrc32 reads 4 * ceil(length / 4) bytes and packSevenBit reads
// 7 * ceil(length / 7); the bytes past `length` complete the last word or group.

// CRC-32, polynomial 0x04C11DB7, MSB first, no reflection, no final XOR.
uint32_t crcAddWord (uint32_t crc, uint32_t word) noexcept;

// Feeds the data as little-endian 32-bit words through crcAddWord.
uint32_t computeCrc32 (uint32_t initial, const uint8_t* data, size_t length) noexcept;

// Seven bytes become their low seven bits each, then one byte of their top bits
// (first byte's in bit 6). Writes 8 * ceil(length / 7) bytes.
void packSevenBit (const uint8_t* source, uint8_t* dest, size_t length) noexcept;

// Reverse of packSevenBit over floor(length / 8) whole groups; a shorter rest is
// ignored. Writes 7 * floor(length / 8) bytes.
void unpackSevenBit (const uint8_t* source, uint8_t* dest, size_t length) noexcept;

// A 32-bit value travels as 4-bit digits, least significant first.
void writeDigits (uint32_t value, uint8_t* dest, int numDigits) noexcept;
uint32_t readDigits (const uint8_t* source, int numDigits) noexcept;

constexpr uint32_t crcInitialValue = 0xFFFFFFFFu;
