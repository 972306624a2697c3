// An indicator over a CSV file: prints each bar's date and values.
//
//     csv_indicator prices.csv "MACD(5,35)"
#include <iostream>
#include <kestro/indicators/instance.hpp>
#include <kestro/market/csv_text.hpp>
#include <kestro/market/massive.hpp>

// Reads the file, parses its bars and the indicator text, and prints one line for each bar with a
// value from each output series. Bad usage exits with 2, and a failed step with 1.
int main(int argc, char** argv) {
    using namespace kestro;
    if (argc != 3) {
        std::cerr << "usage: csv_indicator FILE INDICATOR\n";
        return 2;
    }

    const auto text = read_csv_file(argv[1]);
    const auto bars = text ? parse_market_csv(*text) : failure(text.error());
    // Each step passes on the error before it, so one test covers all three, and `bars` holds a
    // value whenever `indicator` does.
    const auto indicator = bars ? parse_spec(argv[2]) : failure(bars.error());
    if (!indicator) {
        std::cerr << indicator.error() << '\n';
        return 1;
    }

    const IndicatorOutput output = indicator->compute(csv_bars_to_bars(*bars));
    for (std::size_t i = 0; i < bars->size(); ++i) {
        std::cout << (*bars)[i].date;
        for (const std::vector<double>& series : output) {
            // Series are indexed by bar, so each must be at least as long as `bars`.
            std::cout << ',' << series[i];
        }
        std::cout << '\n';
    }
}
