#include "birds.h"

#include <algorithm>
#include <stdexcept>

namespace {
using Pts = std::vector<QPointF>;

// The white and black that many birds share.
const Col kWhite = shade(0xf4f2ee, pal::White);
const Col kBlack = shade(0x141414, pal::Black);

// An ellipse centred on (x, y) with radii rx and ry (a circle when ry is 0).
Mark ellipseMark(Part part, Col c, double x, double y, double rx, double ry = 0, bool clip = true) {
    Mark m;
    m.part = part;
    m.kind = Kind::Ellipse;
    m.col = c;
    m.pts = {QPointF(x, y)};
    m.a = rx;
    m.b = ry > 0 ? ry : rx;
    m.clip = clip;
    return m;
}

// A filled polygon.
Mark polygonMark(Part part, Col c, Pts pts, bool clip = true) {
    Mark m;
    m.part = part;
    m.kind = Kind::Poly;
    m.col = c;
    m.pts = std::move(pts);
    m.clip = clip;
    return m;
}

// A polyline `width` bird units wide.
Mark lineMark(Part part, Col c, Pts pts, double width, bool clip = true) {
    Mark m;
    m.part = part;
    m.kind = Kind::Line;
    m.col = c;
    m.pts = std::move(pts);
    m.a = width;
    m.clip = clip;
    return m;
}

// Texture over a part (or over `region`, in part units): spacing and size in bird units.
Mark textureMark(Kind kind, Part part, Col c, double spacing, double size, Pts region = {}) {
    Mark m;
    m.part = part;
    m.kind = kind;
    m.col = c;
    m.a = spacing;
    m.b = size;
    m.pts = std::move(region);
    return m;
}

Mark iconOnly(Mark m) {
    m.show = Show::IconOnly;
    return m;
}

Mark photoOnly(Mark m) {
    m.show = Show::PhotoOnly;
    return m;
}

// Bars straight across the tail, evenly spaced from `from` to `to` along it.
void tailBars(Bird& b, Col c, int n, double width, double from = 0.12, double to = 0.92) {
    for (int i = 0; i < n; ++i) {
        const double u = from + (to - from) * i / std::max(1, n - 1);
        b.marks.push_back(lineMark(Part::Tail, c, {{u, -1.6}, {u + 0.015, 1.6}}, width));
    }
}

void colours(Bird& b, Col back, Col belly, Col head, Col wing, Col tail, Col bill, Col legs) {
    b.back = back;
    b.belly = belly;
    b.headCol = head;
    b.wingCol = wing;
    b.tailCol = tail;
    b.billCol = bill;
    b.legCol = legs;
}

// --- body plans -------------------------------------------------------------

Bird songbird(int id, const char* en) {
    Bird b;
    b.id = id;
    b.english = en;
    return b;
}

Bird tit(int id, const char* en) {
    Bird b = songbird(id, en);
    b.bodyRx = 0.9;
    b.bodyRy = 0.64;
    b.bodyAng = -18;
    b.head = {0.78, -0.66};
    b.headR = 0.44;
    b.billLen = 0.2;
    b.billW = 0.17;
    b.tailLen = 0.75;
    b.tailW = 0.3;
    b.tailBase = {-0.75, 0.25};
    b.tailAng = 160;
    b.legBase = {0.1, 0.52};
    b.legLen = 0.35;
    return b;
}

// Front-facing owl standing upright.
Bird owl(int id, const char* en) {
    Bird b;
    b.id = id;
    b.english = en;
    b.pose = Pose::Upright;
    b.frontal = true;
    b.bodyRx = 0.78;
    b.bodyRy = 1.0;
    b.bodyAng = 0;
    b.bellyLine = 5;  // the whole front shows the underparts
    b.head = {0, -1.12};
    b.headR = 0.7;
    b.headAspect = 0.9;
    b.eye = {0.36, -0.05};
    b.eyeR = 0.2;
    b.wing = false;
    b.tail = Tail::Round;
    b.tailBase = {0, 0.8};
    b.tailAng = 90;
    b.tailLen = 0.42;
    b.tailW = 0.55;
    b.legBase = {0, 0.92};
    b.legLen = 0.14;
    b.legAng = 90;
    b.legSpread = 0.4;
    b.legW = 0.1;
    b.toe = 0.1;
    b.billLen = 0.01;
    b.billW = 0.01;
    b.billAng = 90;
    return b;
}

void owlWings(Bird& b, Col wing) {
    b.marks.push_back(ellipseMark(Part::Body, wing, -0.95, 0.12, 0.42, 0.95));
    b.marks.push_back(ellipseMark(Part::Body, wing, 0.95, 0.12, 0.42, 0.95));
}

void owlBeak(Bird& b, Col c, double y = 0.1) {
    b.marks.push_back(polygonMark(Part::Head, c, {{-0.12, y}, {0.12, y}, {0, y + 0.36}}));
}

void earTufts(Bird& b, Col c, double h = 0.55) {
    b.marks.push_back(polygonMark(Part::Head, c, {{0.45, -0.7}, {0.78, -0.62 - h}, {0.85, -0.45}}, false));
    b.marks.push_back(polygonMark(Part::Head, c, {{-0.45, -0.7}, {-0.78, -0.62 - h}, {-0.85, -0.45}}, false));
}

// Upright side view (falcons, kingfishers).
Bird upright(int id, const char* en) {
    Bird b = songbird(id, en);
    b.pose = Pose::Upright;
    b.bodyRx = 1.0;
    b.bodyRy = 0.55;
    b.bodyAng = -68;
    b.head = {0.42, -1.1};
    b.headR = 0.45;
    b.wingC = {-0.12, 0.0};
    b.wingRx = 0.85;
    b.wingRy = 0.38;
    b.wingAng = -72;
    b.tailBase = {-0.32, 0.82};
    b.tailAng = 108;
    b.tailLen = 0.7;
    b.tailW = 0.34;
    b.legBase = {0.12, 0.8};
    b.legLen = 0.3;
    b.legAng = 90;
    return b;
}

Bird kingfisherShape(int id, const char* en) {
    Bird b = upright(id, en);
    b.bodyRx = 0.85;
    b.bodyRy = 0.52;
    b.bodyAng = -50;
    b.head = {0.62, -0.82};
    b.headR = 0.5;
    b.bill = Bill::Dagger;
    b.billLen = 0.95;
    b.billW = 0.24;
    b.billAng = 6;
    b.tail = Tail::Square;
    b.tailBase = {-0.5, 0.6};
    b.tailAng = 122;
    b.tailLen = 0.5;
    b.tailW = 0.3;
    b.wingC = {-0.08, -0.05};
    b.wingRx = 0.72;
    b.wingRy = 0.38;
    b.wingAng = -50;
    b.legBase = {0.2, 0.45};
    b.legLen = 0.2;
    b.eye = {0.3, -0.12};
    return b;
}

Bird woodpecker(int id, const char* en) {
    Bird b = songbird(id, en);
    b.pose = Pose::Cling;
    b.bodyRx = 0.95;
    b.bodyRy = 0.46;
    b.bodyAng = -74;
    b.bellyLine = 0.2;
    b.head = {0.42, -1.02};
    b.headR = 0.38;
    b.bill = Bill::Dagger;
    b.billLen = 0.5;
    b.billW = 0.16;
    b.billAng = 2;
    b.wingC = {-0.1, -0.05};
    b.wingRx = 0.8;
    b.wingRy = 0.34;
    b.wingAng = -78;
    b.tail = Tail::Point;
    b.tailBase = {0.05, 0.85};
    b.tailAng = 72;
    b.tailLen = 0.6;
    b.tailW = 0.3;
    b.legBase = {0.32, 0.35};
    b.legLen = 0.26;
    b.legAng = 20;
    b.legSpread = 0.25;
    b.toe = 0.08;
    b.iconTrunk = true;
    return b;
}

Bird ground(int id, const char* en) {
    Bird b = songbird(id, en);
    b.pose = Pose::Ground;
    b.bodyRx = 1.0;
    b.bodyRy = 0.58;
    b.bodyAng = -10;
    b.head = {0.98, -0.6};
    b.headR = 0.34;
    b.tailBase = {-0.85, 0.0};
    b.tailAng = 172;
    b.wingC = {-0.08, -0.08};
    b.wingRx = 0.8;
    b.wingRy = 0.42;
    b.wingAng = -10;
    b.legBase = {0.15, 0.5};
    b.legLen = 0.5;
    b.legAng = 92;
    return b;
}

Bird wagtail(int id, const char* en) {
    Bird b = ground(id, en);
    b.bodyRx = 0.95;
    b.bodyRy = 0.45;
    b.bodyAng = -12;
    b.head = {0.95, -0.5};
    b.headR = 0.33;
    b.bill = Bill::Dagger;
    b.billLen = 0.32;
    b.billW = 0.12;
    b.tail = Tail::Square;
    b.tailBase = {-0.8, 0.12};
    b.tailAng = 168;
    b.tailLen = 1.35;
    b.tailW = 0.22;
    b.wingC = {-0.1, -0.08};
    b.wingRx = 0.85;
    b.wingRy = 0.32;
    b.wingAng = -12;
    b.legBase = {0.2, 0.38};
    b.legLen = 0.5;
    b.legW = 0.05;
    return b;
}

Bird gamebird(int id, const char* en) {
    Bird b = ground(id, en);
    b.bodyRx = 1.0;
    b.bodyRy = 0.62;
    b.bodyAng = -6;
    b.head = {1.0, -0.62};
    b.headR = 0.3;
    b.neckW = 0.36;
    b.neckBase = {0.7, -0.2};
    b.bill = Bill::Cone;
    b.billLen = 0.22;
    b.billW = 0.16;
    b.legBase = {0.12, 0.55};
    b.legLen = 0.45;
    b.legW = 0.08;
    return b;
}

Bird duck(int id, const char* en) {
    Bird b = songbird(id, en);
    b.pose = Pose::Swim;
    b.bodyRx = 1.2;
    b.bodyRy = 0.55;
    b.bodyAng = -2;
    b.bellyLine = -0.1;
    b.head = {1.02, -0.95};
    b.headR = 0.36;
    b.headAspect = 0.92;
    b.neckW = 0.42;
    b.neckBase = {0.8, -0.3};
    b.bill = Bill::Flat;
    b.billLen = 0.5;
    b.billW = 0.24;
    b.billAng = 12;
    b.eye = {0.2, -0.22};
    b.eyeR = 0.13;
    b.tail = Tail::Point;
    b.tailBase = {-1.05, -0.15};
    b.tailAng = 195;
    b.tailLen = 0.42;
    b.tailW = 0.34;
    b.wingC = {-0.15, -0.16};
    b.wingRx = 0.85;
    b.wingRy = 0.32;
    b.wingAng = -4;
    b.legs = false;
    b.waterY = 0.28;
    b.iconWater = true;
    return b;
}

Bird heron(int id, const char* en) {
    Bird b = songbird(id, en);
    b.pose = Pose::Wade;
    b.bodyRx = 0.85;
    b.bodyRy = 0.42;
    b.bodyAng = -22;
    b.head = {1.0, -1.65};
    b.headR = 0.2;
    b.neckW = 0.2;
    b.neckBase = {0.6, -0.25};
    b.neckCurved = true;
    b.neckCtrl = {1.35, -0.75};
    b.bill = Bill::Dagger;
    b.billLen = 0.8;
    b.billW = 0.13;
    b.billAng = 8;
    b.eye = {0.25, -0.2};
    b.eyeR = 0.22;
    b.tail = Tail::Point;
    b.tailBase = {-0.75, 0.15};
    b.tailAng = 160;
    b.tailLen = 0.4;
    b.tailW = 0.3;
    b.wingC = {-0.05, -0.06};
    b.wingRx = 0.82;
    b.wingRy = 0.38;
    b.wingAng = -20;
    b.legBase = {0.0, 0.32};
    b.legLen = 1.6;
    b.legW = 0.055;
    b.legAng = 93;
    b.legSpread = 0.2;
    b.toe = 0.2;
    return b;
}

Bird crane(int id, const char* en) {
    Bird b = heron(id, en);
    b.bodyRx = 0.95;
    b.bodyRy = 0.45;
    b.bodyAng = -12;
    b.neckCurved = false;
    b.neckBase = {0.7, -0.2};
    b.head = {1.25, -1.85};
    b.headR = 0.21;
    b.neckW = 0.25;
    b.billLen = 0.65;
    b.iconZoom = 1.12;
    b.iconShift = {-1, 2};
    b.billW = 0.14;
    b.billAng = 12;
    b.tail = Tail::Round;  // the drooping bustle of inner wing feathers
    b.tailBase = {-0.65, 0.05};
    b.tailAng = 150;
    b.tailLen = 0.6;
    b.tailW = 0.55;
    b.legBase = {0.05, 0.35};
    b.legLen = 1.75;
    return b;
}

// --- the 77 birds -------------------------------------------------------------

// 1 brown hawk-owl: dark brown, heavily streaked white front, yellow eyes, no tufts
Bird brownHawkOwl() {
    Bird b = owl(1, "Brown hawk-owl");
    b.headR = 0.58;
    b.head = {0, -1.05};
    b.bodyRy = 1.1;
    b.tailLen = 0.7;
    const Col brown = shade(0x4a3020, pal::Maroon);
    colours(b, brown, kWhite, brown, brown, brown, shade(0x303030), shade(0xd8c060, pal::Yellow));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, brown, 0.2, 0.07));
    owlWings(b, brown);
    b.iris = shade(0xf2c200, pal::Yellow);
    b.eyeR = 0.24;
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

