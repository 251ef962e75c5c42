// Thrushes, chats and flycatchers.
#include "birdparts.h"
#include "species.h"

namespace species {
// 13 stonechat: black head, white neck patch, orange breast
Bird stonechat() {
    // songbird() returns a whole Bird, so the assignments below are overrides and must follow the
    // call. Whatever is not assigned keeps the builder's setting.
    Bird b = songbird(13, "Stonechat");
    b.bodyAng = -35;
    b.tailLen = 0.7;
    // Matched against the species descriptions, the seven colours run back, belly, head, wing,
    // tail, bill, legs. shade() pairs an RGB value with a hand-picked palette colour, so change
    // both together: the orange 0xd86a30 below goes with pal::Red.
    colours(b, shade(0x3a3028, pal::Black), shade(0xf0e8e0, pal::White), kBlack, shade(0x2a2420, pal::Black), kBlack,
            kBlack, kBlack);
    b.marks.push_back(ellipseMark(Part::Body, shade(0xd86a30, pal::Red), 0.75, 0.1, 0.45, 0.75));
    b.marks.push_back(ellipseMark(Part::Body, kWhite, 0.62, -0.75, 0.35, 0.3));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.45, 0.0, 0.3, 0.25));
    // The four corners hold the streaks to the upper back, as y grows downwards. They stop at x
    // 0.3, just where the orange breast begins (0.75 - 0.45 = 0.3), so the two meet without
    // mixing.
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0x6a5040, pal::Maroon), 0.2, 0.05,
                                  {{-1, -1}, {0.3, -1}, {0.3, -0.2}, {-1, -0.2}}));
    b.iconBranch = true;
    return b;
}

// 16 Siberian blue robin: blue upperparts, white below, black line down the neck side
Bird siberianBlueRobin() {
    Bird b = songbird(16, "Siberian blue robin");
    b.bodyAng = -22;
    b.tailLen = 0.55;
    b.legLen = 0.55;
    const Col blue = shade(0x2a4ea8, pal::Blue);
    colours(b, blue, kWhite, blue, shade(0x203e90, pal::Navy), shade(0x203e90, pal::Navy), kBlack,
            shade(0xe0b0a8, pal::Silver));
    b.bellyLine = -0.15;
    // The head starts out all blue. The corners at 1.2 lie beyond the head, so only the two inner
    // points shape the visible edge between blue crown and white throat; the black line that
    // follows traces that same edge and has to move with it.
    b.marks.push_back(polygonMark(Part::Head, kWhite, {{1.2, 0.0}, {0.2, 0.15}, {0.1, 1.2}, {1.2, 1.2}}));
    b.marks.push_back(lineMark(Part::Head, kBlack, {{0.9, 0.05}, {0.15, 0.2}, {0.0, 1.1}}, 0.07));
    b.marks.push_back(lineMark(Part::Body, kBlack, {{0.95, -0.55}, {0.85, 0.1}}, 0.07));
    return b;
}

// 17 narcissus flycatcher: black upperparts, yellow brow and rump, orange throat, white wing patch
Bird narcissusFlycatcher() {
    Bird b = songbird(17, "Narcissus flycatcher");
    b.bodyAng = -28;
    const Col yellow = shade(0xffd820, pal::Yellow);
    colours(b, kBlack, yellow, kBlack, kBlack, kBlack, kBlack, shade(0x303030, pal::Black));
    b.bellyLine = -0.05;
    b.marks.push_back(lineMark(Part::Head, yellow, {{-0.1, -0.45}, {0.45, -0.48}, {0.8, -0.35}}, 0.09));
    // The orange crosses from throat to breast, which are separate parts, so it takes one ellipse
    // on the head and another on the body. Moving one alone opens a gap at the neck.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xff9818, pal::Red), 0.45, 0.75, 0.6, 0.42));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xffa020, pal::Red), 0.8, -0.1, 0.32, 0.5));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.45, 0.1, 0.32, 0.22));
    b.marks.push_back(ellipseMark(Part::Body, yellow, -0.85, -0.35, 0.25, 0.3));
    b.iconBranch = true;
    return b;
}

// 23 dusky thrush: blackish back, rufous wings, white brow and throat, black-spotted breast
Bird duskyThrush() {
    Bird b = ground(23, "Dusky thrush");
    b.bodyAng = -25;
    b.head = {0.92, -0.72};
    b.headR = 0.37;
    b.bill = Bill::Dagger;
    b.billLen = 0.34;
    b.billW = 0.15;
    // The wing is the one Maroon entry among black, white and grey, which keeps the rufous wing
    // apart from the back even when only palette colours are used.
    colours(b, shade(0x3a3028, pal::Black), kWhite, shade(0x2a241e, pal::Black), shade(0xa04a28, pal::Maroon),
            shade(0x3a3028, pal::Black), shade(0x404040, pal::Black), shade(0xa08070, pal::Grey));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.7, -0.35}, {0.2, -0.4}, {0.85, -0.3}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.5, 0.7, 0.55, 0.38));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x1a1410, pal::Black), 0.16, 0.06,
                                  {{0.0, -0.3}, {1.2, -0.3}, {1.2, 1.2}, {0.0, 1.2}}));
    return b;
}

