#pragma once

#include <QByteArray>

#include <string>
#include <string_view>

// What must hold for any picture file given to the picture loader's decoders:
// the fuzz target checks every input it makes, the regression test the inputs
// kept. An input is one byte choosing the decoder and the display size, then
// the file.

// Newer decoders come last, so that a kept input keeps its decoder.
enum class PictureDecoder : unsigned char { jpeg, bitmap, icon, emf, wmf, png, webp, heif, count };

std::string pictureFuzzInput(PictureDecoder decoder, bool scaled, const QByteArray& file);

// Each decoder answers either an image within the memory limit or its own
// message, never both and never neither. Gives an empty text when that holds,
// else what failed.
std::string pictureDecoderFault(std::string_view input);
