/*
 * Passes the arguments, without the program's name, to the viewer.
 */
#include "kestro/viewer/command_line.hpp"

int main(int argc, char** argv) {
    return kestro::viewer::run_viewer({argv + 1, argv + argc});
}
