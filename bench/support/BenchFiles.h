// What the baselines share: the dictionary's files read with plain POSIX calls, and a
// check that the benchmarks run beside a dictionary.
#pragma once

#include <QString>

#include <cstddef>
#include <memory>
#include <string>

namespace benchsupport {

// The bytes of one file, read with open/fstat/read into a buffer of its size.
struct PlainBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};
PlainBytes readPlain(const std::string& path);

// Path on disk of a table name such as "Dll\\rodi.dat", relative to the working directory.
std::string diskPath(const QString& tableName);

// Stops the program with a message when the working directory holds no dictionary.
void requireDictionary();

} // namespace benchsupport