// 4 large-billed crow: all black, massive bill, steep forehead
Bird largeBilledCrow() {
    Bird b = songbird(4, "Large-billed crow");
    const Col k = shade(0x16161c, pal::Black);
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
    b.eyeCol = shade(0x3a3a3a, pal::Grey);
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
    b.marks.push_back(
        polygonMark(Part::Body, kBlack, {{1.0, -0.1}, {0.9, 0.45}, {0.2, 1.0}, {-0.1, 1.0}, {0.6, 0.3}, {0.8, -0.2}}));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.6, 0.15}, {-0.6, 0.3}}, 0.07));
    b.iconBranch = true;
    return b;
}

// 6 Japanese pygmy woodpecker: small, grey-brown back and wings barred white, white stripe behind
// the eye over a brown ear patch, whitish underparts streaked brown
Bird japanesePygmyWoodpecker() {
    Bird b = woodpecker(6, "Japanese pygmy woodpecker");
    b.bodyRx = 0.85;
    b.headR = 0.46;
    b.head = {0.42, -0.98};
    b.billLen = 0.3;
    b.billW = 0.18;
    const Col brown = checker(0x6b5a4a, pal::Grey, pal::Maroon);
    colours(b, brown, shade(0xe0d8c8, pal::Silver), brown, brown, brown, shade(0x505050, pal::Grey),
            shade(0x606060, pal::Grey));
    b.marks.push_back(textureMark(Kind::Bars, Part::Wing, kWhite, 0.26, 0.06));
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, kWhite, 0.26, 0.06,
                                  {{0.9, -1.2}, {-0.9, -1.2}, {-0.9, -0.1}, {0.9, -0.1}}));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0x8a7a6a, pal::Grey), 0.22, 0.04,
                                  {{0.9, 0.45}, {-0.9, 0.45}, {-0.9, 1.2}, {0.9, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.25, 0.55, 0.8, 0.5));
    b.marks.push_back(ellipseMark(Part::Head, checker(0x6b5a4a, pal::Grey, pal::Maroon), -0.25, 0.3, 0.45, 0.3));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.95, -0.12}, {0.25, -0.1}}, 0.1));
    b.marks.push_back(lineMark(Part::Head, shade(0x6b5a4a, pal::Grey), {{0.6, 0.45}, {0.0, 0.75}}, 0.06));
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
    b.tailW = 0.3;
    b.tailAng = 165;
    b.tailBase = {-0.8, 0.2};
    b.head = {0.9, -0.62};
    b.headR = 0.42;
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
    b.marks.push_back(textureMark(Kind::Bars, Part::Wing, shade(0x3a70d8, pal::Blue), 0.14, 0.07,
                                  {{1.1, -1.0}, {0.35, -1.0}, {0.35, 0.3}, {1.1, 0.3}}));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, -0.1, 0.35, 0.35, 0.2));
    b.marks.push_back(lineMark(Part::Head, kBlack, {{0.75, 0.35}, {0.2, 0.75}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe8e4e0, pal::White), 0.0, -0.78, 0.8, 0.3));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Head, kBlack, 0.14, 0.04,
                                  {{-0.8, -1.0}, {0.8, -1.0}, {0.8, -0.5}, {-0.8, -0.5}}));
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
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-1.1, -0.55}, {0.2, -0.55}, {0.2, -0.25}, {-1.1, -0.05}}));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0xd8a0b0, pal::Silver), 0.45, -0.2, 0.5, 0.35));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xe8c0c8, pal::Silver), -0.4, 0.7, 0.5, 0.3));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.05, 0.9}, {0.95, 0.3}}, 0.05));
    b.iconBranch = true;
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
    b.marks.push_back(textureMark(Kind::Spots, Part::Head, shade(0x70e0f0, pal::Aqua), 0.18, 0.05,
                                  {{-1, -1}, {1, -1}, {1, -0.3}, {-1, -0.3}}));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0x60d8f0, pal::Aqua), 0.2, 0.05));
    b.marks.push_back(lineMark(Part::Body, shade(0x40e0ff, pal::Aqua), {{-0.2, -0.95}, {-0.95, -0.2}}, 0.08));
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
    b.marks.push_back(polygonMark(
        Part::Head, dark,
        {{0.3, -0.8}, {-0.2, -1.55}, {-0.45, -1.05}, {-1.05, -1.4}, {-0.95, -0.6}, {-1.5, -0.55}, {-0.8, 0.1}}, false));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, kWhite, 0.17, 0.05));
    b.marks.push_back(textureMark(Kind::Spots, Part::Head, kWhite, 0.2, 0.045));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.35, 0.65, 0.65, 0.32));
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
    colours(b, checker(0xb05a44, pal::Maroon, pal::Red), checker(0xf09048, pal::Red, pal::Yellow), rufous,
            checker(0xa0504a, pal::Maroon, pal::Red), checker(0xa85040, pal::Maroon, pal::Red),
            shade(0xe82818, pal::Red), shade(0xe03020, pal::Red));
    b.marks.push_back(lineMark(Part::Body, shade(0x80e0ff, pal::Aqua), {{-0.3, -0.95}, {-0.9, -0.35}}, 0.07));
    b.iconBranch = true;
    b.outline = true;
    b.outlineCol = shade(0x400000, pal::Black);
    return b;
}

