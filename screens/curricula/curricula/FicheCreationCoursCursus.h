// The creation of the courses of a curriculum for a class, a TD part or an
// option part: the contributions of its curriculum by module, each with its
// lessons still to create, duration, weeks, place kind, lesson property and
// copies beside the hours of the curriculum and of the existing courses;
// the tick of a row or a module, the week editor for the selected rows
// (weeks, or lessons when they are mobile or cumulable), the four pencils
// and the in-place edits; Valider creates the ticked rows' courses and
// reports the rows that gave none. The rows, their rules and what the
// pencils and Valider offer are viewmodel/curricula/CreationCoursCursus.h;
// the creation checks the working mode and the rights itself.
//
// The creation of a curriculum's courses (its rows and rules in
// viewmodel/curricula/CreationCoursCursus.h, whose creation checks the working mode and
// the rights itself) and the contribution display's two dialogs
// (curricula/FichesApports.h over viewmodel/curricula/CochesApports.h), which
// InstallerEcransCursus puts behind ServicesApportsMatiere (the course creation
// is put there by display/main). The folder's gallery/ adds its pages to
// ui_gallery.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/skin/FormArrondie.h"
#include "viewmodel/curricula/CreationCoursCursus.h"
#include "ui/skin/DescriptionFormulaire.h"

class TGraphic;
class TOWKCustomList;
class TPanel;
class TQSCheckBox;
class TQSFlatBoutonImage;
class TQSSkinListe;
class TQSSkinObjetDomaine;
class TQSbsSkinButton;

// The three header rows of the list: the heading a header cell belongs to,
// as the cells it spans (columns and header rows, both ends included) and
// its translation key (none for the tick's picture, the double line and
// the pencils' row).
struct TPorteeTitreCursus {
  Integer Col0, Row0, Col1, Row1;
  const char* Cle;
  bool operator==(const TPorteeTitreCursus&) const = default;
};
constexpr Integer LignesTitreCreationCursus = 3;
TPorteeTitreCursus PorteeTitreCreationCursus(Integer col, Integer row);
// The copies typed in place in the column "9": the number, blanks around
// it ignored; 1 for a text that is not a number.
Integer ExemplairesSaisis(const std::string& texte);

class TFicheListeCreationCoursDuCursus : public TQSSkinFormArrondie {
  Q_CLASS(TFicheListeCreationCoursDuCursus, TQSSkinFormArrondie)
 public:
  explicit TFicheListeCreationCoursDuCursus(TComponent* owner = nullptr);
  ~TFicheListeCreationCoursDuCursus() override;

  TQSSkinListe* ListeCreationCoursDuCursus = nullptr;
  TPanel *PanelCrayonDuree = nullptr, *PanelCrayonSP = nullptr, *PanelCrayonMb = nullptr,
         *PanelCrayonExemplaire = nullptr;
  TQSFlatBoutonImage *BtnCrayonDuree = nullptr, *BtnCrayonSP = nullptr, *BtnCrayonMb = nullptr,
                     *BtnCrayonExemplaire = nullptr;
  TQSSkinObjetDomaine* DomainePotentiel = nullptr;
  TQSCheckBox* CBSelectionnerCours = nullptr;
  TQSbsSkinButton *BtnValider = nullptr, *BtnAnnuler = nullptr;

  // The rows of the resource (a class, TD part or option part); whether
  // there is a subject row.
  bool Remplir(Cardinal ressource);
  TListeAffichage& Lignes() { return lignes_; }
  // The selected rows (0-based), in ascending order.
  std::vector<std::size_t> Selection() const;
  // A click on the tick of the first selected row.
  void Cocher();
  // The selection changed: the week editor and the lesson entry follow.
  void ListeCreationCoursDuCursusSurSelection();
  // The week editor edited: lessons when the entry changed, else weeks.
  void DomainePotentielSurPostModificationDomaine();
  // The calendar button: unless it only ends an entry under way, the
  // calendars' settings, then their count again with the same one chosen.
  void DomainePotentielSurClickBoutonCalendrier2();
  void BtnCrayonDureeClick();
  void BtnCrayonSPClick();
  void BtnCrayonExemplaireClick();
  // Creates the courses of the ticked rows (the form then closes with 1).
  void BtnValiderClick();
  void MettreAJourBtnValider();
  // Rows shown again.
  void Actualiser();

 private:
  void ConstruireColonnes();
  void DessinerCellule(TOWKCustomList* l, Integer col, Integer row, TRect& r);
  void DessinerTitre(TOWKCustomList* l, Integer col, Integer row, TRect& r);
  void EditerCellule(Integer col, Integer row);
  void Disposer();
  void Informer(const std::string& cle);

  Cardinal ressource_ = 0;
  TListeAffichage lignes_;
  Integer valeurAvant_ = 0;
  std::unique_ptr<TGraphic> cocheVerte_, cocheGrise_, coursFixe_, coursVariable_;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// Makes the screen for the resource (its caption given), shows it modally
// when the resource has contributions to create and answers its modal
// result (1 validated, 2 cancelled); otherwise shows why and answers 2.
Integer AfficherCreationCoursDuCursus(Cardinal ressource, const std::string& titre);
