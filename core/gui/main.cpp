// tallyo: reads OMR cards of Korean schools through a card reader.
#include "core/gui/startup.h"

int main(int argc, char** argv) {
  return tallyo::RunProgram(argc, argv);
}
