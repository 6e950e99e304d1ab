// What the benchmarks share: the dictionary's files read with plain POSIX calls, and
// what every benchmark does first.
#pragma once

#include "FileTables.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <array>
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

// The 21 length lists as they are on disk, read from the working directory.
using LengthListBytes = std::array<QByteArray, wordlists::kLengthSlots>;
LengthListBytes readLengthLists();

// The baseline the searches are held to: one plain pass over every byte of the 21 length
// lists, counting lines.
std::size_t countLines(const LengthListBytes& lists);

// The baseline's own row: that pass, timed alone.
void baselineRow(benchmark::State& state, const LengthListBytes& lists);

// Called first by every benchmark. Stops the program with a message when the working
// directory holds no dictionary, and fixes the allocator's thresholds: left to adapt, glibc
// may serve one side of a figure from memory already mapped and the other from fresh
// pages, which changes a ratio by twice or more. Fixed, big blocks always come fresh from
// the system, as at the program's start.
void prepareRun();

} // namespace benchsupport
