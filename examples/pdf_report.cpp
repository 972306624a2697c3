// A document exported as PDF.
//
//     pdf_report FILE.pdf
#include <iostream>
#include <kestro/gui/printing/pdf_writer.hpp>

// Builds a document of four blocks in memory, writes it to the path given, and prints the size of
// the result in bytes.
int main(int argc, char** argv) {
    using namespace kestro::printing;
    if (argc != 2) {
        std::cerr << "usage: pdf_report FILE.pdf\n";
        return 2;
    }

    // The table's totals are typed in, not computed: 12 + 31 + 40 + 22 = 105 and 20 + 24 + 11 + 4
    // = 59. Change them together with the chart.
    const PrintDocument document{
        .title = "Harvest",
        .blocks =
            {
                DocBlock::heading("Harvest", 1).value(),
                DocBlock::text("Crates picked in each week of September."),
                DocBlock::chart("Crates", {{"Apples", {12, 31, 40, 22}}, {"Pears", {20, 24, 11, 4}}}).value(),
                DocBlock::table({"Fruit", "Crates"}, {{"Apples", "105"}, {"Pears", "59"}}).value(),
            },
        .header = "{title}",
    };

    const auto pdf = write_pdf(document, argv[1]);
    if (!pdf) {
        std::cerr << argv[1] << ": " << pdf.error() << '\n';
        return 1;
    }
    std::cout << pdf->size() << " bytes\n";
}
