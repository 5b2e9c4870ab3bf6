#include "generator/LineWriter.h"
#include "model/Layout.h"
#include "model/ParentSize.h"
#include "support/RecordingFile.h"
#include <climits>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// A writer as a new output would start out: a few fixed lines and numbers.
// GCC 12 at -O2 once took the line end after a number for a write past the
// buffer; this file is built with that warning as an error.
void WriteFewLines(OutputFile& file, const WidgetList&, Int16 textHeight, ParentSize area) {
    LineWriter out(file);
    out.Line("! A dummy output");
    out.Line("textHeight: ", textHeight);
    out.Line("width: ", area.Width);
    out.Flush();
}

} // namespace

TEST(FewLinesWriter, WritesItsLinesAndNumbersWhole) {
    RecordingFile file;
    WriteFewLines(file, WidgetList{}, -32768, {INT_MIN, 0});
    EXPECT_EQ(file.Bytes, "! A dummy output\ntextHeight: -32768\nwidth: -2147483648\n");
}
