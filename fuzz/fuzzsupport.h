#pragma once
// What every fuzz target shares: a Qt application object made once (the database driver and
// the event-driven instrument link need one), a private scratch folder, and a check that stops
// the run on a broken promise of the code under test.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace tork::fuzz {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "tork-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// A folder that lives as long as the fuzzing process.
inline QString scratchFolder()
{
    static const QTemporaryDir dir;
    return dir.path();
}

inline QString scratchFile(const QString& name) { return QDir(scratchFolder()).filePath(name); }

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace tork::fuzz

// A promise of the code under test that the input broke: libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition)                                                              \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)
