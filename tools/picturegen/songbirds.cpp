// Songbirds other than thrushes, chats, flycatchers and finches: crows, tits, shrikes, starlings,
// warblers, waxwings, wagtails and others.
#include "birdparts.h"
#include "species.h"

namespace species {
// 4 large-billed crow: all black, massive bill, steep forehead
Bird largeBilledCrow() {
    Bird b = songbird(4, "Large-billed crow");
    const Col k = shade(0x16161c, pal::Black);
    // All seven parts are black in the palette. In full colour the wing is a little bluer and the
    // bill a little darker than the rest, which is what separates them.
    colours(b, k, k, k, shade(0x1c1c26, pal::Black), k, shade(0x101010, pal::Black), k);
    b.head = {0.9, -0.72};
    b.headR = 0.44;
    b.headAspect = 1.05;
    b.billLen = 0.6;
    b.billW = 0.36;
    b.billDroop = 0.35;
    b.billAng = 14;
    b.tailLen = 0.9;
    b.tail = Tail::Round;
    // A dark grey eye, because a black one would vanish against the black head.
    b.eyeCol = shade(0x3a3a3a, pal::Grey);
    // A faint bluish sheen on the wing for the photographs only. Like other photo-only marks it
    // names no palette colour.
    b.marks.push_back(photoOnly(ellipseMark(Part::Wing, shade(0x303048), 0.2, -0.5, 0.6, 0.2)));
    b.iconBranch = true;
    return b;
}

// 5 Japanese tit: black head, white cheek, black tie, green mantle, grey back
Bird japaneseTit() {
    Bird b = tit(5, "Japanese tit");
    colours(b, shade(0x7d8a96, pal::Grey), kWhite, kBlack, shade(0x6a7a88, pal::Grey), shade(0x4a5058, pal::Black),
            kBlack, shade(0x606870, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.02, 0.28, 0.62, 0.42));
    b.marks.push_back(ellipseMark(Part::Body, shade(0x8fa04a, pal::Lime), 0.55, -0.75, 0.45, 0.32));
    // The black tie as one closed strip: the outer side runs from the throat at (1.0, -0.1) down
    // the front of the breast to (0.2, 1.0), and the inner side returns through (0.6, 0.3). Its
    // points must stay in this order round the outline, or the strip crosses itself.
    b.marks.push_back(
        polygonMark(Part::Body, kBlack, {{1.0, -0.1}, {0.9, 0.45}, {0.2, 1.0}, {-0.1, 1.0}, {0.6, 0.3}, {0.8, -0.2}}));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.6, 0.15}, {-0.6, 0.3}}, 0.07));
    b.iconBranch = true;
    return b;
}

// 7 azure-winged magpie: black cap, pale blue wings and very long tail
Bird azureWingedMagpie() {
    Bird b = songbird(7, "Azure-winged magpie");
    const Col blue = shade(0x7eaad4, pal::Aqua);
    colours(b, shade(0xb0a8a0, pal::Silver), shade(0xe4e0dc, pal::White), kWhite, blue, blue, kBlack, kBlack);
    b.bodyAng = -15;
    b.tail = Tail::Taper;
    b.tailLen = 2.1;
    // A narrow width together with the length of 2.1 makes the tail look long. The angle of 165
    // points it backwards and slightly down, since 180 would be level.
    b.tailW = 0.3;
    b.tailAng = 165;
    b.tailBase = {-0.8, 0.2};
    b.head = {0.9, -0.62};
    b.headR = 0.42;
    // The head is coloured white and the cap is laid over it. The ellipse is wider than the head
    // and centred high, so only its lower edge shows: it reaches y 0.45 near the middle and rises
    // to about 0.16 at x 0.8, leaving the throat and lower cheek white.
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.1, -0.5, 1.25, 0.95));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.95, -0.3}, {0.95, 0.3}}, 0.06));
    b.iconBranch = true;
    return b;
}

