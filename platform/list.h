// A designer-set array whose reads are checked: an index past the end names the
// field at fault instead of reading memory that is not there.
#pragma once

#include <vector>

#include "platform/ref.h"

namespace ovr {

template <class T>
class List : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  T& operator[](size_t i) {
    if (i >= this->size()) throw IndexOutOfRange{this, i, this->size()};
    return std::vector<T>::operator[](i);
  }
  const T& operator[](size_t i) const {
    if (i >= this->size()) throw IndexOutOfRange{this, i, this->size()};
    return std::vector<T>::operator[](i);
  }
};

}  // namespace ovr
