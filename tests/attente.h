#pragma once

// Qt Test's waiting checks (QTRY_VERIFY, QTRY_COMPARE and the rest), as tests write them.
// Qt 6.8 reads their time-out as a std::chrono::milliseconds and stores its count, a long, in
// two ints; the expansion lands in the test's own code, where -Wconversion reports it at every
// use. The same expansion with the two conversions written out, the loop and its failure
// message still Qt's. Put before every source of a target that links Qt6::Test, by the
// target's own compile options (halvoran_qtest in cmake/halvoran.cmake).
//   timeoutAsGiven  milliseconds, as a number or a std::chrono duration

#include <QtTest/qtestcase.h>

#include <chrono>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeoutAsGiven)                                                            \
    const auto qt_test_timeoutAsMs = [&] {                                                         \
        using namespace std::chrono_literals;                                                      \
        return std::chrono::milliseconds{timeoutAsGiven};                                          \
    }();                                                                                           \
    const int qt_test_step = static_cast<int>(                                                     \
        qt_test_timeoutAsMs.count() < 350 ? qt_test_timeoutAsMs.count() / 7 + 1 : 50);             \
    const int qt_test_timeoutValue = static_cast<int>(qt_test_timeoutAsMs.count());                \
    {QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step)} QTRY_TIMEOUT_DEBUG_IMPL(            \
        expr, qt_test_timeoutValue, qt_test_step)
#endif
