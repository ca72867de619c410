// The access-rights dialog of protected rooms or courses, for one item or
// several: the owner, the protected flag (grey when the items differ) and,
// under each profile of kind modification, its users, each row with the
// access it has now as a green or grey tick; a click on a row changes its
// choice. Ticking the box shows the rows with the owner's profile given
// access; unprotecting everything hides them. Every rule is the data half's
// (viewmodel/users/DroitsAcces.h): the dialog shows the rows and, on validation,
// gives the caller the changes of each item to write. The course-creation
// dialog opens it in creation mode (ModifierDroitsCreationCours), where it
// only keeps the owner and rows for the courses to come. Qt-free.
//
//   TFicheProtection* f = nullptr;
//   CreerFicheSkinee(f, 1);
//   f->Items = items;            // read from the rooms or courses
//   if (f->ShowModal() == mrOk) ...f->Changements()...
//   ModifierProtectionSelection(1);  // the menu command on the selected courses
#pragma once

#include <string>
#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/users/DroitsAcces.h"

class TFicheProtection;

// The Edit menu's commands: the access rights of the selected rooms of the
// current list (0) or of the selected courses (1), a family standing as its
// parent. Never in consultation mode. A user who does not administer the
// base changes only the items he owns: told so when he owns some of them,
// shown the dialog read-only when he owns none. The validated changes are
// written item by item through the data operations, which check the owner
// and the mode again; the protection entries of an item are written only
// where its protection might be. Whether the dialog was validated.
bool ModifierProtectionSelection(Byte genre);
// The course list's owner cell: the dialog for one course (not a child)
// with its top-left corner at `coin` (screen coordinates), read-only with
// `lectureSeule`; the changes validated written as the menu command writes
// them. Never in consultation mode. Whether it was validated.
bool ModifierProtectionCours(Cardinal cours, const TPoint& coin, bool lectureSeule);

// The dialog in course-creation mode (ModifierDroitsCreationCoursHook of
// viewmodel/users/DroitsAcces.h, which the installers fill with it).
bool ModifierDroitsCreationCours(TDroitsCreationCours& droits);

class TFicheProtection : public TQSSkinFormArrondie {
  Q_CLASS(TFicheProtection, TQSSkinFormArrondie)
 public:
  explicit TFicheProtection(TComponent* owner = nullptr);
  ~TFicheProtection() override;

  TLabel* LabelProprietaire = nullptr;
  TQSbsSkinComboBox* ComboBoxProprietaire = nullptr;
  TQSSkinCheckBox* CheckProtege = nullptr;
  // 240 pixels high while the rows show, 0 otherwise.
  TPanel* PanelUtilisateurs = nullptr;
  // Column "1" the tick of the row's access, column "2" the name.
  TQSSkinListe* ListeUtilisateurs = nullptr;
  TPanel* PanelBoutons = nullptr;
  TQSbsSkinButton* BtnValider = nullptr;
  TQSbsSkinButton* BtnAnnuler = nullptr;

  // Set before the dialog is shown.
  std::vector<TItemProtege> Items;
  bool Salles = true;
  bool LectureSeule = false;
  // Course-creation mode: no item; the rows and owner of an earlier
  // validation come from, and go back to, *DroitsCreation.
  bool ModeCreationCours = false;
  TDroitsCreationCours* DroitsCreation = nullptr;

  const std::vector<TLigneDroitAcces>& Lignes() const { return lignes_; }
  Byte Changement() const { return changement_; }
  // After validation: what each item of Items becomes.
  const std::vector<TChangementItem>& Changements() const { return changements_; }
  // The tick shown for a row (0 based).
  TCocheAcces Coche(int ligne) const;
  // The two pictures of column "1" (nullptr when missing: a letter instead).
  TGraphic* ImageCocheVerte() const { return cocheVerte_; }
  TGraphic* ImageCocheGrise() const { return cocheGrise_; }

  void FormShow(TObject* sender);
  void ProtectionChange(TObject* sender);
  void ComboBoxProprietaireChange(TObject* sender);
  // A click on a data row (1 based), as the list's selection reports it.
  void ListeUtilisateursSurSelection(TObject* sender);
  void CliquerLigne(int ligne);
  void ValiderModification();
  void BtnValiderClick(TObject* sender);
  // Redraws the rows.
  void AfficherLignes();

 protected:
  void DoShow() override;

 private:
  // The box's and the rows' states (ReglerVueProtection,
  // viewmodel/users/FicheProtectionVue.h) applied, the rows' panel sized.
  void Disposer();
  bool Modifiables() const;
  void DessinerCoche(TCanvas* c, const TRect& rect, TCocheAcces coche) const;
  TControlesNommes controles_{this};
  bool enAffichage_ = false;
  std::vector<TLigneDroitAcces> lignes_;
  std::vector<TChangementItem> changements_;
  std::string proprietairePropose_;
  Byte resume_ = 0, changement_ = ChangementAucun;
  TGraphic* cocheVerte_ = nullptr;
  TGraphic* cocheGrise_ = nullptr;
};
