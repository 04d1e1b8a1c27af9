/*
 * Decodes the transmitter's chunks into the live values and the parameter variables. parseChunk
 * tells packets apart by size alone. A 20-byte packet that starts with the marker goes to
 * parseLive, which picks what to fill by its type byte. An 8-byte packet with 0xAA at byte 2 sets
 * AUX5..AUX8. A 12-byte packet with the marker at both ends goes to parseParameters, which finds
 * the row for byte 2 in parameterPackets() and writes bytes 3..10 through that row's slots into
 * the shared parameter variables.
 */
#include "link/packets.h"

#include "link/live.h"
#include "params/params.h"

int bigEndian16(const QByteArray &bytes, int p)
{
    // Bytes are read unsigned, so 0xFF counts 255 rather than -1. A position past the end reads 0,
    // so with bytes 0x01 0x2C at p the result is 1*256+44 = 300, and with p on the last byte it is
    // that byte times 256.
    auto at = [&](int i) { return i < bytes.size() ? int(quint8(bytes.at(i))) : 0; };
    return at(p) * 256 + at(p + 1);
}

namespace {

using S = PacketSlot;

// One byte minus bias: a Sub slot with bias 120 turns a received 120 into 0 and 0 into -120.
S b(int &v, int bias = 0) { return {&v, bias, false, nullptr}; }
// A 16-bit value spans this byte and the next, so the slot after a wide one is left empty in its
// row; bytes 0x00 0x25 for VoltX10 store 37 and set Volt to 3.7.
S w(int &v, double *volts = nullptr) { return {&v, 0, true, volts}; }
// One byte that also sets its double as tenths: 42 gives 4.2.
S tenths(int &v, double &volts) { return {&v, 0, false, &volts}; }
// An empty slot has a null var, and parseParameters skips it.
const S _{};

} // namespace

