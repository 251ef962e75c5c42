// Birds of prey: owls, a hawk and a falcon.
#include "birdparts.h"
#include "species.h"

namespace species {
// 1 brown hawk-owl: dark brown, heavily streaked white front, yellow eyes, no tufts
Bird brownHawkOwl() {
    // The shared owl setup fills in a whole bird and the lines below overwrite only what differs,
    // so this call has to come first. The number is the one in the comment above the function, and
    // no two birds here share one.
    Bird b = owl(1, "Brown hawk-owl");
    b.headR = 0.58;
    b.head = {0, -1.05};
    b.bodyRy = 1.1;
    b.tailLen = 0.7;
    const Col brown = shade(0x4a3020, pal::Maroon);
    // The seven colours are back, underside, head, wing, tail, bill and legs, in that order. Two
    // swapped arguments still compile, and the mistake shows only in the picture.
    colours(b, brown, kWhite, brown, brown, brown, shade(0x303030), shade(0xd8c060, pal::Yellow));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, brown, 0.2, 0.07));
    owlWings(b, brown);
    b.iris = shade(0xf2c200, pal::Yellow);
    b.eyeR = 0.24;
    // Comes last in all four owls, after any face marks and the eye settings. Add a new face mark
    // above this call to keep that order.
    owlBeak(b, shade(0x303030, pal::Black), 0.15);
    return b;
}

// 2 Ural owl: big round pale face, dark eyes, grey-brown streaks
Bird uralOwl() {
    Bird b = owl(2, "Ural owl");
    const Col body = shade(0x9a8c7a, pal::Grey);
    colours(b, body, shade(0xe4dccc, pal::Silver), body, body, body, shade(0xe0c050), shade(0xc8c0b0, pal::Silver));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0x6a5a48, pal::Grey), 0.22, 0.06));
    owlWings(b, body);
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe8e2d6, pal::White), 0, 0.08, 0.82, 0.72));
    // An open line that follows the edge of the pale disc: it starts at the upper left, passes
    // under the chin at y 0.78 and stops at the upper right, so no rim crosses the brow.
    b.marks.push_back(lineMark(Part::Head, shade(0x7a6a58, pal::Grey),
                               {{-0.78, -0.2}, {-0.72, 0.4}, {-0.3, 0.78}, {0.3, 0.78}, {0.72, 0.4}, {0.78, -0.2}},
                               0.05));
    b.iris = shade(0x2a1a10, pal::Black);
    b.eyeR = 0.15;
    b.eye = {0.32, 0.0};
    owlBeak(b, shade(0xe8c040, pal::Yellow), 0.12);
    return b;
}

// 3 Oriental scops owl: small, ear tufts, grey-brown, yellow eyes
Bird orientalScopsOwl() {
    Bird b = owl(3, "Oriental scops owl");
    b.headR = 0.62;
    b.head = {0, -1.05};
    const Col body = shade(0x8a7a66, pal::Grey);
    colours(b, body, shade(0xb8a890, pal::Silver), body, body, body, shade(0x404040), shade(0xa09080, pal::Grey));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0x3a3028, pal::Black), 0.24, 0.05));
    owlWings(b, body);
    earTufts(b, body, 0.6);
    b.marks.push_back(ellipseMark(Part::Head, shade(0xb8a890, pal::Silver), 0, 0.1, 0.7, 0.6));
    b.iris = shade(0xf0b800, pal::Yellow);
    b.eyeR = 0.22;
    owlBeak(b, shade(0x404040, pal::Black), 0.15);
    return b;
}

// 58 short-eared owl: buff and brown, streaked, pale face, yellow eyes set in black
Bird shortEaredOwl() {
    Bird b = owl(58, "Short-eared owl");
    b.headR = 0.64;
    const Col buff = shade(0xd8b880, pal::Silver);
    const Col brown = shade(0x8a6a40, pal::Maroon);
    colours(b, brown, buff, brown, brown, brown, shade(0x303030), shade(0xe8d8b0, pal::White));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0x6a4a28, pal::Maroon), 0.2, 0.06));
    owlWings(b, brown);
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0xe8d0a0, pal::Silver), 0.2, 0.05,
                                  {{-1.2, -1}, {-0.55, -1}, {-0.55, 1}, {-1.2, 1}}));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe8d8b8, pal::White), 0, 0.1, 0.8, 0.68));
    // The two eye patches mirror each other about x = 0: centres at 0.34 and -0.34 with radius 0.3
    // leave a gap of 0.08 between them. They follow the pale disc in the list because they lie on
    // it. Change both together.
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.34, -0.03, 0.3, 0.28));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.34, -0.03, 0.3, 0.28));
    earTufts(b, brown, 0.25);
    b.iris = shade(0xf8d020, pal::Yellow);
    b.eyeR = 0.18;
    owlBeak(b, shade(0x303030, pal::Black), 0.18);
    return b;
}

