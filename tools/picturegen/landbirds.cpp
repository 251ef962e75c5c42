// Land birds that are neither songbirds nor birds of prey: woodpeckers, kingfishers, game birds,
// nightjar, cuckoo, hoopoe, dove.
#include "birdparts.h"
#include "species.h"

namespace species {
// 6 Japanese pygmy woodpecker: small, grey-brown back and wings barred white, white stripe behind
// the eye over a brown ear patch, whitish underparts streaked brown
Bird japanesePygmyWoodpecker() {
    // woodpecker() hands back a starting Bird and the lines below replace single fields of it, so
    // a field not set here follows a change to that helper. Each bird in this namespace is built
    // in the same way on one of the shape helpers.
    Bird b = woodpecker(6, "Japanese pygmy woodpecker");
    b.bodyRx = 0.85;
    b.headR = 0.46;
    b.head = {0.42, -0.98};
    b.billLen = 0.3;
    b.billW = 0.18;
    // checker takes one rgb value and two palette entries, shade one rgb value and one entry. The
    // entries matter for the icon, where renderIcon throws on a pixel that is not exactly a
    // palette colour.
    const Col brown = checker(0x6b5a4a, pal::Grey, pal::Maroon);
    colours(b, brown, shade(0xe0d8c8, pal::Silver), brown, brown, brown, shade(0x505050, pal::Grey),
            shade(0x606060, pal::Grey));
    b.marks.push_back(textureMark(Kind::Bars, Part::Wing, kWhite, 0.26, 0.06));
    // The four points limit the bars to the upper body, as y grows downwards. They stop at -0.1
    // and the streaks below begin at 0.45, so the strip between has neither. The 0.26 and 0.06
    // repeat those of the wing bars, which keeps the barring alike on both; change them together.
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, kWhite, 0.26, 0.06,
                                  {{0.9, -1.2}, {-0.9, -1.2}, {-0.9, -0.1}, {0.9, -0.1}}));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0x8a7a6a, pal::Grey), 0.22, 0.04,
                                  {{0.9, 0.45}, {-0.9, 0.45}, {-0.9, 1.2}, {0.9, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.25, 0.55, 0.8, 0.5));
    // Spells out the same three values as brown above, so an edit to that colour has to be
    // repeated here.
    b.marks.push_back(ellipseMark(Part::Head, checker(0x6b5a4a, pal::Grey, pal::Maroon), -0.25, 0.3, 0.45, 0.3));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.95, -0.12}, {0.25, -0.1}}, 0.1));
    b.marks.push_back(lineMark(Part::Head, shade(0x6b5a4a, pal::Grey), {{0.6, 0.45}, {0.0, 0.75}}, 0.06));
    return b;
}

// 10 common kingfisher: turquoise back, orange underparts, white throat and neck patch
Bird commonKingfisher() {
    Bird b = kingfisherShape(10, "Common kingfisher");
    const Col blue = shade(0x1a90c0, pal::Teal);
    const Col orange = shade(0xe07030, pal::Red);
    colours(b, shade(0x20c0e0, pal::Aqua), orange, blue, blue, shade(0x1070a0, pal::Blue), shade(0x181818, pal::Black),
            shade(0xe04030, pal::Red));
    b.bellyLine = -0.05;
    b.marks.push_back(ellipseMark(Part::Head, orange, 0.05, 0.15, 0.55, 0.3));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, -0.55, 0.42, 0.28, 0.22));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.55, 0.72, 0.42, 0.3));
    // These corners hold the spots to the top of the head, from y -1 to -0.3. The white marks are
    // centred lower, at 0.42 and 0.72.
    b.marks.push_back(textureMark(Kind::Spots, Part::Head, shade(0x70e0f0, pal::Aqua), 0.18, 0.05,
                                  {{-1, -1}, {1, -1}, {1, -0.3}, {-1, -0.3}}));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0x60d8f0, pal::Aqua), 0.2, 0.05));
    b.marks.push_back(lineMark(Part::Body, shade(0x40e0ff, pal::Aqua), {{-0.2, -0.95}, {-0.95, -0.2}}, 0.08));
    // Makes renderIcon draw a two-row branch at the height of the bird's foot. The bird's solid
    // pixels are copied on afterwards, so the branch cannot hide them.
    b.iconBranch = true;
    return b;
}

