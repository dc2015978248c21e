#pragma once

// One cell of a configuration table, or one piece of such a cell. Cells are text; the reader picks the form. A text
// that lacks the form throws a `TableError` that names table, row and column.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A view into its table: cheap to copy, and valid until the table's contents are replaced.
class Cell {
public:
    struct Place {
        std::string_view table, row, column;
    };

    Cell(std::string_view text, Place place) : m_text(text), m_place(place) {}

    std::string Text() const { return std::string(m_text); }
    int Int() const;
    float Float() const;
    /// Only the exact text "1" switches on.
    bool Flag() const { return m_text == "1"; }
    /// The whole number as an enumerator.
    template <class Enum>
    Enum As() const {
        return static_cast<Enum>(Int());
    }
    bool operator==(std::string_view text) const { return m_text == text; }

    /// Empty pieces count. Lists are cut at '|', pairs and triples at '#'.
    std::vector<Cell> Pieces(char separator = '|') const;
    Cell Piece(int index, char separator = '|') const;
    /// One member of a pair or triple: `cell.Piece(2).Part(0)`.
    Cell Part(int index) const { return Piece(index, '#'); }
    std::vector<int> Ints(char separator = '|') const;
    std::vector<float> Floats(char separator = '|') const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string_view m_text;
    Place m_place;
};

} // namespace game
