/*
 * Tests cells against a range, a count or a form, and ends at the first breach because
 * `Cell::Fail` throws. The checks build on Demand, while Whole and List also return what they
 * read, so one demand can set the bounds of the next.
 */
#pragma once

// The vocabulary of the table checks. Each function fails on the cell unless it is as demanded.

#include "data/tables/Cell.h"

#include <fmt/format.h>
#include <limits>

namespace game::demands {

inline constexpr int kNoLimit = std::numeric_limits<int>::max();

// Callers build the message before the test runs, so its expression must be valid even when the
// demand holds.
inline void Demand(bool holds, const Cell& cell, std::string_view problem) {
    if (!holds) cell.Fail(problem);
}

inline int Whole(const Cell& cell, int least, int most = kNoLimit) {
    const int value = cell.Int();
    Demand(value >= least, cell, fmt::format("is below {}", least));
    Demand(value <= most, cell, fmt::format("is above {}", most));
    return value;
}

inline void Exactly(const Cell& cell, int value) {
    Whole(cell, value, value);
}

inline void Above(const Cell& cell, float bound) {
    Demand(cell.Float() > bound, cell, fmt::format("is not above {}", bound));
}

inline void Fraction(const Cell& cell) {
    Demand(cell.Float() >= 0 && cell.Float() <= 1, cell, "is not from 0 to 1");
}

inline void Filled(const Cell& cell) {
    Demand(cell != "", cell, "is empty");
}

inline std::vector<Cell> List(const Cell& cell, std::size_t count, char separator = '|') {
    std::vector<Cell> pieces = cell.Pieces(separator);
    Demand(pieces.size() == count, cell, fmt::format("does not have {} pieces", count));
    return pieces;
}

inline void Wholes(const Cell& cell, std::size_t count, int least, int most = kNoLimit) {
    for (const Cell& piece : List(cell, count)) Whole(piece, least, most);
}

/// Weights of a draw: none negative and not all 0.
inline void Weights(const Cell& cell, std::size_t count) {
    int sum = 0;
    for (const Cell& piece : List(cell, count)) sum += Whole(piece, 0);
    Demand(sum > 0, cell, "has no weight above 0");
}

/// "least|most".
inline void Bounds(const Cell& cell) {
    // For "3|5" the inner call returns 3, which becomes the lower bound of the 5. "5|3" fails with
    // "is below 5", and equal bounds pass.
    Whole(List(cell, 2)[1], Whole(cell.Piece(0), 0));
}

} // namespace game::demands
