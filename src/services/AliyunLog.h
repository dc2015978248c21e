#pragma once

// Builds one-line logs of what the player does, each behind a header of the player's state. The lines go nowhere: the
// only lasting effect is the registration time stored on first use.

#include "core/Singleton.h"
#include "data/Enums.h"
#include "data/profile/ProfileEvents.h"

#include <boost/describe/enum.hpp>
#include <string>

namespace game {

BOOST_DEFINE_ENUM_CLASS(EADstate, click, reward)
BOOST_DEFINE_ENUM_CLASS(ELifeState, video, gem)
BOOST_DEFINE_ENUM_CLASS(ELifeType, add, reduce)
BOOST_DEFINE_ENUM_CLASS(EMLoginState, leavegame, entergame, opengame, startgame, exitgame)
BOOST_DEFINE_ENUM_CLASS(EMHeroState, get, levelup, upgrade)
BOOST_DEFINE_ENUM_CLASS(EMSoldierState, levelup, classup)
BOOST_DEFINE_ENUM_CLASS(EShopstate, free, gem)
BOOST_DEFINE_ENUM_CLASS(EFightstate, enter, overnone, overvideo)
BOOST_DEFINE_ENUM_CLASS(EFkstate, enter, win, lose)

class AliyunLog : public Singleton<AliyunLog> {
public:
    /// Read by nothing.
    std::string strLoginLevel, city;
    /// The last line built, header and all; nothing sends it.
    std::string lastLine;

    void Adlog(EADstate adstate, const std::string& adlocaltion);
    void LifeLog(ELifeState state, ELifeType type, int num);
    void LoginLog(EMLoginState state);
    void HeroLog(EMHeroState state, CharacterProfession profession);
    void SoldierLog(EMSoldierState state, CharacterProfession profession);
    void SkillLog(ESkillState skill, const std::string& skillName);
    void Piecelog(EPiecestate piecestate, const std::string& piecetype, int piecenum, int piecestage, int unlock);
    void Proplog(EPropstate propstate, int id, int num);
    void Shoplog(EShopstate shopstate, const std::string& type);
    void Fightlog(EFightstate fightstate, int mapid, int matchnum, int allstar);
    void FKlog(EFkstate fightstate, const std::string& enemyrank, const std::string& myrank);

    void AddAliEvent(const std::string& strLog);
    std::string AlilogTimeFlagPre() const;
    void PrintLog(const std::string& strLog) const;
    /// Seconds since 1970 at the first use of the header, kept in the settings.
    static int GetAliyunLogRegTime();
    /// Seconds since 1970, to the nearest second.
    static std::string GetNowTime();
};

} // namespace game
