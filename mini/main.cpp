/*
 * Passes the command line to RunProgram and returns its result as the exit code.
 */
#include "mini/Program.h"

int main(int argc, char** argv) { return mini::RunProgram(argc, argv); }