// 11 crested kingfisher: big, black-and-white speckled, shaggy crest, white collar
Bird crestedKingfisher() {
    Bird b = kingfisherShape(11, "Crested kingfisher");
    b.headR = 0.48;
    b.billLen = 0.85;
    b.billW = 0.26;
    const Col dark = shade(0x2c2c30, pal::Black);
    colours(b, dark, kWhite, dark, dark, dark, shade(0x1a1a1a, pal::Black), shade(0x404040, pal::Grey));
    b.bellyLine = -0.2;
    // The outline zigzags to look shaggy: the tips at {-0.2, -1.55}, {-1.05, -1.4} and {-1.5,
    // -0.55} alternate with notches at {-0.45, -1.05} and {-0.95, -0.6}. All three tips lie
    // outside the -1 to 1 range of the head, as do the crests of the green pheasant and the
    // hoopoe, which pass the same final false.
    b.marks.push_back(polygonMark(
        Part::Head, dark,
        {{0.3, -0.8}, {-0.2, -1.55}, {-0.45, -1.05}, {-1.05, -1.4}, {-0.95, -0.6}, {-1.5, -0.55}, {-0.8, 0.1}}, false));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, kWhite, 0.17, 0.05));
    b.marks.push_back(textureMark(Kind::Spots, Part::Head, kWhite, 0.2, 0.045));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.35, 0.65, 0.65, 0.32));
    // The collar's rear edge runs between x 0.55 and 0.65, and the dark spots added next stop at
    // 0.5. The spots thus form a narrow column behind the collar without touching it; move one
    // edge and the other has to follow.
    b.marks.push_back(polygonMark(Part::Body, kWhite, {{1.2, -0.5}, {1.2, 0.5}, {0.65, 0.5}, {0.55, -0.6}}));
    b.marks.push_back(
        textureMark(Kind::Spots, Part::Body, dark, 0.16, 0.05, {{0.5, -1}, {0.5, 1}, {0.25, 1}, {0.25, -1}}));
    b.marks.push_back(textureMark(Kind::Spots, Part::Tail, kWhite, 0.12, 0.04));
    b.iconBranch = true;
    return b;
}

// 12 ruddy kingfisher: all fiery rufous, violet-tinged back, paler orange below, huge red bill
Bird ruddyKingfisher() {
    Bird b = kingfisherShape(12, "Ruddy kingfisher");
    b.billLen = 0.9;
    b.billW = 0.36;
    const Col rufous = checker(0xd86a34, pal::Red, pal::Olive);
    // Maroon with Red is the pair for three of the five checkered colours, while the others pair
    // Red with Yellow or with Olive. That is what still tells the parts of an all-rufous bird
    // apart once only sixteen colours are left.
    colours(b, checker(0xb05a44, pal::Maroon, pal::Red), checker(0xf09048, pal::Red, pal::Yellow), rufous,
            checker(0xa0504a, pal::Maroon, pal::Red), checker(0xa85040, pal::Maroon, pal::Red),
            shade(0xe82818, pal::Red), shade(0xe03020, pal::Red));
    b.marks.push_back(lineMark(Part::Body, shade(0x80e0ff, pal::Aqua), {{-0.3, -0.95}, {-0.9, -0.35}}, 0.07));
    b.iconBranch = true;
    // renderIcon paints outlineCol only when outline is set. It colours each pixel that is not
    // solid bird but touches one by a side, and it does so after the branch, so the line also
    // separates the bird from its perch.
    b.outline = true;
    b.outlineCol = shade(0x400000, pal::Black);
    return b;
}