// 13 stonechat: black head, white neck patch, orange breast
Bird stonechat() {
    Bird b = songbird(13, "Stonechat");
    b.bodyAng = -35;
    b.tailLen = 0.7;
    colours(b, shade(0x3a3028, pal::Black), shade(0xf0e8e0, pal::White), kBlack, shade(0x2a2420, pal::Black), kBlack,
            kBlack, kBlack);
    b.marks.push_back(ellipseMark(Part::Body, shade(0xd86a30, pal::Red), 0.75, 0.1, 0.45, 0.75));
    b.marks.push_back(ellipseMark(Part::Body, kWhite, 0.62, -0.75, 0.35, 0.3));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.45, 0.0, 0.3, 0.25));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0x6a5040, pal::Maroon), 0.2, 0.05,
                                  {{-1, -1}, {0.3, -1}, {0.3, -0.2}, {-1, -0.2}}));
    b.iconBranch = true;
    return b;
}

// 14 great spotted woodpecker: black and white, white shoulder oval, red vent and nape
Bird greatSpottedWoodpecker() {
    Bird b = woodpecker(14, "Great spotted woodpecker");
    colours(b, kBlack, shade(0xeeeae0, pal::White), kWhite, kBlack, kBlack, shade(0x303030, pal::Black),
            shade(0x505050, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.35, 0.0, 0.45, 0.4));
    b.marks.push_back(
        textureMark(Kind::Bars, Part::Wing, kWhite, 0.2, 0.06, {{-0.2, -1}, {-1.6, -1}, {-1.6, 1}, {-0.2, 1}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.1, -0.85, 1.2, 0.55));
    b.marks.push_back(lineMark(Part::Head, kBlack, {{0.6, 0.45}, {-0.2, 0.4}, {-0.8, -0.2}}, 0.09));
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
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x303030, pal::Black), 0.16, 0.04,
                                  {{-1.2, 0.3}, {1.2, 0.3}, {1.2, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xd82020, pal::Red), -0.15, -0.8, 0.75, 0.4));
    b.marks.push_back(lineMark(Part::Head, shade(0xd82020, pal::Red), {{0.7, 0.45}, {0.0, 0.55}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xd0d860, pal::Yellow), -0.85, 0.0, 0.2, 0.3));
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0xff9818, pal::Red), 0.45, 0.75, 0.6, 0.42));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xffa020, pal::Red), 0.8, -0.1, 0.32, 0.5));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.45, 0.1, 0.32, 0.22));
    b.marks.push_back(ellipseMark(Part::Body, yellow, -0.85, -0.35, 0.25, 0.3));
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
    b.tailAng = 240;
    b.tailLen = 0.75;
    b.tailW = 0.28;
    b.tail = Tail::Round;
    const Col brown = shade(0x7a5232, pal::Maroon);
    colours(b, brown, shade(0x9a7452, pal::Maroon), brown, brown, brown, shade(0x4a3a2a, pal::Black),
            shade(0x8a6a50, pal::Maroon));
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0xa04020, pal::Maroon), 0.0, 0.2, 0.42, 0.32));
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
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.75, -0.3}, {0.95, -0.25}, {0.95, 0.1}, {-0.6, 0.2}}));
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
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0xd8dce0, pal::Silver), 0.17, 0.05,
                                  {{-0.2, 0.0}, {1.2, 0.0}, {1.2, 1.2}, {-0.2, 1.2}}));
    b.marks.push_back(polygonMark(Part::Head, grey, {{-0.5, -0.8}, {-0.1, -1.2}, {0.2, -0.9}, {-0.9, -0.5}}, false));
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
    colours(b, shade(0x3a3028, pal::Black), kWhite, shade(0x2a241e, pal::Black), shade(0xa04a28, pal::Maroon),
            shade(0x3a3028, pal::Black), shade(0x404040, pal::Black), shade(0xa08070, pal::Grey));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.7, -0.35}, {0.2, -0.4}, {0.85, -0.3}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.5, 0.7, 0.55, 0.38));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x1a1410, pal::Black), 0.16, 0.06,
                                  {{0.0, -0.3}, {1.2, -0.3}, {1.2, 1.2}, {0.0, 1.2}}));
    return b;
}

