/*
 * Ties the life of the object store to the list and turns Delete into a call of EffacerSelection.
 */
#include "ui/controls/VclMuLst.h"

#include "platform/qt/Messages.h"

TMListe::TMListe(TComponent* owner) : TOWKStringList(owner), objets_(std::make_unique<TObjectList>(true)) {
  TMListe::Configurer(owner);
}

TMListe::~TMListe() { objets_.reset(); }

void TMListe::KeyDown(Word& key, TShiftState shift) {
  // Copied first because the base handler takes key by reference and may change it.
  const Word touche = key;
  TOWKStringList::KeyDown(key, shift);
  if (touche == VK_DELETE && !shift.Contains(ssCtrl)) EffacerSelection();
}
