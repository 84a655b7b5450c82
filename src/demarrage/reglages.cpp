#include "reglages.h"

#include <QCoreApplication>
#include <QEvent>

#ifdef _WIN32
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>

#include <windows.h>

namespace {

class Reglages : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit Reglages(QCoreApplication& application)
        : QObject(&application)
        , barre_(RegisterWindowMessageW(L"TaskbarCreated")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*resultat*/) override {
        if (type != "windows_generic_MSG") {
            return false;
        }
        const UINT m = static_cast<const MSG*>(message)->message;
        // Broadcast to every top-level window, Qt's hidden ones included: one event for all.
        if ((m == WM_SETTINGCHANGE || (barre_ != 0 && m == barre_)) && !attendu_) {
            attendu_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false; // the windows see the message as well
    }

  protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        attendu_ = false;
        QEvent changement(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &changement);
        return true;
    }

  private:
    const UINT barre_;
    bool attendu_ = false;
};

} // namespace

void suitreglages(QCoreApplication& application) {
    application.installNativeEventFilter(new Reglages(application));
}
#else
void suitreglages(QCoreApplication& /*application*/) {}
#endif
