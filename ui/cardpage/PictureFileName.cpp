/*
 * The card name becomes a file name in three passes: each unfit character turns into an
 * underscore, dots and spaces go from both ends before and after the length cut, and a device name
 * gets an underscore in front.
 */
#include "ui/cardpage/PictureFileName.h"

#include <QRegularExpression>

namespace {

bool unfitForFileName(QChar c) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
           c == QChar::ReplacementCharacter || c.isSurrogate() || refused.contains(c);
}

// Windows opens the device, not a file, for these names, whatever follows
// the first dot.
bool namesDevice(const QString& name) {
    static const QRegularExpression device(
        QStringLiteral("^(con|prn|aux|nul|com[0-9¹²³]|lpt[0-9¹²³])$"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name.section(QLatin1Char('.'), 0, 0).trimmed()).hasMatch();
}

// Repeats because removing one kind can expose the other: ". a ." trims to ". a .", loses its dots
// to " a ", then trims to "a".
QString withoutDotsAndSpacesAround(QString name) {
    for (;;) {
        const QString trimmed = name.trimmed();
        qsizetype from = 0;
        while (from < trimmed.size() && trimmed[from] == QLatin1Char('.'))
            ++from;
        qsizetype to = trimmed.size();
        while (to > from && trimmed[to - 1] == QLatin1Char('.'))
            --to;
        const QString shorter = trimmed.mid(from, to - from);
        if (shorter == name)
            return name;
        name = shorter;
    }
}

} // namespace

QString pictureBaseName(const QString& cardName) {
    QString name = cardName;
    for (QChar& c : name)
        if (unfitForFileName(c))
            c = QLatin1Char('_');
    // Stripping before the cut keeps leading dots from using up the limit; stripping again removes
    // a dot or space the cut leaves at the end.
    name = withoutDotsAndSpacesAround(withoutDotsAndSpacesAround(name).left(pictureNameLimit));
    if (name.isEmpty())
        return QStringLiteral("画像");
    if (namesDevice(name))
        name.prepend(QLatin1Char('_'));
    return name;
}
