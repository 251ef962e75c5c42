// Finches, sparrows and buntings.
#include "birdparts.h"
#include "species.h"

namespace species {
// 24 Eurasian tree sparrow: chestnut cap, white cheek with black spot, black bib
Bird eurasianTreeSparrow() {
    // The id must match the row in kBirds, or birdFor throws for this icon.
    Bird b = ground(24, "Eurasian tree sparrow");
    b.bodyAng = -18;
    // Nothing derives the head from the body, so tilting the body further than ground does means
    // placing the head again.
    b.head = {0.9, -0.68};
    b.headR = 0.42;
    b.billLen = 0.26;
    b.billW = 0.24;
    b.tailLen = 0.7;
    b.legLen = 0.35;
    const Col brown = shade(0x8a5a30, pal::Maroon);
    colours(b, brown, shade(0xd8d0c4, pal::Silver), kWhite, brown, shade(0x6a4a30, pal::Maroon), kBlack,
            shade(0xa08060, pal::Grey));
    // The cap spans y from -1.34 to -0.1. Clipping cuts it to the head, and the white head colour
    // below it is left as the cheek.
    b.marks.push_back(ellipseMark(Part::Head, shade(0x8a3a18, pal::Maroon), -0.1, -0.72, 1.2, 0.62));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.02, 0.22, 0.18, 0.16));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.62, 0.75, 0.38, 0.36));
    // No region is given, so the streaks cover the whole wing.
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, kBlack, 0.16, 0.05));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.55, 0.3}, {-0.3, 0.45}}, 0.05));
    return b;
}

// 25 Eurasian bullfinch: black cap, rosy cheeks, grey back, black wings with pale bar, stubby bill
Bird eurasianBullfinch() {
    // Starts from tit for its compact build, then makes body and head larger.
    Bird b = tit(25, "Eurasian bullfinch");
    b.bodyRx = 1.0;
    b.bodyRy = 0.66;
    b.head = {0.85, -0.66};
    b.headR = 0.46;
    b.billLen = 0.2;
    // Wider than it is long, which gives the stubby bill.
    b.billW = 0.26;
    b.billDroop = 0.2;
    colours(b, shade(0x8890a0, pal::Grey), shade(0xb8b8c0, pal::Silver), shade(0x8890a0, pal::Grey), kBlack, kBlack,
            kBlack, shade(0x4a3a3a, pal::Black));
    // Reaches from y = -1.15 down to 0.05, so the cap comes lower than the sparrow's and ends
    // around the middle of the head.
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.2, -0.55, 1.1, 0.6));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe06070, pal::Red), 0.25, 0.42, 0.7, 0.45));
    b.marks.push_back(lineMark(Part::Wing, shade(0xd8d8d8, pal::Silver), {{0.65, 0.0}, {-0.5, 0.2}}, 0.08));
    // A white patch at the rear of the body, where the tail begins.
    b.marks.push_back(ellipseMark(Part::Body, kWhite, -0.9, -0.2, 0.2, 0.28));
    b.iconBranch = true;
    return b;
}

// 26 oriental greenfinch: olive-brown, grey head, yellow wing patch, pink bill
Bird orientalGreenfinch() {
    Bird b = ground(26, "Oriental greenfinch");
    b.bodyAng = -20;
    b.head = {0.9, -0.7};
    b.headR = 0.4;
    b.billLen = 0.28;
    b.billW = 0.24;
    b.tail = Tail::Fork;
    b.tailLen = 0.7;
    b.legLen = 0.35;
    const Col olive = shade(0x7a6a40, pal::Grey);
    // The order is back, belly, head, wing, tail, bill, legs; wing and tail share one near-black
    // here.
    colours(b, olive, shade(0xa08a58, pal::Grey), shade(0x8a9070, pal::Silver), shade(0x2a2820, pal::Black),
            shade(0x2a2820, pal::Black), shade(0xe8b8a8, pal::Silver), shade(0xd0a898, pal::Silver));
    b.marks.push_back(
        polygonMark(Part::Wing, shade(0xffd820, pal::Yellow), {{0.6, -0.3}, {-0.6, -0.1}, {-0.6, 0.4}, {0.6, 0.3}}));
    // Runs along the middle of the tail from 0.1 to 0.4, so the yellow stays near the base.
    b.marks.push_back(lineMark(Part::Tail, shade(0xffd820, pal::Yellow), {{0.1, 0}, {0.4, 0}}, 0.1));
    return b;
}

