#include "run/program_run.h"

int main() { prognoz::RunProgram(); }
