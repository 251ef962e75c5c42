#pragma once
// What the species descriptions are built from: shared colours, marks and body plans.
#include "model.h"

#include <vector>

namespace species {
using Pts = std::vector<QPointF>;

// The white and black that many birds share.
inline const Col kWhite = shade(0xf4f2ee, pal::White);
inline const Col kBlack = shade(0x141414, pal::Black);

// --- marks --------------------------------------------------------------------

// An ellipse centred on (x, y) with radii rx and ry (a circle when ry is 0).
Mark ellipseMark(Part part, Col c, double x, double y, double rx, double ry = 0, bool clip = true);
// A filled polygon.
Mark polygonMark(Part part, Col c, Pts pts, bool clip = true);
// A polyline `width` bird units wide.
Mark lineMark(Part part, Col c, Pts pts, double width, bool clip = true);
// Texture over a part (or over `region`, in part units): spacing and size in bird units.
Mark textureMark(Kind kind, Part part, Col c, double spacing, double size, Pts region = {});
// The same mark, painted only in the icon or only in the photographs.
Mark iconOnly(Mark m);
Mark photoOnly(Mark m);

// Bars straight across the tail, evenly spaced from `from` to `to` along it.
void tailBars(Bird& b, Col c, int n, double width, double from = 0.12, double to = 0.92);
// The colours of the back, underparts, head, wing, tail, bill and legs.
void colours(Bird& b, Col back, Col belly, Col head, Col wing, Col tail, Col bill, Col legs);

// --- body plans -------------------------------------------------------------

Bird songbird(int id, const char* en);
Bird tit(int id, const char* en);

// Front-facing owl standing upright.
Bird owl(int id, const char* en);
// An owl's folded wings, one on each side of the body.
void owlWings(Bird& b, Col wing);
void owlBeak(Bird& b, Col c, double y = 0.1);
void earTufts(Bird& b, Col c, double h = 0.55);

// Upright side view (falcons, kingfishers).
Bird upright(int id, const char* en);
Bird kingfisherShape(int id, const char* en);
Bird woodpecker(int id, const char* en);
Bird ground(int id, const char* en);
Bird wagtail(int id, const char* en);
Bird gamebird(int id, const char* en);
Bird duck(int id, const char* en);
Bird heron(int id, const char* en);
Bird crane(int id, const char* en);
}  // namespace species