// 14 great spotted woodpecker: black and white, white shoulder oval, red vent and nape
Bird greatSpottedWoodpecker() {
    Bird b = woodpecker(14, "Great spotted woodpecker");
    colours(b, kBlack, shade(0xeeeae0, pal::White), kWhite, kBlack, kBlack, shade(0x303030, pal::Black),
            shade(0x505050, pal::Grey));
    // Negative x is the tail end, so the oval centred at 0.35 sits on the front of the wing. The
    // bars added next are held to x -0.2 and further back, which leaves the oval plain.
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.35, 0.0, 0.45, 0.4));
    b.marks.push_back(
        textureMark(Kind::Bars, Part::Wing, kWhite, 0.2, 0.06, {{-0.2, -1}, {-1.6, -1}, {-1.6, 1}, {-0.2, 1}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.1, -0.85, 1.2, 0.55));
    b.marks.push_back(lineMark(Part::Head, kBlack, {{0.6, 0.45}, {-0.2, 0.4}, {-0.8, -0.2}}, 0.09));
    // The nape patch is centred behind and above the middle of the head, in the area of the black
    // cap, and is added after that cap. The vent patch in the next line sits at the rear (x -0.8)
    // and low (y 0.6) on the body.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xd82020, pal::Red), -0.75, -0.45, 0.28, 0.25));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xe02828, pal::Red), -0.8, 0.6, 0.4, 0.5));
    return b;
}

// 15 Japanese green woodpecker: green back, grey head, red crown and moustache, barred belly
Bird japaneseGreenWoodpecker() {
    Bird b = woodpecker(15, "Japanese green woodpecker");
    const Col green = shade(0x6a8a38, pal::Olive);
    colours(b, green, shade(0xc8ccb8, pal::Silver), shade(0xa8aca8, pal::Silver), green, shade(0x505a30, pal::Olive),
            shade(0x505050, pal::Grey), shade(0x606060, pal::Grey));
    // Only the part of the body below y 0.3 is barred; the breast above it stays plain.
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x303030, pal::Black), 0.16, 0.04,
                                  {{-1.2, 0.3}, {1.2, 0.3}, {1.2, 1.2}, {-1.2, 1.2}}));
    // Crown and moustache use the same red, written out twice, so a change of tone has to be made
    // in both lines.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xd82020, pal::Red), -0.15, -0.8, 0.75, 0.4));
    b.marks.push_back(lineMark(Part::Head, shade(0xd82020, pal::Red), {{0.7, 0.45}, {0.0, 0.55}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xd0d860, pal::Yellow), -0.85, 0.0, 0.2, 0.3));
    return b;
}

// 36 green pheasant: dark green, purple-blue neck, red face, very long barred tail
Bird greenPheasant() {
    // The tail's shape, length, width and angle are set before tailBars is called, which receives
    // the bird itself and not just a colour.
    Bird b = gamebird(36, "Green pheasant");
    b.tail = Tail::Taper;
    b.tailLen = 2.05;
    b.tailW = 0.78;
    b.tailAng = 203;
    b.tailBase = {-0.75, -0.12};
    const Col green = shade(0x2a5a40, pal::Green);
    colours(b, green, shade(0x1e4a34, pal::Green), shade(0x30407a, pal::Navy), shade(0x6a6a48, pal::Grey),
            shade(0x9a8a60, pal::Silver), shade(0xd8d0a0, pal::Silver), shade(0x8a8070, pal::Grey));
    // The same navy appears three times: in the colours() call, as the neck, and in the ear tuft
    // below. Head, neck and tuft read as one piece only while the three agree.
    b.neckCol = shade(0x30407a, pal::Navy);
    tailBars(b, shade(0x2a2418, pal::Black), 8, 0.09);
    // On the tail x runs along its length and y across it, so this line from 0.05 to 0.95 at y 0
    // is a central rib. It crosses the bars at right angles and stops just short of both ends.
    b.marks.push_back(lineMark(Part::Tail, shade(0x6a6040, pal::Grey), {{0.05, 0.0}, {0.95, 0.0}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.2, 0.05, 0.55, 0.5));
    b.marks.push_back(
        polygonMark(Part::Head, shade(0x30407a, pal::Navy), {{-0.3, -0.8}, {-0.9, -1.25}, {-0.8, -0.5}}, false));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0x2a2a20, pal::Black), 0.16, 0.05));
    return b;
}

