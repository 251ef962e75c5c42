#pragma once
#include <QImage>
#include <QString>

#include <vector>

struct Labelled {
    QString label;
    QImage image;
};

// Icons enlarged (nearest neighbour) in a grid, then the photographs at full size.
QImage contactSheet(const std::vector<Labelled>& icons, const std::vector<Labelled>& photos);
