/*
 * Lays a team out as a near-square block of soldiers behind its hero. InitTeamPoint builds two
 * grids of local points, the second shifted by half a spacing, and ReListCharacter then sorts the
 * units and gives each a point to follow. The grids must exist before units are placed, and the
 * placing has to be repeated when the roster changes.
 */
#include "battle/TeamManager.h"
#include "data/tables/Tables.h"

#include <cmath>

namespace game {
namespace {

// Centres the points on the origin: 4 rows spaced 2 apart lie at -3, -1, 1 and 3, while 3 rows lie
// at -2, 0 and 2.
std::vector<std::vector<Vec3>> MakeGrid(int rows, int columns, float lengthrow, float lengthcol) {
    std::vector<std::vector<Vec3>> grid(static_cast<std::size_t>(rows),
                                        std::vector<Vec3>(static_cast<std::size_t>(columns)));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                Vec3(lengthrow * (static_cast<float>(i) + 0.5f - static_cast<float>(rows) / 2), 0,
                     lengthcol * (static_cast<float>(j) + 0.5f - static_cast<float>(columns) / 2));
    return grid;
}

int CeilHalf(int n) {
    return (n + 1) / 2;
}

} // namespace

void TeamManager::InitTeamPoint() {
    lengthrow = DataGameData::Get(GameDataType::Wide).Float();
    lengthcol = DataGameData::Get(GameDataType::High).Float();
    if (!pointObjParent) pointObjParent = &Owner();
    points = MakeGrid(maxRow, maxCol, lengthrow, lengthcol);
    // One row and column fewer puts the second grid's points midway between the first's. The
    // reduced counts stay in the members and ReListCharacter derives its middle from them: 21 rows
    // become 20, whose half, 10, is the middle index of the first grid.
    --maxRow;
    --maxCol;
    points2 = MakeGrid(maxRow, maxCol, lengthrow, lengthcol);
}

// Sorts by kind, Giants first and so foremost in the block, keeping the roster's order within a
// kind. Heroes and empty entries are left out, which lets ReListCharacter use the entries
// unchecked.
void TeamManager::InitCharacterList() {
    _characters.clear();
    for (CharacterProfession kind :
         {CharacterProfession::Giant, CharacterProfession::Knight, CharacterProfession::Warrior,
          CharacterProfession::Archer, CharacterProfession::Mage})
        for (const Ref<Character>& unit : characters)
            if (unit && unit->profession == kind) _characters.push_back(unit);
}

Character* TeamManager::GetHero() const {
    for (const Ref<Character>& unit : characters)
        if (unit && unit->IsHero()) return unit.Get();
    return nullptr;
}

FollowPoint TeamManager::PointAt(const std::vector<std::vector<Vec3>>& grid, int row, int column) const {
    // Past 380 soldiers the block is wider than the grid: those beyond its edge stand on the edge.
    const int rows = static_cast<int>(grid.size());
    // Needs a grid with at least one row and column, since clamp requires its upper bound not to
    // be below the lower.
    row = std::clamp(row, 0, rows - 1);
    column = std::clamp(column, 0, static_cast<int>(grid[static_cast<std::size_t>(row)].size()) - 1);
    return {pointObjParent, grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]};
}

void TeamManager::ReListCharacter() {
    // Speed depends on the number of units, so it is refreshed along with the places.
    ChangeSpeed(GetMoveSpeed());
    const int r0 = CeilHalf(maxRow);
    const int c0 = CeilHalf(maxCol);
    if (characters.size() == 1) {
        if (characters.front()) characters.front()->followTarget = PointAt(points, r0, c0);
        return;
    }
    InitCharacterList();
    characterHero = GetHero();
    const int n = static_cast<int>(_characters.size());
    // The smallest square that holds the soldiers: 10 of them give a side of 4 and h = 2, filled
    // as columns of 4, 4 and 2.
    const int s = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const int h = CeilHalf(s - 1);
    if (Character* hero = characterHero.Get()) {
        hero->followTarget = PointAt(points, r0, r0 + h);
        hero->nowAnimName.clear();
    }
    // Column by column from the front backwards, and in each from the highest row down. An odd block stands one
    // column behind the hero on the main grid, an even one on the grid between its points.
    const bool odd = s % 2 == 1;
    const auto& grid = odd ? points : points2;
    const int firstColumn = odd ? r0 + h - 1 : r0 + h - 2;
    const int topRow = odd ? c0 + h : c0 + h - 1;
    int placed = 0;
    for (int column = firstColumn; placed < n; --column) {
        for (int row = topRow; row > topRow - s && placed < n; --row) {
            Character* unit = _characters[static_cast<std::size_t>(placed++)].Get();
            unit->followTarget = PointAt(grid, row, column);
            unit->nowAnimName.clear();
        }
    }
}

} // namespace game