// 24 Eurasian tree sparrow: chestnut cap, white cheek with black spot, black bib
Bird eurasianTreeSparrow() {
    Bird b = ground(24, "Eurasian tree sparrow");
    b.bodyAng = -18;
    b.head = {0.9, -0.68};
    b.headR = 0.42;
    b.billLen = 0.26;
    b.billW = 0.24;
    b.tailLen = 0.7;
    b.legLen = 0.35;
    const Col brown = shade(0x8a5a30, pal::Maroon);
    colours(b, brown, shade(0xd8d0c4, pal::Silver), kWhite, brown, shade(0x6a4a30, pal::Maroon), kBlack,
            shade(0xa08060, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Head, shade(0x8a3a18, pal::Maroon), -0.1, -0.72, 1.2, 0.62));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.02, 0.22, 0.18, 0.16));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.62, 0.75, 0.38, 0.36));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, kBlack, 0.16, 0.05));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.55, 0.3}, {-0.3, 0.45}}, 0.05));
    return b;
}

// 25 Eurasian bullfinch: black cap, rosy cheeks, grey back, black wings with pale bar, stubby bill
Bird eurasianBullfinch() {
    Bird b = tit(25, "Eurasian bullfinch");
    b.bodyRx = 1.0;
    b.bodyRy = 0.66;
    b.head = {0.85, -0.66};
    b.headR = 0.46;
    b.billLen = 0.2;
    b.billW = 0.26;
    b.billDroop = 0.2;
    colours(b, shade(0x8890a0, pal::Grey), shade(0xb8b8c0, pal::Silver), shade(0x8890a0, pal::Grey), kBlack, kBlack,
            kBlack, shade(0x4a3a3a, pal::Black));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.2, -0.55, 1.1, 0.6));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe06070, pal::Red), 0.25, 0.42, 0.7, 0.45));
    b.marks.push_back(lineMark(Part::Wing, shade(0xd8d8d8, pal::Silver), {{0.65, 0.0}, {-0.5, 0.2}}, 0.08));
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
    colours(b, olive, shade(0xa08a58, pal::Grey), shade(0x8a9070, pal::Silver), shade(0x2a2820, pal::Black),
            shade(0x2a2820, pal::Black), shade(0xe8b8a8, pal::Silver), shade(0xd0a898, pal::Silver));
    b.marks.push_back(
        polygonMark(Part::Wing, shade(0xffd820, pal::Yellow), {{0.6, -0.3}, {-0.6, -0.1}, {-0.6, 0.4}, {0.6, 0.3}}));
    b.marks.push_back(lineMark(Part::Tail, shade(0xffd820, pal::Yellow), {{0.1, 0}, {0.4, 0}}, 0.1));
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
    b.eyeRingW = 0.1;
    const Col green = shade(0x8aa030, pal::Green);
    colours(b, green, shade(0xe8e4d4, pal::White), green, shade(0x6a8a2a, pal::Green), shade(0x5a7028, pal::Green),
            shade(0x303030, pal::Black), shade(0x505050, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xf0e040, pal::Yellow), 0.55, 0.72, 0.6, 0.45));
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
    b.marks.push_back(
        lineMark(Part::Head, shade(0xe0dcc0, pal::White), {{-0.6, -0.38}, {0.2, -0.42}, {0.9, -0.28}}, 0.06));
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
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.75, -0.25}, {0.95, -0.25}, {0.95, 0.1}, {-0.6, 0.22}}));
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0xb02818, pal::Red), 0.5, 0.6, 0.65, 0.55));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xb02818, pal::Red), 0.92, -0.2, 0.22, 0.25));
    b.marks.push_back(polygonMark(Part::Body, navy, {{1.2, -0.3}, {0.62, -0.4}, {0.55, 0.2}, {1.2, 0.2}}));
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
    b.marks.push_back(ellipseMark(Part::Head, kWhite, -0.8, -0.25, 0.25, 0.3));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.2, -0.9}, {-0.85, -1.35}, {-0.7, -0.6}}, false));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.6, 0.85, 0.35, 0.3));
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
    b.bellyLine = -0.2;
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.3, -0.8, 0.95, 0.5));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.55, 0.8, 0.42, 0.35));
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
    b.iconRotate = -88;
    b.iconTrunk = true;
    const Col grey = checker(0x6a80a0, pal::Grey, pal::Navy);
    colours(b, grey, kWhite, grey, grey, grey, shade(0x303030, pal::Black), shade(0x6a5a4a, pal::Grey));
    b.marks.push_back(polygonMark(Part::Head, kWhite, {{-0.2, 1.3}, {0.38, -1.0}, {1.5, -1.0}, {1.5, 1.3}}));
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
    b.marks.push_back(polygonMark(Part::Head, pink, {{0.2, -0.85}, {-0.9, -1.45}, {-1.3, -1.2}, {-0.7, -0.4}}, false));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.7, -0.35}, {0.95, -0.25}, {0.95, 0.08}, {-0.6, 0.12}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.6, 0.8, 0.35, 0.3));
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
    b.marks.push_back(polygonMark(Part::Head, shade(0xb88a6a, pal::Silver),
                                  {{0.2, -0.85}, {-0.9, -1.45}, {-1.3, -1.2}, {-0.7, -0.4}}, false));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.7, -0.35}, {0.95, -0.25}, {0.95, 0.08}, {-0.6, 0.12}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.6, 0.8, 0.35, 0.3));
    b.marks.push_back(
        polygonMark(Part::Tail, shade(0xffe020, pal::Yellow), {{0.72, -1.3}, {1.05, -1.3}, {1.05, 1.3}, {0.72, 1.3}}));
    b.marks.push_back(lineMark(Part::Wing, shade(0xffe020, pal::Yellow), {{0.4, 0.45}, {-1.2, 0.55}}, 0.06));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.5, 0.1}, {-0.3, 0.2}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xa04a30, pal::Maroon), -0.75, 0.6, 0.3, 0.3));
    b.iconBranch = true;
    return b;
}

