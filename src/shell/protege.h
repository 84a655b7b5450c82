#pragma once

// The boundary between Qt and the program's handlers. Qt does not support exceptions
// unwinding through its own frames, so every handler runs through protege: a Fault (or any
// other exception) that escapes the handler is shown in the error box right here, and the
// event loop goes on with the next event.

#include <QObject>

#include <utility>

// Puts the program's floating-point settings back in force (reglageflottant), then shows the
// exception being handled in the error box and returns when the user has dismissed it; call it
// only inside a catch block. A Fault shows its own message (montrefaute); any other
// std::exception, std::bad_alloc included, shows what() by the same rule and in the same box;
// anything else shows a French message of the program's own.
void protegeexception() noexcept;

// Runs `handler`; a Fault or other exception escaping it goes to the error box.
template <class Handler>
void protege(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        protegeexception();
    }
}

// QObject::connect through protege: `handler` is called with the signal's arguments.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection relie(const Sender* sender, Signal signal, const QObject* context,
                              Handler handler) {
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        protege([&] { handler(std::forward<decltype(args)>(args)...); });
    });
}