// 8 Eurasian jay: vinous brown, blue-barred wing patch, black moustache, white rump
Bird eurasianJay() {
    Bird b = songbird(8, "Eurasian jay");
    const Col pink = shade(0xb08a72, pal::Maroon);
    colours(b, pink, shade(0xc4a08a, pal::Maroon), pink, kBlack, kBlack, kBlack, shade(0x8a7a70, pal::Grey));
    b.bodyRx = 1.05;
    b.head = {0.92, -0.72};
    b.headR = 0.45;
    b.billLen = 0.36;
    b.billW = 0.24;
    // The outline limits the blue bars to the front part of the wing, from x 0.35 forwards and
    // down to y 0.3. Without it they would cover the whole black wing.
    b.marks.push_back(textureMark(Kind::Bars, Part::Wing, shade(0x3a70d8, pal::Blue), 0.14, 0.07,
                                  {{1.1, -1.0}, {0.35, -1.0}, {0.35, 0.3}, {1.1, 0.3}}));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, -0.1, 0.35, 0.35, 0.2));
    b.marks.push_back(lineMark(Part::Head, kBlack, {{0.75, 0.35}, {0.2, 0.75}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe8e4e0, pal::White), 0.0, -0.78, 0.8, 0.3));
    // These streaks need the pale crown patch pushed just before them. The patch spans y -1.08 to
    // -0.48 and the streaks y -1.0 to -0.5, so they fall inside its height.
    b.marks.push_back(textureMark(Kind::Streaks, Part::Head, kBlack, 0.14, 0.04,
                                  {{-0.8, -1.0}, {0.8, -1.0}, {0.8, -0.5}, {-0.8, -0.5}}));
    // The white rump sits at the rear end of the body, x -1.2 to -0.7, where the black tail
    // begins.
    b.marks.push_back(ellipseMark(Part::Body, kWhite, -0.95, -0.1, 0.25, 0.35));
    b.iris = shade(0xd8e0f0, pal::Silver);
    b.eyeR = 0.17;
    b.iconBranch = true;
    return b;
}

// 9 long-tailed tit: tiny round, white head with black brow band, long black tail
Bird longTailedTit() {
    Bird b = tit(9, "Long-tailed tit");
    b.bodyRx = 0.75;
    b.bodyRy = 0.6;
    b.head = {0.7, -0.55};
    b.headR = 0.42;
    b.billLen = 0.14;
    b.billW = 0.14;
    colours(b, kBlack, kWhite, kWhite, kBlack, kBlack, kBlack, shade(0x404040, pal::Black));
    b.tail = Tail::Taper;
    b.tailLen = 2.0;
    b.tailW = 0.26;
    b.tailAng = 168;
    b.tailBase = {-0.6, 0.15};
    // The brow band widens towards the nape: it is 0.3 high at x 0.2 and 0.5 high at x -1.1. Its
    // flat top at y -0.55 leaves a white crown above it.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-1.1, -0.55}, {0.2, -0.55}, {0.2, -0.25}, {-1.1, -0.05}}));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0xd8a0b0, pal::Silver), 0.45, -0.2, 0.5, 0.35));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xe8c0c8, pal::Silver), -0.4, 0.7, 0.5, 0.3));
    // The white tail edge runs inwards from y 0.9 at the base to 0.3 near the tip, because this
    // tail tapers. A line at constant y would leave the tail before its end.
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.05, 0.9}, {0.95, 0.3}}, 0.05));
    b.iconBranch = true;
    return b;
}

// 18 Eurasian wren: tiny, round, brown, cocked tail
Bird eurasianWren() {
    Bird b = tit(18, "Eurasian wren");
    b.bodyRx = 0.85;
    b.bodyRy = 0.62;
    b.bodyAng = -5;
    b.head = {0.8, -0.5};
    b.headR = 0.36;
    b.bill = Bill::Dagger;
    b.billLen = 0.3;
    b.billW = 0.12;
    b.tailBase = {-0.6, -0.35};
    // Angles beyond 180 lift the tail above level. At 240 its direction is about (-0.5, -0.87), up
    // more than back, and the tail base is set high on the rear to match.
    b.tailAng = 240;
    b.tailLen = 0.75;
    b.tailW = 0.28;
    b.tail = Tail::Round;
    const Col brown = shade(0x7a5232, pal::Maroon);
    colours(b, brown, shade(0x9a7452, pal::Maroon), brown, brown, brown, shade(0x4a3a2a, pal::Black),
            shade(0x8a6a50, pal::Maroon));
    // With no outline given, the bars cover the whole wing, and those on the tail likewise. The
    // body bars below do have one, which keeps them to y 0.3 and lower so that the back and breast
    // stay plain.
    b.marks.push_back(textureMark(Kind::Bars, Part::Wing, shade(0x2a1a10, pal::Black), 0.14, 0.04));
    b.marks.push_back(textureMark(Kind::Bars, Part::Tail, shade(0x2a1a10, pal::Black), 0.12, 0.04));
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x4a3020, pal::Black), 0.14, 0.03,
                                  {{-1.2, 0.3}, {1.2, 0.3}, {1.2, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(lineMark(Part::Head, shade(0xd8c0a0, pal::Silver), {{-0.6, -0.38}, {0.7, -0.4}}, 0.05));
    return b;
}

// 19 white-cheeked starling: dark grey-brown, white cheek, orange bill and legs
Bird whiteCheekedStarling() {
    Bird b = ground(19, "White-cheeked starling");
    b.bill = Bill::Dagger;
    b.billLen = 0.4;
    b.billW = 0.16;
    b.headR = 0.36;
    b.tailLen = 0.55;
    const Col dark = shade(0x4a4038, pal::Black);
    colours(b, dark, shade(0x706458, pal::Grey), shade(0x2a2420, pal::Black), shade(0x3a3430, pal::Black), dark,
            shade(0xf0a030, pal::Yellow), shade(0xf0a030, pal::Yellow));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.05, 0.15, 0.55, 0.5));
    // Thin grey streaks break up the white cheek. The outline matches the cheek's width exactly, x
    // -0.5 to 0.6, so if the cheek moves, these four points have to move with it.
    b.marks.push_back(textureMark(Kind::Streaks, Part::Head, shade(0x404040, pal::Grey), 0.18, 0.04,
                                  {{-0.5, -0.3}, {0.6, -0.3}, {0.6, 0.6}, {-0.5, 0.6}}));
    b.marks.push_back(ellipseMark(Part::Body, kWhite, -0.95, -0.25, 0.2, 0.25));
    return b;
}

