// SPDX-License-Identifier: MIT
#pragma once

// The columns of the table of every element, in the order it shows them.

#include <array>
#include <cstddef>

namespace karvelo::display {

enum class TableColumn {
    Number,
    Symbol,
    Name,
    AtomicWeight,
    MeltingPointKelvin,
    BoilingPointKelvin,
    MeltingPointCelsius,
    BoilingPointCelsius,
    Density,
    Valence,
    Configuration,
    State, // at the temperature the table is given
};
inline constexpr std::size_t TableColumnCount = 12;
inline constexpr std::array<TableColumn, TableColumnCount> AllTableColumns{
    TableColumn::Number,
    TableColumn::Symbol,
    TableColumn::Name,
    TableColumn::AtomicWeight,
    TableColumn::MeltingPointKelvin,
    TableColumn::BoilingPointKelvin,
    TableColumn::MeltingPointCelsius,
    TableColumn::BoilingPointCelsius,
    TableColumn::Density,
    TableColumn::Valence,
    TableColumn::Configuration,
    TableColumn::State,
};

} // namespace karvelo::display
