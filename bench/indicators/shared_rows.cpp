// The rows that other indicator libraries also have, each against the plain loop: one pass over the bars that
// writes one fresh series. The target is that pass, and a little more for a second series.
#include "workload.hpp"

namespace kestro::bench {
namespace {

const Comparison kRows[] = {
    against_plain_loop("Doji", 1),
    against_plain_loop("T3", 1),
    against_plain_loop("Forecast Oscillator", 1),
    against_plain_loop("Engulfing", 1),
    against_plain_loop("TSF", 1),
    against_plain_loop("HMA", 1),
    against_plain_loop("LSMA", 1),
    against_plain_loop("Three Black Crows", 1),
    against_plain_loop("Ultimate Oscillator", 1),
    against_plain_loop("Linear Regression Slope", 1),
    against_plain_loop("Harami", 1),
    against_plain_loop("Marubozu", 1),
    against_plain_loop("Spinning Top", 1),
    against_plain_loop("Morning Star", 1),
    against_plain_loop("Variance", 1),
    against_plain_loop("CMO", 1),
    against_plain_loop("TEMA", 1),
    against_plain_loop("Hammer", 1),
    against_plain_loop("VWMA", 1),
    against_plain_loop("Aroon Oscillator", 1),
    against_plain_loop("Mass Index", 1),
    against_plain_loop("Standard Deviation", 1),
    against_plain_loop("NATR", 1),
    against_plain_loop("MFI", 1),
    against_plain_loop("Aroon", 1.3),
    against_plain_loop("Three White Soldiers", 1),
    against_plain_loop("ZLEMA", 1),
    against_plain_loop("KAMA", 1),
    against_plain_loop("TRIX", 1),
    against_plain_loop("DPO", 1),
    against_plain_loop("Chaikin Oscillator", 1),
    against_plain_loop("Awesome Oscillator", 1),
    against_plain_loop("APO", 1),
    against_plain_loop("DEMA", 1),
    against_plain_loop("TRIMA", 1),
    against_plain_loop("Parabolic SAR", 1),
    against_plain_loop("ADXR", 1),
    against_plain_loop("Momentum", 1),
    against_plain_loop("ROC", 1),
    against_plain_loop("A/D Line", 1),
    against_plain_loop("True Range", 1),
    against_plain_loop("DX", 1),
    against_plain_loop("Highest High", 1),
    against_plain_loop("Lowest Low", 1),
    against_plain_loop("Midpoint", 1),
};

}  // namespace
}  // namespace kestro::bench
