#pragma once

#include "platform/files.h"
#include "platform/printer.h"
#include "zephran3/model.h"

/// The curves as tables, each of which begins with a row of zeros for the undeformed rock.
namespace korvane::zephran3 {

/// Creates "animodel.amo". Ductile curves have strains of their own and differ in length; zeros
/// fill up the shorter ones, so that every line has all its numbers.
void WriteModelFile(const Files& files, const ModelResults& results);

void PrintModelResults(Printer& printer, const ModelResults& results);

}  // namespace korvane::zephran3
