#include "kestro/indicators/bar.hpp"
