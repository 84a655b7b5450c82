#pragma once

// Reading a real box while it is on screen: the box is application-modal, so the test polls for
// it from a timer, reads it, then dismisses it with a real click on OK.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>

// Runs `action`, which opens a box and returns once it is dismissed; `lis` reads the box while
// it is up. A box without an OK button fails the test, and is rejected so that nothing hangs.
template <typename Action, typename Lecture>
void surboite(Action action, Lecture lis) {
    QTimer minuterie;
    minuterie.setInterval(10);
    QObject::connect(&minuterie, &QTimer::timeout, &minuterie, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        minuterie.stop();
        lis(*box);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QTest::qFail("the box has no OK button", __FILE__, __LINE__);
            box->reject();
        }
    });
    minuterie.start();
    action();
}
