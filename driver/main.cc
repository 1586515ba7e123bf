// The ryn command.
#include "driver/driver.h"

int main(int argc, char** argv) { return ryn::ryn_main(argc, argv); }