// 74 hawk perched side-on: brown back, dark cap with white brow, hooked bill with yellow cere,
// yellow eye and legs, white underparts with brown bars, banded tail
Bird hawk() {
    Bird b = upright(74, "Hawk");
    b.bodyRx = 1.05;
    b.bodyRy = 0.58;
    // With y growing downwards, -66 degrees points the front of the body towards about (0.41,
    // -0.91), which is also the direction of the head centre (0.5, -1.18). If one changes, the
    // other has to follow.
    b.bodyAng = -66;
    b.head = {0.5, -1.18};
    b.headR = 0.52;
    b.eye = {0.3, -0.12};
    b.eyeR = 0.27;
    b.bill = Bill::Hook;
    b.billLen = 0.44;
    b.billW = 0.36;
    b.billAng = 16;
    b.wingC = {-0.2, 0.1};
    b.wingRx = 1.05;
    b.wingRy = 0.4;
    b.wingAng = -70;
    b.tail = Tail::Square;
    b.tailBase = {-0.3, 0.85};
    // 90 degrees would hang straight down and 180 would point straight back, so 104 gives a tail
    // that drops almost vertically and leans slightly backwards.
    b.tailAng = 104;
    b.tailLen = 0.95;
    b.tailW = 0.4;
    b.legBase = {0.18, 0.78};
    b.legLen = 0.4;
    b.legW = 0.11;
    b.toe = 0.2;
    b.bellyLine = -0.1;
    b.iconBranch = true;
    const Col brown = shade(0x5a3a22, pal::Maroon);
    colours(b, brown, kWhite, brown, shade(0x6a4628, pal::Maroon), shade(0x7a5a3a, pal::Grey),
            shade(0x2a2a2a, pal::Black), shade(0xf0c820, pal::Yellow));
    // The outline keeps the bars to y 0 and below, just under the belly line at -0.1, so the brown
    // back stays unbarred.
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x8a5a30, pal::Maroon), 0.34, 0.06,
                                  {{-1.2, 0.0}, {0.75, 0.0}, {0.75, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.35, 0.6, 0.6, 0.42));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.75, -0.3}, {0.1, -0.42}, {0.65, -0.38}}, 0.07));
    // Along the bill x runs from 0 at the base to 1 at the tip, so this covers about the first
    // quarter (0.05 + 0.18 = 0.23). The 1.1 overshoots the half width so that the yellow reaches
    // both edges.
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0c820, pal::Yellow), 0.05, 0, 0.18, 1.1));
    b.marks.push_back(lineMark(Part::Tail, shade(0x3a2414, pal::Black), {{0.35, -1.2}, {0.35, 1.2}}, 0.06));
    b.marks.push_back(lineMark(Part::Tail, shade(0x3a2414, pal::Black), {{0.7, -1.2}, {0.7, 1.2}}, 0.06));
    b.marks.push_back(photoOnly(textureMark(Kind::Spots, Part::Wing, shade(0x8a6a48), 0.2, 0.05)));
    b.iris = shade(0xf0c820, pal::Yellow);
    b.eyeRing = shade(0xf0c820, pal::Yellow);
    b.eyeRingW = 0.03;
    return b;
}

// 75 peregrine falcon: slate back, black hood and moustache, white cheek, barred underparts
Bird peregrineFalcon() {
    Bird b = upright(75, "Peregrine falcon");
    b.bill = Bill::Hook;
    b.billLen = 0.3;
    b.billW = 0.26;
    b.billAng = 20;
    b.wingRx = 1.0;
    b.wingC = {-0.2, 0.15};
    b.tailLen = 0.6;
    b.legLen = 0.25;
    const Col slate = shade(0x4a5668, pal::Grey);
    colours(b, slate, shade(0xf0ece4, pal::White), kBlack, shade(0x3e4858, pal::Grey), shade(0x3e4858, pal::Grey),
            shade(0x303a48, pal::Navy), shade(0xf0d020, pal::Yellow));
    b.bellyLine = -0.05;
    // The bars start at y 0.2 while the pale underside starts at -0.05, which leaves a plain strip
    // between the slate back and the barring.
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x3a3a40, pal::Black), 0.13, 0.04,
                                  {{-1.2, 0.2}, {0.6, 0.2}, {0.6, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.35, 0.55, 0.6, 0.45));
    // The moustache overlaps the white cheek, so it has to follow it in the list.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{0.05, 0.0}, {0.45, 0.05}, {0.3, 0.95}, {-0.05, 0.9}}));
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0d020, pal::Yellow), 0.05, 0, 0.15, 1.1));
    b.eyeRing = shade(0xf0d020, pal::Yellow);
    b.eyeRingW = 0.06;
    b.iconBranch = true;
    return b;
}
}  // namespace species
