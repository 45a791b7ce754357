#pragma once

#include <span>

#include "datafiles/handoff.h"
#include "harvo3/selection.h"
#include "harvo3/sources.h"
#include "text/column_writer.h"

/// The pooling report (AMP): how the files were selected, and what was taken from each.
namespace korvane::harvo3 {

void WriteModes(ColumnWriter& out, const PoolingList& list);
void WriteSelection(ColumnWriter& out, const PoolingSelection& selection);
void WriteSources(ColumnWriter& out, std::span<const Source> pooled);

}  // namespace korvane::harvo3
