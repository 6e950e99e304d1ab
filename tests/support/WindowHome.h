// What the suites of the added windows share: a temporary home for the progress and
// settings the windows keep, error reports that fail the test, and showing a window active.
#pragma once

#include <QTemporaryDir>

class QWidget;

namespace testsupport {

// Points the user's data and settings folders into `home`. Called before anything reads a
// setting: QSettings keeps the folders it first finds.
void useHome(const QTemporaryDir& home);
// Removes the settings file kept under `home`, so that each test starts from the defaults.
void forgetSettings(const QTemporaryDir& home);
// Any error report the windows show fails the running test.
void failOnReports();
// Shows `window` and waits until it is the active one; stops the suite if it never is.
void showActive(QWidget& window);

} // namespace testsupport
