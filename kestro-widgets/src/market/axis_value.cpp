#include "kestro/market/axis_value.hpp"

#include "kestro/base/number_text.hpp"

namespace kestro {

std::string format_axis_value(double value) {
    std::string text = format_fixed(value, 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

}  // namespace kestro
