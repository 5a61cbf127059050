/*
 * Program entry: hands the arguments to RunProgram and returns its result as exit code.
 */
#include "v9/Program.h"

int main(int argc, char** argv) { return v9::RunProgram(argc, argv); }