// 20 chestnut-cheeked starling: pale head with chestnut cheek, dark glossy wings with white shoulder
Bird chestnutCheekedStarling() {
    Bird b = songbird(20, "Chestnut-cheeked starling");
    b.bill = Bill::Dagger;
    b.billLen = 0.34;
    b.billW = 0.14;
    colours(b, shade(0x8a8a90, pal::Grey), shade(0xd8d4cc, pal::Silver), shade(0xe8e4d8, pal::White),
            shade(0x2a2038, pal::Black), shade(0x2a2038, pal::Black), kBlack, shade(0x505050, pal::Grey));
    // The patch covers only x -0.42 to 0.42 and y -0.12 to 0.52, so the pale head colour stays
    // visible as crown, forehead and throat around the chestnut.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xa04020, pal::Maroon), 0.0, 0.2, 0.42, 0.32));
    // The front of the wing has positive x, so a centre at 0.65 puts the white on the shoulder.
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.65, -0.35, 0.3, 0.25));
    b.iconBranch = true;
    return b;
}

// 21 bull-headed shrike: rufous crown, black mask, grey back, hooked bill, long tail
Bird bullHeadedShrike() {
    Bird b = songbird(21, "Bull-headed shrike");
    b.bodyAng = -32;
    b.headR = 0.48;
    b.head = {0.82, -0.78};
    b.bill = Bill::Hook;
    b.billLen = 0.3;
    b.billW = 0.22;
    b.tailLen = 1.15;
    b.tailW = 0.3;
    b.tail = Tail::Round;
    colours(b, shade(0x8a8a8a, pal::Grey), shade(0xe8c89a, pal::Silver), shade(0xc06030, pal::Maroon), kBlack,
            shade(0x4a3a30, pal::Black), kBlack, shade(0x505050, pal::Black));
    // The mask crosses the head from behind the eye to the base of the bill, between y -0.3 and
    // 0.2. The rufous head colour is left showing above it as the crown.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.75, -0.3}, {0.95, -0.25}, {0.95, 0.1}, {-0.6, 0.2}}));
    // The white throat begins at y 0.38, below the mask's lowest point at 0.2, so a strip of
    // rufous cheek separates the two.
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.45, 0.78, 0.6, 0.4));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.2, 0.25, 0.22, 0.18));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xd89860, pal::Yellow), 0.3, 0.6, 0.6, 0.4));
    b.iconBranch = true;
    return b;
}

// 22 brown-eared bulbul: grey, chestnut ear patch, long tail, spotted breast
Bird brownEaredBulbul() {
    Bird b = songbird(22, "Brown-eared bulbul");
    b.bodyRx = 1.05;
    b.bodyRy = 0.52;
    b.bodyAng = -28;
    b.bill = Bill::Dagger;
    b.billLen = 0.38;
    b.billW = 0.15;
    b.tailLen = 1.2;
    b.tailW = 0.32;
    const Col grey = shade(0x707880, pal::Grey);
    colours(b, grey, shade(0x8a9098, pal::Grey), grey, shade(0x606870, pal::Grey), shade(0x585e66, pal::Grey), kBlack,
            shade(0x404040, pal::Black));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xa04a30, pal::Maroon), -0.05, 0.2, 0.42, 0.35));
    // The spots are held to the front and lower part of the body, x from -0.2 and y from 0, so the
    // back stays plain grey.
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0xd8dce0, pal::Silver), 0.17, 0.05,
                                  {{-0.2, 0.0}, {1.2, 0.0}, {1.2, 1.2}, {-0.2, 1.2}}));
    // A shaggy crest in the head's own grey, which changes the outline and not the pattern. Its
    // top point at y -1.2 lies beyond the head's radius of 1; marks that stick out of their part
    // like this pass false as the last argument.
    b.marks.push_back(polygonMark(Part::Head, grey, {{-0.5, -0.8}, {-0.1, -1.2}, {0.2, -0.9}, {-0.9, -0.5}}, false));
    b.iconBranch = true;
    return b;
}

