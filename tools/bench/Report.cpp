/*
 * Turns the measurement of one entry into a line of JSON or a row of a text table. JsonLine,
 * TableHead and TableRow all walk the list that Figures builds, so a row added there shows up in
 * all three, in the same order.
 */
#include "bench/Report.h"

#include <fmt/core.h>

#include "playtest/Json.h"

namespace {

struct Figure {
    std::string_view name;
    double value;
    double budget;
    int decimals;
};

std::vector<Figure> Figures(const BenchEntry& entry, const Measurement& measured) {
    return {
        {"frame_ms", measured.frame, entry.frameBudget, 1},
        {"sim_ms", measured.sim, 1, 2},
        {"sim_p99_ms", measured.simP99, 4, 2},
        {"draw_calls", measured.drawCalls, 150, 0},
        {"load_ms", measured.load, 300, 0},
        {"first_frame_ms", measured.firstFrame, 400, 0},
        {"peak_mb", measured.peakMegabytes, 250, 0},
    };
}

// These widths pad but do not cut: a name longer than 12 pushes the rest of its row to the right.
std::string NameCell(std::string_view text) { return fmt::format("{:12}", text); }
std::string Cell(std::string_view text) { return fmt::format("{:>15}", text); }

} // namespace

std::string JsonLine(const BenchEntry& entry, const Measurement& measurement) {
    Json line = Json::Object().Set("name", entry.name);
    for (const Figure& figure : Figures(entry, measurement)) {
        // Without decimals a figure is rounded, so 149.6 draw calls become 150; the others are
        // passed on unrounded.
        line.Set(figure.name, figure.decimals > 0 ? Json(figure.value) : Json(int(std::lround(figure.value))));
    }
    return line.Text();
}

std::string TableHead() {
    std::string head = "Each figure / its budget; ! marks one that is over.\n" + NameCell("name");
    for (const Figure& figure : Figures({}, {})) head += Cell(figure.name);
    return head;
}

std::string TableRow(const BenchEntry& entry, const Measurement& measurement) {
    std::string row = NameCell(entry.name);
    for (const Figure& figure : Figures(entry, measurement)) {
        // The unrounded value is compared: 1.004 is marked against a budget of 1 though it prints
        // as 1.00, and a figure equal to its budget is not.
        const char* mark = figure.value > figure.budget ? "!" : "";
        row += Cell(fmt::format("{}{:.{}f} / {}", mark, figure.value, figure.decimals, figure.budget));
    }
    return row;
}
