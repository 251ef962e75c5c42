#pragma once
#include <QByteArray>
#include <QImage>

#include <vector>

enum class Scene {
    Forest,
    SkyBranch,
    Berries,
    Blossom,
    Camellia,
    Conifer,
    Trunk,
    Reeds,
    Lake,
    Shallows,
    Field,
    ForestFloor,
    Stream,
    Post,
    SkyOverWater,
    Sea
};
enum class Variant { Plain, Flying, Mirrored, Pair, Feeding, WithFish };

struct PhotoSpec {
    int panel;  // photoNN.jpg
    int icon;   // the bird it shows
    int width, height;
    int targetBytes;  // preferred file size
    Scene scene;
    Variant variant;
    bool mirror;    // bird faces left
    double size;    // bird height as a fraction of the picture height
    double fx, fy;  // where the feet (or the centre of a flying bird) go, as fractions
};

const std::vector<PhotoSpec>& photoSpecs();

QImage renderPhoto(const PhotoSpec& spec);

// Baseline JPEG at `quality`, 300 dpi.
QByteArray jpegBytes(const QImage& img, int quality);
// The quality whose file lands nearest the target size within the allowed range.
QByteArray jpegNear(const QImage& img, int targetBytes, int minBytes, int maxBytes, int* chosenQuality = nullptr);
