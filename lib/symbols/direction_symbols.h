#pragma once

#include "anisotropy/direction.h"
#include "platform/graphics.h"
#include "symbols/symbol_table.h"

/// The 22 small shapes that mark the points of the plots.
/// Each function leaves the window that it draws in set.
namespace korvane {

enum class SymbolSize { Normal, Large };

/// The net of radius 1 fills the height of the screen and leaves the columns from 62 on for text.
inline constexpr WorldWindow kNetWindow{-1.05, -1.05, 1.7535, 1.05};

void PlotSymbol(Graphics& graphics, const WorldWindow& window, Point point, SymbolNumber symbol,
                Colour colour, SymbolSize size = SymbolSize::Normal);

/// The symbol of a code, at a direction on the net of kNetWindow.
void PlotNetSymbol(Graphics& graphics, Direction direction, char code, SymbolSize size,
                   Colour colour, const SymbolTable& table);

/// As the symbol editor lists it: in the foreground colour, and with a narrower symbol 2.
void PlotEditorSymbol(Graphics& graphics, const WorldWindow& window, Point point,
                      SymbolNumber symbol);

}  // namespace korvane
