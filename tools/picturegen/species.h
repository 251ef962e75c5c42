/*
 * Declares parameterless functions that each return a Bird by value, so callers can ask for
 * species in any order and hold separate copies. The blocks group the declarations by the source
 * file that defines them, while Bird itself comes from model.h. In the thrushes.cpp and
 * waterbirds.cpp definitions, a base builder such as songbird() or duck() gets the icon number and
 * display name, and the rest of the function adjusts the result.
 */
#pragma once
// One function per species, returning its description; birds.cpp lists them by icon number.
#include "model.h"

namespace species {

// raptors.cpp
Bird brownHawkOwl();
Bird uralOwl();
Bird orientalScopsOwl();
Bird shortEaredOwl();
Bird hawk();
Bird peregrineFalcon();

// waterbirds.cpp
Bird littleGrebe();
// Icon numbers rise within this block from 37 to 77 and overlap the 13 to 70 of thrushes.cpp, so a
// position in this header does not give the icon number.
Bird commonGull();
Bird greatCormorant();
Bird littleEgret();
Bird northernPintail();
Bird mallard();
Bird mandarinDuck();
Bird whooperSwan();
Bird greyHeadedLapwing();
Bird redCrownedCrane();
Bird easternSpotBilledDuck();
Bird commonMoorhen();
Bird striatedHeron();
Bird blackCrownedNightHeron();
Bird hoodedCrane();
Bird whiteNapedCrane();

// landbirds.cpp
Bird japanesePygmyWoodpecker();
Bird commonKingfisher();
Bird crestedKingfisher();
Bird ruddyKingfisher();
Bird greatSpottedWoodpecker();
Bird japaneseGreenWoodpecker();
Bird greenPheasant();
Bird greyNightjar();
Bird commonCuckoo();
Bird eurasianHoopoe();
Bird copperPheasant();
Bird japaneseQuail();
Bird chineseBambooPartridge();
Bird orientalTurtleDove();

// songbirds.cpp
Bird largeBilledCrow();
Bird japaneseTit();
Bird azureWingedMagpie();
Bird eurasianJay();
Bird longTailedTit();
Bird eurasianWren();
Bird whiteCheekedStarling();
Bird chestnutCheekedStarling();
Bird bullHeadedShrike();
Bird brownEaredBulbul();
Bird japaneseWhiteEye();
Bird japaneseBushWarbler();
Bird brownShrike();
Bird barnSwallow();
Bird coalTit();
Bird variedTit();
Bird eurasianNuthatch();
Bird japaneseWaxwing();
Bird bohemianWaxwing();
Bird japaneseWagtail();
Bird greyWagtail();
Bird oliveBackedPipit();
Bird eurasianTreecreeper();
Bird orientalReedWarbler();
Bird brownDipper();

// thrushes.cpp
Bird stonechat();
Bird siberianBlueRobin();
Bird narcissusFlycatcher();
Bird duskyThrush();
Bird japaneseParadiseFlycatcher();
Bird blueAndWhiteFlycatcher();
Bird daurianRedstart();
Bird japaneseThrush();

// finches.cpp
Bird eurasianTreeSparrow();
Bird eurasianBullfinch();
Bird orientalGreenfinch();
Bird hawfinch();
Bird brambling();
Bird longTailedRosefinch();
Bird meadowBunting();
Bird rusticBunting();
}  // namespace species
