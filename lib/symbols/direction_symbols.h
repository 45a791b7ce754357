#pragma once

#include "anisotropy/direction.h"
#include "platform/graphics.h"
#include "symbols/symbol_table.h"

/// The 22 small shapes that mark the points of the plots.
/// Each function leaves the window that it draws in set.
namespace korvane {

enum class SymbolSize { Normal, Large };

/// In pixels, the size unit of the normal symbols; the large ones are drawn at half as much again.
inline constexpr int kNormalSymbolUnit = 4;

/// The net of radius 1 fills the height of the screen and leaves the columns from 62 on for text.
inline constexpr WorldWindow kNetWindow{-1.05, -1.05, 1.7535, 1.05};

void PlotSymbol(Graphics& graphics, const WorldWindow& window, Point point, SymbolNumber symbol,
                Colour colour, SymbolSize size = SymbolSize::Normal);

/// The same at a size unit of 1 to 6 pixels, for a symbol that has to fit where the normal one does
/// not. Every shape keeps its proportions: the square is 2 * unit + 1 pixels across. Another unit
/// draws nothing.
void PlotSymbolAtUnit(Graphics& graphics, const WorldWindow& window, Point point,
                      SymbolNumber symbol, Colour colour, int unit);

/// In pixels, from the pixel of a symbol's place at a size unit to its farthest pixel, or less than
/// a pixel farther; 0 where it draws nothing.
double SymbolReach(SymbolNumber symbol, int unit);

/// The symbol of a code, at a direction on the net of kNetWindow.
void PlotNetSymbol(Graphics& graphics, Direction direction, char code, SymbolSize size,
                   Colour colour, const SymbolTable& table);

/// As the symbol editor lists it: in the foreground colour, and with a narrower symbol 2.
void PlotEditorSymbol(Graphics& graphics, const WorldWindow& window, Point point,
                      SymbolNumber symbol);

}  // namespace korvane
