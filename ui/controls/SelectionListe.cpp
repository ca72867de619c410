/*
 * Turns keys, clicks and typed characters into a cell step, a target row, a row range or a search
 * text, working only on the values passed in. The free functions keep no state; two of them answer
 * through reference parameters, with a bool telling whether there is something to apply. The
 * type-ahead class alone remembers anything: its text and the time of the last key. Frapper stores
 * whatever character it gets, so Alimente has to be asked first.
 */
#include "ui/controls/SelectionListe.h"

#include <algorithm>

#include "platform/qt/Messages.h"

// Every mode but creation follows the switch. The step is not checked against the edges of the
// list.
TListCoord DecalageSuivantParDefaut(Integer mode, TypeToucheDeValidation touche) {
  if (mode == ModeListeCreation) return touche == tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
  switch (touche) {
    case tvRetour:
    case tvFlecheBas:
    case tvPageBas: return {0, 1};
    case tvTabulationAvant:
    case tvFin:
    case tvFlecheDroite: return {1, 0};
    case tvTabulationArriere:
    case tvDebut:
    case tvFlecheGauche: return {-1, 0};
    case tvFlecheHaut:
    case tvPageHaut: return {0, -1};
    case tvAucune: break;
  }
  return {0, 0};
}

bool LigneApresTouche(Word key, Integer reference, bool selectionVide, const TLignesListe& l, Integer& ligne) {
  switch (key) {
    case VK_PRIOR: ligne = std::max(l.PremiereDonnee, reference - l.Visibles); break;
    case VK_NEXT: ligne = std::min(l.Derniere, reference + l.Visibles); break;
    case VK_HOME: ligne = l.PremiereDonnee; break;
    case VK_END: ligne = l.Derniere; break;
    case VK_UP: ligne = reference == l.PremiereDonnee ? reference : reference - 1; break;
    case VK_DOWN:
      // With nothing selected the current row itself is the first one Down selects.
      ligne = selectionVide || reference == l.Derniere ? reference : reference + 1;
      break;
    default: return false;
  }
  // Without data rows Derniere lies below PremiereDonnee, and std::clamp needs ordered bounds,
  // hence the raised upper one.
  ligne = std::clamp(ligne, l.PremiereDonnee, std::max(l.PremiereDonnee, l.Derniere));
  return selectionVide || ligne != reference;
}

// Needs Elements in ascending order. With 3, 5 and 9 selected, row 12 gives 3 to 12 and row 4
// gives 4 to 9.
bool PlageShiftClic(const TypeTableIndices& selection, Integer ligne, Integer& de, Integer& a) {
  if (selection.NombreElements == 0 || TableIndContient(selection, Cardinal(ligne))) return false;
  const Integer bas = Integer(selection.Elements[0]);
  const Integer haut = Integer(selection.Elements[selection.NombreElements - 1]);
  if (ligne > haut) {
    de = bas;
    a = ligne;
  } else {
    de = ligne;
    a = haut;
  }
  return true;
}

bool TRechercheFrappe::Alimente(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (c == ' ' || c == '\b') return true;
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  // The letters of Windows-1252 above 127 (accented capitals and small
  // letters, the ligatures and the letters with a caron).
  return (u >= 0xC0 && u != 0xD7 && u != 0xF7) || u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C ||
         u == 0x9E || u == 0x9F || u == 0x83 || u == 0xAA || u == 0xB5 || u == 0xBA;
}

const std::string& TRechercheFrappe::Frapper(char c, Cardinal maintenant) {
  // The unsigned difference stays right when the millisecond counter wraps round. A gap of exactly
  // 1000 still continues the search.
  if (maintenant - instant_ > kDelaiMs) tampon_.clear();
  if (c == '\b') {
    if (!tampon_.empty()) tampon_.pop_back();
  } else if (Integer(tampon_.size()) < kLongueurMax) {
    tampon_ += c;
  }
  // Keys dropped because the buffer is full restart the delay too.
  instant_ = maintenant;
  return tampon_;
}

void TRechercheFrappe::Vider(Cardinal maintenant) {
  tampon_.clear();
  instant_ = maintenant;
}
