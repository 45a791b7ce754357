#pragma once

/// The shape anisotropy of one spheroidal grain. Its shape is given as ln q, where q is its length
/// along the axis of symmetry over its width: positive for a prolate grain, negative for an oblate
/// one. Any finite value will do, also one whose q would overflow.
namespace korvane::zephran3 {

/// 1/3 - N, where N is the demagnetising factor along the axis, in SI: from -2/3 for a disc through
/// 0 for a sphere to 1/3 for a needle. It keeps its relative precision near the sphere.
double DemagnetisingDeficit(double log_axial_ratio);

/// The degree of anisotropy P, at least 1, for an intrinsic susceptibility above -1 (in SI).
double GrainAnisotropyDegree(double log_axial_ratio, double susceptibility);

}  // namespace korvane::zephran3