// 38 grey nightjar: cryptic grey-brown, flat head, tiny bill, lying along a branch
Bird greyNightjar() {
    Bird b = songbird(38, "Grey nightjar");
    // Nearly the whole songbird posture is replaced to make the bird lie down. The body is 1.05 /
    // 0.42 = 2.5 times as long as it is high, tilted by only 4 degrees, and the head sits just
    // 0.25 above the middle instead of standing up from it.
    b.bodyRx = 1.05;
    b.bodyRy = 0.42;
    b.bodyAng = -4;
    b.head = {1.05, -0.25};
    b.headR = 0.38;
    b.headAspect = 0.8;
    b.billLen = 0.12;
    b.billW = 0.12;
    b.billAng = 15;
    b.tail = Tail::Round;
    b.tailBase = {-0.9, 0.0};
    b.tailAng = 178;
    b.tailLen = 1.1;
    b.tailW = 0.34;
    b.wingC = {-0.3, -0.1};
    b.wingRx = 0.95;
    b.wingRy = 0.3;
    b.wingAng = -2;
    // Even without legs, renderIcon still takes the height of the branch from birdFoot(), so the
    // flags for legs and branch are independent of each other.
    b.legs = false;
    const Col grey = shade(0x8a7e6c, pal::Grey);
    colours(b, grey, shade(0x9a8a74, pal::Grey), grey, shade(0x7a6e5e, pal::Grey), shade(0x7a6e5e, pal::Grey),
            shade(0x3a3028, pal::Black), grey);
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, shade(0x2a2018, pal::Black), 0.15, 0.05));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Head, shade(0x2a2018, pal::Black), 0.18, 0.04));
    b.marks.push_back(textureMark(Kind::Bars, Part::Tail, shade(0x3a3020, pal::Black), 0.13, 0.04));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.6, 0.6, 0.3, 0.2));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0xd8d0c0, pal::Silver), -0.2, 0.35, 0.2, 0.15));
    // The throat and wing patches above are plain marks, but this small tail spot is wrapped in
    // photoOnly. Its size of 0.12 along the tail would be lost among the few pixels of an icon.
    b.marks.push_back(photoOnly(ellipseMark(Part::Tail, kWhite, 0.85, 0.5, 0.12, 0.35)));
    b.eyeR = 0.2;
    b.iconBranch = true;
    return b;
}

// 39 common cuckoo: grey, barred white belly, long tail, yellow eye ring, drooped wings
Bird commonCuckoo() {
    Bird b = songbird(39, "Common cuckoo");
    b.bodyRx = 1.1;
    b.bodyRy = 0.48;
    b.bodyAng = -12;
    b.head = {0.98, -0.55};
    b.headR = 0.36;
    b.bill = Bill::Cone;
    b.billLen = 0.3;
    b.billW = 0.14;
    b.billDroop = 0.3;
    b.tail = Tail::Round;
    b.tailBase = {-0.95, 0.1};
    b.tailAng = 168;
    b.tailLen = 1.35;
    b.tailW = 0.34;
    b.wingC = {-0.2, 0.1};
    b.wingAng = 5;
    b.wingRx = 0.9;
    b.wingRy = 0.32;
    b.bellyLine = -0.05;
    b.legLen = 0.3;
    b.legBase = {0.2, 0.42};
    const Col grey = shade(0x7a8088, pal::Grey);
    colours(b, grey, kWhite, grey, shade(0x5a6068, pal::Grey), shade(0x3a4048, pal::Black), shade(0x303030, pal::Black),
            shade(0xf0c020, pal::Yellow));
    // The barring starts at y 0.1 and covers the full width, so it also runs under the breast. The
    // grey patch that follows is centred at the front end, x 0.95, and has to come after the bars
    // to keep the breast plain.
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x303030, pal::Black), 0.12, 0.035,
                                  {{-1.2, 0.1}, {1.2, 0.1}, {1.2, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Body, grey, 0.95, -0.2, 0.35, 0.5));
    b.marks.push_back(textureMark(Kind::Spots, Part::Tail, kWhite, 0.18, 0.05));
    // Iris, eye ring and the last colour given to colours() are the same yellow, each written out,
    // so retinting it means three edits.
    b.iris = shade(0xf0c020, pal::Yellow);
    b.eyeRing = shade(0xf0c020, pal::Yellow);
    b.eyeRingW = 0.05;
    b.iconBranch = true;
    return b;
}

