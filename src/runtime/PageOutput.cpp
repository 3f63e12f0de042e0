// SPDX-License-Identifier: MIT
#include "PageOutput.h"

#include <QLibrary>

namespace karvelo::runtime {

// A library Qt has loaded stays loaded when its QLibrary goes; loading it
// again only finds it.
const PageOutputFunctions* LoadPageOutput(const QStringList& paths, QString& error)
{
    QStringList reasons;
    for (const QString& path : paths) {
        QLibrary library(path);
        // QLibrary gives the address as a function of no type, to be cast.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        const auto entry = reinterpret_cast<PageOutputEntryFunction>(library.resolve(PageOutputEntry));
        if (const PageOutputFunctions* functions = entry ? entry() : nullptr)
            return functions;
        reasons << library.errorString();
    }
    error = reasons.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace karvelo::runtime