// 27 Japanese white-eye: yellow-green, bold white eye ring, yellow throat
Bird japaneseWhiteEye() {
    Bird b = tit(27, "Japanese white-eye");
    b.bodyRx = 0.95;
    b.bodyRy = 0.55;
    b.bodyAng = -25;
    b.bill = Bill::Dagger;
    b.billLen = 0.28;
    b.billW = 0.12;
    b.eyeR = 0.16;
    b.eyeRing = shade(0xffffff, pal::White);
    // The ring is the bird's main feature, so it is more than three times as wide as the 0.03 used
    // for the dipper. The eye is kept small beside it, at 0.16.
    b.eyeRingW = 0.1;
    const Col green = shade(0x8aa030, pal::Green);
    colours(b, green, shade(0xe8e4d4, pal::White), green, shade(0x6a8a2a, pal::Green), shade(0x5a7028, pal::Green),
            shade(0x303030, pal::Black), shade(0x505050, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xf0e040, pal::Yellow), 0.55, 0.72, 0.6, 0.45));
    // Carries the yellow of the throat over the join onto the front of the breast. The throat mark
    // belongs to the head and cannot cover the body, so the two ellipses need the same colour and
    // should be moved together.
    b.marks.push_back(ellipseMark(Part::Body, shade(0xf0e040, pal::Yellow), 0.95, -0.25, 0.25, 0.4));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xc8b090, pal::Silver), -0.1, 0.7, 0.5, 0.3));
    b.iconBranch = true;
    return b;
}

// 28 Japanese bush warbler: plain olive-brown, pale brow, greyish below
Bird japaneseBushWarbler() {
    Bird b = songbird(28, "Japanese bush warbler");
    b.bodyRx = 1.0;
    b.bodyRy = 0.5;
    b.bodyAng = -20;
    b.bill = Bill::Dagger;
    b.billLen = 0.3;
    b.billW = 0.12;
    b.tailLen = 1.0;
    b.tailW = 0.3;
    b.tail = Tail::Round;
    const Col olive = shade(0x7a7040, pal::Olive);
    colours(b, olive, shade(0xd0ccb8, pal::Silver), olive, shade(0x6a6034, pal::Olive), shade(0x6a6034, pal::Olive),
            shade(0x404030, pal::Black), shade(0xb09880, pal::Grey));
    // Three points give the brow a slight arch: it rises from -0.38 to -0.42 and then drops to
    // -0.28 at the bill.
    b.marks.push_back(
        lineMark(Part::Head, shade(0xe0dcc0, pal::White), {{-0.6, -0.38}, {0.2, -0.42}, {0.9, -0.28}}, 0.06));
    // The dark line through the eye lies about 0.3 below the brow. The olive left between them
    // keeps the two thin lines from merging.
    b.marks.push_back(lineMark(Part::Head, shade(0x4a4028, pal::Black), {{-0.6, -0.05}, {0.9, -0.1}}, 0.04));
    b.iconBranch = true;
    return b;
}

// 29 brown shrike: rufous-brown back, black mask with white brow, hooked bill
Bird brownShrike() {
    Bird b = songbird(29, "Brown shrike");
    b.bodyAng = -30;
    b.headR = 0.46;
    b.head = {0.82, -0.76};
    b.bill = Bill::Hook;
    b.billLen = 0.3;
    b.billW = 0.22;
    b.tailLen = 1.1;
    b.tailW = 0.3;
    b.tail = Tail::Round;
    const Col rufous = shade(0x9a5a30, pal::Maroon);
    colours(b, rufous, shade(0xf0dcb8, pal::White), rufous, shade(0x7a4a28, pal::Maroon), rufous, kBlack,
            shade(0x404040, pal::Black));
    // Nearly the same mask as on the bull-headed shrike, but its upper edge is level at y -0.25,
    // which leaves room for the white brow.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.75, -0.25}, {0.95, -0.25}, {0.95, 0.1}, {-0.6, 0.22}}));
    // The brow runs at about y -0.43, clear of the mask's top edge, so a little rufous shows
    // between white and black.
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.4, -0.45}, {0.85, -0.42}}, 0.06));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.45, 0.78, 0.6, 0.4));
    b.iconBranch = true;
    return b;
}

