/*
 * Builds the marks and body plans from which the species are put together. A species function
 * takes a plan by value, overwrites the fields in which it differs, sets the colours and appends
 * marks. Plans build on one another, so a change to songbird, upright, ground or heron reaches the
 * plans derived from it wherever they do not set the field again. In these coordinates y grows
 * downwards and side views face right: heads have negative y, an angle of 90 points down and 180
 * points back.
 */
#include "birdparts.h"

#include <algorithm>

namespace species {
Mark ellipseMark(Part part, Col c, double x, double y, double rx, double ry, bool clip) {
    Mark m;
    m.part = part;
    m.kind = Kind::Ellipse;
    m.col = c;
    // An ellipse has one point, its centre; the radii go in a and b.
    m.pts = {QPointF(x, y)};
    m.a = rx;
    // Zero or less means a circle: rx 0.2 with ry 0 stores 0.2 in both.
    m.b = ry > 0 ? ry : rx;
    m.clip = clip;
    return m;
}

Mark polygonMark(Part part, Col c, Pts pts, bool clip) {
    Mark m;
    m.part = part;
    m.kind = Kind::Poly;
    m.col = c;
    m.pts = std::move(pts);
    m.clip = clip;
    return m;
}

Mark lineMark(Part part, Col c, Pts pts, double width, bool clip) {
    Mark m;
    m.part = part;
    m.kind = Kind::Line;
    m.col = c;
    m.pts = std::move(pts);
    // For a line, a is the width, while for an ellipse it is the horizontal radius, so the kind
    // must be known before a is read.
    m.a = width;
    m.clip = clip;
    return m;
}

Mark textureMark(Kind kind, Part part, Col c, double spacing, double size, Pts region) {
    Mark m;
    m.part = part;
    m.kind = kind;
    m.col = c;
    // Here a is the spacing and b the size. An empty region stands for the whole part. There is no
    // clip argument, so the mark keeps the default of Mark.
    m.a = spacing;
    m.b = size;
    m.pts = std::move(region);
    return m;
}

Mark iconOnly(Mark m) {
    // Works on a copy, so the returned mark is the one to append. If iconOnly and photoOnly are
    // nested, the outer one decides.
    m.show = Show::IconOnly;
    return m;
}

Mark photoOnly(Mark m) {
    m.show = Show::PhotoOnly;
    return m;
}

// Bars straight across the tail, evenly spaced from `from` to `to` along it.
void tailBars(Bird& b, Col c, int n, double width, double from, double to) {
    for (int i = 0; i < n; ++i) {
        // Five bars over the default range lie at 0.12, 0.32, 0.52, 0.72 and 0.92. With n = 1 the
        // max avoids a division by zero and the bar sits at `from`; with n = 0 nothing is added.
        const double u = from + (to - from) * i / std::max(1, n - 1);
        // Each bar runs from -1.6 to 1.6 across the tail, with its far end 0.015 further along,
        // and keeps the default clipping of lineMark.
        b.marks.push_back(lineMark(Part::Tail, c, {{u, -1.6}, {u + 0.015, 1.6}}, width));
    }
}

void colours(Bird& b, Col back, Col belly, Col head, Col wing, Col tail, Col bill, Col legs) {
    // All seven arguments have the same type, so the compiler cannot catch two in the wrong order.
    // Each call replaces all seven colours.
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
    // Sets no shape at all: the member defaults of Bird are the songbird plan, so changing a
    // default alters each plan that does not override it.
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
    // The built-in wing is turned off; owlWings adds a pair as body marks instead.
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
    // The ordinary bill is shrunk to almost nothing, since an owl's beak is drawn on the face by
    // owlBeak.
    b.billLen = 0.01;
    b.billW = 0.01;
    b.billAng = 90;
    return b;
}

void owlWings(Bird& b, Col wing) {
    // Two equal ellipses mirrored about x = 0, attached to the body because the owl plan has no
    // wing of its own.
    b.marks.push_back(ellipseMark(Part::Body, wing, -0.95, 0.12, 0.42, 0.95));
    b.marks.push_back(ellipseMark(Part::Body, wing, 0.95, 0.12, 0.42, 0.95));
}

void owlBeak(Bird& b, Col c, double y) {
    // A triangle 0.24 wide at the top that tapers to a point 0.36 lower; the default y of 0.1 puts
    // the tip at 0.46.
    b.marks.push_back(polygonMark(Part::Head, c, {{-0.12, y}, {0.12, y}, {0, y + 0.36}}));
}

void earTufts(Bird& b, Col c, double h) {
    // Clipping is off because the tufts stand out beyond the head. With the default h of 0.55 the
    // tip is at y = -0.62 - 0.55 = -1.17. The second polygon is the first with x negated.
    b.marks.push_back(polygonMark(Part::Head, c, {{0.45, -0.7}, {0.78, -0.62 - h}, {0.85, -0.45}}, false));
    b.marks.push_back(polygonMark(Part::Head, c, {{-0.45, -0.7}, {-0.78, -0.62 - h}, {-0.85, -0.45}}, false));
}

Bird upright(int id, const char* en) {
    Bird b = songbird(id, en);
    b.pose = Pose::Upright;
    b.bodyRx = 1.0;
    b.bodyRy = 0.55;
    // bodyRx is the long radius, so -68 degrees stands the body nearly on end. The wing has its
    // own angle and must be turned along with it.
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
    // Pose and leg angle come from upright; body, head, wing and tail are all placed again for a
    // less steep stance.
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
    // Below 90, so the tail slants towards the side the bird faces, where the legs also reach at
    // 20 degrees. In upright, 108 slants it away.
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
    // Bill, tail length and tail shape stay at the songbird defaults, which species built on this
    // plan often replace.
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
    // Longer than the body's long radius of 0.95, against which the tail is the main feature of
    // this plan.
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
    // Gives the bird a neck of its own, from neckBase to the head. flying() sets this width back
    // to 0.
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
    // A swimming bird shows no legs; waterY sets the height of the waterline instead, below the
    // body's centre.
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
    // The neck bends by way of neckCtrl, which lies further forward than both the neck's base and
    // the head.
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
    // Heron sets a curved neck, so it has to be cleared here for a straight one. Pose, leg width,
    // toes and wing are inherited.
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
}  // namespace species
