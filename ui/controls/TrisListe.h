// The decisions of the sortable list's two sort cursors, without a display:
// which column a cursor stands on (never a hidden one, never the other
// cursor's when both are placed again), what a drop on a column means
// (another column: sort by it; its own column: invert that criterion; the
// other cursor's column: swap the two), and which criteria a gesture
// changed. The owner sorts; this class only says what changed, through
// SurTrierColonnes and SurInverserTri. The sortable list's cursors
// (VclStLst.h) forward to it.
//
//   TDecisionsTri d(liste->Colonnes());
//   d.SurTrierColonnes = [&](TypeTrisChanges t) { Retrier(d.Colonne(1), d.Colonne(2)); };
//   d.SetNombreTris(2);
//   d.SetColonne(1, 3);
//   d.Deposer(2, "Salle");   // the user dropped cursor 2 above column "Salle"
//
// Here although Qt-free: the list control's sorts: read only by the widget
// layers, it stays beside the controls it serves.
#pragma once

#include <functional>
#include <string>

#include "platform/Sets.h"
#include "ui/controls/ColonnesListe.h"

// The number of a sort criterion: 1 or 2.
using TypeTris = Integer;
// The criteria a sort action changed.
using TypeTrisChanges = TSet<TypeTris, 8>;

class TDecisionsTri {
 public:
  explicit TDecisionsTri(const TColonnesListe& colonnes) : colonnes_(colonnes) {}

  // 0 to 2 active criteria (clamped). Answers whether it changed.
  bool SetNombreTris(Integer n);
  Integer NombreTris() const { return nombreTris_; }
  // The named column a criterion sorts by, 0 for none.
  Integer Colonne(TypeTris cle) const { return colonne_[Index(cle)]; }
  Integer ColonneExclue(TypeTris cle) const { return exclue_[Index(cle)]; }

  // Puts a cursor on a column (out of range: ignored). A hidden column, or
  // the one the cursor must avoid, gives the nearest displayed one before
  // it in the order of all columns, else after it. A changed column, or any
  // column during a drop, is reported to TriChange.
  void SetColonne(TypeTris cle, Integer numero);
  // A drop of a cursor that had a column starts a new gesture (TrisChanges
  // emptied); an unknown name leaves the cursor as it was.
  void SetColonneParNom(TypeTris cle, const std::string& nom);
  // The user dropped a cursor above the column of that name.
  void Deposer(TypeTris cle, const std::string& nom);
  // Re-applies a criterion's sort (never an inversion).
  void DoubleClic(TypeTris cle);
  // Each cursor placed again on its own column, avoiding the other's, which
  // moves a cursor off a column that has become hidden.
  void PlacerCurseurs();
  // What a cursor's move means: nothing, an inversion (a drop on its own
  // column), a swap with the other cursor, or a new sort.
  void TriChange(TypeTris cle, bool forcer, Integer nouvelle, Integer ancienne);

  // The criteria changed by the gesture under way.
  TypeTrisChanges TrisChanges;
  // True while a drop is being processed.
  bool ActionTriUtilisateur = false;

  std::function<void(TypeTrisChanges)> SurTrierColonnes, SurInverserTri;
  // A cursor took a column: it stands above it now.
  std::function<void(TypeTris)> SurPlacer;
  // After a sort decision: repaint, show the selection.
  std::function<void()> SurApresTri;

 private:
  static std::size_t Index(TypeTris cle) { return cle == 2 ? 1 : 0; }
  bool Candidate(Integer numero, Integer exclue) const {
    return colonnes_.Affichee(numero) && numero != exclue;
  }

  const TColonnesListe& colonnes_;
  Integer nombreTris_ = 0;
  Integer colonne_[2] = {0, 0};
  Integer exclue_[2] = {0, 0};
};