// 40 hoopoe: cinnamon, barred black-and-white wings, long curved bill, black-tipped crest
Bird eurasianHoopoe() {
    Bird b = ground(40, "Eurasian hoopoe");
    b.bodyAng = -14;
    b.head = {0.92, -0.7};
    b.headR = 0.36;
    b.bill = Bill::Curved;
    b.billLen = 0.75;
    b.billW = 0.12;
    b.billAng = 12;
    b.billDroop = 2.5;
    b.tail = Tail::Square;
    b.tailLen = 0.8;
    b.legLen = 0.35;
    const Col cinnamon = shade(0xd89a68, pal::Yellow);
    colours(b, cinnamon, shade(0xe8c0a0, pal::Silver), cinnamon, kBlack, kBlack, shade(0x303030, pal::Black),
            shade(0x505050, pal::Grey));
    b.marks.push_back(textureMark(Kind::Bars, Part::Wing, kWhite, 0.18, 0.07));
    // Equal x at both points makes a band straight across the tail, a little before the middle of
    // its length. Its ends at -1.2 and 1.2 overshoot the -1 to 1 width, so the band reaches both
    // edges.
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.45, -1.2}, {0.45, 1.2}}, 0.08));
    b.marks.push_back(polygonMark(
        Part::Head, cinnamon,
        {{0.6, -0.6}, {0.7, -1.5}, {0.2, -1.85}, {-0.5, -1.85}, {-1.2, -1.6}, {-1.5, -1.0}, {-0.7, -0.4}}, false));
    // The tips reuse the crest's upper points {0.2, -1.85}, {-0.5, -1.85} and {-1.2, -1.6}, then
    // return along y -1.55. At x 0.2 the black is thus 0.3 deep. If the crest is reshaped, these
    // points must move with it or the black comes away from its edge.
    b.marks.push_back(polygonMark(
        Part::Head, kBlack,
        {{0.75, -1.4}, {0.2, -1.85}, {-0.5, -1.85}, {-1.2, -1.6}, {-1.4, -1.3}, {-0.5, -1.55}, {0.2, -1.55}}, false));
    return b;
}

// 41 copper pheasant: coppery chestnut, red face, very long tail banded black and white
Bird copperPheasant() {
    Bird b = gamebird(41, "Copper pheasant");
    b.tail = Tail::Taper;
    b.tailLen = 2.05;
    b.tailW = 0.8;
    b.tailAng = 201;
    b.tailBase = {-0.75, -0.12};
    const Col copper = shade(0x9a4220, pal::Maroon);
    colours(b, copper, shade(0x8a3a1c, pal::Maroon), copper, shade(0xa85028, pal::Maroon), shade(0xb06030, pal::Maroon),
            shade(0xd8d0a0, pal::Silver), shade(0x8a8070, pal::Grey));
    // Pale and dark bands are made as two sets that must match. Both have six bars over a span of
    // 0.70 (0.16 to 0.86 and 0.22 to 0.92), so each dark bar trails its pale partner by the same
    // 0.06. A different count or span in one call would make the pairs drift apart along the tail.
    tailBars(b, shade(0xf0e8d8, pal::White), 6, 0.06, 0.16, 0.86);
    tailBars(b, shade(0x201810, pal::Black), 6, 0.06, 0.22, 0.92);
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0xe8b080, pal::Silver), 0.16, 0.04));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.2, 0.05, 0.55, 0.5));
    return b;
}

// 42 Japanese quail: plump, no tail, streaked brown and buff, pale crown stripe
Bird japaneseQuail() {
    Bird b = gamebird(42, "Japanese quail");
    b.bodyRx = 1.0;
    b.bodyRy = 0.7;
    b.bodyAng = -4;
    b.head = {0.85, -0.7};
    b.headR = 0.34;
    // The head is set close to a body nearly as high as it is long, so the neck gets no width.
    // Together with a tail of only 0.25, against 2.05 for the pheasants, this gives the round
    // outline.
    b.neckW = 0;
    b.tail = Tail::Round;
    b.tailBase = {-0.9, 0.0};
    b.tailLen = 0.25;
    b.tailW = 0.4;
    b.legLen = 0.3;
    const Col brown = shade(0x8a5a34, pal::Maroon);
    colours(b, brown, shade(0xc8a070, pal::Silver), brown, shade(0x7a5030, pal::Maroon), brown,
            shade(0x505050, pal::Grey), shade(0xc0a080, pal::Silver));
    b.bellyLine = 0.2;
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0xf0dca8, pal::White), 0.18, 0.05));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, shade(0x2a1a10, pal::Black), 0.16, 0.05));
    b.marks.push_back(lineMark(Part::Head, shade(0xf0dca8, pal::White), {{-0.8, -0.35}, {0.7, -0.4}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xb05a30, pal::Red), 0.55, 0.7, 0.5, 0.35));
    return b;
}