// 30 barn swallow, perched side-on: glossy dark blue above, red forehead and throat, white belly,
// long pointed wings and a deeply forked tail with streamers
Bird barnSwallow() {
    Bird b = songbird(30, "Barn swallow");
    b.bodyRx = 0.92;
    b.bodyRy = 0.48;
    b.bodyAng = -38;
    b.bellyLine = 0.0;
    b.head = {0.78, -0.8};
    b.headR = 0.38;
    b.billLen = 0.16;
    b.billW = 0.2;
    b.billAng = 6;
    b.eye = {0.35, -0.15};
    b.tail = Tail::Streamers;
    b.tailBase = {-0.55, 0.5};
    // The tail points down and back along the line of the tilted body, at about (-0.62, 0.79).
    // Body, wing and tail angles belong together here; turning one alone breaks the slim outline.
    b.tailAng = 128;
    b.tailLen = 1.7;
    b.tailW = 0.8;
    b.wingC = {-0.2, 0.05};
    b.wingRx = 0.88;
    b.wingRy = 0.3;
    b.wingAng = -30;
    b.legBase = {0.25, 0.42};
    b.legLen = 0.2;
    b.iconBranch = true;
    const Col navy = shade(0x1a2a68, pal::Navy);
    colours(b, navy, kWhite, navy, shade(0x141a38, pal::Black), shade(0x18224a, pal::Navy), kBlack, kBlack);
    // The throat and the forehead are two separate red patches on the navy head. The second, at
    // (0.92, -0.2), lies above the bill and the first below it.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xb02818, pal::Red), 0.5, 0.6, 0.65, 0.55));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xb02818, pal::Red), 0.92, -0.2, 0.22, 0.25));
    // The navy breast band separates the red throat from the white belly. The white starts at y
    // 0.0 and the band reaches down to 0.2 at the front, so it has to be laid over the underside
    // as a mark.
    b.marks.push_back(polygonMark(Part::Body, navy, {{1.2, -0.3}, {0.62, -0.4}, {0.55, 0.2}, {1.2, 0.2}}));
    // The outline keeps the white spots to the part of the tail from x 0.15 to 0.5, before the
    // streamers. They are small and are left out of the icon.
    b.marks.push_back(photoOnly(textureMark(Kind::Spots, Part::Tail, kWhite, 0.16, 0.035,
                                            {{0.15, -0.6}, {0.5, -0.6}, {0.5, 0.6}, {0.15, 0.6}})));
    b.marks.push_back(photoOnly(ellipseMark(Part::Body, shade(0x3050a0), 0.1, -0.7, 0.6, 0.25)));
    return b;
}

// 31 coal tit: black head with small crest, white cheek and nape, two white wing bars
Bird coalTit() {
    Bird b = tit(31, "Coal tit");
    b.bodyRx = 0.85;
    colours(b, shade(0x707880, pal::Grey), shade(0xe0d8c8, pal::Silver), kBlack, shade(0x5a6068, pal::Grey),
            shade(0x4a5058, pal::Grey), kBlack, shade(0x505050, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.05, 0.3, 0.6, 0.38));
    // A second white patch at the back of the head gives the nape spot. It stays separate from the
    // cheek, since it ends at x -0.55 and its centre lies higher.
    b.marks.push_back(ellipseMark(Part::Head, kWhite, -0.8, -0.25, 0.25, 0.3));
    // Only the middle point of the crest, (-0.85, -1.35), lies outside the head. The other two are
    // about 0.92 from the centre, inside the circle, so the crest joins the head without a gap.
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.2, -0.9}, {-0.85, -1.35}, {-0.7, -0.6}}, false));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.6, 0.85, 0.35, 0.3));
    // The two wing bars are nearly parallel and about 0.4 apart, so the grey wing shows between
    // them.
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.6, -0.1}, {-0.3, 0.05}}, 0.06));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.55, 0.35}, {-0.4, 0.45}}, 0.06));
    b.iconBranch = true;
    return b;
}

// 32 varied tit: black cap and bib, cream face, chestnut underparts, blue-grey wings
Bird variedTit() {
    Bird b = tit(32, "Varied tit");
    colours(b, shade(0x6a7888, pal::Grey), shade(0xb05a28, pal::Maroon), shade(0xf0e0b0, pal::Yellow),
            shade(0x6a7888, pal::Grey), shade(0x5a6878, pal::Grey), kBlack, shade(0x505050, pal::Grey));
    // A lower value moves the border between back and underside upwards, so more of the body is
    // chestnut than with a line at 0.
    b.bellyLine = -0.2;
    // The cap is centred towards the back of the head and ends at x 0.65, which leaves the
    // forehead cream down to the bill.
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.3, -0.8, 0.95, 0.5));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.55, 0.8, 0.42, 0.35));
    // The nape patch repeats the colour of the underside. If the chestnut in the colours call
    // changes, change it here too.
    b.marks.push_back(ellipseMark(Part::Head, shade(0xb05a28, pal::Maroon), -0.95, 0.1, 0.35, 0.4));
    b.iconBranch = true;
    return b;
}

