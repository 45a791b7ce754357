/*
 * Supplies the small dense linear algebra on which the tensor and rotation code rests: a vector is
 * a plain array of doubles and a matrix is an array of row vectors. The products build on one
 * another, from TransformTensor through MatMultiply and MatVecMultiply down to Dot. Arithmetic
 * returns new values, except +=, which changes its left operand. Sizes are checked at compile
 * time, but an index has to be kept below N by the caller.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

/// Vectors and square matrices of a fixed size, indexed from 0. In every geographic frame the axes
/// are north, east and down.
namespace korvane {

template <std::size_t N>
using Vector = std::array<double, N>;
using Vector3 = Vector<3>;

template <std::size_t N>
struct Matrix {
  // The braces set every element to zero; Diagonal and sums that start from a new matrix depend on
  // it.
  std::array<Vector<N>, N> rows{};

  double& operator()(std::size_t row, std::size_t column) { return rows[row][column]; }
  double operator()(std::size_t row, std::size_t column) const { return rows[row][column]; }

  static Matrix Diagonal(const Vector<N>& values) {
    Matrix result;
    for (std::size_t i = 0; i < N; ++i) result(i, i) = values[i];
    return result;
  }

  static Matrix Identity() {
    Vector<N> ones;
    ones.fill(1);
    return Diagonal(ones);
  }

  // The columns are first stored as rows and then transposed, so columns[j] ends up as column j.
  static Matrix FromColumns(const std::array<Vector<N>, N>& columns) {
    return Matrix{columns}.Transposed();
  }

  Vector<N> Column(std::size_t column) const {
    Vector<N> result;
    for (std::size_t i = 0; i < N; ++i) result[i] = rows[i][column];
    return result;
  }

  Matrix Transposed() const {
    Matrix result;
    for (std::size_t i = 0; i < N; ++i) result.rows[i] = Column(i);
    return result;
  }

  double Trace() const {
    double sum = 0;
    for (std::size_t i = 0; i < N; ++i) sum += rows[i][i];
    return sum;
  }

  Matrix& operator+=(const Matrix& other) {
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t j = 0; j < N; ++j) rows[i][j] += other(i, j);
    }
    return *this;
  }

  friend Matrix operator*(Matrix matrix, double factor) {
    for (Vector<N>& row : matrix.rows) {
      for (double& element : row) element *= factor;
    }
    return matrix;
  }

  friend Matrix operator/(Matrix matrix, double divisor) {
    for (Vector<N>& row : matrix.rows) {
      for (double& element : row) element /= divisor;
    }
    return matrix;
  }

  friend Matrix operator+(Matrix left, const Matrix& right) { return left += right; }
  friend Matrix operator-(Matrix left, const Matrix& right) { return left += right * -1; }
  // Compares exactly, without a tolerance, so a matrix that holds a NaN does not equal itself.
  bool operator==(const Matrix&) const = default;
};

using Matrix3 = Matrix<3>;

template <std::size_t N>
double Dot(const Vector<N>& a, const Vector<N>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < N; ++i) sum += a[i] * b[i];
  return sum;
}

template <std::size_t N>
double Length(const Vector<N>& vector) {
  return std::sqrt(Dot(vector, vector));
}

template <std::size_t N>
Vector<N> Scaled(Vector<N> vector, double factor) {
  for (double& component : vector) component *= factor;
  return vector;
}

// Right-handed in the geographic frame: north {1, 0, 0} cross east {0, 1, 0} gives down {0, 0, 1}.
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

/// The matrix v v'.
template <std::size_t N>
Matrix<N> OuterProduct(const Vector<N>& vector) {
  Matrix<N> result;
  for (std::size_t i = 0; i < N; ++i) result.rows[i] = Scaled(vector, vector[i]);
  return result;
}

template <std::size_t N>
Vector<N> MatVecMultiply(const Matrix<N>& matrix, const Vector<N>& vector) {
  Vector<N> result;
  for (std::size_t i = 0; i < N; ++i) result[i] = Dot(matrix.rows[i], vector);
  return result;
}

template <std::size_t N>
Matrix<N> MatMultiply(const Matrix<N>& left, const Matrix<N>& right) {
  // Transposed once, so that each column of the right factor lies in a row that Dot can take. The
  // row {1, 2} times {{3, 4}, {5, 6}} then gives {1*3 + 2*5, 1*4 + 2*6} = {13, 16}.
  const Matrix<N> columns = right.Transposed();
  Matrix<N> result;
  for (std::size_t i = 0; i < N; ++i) result.rows[i] = MatVecMultiply(columns, left.rows[i]);
  return result;
}

/// R A R': the tensor A in the frame into which the rotation R turns coordinates.
template <std::size_t N>
Matrix<N> TransformTensor(const Matrix<N>& rotation, const Matrix<N>& tensor) {
  // The transpose serves as the inverse, which holds only while the rotation is orthogonal; the
  // trace of the tensor is then preserved.
  return MatMultiply(MatMultiply(rotation, tensor), rotation.Transposed());
}

}  // namespace korvane
