#pragma once

#include <array>
#include <string_view>

#include "anisotropy/matrix.h"

/// The catalogue of anisotropy factors, numbered from 1.
namespace korvane {

inline constexpr int kFactorCount = 38;

/// The numbers of the factors that programs use by name.
inline constexpr int kFactorCorrectedDegree = 2;  ///< P'
inline constexpr int kFactorDegree = 4;           ///< P
inline constexpr int kFactorLineation = 9;        ///< L
inline constexpr int kFactorFoliation = 13;       ///< F
inline constexpr int kFactorQ = 24;
inline constexpr int kFactorT = 31;
inline constexpr int kFactorU = 32;

/// The two marker values must enter no sum, range or plot.
/// This one: the formula has no value (a division by zero, say), or the number is not in the list.
inline constexpr float kFactorFailed = 1e9F;
/// This one: the principal values differ in sign or one is zero, where only U has a meaning.
inline constexpr float kFactorNotComputable = 5e-35F;

constexpr bool IsMarker(float factor) {
  return factor == kFactorFailed || factor == kFactorNotComputable;
}

/// What the symbols of the formulas stand for.
inline constexpr std::array<std::string_view, 5> kFactorLegend = {
    "k=(k1+k2+k3)/3", "n1=ln(k1)", "n2=ln(k2)", "n3=ln(k3)", "n=(n1+n2+n3)/3"};

/// The formula as the user sees it; empty for a number that is not in the catalogue.
std::string_view FactorFormula(int number);

/// A factor of the principal values K1 >= K2 >= K3, or a marker. When all three are negative,
/// ratios are taken of their magnitudes, so P is still at least 1.
float ComputeAnisotropyFactor(int number, const Vector3& principal_values);

}  // namespace korvane
