/*
 * Keeps the column of each sort cursor and turns its moves into sort or inversion callbacks. A
 * gesture enters through Deposer or DoubleClic; SetColonne settles the column and adds the cursor
 * to TrisChanges, then TriChange decides what to report. The two call each other for a swap, so
 * TrisChanges and the drop flag are shared across that nesting.
 */
#include "ui/controls/TrisListe.h"

#include <algorithm>

bool TDecisionsTri::SetNombreTris(Integer n) {
  n = std::clamp(n, 0, 2);
  if (n == nombreTris_) return false;
  nombreTris_ = n;
  return true;
}

void TDecisionsTri::SetColonne(TypeTris cle, Integer numero) {
  // This also keeps an unplaced cursor (column 0) unplaced when PlacerCurseurs runs.
  if (numero <= 0 || numero > colonnes_.Nombre()) return;
  const std::size_t i = Index(cle);
  const Integer ancienne = colonne_[i];
  Integer nouvelle = numero;
  if (!Candidate(numero, exclue_[i])) {
    // Towards the first column, then towards the last; when nothing
    // qualifies the last column looked at is taken.
    const std::vector<Integer>& ordre = colonnes_.OrdreComplet();
    const Integer depart = colonnes_.PositionOrdre(numero) - 1;
    bool trouvee = false;
    for (Integer p = depart; p >= 0 && !trouvee; --p) {
      nouvelle = ordre[std::size_t(p)];
      trouvee = Candidate(nouvelle, exclue_[i]);
    }
    for (Integer p = depart; p < Integer(ordre.size()) && !trouvee; ++p) {
      nouvelle = ordre[std::size_t(p)];
      trouvee = Candidate(nouvelle, exclue_[i]);
    }
  }
  colonne_[i] = nouvelle;
  if (SurPlacer) SurPlacer(cle);
  // During a drop an unchanged column must go on, since TriChange reads it as an inversion.
  if (!ActionTriUtilisateur && nouvelle == ancienne) return;
  TrisChanges.Include(cle);
  TriChange(cle, false, nouvelle, ancienne);
}

void TDecisionsTri::SetColonneParNom(TypeTris cle, const std::string& nom) {
  if (colonne_[Index(cle)] > 0) TrisChanges = {};
  SetColonne(cle, colonnes_.NumeroColonne(nom));
}

void TDecisionsTri::Deposer(TypeTris cle, const std::string& nom) {
  ActionTriUtilisateur = true;
  SetColonneParNom(cle, nom);
  ActionTriUtilisateur = false;
}

void TDecisionsTri::DoubleClic(TypeTris cle) {
  TrisChanges = {cle};
  TriChange(cle, true, Colonne(cle), Colonne(cle));
}

void TDecisionsTri::PlacerCurseurs() {
  if (nombreTris_ == 2) {
    exclue_[0] = colonne_[1];
    exclue_[1] = colonne_[0];
  }
  SetColonne(1, colonne_[0]);
  SetColonne(2, colonne_[1]);
  // Left in place, the exclusions would stop a later drop from reaching the other cursor's column,
  // and so prevent swaps.
  exclue_[0] = exclue_[1] = 0;
}

void TDecisionsTri::TriChange(TypeTris cle, bool forcer, Integer nouvelle, Integer ancienne) {
  if (nombreTris_ == 0 || (nombreTris_ == 1 && cle == 2)) return;
  const bool inversion = !forcer && nouvelle == ancienne;
  // A new sort waits until every active cursor has a column.
  bool changement = colonne_[0] > 0 && (nombreTris_ < 2 || colonne_[1] > 0);
  if (nombreTris_ == 2) {
    // Dropped on the other cursor's column: the other one takes this one's
    // old column, and reports the change of both from there.
    const TypeTris autre = cle == 1 ? 2 : 1;
    if (nouvelle == colonne_[Index(autre)]) {
      Integer& exclue = exclue_[Index(autre)];
      const Integer avant = exclue;
      exclue = nouvelle;
      // With cursors on 3 and 5, dropping cursor 1 on 5 sends cursor 2 to 3. The nested call
      // reports both criteria, so this outer one must stay silent. The temporary exclusion keeps
      // cursor 2 off column 5 if 3 is hidden.
      SetColonne(autre, ancienne);
      exclue = avant;
      changement = false;
    }
  }
  if (!changement && !inversion) return;
  if (inversion && ActionTriUtilisateur) {
    if (SurInverserTri) SurInverserTri(TrisChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(TrisChanges);
  }
  ActionTriUtilisateur = false;
  if (SurApresTri) SurApresTri();
}
