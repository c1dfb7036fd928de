// The scene controller's face operations; the faces themselves are made in face.cpp.
#include "core/root.h"
#include "portraits/face.h"

facemap Root::randomface(int type) {
  return ::randomface(type);
}

facemap Root::beanface(int type, const facemap& face1, const facemap& face2) {
  return ::beanface(type, face1, face2);
}
