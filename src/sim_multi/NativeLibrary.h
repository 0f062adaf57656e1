#pragma once
#include <QLibrary>
#include <QString>
#include <stdexcept>
#include <string>

/// A simulation library that the model cannot run without but the editor never loads: a missing library or entry
/// is an error thrown to the caller of the entry, not a failure at start-up.
class NativeLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A native library opened by its plain name on the first lookup, with its symbols kept local to it.
class NativeLibrary {
public:
    explicit NativeLibrary(QString name);
    NativeLibrary(const NativeLibrary&) = delete;
    NativeLibrary& operator=(const NativeLibrary&) = delete;

    /// The address of the exported function `symbol`; throws NativeLibraryError when the library or symbol is missing.
    void* Resolve(const char* symbol);
    const QString& Name() const { return name; }
    /// How many times a symbol was looked up, so that callers can tell the entry caches work.
    int Lookups() const { return lookups; }

private:
    QString name;
    QLibrary library;
    int lookups = 0;
};
