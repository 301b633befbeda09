/*
 * Passes the arguments unchanged to RunCompanion and returns its result.
 */
#include "files/companion.h"

int main(int argc, char** argv) { return prognoz::RunCompanion(argc, argv); }
