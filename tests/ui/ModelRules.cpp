/*
 * While a BrokenModelRulesFail lives, its handler turns non-debug messages of the qt.modeltest
 * category into test failures and passes every message on to the handler installed before.
 */
#include "tests/ui/ModelRules.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

// Held globally because a plain handler function has no object to read it from.
QtMessageHandler passOn = nullptr;

// A model tester reports a broken rule as a warning of its own category.
void failOnBrokenRule(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && qstrcmp(context.category, "qt.modeltest") == 0)
        ADD_FAILURE() << "a model broke a rule: " << message.toStdString();
    if (passOn)
        passOn(type, context, message);
}

} // namespace

BrokenModelRulesFail::BrokenModelRulesFail() : before_(qInstallMessageHandler(failOnBrokenRule)) {
    passOn = before_;
}

BrokenModelRulesFail::~BrokenModelRulesFail() {
    qInstallMessageHandler(before_);
    passOn = nullptr;
}

void testModel(QAbstractItemModel* model) {
    // Parented to the model, the tester dies with it; Warning mode sends broken rules to the
    // handler above.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning,
                                 model);
}
