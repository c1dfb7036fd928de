#include <cstdio>

int main() {
  std::printf("sect-chronicle %s\n", SC_VERSION);
  return 0;
}