// 33 Eurasian nuthatch: head down on a trunk with the head lifted away from it, blue-grey back,
// black eye stripe, white face and underparts, chestnut flanks and undertail.
// Drawn looking up; the icon turns it head down.
Bird eurasianNuthatch() {
    Bird b = songbird(33, "Eurasian nuthatch");
    b.bodyAng = -12;
    b.bodyRx = 0.95;
    b.bodyRy = 0.55;
    b.bellyLine = 0.0;
    b.head = {0.8, -0.7};
    b.headR = 0.6;
    b.eye = {0.03, -0.25};
    b.bill = Bill::Dagger;
    b.billLen = 0.5;
    b.billW = 0.17;
    // The bill points almost straight up in the drawing, because the icon is mirrored and then
    // turned by -88 degrees. The mirrored bird faces left and the turn takes left to down, so the
    // body hangs head down, while the bill ends up pointing sideways and slightly down, away from
    // the trunk on the belly side.
    b.billAng = -72;
    b.tail = Tail::Square;
    b.tailBase = {-0.85, 0.0};
    b.tailAng = 182;
    b.tailLen = 0.42;
    b.tailW = 0.36;
    b.wingC = {-0.15, -0.15};
    b.wingRx = 0.7;
    b.wingRy = 0.34;
    b.wingAng = -10;
    b.legBase = {0.0, 0.48};
    b.legLen = 0.34;
    b.legAng = 80;
    b.iconMirror = true;
    // This only gives a head-down bird together with iconMirror. Without the mirror the same turn
    // would point the head up.
    b.iconRotate = -88;
    b.iconTrunk = true;
    // The checker colour names two palette entries beside its full colour, here grey and navy, for
    // a tone that lies between them.
    const Col grey = checker(0x6a80a0, pal::Grey, pal::Navy);
    colours(b, grey, kWhite, grey, grey, grey, shade(0x303030, pal::Black), shade(0x6a5a4a, pal::Grey));
    // Everything in front of a slanting edge, from (0.38, -1.0) at the top to (-0.2, 1.3) at the
    // bottom, becomes white face. The other corners lie well outside the head so that no grey rim
    // is left.
    b.marks.push_back(polygonMark(Part::Head, kWhite, {{-0.2, 1.3}, {0.38, -1.0}, {1.5, -1.0}, {1.5, 1.3}}));
    // The middle point equals b.eye, so the stripe passes exactly through the eye. Move both
    // together. It also covers most of the border between the grey crown and the white face, and
    // so has to follow the white polygon.
    b.marks.push_back(lineMark(Part::Head, kBlack, {{-0.34, 1.05}, {0.03, -0.25}, {0.25, -0.85}}, 0.15));
    b.marks.push_back(ellipseMark(Part::Body, checker(0xb05a30, pal::Red, pal::Maroon), -0.45, 0.55, 0.6, 0.4));
    b.marks.push_back(ellipseMark(Part::Tail, checker(0xb05a30, pal::Red, pal::Maroon), 0.1, 0.9, 0.35, 0.35));
    return b;
}

// 34 Japanese waxwing: crest, black mask, pinkish brown, red tail tip
Bird japaneseWaxwing() {
    Bird b = songbird(34, "Japanese waxwing");
    b.bodyAng = -30;
    const Col pink = shade(0xc09080, pal::Silver);
    colours(b, pink, shade(0xd0b0a0, pal::Silver), pink, shade(0x7a7078, pal::Grey), shade(0x404048, pal::Black),
            kBlack, kBlack);
    // The crest sweeps back to (-1.3, -1.2), far outside the head, hence the false. It uses the
    // head colour so that no seam shows where the two meet.
    b.marks.push_back(polygonMark(Part::Head, pink, {{0.2, -0.85}, {-0.9, -1.45}, {-1.3, -1.2}, {-0.7, -0.4}}, false));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.7, -0.35}, {0.95, -0.25}, {0.95, 0.08}, {-0.6, 0.12}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.6, 0.8, 0.35, 0.3));
    // Along the tail 0 is the base and 1 the tip, so this colours about the last 28 percent. The
    // corners at 1.05 and 1.3 overshoot the tail so that the red reaches its edges.
    b.marks.push_back(
        polygonMark(Part::Tail, shade(0xe02020, pal::Red), {{0.72, -1.3}, {1.05, -1.3}, {1.05, 1.3}, {0.72, 1.3}}));
    b.marks.push_back(lineMark(Part::Wing, shade(0xe02020, pal::Red), {{0.2, 0.35}, {-0.6, 0.45}}, 0.06));
    b.iconBranch = true;
    return b;
}

// 35 Bohemian waxwing: like the Japanese waxwing, with a yellow tail tip and yellow wing edges
Bird bohemianWaxwing() {
    Bird b = songbird(35, "Bohemian waxwing");
    b.bodyAng = -30;
    const Col tan = shade(0xb09478, pal::Grey);
    colours(b, tan, shade(0xc8b098, pal::Silver), shade(0xb88a6a, pal::Silver), shade(0x6a6870, pal::Black),
            shade(0x404048, pal::Black), kBlack, kBlack);
    // Same crest outline as on the Japanese waxwing, but here head and back have different
    // colours. The crest must take the head's 0xb88a6a and not tan.
    b.marks.push_back(polygonMark(Part::Head, shade(0xb88a6a, pal::Silver),
                                  {{0.2, -0.85}, {-0.9, -1.45}, {-1.3, -1.2}, {-0.7, -0.4}}, false));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.7, -0.35}, {0.95, -0.25}, {0.95, 0.08}, {-0.6, 0.12}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.6, 0.8, 0.35, 0.3));
    b.marks.push_back(
        polygonMark(Part::Tail, shade(0xffe020, pal::Yellow), {{0.72, -1.3}, {1.05, -1.3}, {1.05, 1.3}, {0.72, 1.3}}));
    // The yellow edge is twice as long as the red line on the Japanese waxwing: it runs 1.6 along
    // the wing, against 0.8 there, and reaches past the rear end.
    b.marks.push_back(lineMark(Part::Wing, shade(0xffe020, pal::Yellow), {{0.4, 0.45}, {-1.2, 0.55}}, 0.06));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.5, 0.1}, {-0.3, 0.2}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xa04a30, pal::Maroon), -0.75, 0.6, 0.3, 0.3));
    b.iconBranch = true;
    return b;
}

