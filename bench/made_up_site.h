#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "datafiles/ams_file.h"

namespace korvane {

/// Specimens scattered about one triaxial fabric, each with the fabric sets "BA" and "CX".
inline std::vector<AmsSpecimenRecord> MadeUpSite(std::int64_t count) {
  std::mt19937 random(1);
  std::normal_distribution<float> scatter(0, 0.005F);
  std::vector<AmsSpecimenRecord> specimens;
  for (std::int64_t i = 0; i < count; ++i) {
    TensorComponents tensor = {1.04F, 1.01F, 0.95F, 0.01F, -0.02F, 0.015F};
    for (float& component : tensor) component += scatter(random);
    specimens.push_back({"S" + std::to_string(i),
                         300,
                         300,
                         tensor,
                         {{{{'B', 'A'}, 140, 35, 60, 7}, {{'C', 'X'}, 150, 75, 190, 70}}}});
  }
  return specimens;
}

}  // namespace korvane
