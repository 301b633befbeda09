// FieldCursor: where the walk of one statement over a FieldList stands, the
// same for a read and a write: the item passed next and the repeats left of
// the data field in use. Values left at the end of the list start the walk
// again at its first item. What a plain item does, what ends a walk early
// and which kinds are data fields are the walker's.
#pragma once

#include "textio/field_list.h"

namespace prognoz {

class FieldCursor {
 public:
  // The list must outlive the cursor.
  explicit FieldCursor(const FieldList& list) : list_(list) {}
  FieldCursor(const FieldCursor&) = delete;
  FieldCursor& operator=(const FieldCursor&) = delete;

  // Takes one repeat of the next data field and returns the field. When the
  // field in use has none left, passes on to the next item for which
  // `isData(item)` holds, giving each item before it to `perform`; at the
  // end of the list calls `wrap`, then goes on from the first item. Null as
  // soon as `perform` or `wrap` returns false.
  template <class IsData, class Perform, class Wrap>
  const FieldItem* NextField(IsData isData, Perform perform, Wrap wrap);

  // When the field in use has no repeats left, passes the items up to the
  // next data field or the end of the list, without wrapping, giving each to
  // `perform` until it returns false.
  template <class IsData, class Perform>
  void PassToField(IsData isData, Perform perform);

  // The data field in use: the one NextField returned last.
  const FieldItem& Field() const { return *field_; }
  // The repeats of the field in use not yet taken.
  int RepeatsLeft() const { return repeatsLeft_; }
  // Takes `count` more repeats of the field in use, at most RepeatsLeft().
  void TakeRepeats(int count) { repeatsLeft_ -= count; }

 private:
  const FieldList& list_;
  int nextItem_ = 0;                  // the item the walk passes next
  const FieldItem* field_ = nullptr;  // the data field in use
  int repeatsLeft_ = 0;               // repeats of field_ not yet taken
};

template <class IsData, class Perform, class Wrap>
const FieldItem* FieldCursor::NextField(IsData isData, Perform perform,
                                        Wrap wrap) {
  while (repeatsLeft_ == 0) {
    if (nextItem_ == list_.ItemCount()) {
      if (!wrap()) return nullptr;
      nextItem_ = 0;
    }
    const FieldItem& item = list_.Item(nextItem_++);
    if (isData(item)) {
      field_ = &item;
      repeatsLeft_ = item.repeat;
    } else if (!perform(item)) {
      return nullptr;
    }
  }
  --repeatsLeft_;
  return field_;
}

template <class IsData, class Perform>
void FieldCursor::PassToField(IsData isData, Perform perform) {
  if (repeatsLeft_ != 0) return;
  while (nextItem_ < list_.ItemCount()) {
    const FieldItem& item = list_.Item(nextItem_);
    if (isData(item)) return;
    ++nextItem_;
    if (!perform(item)) return;
  }
}

}  // namespace prognoz
