// The data half of the student parts frame: for the selected students, their
// classes each followed by the TD parts, then the option parts, they follow
// in it; under a separator the parts of classes none of them is in, under
// their own class's name. Each row counts the selected students it holds:
// a row all of them hold is drawn black, another grey. Qt-free.
//
//   const auto lignes = LignesPartiesAffichees(eleves);
//   for (const auto& l : lignes) ... LignePartieComplete(l, eleves.size()) ...
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Types.h"

struct TLignePartieAffichee {
  std::array<std::string, 4> Textes;  // the sort texts, in display order
  Cardinal Nombre = 0;                 // selected students in the class or part
  Cardinal Ressource = 0;              // none for the separator
  bool Option = false;                 // an option part
  bool Classe = false;                 // a class row or the separator
  Cardinal Porteur = 0;                // the class carrying a part
  bool Separateur() const { return Classe && Ressource == 0; }
};

// The rows of the students (record numbers), in display order: the four
// texts compared as the lists compare names, case ignored.
std::vector<TLignePartieAffichee> LignesPartiesAffichees(const std::vector<Cardinal>& eleves);
// Every selected student holds the row (drawn black).
bool LignePartieComplete(const TLignePartieAffichee& ligne, Cardinal nombreEleves);

// The TD parts every one of the students follows, with the TD parts of the
// same class linked to one of them (sorted record numbers); none for no
// student.
std::vector<Cardinal> PartiesTDCommunesDesEleves(const std::vector<Cardinal>& eleves);
// Fills what the selection dialog asks of the students list: the common TD
// parts of the students selected in it.
void InstallerPartiesEleves();

// The list's set-up: in consultation one fixed row and no creation line;
// otherwise two fixed rows and the creation line, its routine only with the
// right to modify students.
struct TReglagesListeParties {
  Integer LignesFixes = 2;
  bool AvecCreation = true;
  bool RoutineCreation = true;
};
TReglagesListeParties ReglagesListeParties(bool consultation, bool droitModifierEleve);
// The frame's width for the horizontal size step 1 to 7.
Integer LargeurFicheParties(Integer pas);
