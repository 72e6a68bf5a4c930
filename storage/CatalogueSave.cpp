/*
 * Turns a catalogue into its file bytes through a ByteWriter whose sink decides where they go: a
 * string, a running digest or a file being written. writeCatalogue puts out the header, both
 * tables, the user name, markers and card count, then each card either as the records it was read
 * with or field by field. saveCatalogue writes the whole content to a PendingFile, swaps it in for
 * the target, then shifts backups and clears leftovers; saveRecoveryFile only writes and swaps.
 */
#include "storage/CatalogueSave.h"

#include "core/CardFields.h"
#include "storage/Backups.h"
#include "storage/CardRecords.h"
#include "storage/PendingFile.h"
#include "storage/Records.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace {
constexpr std::int32_t writtenVersion = 10;
// Written three times after the markers; the loader reads these three numbers and ignores them.
constexpr std::int32_t fixedNumber = 10;
constexpr std::size_t cardsBetweenReports = 4096;

// ヴァルデル, バージョン０．１, よろしくね
constexpr std::array<std::string_view, 3> markers = {
    "\x83\x94\x83\x40\x83\x8b\x83\x66\x83\x8b",
    "\x83\x6f\x81\x5b\x83\x57\x83\x87\x83\x93\x82\x4f\x81\x44\x82\x50",
    "\x82\xe6\x82\xeb\x82\xb5\x82\xad\x82\xcb"};

} // namespace

void writeCatalogue(ByteWriter& out, const Catalogue& catalogue, const CardsWritten& written) {
    out.int32(writtenVersion);
    out.float64(catalogue.fileDate);
    out.byte(catalogue.fileFlag);
    writeGrid(out, catalogue.mainTable);
    writeGrid(out, catalogue.expTable);
    writeText(out, catalogue.userName);
    for (std::string_view marker : markers)
        writeText(out, marker);
    for (int number = 0; number < 3; ++number)
        out.int32(fixedNumber);
    // The loader treats a negative count as damage and a count of zero as one blank card.
    out.int32(catalogue.cardList.count());
    std::size_t cards = 0;
    for (const auto& card : catalogue.cardList) {
        // cards is counted only when a callback is given, and it is told at every 4096th card:
        // 4096, 8192 and so on.
        if (written && ++cards % cardsBetweenReports == 0)
            written(cards);
        // A card whose texts are still those it was read with goes out as one copy of its records.
        if (const std::string_view records = recordsAsRead(*card); !records.empty()) {
            out.bytes(records);
            continue;
        }
        for (const CardField* field : fieldsInFileOrder) {
            const std::string_view text = (*card).*field->member;
            if (field->isLongText)
                writeLongText(out, text);
            else
                writeText(out, text);
        }
    }
}

std::string catalogueBytes(const Catalogue& catalogue) {
    std::string bytes;
    ByteWriter out([&bytes](std::string_view part) { bytes += part; });
    writeCatalogue(out, catalogue);
    // The last partly filled buffer reaches the sink only on flush.
    out.flush();
    return bytes;
}

std::uint64_t catalogueDigest(const Catalogue& catalogue) {
    std::uint64_t digest = 0;
    ByteWriter out([&digest](std::string_view part) {
        const std::uint64_t partDigest = std::hash<std::string_view>{}(part);
        // Each piece's hash is folded in with its length, so the result depends on the pieces'
        // content and order.
        digest = (digest ^ partDigest) * 0x100000001b3u + part.size();
    });
    writeCatalogue(out, catalogue);
    out.flush();
    return digest;
}

namespace {
void writeWhole(PendingFile& file, const Catalogue& catalogue, const CardsWritten& written = {}) {
    ByteWriter out([&file](std::string_view part) { file.append(part); });
    writeCatalogue(out, catalogue, written);
    // Flushing comes before finish so every byte is in the file before it is finished.
    out.flush();
    file.finish();
}
} // namespace

SaveReport saveCatalogue(const std::string& path, const Catalogue& catalogue,
                         const CardsWritten& written) {
    PendingFile file(path);
    releaseOldestGenerationFromMemory(file.target());
    writeWhole(file, catalogue, written);
    // The previous content is taken while the target still holds it; after replaceTarget the name
    // holds the new content.
    std::optional<LockedTemporary> previous = keepPreviousContent(file.target());
    file.replaceTarget();
    SaveReport report;
    // A non-empty path means the previous content was kept apart from the backups and must be
    // reported.
    if (std::string kept = rotateBackups(file.target(), std::move(previous)); !kept.empty())
        report.keptCopies.push_back(std::move(kept));
    removeLeftoverTemporaries(file.target());
    for (std::string& kept : keepLeftoverPreviousContent(file.target()))
        report.keptCopies.push_back(std::move(kept));
    return report;
}

void saveRecoveryFile(const std::string& path, const Catalogue& catalogue) {
    PendingFile file(path);
    // No progress callback is given and no backups shift.
    writeWhole(file, catalogue);
    file.replaceTarget();
}
