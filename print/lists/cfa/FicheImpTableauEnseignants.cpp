/*
 * Prints a table with one row for each chosen teacher, under two fixed heading rows. A derived
 * form supplies the columns and the cells of the current teacher. Remplir visits the chosen
 * teachers, makes each record current and stores the row that LigneCourante gives; DefinirColonnes
 * then registers one drawing handler per column, which reads the stored rows back while the page
 * is drawn. The cell and red-mark indexes of a column refer to the vectors of that stored row.
 */
#include "print/lists/cfa/FicheImpTableauEnseignants.h"

#include "data/courses/SupParco.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/lists/EnseignantsImprimes.h"
#include "print/lists/GestionnaireColonnes.h"
#include "viewmodel/lists/SupColon.h"

namespace {

constexpr Byte CadreComplet = CoteBandeGauche | CoteBandeBas | CoteBandeDroite | CoteBandeHaut;

// The teachers list's catalogue title of a key: the long one, or the short
// one when the long one is wider than the cell less twice the width of "i".
std::string TitreEnseignants(const std::string& cle, TCanvas* c, const TRect& r) {
  // The two title calls take no key: they depend on the column that TrouverColonne has just found,
  // so the lookup must come first. A key the list doesn't know is returned as it stands and
  // becomes the heading text.
  TGardeColonne garde;
  if (!TrouverColonne(ListeImpressionEnseignants, cle)) return cle;
  std::string t = TitreLongColonne();
  if (c->TextWidth(t) > r.Right - r.Left - 2 * c->TextWidth("i")) t = TitreCourtColonne();
  return t;
}

void Entete(TQRVCLBande& b, TCanvas* c, const TRect& r, const std::string& texte, Byte cotes) {
  b.EcrireCellule(c, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, cotes, clSilver, TFontStyles{fsBold}, clBlack,
                  true);
}

}  // namespace

bool MinutesAuDessus(Int64 minutes, Int64 centiemes) { return minutes * 100 > centiemes * 60; }

TFicheImpTableauEnseignants::TFicheImpTableauEnseignants(TComponent* owner) : TFicheImpressionListeLignes(owner, false) {
  SetCaption("Impression");
  if (CompterRessourcesDeGenre(GenreProfesseur, 1) == 0)
    FMessageImpossible = TraduireCle("SupImpressionAucuneDonneeAImprimer");
}

void TFicheImpTableauEnseignants::Compter(Cardinal& selection, Cardinal& extraction, Cardinal& tout) {
  CompterEnseignants(selection, extraction, tout);
}

void TFicheImpTableauEnseignants::Regler() {
  QRVCLReport1.LignesFixes = 2;
  QRVCLReport1.Couleur = !NoirEtBlanc();
}

// A teacher whose record can't be read adds no row, so the count returned may be below the number
// chosen. The record must be read before LigneCourante, which works on the current one.
Cardinal TFicheImpTableauEnseignants::Remplir() {
  TGardePosition position(UniteRessources);
  for (Cardinal r : EnseignantsChoisis(*QRVCLImprimante1))
    if (XiLire(Ressources(), r)) lignes_.Ajouter() = LigneCourante();
  return lignes_.Nombre();
}

void TFicheImpTableauEnseignants::DefinirColonnes(TQRVCLBande& bande) {
  const std::vector<TColonneTableauEnseignants> colonnes = Colonnes();
  Integer somme = 0;
  for (const TColonneTableauEnseignants& c : colonnes) somme += c.Poids;
  // Weights are relative: 130, 130 and 260 over a width of 1040 give a factor of 2, hence 260, 260
  // and 520. With no weight at all the factor stays 1 and nothing is divided by zero.
  const Extended facteur = somme > 0 ? QRVCLReport1.LargeurDisponible / somme : 1;
  for (std::size_t k = 0; k < colonnes.size(); ++k) {
    const TColonneTableauEnseignants col = colonnes[k];
    const Integer position = Integer(k) + 1;
    // The column and its position are captured by copy, because the loop's locals and the vector
    // are gone by the time a page is drawn.
    bande.AjouterColonne(col.Poids * facteur, [this, col, position](TQRVCLBande& b, Integer ligne, TEtatLigne& e,
                                                                   TCanvas* c, TRect& r) {
      if (e.EstLigneFixe) {
        if (ligne == 0) {
          if (col.Groupe == 0) return;
          TRect z = r;
          if (col.EnteteBas.empty()) b.EtendueLignes(z, 0, 1);
          // Positions count from 1 and the end is inclusive: a group of 3 at position 2 covers
          // columns 2 to 4. The title is chosen after this, so that its width is tested against
          // the widened cell.
          b.EtendueColonnes(z, Cardinal(position), Cardinal(position + col.Groupe - 1));
          const std::string t = col.CatalogueHaut ? TitreEnseignants(col.Entete, c, z) : col.Entete;
          Entete(b, c, z, t, col.Boite ? Byte(CadreComplet & ~CoteBandeBas) : CadreComplet);
        } else if (ligne == 1 && !col.EnteteBas.empty()) {
          const std::string t = col.CatalogueBas ? TitreEnseignants(col.EnteteBas, c, r) : col.EnteteBas;
          Entete(b, c, r, t, col.Boite ? Byte(CadreComplet & ~CoteBandeHaut) : CadreComplet);
        }
        return;
      }
      if (!e.LigneLue) return;
      const TLigneTableauEnseignants& l = lignes_.Courante();
      // A row may hold fewer cells or red marks than the columns refer to: a missing cell prints
      // empty and a missing mark prints black.
      const std::string texte = std::size_t(col.Cellule) < l.Cellules.size() ? l.Cellules[std::size_t(col.Cellule)] : "";
      const bool rouge = col.Rouge >= 0 && std::size_t(col.Rouge) < l.Rouges.size() && l.Rouges[std::size_t(col.Rouge)];
      b.EcrireCellule(c, r, texte, (col.Droite ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, CadreComplet, clWhite,
                      TFontStyles{}, rouge ? clRed : clBlack, true);
    });
  }
}
