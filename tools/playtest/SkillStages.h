#pragma once

namespace game::playtest {

/// Adds to the gallery one staged fight for each skill, caught while it acts.
void AddSkillStages();

} // namespace game::playtest
