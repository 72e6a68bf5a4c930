#include "ui/exports/CellTextLines.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

QStringList cellTextLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                          int maxLines) {
    const QString flat = text.simplified();
    QStringList lines;
    if (flat.isEmpty() || maxLines <= 0)
        return lines;
    QTextLayout layout(flat, font, device);
    // A name without spaces, an article number for one, is broken anywhere
    // rather than left running over the cell's edge.
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString shown = flat.mid(line.textStart(), line.textLength()).trimmed();
        if (lines.size() + 1 == maxLines) {
            // The rest of the text, however long, is cut to fit the last line.
            const QFontMetricsF metrics(font, device);
            lines.append(
                metrics.elidedText(flat.mid(line.textStart()).trimmed(), Qt::ElideRight, width));
            break;
        }
        lines.append(shown);
    }
    layout.endLayout();
    return lines;
}
