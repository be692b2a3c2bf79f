// Throughput: how much aimed movement a round's hits carried per second,
// in bits per second, by the effective measures of ISO 9241-9.
//
// Each pair of successive hits of a round is one movement, from the earlier
// hit's press P to the later hit's press Q on a disc of centre C and
// diameter W (as played):
//   MT  = the time from P to Q, ms;
//   D   = |Q - P|, the amplitude, px;
//   dx  = (Q - C) · (C - P) / |C - P|, where Q fell along the axis from P
//         to the disc's centre: positive beyond the centre (0 when P is
//         the centre itself);
//   dx / W, that offset in disc widths, so that discs of every size can be
//         put together.
// Over the round's movements:
//   We  = 4.133 × SD(dx / W) × mean W, the effective width, px (SD the
//         sample standard deviation, n - 1);
//   De  = mean D, the effective amplitude, px;
//   IDe = log2(De / We + 1), the effective index of difficulty, bits;
//   throughput = IDe / (mean MT / 1000), bits per second.
// A hit whose disc cannot be measured ends the movement into it and starts
// none. A round needs two movements (three hits); it has no throughput
// without them, or when its We or its mean MT comes to 0.
#pragma once

#include "insight/round.h"

#include <QList>

#include <optional>

namespace insight {

struct Throughput {
    qsizetype movements = 0;
    double meanMovementMs = 0;
    double effectiveAmplitude = 0; // De, px
    double effectiveWidth = 0; // We, px
    double effectiveIndex = 0; // IDe, bits
    double bitsPerSecond = 0;

    friend bool operator==(const Throughput &, const Throughput &) = default;
};

std::optional<Throughput> throughputOf(const Round &round);
// Of each round, in the order given.
QList<std::optional<Throughput>> throughputs(const QList<Round> &rounds);

} // namespace insight
