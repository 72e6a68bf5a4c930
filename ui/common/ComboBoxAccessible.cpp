/*
 * Gives each combo box that has an accessible name its own accessible interface: the name comes
 * from QAccessibleWidget as for any widget, and the current text is reported only as the value.
 * installComboBoxAccessible registers the factory. The factory returns nullptr for any other
 * object, which leaves that object to Qt's other factories and built-in interfaces.
 */
#include "ui/common/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Like Qt's own combo box accessible, the box has its list as first child,
// readable while the list is closed, and when editable its edit box as second.
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        // Only the value is the current text; the name and every other kind of text come from
        // QAccessibleWidget, which reads the accessible name set on the box.
        if (kind == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The list is always child 0, and the edit box is child 1 only while the box is editable;
    // child() and indexOfChild() keep the same numbering.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == listChild)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == editChild && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return listChild;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return editChild;
        return -1;
    }

    // Only the edit box is found by point, and the test is in screen coordinates; any other point,
    // including one over the open list, gives nullptr.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* edit = box()->isEditable() ? box()->lineEdit() : nullptr;
        if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
            return child(editChild);
        return nullptr;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    static constexpr int listChild = 0;
    static constexpr int editChild = 1;

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* namedComboBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box || box->accessibleName().isEmpty())
        return nullptr;
    return new NamedComboBoxAccessible(box);
}

} // namespace

void installComboBoxAccessible() {
    // The function-local static runs the lambda once, so a second call does not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxFactory);
        return true;
    }();
    (void)installed;
}