// 44 Japanese wagtail: black above and breast, white brow and chin, big white wing panel
Bird japaneseWagtail() {
    Bird b = wagtail(44, "Japanese wagtail");
    colours(b, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack, shade(0x303030, pal::Black));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.6, -0.4}, {0.2, -0.45}, {0.85, -0.35}}, 0.08));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.75, 0.45, 0.3, 0.2));
    // The black breast spans y -0.9 to 0.9 at the front of the body, so it joins the black back
    // above and covers the white underside below. The white belly begins again behind x 0.5.
    b.marks.push_back(ellipseMark(Part::Body, kBlack, 0.85, 0.0, 0.35, 0.9));
    // This patch fills more than half the length of the black wing, x -0.55 to 0.75, and leaves a
    // black border round it.
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.1, 0.1, 0.65, 0.55));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.9}, {1.0, 1.05}}, 0.05));
    return b;
}

// 45 grey wagtail: grey back, yellow underparts, black throat, white brow, long tail
Bird greyWagtail() {
    Bird b = wagtail(45, "Grey wagtail");
    colours(b, shade(0x8a9098, pal::Grey), shade(0xffe040, pal::Yellow), shade(0x8a9098, pal::Grey),
            shade(0x2a2a2a, pal::Black), kBlack, kBlack, shade(0xd8b0a8, pal::Silver));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.6, -0.4}, {0.2, -0.45}, {0.85, -0.35}}, 0.06));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.6, 0.75, 0.45, 0.4));
    // The white stripe runs along the top of the black throat, which reaches up to y 0.35. The two
    // touch there, so the stripe has to come after the throat.
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.3, 0.45}, {0.8, 0.35}}, 0.05));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.3, 0.5}, {-0.9, 0.6}}, 0.05));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.9}, {1.0, 1.05}}, 0.05));
    // A yellow-green patch at the rear end of the back softens the change from the grey back to
    // the yellow underside.
    b.marks.push_back(ellipseMark(Part::Body, shade(0xb0c060, pal::Lime), -0.9, -0.2, 0.2, 0.3));
    return b;
}

// 47 olive-backed pipit: olive back, white brow, heavily streaked breast
Bird oliveBackedPipit() {
    Bird b = ground(47, "Olive-backed pipit");
    b.bodyRy = 0.5;
    b.bodyAng = -14;
    b.bill = Bill::Dagger;
    b.billLen = 0.3;
    b.billW = 0.12;
    b.tailLen = 1.0;
    b.tailW = 0.28;
    b.legLen = 0.45;
    const Col olive = shade(0x7a8050, pal::Green);
    colours(b, olive, shade(0xf0e8d8, pal::White), olive, shade(0x6a7044, pal::Green), shade(0x5a6038, pal::Green),
            shade(0x404040, pal::Black), shade(0xe0b0a0, pal::Silver));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.7, -0.38}, {0.2, -0.45}, {0.85, -0.35}}, 0.07));
    b.marks.push_back(
        textureMark(Kind::Streaks, Part::Body, kBlack, 0.14, 0.05, {{0.0, -0.2}, {1.2, -0.2}, {1.2, 1.2}, {0.0, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xe8d0a0, pal::Silver), 0.85, -0.1, 0.3, 0.45));
    // The buff patch above lies over the front part of the first streaks, so this second set, with
    // the same spacing and width, puts streaks back on top of it. The order streaks, buff, streaks
    // matters, and both sets should keep the same numbers.
    b.marks.push_back(
        textureMark(Kind::Streaks, Part::Body, kBlack, 0.14, 0.05, {{0.5, -0.5}, {1.2, -0.5}, {1.2, 0.5}, {0.5, 0.5}}));
    return b;
}

