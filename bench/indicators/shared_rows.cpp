// The rows that other indicator libraries also have, each against the plain loop. The targets are today's ratios
// divided by the speed-up wanted.
#include "workload.hpp"

namespace kestro::bench {
namespace {

const Comparison kRows[] = {
    against_plain_loop("Doji", 2),
    against_plain_loop("T3", 2),
    against_plain_loop("Forecast Oscillator", 2),
    against_plain_loop("Engulfing", 2),
    against_plain_loop("TSF", 2),
    against_plain_loop("HMA", 2),
    against_plain_loop("LSMA", 2),
    against_plain_loop("Three Black Crows", 2),
    against_plain_loop("Ultimate Oscillator", 2),
    against_plain_loop("Linear Regression Slope", 2),
    against_plain_loop("Harami", 2),
    against_plain_loop("Marubozu", 2),
    against_plain_loop("Spinning Top", 2),
    against_plain_loop("Morning Star", 2),
    against_plain_loop("Variance", 2),
    against_plain_loop("CMO", 2),
    against_plain_loop("TEMA", 2),
    against_plain_loop("Hammer", 2),
    against_plain_loop("VWMA", 2),
    against_plain_loop("Aroon Oscillator", 2),
    against_plain_loop("Mass Index", 2),
    against_plain_loop("Standard Deviation", 2),
    against_plain_loop("NATR", 2),
    against_plain_loop("MFI", 2),
    against_plain_loop("Aroon", 2),
    against_plain_loop("Three White Soldiers", 2),
    against_plain_loop("ZLEMA", 2),
    against_plain_loop("KAMA", 2),
    against_plain_loop("TRIX", 2),
    against_plain_loop("DPO", 2),
    against_plain_loop("Chaikin Oscillator", 2),
    against_plain_loop("Awesome Oscillator", 2),
    against_plain_loop("APO", 2),
    against_plain_loop("DEMA", 2),
    against_plain_loop("TRIMA", 2),
    against_plain_loop("Parabolic SAR", 2),
    against_plain_loop("ADXR", 2),
    against_plain_loop("Momentum", 2),
};

}  // namespace
}  // namespace kestro::bench
