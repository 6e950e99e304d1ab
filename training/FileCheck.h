// SQLite's quick check of every page of a progress file, run on a worker thread from the
// moment the file is opened, so that the window does not wait for it while it reads.
#pragma once

#include <QString>

#include <future>

namespace training {

class FileCheck {
public:
    explicit FileCheck(const QString& filePath);
    // Waits for a check still running (SQLite's check cannot be interrupted).
    ~FileCheck() = default;
    FileCheck(const FileCheck&) = delete;
    FileCheck& operator=(const FileCheck&) = delete;

    // Whether the check found the file damaged; waits for it to end.
    bool damaged() const { return m_result.get(); }

private:
    std::shared_future<bool> m_result;
};

} // namespace training
