/*
 * Holds the catalogue of anisotropy factors and evaluates one of them for three principal values.
 * A factor number picks a table entry, which has the text to show and a function of Terms, where
 * the mean and the logarithms are ready for use. Before the formula runs, the signs of the values
 * decide whether it applies and in which order it gets them; afterwards the result is checked for
 * its range. The values must come in descending order, as the sign tests look only at the first
 * and the last.
 */
#include "anisotropy/factors.h"

#include <cmath>

#include "text/numbers.h"

namespace korvane {
namespace {

double Square(double x) {
  return x * x;
}

/// What the formulas are written in.
struct Terms {
  // The logarithms are taken only when the smallest value is positive and are 0 otherwise, so that
  // log does not meet zero or a negative number.
  explicit Terms(const Vector3& values)
      : k1(values[0]),
        k2(values[1]),
        k3(values[2]),
        k((k1 + k2 + k3) / 3),
        n1(k3 > 0 ? std::log(k1) : 0),
        n2(k3 > 0 ? std::log(k2) : 0),
        n3(k3 > 0 ? std::log(k3) : 0),
        n((n1 + n2 + n3) / 3) {}

  double Spread() const { return Square(k1 - k) + Square(k2 - k) + Square(k3 - k); }

  /// ln P'. It has no value for an isotropic tensor, where the root's argument is negative.
  double LogDegree() const {
    // For logarithms 0.01, 0.005 and 0 the squares sum to 5E-5 and the result is 0.01; the tiny
    // subtraction matters only when the three are all but equal.
    return std::sqrt(2 * (Square(n1 - n) + Square(n2 - n) + Square(n3 - n) - 1e-20));
  }

