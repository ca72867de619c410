// The course list frame: one row per course shown (the courses with their
// display, period and extraction flags, in the order of the course index 3
// that the course sort keeps), one column per course property, a title
// band above. It is the list frame of list type 8 for the display
// composition: it builds its columns from the column catalogue, follows
// the user's sizing and moving of columns back into it, sorts on the sort
// cursors, keeps the list's selection, the course selection and the
// course card in step (under the wait window when more than 50 rows
// change), gives the hints of the state, dates and memo columns, and
// deletes the selected courses the user may delete. The list paints from
// the course table through the row access: no copy of the rows is kept.
// Qt-free header.
//
//   auto* cadre = TQSCustomFrame::Creer<TFicheListeCours2>(panneau);
//   cadre->Initialiser(false);
//
// The course list frame (TFicheListeCours2, list type 8): its rows are
// positions of the course index 3 made current by the list's row access while
// it paints; each cell's content, colours and marks come as a TypeCelluleCours
// from CelluleCours (Qt-free, beside the data headers), which the frame only
// paints (the data headers and the widget layer's cannot meet in one source).
// Selection follow-ups of more than 50 rows run under the wait window; the
// pointer is never confined (the original's cursor clip has no counterpart);
// its pictures are the grids' (ImageGrille). Its headcount entries, the
// selection command's and the headcount cell's, go through
// ServicesEffectifListeCours, which the course screens' InstallerDialoguesCours
// fills with the course headcount window (SaisirEffectifCours) and the
// headcount typed in the cell (SaisirEffectifEnPlace); without them, the shared
// number dialog and the list's own numeric cell entry. The cells' other
// dialogs and the commands they run over the selection come from the course
// screens and the access-rights dialog through ServicesDialoguesListeCours and
// ServicesCommandesListeCours; the rules of each edit (its checks in their
// order, what it gives to which courses) are EditionCellulesCours.h's. The
// editing routines and the selection commands are in FicheListeCoursEdition.cpp.
#pragma once

#include <string>

#include "containers/TableIndices.h"
#include "platform/Hook.h"
#include "ui/controls/ModeleListe.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EditionCellulesCours.h"

class TGraphic;
class TOWKCustomList;
class TQSFlatBoutonImage;
class TQSSkinPanelTitre;
template <class TFiche>
struct TLignesFiche;

// What follows a new selection of the course list, by hand or by a
// command: its first course made current, the display refreshed (the grid
// beside the list), the course card opened on it.
void MontrerSelectionCours(const TypeTableIndices& selection);

// A data cell of the current course painted as the course list paints it
// (the course key table's column; `triRegroupement`: the list is sorted on
// its grouping column first). The lists of courses beside the course list
// (the unplaced courses of a resource) paint theirs with it.
void DessinerCelluleCours(TOWKCustomList* liste, Byte colonne, bool selectionnee, bool triRegroupement, TRect& r);

// The selection commands of the menus on the course list's selection: a
// value asked (a pick list or a number), a yes/no question (the weeks that
// may be modified told, but for the headcount), then the value applied;
// nothing when the pick list is closed without a row or the question
// answered no. The subject (of the selected parent courses) is asked no
// question.
void ChangerTypologieSelection();
void ChangerPonderationSelection();
void ChangerPonderationT2Selection();
void ChangerEffectifSelection();
void ChangerSiteSelection();
void ChangerMatiereSelection();
// The course commands the cells and the selection commands run over the
// selection. The course screens fill them with their own (protected
// courses left out, the nothing-changed message, the treatment ended and
// the selection made again); the duration, placement properties and state
// open their dialogs and run silently (the list refreshes itself).
// Defaults: the values written as the course list's column editors write
// them (protected courses left out); the dialogs' commands do nothing.
struct TServicesCommandesListeCours {
  THook<bool(Byte colonne, const TypeTableIndices& cours, Cardinal valeur)> ModifierValeur{
      AppliquerValeurSelectionCours};
  THook<bool(const TypeTableIndices& cours, Integer effectif)> ModifierEffectif{AppliquerEffectifSelectionCours};
  THook<bool(const TypeTableIndices& cours, const std::string& memo)> ModifierMemo{ModifierMemoSelectionCours};
  // The duration pick list next to `place` (screen coordinates), then the
  // duration chosen given to the selection.
  THook<bool(const TRect& place)> ModifierDuree;
  // The placement-properties dialog, then its values given to the selection.
  THook<bool()> ModifierProprietesPlacement;
  // The state-change dialog, then the change chosen made to the selection.
  THook<bool()> ModifierEtat;
};
extern TServicesCommandesListeCours ServicesCommandesListeCours;
// The dialogs the cells open. Defaults: nothing, nothing validated.
struct TServicesDialoguesListeCours {
  // The grouping entry starting from `initial` (`selectionnes` the courses
  // selected): whether there is something to do, `nom` then the grouping
  // (empty: none).
  THook<bool(const std::string& initial, Integer selectionnes, std::string& nom)> SaisirRegroupement;
  // The place-detail dialog of the current course, shown modally.
  THook<void()> AfficherDetailPlace;
  // The protection dialog of a course with its top-left corner at `coin`
  // (screen coordinates), read-only with `lectureSeule`: whether it was
  // validated (its changes written).
  THook<bool(Cardinal cours, const TPoint& coin, bool lectureSeule)> ModifierProtection;
};
extern TServicesDialoguesListeCours ServicesDialoguesListeCours;
// The headcount entries of the course list: the selection command's and the
// headcount cell's. The course screens fill them with their headcount window
// and their headcount typed in the cell.
struct TServicesEffectifListeCours {
  // The headcount asked for the selected courses, starting from `effectif`:
  // whether it was validated, `effectif` then the headcount (0 for none).
  // Default: the shared number dialog (ServicesEditionListes.SaisirNombre).
  THook<bool(Integer& effectif)> SaisirEffectif;
  // The headcount typed in the cell (`col`, `row`) of `liste`, starting from
  // `effectif`: whether it was validated with a headcount, `effectif` then
  // the new one (0 for none); `touche` the key that ended the entry.
  // Default: the list's numeric cell entry (6 characters, ended by Enter).
  THook<bool(TOWKCustomList* liste, Integer col, Integer row, Integer& effectif, TypeToucheDeValidation& touche)>
      SaisirEffectifCellule;
};
extern TServicesEffectifListeCours ServicesEffectifListeCours;

