// What the screenshot programs share: their arguments, a private home for what the windows
// keep, and the picture of the whole virtual screen.
#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Reads SHARE_DIR OUTPUT_DIR, makes SHARE_DIR the working directory and points the data and
// settings folders at a temporary home, so that a run never touches the user's own.
class ScreenshotRun {
public:
    ScreenshotRun(const char* program, int argc, char* argv[]);
    // False, after a usage line on stderr, when the arguments are not the two folders.
    bool valid() const { return m_valid; }
    // A file in the temporary home.
    QString homeFile(const QString& name) const { return m_home.filePath(name); }
    // Where a picture named `file` is written.
    QString outputFile(const QString& file) const { return m_output + QLatin1Char('/') + file; }

private:
    QTemporaryDir m_home;
    QString m_output;
    bool m_valid = false;
};

// Waits for the windows to settle, takes the root window into `path` with ImageMagick's
// import, says so on stdout and returns import's exit code.
int shootScreen(const QString& path);

} // namespace testsupport
