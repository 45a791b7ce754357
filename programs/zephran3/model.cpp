/*
 * Gives the texts by which menus and progress messages name the choices of a model run. The
 * overloads for Model and Strain use the enumerator as an index, so their tables must keep the
 * order of the enums.
 */
#include "zephran3/model.h"

#include <array>

namespace korvane::zephran3 {

std::string_view NameOf(Model model) {
  constexpr std::array kNames = {"PASSIVE MODEL", "DUCTILE MODEL", "LINE/PLANE MODEL",
                                 "VISCOUS MODEL"};
  return kNames[static_cast<std::size_t>(model)];
}

std::string_view NameOf(Strain strain) {
  constexpr std::array kNames = {"PURE SHEAR UNIAXIAL SHORTENING",
                                 "PURE SHEAR UNIAXIAL LENGTHENING", "PURE SHEAR PLANE STRAIN",
                                 "SIMPLE SHEAR"};
  // SimpleShear is 3 and takes the fourth text; an enumerator without a text would read past the
  // end.
  return kNames[static_cast<std::size_t>(strain)];
}

std::string_view NameOf(GrainAnisotropy anisotropy) {
  return anisotropy == GrainAnisotropy::Shape ? "GRAINS WITH SHAPE ANISOTROPY"
                                              : "GRAINS WITH MAGNETOCRYSTALLINE ANISOTROPY";
}

std::string_view NameOf(GrainShape shape) {
  return shape == GrainShape::Oblate ? "GRAINS WITH OBLATE ANISOTROPY"
                                     : "GRAINS WITH PROLATE ANISOTROPY";
}

}  // namespace korvane::zephran3
