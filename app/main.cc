// The ryn command.
#include "app/app.h"

int main(int argc, char** argv) { return ryn::app_main(argc, argv); }
