#pragma once

#include <string>
#include <vector>

#include "morvin6/alteration.h"
#include "morvin6/axes.h"
#include "morvin6/curve_file.h"
#include "morvin6/separation.h"
#include "platform/platform.h"

/// Drawing curves of susceptibility against temperature.
namespace korvane::morvin6 {

enum class ColourMode { Coloured, White };

struct Figure {
  Column quantity = Column::Measured;
  std::vector<Branches> curves;  ///< a branch that is not wanted is empty
  TemperatureAxis temperatures;
  SusceptibilityAxis susceptibilities;
  std::string description;
  ColourMode colours = ColourMode::Coloured;
};

/// Opens the graphics screen and draws the figure. The functions below add to it.
void PlotCurves(Platform& platform, const Figure& figure);

void DrawSmoothedCurve(Platform& platform, const Figure& figure, const Curve& smoothed,
                       double deviation);

/// The constant model over its interval, and a panel with the results of both models.
void DrawFittedHyperbola(Platform& platform, const Figure& figure, const Separation& separation);

void ShowAlteration(Console& console, const Alteration& alteration);

/// Waits for a key and goes back to an empty text screen.
void ClosePlot(Console& console);

}  // namespace korvane::morvin6