const std::vector<PacketRow> &parameterPackets()
{
    // Built once on first call. Each row holds an identifier and the slots for bytes 3..10, with
    // pointers into the global parameter variables. Only the first row with a matching identifier
    // is used.
    static const std::vector<PacketRow> rows = {
        {0x44, {b(rev1), b(rev2), b(rev3), b(rev4), b(rev5), b(rev6), b(rev7), b(rev8)}},
        {0x55, {b(Sub1, 120), b(Sub2, 120), b(Sub3, 120), b(Sub4, 120), b(Sub5, 120), b(Sub6, 120), b(Sub7, 120), b(Sub8, 120)}},
        {0x66, {b(EPAL1), b(EPAL2), b(EPAL3), b(EPAL4), b(EPAL5), b(EPAL6), b(EPAL7), b(EPAL8)}},
        {0x77, {b(EPAR1), b(EPAR2), b(EPAR3), b(EPAR4), b(EPAR5), b(EPAR6), b(EPAR7), b(EPAR8)}},
        {0x88, {b(FS1), b(FS2), b(FS3), b(FS4), b(FS5), b(FS6), b(FS7), b(FS8)}},
        {0x99, {w(VoltX10, &Volt), _, w(Mode), _, w(Vertion), _, _, _}},
        {0xA1, {b(AttiCh), b(AttiRate1), b(AttiRate2), b(AttiRate3), b(AttiRate4), b(AttiRate5), b(AttiRate6), _}},
        {0xA2, {b(EleMix), b(ElevRate1, 120), b(ElevRate5, 120), b(ElevRate2, 120), b(ElevRate6, 120), b(ElevRate3, 120), b(ElevRate4, 120), _}},
        {0xA3, {b(RuMix), b(VtailRate1, 100), b(VtailRate2, 100), b(VtailRate3, 100), b(VtailRate4, 100), b(DrMix), b(DrCh), _}},
        {0xA4, {b(Delay1), b(Delay2), b(Delay3), b(Delay4), b(Delay5), b(Delay6), b(Delay7), b(Delay8)}},
        {0xA5, {b(DrRate[0][0]), b(DrRate[1][0]), b(DrRate[2][0]), b(DrRate[3][0]), b(DrRate[0][2]), b(DrRate[1][2]), b(DrRate[2][2]), b(DrRate[3][2])}},
        {0xA6, {b(Prom1Data2, 100), b(Prom2Data2, 100), b(Prom1Data3, 100), b(Prom2Data3, 100), b(Prom1Data1, 100), b(Prom2Data1, 100), b(PRM01_Master), b(PRM02_Master)}},
        {0xA7, {b(PRM01_Slave), b(PRM02_Slave), b(PRM01_Mix), b(PRM02_Mix), b(TrimStepCh1), b(TrimStepCh2), b(TrimStepCh3), b(TrimStepCh4)}},
        {0xA8, {b(PRM03_Mix), b(PRM03_Master), b(PRM03_Slave), b(Prom3Data1, 100), b(Prom3Data2, 100), b(Prom3Data3, 100), b(PRM04_Mix), b(PRM04_Master)}},
        {0xA9, {b(PRM04_Slave), b(Prom4Data1, 100), b(Prom4Data2, 100), b(Prom4Data3, 100), b(ThCureMix), b(ThCurePosi), b(ThCure[0][0]), b(ThCure[1][0])}},
        {0xAA, {b(ThCure[2][0]), b(ThCure[3][0]), b(ThCure[4][0]), b(ThCure[5][0]), b(ThCure[6][0]), _, _, _}},
        {0xAB, {_, _, w(extVoltX10, &extVolt), _, b(Rssi, 100), tenths(rxVoltX10, rxVolt), _, _}},
        {0xAC, {b(DrExp[0][0], 100), b(DrExp[1][0], 100), b(DrExp[2][0], 100), b(DrExp[3][0], 100), b(DrExp[0][2], 100), b(DrExp[1][2], 100), b(DrExp[2][2], 100), b(DrExp[3][2], 100)}},
        {0xAD, {b(TrimSw1), b(TrimSw2), b(TrimSw3), b(TrimSw4), b(CondMix[0]), b(CondMix[1]), b(CondMix[2]), b(CondMix[3])}},
        {0xAE, {b(CondSw[0]), b(CondSw[1]), b(CondSw[2]), b(CondSw[3]), b(CondPosi[0]), b(CondPosi[1]), b(CondPosi[2]), b(CondPosi[3])}},
        {0xB1, {b(GyroMix), b(GyroSw), b(GyroMode), b(GyroNorm_STD), b(GyroIDLE1_STD), b(GyroIDLE2_STD), b(GyroIDLE3_STD), b(SwashType)}},
        {0xB2, {b(SwashAile), b(SwashElev), b(SwashPitc), _, _, b(DrRate[0][1]), b(DrRate[1][1]), b(DrRate[2][1])}},
        {0xB3, {b(DrRate[3][1]), b(DrRate[0][3]), b(DrRate[1][3]), b(DrRate[2][3]), b(DrRate[3][3]), b(DrRate[0][4]), b(DrRate[1][4]), b(DrRate[2][4])}},
        {0xB4, {b(DrRate[3][4]), b(DrExp[0][1], 100), b(DrExp[1][1], 100), b(DrExp[2][1], 100), b(DrExp[3][1], 100), b(DrExp[0][3], 100), b(DrExp[1][3], 100), b(DrExp[2][3], 100)}},
        {0xB5, {b(DrExp[3][3], 100), b(DrExp[0][4], 100), b(DrExp[1][4], 100), b(DrExp[2][4], 100), b(DrExp[3][4], 100), b(ThCureSw), b(ThCure[0][1]), b(ThCure[1][1])}},
        {0xB6, {b(ThCure[2][1]), b(ThCure[3][1]), b(ThCure[4][1]), b(ThCure[5][1]), b(ThCure[6][1]), b(ThCure[0][2]), b(ThCure[1][2]), b(ThCure[2][2])}},
        {0xB7, {b(ThCure[3][2]), b(ThCure[4][2]), b(ThCure[5][2]), b(ThCure[6][2]), b(ThCure[0][3]), b(ThCure[1][3]), b(ThCure[2][3]), b(ThCure[3][3])}},
        {0xB8, {b(ThCure[4][3]), b(ThCure[5][3]), b(ThCure[6][3]), b(PitCureMix), b(PitCureSw), b(PitCurePosi), b(PitCure[0][0]), b(PitCure[1][0])}},
        {0xB9, {b(PitCure[2][0]), b(PitCure[3][0]), b(PitCure[4][0]), b(PitCure[5][0]), b(PitCure[6][0]), b(PitCure[0][1]), b(PitCure[1][1]), b(PitCure[2][1])}},
        {0xBA, {b(PitCure[3][1]), b(PitCure[4][1]), b(PitCure[5][1]), b(PitCure[6][1]), b(PitCure[0][2]), b(PitCure[1][2]), b(PitCure[2][2]), b(PitCure[3][2])}},
        {0xBB, {b(PitCure[4][2]), b(PitCure[5][2]), b(PitCure[6][2]), b(PitCure[0][3]), b(PitCure[1][3]), b(PitCure[2][3]), b(PitCure[3][3]), b(PitCure[4][3])}},
        {0xBC, {b(PitCure[5][3]), b(PitCure[6][3]), b(PitCure[0][4]), b(PitCure[1][4]), b(PitCure[2][4]), b(PitCure[3][4]), b(PitCure[4][4]), b(PitCure[5][4])}},
        {0xBD, {b(PitCure[6][4]), b(HoldThr), b(CutMix), b(CutRate), b(CutThr), b(CutSw), b(CutPosi), b(IdleMix)}},
        {0xBE, {b(IdleRate), b(IdleSw), b(IdlePosi), b(HoldMode), _, _, _, _}},
        {0xBF, {b(DrSw[0]), b(DrSw[1]), b(DrSw[2]), b(DrSw[3]), b(DrPosi[0]), b(DrPosi[1]), b(DrPosi[2]), b(DrPosi[3])}},
        {0xC1, {b(GyroNorm_GYRO), b(GyroIDLE1_GYRO), b(GyroIDLE2_GYRO), b(GyroIDLE3_GYRO), b(GyroHold_GYRO), _, _, _}},
    };
    return rows;
}

