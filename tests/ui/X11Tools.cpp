/*
 * Reads what the X server and window manager hold about a window by running the xprop and xwininfo
 * tools and parsing their text output. toolOutput runs a tool and returns its standard output. The
 * anonymous helpers pick labelled decimal fields and hexadecimal window ids out of that text, and
 * the public functions combine them into rectangles, property values and a window manager check.
 */
#include "tests/ui/X11Tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// The multiline ^ ties the label to the start of a line; for "  Width: 640" this gives 640, and a
// missing label gives 0 because toInt of an empty capture is 0.
int xwininfoField(const QString& info, const QString& label) {
    const QRegularExpression line("^\\s*" + QRegularExpression::escape(label) + ":\\s*(-?\\d+)",
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).toInt();
}

QRect rectangleOf(const QString& xwininfo) {
    return {xwininfoField(xwininfo, "Absolute upper-left X"),
            xwininfoField(xwininfo, "Absolute upper-left Y"), xwininfoField(xwininfo, "Width"),
            xwininfoField(xwininfo, "Height")};
}

QString treeField(const QString& tree, const QString& label) {
    const QRegularExpression line(QRegularExpression::escape(label) + ":\\s*(0x[0-9a-f]+)");
    // Returns the first hexadecimal id after the label, or an empty string when it is absent.
    return line.match(tree).captured(1);
}
} // namespace

QString toolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A timeout is recorded as a test failure, but whatever output arrived is still returned.
    if (!process.waitForFinished(5000))
        ADD_FAILURE() << program.toStdString() << " did not finish";
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString propertyOf(WId window, const QString& property) {
    return toolOutput("xprop", {"-id", QString::number(window), property});
}

// A window manager names a window of its own on the root window, and that
// window names itself in turn for as long as the window manager runs.
bool windowManagerRunning() {
    const QString property = "_NET_SUPPORTING_WM_CHECK";
    const QString root = toolOutput("xprop", {"-root", property});
    const QRegularExpression id("window id # (0x[0-9a-f]+)");
    const QString named = id.match(root).captured(1);
    // The check only holds when the root names a window and that window names itself under the
    // same property.
    return !named.isEmpty() &&
           id.match(toolOutput("xprop", {"-id", named, property})).captured(1) == named;
}

std::vector<unsigned> numbersOf(const QString& xpropLine) {
    std::vector<unsigned> numbers;
    const qsizetype equals = xpropLine.indexOf('=');
    // No "=" means xprop reported the property as unset, so the list stays empty.
    if (equals < 0)
        return numbers;
    for (const QString& item : xpropLine.mid(equals + 1).split(',')) {
        bool ok = false;
        // Base 0 accepts both decimal and 0x-prefixed values; parts that are not numbers are
        // skipped.
        const unsigned number = item.trimmed().toUInt(&ok, 0);
        if (ok)
            numbers.push_back(number);
    }
    return numbers;
}

QRect outerFrameOnServer(WId window) {
    QRect outer = rectangleOf(toolOutput("xwininfo", {"-id", QString::number(window)}));
    const std::vector<unsigned> extents = numbersOf(propertyOf(window, "_NET_FRAME_EXTENTS"));
    if (extents.size() == 4) // left, right, top, bottom
        outer.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    return outer;
}

QRect topLevelOnServer(WId window) {
    QString id = QString::number(window);
    // Climbs the parent chain, at most eight steps, until the parent is the root window or none is
    // reported; the last window reached is measured.
    for (int level = 0; level < 8; ++level) {
        const QString tree = toolOutput("xwininfo", {"-tree", "-id", id});
        const QString parent = treeField(tree, "Parent window id");
        if (parent.isEmpty() || parent == treeField(tree, "Root window id"))
            break;
        id = parent;
    }
    return rectangleOf(toolOutput("xwininfo", {"-id", id}));
}