// 36 green pheasant: dark green, purple-blue neck, red face, very long barred tail
Bird greenPheasant() {
    Bird b = gamebird(36, "Green pheasant");
    b.tail = Tail::Taper;
    b.tailLen = 2.05;
    b.tailW = 0.78;
    b.tailAng = 203;
    b.tailBase = {-0.75, -0.12};
    const Col green = shade(0x2a5a40, pal::Green);
    colours(b, green, shade(0x1e4a34, pal::Green), shade(0x30407a, pal::Navy), shade(0x6a6a48, pal::Grey),
            shade(0x9a8a60, pal::Silver), shade(0xd8d0a0, pal::Silver), shade(0x8a8070, pal::Grey));
    b.neckCol = shade(0x30407a, pal::Navy);
    tailBars(b, shade(0x2a2418, pal::Black), 8, 0.09);
    b.marks.push_back(lineMark(Part::Tail, shade(0x6a6040, pal::Grey), {{0.05, 0.0}, {0.95, 0.0}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.2, 0.05, 0.55, 0.5));
    b.marks.push_back(
        polygonMark(Part::Head, shade(0x30407a, pal::Navy), {{-0.3, -0.8}, {-0.9, -1.25}, {-0.8, -0.5}}, false));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0x2a2a20, pal::Black), 0.16, 0.05));
    return b;
}

// 37 little grebe: small round, dark brown, chestnut neck and cheek, pale gape spot
Bird littleGrebe() {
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0xa84222, pal::Maroon), 0.1, 0.45, 0.8, 0.55));
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0e060, pal::Yellow), 0.05, 0.2, 0.12, 0.8));
    b.iris = shade(0xf0e060, pal::Yellow);
    return b;
}

// 38 grey nightjar: cryptic grey-brown, flat head, tiny bill, lying along a branch
Bird greyNightjar() {
    Bird b = songbird(38, "Grey nightjar");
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
    b.legs = false;
    const Col grey = shade(0x8a7e6c, pal::Grey);
    colours(b, grey, shade(0x9a8a74, pal::Grey), grey, shade(0x7a6e5e, pal::Grey), shade(0x7a6e5e, pal::Grey),
            shade(0x3a3028, pal::Black), grey);
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, shade(0x2a2018, pal::Black), 0.15, 0.05));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Head, shade(0x2a2018, pal::Black), 0.18, 0.04));
    b.marks.push_back(textureMark(Kind::Bars, Part::Tail, shade(0x3a3020, pal::Black), 0.13, 0.04));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.6, 0.6, 0.3, 0.2));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0xd8d0c0, pal::Silver), -0.2, 0.35, 0.2, 0.15));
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
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x303030, pal::Black), 0.12, 0.035,
                                  {{-1.2, 0.1}, {1.2, 0.1}, {1.2, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Body, grey, 0.95, -0.2, 0.35, 0.5));
    b.marks.push_back(textureMark(Kind::Spots, Part::Tail, kWhite, 0.18, 0.05));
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
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.45, -1.2}, {0.45, 1.2}}, 0.08));
    b.marks.push_back(polygonMark(
        Part::Head, cinnamon,
        {{0.6, -0.6}, {0.7, -1.5}, {0.2, -1.85}, {-0.5, -1.85}, {-1.2, -1.6}, {-1.5, -1.0}, {-0.7, -0.4}}, false));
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
    b.billW = 0.56;
    b.billAng = 16;
    b.tailLen = 0.5;
    b.tailW = 0.34;
    colours(b, shade(0x7a4a30, pal::Maroon), checker(0xc89a80, pal::Silver, pal::Maroon),
            checker(0xc07a40, pal::Maroon, pal::Yellow), kBlack, shade(0x7a4a30, pal::Maroon),
            shade(0xc0c8d4, pal::Silver), shade(0xc0a090, pal::Silver));
    b.marks.push_back(
        polygonMark(Part::Head, shade(0x9aa0a8, pal::Grey), {{-1.3, -0.2}, {-0.2, 0.5}, {0.1, 1.3}, {-1.3, 1.3}}));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.72, 0.72, 0.4, 0.36));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.8, 0.12, 0.26, 0.2));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.7, -0.25}, {-0.2, -0.05}}, 0.14));
    b.marks.push_back(ellipseMark(Part::Body, shade(0x9aa0a8, pal::Grey), 0.55, -0.92, 0.38, 0.25));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.92, -1.2}, {0.92, 1.2}}, 0.1));
    b.outline = true;
    b.outlineCol = shade(0x000000, pal::Black);
    return b;
}

