// Water birds and waders: grebe, gull, cormorant, herons, ducks, swan, moorhen, lapwing, cranes.
#include "birdparts.h"
#include "species.h"

namespace species {
// 37 little grebe: small round, dark brown, chestnut neck and cheek, pale gape spot
Bird littleGrebe() {
    // duck() is also the starting shape for birds that are not ducks, which is why bill, neck,
    // tail and wing are all reset here. A line removed from this list falls back to the builder's
    // value.
    Bird b = duck(37, "Little grebe");
    b.bodyRx = 0.95;
    b.bodyRy = 0.6;
    b.bodyAng = -4;
    b.head = {0.72, -0.85};
    b.headR = 0.4;
    b.neckBase = {0.55, -0.3};
    b.neckW = 0.5;
    b.bill = Bill::Dagger;
    b.billLen = 0.32;
    b.billW = 0.16;
    b.billAng = 8;
    b.eye = {0.35, -0.18};
    b.tail = Tail::Round;
    b.tailBase = {-0.85, -0.25};
    b.tailAng = 200;
    b.tailLen = 0.25;
    b.tailW = 0.4;
    b.wingC = {-0.2, -0.2};
    b.wingRx = 0.7;
    const Col brown = shade(0x3a3028, pal::Black);
    colours(b, brown, shade(0x5a4a3a, pal::Maroon), brown, shade(0x2e2620, pal::Black), shade(0x6a5a4a, pal::Maroon),
            kBlack, kBlack);
    b.neckCol = shade(0xa04020, pal::Maroon);
    // The ellipse tops out at 0.45 - 0.55 = -0.1, so the crown above stays brown while the cheek
    // turns chestnut and joins the neck colour set just before.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xa84222, pal::Maroon), 0.1, 0.45, 0.8, 0.55));
    // On the bill, x runs from 0 at the base to 1 at the tip, so 0.05 places this pale spot at the
    // gape.
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0e060, pal::Yellow), 0.05, 0.2, 0.12, 0.8));
    b.iris = shade(0xf0e060, pal::Yellow);
    return b;
}

// 59 common gull: white, grey back, black wing tips with white spots, yellow bill
Bird commonGull() {
    Bird b = duck(59, "Common gull");
    b.bodyRx = 1.15;
    b.bodyRy = 0.5;
    b.head = {0.95, -0.78};
    b.headR = 0.36;
    b.neckBase = {0.75, -0.3};
    b.neckW = 0.38;
    b.bill = Bill::Cone;
    b.billLen = 0.42;
    b.billW = 0.15;
    b.billAng = 8;
    b.eye = {0.25, -0.18};
    b.tail = Tail::Square;
    b.tailBase = {-1.0, -0.2};
    b.tailAng = 190;
    b.tailLen = 0.35;
    b.wingC = {-0.35, -0.25};
    b.wingRx = 1.05;
    b.wingRy = 0.32;
    b.wingAng = 2;
    colours(b, shade(0xb8c0c8, pal::Silver), kWhite, kWhite, shade(0xb0b8c4, pal::Silver), kWhite,
            shade(0xf0d830, pal::Yellow), shade(0xd8d060, pal::Yellow));
    // Negative x points to the wing tip. The white spot that follows is centred at -1.25, inside
    // this polygon, and would be hidden if the black were painted after it.
    b.marks.push_back(polygonMark(Part::Wing, kBlack, {{-0.55, -1.2}, {-1.7, -0.3}, {-1.7, 1.0}, {-0.9, 0.9}}));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, -1.25, 0.1, 0.12, 0.12));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.9, 0.8}, {-0.55, 0.85}}, 0.05));
    b.iris = shade(0xf0e060, pal::Yellow);
    // Most of the bird is white, so without the grey outline its edge would be lost on a white
    // background.
    b.outline = true;
    b.outlineCol = shade(0x808080, pal::Grey);
    return b;
}

