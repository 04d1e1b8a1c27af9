// What the transmitter sends: 20-byte live packets, the 8-byte AUX packet and
// 12-byte parameter packets. One chunk is one packet, judged by its size.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

// (byte at p) * 256 + (byte at p + 1), unsigned; bytes past the end count 0.
int bigEndian16(const QByteArray &bytes, int p);

// One byte of a parameter packet and where it goes.
struct PacketSlot {
    int *var = nullptr;      // null: ignored, or the low byte of a 16-bit value
    int bias = 0;            // subtracted from the received value
    bool wide = false;       // 16-bit, big-endian, with the next byte
    double *volts = nullptr; // set to value / 10.0 after the store
};

struct PacketRow {
    quint8 id;
    PacketSlot bytes[8]; // bytes 3..10 of the packet
};

// The 36 parameter packet identifiers.
const std::vector<PacketRow> &parameterPackets();

// Handles one non-empty chunk: moves the connect prompt's state and stores
// what the chunk carries. Returns true when the display must refresh at once
// (a parameter packet with both markers right, listed or not).
bool parseChunk(const QByteArray &chunk);
