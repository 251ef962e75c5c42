#pragma once
#include "model.h"

#include <QByteArray>
#include <QImage>

// 32 x 32 picture in palette colours (Format_RGB32) of one bird on its background.
QImage renderIcon(const Bird& b, int backgroundIndex);
// A camera seen from the front, on black.
QImage renderCamera();
// Single-image 4-bit .ico file with an all-opaque mask; img must hold palette colours only.
QByteArray icoBytes(const QImage& img);
// Palette index of every pixel (row-major), or throws if a pixel is not a palette colour.
std::vector<int> paletteIndices(const QImage& img);