// 60 great cormorant, standing side-on on a rock: black, bronze scaly wings, long neck, hooked bill,
// yellow face patch, white cheek and throat, green eye
Bird greatCormorant() {
    Bird b = upright(60, "Great cormorant");
    b.bodyRx = 1.05;
    b.bodyRy = 0.46;
    b.bodyAng = -50;
    // Back and belly share the colour k, so the boundary between them has nothing to show; 5 lies
    // far beyond the body, unlike the values near 0 used for two-coloured birds.
    b.bellyLine = 5;
    b.head = {1.15, -1.65};
    b.headR = 0.36;
    b.headAspect = 0.9;
    b.neckW = 0.34;
    b.neckBase = {0.45, -0.65};
    b.neckCurved = true;
    // The straight line from neck base to head has its midpoint at (0.8, -1.15). The control point
    // sits 0.15 ahead of and 0.15 below that, which bows the neck forward. Move it along with
    // either end.
    b.neckCtrl = {0.95, -1.0};
    b.bill = Bill::Hook;
    b.billLen = 0.7;
    b.billW = 0.18;
    b.billAng = 4;
    b.billDroop = 0.4;
    b.eye = {0.25, -0.15};
    b.eyeR = 0.2;
    b.tail = Tail::Round;
    b.tailBase = {-0.62, 0.75};
    b.tailAng = 125;
    b.tailLen = 0.6;
    b.tailW = 0.32;
    b.wingC = {-0.15, 0.05};
    b.wingRx = 0.95;
    b.wingRy = 0.36;
    b.wingAng = -50;
    b.legBase = {0.1, 0.75};
    b.legLen = 0.28;
    b.legW = 0.1;
    const Col k = shade(0x141816, pal::Black);
    colours(b, k, k, k, shade(0x5a4a2c, pal::Olive), k, shade(0x6a6a60, pal::Grey), k);
    // With no corner points the spots are not limited to a region of the wing. They repeat the
    // body black over bronze, giving the scaly look, and the Black on Olive pairing keeps the
    // contrast in palette colours.
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0x141816, pal::Black), 0.18, 0.06));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.0, 0.6, 0.8, 0.45));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xf0c020, pal::Yellow), 0.72, 0.15, 0.38, 0.32));
    // Neck marks use x along the neck, from 0 at the body to 1 at the head, so 0.95 puts this
    // white at the throat, next to the cheek patch on the head.
    b.marks.push_back(ellipseMark(Part::Neck, kWhite, 0.95, 0.2, 0.12, 0.9));
    // The rock belongs to the icon only. Its top is at 1.35 - 0.3 = 1.05, and the feet are at
    // about 0.75 + 0.28 = 1.03, so a change to the leg base or length means moving the rock as
    // well.
    b.marks.push_back(iconOnly(ellipseMark(Part::Whole, shade(0x808080, pal::Grey), 0.15, 1.35, 0.95, 0.3, false)));
    b.iris = shade(0x30a040, pal::Lime);
    return b;
}

// 61 little egret: white, black bill and legs, yellow feet, head plumes
Bird littleEgret() {
    Bird b = heron(61, "Little egret");
    colours(b, kWhite, kWhite, kWhite, shade(0xf0f0f0, pal::White), kWhite, shade(0x202020, pal::Black),
            shade(0x202020, pal::Black));
    // The plumes run back to x -2.6, far behind the head, and pass false as the last argument, as
    // other marks that leave their part do.
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.8, -0.2}, {-2.6, 0.3}}, 0.03, false));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.8, 0.0}, {-2.3, 0.8}}, 0.03, false));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xf0d040, pal::Yellow), 0.65, -0.05, 0.25, 0.15));
    b.iris = shade(0xf0d040, pal::Yellow);
    b.outline = true;
    b.outlineCol = shade(0x808080, pal::Grey);
    return b;
}

