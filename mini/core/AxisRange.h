#pragma once
// What an axis of a QueltEFI8 table can hold: the page carries every axis value as a plain
// unsigned word, so a value outside it could never reach the ECU as shown.
namespace mini {
inline constexpr int kAxisMin = 0;
inline constexpr int kAxisMax = 65535;
}  // namespace mini
