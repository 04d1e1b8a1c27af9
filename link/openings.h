// Which opening of the port a sequence of writes belongs to.
//
// Every successful open starts a new opening; closing or losing the port ends
// it. A sequence (a command, a save, a load, the acknowledgement of a chunk)
// belongs to the opening that was live when it started and may write only while
// that same opening is live: the rest of an interrupted sequence never reaches
// a port that was opened after it, not even the same device opened again.
#pragma once

#include <QtGlobal>

class PortOpenings
{
public:
    void open() { m_live = ++m_count; }
    void end() { m_live = 0; }

    // True while the innermost running sequence's opening is the live one;
    // outside any sequence, while the port is open.
    bool mayWrite() const
    {
        const quint64 owner = m_owner == kNoSequence ? m_live : m_owner;
        return owner != 0 && owner == m_live;
    }

    // Marks a sequence for as long as it lives. Sequences nest as the waits
    // that run them do: an inner one ends before the outer one goes on.
    class Sequence
    {
    public:
        explicit Sequence(PortOpenings &o) : m_openings(o), m_outer(o.m_owner) { o.m_owner = o.m_live; }
        ~Sequence() { m_openings.m_owner = m_outer; }
        Sequence(const Sequence &) = delete;
        Sequence &operator=(const Sequence &) = delete;

    private:
        PortOpenings &m_openings;
        quint64 m_outer;
    };

private:
    static constexpr quint64 kNoSequence = ~quint64(0);
    quint64 m_count = 0; // openings so far; each one's number
    quint64 m_live = 0;  // the open one; 0: the port is closed
    quint64 m_owner = kNoSequence;
};
