/*
 * Gives every combo box that carries an accessible name an accessibility interface. It reports the
 * current text as its value and offers the show-menu action, which opens the popup.
 * installComboBoxAccessible registers the factory once per process; unnamed boxes are left to Qt's
 * default interface.
 */
#include "ComboBoxAccessible.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        // The cast holds because the factory builds this class only for a QComboBox.
        const auto* box = static_cast<const QComboBox*>(widget());
        if (kind == QAccessible::Value)
            return box->currentText();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* namedComboBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    // Returning nullptr lets Qt fall back to its other factories.
    if (!box || box->accessibleName().isEmpty())
        return nullptr;
    return new NamedComboBoxAccessible(box);
}

} // namespace

void installComboBoxAccessible() {
    // The static initialiser runs the install on the first call only, so repeated calls add no
    // second factory.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxFactory);
        return true;
    }();
    (void)installed;
}
