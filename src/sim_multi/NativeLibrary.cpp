#include "sim_multi/NativeLibrary.h"

#include "platform/Log.h"

NativeLibrary::NativeLibrary(QString name) : name(std::move(name)) {}

void* NativeLibrary::Resolve(const char* symbol) {
    ++lookups;
    if (!library.isLoaded()) {
        library.setFileName(name);
        if (!library.load()) {
            const QString error = library.errorString();
            qCWarning(logModel).noquote() << "Could not load native library" << name << ":" << error;
            throw NativeLibraryError(
                QStringLiteral("Native library %1 could not be loaded: %2").arg(name, error).toStdString());
        }
    }
    void* address = reinterpret_cast<void*>(library.resolve(symbol));
    if (address == nullptr) {
        throw NativeLibraryError(
            QStringLiteral("Native library %1 has no entry %2").arg(name, QString::fromLatin1(symbol)).toStdString());
    }
    return address;
}
