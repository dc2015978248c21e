/*
 * Converts a table cell's text to numbers or splits it into smaller cells. A cell carries its
 * place, and pieces inherit it, so a failed conversion throws a `TableError` that names the table,
 * row and column.
 */
#include "data/tables/Cell.h"

#include "engine/base/Strings.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

int Cell::Int() const {
    if (const auto value = engine::TryParse<int>(m_text)) return *value;
    Fail("is not a whole number");
}

float Cell::Float() const {
    // The finite test turns away infinity and NaN, which would otherwise spread through later
    // sums.
    if (const auto value = engine::TryParse<float>(m_text); value && std::isfinite(*value)) return *value;
    Fail("is not a number");
}

std::vector<Cell> Cell::Pieces(char separator) const {
    std::vector<Cell> pieces;
    for (std::string_view rest = m_text;;) {
        const std::size_t end = rest.find(separator);
        pieces.emplace_back(rest.substr(0, end), m_place);
        // Must come before `remove_prefix`, as npos + 1 would be 0 and the loop would never end.
        // "4||7" gives "4", "" and "7"; an empty text gives one empty piece.
        if (end == std::string_view::npos) return pieces;
        rest.remove_prefix(end + 1);
    }
}

Cell Cell::Piece(int index, char separator) const {
    const std::vector<Cell> pieces = Pieces(separator);
    // In "5,7" index 1 is "7", and index 2 fails with the whole cell's text in the message.
    if (index < 0 || index >= std::ssize(pieces)) Fail(fmt::format("has no piece {} between '{}'", index, separator));
    return pieces[index];
}

std::vector<int> Cell::Ints(char separator) const {
    std::vector<int> values;
    for (const Cell& piece : Pieces(separator)) values.push_back(piece.Int());
    return values;
}

std::vector<float> Cell::Floats(char separator) const {
    std::vector<float> values;
    for (const Cell& piece : Pieces(separator)) values.push_back(piece.Float());
    return values;
}

void Cell::Fail(std::string_view problem) const {
    throw TableError(fmt::format("Table {}, row {}, column {}: \"{}\" {}", m_place.table, m_place.row, m_place.column,
                                 m_text, problem));
}

} // namespace game
