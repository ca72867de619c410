/*
 * Lets the user retype an hour label over its row title. Saisir checks the right to edit, opens
 * the entry through one hook, validates the text and passes it to the other hook for storing, so
 * either end can be replaced.
 */
#include "grid/SaisieLibelleHoraire.h"

#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"

THook<bool(TWinControl*, const TRect&, std::string&)> SaisieHeureEnPlaceHook{
    [](TWinControl* controle, const TRect& rectangle, std::string& texte) {
      TypeToucheDeValidation touche = tvAucune;
      return SaisieImageEnPlace(controle, edtText, rectangle, "##h##", true, false, ValiderSurRetour, touche, texte);
    }};

THook<bool(Byte, Integer, const std::string&)> ModifierLibelleHoraireHook{
    [](Byte fin, Integer place, const std::string& texte) { return EcrireLibelleHoraire(fin, place, texte); }};

bool TSaisieDirecteLibelleHoraireSurGrille::Saisir(TWinControl* controle, TRect rectangle,
                                                   const TInfosLibelleHoraire& infos, bool& accepte) {
  // Set first, so that each early return leaves it false.
  accepte = false;
  // One rule wherever the entry comes from.
  if (!SaisieLibellesHorairesPermise()) return false;
  std::string texte = LibelleHoraire(infos.FinDePlace, infos.PlaceDuJour).Texte;
  // A low title gets a taller entry, centred on it: a height of 8 gives d = 2, hence 12. The
  // rectangle is a copy, so the caller's is untouched.
  if (rectangle.Height() < 12) {
    const Integer d = (12 - rectangle.Height()) / 2;
    rectangle.Top -= d;
    rectangle.Bottom += d;
  }
  if (!SaisieHeureEnPlaceHook(controle, rectangle, texte)) return false;
  // The check below expects 'h' between hours and minutes.
  for (char& c : texte)
    if (c == FormatSettings.TimeSeparator) c = 'h';
  if (!TCustomTime::ValiderSaisieHeure(texte, 'h') && !TCustomTime::EffacerSaisieHeureVide(texte)) {
    AfficherMessage(true, TraduireCle("EcrEtatHoraireNonValide"), "", GMS_Alerte, BMS_Ok);
    return false;
  }
  ModifierLibelleHoraireHook(infos.FinDePlace, infos.PlaceDuJour, texte);
  accepte = true;
  return true;
}
