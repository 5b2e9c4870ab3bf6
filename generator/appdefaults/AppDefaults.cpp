/*
 * Writes one resource line per caption, walking the widget list side by side with the names
 * ResourceNames gives for it, so names[i] belongs to widgets[i].
 */
#include "AppDefaults.h"
#include "ResourceValue.h"
#include "generator/LineWriter.h"
#include "generator/uil/ResourceNames.h"
#include "preview/ItemCaption.h"
#include <algorithm>

namespace vorlentia {

namespace {

constexpr std::string_view Header =
    "! The labels of a dialog written by Vorlentia, for its UIL module.\n";

} // namespace

void WriteAppDefaults(OutputFile& file, const WidgetList& widgets, Int16 textHeight, ParentSize) {
    const std::vector<std::string> names = ResourceNames(widgets, textHeight);
    LineWriter out(file);
    out.Add(Header);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Build& widget = widgets[i];
        if (widget.WidgetClass == ClassId::Button || widget.WidgetClass == ClassId::Label)
            out.Line("*", names[i], ".labelString: ", ResourceText{widget.Text});
        if (!IsItemList(widget))
            continue;
        // Clamped at 0 as in ResourceNames, so the items written are just those whose "<name>_<n>"
        // was reserved there.
        const Int16 items = std::max<Int16>(ItemCount(widget, textHeight), 0);
        for (Int16 item = 0; item < items; ++item)
            out.Line("*", names[i], "_", item, ".labelString: ",
                     ResourceText{ItemCaption(widget, item, item + 1 == items).Text()});
    }
    // LineWriter writes nothing on destruction; without this call the text still in its chunk
    // would be lost.
    out.Flush();
}

} // namespace vorlentia
