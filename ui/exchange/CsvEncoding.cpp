#include "CsvEncoding.h"

#include <QStringDecoder>

CsvEncoding detectCsvEncoding(std::string_view bytes) {
    if (bytes.starts_with(utf8ByteOrderMark))
        return CsvEncoding::utf8;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return decoder.hasError() ? CsvEncoding::shiftJis : CsvEncoding::utf8;
}