// 62 northern pintail: chocolate head, white neck stripe, grey body, long pointed tail
Bird northernPintail() {
    Bird b = duck(62, "Northern pintail");
    // This is the one bird in this file with its own icon zoom and shift. Recheck both after
    // changing the tail, which starts at x -1.0 and adds about another 1.0 behind the body.
    b.iconZoom = 1.2;
    b.iconShift = {-2, 0};
    b.neckBase = {0.78, -0.3};
    b.head = {1.05, -1.05};
    b.headR = 0.32;
    b.neckW = 0.34;
    b.tail = Tail::Taper;
    b.tailLen = 1.05;
    b.tailW = 0.22;
    b.tailAng = 200;
    b.tailBase = {-1.0, -0.25};
    b.billLen = 0.42;
    b.billW = 0.18;
    const Col grey = shade(0xa8a8a8, pal::Silver);
    colours(b, grey, grey, shade(0x5a3a2a, pal::Maroon), shade(0x8a8a8a, pal::Grey), kBlack, shade(0x607080, pal::Grey),
            kBlack);
    b.neckCol = shade(0x5a3a2a, pal::Maroon);
    // The stripe climbs from the neck base to 0.8 of its length, narrowing the brown towards the
    // head. The white breast ellipse below it continues the colour on the body.
    b.marks.push_back(lineMark(Part::Neck, kWhite, {{0.0, 0.6}, {0.8, -0.2}}, 0.1));
    b.marks.push_back(ellipseMark(Part::Body, kWhite, 0.85, 0.1, 0.4, 0.8));
    b.marks.push_back(ellipseMark(Part::Body, kBlack, -0.95, -0.1, 0.3, 0.9));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xf0e8c8, pal::Yellow), -0.7, -0.2, 0.15, 0.3));
    b.marks.push_back(lineMark(Part::Wing, kBlack, {{0.3, -0.2}, {-1.3, 0.1}}, 0.06));
    // Covers x 0.2 to 0.8 of the bill, so the blue-grey from colours() remains at the base and the
    // tip.
    b.marks.push_back(ellipseMark(Part::Bill, kBlack, 0.5, 0, 0.3, 1.2));
    return b;
}

// 63 mallard drake: glossy green head, white collar, chestnut breast, grey body, yellow bill
Bird mallard() {
    Bird b = duck(63, "Mallard");
    colours(b, shade(0xb0b0b0, pal::Silver), shade(0xc0c0c0, pal::Silver), shade(0x1a6a3a, pal::Green),
            shade(0x8a8a86, pal::Grey), kBlack, shade(0xe8d040, pal::Yellow), kBlack);
    b.neckCol = shade(0x1a6a3a, pal::Green);
    // Holding x at 0.15 while y goes from -1.1 to 1.1 draws the line across the neck rather than
    // along it, which makes a collar close to the body.
    b.marks.push_back(lineMark(Part::Neck, kWhite, {{0.15, -1.1}, {0.15, 1.1}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Body, shade(0x7a3a20, pal::Maroon), 0.9, 0.0, 0.4, 1.0));
    b.marks.push_back(ellipseMark(Part::Body, kBlack, -1.0, -0.1, 0.25, 0.9));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0x4050c0, pal::Blue), -0.5, 0.4, 0.35, 0.25));
    // The curl rises to y -2.4, well above the tail itself, so it is passed with false like the
    // egret's plumes.
    b.marks.push_back(lineMark(Part::Tail, kBlack, {{0.1, -0.2}, {0.5, -1.8}, {0.2, -2.4}}, 0.06, false));
    return b;
}

