// The dialogs of a mailed print: the print mail dialog (recipient kinds,
// sending mode, the "A l'attention de" note, the teaching-team choice and
// the other addresses), the teaching-team choice, the other recipients'
// address fields and the address book list. Their rules are
// mail/print/ChoixDestinataires.h's; the options are the print target's
// TOptionsEmail, the address book the shared e-mail contents'.
//
//   TFicheEmailEmploi* f = new TFicheEmailEmploi(nullptr);
//   f->Initialiser(&cible.OptionsEmail, true, true, &communes.OptionsEmail.Destinataires);
//   if (f->ShowModal() == mrOk) ...
#pragma once

#include <memory>
#include <string>

#include "mail/print/ChoixDestinataires.h"
#include "mail/print/OptionsEmail.h"
#include "print/modele/ReglesEmailEmploi.h"
#include "ui/controls/ModeleListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"

class TGraphic;
class TLabel;
class TPanel;
class TQSbsSkinButton;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinListe;
class TQSSkinMemoScrollBars;
class TQSSkinRadioButton;

// The teaching-team choice: classes and their teachers, ticked.
class TFicheEmailSelecProfesseur : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEmailSelecProfesseur, TQSSkinFormArrondie)
 public:
  explicit TFicheEmailSelecProfesseur(TComponent* owner = nullptr);
  ~TFicheEmailSelecProfesseur() override;
  TQSSkinListe* ListeSelection = nullptr;
  TQSbsSkinButton *ButtonOK = nullptr, *ButtonAnnuler = nullptr;
  // The rows of `tous`, ticked as `choisis` holds them; OK writes `choisis`.
  void Initialiser(const TTableEquipes* tous, TTableEquipes* choisis);
  TChoixEquipePedagogique& Choix() { return choix_; }
  // A click on a list row (0 the title row).
  void Cliquer(Integer ligne);
  void ButtonOKClick();

 private:
  TChoixEquipePedagogique choix_;
  TTableEquipes* choisis_ = nullptr;
  std::unique_ptr<TGraphic> coche_;
};

// The address book list of one address field.
class TFicheEmailListeDestinataire : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEmailListeDestinataire, TQSSkinFormArrondie)
 public:
  explicit TFicheEmailListeDestinataire(TComponent* owner = nullptr);
  ~TFicheEmailListeDestinataire() override;
  TQSSkinListe* ListeDestinataire = nullptr;
  TQSbsSkinButton *ButtonOK = nullptr, *ButtonAnnuler = nullptr;
  // The book (all) and the field's addresses (ticked); OK rewrites both.
  void Initialiser(TTableEmailDestinataires* carnet, TTableEmailDestinataires* coches);
  TListeCarnetAdresses& Lignes() { return lignes_; }
  // An entry typed in place in the name (1) or address (2) column of a grid
  // row: on the creation line the name is kept and the address adds the
  // row; elsewhere the row is renamed or corrected. True when the creation
  // goes on to the address.
  bool Saisir(Integer colonne, Integer ligneGrille, const std::string& texte);
  // The name typed on the creation line, waiting for its address.
  const std::string& NomEnCreation() const { return nomCreation_; }
  void Cliquer(Integer ligne);
  // The rows by name (1) or by address (2); the sort cursor on "ColEmail"
  // sorts by address, anywhere else by name.
  void Trier(Integer colonne);
  // A row's name or address changed, a new row (0-based rows): false, with
  // the beep and the message, when the list refuses it.
  bool Renommer(Integer i, const std::string& nom);
  bool CorrigerEmail(Integer i, const std::string& email);
  bool Creer(const std::string& nom, const std::string& email);
  void Supprimer(Integer i);
  // The refusal of a duplicate: a beep and the message.
  static void SignalerDoublon();
  void ButtonOKClick();

 private:
  void EditerCellule(Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche);
  TListeCarnetAdresses lignes_;
  TTableEmailDestinataires* carnet_ = nullptr;
  TTableEmailDestinataires* coches_ = nullptr;
  std::string nomCreation_;
  std::unique_ptr<TGraphic> coche_;
  bool enTri_ = false;
};

// The three address fields of the other recipients: direct, copy, blind copy.
class TFicheEmailAdresse : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEmailAdresse, TQSSkinFormArrondie)
 public:
  explicit TFicheEmailAdresse(TComponent* owner = nullptr);
  TQSSkinMemoScrollBars *MemoDirect = nullptr, *MemoEnCopie = nullptr, *MemoEnCopieCachee = nullptr;
  TQSbsSkinButton *BtnDirect = nullptr, *BtnCopie = nullptr, *BtnCopieCachee = nullptr;
  TQSbsSkinButton *ButtonOK = nullptr, *ButtonAnnuler = nullptr;
  // The fields from the options; their addresses added to the book.
  void Initialiser(TOptionsEmail* options, TTableEmailDestinataires* carnet);
  TQSSkinMemoScrollBars* Memo(Integer champ) const;
  // Line breaks become ";" in the three fields.
  void MemoChange();
  // Every field's addresses not in the book go into it (no name).
  void MemoExit();
  // The book's list for a field; on OK the field gets the ticked addresses.
  void OuvrirListe(Integer champ);
  void ButtonOKClick();

 private:
  TOptionsEmail* options_ = nullptr;
  TTableEmailDestinataires* carnet_ = nullptr;
  bool remplacement_ = false;
};

// The print mail dialog.
class TFicheEmailEmploi : public TQSSkinFormArrondie {
  Q_CLASS(TFicheEmailEmploi, TQSSkinFormArrondie)
 public:
  explicit TFicheEmailEmploi(TComponent* owner = nullptr);
  TQSSkinGroupBox* GroupBox = nullptr;
  TLabel* LabelDestinataire = nullptr;
  TPanel *PanelEleve = nullptr, *PanelProfesseur = nullptr, *PanelAutres = nullptr;
  TQSSkinCheckBox *CBDestEleve = nullptr, *CBDestProfesseur = nullptr, *CBDestAutres = nullptr;
  TQSbsSkinButton *BtnProfesseur = nullptr, *BtnAutres = nullptr;
  TLabel *LabelNombreProfesseur = nullptr, *LabelAutreAucun = nullptr;
  TQSSkinRadioButton *RBMailer = nullptr, *RBMailerOuImprimer = nullptr, *RBMailerEtImprimer = nullptr;
  TQSSkinCheckBox* CBTxtImpression = nullptr;
  TQSbsSkinButton *ButtonOK = nullptr, *ButtonAnnuler = nullptr;

  // The options (not owned), whether the note is offered, whether teaching
  // teams are chosen (their table copied), the address book.
  void Initialiser(TOptionsEmail* options, bool noteProposee, bool equipes, TTableEmailDestinataires* carnet);
  // The controls set from the options (OuvrirVueEmailEmploi).
  void Preparer();
  void ActualiserNombreProfesseurs();
  // The team dialog, the address fields dialog.
  void BtnProfesseurClick();
  void BtnAutresClick();
  void ButtonOKClick();
  const TTableEquipes& TousLesProfesseurs() const { return tous_; }

  // The states the rules give the controls (print/modele/ReglesEmailEmploi.h).
  TVueEmailEmploi Vue;

 private:
  // The view's states onto the bound controls and the OK button.
  void AppliquerVue();

  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
  TOptionsEmail* options_ = nullptr;
  TTableEmailDestinataires* carnet_ = nullptr;
  TTableEquipes tous_;
  bool noteProposee_ = true, equipes_ = false;
};