// 50 Japanese paradise flycatcher: black hood, blue eye ring and bill, purple back, very long tail
Bird japaneseParadiseFlycatcher() {
    Bird b = songbird(50, "Japanese paradise flycatcher");
    b.bodyAng = -30;
    b.headR = 0.44;
    b.head = {0.82, -0.75};
    b.bill = Bill::Cone;
    b.billLen = 0.3;
    b.billW = 0.2;
    b.tail = Tail::Taper;
    // Other tails set in this file run from 0.55 to 0.85. The angle of 120 points back and down,
    // so the base is moved to the low rear of the body to suit it.
    b.tailLen = 2.6;
    b.tailW = 0.28;
    b.tailAng = 120;
    b.tailBase = {-0.55, 0.55};
    const Col purple = shade(0x5a2a48, pal::Purple);
    colours(b, purple, shade(0xe8e4ec, pal::White), shade(0x201828, pal::Black), purple, shade(0x2a1a2a, pal::Black),
            shade(0x40a8e8, pal::Aqua), shade(0x404060, pal::Navy));
    b.eyeRing = shade(0x40a8e8, pal::Aqua);
    b.eyeRingW = 0.1;
    // The hood colour from colours() covers the head alone; this ellipse in the same shade carries
    // it down over the breast. Keep the two shades equal or a seam shows.
    b.marks.push_back(ellipseMark(Part::Body, shade(0x201828, pal::Black), 0.85, -0.35, 0.35, 0.65));
    b.iconBranch = true;
    return b;
}

// 51 blue-and-white flycatcher: cobalt blue above, black face and breast, white belly
Bird blueAndWhiteFlycatcher() {
    Bird b = songbird(51, "Blue-and-white flycatcher");
    b.bodyAng = -32;
    b.tailLen = 0.85;
    const Col blue = shade(0x2040b0, pal::Blue);
    colours(b, shade(0x203a98, pal::Navy), kWhite, shade(0x3060e0, pal::Blue), shade(0x203a98, pal::Navy), blue, kBlack,
            kBlack);
    // Covers the face from about y -0.1 downwards and leaves the crown in the bright blue given to
    // colours(). The breast ellipse then continues the black on the body.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{1.2, -0.2}, {-0.4, -0.05}, {-0.3, 1.2}, {1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Body, kBlack, 0.8, -0.15, 0.4, 0.7));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.6}, {0.45, 0.7}}, 0.06));
    b.iconBranch = true;
    return b;
}

// 52 Daurian redstart: silver-grey crown, black face, orange breast and tail, white wing patch
Bird daurianRedstart() {
    Bird b = songbird(52, "Daurian redstart");
    b.bodyAng = -28;
    const Col orange = shade(0xe07030, pal::Red);
    colours(b, shade(0x2a2420, pal::Black), orange, kBlack, kBlack, orange, kBlack, kBlack);
    b.bellyLine = -0.05;
    // Here the head is black first and the crown is laid over it: the cap reaches down to -0.75 +
    // 0.55 = -0.2, and everything lower stays black as the face.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xc0c0c8, pal::Silver), -0.2, -0.75, 1.1, 0.55));
    b.marks.push_back(polygonMark(Part::Tail, kBlack, {{0.0, -0.35}, {1.1, -0.3}, {1.1, 0.3}, {0.0, 0.35}}));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.35, 0.1, 0.3, 0.25));
    b.marks.push_back(ellipseMark(Part::Body, orange, -0.85, -0.2, 0.2, 0.3));
    b.iconBranch = true;
    return b;
}

// 70 Japanese thrush: black above and breast, white belly with black spots, yellow bill and eye ring
Bird japaneseThrush() {
    Bird b = ground(70, "Japanese thrush");
    b.bodyAng = -24;
    b.head = {0.92, -0.72};
    b.headR = 0.36;
    b.bill = Bill::Dagger;
    b.billLen = 0.34;
    b.billW = 0.15;
    colours(b, shade(0x1a1a1e, pal::Black), kWhite, shade(0x1a1a1e, pal::Black), shade(0x222226, pal::Black),
            shade(0x1a1a1e, pal::Black), shade(0xf0c020, pal::Yellow), shade(0xe0b090, pal::Silver));
    // White starts below this line, and the spots begin at y 0.2, just under it. Lowering the line
    // past 0.2 would put near-black spots on black plumage, where they could not be seen.
    b.bellyLine = 0.15;
    b.marks.push_back(ellipseMark(Part::Body, shade(0x1a1a1e, pal::Black), 0.9, -0.25, 0.3, 0.55));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x101010, pal::Black), 0.17, 0.06,
                                  {{-0.6, 0.2}, {1.0, 0.2}, {1.0, 1.2}, {-0.6, 1.2}}));
    b.eyeRing = shade(0xf0c020, pal::Yellow);
    b.eyeRingW = 0.08;
    return b;
}
}  // namespace species