// 64 mandarin duck drake: orange sails and whiskers, white eye stripe, purple breast, red bill
Bird mandarinDuck() {
    Bird b = duck(64, "Mandarin duck");
    b.head = {1.0, -0.88};
    b.headR = 0.46;
    b.neckBase = {0.85, -0.35};
    b.neckW = 0.5;
    b.billLen = 0.32;
    b.billW = 0.2;
    b.billAng = 18;
    b.eye = {0.25, -0.25};
    const Col buff = shade(0xc8a068, pal::Yellow);
    colours(b, shade(0x4a3a30, pal::Black), buff, shade(0x2a5a48, pal::Green), shade(0x4a3a30, pal::Black),
            shade(0x3a3028, pal::Black), shade(0xd83020, pal::Fuchsia), shade(0xe09040, pal::Yellow));
    // A negative value raises the boundary, as y grows downwards, so the buff flank takes up more
    // than the lower half of the body.
    b.bellyLine = -0.35;
    b.neckCol = shade(0xe07830, pal::Red);
    // The crest is built in layers: this green shape, then purple over its upper rear, then the
    // white eye stripe across both. Painted in another order, the green would cover the other two,
    // since they overlap it.
    b.marks.push_back(polygonMark(Part::Head, shade(0x2a6a4a, pal::Green),
                                  {{0.3, -0.95}, {-0.5, -1.12}, {-1.45, -0.5}, {-1.35, 0.3}, {-0.6, 0.4}}, false));
    b.marks.push_back(polygonMark(Part::Head, shade(0x6a2a7a, pal::Purple),
                                  {{-0.5, -1.1}, {-1.45, -0.5}, {-1.4, -0.1}, {-0.5, -0.75}}, false));
    b.marks.push_back(
        polygonMark(Part::Head, kWhite,
                    {{0.45, -0.42}, {-0.3, -0.62}, {-1.35, -0.3}, {-1.3, -0.02}, {-0.3, -0.18}, {0.3, -0.12}}, false));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe07830, pal::Red), 0.05, 0.62, 1.0, 0.58));
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0e0d0, pal::White), 0.92, 0.1, 0.12, 0.7));
    b.marks.push_back(ellipseMark(Part::Body, shade(0x5a2a4a, pal::Purple), 0.82, -0.25, 0.42, 0.95));
    // The purple breast ends at 0.82 - 0.42 = 0.40. The white bar at 0.45 therefore lies just
    // inside it and the black bar at 0.34 just behind, so shifting the breast means shifting both
    // bars.
    b.marks.push_back(lineMark(Part::Body, kWhite, {{0.45, -0.85}, {0.45, 0.6}}, 0.07));
    b.marks.push_back(lineMark(Part::Body, kBlack, {{0.34, -0.85}, {0.34, 0.6}}, 0.06));
    // The sail stands above the back, up to y -1.0, so it is attached to the whole bird rather
    // than to the wing. The black line after it follows the front edge, from the first point to
    // the second.
    b.marks.push_back(
        polygonMark(Part::Whole, shade(0xe88030, pal::Red), {{-0.15, -0.45}, {-0.2, -1.0}, {-0.7, -0.45}}, false));
    b.marks.push_back(lineMark(Part::Whole, kBlack, {{-0.15, -0.47}, {-0.2, -0.98}}, 0.04, false));
    return b;
}

// 65 whooper swan: white, long straight neck, yellow bill base with black tip
Bird whooperSwan() {
    Bird b = duck(65, "Whooper swan");
    b.bodyRx = 1.2;
    b.bodyRy = 0.55;
    b.bodyAng = -5;
    b.head = {0.95, -1.95};
    b.headR = 0.26;
    b.headAspect = 0.85;
    b.neckBase = {0.85, -0.35};
    b.neckW = 0.26;
    b.neckCurved = true;
    // Neck base and head differ by only 0.1 in x, and this point sits about 0.1 behind the line
    // joining them, so the long neck is almost straight with a slight backward bow.
    b.neckCtrl = {0.8, -1.3};
    b.billLen = 0.6;
    b.billW = 0.2;
    b.billAng = 20;
    b.eye = {0.05, -0.15};
    b.tail = Tail::Point;
    b.tailBase = {-1.05, -0.2};
    b.tailAng = 200;
    b.tailLen = 0.3;
    b.wingC = {-0.2, -0.3};
    b.wingRx = 0.9;
    b.wingRy = 0.4;
    b.wingAng = -8;
    colours(b, kWhite, kWhite, kWhite, shade(0xf2f2f2, pal::White), kWhite, kBlack, kBlack);
    // Yellow reaches from the base to 0.15 + 0.5 = 0.65 of the bill; the remaining third keeps the
    // black from colours() and forms the tip.
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0d020, pal::Yellow), 0.15, 0, 0.5, 1.2));
    b.outline = true;
    b.outlineCol = shade(0x808080, pal::Grey);
    return b;
}

