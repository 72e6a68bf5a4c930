#pragma once

#include <QString>

#include <cstdio>

// vardel --export-csv [FILE]: the cards of the data file named, or of the
// default data file, to out as UTF-8 CSV without a byte order mark, for
// scripts to read. A file that cannot be read whole gives no CSV at all: a
// Japanese message on err and status 1.
int exportCatalogueAsCsv(const QString& catalogueFile, std::FILE* out, std::FILE* err);
