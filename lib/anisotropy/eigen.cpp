#include "anisotropy/eigen.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace korvane {
namespace {

constexpr double kTolerance = 1e-10;
/// The threshold needs some 35 sweeps to fall that far, and only a few sweeps rotate.
constexpr int kMostSweeps = 200;

/// A power of two near the largest element. Dividing by it is exact and keeps squares in range.
template <std::size_t N>
double ScaleOf(const Matrix<N>& matrix) {
  double largest = 0;
  for (const Vector<N>& row : matrix.rows) {
    for (const double element : row) {
      if (!std::isfinite(element)) throw std::domain_error("A tensor is not finite");
      largest = std::max(largest, std::abs(element));
    }
  }
  return largest > 0 ? std::ldexp(1.0, std::ilogb(largest)) : 1;
}

template <std::size_t N>
double OffDiagonalMeanSquare(const Matrix<N>& w) {
  double sum = 0;
  for (std::size_t i = 1; i < N; ++i) {
    for (std::size_t j = 0; j < i; ++j) sum += 2 * w(i, j) * w(i, j);
  }
  return sum / (N * N - N);
}

// Normed components lie near 1 and differ by as little as 1e-4, so the squares are summed about
// the mean: a plain sum of squares would cancel to noise, or below zero.
template <std::size_t N>
double DiagonalVariance(const Matrix<N>& w) {
  const double mean = w.Trace() / N;
  double sum = 0;
  for (std::size_t i = 0; i < N; ++i) sum += (w(i, i) - mean) * (w(i, i) - mean);
  return sum / N;
}

/// Turns the axes p and r so that w(p, r) vanishes, and carries the turn into `axes`.
template <std::size_t N>
void Rotate(Matrix<N>& w, Matrix<N>& axes, std::size_t p, std::size_t r) {
  const double a = w(p, p);
  const double b = w(p, r);
  const double c = w(r, r);
  const double half_gap = (a - c) / 2;
  const double radius = std::hypot(b, half_gap);
  const double sin_twice = half_gap == 0 ? -1 : (half_gap > 0 ? -b : b) / radius;
  const double cos_twice = std::abs(half_gap) / radius;
  const double sn = sin_twice / std::sqrt(2 + 2 * cos_twice);
  const double cs = std::sqrt(1 - sn * sn);

  const auto turn = [&](Vector<N>& row) {
    const double u = row[p];
    row[p] = u * cs - row[r] * sn;
    row[r] = u * sn + row[r] * cs;
  };
  for (std::size_t g = 0; g < N; ++g) {
    turn(axes.rows[g]);
    if (g == p || g == r) continue;
    turn(w.rows[g]);
    w(p, g) = w(g, p);
    w(r, g) = w(g, r);
  }
  w(p, p) = a * cs * cs + c * sn * sn - 2 * b * sn * cs;
  w(r, r) = a * sn * sn + c * cs * cs + 2 * b * sn * cs;
  w(p, r) = w(r, p) = (a - c) * sn * cs + (cs * cs - sn * sn) * b;
}

/// Rotates every pair that is coupled above the threshold; false when none was.
template <std::size_t N>
bool Sweep(Matrix<N>& w, Matrix<N>& axes, double threshold) {
  bool rotated = false;
  for (std::size_t r = 1; r < N; ++r) {
    for (std::size_t p = 0; p < r; ++p) {
      if (std::abs(w(p, r)) <= threshold) continue;
      Rotate(w, axes, p, r);
      rotated = true;
    }
  }
  return rotated;
}

}  // namespace

template <std::size_t N>
EigenSystem<N> JacobiEigen(const Matrix<N>& matrix) {
  const double scale = ScaleOf(matrix);
  Matrix<N> w = matrix / scale;
  Matrix<N> axes = Matrix<N>::Identity();

  const double mean_square = OffDiagonalMeanSquare(w);
  const double limit = std::sqrt((DiagonalVariance(w) + mean_square) / 2) * kTolerance;
  double threshold = std::sqrt(mean_square);
  for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
    if (Sweep(w, axes, threshold)) continue;
    if (threshold <= limit) break;
    threshold /= N;
  }

  std::array<std::size_t, N> order;
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](std::size_t i) { return std::pair(-w(i, i), i); });
  EigenSystem<N> result;
  for (std::size_t i = 0; i < N; ++i) {
    result.values[i] = w(order[i], order[i]) * scale;
    for (std::size_t g = 0; g < N; ++g) result.vectors(g, i) = axes(g, order[i]);
  }
  return result;
}

template EigenSystem<2> JacobiEigen(const Matrix<2>&);
template EigenSystem<3> JacobiEigen(const Matrix<3>&);

}  // namespace korvane