// 66 grey-headed lapwing: grey head and neck, black breast band, brown back, long yellow legs
Bird greyHeadedLapwing() {
    Bird b = ground(66, "Grey-headed lapwing");
    b.bodyRy = 0.52;
    b.head = {0.95, -0.75};
    b.headR = 0.34;
    b.neckW = 0.3;
    b.neckBase = {0.7, -0.2};
    b.bill = Bill::Dagger;
    b.billLen = 0.4;
    b.billW = 0.14;
    b.tail = Tail::Square;
    b.tailLen = 0.45;
    b.legLen = 0.95;
    b.legW = 0.06;
    b.legBase = {0.1, 0.45};
    colours(b, shade(0x8a7a5a, pal::Grey), kWhite, shade(0xb0b4b8, pal::Silver), shade(0x7a6a50, pal::Grey), kBlack,
            shade(0xf0d020, pal::Yellow), shade(0xf0d020, pal::Yellow));
    b.neckCol = shade(0xb0b4b8, pal::Silver);
    b.marks.push_back(ellipseMark(Part::Body, kBlack, 0.95, -0.3, 0.3, 0.6));
    // The breast band crosses from body to neck, so the body ellipse before this is matched by one
    // at the neck base, reaching to 0.05 + 0.28 = 0.33 of the neck. Above that the neck stays
    // grey.
    b.marks.push_back(ellipseMark(Part::Neck, kBlack, 0.05, 0, 0.28, 1.3));
    b.marks.push_back(ellipseMark(Part::Bill, kBlack, 0.85, 0, 0.2, 1.2));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.0}, {0.6, 0.0}}, 0.1));
    b.iris = shade(0xd02020, pal::Red);
    return b;
}

// 67 red-crowned crane: white, black neck and face, red crown, black bustle
Bird redCrownedCrane() {
    Bird b = crane(67, "Red-crowned crane");
    // The black bustle comes from the tail colour, the fifth one, while back and wings stay white.
    // The neck is coloured separately, to match the black head.
    colours(b, kWhite, kWhite, kBlack, shade(0xf0f0f0, pal::White), kBlack, shade(0x7a7a60, pal::Grey),
            shade(0x3a3a3a, pal::Black));
    b.neckCol = kBlack;
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.0, -0.75, 0.75, 0.55));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, -0.7, 0.2, 0.45, 0.5));
    b.marks.push_back(lineMark(Part::Neck, kWhite, {{0.35, 1.0}, {1.0, 1.0}}, 0.07));
    return b;
}

// 68 eastern spot-billed duck: brown body, pale face with dark stripes, black bill with yellow tip
Bird easternSpotBilledDuck() {
    Bird b = duck(68, "Eastern spot-billed duck");
    const Col brown = shade(0x5a4838, pal::Maroon);
    colours(b, brown, shade(0x6a5644, pal::Maroon), shade(0xd8ccb8, pal::Silver), shade(0x4a3a2e, pal::Maroon), kBlack,
            kBlack, shade(0xe88030, pal::Red));
    b.neckCol = shade(0xc8bca8, pal::Silver);
    // The head base is pale, so the cap and the two stripes are added as dark marks. The cap ends
    // at -0.8 + 0.45 = -0.35, leaving a pale brow above the eye stripe near y -0.1.
    b.marks.push_back(ellipseMark(Part::Head, shade(0x3a3028, pal::Black), -0.1, -0.8, 1.1, 0.45));
    b.marks.push_back(lineMark(Part::Head, shade(0x3a3028, pal::Black), {{-0.9, -0.05}, {0.9, -0.15}}, 0.07));
    b.marks.push_back(lineMark(Part::Head, shade(0x6a5a48, pal::Grey), {{-0.7, 0.4}, {0.6, 0.35}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0d020, pal::Yellow), 0.85, 0, 0.18, 1.2));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x3a2e24, pal::Black), 0.2, 0.05));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0x3050c0, pal::Blue), -0.5, 0.45, 0.35, 0.22));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{-0.1, -0.05}, {-1.2, 0.1}}, 0.05));
    return b;
}

