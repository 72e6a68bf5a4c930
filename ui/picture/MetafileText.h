#pragma once

#include <QByteArray>
#include <QString>

// The text of a metafile's text record, whose bytes are in the code page the
// font's character set names. Shift-JIS fonts, and the default character set
// of the Japanese Windows that made our pictures, read as CP932; any other
// set as Latin-1.
QString metafileText(const QByteArray& bytes, unsigned charset);

bool readsAsCp932(unsigned charset);

// Whether the byte starts a two-byte CP932 character.
bool isCp932LeadByte(char byte);