// 49 Eurasian treecreeper: brown streaked back, white underside, thin curved bill, on a trunk
Bird eurasianTreecreeper() {
    Bird b = woodpecker(49, "Eurasian treecreeper");
    b.bodyRx = 0.9;
    b.bodyRy = 0.44;
    b.headR = 0.36;
    b.bill = Bill::Curved;
    b.billLen = 0.5;
    b.billW = 0.1;
    b.billAng = 10;
    // Together with Bill::Curved this gives the thin bill its strong bend; the crow's heavy bill
    // uses only 0.35.
    b.billDroop = 2.0;
    const Col brown = shade(0x7a5a3a, pal::Maroon);
    colours(b, brown, kWhite, brown, brown, shade(0x8a6a48, pal::Maroon), shade(0x404040, pal::Black),
            shade(0x8a7a6a, pal::Grey));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, shade(0xe8e0d0, pal::White), 0.15, 0.05));
    // The outline limits the pale streaks to the crown, above y -0.4. The brow line, pushed next,
    // starts just below them.
    b.marks.push_back(textureMark(Kind::Streaks, Part::Head, shade(0xe8e0d0, pal::White), 0.2, 0.04,
                                  {{-1, -1}, {1, -1}, {1, -0.4}, {-1, -0.4}}));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.8, -0.25}, {0.7, -0.35}}, 0.06));
    // Fills the lower part of the head with white from about y 0.2 down, so that it continues the
    // white underside of the body.
    b.marks.push_back(polygonMark(Part::Head, kWhite, {{-1.2, 0.25}, {1.2, 0.15}, {1.2, 1.2}, {-1.2, 1.2}}));
    return b;
}

// 53 oriental reed warbler: brown, buff below, singing with an open orange mouth on a reed
Bird orientalReedWarbler() {
    Bird b = songbird(53, "Oriental reed warbler");
    b.bodyRx = 1.0;
    b.bodyRy = 0.5;
    b.bodyAng = -42;
    b.head = {0.7, -0.9};
    b.headR = 0.4;
    b.bill = Bill::Dagger;
    b.billLen = 0.42;
    b.billW = 0.24;
    // A negative angle lifts the bill above level, which suits a singing bird; most birds here
    // that set this angle use a positive one.
    b.billAng = -22;
    b.tailLen = 1.0;
    b.tailW = 0.3;
    b.tail = Tail::Round;
    b.tailAng = 140;
    b.legBase = {0.2, 0.4};
    b.legAng = 30;
    b.legLen = 0.55;
    b.iconReed = true;
    const Col brown = shade(0x8a7048, pal::Maroon);
    // The bill itself takes the orange-red of the open mouth. The two dark lines added at the end
    // run from the upper and lower base corners to the tip at (1, 0) and stand for the bill's
    // edges, so the mouth colour shows between them.
    colours(b, brown, shade(0xe8dcc0, pal::White), brown, shade(0x7a6040, pal::Maroon), brown,
            shade(0xe05a30, pal::Red), shade(0x9a8a7a, pal::Grey));
    b.marks.push_back(lineMark(Part::Head, shade(0xf0e8d0, pal::White), {{-0.6, -0.35}, {0.85, -0.45}}, 0.06));
    b.marks.push_back(lineMark(Part::Bill, shade(0x3a3028, pal::Black), {{0.0, -0.95}, {1.0, 0.0}}, 0.04));
    b.marks.push_back(lineMark(Part::Bill, shade(0x3a3028, pal::Black), {{0.0, 0.95}, {1.0, 0.0}}, 0.04));
    return b;
}

// 55 brown dipper: plump, all chocolate brown, short cocked tail, on a stream rock
Bird brownDipper() {
    Bird b = tit(55, "Brown dipper");
    b.bodyRx = 1.0;
    b.bodyRy = 0.66;
    b.bodyAng = -10;
    b.head = {0.85, -0.6};
    b.headR = 0.4;
    b.bill = Bill::Dagger;
    b.billLen = 0.3;
    b.billW = 0.14;
    b.tail = Tail::Square;
    b.tailBase = {-0.8, -0.1};
    // At 210 degrees the tail points to about (-0.87, -0.5), back and moderately up, less steep
    // than the wren's 240.
    b.tailAng = 210;
    b.tailLen = 0.5;
    b.legLen = 0.42;
    const Col brown = shade(0x4a3024, pal::Maroon);
    colours(b, brown, shade(0x553a2c, pal::Maroon), brown, shade(0x3e2a20, pal::Maroon), brown,
            shade(0x2a2a2a, pal::Black), shade(0x8a8a90, pal::Grey));
    // The stream rock under the feet, in the icon only. It belongs to the whole picture and not to
    // a body part, spans x -1.0 to 1.2 and y 0.9 to 1.4, and passes false because it lies outside
    // the bird.
    b.marks.push_back(iconOnly(ellipseMark(Part::Whole, shade(0x8a8a8a, pal::Grey), 0.1, 1.15, 1.1, 0.25, false)));
    // A very thin pale ring keeps the eye visible on the dark brown head.
    b.eyeRing = shade(0xe8e0d8, pal::White);
    b.eyeRingW = 0.03;
    return b;
}
}  // namespace species