// 71 common moorhen: slate-black, red shield and bill with yellow tip, white flank line and undertail
Bird commonMoorhen() {
    Bird b = duck(71, "Common moorhen");
    b.bodyRx = 1.0;
    b.bodyRy = 0.6;
    b.bodyAng = -10;
    b.head = {0.85, -0.85};
    b.headR = 0.34;
    b.neckBase = {0.6, -0.3};
    b.neckW = 0.4;
    b.bill = Bill::Cone;
    b.billLen = 0.34;
    b.billW = 0.2;
    b.billAng = 10;
    b.eye = {0.3, -0.15};
    b.tail = Tail::Point;
    b.tailBase = {-0.85, -0.35};
    b.tailAng = 215;
    b.tailLen = 0.45;
    b.tailW = 0.38;
    const Col slate = shade(0x2a2c38, pal::Black);
    // The white tail serves as the undertail; the black line added later along its middle leaves
    // white showing on both sides.
    colours(b, shade(0x3a3428, pal::Black), slate, slate, shade(0x3a3428, pal::Black), kWhite,
            shade(0xd82020, pal::Red), shade(0xb0c040, pal::Yellow));
    b.neckCol = slate;
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0d020, pal::Yellow), 0.85, 0.1, 0.2, 1.2));
    // The shield runs from the bill base up over the forehead in the same red as the bill. Its
    // points go past the front of the head, hence the final false.
    b.marks.push_back(polygonMark(Part::Head, shade(0xd82020, pal::Red),
                                  {{0.9, -0.2}, {0.45, -0.75}, {0.7, -0.8}, {1.1, -0.35}}, false));
    b.marks.push_back(lineMark(Part::Body, kWhite, {{0.55, 0.05}, {-0.55, -0.05}}, 0.07));
    b.marks.push_back(lineMark(Part::Tail, kBlack, {{0.0, 0.0}, {0.8, 0.0}}, 0.08));
    b.iris = shade(0xd02020, pal::Red);
    return b;
}

// 72 striated heron: hunched, black cap, dark grey-green back, grey neck, yellow legs
Bird striatedHeron() {
    Bird b = heron(72, "Striated heron");
    b.bodyRx = 0.9;
    b.bodyRy = 0.48;
    b.bodyAng = -18;
    // Both compact herons in this file switch the curved neck off and bring head and neck base
    // closer together, giving the hunched outline. The egret keeps the shape that heron() returns.
    b.neckCurved = false;
    b.neckBase = {0.65, -0.2};
    b.head = {1.05, -0.75};
    b.headR = 0.3;
    b.neckW = 0.3;
    b.billLen = 0.75;
    b.billW = 0.15;
    b.billAng = 12;
    b.legLen = 0.6;
    b.legBase = {0.1, 0.4};
    b.eye = {0.2, -0.15};
    const Col slate = shade(0x4a5a58, pal::Teal);
    colours(b, slate, shade(0x8a9098, pal::Grey), shade(0x8a9098, pal::Grey), shade(0x3e4e4a, pal::Teal),
            shade(0x3e4e4a, pal::Teal), shade(0x202020, pal::Black), shade(0xe0c030, pal::Yellow));
    b.neckCol = shade(0x8a9098, pal::Grey);
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.2, -0.75, 1.1, 0.62));
    // Extends the black cap into a short crest behind the head, to x -1.5. It starts inside the
    // cap ellipse so that no gap shows between them.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.3, -0.8}, {-1.5, -0.5}, {-0.7, -0.2}}, false));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, shade(0xb0c0b8, pal::Silver), 0.18, 0.04));
    // The perch top is at 1.15 - 0.2 = 0.95 and the feet reach 0.4 + 0.6 = 1.0, so the bird stands
    // slightly into it. Longer or shorter legs need a new y here.
    b.marks.push_back(iconOnly(ellipseMark(Part::Whole, shade(0x7a7a7a, pal::Grey), 0.15, 1.15, 1.0, 0.2, false)));
    b.iris = shade(0xf0d020, pal::Yellow);
    return b;
}