// 43 hawfinch: stout, huge conical bill, tawny-brown head, grey nape, black bib and lores,
// brown back, black wings with a white band, short white-tipped tail
Bird hawfinch() {
    Bird b = tit(43, "Hawfinch");
    b.bodyRx = 1.0;
    b.bodyRy = 0.64;
    b.head = {0.86, -0.7};
    b.headR = 0.54;
    b.eye = {0.3, -0.12};
    b.billLen = 0.55;
    // About as wide as it is long, and just over half the head's width of 1.08, for the massive
    // bill.
    b.billW = 0.56;
    b.billAng = 16;
    b.tailLen = 0.5;
    b.tailW = 0.34;
    // checker takes one colour and two palette entries, where shade takes one of each.
    colours(b, shade(0x7a4a30, pal::Maroon), checker(0xc89a80, pal::Silver, pal::Maroon),
            checker(0xc07a40, pal::Maroon, pal::Yellow), kBlack, shade(0x7a4a30, pal::Maroon),
            shade(0xc0c8d4, pal::Silver), shade(0xc0a090, pal::Silver));
    // The outer corners lie at 1.3, beyond the head, so that clipping leaves no gap along its
    // edge.
    b.marks.push_back(
        polygonMark(Part::Head, shade(0x9aa0a8, pal::Grey), {{-1.3, -0.2}, {-0.2, 0.5}, {0.1, 1.3}, {-1.3, 1.3}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.72, 0.72, 0.4, 0.36));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.8, 0.12, 0.26, 0.2));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.7, -0.25}, {-0.2, -0.05}}, 0.14));
    // Carries the grey of the nape on to the upper front of the body, because the head's polygon
    // is cut off at the head.
    b.marks.push_back(ellipseMark(Part::Body, shade(0x9aa0a8, pal::Grey), 0.55, -0.92, 0.38, 0.25));
    // Crosses the tail at 0.92 of its length and overshoots both sides, which makes the white tip.
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.92, -1.2}, {0.92, 1.2}}, 0.1));
    b.outline = true;
    b.outlineCol = shade(0x000000, pal::Black);
    return b;
}

// 48 brambling: black head and back, orange breast and shoulder, white belly
Bird brambling() {
    Bird b = ground(48, "Brambling");
    b.bodyAng = -18;
    b.head = {0.9, -0.68};
    b.headR = 0.4;
    b.billLen = 0.26;
    b.billW = 0.22;
    b.tail = Tail::Fork;
    b.tailLen = 0.7;
    b.legLen = 0.35;
    // Shared by breast and shoulder, so the two patches match.
    const Col orange = shade(0xe8862e, pal::Yellow);
    colours(b, shade(0x2a2420, pal::Black), kWhite, shade(0x2a2420, pal::Black), kBlack, kBlack,
            shade(0xe8c040, pal::Yellow), shade(0xa08070, pal::Grey));
    // Spans x from 0.25 to 1.25, the front of the body only, and leaves the belly colour behind it
    // white.
    b.marks.push_back(ellipseMark(Part::Body, orange, 0.75, -0.2, 0.5, 0.75));
    b.marks.push_back(ellipseMark(Part::Wing, orange, 0.6, -0.3, 0.45, 0.3));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.2, 0.35}, {-0.6, 0.45}}, 0.05));
    // The region limits the spots to the lower flank, from x = -0.6 to 0.3, clear of most of the
    // orange breast.
    b.marks.push_back(
        textureMark(Kind::Spots, Part::Body, kBlack, 0.2, 0.05, {{-0.6, 0.3}, {0.3, 0.3}, {0.3, 1.2}, {-0.6, 1.2}}));
    return b;
}

