/*
 * Links the column catalogue to the lists on screen: one function picks the title that fits a
 * cell, the other writes a list's column positions back to the catalogue.
 */
#include "display/lists/SupColonControles.h"

#include "database/RecordStore.h"
#include "platform/qt/Canvas.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/SupColon.h"

void TitreColonne(TCanvas* canvas, const TRect& rectangle, Byte liste, const std::string& cle, std::string& titre) {
  titre.clear();
  if (!TrouverColonne(liste, cle)) return;
  titre = TitreLongColonne();
  // Without a canvas nothing can be measured and the long title is kept.
  if (canvas && canvas->TextWidth(titre) > rectangle.Right - rectangle.Left) titre = TitreCourtColonne();
}

void MemoriserPositionsColonnes(TQSSkinListe* liste) {
  if (!TableColonnes || !liste) return;
  const Byte numero = ServicesColonnes.ListeServicesCourante();
  TGardeColonne garde;
  // The walk starts at position 1, so entries at position 0 come before its starting point.
  TrouverColonneAPosition(numero, 1);
  // The next entry is fetched before the current one is rewritten: a new
  // position moves the entry in the index walked.
  Cardinal suivant = XiStatut > 0 && TableColonnes->Liste == numero ? XiNumeroCourant(TableColonnes) : 0;
  while (suivant != 0) {
    XiLire(TableColonnes, suivant);
    XiSuivant(TableColonnes, IndexColonnesPosition);
    const Cardinal apres = XiStatut > 0 && TableColonnes->Liste == numero ? XiNumeroCourant(TableColonnes) : 0;
    // Looking for the next entry moved the table, so the current one is read again before it is
    // changed.
    XiLire(TableColonnes, suivant);
    const Integer position = liste->PositionColonne(CleColonne());
    // A negative position leaves the entry unchanged.
    if (position >= 0) {
      TableColonnes->Position = Cardinal(position);
      XiModifier(TableColonnes);
    }
    suivant = apres;
  }
}
