/*
 * Maps icon numbers to birds. A table pairs each number with the function that builds its bird;
 * the first call to allBirds runs them all and keeps the result, and birdFor looks up one entry
 * with a check. flying stands apart: it turns a copy of any bird into its airborne form and leaves
 * the stored one as it was.
 */
#include "birds.h"

#include "species.h"

#include <algorithm>
#include <stdexcept>

namespace {
// One row per bird, in icon order.
struct BirdRow {
    // Starts at 1; the bird is stored at this number minus one.
    int icon;
    Bird (*make)();
};

// The numbers must run from 1 to the row count without gaps or repeats, because the vector is
// sized by the count and each row writes to the slot its number gives. Each builder must also set
// the same id as its row.
const BirdRow kBirds[] = {
    {1, species::brownHawkOwl},
    {2, species::uralOwl},
    {3, species::orientalScopsOwl},
    {4, species::largeBilledCrow},
    {5, species::japaneseTit},
    {6, species::japanesePygmyWoodpecker},
    {7, species::azureWingedMagpie},
    {8, species::eurasianJay},
    {9, species::longTailedTit},
    {10, species::commonKingfisher},
    {11, species::crestedKingfisher},
    {12, species::ruddyKingfisher},
    {13, species::stonechat},
    {14, species::greatSpottedWoodpecker},
    {15, species::japaneseGreenWoodpecker},
    {16, species::siberianBlueRobin},
    {17, species::narcissusFlycatcher},
    {18, species::eurasianWren},
    {19, species::whiteCheekedStarling},
    {20, species::chestnutCheekedStarling},
    {21, species::bullHeadedShrike},
    {22, species::brownEaredBulbul},
    {23, species::duskyThrush},
    {24, species::eurasianTreeSparrow},
    {25, species::eurasianBullfinch},
    {26, species::orientalGreenfinch},
    {27, species::japaneseWhiteEye},
    {28, species::japaneseBushWarbler},
    {29, species::brownShrike},
    {30, species::barnSwallow},
    {31, species::coalTit},
    {32, species::variedTit},
    {33, species::eurasianNuthatch},
    {34, species::japaneseWaxwing},
    {35, species::bohemianWaxwing},
    {36, species::greenPheasant},
    {37, species::littleGrebe},
    {38, species::greyNightjar},
    {39, species::commonCuckoo},
    {40, species::eurasianHoopoe},
    {41, species::copperPheasant},
    {42, species::japaneseQuail},
    {43, species::hawfinch},
    {44, species::japaneseWagtail},
    {45, species::greyWagtail},
    {46, species::chineseBambooPartridge},
    {47, species::oliveBackedPipit},
    {48, species::brambling},
    {49, species::eurasianTreecreeper},
    {50, species::japaneseParadiseFlycatcher},
    {51, species::blueAndWhiteFlycatcher},
    {52, species::daurianRedstart},
    {53, species::orientalReedWarbler},
    {54, species::longTailedRosefinch},
    {55, species::brownDipper},
    {56, species::meadowBunting},
    {57, species::rusticBunting},
    {58, species::shortEaredOwl},
    {59, species::commonGull},
    {60, species::greatCormorant},
    {61, species::littleEgret},
    {62, species::northernPintail},
    {63, species::mallard},
    {64, species::mandarinDuck},
    {65, species::whooperSwan},
    {66, species::greyHeadedLapwing},
    {67, species::redCrownedCrane},
    {68, species::easternSpotBilledDuck},
    {69, species::orientalTurtleDove},
    {70, species::japaneseThrush},
    {71, species::commonMoorhen},
    {72, species::striatedHeron},
    {73, species::blackCrownedNightHeron},
    {74, species::hawk},
    {75, species::peregrineFalcon},
    {76, species::hoodedCrane},
    {77, species::whiteNapedCrane},
};

std::vector<Bird> makeBirds() {
    std::vector<Bird> v(std::size(kBirds));
    for (const BirdRow& row : kBirds) v[size_t(row.icon - 1)] = row.make();
    return v;
}
}  // namespace

const std::vector<Bird>& allBirds() {
    // Built once, on first use, and kept until the program ends, so references handed out stay
    // valid.
    static const std::vector<Bird> birds = makeBirds();
    return birds;
}

const Bird& birdFor(int iconNumber) {
    const auto& birds = allBirds();
    // The range is tested first, so the index is valid when the id is compared: 0 and 78 throw
    // without touching the vector. The id test catches a builder paired with the wrong number.
    if (iconNumber < 1 || iconNumber > int(birds.size()) || birds[size_t(iconNumber - 1)].id != iconNumber)
        throw std::runtime_error("no bird for icon " + std::to_string(iconNumber));
    return birds[size_t(iconNumber - 1)];
}

Bird flying(Bird b, double span, double sweep) {
    b.pose = Pose::Fly;
    b.legs = false;
    b.wing = false;
    b.frontal = false;
    // Moves the waterline far below the bird, so that swimming species lose theirs.
    b.waterY = 1e9;
    b.bodyAng = -4;
    // Must precede the head's position, which uses the slimmer body. For tit, 0.64 becomes 0.5248,
    // and the head lands at about (1.05, -0.24). Passing a bird through twice would slim it twice.
    b.bodyRy *= 0.82;
    b.head = QPointF(b.bodyRx * 0.95 + b.headR * 0.45, -b.bodyRy * 0.45);
    b.neckW = 0;
    b.billAng = 6;
    b.tailBase = QPointF(-b.bodyRx * 0.9, -0.02);
    b.tailAng = 180;
    // Caps long tails: 1.35 becomes 1.2, while shorter ones keep their length.
    b.tailLen = std::min(b.tailLen, 1.2);
    // Two raised wings, each with two root points and two tip points. With the defaults, the first
    // has tips at (0.15, -1.785) and (-0.31, -1.68), the second at (-0.6, -2.1) and (-1.15, -1.8).
    b.flight = {
        {{0.35, -0.2}, {-0.25, -0.2}, {0.45 - sweep * 0.5, -span * 0.85}, {0.05 - sweep * 0.6, -span * 0.8}, false},
        {{0.3, -0.08}, {-0.4, -0.08}, {-sweep, -span}, {-sweep - 0.55, -span + 0.3}, false},
    };
    return b;
}