  // The members are initialised in this order, which must stay: k needs k1 to k3, and n needs n1
  // to n3.
  double k1, k2, k3, k, n1, n2, n3, n;
};

// Tells which values a formula gets when all three are negative: their magnitudes, or the values
// as they are.
enum class Basis { Magnitudes, Signed };

struct CatalogueEntry {
  std::string_view text;
  Basis basis;
  double (*formula)(Terms);
};

using enum Basis;

// The place in the table, counted from 1, is the factor number that selection files store. A new
// entry belongs at the end, or saved numbers would change their meaning. With fewer entries than
// kFactorCount this would still compile, but leave null formulas.
constexpr std::array<CatalogueEntry, kFactorCount> kFactorCatalogue = {{
    {"(15/2)[(k1-k)^2+(k2-k)^2+(k3-k)^2]/(3*k)^2", Magnitudes,
     [](Terms t) { return 7.5 * t.Spread() / Square(3 * t.k); }},
    {"exp{sqr[2((n1-n)^2+(n2-n)^2+(n3-n)^2)]}", Magnitudes,
     [](Terms t) { return std::exp(t.LogDegree()); }},
    {"sqr{2[(n1-n)^2+(n2-n)^2+(n3-n)^2]}", Magnitudes, [](Terms t) { return t.LogDegree(); }},
    {"k1/k3", Magnitudes, [](Terms t) { return t.k1 / t.k3; }},
    {"ln(k1/k3)", Magnitudes, [](Terms t) { return std::log(t.k1 / t.k3); }},
    {"100(k1-k3)/k1", Magnitudes, [](Terms t) { return 100 * (t.k1 - t.k3) / t.k1; }},
    {"(k1-k3)/k2", Magnitudes, [](Terms t) { return (t.k1 - t.k3) / t.k2; }},
    {"(k1-k3)/k", Magnitudes, [](Terms t) { return (t.k1 - t.k3) / t.k; }},
    {"k1/k2", Magnitudes, [](Terms t) { return t.k1 / t.k2; }},
    {"ln(k1/k2)", Magnitudes, [](Terms t) { return std::log(t.k1 / t.k2); }},
    {"(k1-k2)/k", Magnitudes, [](Terms t) { return (t.k1 - t.k2) / t.k; }},
    {"2k1/(k2+k3)", Magnitudes, [](Terms t) { return 2 * t.k1 / (t.k2 + t.k3); }},
    {"k2/k3", Magnitudes, [](Terms t) { return t.k2 / t.k3; }},
    {"ln(k2/k3)", Magnitudes, [](Terms t) { return std::log(t.k2 / t.k3); }},
    {"(k1+k2)/(2k3)", Magnitudes, [](Terms t) { return (t.k1 + t.k2) / (2 * t.k3); }},
    {"(k1+k3)/(2k2)", Magnitudes, [](Terms t) { return (t.k1 + t.k3) / (2 * t.k2); }},
    {"2k2/(k1+k3)", Magnitudes, [](Terms t) { return 2 * t.k2 / (t.k1 + t.k3); }},
    {"1-k3/k2", Magnitudes, [](Terms t) { return 1 - t.k3 / t.k2; }},
    {"(2k1-k2-k3)/(k1-k3)", Signed,
     [](Terms t) { return (2 * t.k1 - t.k2 - t.k3) / (t.k1 - t.k3); }},
    {"[(k1+k2)/2-k3]/k", Magnitudes, [](Terms t) { return ((t.k1 + t.k2) / 2 - t.k3) / t.k; }},
    {"(k2-k3)/k", Magnitudes, [](Terms t) { return (t.k2 - t.k3) / t.k; }},
    {"k1/sqr(k2*k3)", Magnitudes, [](Terms t) { return t.k1 / std::sqrt(t.k2 * t.k3); }},
    {"(k1*k3)/(k2^2)", Magnitudes, [](Terms t) { return t.k1 * t.k3 / Square(t.k2); }},
    {"(k1-k2)/[(k1+k2)/2-k3]", Signed,
     [](Terms t) { return (t.k1 - t.k2) / ((t.k1 + t.k2) / 2 - t.k3); }},
    {"(k1-k2)/(k2-k3)", Signed, [](Terms t) { return (t.k1 - t.k2) / (t.k2 - t.k3); }},
    {"(k2-k3)/(k1-k2)", Signed, [](Terms t) { return (t.k2 - t.k3) / (t.k1 - t.k2); }},
    {"1/sin{sqr[(k2-k3)/(k1-k3)]}", Signed,
     [](Terms t) { return 1 / std::sin(std::sqrt((t.k2 - t.k3) / (t.k1 - t.k3))); }},
    {"(k2^2)/(k1*k3)", Magnitudes, [](Terms t) { return Square(t.k2) / (t.k1 * t.k3); }},
    {"k2(k1-k2)/[k1(k2-k3)]", Magnitudes,
     [](Terms t) { return t.k2 * (t.k1 - t.k2) / (t.k1 * (t.k2 - t.k3)); }},
    {"(k2/k3-1)/(k1/k2-1)", Signed, [](Terms t) { return (t.k2 / t.k3 - 1) / (t.k1 / t.k2 - 1); }},
    {"(2n2-n1-n3)/(n1-n3)", Magnitudes,
     [](Terms t) { return (2 * t.n2 - t.n1 - t.n3) / (t.n1 - t.n3); }},
    {"(2k2-k1-k3)/(k1-k3)", Signed,
     [](Terms t) { return (2 * t.k2 - t.k1 - t.k3) / (t.k1 - t.k3); }},
    {"(k1+k2-2k3)/(k1-k2)", Signed,
     [](Terms t) { return (t.k1 + t.k2 - 2 * t.k3) / (t.k1 - t.k2); }},
    {"sqr{[(k1-k)^2+(k2-k)^2+(k3-k)^2]/3}/k", Signed,
     [](Terms t) { return std::sqrt(t.Spread() / 3) / t.k; }},
    {"(k1*k2*k3)^(1/3)", Magnitudes, [](Terms t) { return std::cbrt(t.k1 * t.k2 * t.k3); }},
    {"k3(k1-k2)/[k1(k2-k3)]", Magnitudes,
     [](Terms t) { return t.k3 * (t.k1 - t.k2) / (t.k1 * (t.k2 - t.k3)); }},
    {"k3(k1-k2)/(k2^2-k1*k3)", Magnitudes,
     [](Terms t) { return t.k3 * (t.k1 - t.k2) / (Square(t.k2) - t.k1 * t.k3); }},
    {"(k1-k2)(2k1-k2-k3)/[(k2-k3)(k1+k2-2k3)]", Signed,
     [](Terms t) {
       // For 1.04, 1.01 and 0.95 this is 0.03 * 0.12 / (0.15 * 0.06) = 0.4.
       return (t.k1 - t.k2) * (2 * t.k1 - t.k2 - t.k3) / ((t.k1 + t.k2 - 2 * t.k3) * (t.k2 - t.k3));
     }},
}};

bool IsInCatalogue(int number) {
  return number >= 1 && number <= kFactorCount;
}

}  // namespace

std::string_view FactorFormula(int number) {
  return IsInCatalogue(number) ? kFactorCatalogue[number - 1].text : "";
}

float ComputeAnisotropyFactor(int number, const Vector3& principal_values) {
  if (!IsInCatalogue(number)) return kFactorFailed;
  const auto [k1, k2, k3] = principal_values;
  // Past this line the values are all positive or all negative, except for kFactorU, which also
  // takes mixed signs. For the other factors 1, 0.5, -0.2 stops here.
  if (k3 <= 0 && k1 >= 0 && number != kFactorU) return kFactorNotComputable;

  const CatalogueEntry& entry = kFactorCatalogue[number - 1];
  // The values -1, -2, -4 become 4, 2, 1, in descending order again, so that k1/k3 gives 4 and not
  // 0.25.
  const bool reversed = k1 < 0 && entry.basis == Magnitudes;
  const double value = entry.formula(Terms(reversed ? Vector3{-k3, -k2, -k1} : principal_values));
  // The formulas do not test their divisors, and equal values can make these zero, so the result
  // is examined here, after the division.
  return FitsSinglePrecision(value) ? static_cast<float>(value) : kFactorFailed;
}

}  // namespace korvane
