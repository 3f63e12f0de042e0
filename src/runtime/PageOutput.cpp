// SPDX-License-Identifier: MIT
#include "PageOutput.h"

#include <QLibrary>

namespace karvelo::runtime {

const PageOutputFunctions* LoadPageOutput(const QStringList& paths, QString& error)
{
    static const PageOutputFunctions* loaded = nullptr;
    if (loaded)
        return loaded;
    QStringList reasons;
    for (const QString& path : paths) {
        // Kept loaded for the rest of the run.
        auto* library = new QLibrary(path);
        const auto entry = reinterpret_cast<PageOutputEntryFunction>(library->resolve(PageOutputEntry));
        if (entry && (loaded = entry()) != nullptr)
            return loaded;
        reasons << library->errorString();
        delete library;
    }
    error = reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace karvelo::runtime