// 54 long-tailed rosefinch: rose-red, frosted white crown, white wing bars, long tail
Bird longTailedRosefinch() {
    // Head and legs keep the songbird defaults; only tilt, bill and tail are changed.
    Bird b = songbird(54, "Long-tailed rosefinch");
    b.bodyAng = -25;
    b.billLen = 0.22;
    b.billW = 0.24;
    // Above the limit in flying, so an airborne copy has a tail of 1.2.
    b.tailLen = 1.35;
    b.tailW = 0.28;
    const Col rose = shade(0xe05a70, pal::Red);
    // Belly and head use the same rose, while the back is darker.
    colours(b, shade(0xc04a60, pal::Red), rose, rose, shade(0x3a2a2a, pal::Black), shade(0x3a2a2a, pal::Black),
            shade(0xc0a090, pal::Silver), shade(0x6a5a5a, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xf0d8e0, pal::White), -0.2, -0.55, 0.8, 0.4));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.6, -0.1}, {-0.4, 0.05}}, 0.07));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.5, 0.35}, {-0.5, 0.45}}, 0.07));
    // Runs the full length of the tail along one edge, drifting from 0.9 to 1.05, so it thins out
    // where clipping takes over.
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.9}, {1.0, 1.05}}, 0.06));
    b.iconBranch = true;
    return b;
}

// 56 meadow bunting: chestnut, striped black and white head, streaked back
Bird meadowBunting() {
    Bird b = songbird(56, "Meadow bunting");
    b.bodyAng = -24;
    b.billLen = 0.26;
    b.billW = 0.2;
    b.tailLen = 1.0;
    b.tailW = 0.3;
    const Col chestnut = shade(0xb06a40, pal::Maroon);
    colours(b, chestnut, shade(0xd8a070, pal::Yellow), chestnut, shade(0x8a5030, pal::Maroon),
            shade(0x6a4a30, pal::Maroon), shade(0x707070, pal::Grey), shade(0xd0a890, pal::Silver));
    // The head's stripes are stacked from top to bottom: white brow near -0.4, black mask from
    // -0.25 to 0.12, white stripe near 0.3. Chestnut shows in the gaps, so moving one stripe
    // changes the gaps beside it.
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.7, -0.4}, {0.2, -0.48}, {0.85, -0.38}}, 0.07));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.75, -0.22}, {0.9, -0.25}, {0.9, 0.02}, {-0.6, 0.12}}));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.5, 0.35}, {0.8, 0.3}}, 0.07));
    // The white throat, low at the front of the head.
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.7, 0.8, 0.3, 0.25));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, kBlack, 0.16, 0.05));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.9}, {1.0, 1.05}}, 0.06));
    b.iconBranch = true;
    return b;
}

// 57 rustic bunting: crested black head, white brow and throat, chestnut breast band
Bird rusticBunting() {
    Bird b = songbird(57, "Rustic bunting");
    b.bodyAng = -24;
    b.billLen = 0.26;
    b.billW = 0.2;
    b.tailLen = 0.9;
    colours(b, shade(0x8a5a38, pal::Maroon), kWhite, kBlack, shade(0x7a4a30, pal::Maroon), shade(0x5a3a28, pal::Maroon),
            shade(0x909090, pal::Grey), shade(0xd0a890, pal::Silver));
    // The crest's tip at (-0.6, -1.45) lies outside the head, so clipping is off; otherwise the
    // point would be lost.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{0.2, -0.85}, {-0.6, -1.45}, {-0.75, -0.6}}, false));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.7, -0.3}, {0.1, -0.38}}, 0.07));
    // Covers the front lower head from x = 0 to 1.1, leaving the back of it black.
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.55, 0.75, 0.55, 0.38));
    // Covers the front of the body from x = 0.55 and stops at y = 0.3.
    b.marks.push_back(
        polygonMark(Part::Body, shade(0xb04a28, pal::Maroon), {{1.2, -0.7}, {0.55, -0.6}, {0.55, 0.3}, {1.2, 0.3}}));
    // Uses the band's colour. The region starts at y = 0.3, where the band stops, and ends at x =
    // 0.5, just short of it, so streaks and band do not overlap.
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0xb04a28, pal::Maroon), 0.2, 0.05,
                                  {{-0.6, 0.3}, {0.5, 0.3}, {0.5, 1.2}, {-0.6, 1.2}}));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, kBlack, 0.16, 0.05));
    b.iconBranch = true;
    return b;
}
}  // namespace species
