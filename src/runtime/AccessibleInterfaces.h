// SPDX-License-Identifier: MIT
#pragma once

// The accessibility interfaces of the runtime's windows and controls (see
// Accessibility.h). Private to the runtime.

namespace karvelo::runtime::detail {

// Installs the interface factory with Qt; the runtime calls it once for
// each FormRuntime, and installing it again changes nothing.
void InstallAccessibility();

} // namespace karvelo::runtime::detail