// 46 Chinese bamboo partridge: rufous face, grey brow and breast band, spotted buff flanks
Bird chineseBambooPartridge() {
    Bird b = gamebird(46, "Chinese bamboo partridge");
    b.bodyRy = 0.66;
    b.tail = Tail::Round;
    b.tailLen = 0.45;
    b.tailW = 0.4;
    b.tailAng = 185;
    const Col brown = shade(0x7a5a3a, pal::Maroon);
    colours(b, brown, shade(0xe0c080, pal::Yellow), shade(0x7a8088, pal::Grey), shade(0x6a4a30, pal::Maroon),
            shade(0x8a5a30, pal::Maroon), shade(0x505050, pal::Black), shade(0x8a8a70, pal::Grey));
    // This grey returns in the breast band, the last mark below, so that neck and breast join
    // without a seam.
    b.neckCol = shade(0x8a9098, pal::Grey);
    b.marks.push_back(ellipseMark(Part::Head, shade(0xd06a38, pal::Red), 0.3, 0.35, 0.8, 0.55));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x3a2010, pal::Black), 0.17, 0.06,
                                  {{-1.2, 0.1}, {1.2, 0.1}, {1.2, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0xa04020, pal::Red), 0.18, 0.06));
    // Added after the flank spots because the two overlap: the spots cover the full width of the
    // body from y 0.1 down, and the band at the front end has to lie over them.
    b.marks.push_back(ellipseMark(Part::Body, shade(0x8a9098, pal::Grey), 0.9, -0.2, 0.3, 0.6));
    return b;
}

// 69 oriental turtle dove: small head, scaly rufous-edged wings, barred neck patch
Bird orientalTurtleDove() {
    Bird b = ground(69, "Oriental turtle dove");
    b.bodyRx = 1.0;
    b.bodyRy = 0.6;
    b.bodyAng = -18;
    b.head = {0.95, -0.72};
    b.headR = 0.3;
    b.bill = Bill::Dagger;
    b.billLen = 0.22;
    b.billW = 0.1;
    b.tail = Tail::Round;
    b.tailLen = 0.9;
    b.tailW = 0.34;
    b.legLen = 0.3;
    b.legBase = {0.2, 0.55};
    const Col pinkgrey = shade(0xb89888, pal::Silver);
    colours(b, shade(0x8a6a58, pal::Grey), pinkgrey, shade(0x9a8a88, pal::Grey), shade(0x8a5a40, pal::Maroon),
            shade(0x5a5058, pal::Grey), shade(0x505050, pal::Black), shade(0xd07070, pal::Red));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0x2a1a14, pal::Black), 0.2, 0.07));
    // The patch belongs to the neck, yet it is given in head coordinates, at y 0.55 to 1.3, below
    // the middle of the head. It therefore moves along when the head is moved.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.4, 0.6}, {0.2, 0.55}, {0.3, 1.2}, {-0.5, 1.3}}, false));
    // The two pale lines turn the black patch into bars, so they come after it. Their ends follow
    // its slanting sides to within about 0.03: at y 0.75 the left side is at x -0.42 and the line
    // starts at -0.4. Reshaping the patch means refitting both lines.
    b.marks.push_back(lineMark(Part::Head, shade(0xc8ccd8, pal::White), {{-0.4, 0.75}, {0.25, 0.72}}, 0.035, false));
    b.marks.push_back(lineMark(Part::Head, shade(0xc8ccd8, pal::White), {{-0.45, 1.0}, {0.28, 0.97}}, 0.035, false));
    // At 0.95 of the tail's length this band across is the white edge at the tip.
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.95, -1.1}, {0.95, 1.1}}, 0.06));
    b.iris = shade(0xe07020, pal::Red);
    return b;
}
}  // namespace species
