// The students shown for the classes, parts or groups selected in a
// resource list (the students display and the prints of the students of
// classes and groups): one row per visible student however many of the
// resources he belongs to, ordered by a sort text of the column chosen.
// Qt-free.
//
//   TElevesAffiches eleves;
//   eleves.Remplir(ressources);   // a group gives its members' students
//   eleves.Trier("ColEleveNaissance");
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "viewmodel/common/EtatControle.h"

// The sort text of the current student for a column key, cut to 40: "44"
// his TD parts, "55" his option parts; the name, the date of birth as
// "yyyymmdd" and the classes by the students' columns; "zzzz" (after every
// name) for an empty key, a date not set or any other column.
std::string TexteTriEleve(const std::string& cle);

class TElevesAffiches {
 public:
  struct TLigne {
    Cardinal Eleve = 0;
    std::string Tri;
  };
  // The visible students of each resource (a group: of each of its
  // members); the resources table's and the students table's positions kept.
  void Remplir(const std::vector<Cardinal>& ressources);
  // Each row's text for the key, then the rows in the order of their texts
  // (case ignored), then of the students' record numbers.
  void Trier(const std::string& cle);
  const std::vector<TLigne>& Lignes() const { return lignes_; }
  // The row of a student (from 1), 0 when he has none.
  Cardinal LigneDeEleve(Cardinal eleve) const;

 private:
  std::vector<TLigne> lignes_;
};

// The students display's controls, each named as its control: the title and
// the list while some resource is chosen, the message in their place
// otherwise.
struct TVueAffEleves {
  TEtatControle LabelMessageAucuneSelection, PanelTitreEleve, ListeEleve;
};
TVueAffEleves VueAffEleves(bool ressourcesChoisies);