// 44 Japanese wagtail: black above and breast, white brow and chin, big white wing panel
Bird japaneseWagtail() {
    Bird b = wagtail(44, "Japanese wagtail");
    colours(b, kBlack, kWhite, kBlack, kBlack, kBlack, kBlack, shade(0x303030, pal::Black));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.6, -0.4}, {0.2, -0.45}, {0.85, -0.35}}, 0.08));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.75, 0.45, 0.3, 0.2));
    b.marks.push_back(ellipseMark(Part::Body, kBlack, 0.85, 0.0, 0.35, 0.9));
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
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.3, 0.45}, {0.8, 0.35}}, 0.05));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.3, 0.5}, {-0.9, 0.6}}, 0.05));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.9}, {1.0, 1.05}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xb0c060, pal::Lime), -0.9, -0.2, 0.2, 0.3));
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
    b.neckCol = shade(0x8a9098, pal::Grey);
    b.marks.push_back(ellipseMark(Part::Head, shade(0xd06a38, pal::Red), 0.3, 0.35, 0.8, 0.55));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x3a2010, pal::Black), 0.17, 0.06,
                                  {{-1.2, 0.1}, {1.2, 0.1}, {1.2, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0xa04020, pal::Red), 0.18, 0.06));
    b.marks.push_back(ellipseMark(Part::Body, shade(0x8a9098, pal::Grey), 0.9, -0.2, 0.3, 0.6));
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
    b.marks.push_back(
        textureMark(Kind::Streaks, Part::Body, kBlack, 0.14, 0.05, {{0.5, -0.5}, {1.2, -0.5}, {1.2, 0.5}, {0.5, 0.5}}));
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
    const Col orange = shade(0xe8862e, pal::Yellow);
    colours(b, shade(0x2a2420, pal::Black), kWhite, shade(0x2a2420, pal::Black), kBlack, kBlack,
            shade(0xe8c040, pal::Yellow), shade(0xa08070, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Body, orange, 0.75, -0.2, 0.5, 0.75));
    b.marks.push_back(ellipseMark(Part::Wing, orange, 0.6, -0.3, 0.45, 0.3));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.2, 0.35}, {-0.6, 0.45}}, 0.05));
    b.marks.push_back(
        textureMark(Kind::Spots, Part::Body, kBlack, 0.2, 0.05, {{-0.6, 0.3}, {0.3, 0.3}, {0.3, 1.2}, {-0.6, 1.2}}));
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
    b.billDroop = 2.0;
    const Col brown = shade(0x7a5a3a, pal::Maroon);
    colours(b, brown, kWhite, brown, brown, shade(0x8a6a48, pal::Maroon), shade(0x404040, pal::Black),
            shade(0x8a7a6a, pal::Grey));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, shade(0xe8e0d0, pal::White), 0.15, 0.05));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Head, shade(0xe8e0d0, pal::White), 0.2, 0.04,
                                  {{-1, -1}, {1, -1}, {1, -0.4}, {-1, -0.4}}));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.8, -0.25}, {0.7, -0.35}}, 0.06));
    b.marks.push_back(polygonMark(Part::Head, kWhite, {{-1.2, 0.25}, {1.2, 0.15}, {1.2, 1.2}, {-1.2, 1.2}}));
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
    b.tailLen = 2.6;
    b.tailW = 0.28;
    b.tailAng = 120;
    b.tailBase = {-0.55, 0.55};
    const Col purple = shade(0x5a2a48, pal::Purple);
    colours(b, purple, shade(0xe8e4ec, pal::White), shade(0x201828, pal::Black), purple, shade(0x2a1a2a, pal::Black),
            shade(0x40a8e8, pal::Aqua), shade(0x404060, pal::Navy));
    b.eyeRing = shade(0x40a8e8, pal::Aqua);
    b.eyeRingW = 0.1;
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0xc0c0c8, pal::Silver), -0.2, -0.75, 1.1, 0.55));
    b.marks.push_back(polygonMark(Part::Tail, kBlack, {{0.0, -0.35}, {1.1, -0.3}, {1.1, 0.3}, {0.0, 0.35}}));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, 0.35, 0.1, 0.3, 0.25));
    b.marks.push_back(ellipseMark(Part::Body, orange, -0.85, -0.2, 0.2, 0.3));
    b.iconBranch = true;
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
    colours(b, brown, shade(0xe8dcc0, pal::White), brown, shade(0x7a6040, pal::Maroon), brown,
            shade(0xe05a30, pal::Red), shade(0x9a8a7a, pal::Grey));
    b.marks.push_back(lineMark(Part::Head, shade(0xf0e8d0, pal::White), {{-0.6, -0.35}, {0.85, -0.45}}, 0.06));
    b.marks.push_back(lineMark(Part::Bill, shade(0x3a3028, pal::Black), {{0.0, -0.95}, {1.0, 0.0}}, 0.04));
    b.marks.push_back(lineMark(Part::Bill, shade(0x3a3028, pal::Black), {{0.0, 0.95}, {1.0, 0.0}}, 0.04));
    return b;
}

// 54 long-tailed rosefinch: rose-red, frosted white crown, white wing bars, long tail
Bird longTailedRosefinch() {
    Bird b = songbird(54, "Long-tailed rosefinch");
    b.bodyAng = -25;
    b.billLen = 0.22;
    b.billW = 0.24;
    b.tailLen = 1.35;
    b.tailW = 0.28;
    const Col rose = shade(0xe05a70, pal::Red);
    colours(b, shade(0xc04a60, pal::Red), rose, rose, shade(0x3a2a2a, pal::Black), shade(0x3a2a2a, pal::Black),
            shade(0xc0a090, pal::Silver), shade(0x6a5a5a, pal::Grey));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xf0d8e0, pal::White), -0.2, -0.55, 0.8, 0.4));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.6, -0.1}, {-0.4, 0.05}}, 0.07));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.5, 0.35}, {-0.5, 0.45}}, 0.07));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.9}, {1.0, 1.05}}, 0.06));
    b.iconBranch = true;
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
    b.tailAng = 210;
    b.tailLen = 0.5;
    b.legLen = 0.42;
    const Col brown = shade(0x4a3024, pal::Maroon);
    colours(b, brown, shade(0x553a2c, pal::Maroon), brown, shade(0x3e2a20, pal::Maroon), brown,
            shade(0x2a2a2a, pal::Black), shade(0x8a8a90, pal::Grey));
    b.marks.push_back(iconOnly(ellipseMark(Part::Whole, shade(0x8a8a8a, pal::Grey), 0.1, 1.15, 1.1, 0.25, false)));
    b.eyeRing = shade(0xe8e0d8, pal::White);
    b.eyeRingW = 0.03;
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
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.7, -0.4}, {0.2, -0.48}, {0.85, -0.38}}, 0.07));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.75, -0.22}, {0.9, -0.25}, {0.9, 0.02}, {-0.6, 0.12}}));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.5, 0.35}, {0.8, 0.3}}, 0.07));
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
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{0.2, -0.85}, {-0.6, -1.45}, {-0.75, -0.6}}, false));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.7, -0.3}, {0.1, -0.38}}, 0.07));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.55, 0.75, 0.55, 0.38));
    b.marks.push_back(
        polygonMark(Part::Body, shade(0xb04a28, pal::Maroon), {{1.2, -0.7}, {0.55, -0.6}, {0.55, 0.3}, {1.2, 0.3}}));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Body, shade(0xb04a28, pal::Maroon), 0.2, 0.05,
                                  {{-0.6, 0.3}, {0.5, 0.3}, {0.5, 1.2}, {-0.6, 1.2}}));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, kBlack, 0.16, 0.05));
    b.iconBranch = true;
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
    b.marks.push_back(ellipseMark(Part::Head, kBlack, 0.34, -0.03, 0.3, 0.28));
    b.marks.push_back(ellipseMark(Part::Head, kBlack, -0.34, -0.03, 0.3, 0.28));
    earTufts(b, brown, 0.25);
    b.iris = shade(0xf8d020, pal::Yellow);
    b.eyeR = 0.18;
    owlBeak(b, shade(0x303030, pal::Black), 0.18);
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
    b.marks.push_back(polygonMark(Part::Wing, kBlack, {{-0.55, -1.2}, {-1.7, -0.3}, {-1.7, 1.0}, {-0.9, 0.9}}));
    b.marks.push_back(ellipseMark(Part::Wing, kWhite, -1.25, 0.1, 0.12, 0.12));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{0.9, 0.8}, {-0.55, 0.85}}, 0.05));
    b.iris = shade(0xf0e060, pal::Yellow);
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
    b.bellyLine = 5;
    b.head = {1.15, -1.65};
    b.headR = 0.36;
    b.headAspect = 0.9;
    b.neckW = 0.34;
    b.neckBase = {0.45, -0.65};
    b.neckCurved = true;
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
    b.marks.push_back(textureMark(Kind::Spots, Part::Wing, shade(0x141816, pal::Black), 0.18, 0.06));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.0, 0.6, 0.8, 0.45));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xf0c020, pal::Yellow), 0.72, 0.15, 0.38, 0.32));
    b.marks.push_back(ellipseMark(Part::Neck, kWhite, 0.95, 0.2, 0.12, 0.9));
    b.marks.push_back(iconOnly(ellipseMark(Part::Whole, shade(0x808080, pal::Grey), 0.15, 1.35, 0.95, 0.3, false)));
    b.iris = shade(0x30a040, pal::Lime);
    return b;
}