namespace {

// Opens live packets and opens and closes parameter packets.
constexpr quint8 kMarker = 0xFE;

// Uses at() without a fallback, so i must lie inside the chunk. The sizes parseChunk checks keep
// every caller's index in range: at most 17 of 20, and 11 of 12.
int byteAt(const QByteArray &c, int i)
{
    return quint8(c.at(i));
}

// Consecutive big-endian pairs from first: starting at 2, nine variables cover bytes 2..19,
// exactly the rest of a 20-byte packet.
void store16(const QByteArray &c, int first, std::initializer_list<int *> vars)
{
    int p = first;
    for (int *v : vars) {
        *v = bigEndian16(c, p);
        p += 2;
    }
}

// 239 and above become 240, so a trim stays within 0..240 around its centre 120; 238 passes
// unchanged.
int clampTrim(int byte)
{
    return byte > 238 ? 240 : byte;
}

void parseLive(const QByteArray &c)
{
    // The type byte at index 1: 0x18 carries servos and transmitter volts, 0x17 the inputs, 0x19
    // the status; any other type stores nothing.
    switch (byteAt(c, 1)) {
    case 0x18:
        // Only a servo packet advances the connect prompt from 10 to 2.
        if (promptState == 10)
            promptState = 2;
        store16(c, 2, {&liveServo1, &liveServo2, &liveServo3, &liveServo4,
                       &liveServo5, &liveServo6, &liveServo7, &liveServo8, &liveTxVolt});
        break;
    case 0x17:
        store16(c, 2, {&liveInput1, &liveInput2, &liveInput3, &liveInput4,
                       &liveInput5, &liveInput6, &liveInput7, &liveInput8});
        break;
    case 0x19:
        liveRssi = byteAt(c, 2);
        liveRxVolt = byteAt(c, 3);
        liveExtVolt = bigEndian16(c, 4);
        // While a reset or load runs the received trims are dropped, so they cannot overwrite the
        // trims being set.
        if (resetBusy == 0) {
            liveTrim1 = clampTrim(byteAt(c, 10));
            liveTrim2 = clampTrim(byteAt(c, 11));
            liveTrim3 = clampTrim(byteAt(c, 12));
            liveTrim4 = clampTrim(byteAt(c, 13));
        }
        liveCond = byteAt(c, 14);
        liveCut = byteAt(c, 15);
        liveIdle = byteAt(c, 16);
        liveHoldThr = byteAt(c, 17);
        break;
    default:
        break;
    }
}

void parseParameters(const QByteArray &c)
{
    const int id = byteAt(c, 2);
    // A linear search over the rows; an identifier with no row stores nothing, yet parseChunk
    // still reports a refresh.
    for (const PacketRow &row : parameterPackets()) {
        if (row.id != id)
            continue;
        for (int i = 0; i < 8; ++i) {
            const PacketSlot &s = row.bytes[i];
            if (!s.var)
                continue;
            *s.var = (s.wide ? bigEndian16(c, 3 + i) : byteAt(c, 3 + i)) - s.bias;
            // Set after the int store, so the double always mirrors the value just written.
            if (s.volts)
                *s.volts = *s.var / 10.0;
        }
        return;
    }
}

} // namespace

bool parseChunk(const QByteArray &c)
{
    if (c.isEmpty())
        return false;
    // Any non-empty chunk, whatever its size, moves the prompt from 0 to 1.
    if (promptState == 0)
        promptState = 1;
    switch (c.size()) {
    case 20:
        if (byteAt(c, 0) == kMarker)
            parseLive(c);
        return false;
    case 8:
        // This packet has no marker check; only byte 2 decides.
        if (byteAt(c, 2) == 0xAA) {
            AUX5 = byteAt(c, 3);
            AUX6 = byteAt(c, 4);
            AUX7 = byteAt(c, 5);
            AUX8 = byteAt(c, 6);
        }
        return false;
    case 12:
        // Without both markers the packet stores nothing and asks for no refresh.
        if (byteAt(c, 0) != kMarker || byteAt(c, 11) != kMarker)
            return false;
        parseParameters(c);
        return true;
    default:
        return false;
    }
}
