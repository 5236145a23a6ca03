/*
 * Puts broken or emptied save files into the data folder, lets the game continue, and checks which
 * hero comes out: that of the backup, that of the cloud, or one mended enough to fight.
 */
#include "combat/creatures/Hero.h"
#include "foundation/save/UserData.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Core::Creatures::Hero;
using Recovery = GameTest;

TEST_F(Recovery, ASaveThatLostItsVersionGivesWayToTheBackup) {
    StartNewGame();
    Hero::Instance()->Crystal = 77;
    Launch();
    Kill();
    // Without a version this file must be passed over; had it been read, Crystal would be 1.
    dataFolder.Put(UserData::DefaultSaveFileName, R"({"Hero/Crystal":1})");
    Continue();
    EXPECT_EQ(Hero::Instance()->Crystal, 77);
}

TEST_F(Recovery, AnUploadHoldsTheHeroOfThatMoment) {
    StartNewGame();
    Hero::Instance()->Crystal = 77;
    UserData::CloudSave();
    Wait(1);
    Kill();
    // With both local files emptied, the 77 can come only from the upload.
    dataFolder.Put(UserData::DefaultSaveFileName, "{}");
    dataFolder.Put(UserData::BackupFileName, "{}");
    Launch();
    UserData::CloudLoad();
    Wait(1);
    UserData::CloudReload();
    Continue();
    EXPECT_EQ(Hero::Instance()->Crystal, 77);
}

TEST_F(Recovery, AHeroWithImpossibleValuesCanFightAgain) {
    dataFolder.Put(UserData::DefaultSaveFileName,
                   R"({"version":"v1.1","Hero/Lv":-5,"Hero/comRate":-1e30,"Hero/Gold":-9})");
    Continue();
    EXPECT_FALSE(Hero::Instance()->IsDead());
    WaitUntil([] { return Hero::Instance()->Gold > 0; }, 20);
}

} // namespace
} // namespace Vellmor::Testing