// 61 little egret: white, black bill and legs, yellow feet, head plumes
Bird littleEgret() {
    Bird b = heron(61, "Little egret");
    colours(b, kWhite, kWhite, kWhite, shade(0xf0f0f0, pal::White), kWhite, shade(0x202020, pal::Black),
            shade(0x202020, pal::Black));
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
    b.marks.push_back(lineMark(Part::Neck, kWhite, {{0.0, 0.6}, {0.8, -0.2}}, 0.1));
    b.marks.push_back(ellipseMark(Part::Body, kWhite, 0.85, 0.1, 0.4, 0.8));
    b.marks.push_back(ellipseMark(Part::Body, kBlack, -0.95, -0.1, 0.3, 0.9));
    b.marks.push_back(ellipseMark(Part::Body, shade(0xf0e8c8, pal::Yellow), -0.7, -0.2, 0.15, 0.3));
    b.marks.push_back(lineMark(Part::Wing, kBlack, {{0.3, -0.2}, {-1.3, 0.1}}, 0.06));
    b.marks.push_back(ellipseMark(Part::Bill, kBlack, 0.5, 0, 0.3, 1.2));
    return b;
}

// 63 mallard drake: glossy green head, white collar, chestnut breast, grey body, yellow bill
Bird mallard() {
    Bird b = duck(63, "Mallard");
    colours(b, shade(0xb0b0b0, pal::Silver), shade(0xc0c0c0, pal::Silver), shade(0x1a6a3a, pal::Green),
            shade(0x8a8a86, pal::Grey), kBlack, shade(0xe8d040, pal::Yellow), kBlack);
    b.neckCol = shade(0x1a6a3a, pal::Green);
    b.marks.push_back(lineMark(Part::Neck, kWhite, {{0.15, -1.1}, {0.15, 1.1}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Body, shade(0x7a3a20, pal::Maroon), 0.9, 0.0, 0.4, 1.0));
    b.marks.push_back(ellipseMark(Part::Body, kBlack, -1.0, -0.1, 0.25, 0.9));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0x4050c0, pal::Blue), -0.5, 0.4, 0.35, 0.25));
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
    b.bellyLine = -0.35;
    b.neckCol = shade(0xe07830, pal::Red);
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
    b.marks.push_back(lineMark(Part::Body, kWhite, {{0.45, -0.85}, {0.45, 0.6}}, 0.07));
    b.marks.push_back(lineMark(Part::Body, kBlack, {{0.34, -0.85}, {0.34, 0.6}}, 0.06));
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
    b.marks.push_back(ellipseMark(Part::Neck, kBlack, 0.05, 0, 0.28, 1.3));
    b.marks.push_back(ellipseMark(Part::Bill, kBlack, 0.85, 0, 0.2, 1.2));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.0, 0.0}, {0.6, 0.0}}, 0.1));
    b.iris = shade(0xd02020, pal::Red);
    return b;
}

// 67 red-crowned crane: white, black neck and face, red crown, black bustle
Bird redCrownedCrane() {
    Bird b = crane(67, "Red-crowned crane");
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0x3a3028, pal::Black), -0.1, -0.8, 1.1, 0.45));
    b.marks.push_back(lineMark(Part::Head, shade(0x3a3028, pal::Black), {{-0.9, -0.05}, {0.9, -0.15}}, 0.07));
    b.marks.push_back(lineMark(Part::Head, shade(0x6a5a48, pal::Grey), {{-0.7, 0.4}, {0.6, 0.35}}, 0.05));
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0d020, pal::Yellow), 0.85, 0, 0.18, 1.2));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x3a2e24, pal::Black), 0.2, 0.05));
    b.marks.push_back(ellipseMark(Part::Wing, shade(0x3050c0, pal::Blue), -0.5, 0.45, 0.35, 0.22));
    b.marks.push_back(lineMark(Part::Wing, kWhite, {{-0.1, -0.05}, {-1.2, 0.1}}, 0.05));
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
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.4, 0.6}, {0.2, 0.55}, {0.3, 1.2}, {-0.5, 1.3}}, false));
    b.marks.push_back(lineMark(Part::Head, shade(0xc8ccd8, pal::White), {{-0.4, 0.75}, {0.25, 0.72}}, 0.035, false));
    b.marks.push_back(lineMark(Part::Head, shade(0xc8ccd8, pal::White), {{-0.45, 1.0}, {0.28, 0.97}}, 0.035, false));
    b.marks.push_back(lineMark(Part::Tail, kWhite, {{0.95, -1.1}, {0.95, 1.1}}, 0.06));
    b.iris = shade(0xe07020, pal::Red);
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
    b.bellyLine = 0.15;
    b.marks.push_back(ellipseMark(Part::Body, shade(0x1a1a1e, pal::Black), 0.9, -0.25, 0.3, 0.55));
    b.marks.push_back(textureMark(Kind::Spots, Part::Body, shade(0x101010, pal::Black), 0.17, 0.06,
                                  {{-0.6, 0.2}, {1.0, 0.2}, {1.0, 1.2}, {-0.6, 1.2}}));
    b.eyeRing = shade(0xf0c020, pal::Yellow);
    b.eyeRingW = 0.08;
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
    colours(b, shade(0x3a3428, pal::Black), slate, slate, shade(0x3a3428, pal::Black), kWhite,
            shade(0xd82020, pal::Red), shade(0xb0c040, pal::Yellow));
    b.neckCol = slate;
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0d020, pal::Yellow), 0.85, 0.1, 0.2, 1.2));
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
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{-0.3, -0.8}, {-1.5, -0.5}, {-0.7, -0.2}}, false));
    b.marks.push_back(textureMark(Kind::Streaks, Part::Wing, shade(0xb0c0b8, pal::Silver), 0.18, 0.04));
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0x1a2a3a, pal::Black), -0.1, -0.7, 1.15, 0.6));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.6, -0.5}, {-1.8, 0.2}}, 0.03, false));
    b.iris = shade(0xe02020, pal::Red);
    b.marks.push_back(iconOnly(ellipseMark(Part::Whole, shade(0x7a7a7a, pal::Grey), 0.15, 1.15, 1.0, 0.2, false)));
    return b;
}

