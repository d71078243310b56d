// tallyo: reads OMR cards of Korean schools through a card reader.
#include "app/startup.h"

int main(int argc, char** argv) {
  return tallyo::RunProgram(argc, argv);
}
