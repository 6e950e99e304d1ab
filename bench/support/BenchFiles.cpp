// Plain reads for the baselines, and what every benchmark does first.
#include "BenchFiles.h"

#include "FileTables.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace benchsupport {

LengthListBytes readLengthLists() {
    LengthListBytes bytes;
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot) {
        QFile file(QString::fromStdString(diskPath(wordlists::lengthListName(slot))));
        if (file.open(QIODevice::ReadOnly))
            bytes[size_t(slot)] = file.readAll();
    }
    return bytes;
}

std::size_t countLines(const LengthListBytes& lists) {
    std::size_t lines = 0;
    for (const QByteArray& list : lists)
        lines += std::size_t(std::count(list.begin(), list.end(), '\n'));
    return lines;
}

PlainBytes readPlain(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    struct stat info {};
    ::fstat(fd, &info);
    PlainBytes bytes;
    bytes.size = static_cast<std::size_t>(info.st_size);
    bytes.data = std::make_unique_for_overwrite<char[]>(bytes.size);
    std::size_t filled = 0;
    while (filled < bytes.size) {
        const ssize_t got = ::read(fd, bytes.data.get() + filled, bytes.size - filled);
        if (got <= 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.size = filled;
    return bytes;
}

std::string diskPath(const QString& tableName) {
    QString path = tableName;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.toStdString();
}

void prepareRun() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot) {
        const std::string path = diskPath(wordlists::lengthListName(slot));
        if (::access(path.c_str(), R_OK) != 0) {
            std::fprintf(stderr,
                         "No dictionary here: %s is missing. Run from the folder "
                         "that holds Dll (bench/run does).\n",
                         path.c_str());
            std::exit(2);
        }
    }
}

void baselineRow(benchmark::State& state, const LengthListBytes& lists) {
    for (auto _ : state)
        benchmark::DoNotOptimize(countLines(lists));
}

} // namespace benchsupport