// 74 hawk perched side-on: brown back, dark cap with white brow, hooked bill with yellow cere,
// yellow eye and legs, white underparts with brown bars, banded tail
Bird hawk() {
    Bird b = upright(74, "Hawk");
    b.bodyRx = 1.05;
    b.bodyRy = 0.58;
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
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x8a5a30, pal::Maroon), 0.34, 0.06,
                                  {{-1.2, 0.0}, {0.75, 0.0}, {0.75, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.35, 0.6, 0.6, 0.42));
    b.marks.push_back(lineMark(Part::Head, kWhite, {{-0.75, -0.3}, {0.1, -0.42}, {0.65, -0.38}}, 0.07));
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
    b.marks.push_back(textureMark(Kind::Bars, Part::Body, shade(0x3a3a40, pal::Black), 0.13, 0.04,
                                  {{-1.2, 0.2}, {0.6, 0.2}, {0.6, 1.2}, {-1.2, 1.2}}));
    b.marks.push_back(ellipseMark(Part::Head, kWhite, 0.35, 0.55, 0.6, 0.45));
    b.marks.push_back(polygonMark(Part::Head, kBlack, {{0.05, 0.0}, {0.45, 0.05}, {0.3, 0.95}, {-0.05, 0.9}}));
    b.marks.push_back(ellipseMark(Part::Bill, shade(0xf0d020, pal::Yellow), 0.05, 0, 0.15, 1.1));
    b.eyeRing = shade(0xf0d020, pal::Yellow);
    b.eyeRingW = 0.06;
    b.iconBranch = true;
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
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.1, -0.75, 0.35, 0.3));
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
    b.marks.push_back(lineMark(Part::Neck, kWhite, {{0.0, -0.55}, {1.0, -0.55}}, 0.09));
    b.marks.push_back(ellipseMark(Part::Head, shade(0xe02020, pal::Red), 0.35, 0.05, 0.6, 0.5));
    b.marks.push_back(ellipseMark(Part::Head, shade(0x4a4e58, pal::Grey), 0.4, 0.8, 0.6, 0.35));
    return b;
}

// One row per bird, in icon order.
struct BirdRow {
    int icon;
    Bird (*make)();
};

const BirdRow kBirds[] = {
    {1, brownHawkOwl},
    {2, uralOwl},
    {3, orientalScopsOwl},
    {4, largeBilledCrow},
    {5, japaneseTit},
    {6, japanesePygmyWoodpecker},
    {7, azureWingedMagpie},
    {8, eurasianJay},
    {9, longTailedTit},
    {10, commonKingfisher},
    {11, crestedKingfisher},
    {12, ruddyKingfisher},
    {13, stonechat},
    {14, greatSpottedWoodpecker},
    {15, japaneseGreenWoodpecker},
    {16, siberianBlueRobin},
    {17, narcissusFlycatcher},
    {18, eurasianWren},
    {19, whiteCheekedStarling},
    {20, chestnutCheekedStarling},
    {21, bullHeadedShrike},
    {22, brownEaredBulbul},
    {23, duskyThrush},
    {24, eurasianTreeSparrow},
    {25, eurasianBullfinch},
    {26, orientalGreenfinch},
    {27, japaneseWhiteEye},
    {28, japaneseBushWarbler},
    {29, brownShrike},
    {30, barnSwallow},
    {31, coalTit},
    {32, variedTit},
    {33, eurasianNuthatch},
    {34, japaneseWaxwing},
    {35, bohemianWaxwing},
    {36, greenPheasant},
    {37, littleGrebe},
    {38, greyNightjar},
    {39, commonCuckoo},
    {40, eurasianHoopoe},
    {41, copperPheasant},
    {42, japaneseQuail},
    {43, hawfinch},
    {44, japaneseWagtail},
    {45, greyWagtail},
    {46, chineseBambooPartridge},
    {47, oliveBackedPipit},
    {48, brambling},
    {49, eurasianTreecreeper},
    {50, japaneseParadiseFlycatcher},
    {51, blueAndWhiteFlycatcher},
    {52, daurianRedstart},
    {53, orientalReedWarbler},
    {54, longTailedRosefinch},
    {55, brownDipper},
    {56, meadowBunting},
    {57, rusticBunting},
    {58, shortEaredOwl},
    {59, commonGull},
    {60, greatCormorant},
    {61, littleEgret},
    {62, northernPintail},
    {63, mallard},
    {64, mandarinDuck},
    {65, whooperSwan},
    {66, greyHeadedLapwing},
    {67, redCrownedCrane},
    {68, easternSpotBilledDuck},
    {69, orientalTurtleDove},
    {70, japaneseThrush},
    {71, commonMoorhen},
    {72, striatedHeron},
    {73, blackCrownedNightHeron},
    {74, hawk},
    {75, peregrineFalcon},
    {76, hoodedCrane},
    {77, whiteNapedCrane},
};

std::vector<Bird> makeBirds() {
    std::vector<Bird> v(std::size(kBirds));
    for (const BirdRow& row : kBirds) v[size_t(row.icon - 1)] = row.make();
    return v;
}
}  // namespace

const std::vector<Bird>& allBirds() {
    static const std::vector<Bird> birds = makeBirds();
    return birds;
}

const Bird& birdFor(int iconNumber) {
    const auto& birds = allBirds();
    if (iconNumber < 1 || iconNumber > int(birds.size()) || birds[size_t(iconNumber - 1)].id != iconNumber)
        throw std::runtime_error("no bird for icon " + std::to_string(iconNumber));
    return birds[size_t(iconNumber - 1)];
}

Bird flying(Bird b, double span, double sweep) {
    b.pose = Pose::Fly;
    b.legs = false;
    b.wing = false;
    b.frontal = false;
    b.waterY = 1e9;
    b.bodyAng = -4;
    b.bodyRy *= 0.82;
    b.head = QPointF(b.bodyRx * 0.95 + b.headR * 0.45, -b.bodyRy * 0.45);
    b.neckW = 0;
    b.billAng = 6;
    b.tailBase = QPointF(-b.bodyRx * 0.9, -0.02);
    b.tailAng = 180;
    b.tailLen = std::min(b.tailLen, 1.2);
    b.flight = {
        {{0.35, -0.2}, {-0.25, -0.2}, {0.45 - sweep * 0.5, -span * 0.85}, {0.05 - sweep * 0.6, -span * 0.8}, false},
        {{0.3, -0.08}, {-0.4, -0.08}, {-sweep, -span}, {-sweep - 0.55, -span + 0.3}, false},
    };
    return b;
}
