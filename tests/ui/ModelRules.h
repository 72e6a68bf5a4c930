#pragma once

#include <QtGlobal>

class QAbstractItemModel;

// While it lives, a model tester's report of a broken rule fails the running
// test. One at a time.
class BrokenModelRulesFail {
public:
    BrokenModelRulesFail();
    ~BrokenModelRulesFail();
    BrokenModelRulesFail(const BrokenModelRulesFail&) = delete;
    BrokenModelRulesFail& operator=(const BrokenModelRulesFail&) = delete;

private:
    QtMessageHandler before_;
};

// Puts a tester on the model that checks it after every change it announces,
// for as long as the model lives.
void testModel(QAbstractItemModel* model);
