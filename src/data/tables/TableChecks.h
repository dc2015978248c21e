#pragma once

// Reads every cell of every table in the form that the game reads it, and tests what the game takes for granted about
// the values. A failure is a `TableError` that names table, row and column.

namespace game {

/// Adds one check a table to those that `Resources::RunChecks` runs.
void AddTableChecks();

} // namespace game
