// The built-in pictures: decoding them, and what to tell the user when one
// cannot be decoded.
#pragma once

#include <QImage>
#include <QString>
#include <string_view>

namespace windowing {

// The picture decoded by its own format's decoder, so no other decoder
// loads; a null image when it does not decode.
QImage decode_picture(std::string_view file);

// Whether Qt has a decoder for the picture's format that loads, without
// reading the picture.
bool decoder_available(std::string_view file);

// One line for standard error that names the picture and the likely cause
// of its not decoding.
QString picture_problem(std::string_view file);

// Writes one line to standard error.
void report(const QString& line);

}  // namespace windowing
