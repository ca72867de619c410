// The civilities list of the parameter-list editor: the civilities in name
// order but the empty one (which is never listed), a new one typed on the
// creation line, one renamed in place (5 characters), the selected ones
// deleted (the built-in ones are kept; a deleted civility's teachers get
// the empty one). In consultation mode the list is read-only and every
// change refuses. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TQSSkinListe;

class TFicheParametresListeCivilites : public TQSSkinFrame {
  Q_CLASS(TFicheParametresListeCivilites, TQSSkinFrame)
 public:
  explicit TFicheParametresListeCivilites(TComponent* owner = nullptr);

  TQSSkinListe* ListeCivilites = nullptr;

  // The records shown, row by row.
  const std::vector<Cardinal>& Numeros() const { return numeros_; }
  void Actualiser();
  // A name typed on a row (0 the creation line); an empty name or one
  // already used is refused. True when written.
  bool NommerCivilite(Integer ligne, const std::string& nom);
  // The civilities of the rows deleted; true when some were.
  bool SupprimerLignes(const std::vector<Integer>& lignes);

 private:
  std::vector<Cardinal> numeros_;
};