// 73 black-crowned night heron: stocky, black crown and back, grey wings, white below, red eye
Bird blackCrownedNightHeron() {
    Bird b = heron(73, "Black-crowned night heron");
    b.bodyRx = 0.95;
    b.bodyRy = 0.55;
    b.bodyAng = -12;
    b.neckCurved = false;
    b.neckBase = {0.6, -0.2};
    b.head = {0.95, -0.75};
    b.headR = 0.36;
    b.neckW = 0.36;
    b.billLen = 0.55;
    b.billW = 0.2;
    b.billAng = 10;
    b.legLen = 0.55;
    b.legBase = {0.1, 0.45};
    b.legW = 0.07;
    b.eye = {0.25, -0.1};
    b.eyeR = 0.3;
    colours(b, shade(0x1a2a3a, pal::Black), kWhite, kWhite, shade(0xa0a8b0, pal::Silver), shade(0xa0a8b0, pal::Silver),
            shade(0x202020, pal::Black), shade(0xe0c040, pal::Yellow));
    b.bellyLine = -0.2;
    b.neckCol = kWhite;
    // The head is white from colours(), and this cap uses the same shade as the back. It stops at
    // about y -0.1, so the cheek and throat stay white.
    b.marks.push_back(ellipseMark(Part::Head, shade(0x1a2a3a, pal::Black), -0.1, -0.7, 1.15, 0.6));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.6, -0.5}, {-1.8, 0.2}}, 0.03, false));
    b.iris = shade(0xe02020, pal::Red);
    // The same perch as the striated heron's fits because these legs also end at y 1.0, from 0.45
    // + 0.55.
    b.marks.push_back(iconOnly(ellipseMark(Part::Whole, shade(0x7a7a7a, pal::Grey), 0.15, 1.15, 1.0, 0.2, false)));
    return b;
}

// 76 hooded crane: dark grey body, white head and neck, red crown spot
Bird hoodedCrane() {
    Bird b = crane(76, "Hooded crane");
    const Col grey = shade(0x4a4a54, pal::Grey);
    colours(b, grey, grey, kWhite, shade(0x3a3a44, pal::Black), shade(0x2a2a30, pal::Black), shade(0x8a8a70, pal::Grey),
            shade(0x2a2a2a, pal::Black));
    b.neckCol = kWhite;
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.3, -0.35, 0.8, 0.5));
    // The red spot overlaps the black forehead ellipse, so it has to come second; painted first,
    // its lower part would be covered by black.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.1, -0.75, 0.35, 0.3));
    // Brings the body grey up over the first quarter of the white neck, so the change of colour
    // falls on the neck and not at the joint.
    b.marks.push_back(lineMark(Part::Neck, grey, {{0.0, 0.0}, {0.25, 0.0}}, 0.2));
    return b;
}

// 77 white-naped crane: grey, white stripe down the back of the neck, red face, pink legs
Bird whiteNapedCrane() {
    Bird b = crane(77, "White-naped crane");
    const Col grey = shade(0x6a707c, pal::Grey);
    colours(b, grey, grey, shade(0xe8e8e8, pal::White), shade(0xc8ccd0, pal::Silver), shade(0x4a4e58, pal::Grey),
            shade(0xb0b090, pal::Silver), shade(0xe09090, pal::Fuchsia));
    b.neckCol = shade(0x4a4e58, pal::Grey);
    // On the neck, negative y is the rear side, so the constant -0.55 keeps the stripe along the
    // nape for the full length, with the dark grey neck colour left in front.
    b.marks.push_back(lineMark(Part::Neck, kWhite, {{0.0, -0.55}, {1.0, -0.55}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.35, 0.05, 0.6, 0.5));
    // Carries the dark neck grey up onto the throat, below the red face patch. Use the same shade
    // as neckCol, or the pale head colour will seem to cut the neck short.
    b.marks.push_back(ellipseMark(Part::Head, shade(0x4a4e58, pal::Grey), 0.4, 0.8, 0.6, 0.35));
    return b;
}
}  // namespace species
