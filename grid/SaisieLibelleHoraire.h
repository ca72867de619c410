// The hour labels of a timetable grid edited in place: a double click on a
// row title opens a time entry over it; the typed time replaces the label
// (a blank time clears it). Only an administrator of the base outside
// consultation mode may do it: Saisir itself refuses everyone else, so the
// frames that offer the double click only mirror that rule. Qt-free.
#pragma once

#include <string>

#include "framework/ClasseNonInstanciable.h"
#include "grid/CadreLibelles.h"
#include "platform/Hook.h"

// The label a row title shows: the start (0) or end (1) label of a place of the day.
class TInfosLibelleHoraire : public TInfosLibelle {
  Q_CLASS(TInfosLibelleHoraire, TInfosLibelle)
 public:
  TInfosLibelleHoraire() = default;
  TInfosLibelleHoraire(Byte fin, Integer place) : FinDePlace(fin), PlaceDuJour(place) {}
  Byte FinDePlace = 0;
  Integer PlaceDuJour = 0;
};

// The time entry over a rectangle of a control, from the label's text;
// false when cancelled. Default: the in-place picture entry "##h##".
extern THook<bool(TWinControl* controle, const TRect& rectangle, std::string& texte)> SaisieHeureEnPlaceHook;
// Stores the label. Default: EcrireLibelleHoraire (viewmodel/grid/DonneesGrilleZoom.h).
extern THook<bool(Byte fin, Integer place, const std::string& texte)> ModifierLibelleHoraireHook;

class TSaisieDirecteLibelleHoraireSurGrille : public TClasseNonInstanciable {
  Q_CLASS(TSaisieDirecteLibelleHoraireSurGrille, TClasseNonInstanciable)
 public:
  // Edits the label over the rectangle; `accepte` tells whether it was
  // stored. Refused (false, nothing asked) unless the connected user may
  // edit the labels; an entry that is no time shows "EcrEtatHoraireNonValide"
  // and changes nothing.
  static bool Saisir(TWinControl* controle, TRect rectangle, const TInfosLibelleHoraire& infos, bool& accepte);
};
