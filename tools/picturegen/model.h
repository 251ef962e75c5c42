#pragma once
// Parametric bird model: one description per species, painted either large and
// shaded (photographs) or small in flat palette colours (icons).
#include "palette.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>

#include <cstdint>
#include <vector>

// A colour with an optional forced palette index for the icon, and an optional
// second index that the icon mixes in as a checkerboard.
struct Col {
    QRgb rgb = 0;
    int pal = pal::Auto;
    bool valid = false;
    int mix = -1;
};
// A colour for the photographs, shown in the icon as palette entry p (or the nearest one).
inline Col shade(QRgb rgb, int p = pal::Auto) { return Col{0xff000000u | rgb, p, true}; }
// A colour that the icon shows as palette entries p and q on alternate pixels.
inline Col checker(QRgb rgb, int p, int q) { return Col{0xff000000u | rgb, p, true, q}; }

enum class Pose { Perch, Upright, Ground, Swim, Wade, Fly, Soar, Cling };
// Coordinates of a mark are relative to one part of the bird:
//  Head: units of the head radius, centred on the head.
//  Body, Wing: the unit ellipse of that part (rotated with it).
//  Tail, Neck, Bill: u 0..1 from the base to the end, v -1..1 across.
//  Whole: bird coordinates (body centre at 0,0, facing +x, y down).
enum class Part { Head, Body, Wing, Tail, Neck, Bill, Whole };
enum class Kind { Ellipse, Poly, Line, Bars, Streaks, Spots };
enum class Tail { Square, Round, Point, Fork, Streamers, Taper, None };
enum class Bill { Cone, Flat, Hook, Dagger, Curved };
enum class Show { Both, IconOnly, PhotoOnly };

struct Mark {
    Part part = Part::Whole;
    Kind kind = Kind::Ellipse;
    Col col;
    std::vector<QPointF> pts;  // Ellipse: centre; Poly/Line: vertices
    double a = 0, b = 0;       // Ellipse: radii. Line: width (bird units). Patterns: spacing, size
    bool clip = true;          // clip to the part's outline
    Show show = Show::Both;
};

struct Bird {
    int id = 0;
    const char* english = "";
    Pose pose = Pose::Perch;

    double bodyRx = 1.0, bodyRy = 0.6, bodyAng = -25;  // degrees, negative raises the front
    double bellyLine = 0.05;                           // body-unit y where the back colour meets the underparts
    double bellyTilt = 0;                              // tilt of that line against the body axis, degrees

    QPointF head{0.85, -0.72};
    double headR = 0.42, headAspect = 1.0;
    QPointF eye{0.38, -0.12};
    double eyeR = 0.15;
    Col iris, eyeRing;
    double eyeRingW = 0.0;  // head units
    bool frontal = false;   // face towards the viewer: a second eye mirrored across the head

    Bill bill = Bill::Cone;
    double billLen = 0.32, billW = 0.2, billAng = 8, billDroop = 0;

    Tail tail = Tail::Square;
    QPointF tailBase{-0.8, 0.3};
    double tailLen = 0.8, tailW = 0.34, tailAng = 155;

    bool wing = true;
    QPointF wingC{-0.1, -0.12};
    double wingRx = 0.72, wingRy = 0.42, wingAng = -22;

    double neckW = 0;  // 0: no neck drawn
    QPointF neckBase;
    bool neckCurved = false;
    QPointF neckCtrl;  // quadratic control point when curved

    bool legs = true;
    QPointF legBase{0.1, 0.5};
    double legLen = 0.4, legW = 0.07, legAng = 95, legSpread = 0.14, toe = 0.16;

    double waterY = 1e9;  // bird y of the water surface for swimmers

    // Flight: the near and far wing, each given by root and tip leading/trailing corners.
    struct FlightWing {
        QPointF rootLead, rootTrail, tipLead, tipTrail;
        bool fingers = false;
        bool rounded = false;  // broad rounded tip with a notched trailing edge
    };
    std::vector<FlightWing> flight;  // drawn in order; the first is the far wing

    Col back, belly, headCol, wingCol, tailCol, billCol, legCol, neckCol, eyeCol = shade(0x101010, pal::Black);
    std::vector<Mark> marks;

    bool outline = false;  // icon: ring the silhouette in `outlineCol`
    Col outlineCol = shade(0x000000, pal::Black);
    bool iconWater = false;   // icon: a ripple line under a swimmer
    bool iconBranch = false;  // icon: a twig under the feet
    bool iconTrunk = false;   // icon: a trunk beside the bird, on the side it faces
    bool iconReed = false;    // icon: an upright reed stem through the feet
    double iconZoom = 1.0;    // icon: >1 lets long tails or legs run off the edge
    QPointF iconShift;        // icon: offset in pixels after fitting
    double iconRotate = 0;    // icon: degrees, clockwise
    bool iconMirror = false;  // icon: face left
};

struct RenderStyle {
    bool icon = false;  // flat palette colours, no antialiasing
    int avoid = -1;     // icon: palette index the bird must not use (the background)
    uint32_t seed = 1;  // texture noise
};

// Outline of the bird in bird coordinates, for fitting.
QRectF birdBounds(const Bird& b);
// Where the feet rest (or the waterline for swimmers), bird coordinates.
QPointF birdFoot(const Bird& b);
// Paints the bird into img through `toImage` (bird coordinates to pixels).
void paintBird(QImage& img, const Bird& b, const QTransform& toImage, const RenderStyle& s);

// Small deterministic generator for texture and jitter.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
};

QColor mixColour(const QColor& a, const QColor& b, double t);
