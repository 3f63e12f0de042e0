// SPDX-License-Identifier: MIT
// Must not compile: no heading stands over column 8 ("VIIIA" stands over
// 9), and a role no row has, written as a constant, fails the build.

#include "MainLayout.h"

int main()
{
    return static_cast<int>(karvelo::windows::ObjectNameOf(karvelo::windows::role::ColumnHeading(8)).size());
}
