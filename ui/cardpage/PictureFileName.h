#pragma once

#include <QString>

// The name, without extension, of a file that holds a card's picture, made
// from the card's name so that the user recognises it in the folder. It is a
// name of one file in any file system the catalogue may be carried to: no
// folder separators or characters that Windows refuses, no control
// characters, no leading dot (a hidden file), no trailing dot or space, no
// device name such as CON or LPT1 (an underscore goes before it), and a long
// name cut to pictureNameLimit characters. A name that leaves nothing gets
// the neutral name 画像.
QString pictureBaseName(const QString& cardName);

inline constexpr int pictureNameLimit = 60;