class TFicheListeCours2 : public TQSSkinFrame, public IAffichageListe {
  Q_CLASS(TFicheListeCours2, TQSSkinFrame)
 public:
  explicit TFicheListeCours2(TComponent* owner = nullptr);
  ~TFicheListeCours2() override;
  using TQSSkinFrame::Initialiser;

  // --- IAffichageListe ---
  TQSSkinListe* Liste() const override { return listeCours_; }
  void Initialiser(bool valeur) override;
  void AppliquerColonnes(bool sansCatalogue) override;
  Byte TypeListe() const override;
  void Positionner(const TypeTailleAffichage& taille, TRect& rectangle) override;
  // Wide enough for its shown columns through the rooms' (the subject, the
  // teachers, the classes and the rooms of each course beside the grid), at
  // the catalogue's widths of the width step; 0 without a rooms' column.
  Integer LargeurParDefaut(const TypeTailleAffichage& taille) const override;
  void LireSelection(TypeTableIndices& selection) override;
  void AppliquerSelection(const TypeTableIndices& selection) override;
  void Actualiser(bool suivreSelection) override;
  TObject* Fiche() override { return this; }
  void MenuContextuel() override;

  TQSSkinPanelTitre* PanelTitreCours() const { return panelTitre_; }
  // The columns, each with its editing routine (in consultation only the
  // place column's opens anything); deletion offered by the working mode
  // and the rights.
  void InitialiserListeCours();
  // The title and counters (on the courses tab only), and their update.
  void AfficherInfos();
  void MettreAJourInfos();
  // The list's selection made the course selection (under the wait window
  // when the two differ by more than 50 courses).
  void SynchroniserSelection();
  // Control held at the last mouse move over the list: the follow-up then
  // keeps families whole (a parent's row goes with all its shown children).
  bool ControleEnfonce = false;
  // The pointer over a cell (client point of the inner list).
  void SourisDeplacee(Integer x, Integer y);
  // The deletion of the list: the selected courses the user may delete.
  void SupprimerSelection();
  // The in-place edit of a cell (its column in the course key table), never
  // while the list's creation line is entered: the checks of the column,
  // then what it opens (the grouping entry, the duration, typology,
  // weightings', site's or subject's pick list, the place's detail, the
  // placement-properties or state dialog, the headcount typed in the cell,
  // the protection dialog, the memo's entry), the value given to the course
  // or the selection, and after a change the list sorted and refreshed.
  void EditerCellule(Byte colonne, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche);
  // The sort cursors moved: criteria 1 and/or 2 from the cursors' columns.
  void TrierSurColonnes(bool premier, bool second);

 protected:
  bool Construire() override;

 private:
  friend struct TLignesFiche<TFicheListeCours2>;
  void DessinerCellule(TOWKCustomList* liste, Byte colonne, bool selectionnee, TRect& rectangle);
  void DessinerTitre(TOWKCustomList* liste, const std::string& cle, TRect& rectangle);
  void AppliquerSelectionCoursListe();
  TGraphic* Image(const std::string& nom);

  TQSSkinListe* listeCours_ = nullptr;
  TQSSkinPanelTitre* panelTitre_ = nullptr;
  TQSFlatBoutonImage* boutonReduction_ = nullptr;
};
