#pragma once

#include "core/CardList.h"
#include "ui/exchange/CsvEncoding.h"
#include "ui/exchange/CsvInput.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Writes the cards as CSV in place of the file, which keeps its old content
// until the new one is complete; the reason it could not, else nothing.
// Stopped by goOn (see writeCardsAsCsv), it leaves the file as it was.
std::optional<QString>
saveCardsAsCsv(const QString& path, const CardList& cards, CsvEncoding encoding,
               const std::function<bool(std::size_t done, std::size_t all)>& goOn = {});

// A regular file's bytes in chunks, up to the length it had when opened.
class CsvFileInput : public CsvInput {
public:
    explicit CsvFileInput(const QString& path);

    // Why the file could not be opened or read to its end; nothing while
    // all is well.
    const std::optional<QString>& error() const { return error_; }

    std::size_t size() const override { return size_; }
    std::string_view next() override;
    void rewind() override;

private:
    QFile file_;
    QByteArray chunk_;
    std::size_t size_ = 0;
    std::size_t handedOver_ = 0;
    std::optional<QString> error_;
};
