// The student information frames, the detail frame of the students tab's
// "IDENTITE" display: the first selected student on two pages, identity
// (names, birth, nationality, national number, sex, address, telephones)
// and schooling (curriculum text, admission mode, repeating flag, classes,
// TD parts and options of the year). Every value is edited in place by a
// user who may change students; the page's sub-frame is made when its page
// is shown and its panel moves into the page. A change of page is refused
// while an in-place entry is open (the entry is ended). The rules are
// viewmodel/main/InfosEleve.h's, what they show viewmodel/main/VueInfosEleve.h's.
// Qt-free.
#pragma once

#include <array>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Types.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/dialogs/QSSkinFrame.h"
#include "viewmodel/main/InfosEleve.h"

class TGroupBox;
class TLabel;
class TPanel;
class TQSPanelTitre;
class TQSSkinCheckBox;
class TQSSkinListe;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinPageControl;
class TQSbsSkinPanelEdit;
class TOWKCustomList;
class TRadioButton;
class TTabSheet;
struct TRect;

// The identity page.
class TFicheAffichageInfosEleveIdent : public TQSSkinFrame {
  Q_CLASS(TFicheAffichageInfosEleveIdent, TQSSkinFrame)
 public:
  static constexpr Integer NombreChamps = 10;
  explicit TFicheAffichageInfosEleveIdent(TComponent* owner = nullptr);

  TPanel* PanelInfosEleveIdent = nullptr;
  std::array<TQSbsSkinPanelEdit*, NombreChamps> Edits{};
  TQSbsSkinPanelEdit* OWKPanelDateNaissance = nullptr;
  TQSbsSkinComboBox *CBLieuNaissance = nullptr, *CBNationalite = nullptr, *CBVille = nullptr;
  TQSbsSkinButton *BtnLieuNaissance = nullptr, *BtnNationalite = nullptr, *BtnVille = nullptr;
  TGroupBox* GroupBoxSexe = nullptr;
  TRadioButton *RBMasculin = nullptr, *RBFeminin = nullptr;
  // The field of each entry panel.
  static TChampEleve Champ(Integer i);

  Cardinal Eleve() const { return eleve_; }
  void ActualiserAffichageInfosEleveIdent();
  // The in-place entry over a panel, then its text applied.
  void EditerChamp(Integer champ);
  void AppliquerSaisie(Integer champ, const std::string& texte);
  void EditerDateNaissance();
  void AppliquerDateNaissance(double date);
  void RBSexeClick(Byte sexe);
  void CBReferenceChange(TListeReference liste);
  void BtnReferenceClick(TListeReference liste);

 protected:
  bool Construire() override;

 private:
  TQSbsSkinComboBox* Combo(TListeReference liste) const;
  void Appliquer(TIssueEleve issue, bool listeCourante);
  Cardinal eleve_ = 0;
  bool miseAJourEnCours_ = false;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

// The schooling page.
class TFicheAffichageInfosEleveScola : public TQSSkinFrame {
  Q_CLASS(TFicheAffichageInfosEleveScola, TQSSkinFrame)
 public:
  explicit TFicheAffichageInfosEleveScola(TComponent* owner = nullptr);

  TPanel* PanelInfosEleveScola = nullptr;
  TGroupBox *GroupBoxFormation = nullptr, *GroupBoxAdmission = nullptr, *GroupBoxAnneeEnCours = nullptr;
  TQSbsSkinPanelEdit *OWKPanelCursus = nullptr, *OWKPanelClasse = nullptr;
  TQSbsSkinComboBox* CBModaliteAdmission = nullptr;
  TQSbsSkinButton* BtnModaliteAdmission = nullptr;
  TQSSkinCheckBox* CBEleveRedoublant = nullptr;
  TQSSkinListe *ListeParties = nullptr, *ListeOptions = nullptr;

  Cardinal Eleve() const { return eleve_; }
  const std::vector<TLigneScolarite>& Parties() const { return parties_; }
  const std::vector<TLigneScolarite>& Options() const { return options_; }
  void ActualiserAffichageInfosEleveScola();
  void CalculerHauteurListes();
  void EditerCursus();
  void AppliquerCursus(const std::string& texte);
  void CBEleveRedoublantClick();
  void CBModaliteAdmissionChange();
  void BtnModaliteAdmissionClick();

 protected:
  bool Construire() override;

 private:
  void DessinerLigne(TOWKCustomList* liste, const std::vector<TLigneScolarite>& lignes, Integer row,
                     const TRect& rect);
  void Remplir(TQSSkinListe* liste, const std::vector<TLigneScolarite>& lignes);
  Cardinal eleve_ = 0;
  bool miseAJourEnCours_ = false;
  std::vector<TLigneScolarite> parties_, options_;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};

class TFicheAffichageInfosEleve : public TQSSkinFrame, public IAffichageFiche {
  Q_CLASS(TFicheAffichageInfosEleve, TQSSkinFrame)
 public:
  explicit TFicheAffichageInfosEleve(TComponent* owner = nullptr);
  ~TFicheAffichageInfosEleve() override;

  // IAffichageFiche.
  void LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) override;
  void Positionner(const TypeTailleAffichage& taille, TZoneAffichage& zone, TRect& rectangle) override;
  void InitialiserFiche() override {}
  void Terminer() override {}
  void Actualiser(Byte mode) override;

  TPanel* PanelInfosEleve = nullptr;
  TLabel* LabelMessageAucuneSelection = nullptr;
  TQSPanelTitre* PanelTitreEleveIdent = nullptr;
  TQSbsSkinPageControl* OngletInfosEleve = nullptr;
  TTabSheet *TabIdentite = nullptr, *TabScolarite = nullptr;
  TPanel *PanelIdentiteEleve = nullptr, *PanelScolariteEleve = nullptr;
  TFicheAffichageInfosEleveIdent* Identite() const { return ident_; }
  TFicheAffichageInfosEleveScola* Scolarite() const { return scola_; }

  // The page shown: its sub-frame made, the other freed.
  void OngletInfosEleveChange();
  // A change of page asked: refused while an in-place entry is open (ended).
  void OngletInfosEleveChanging(bool& autoriser);
  // Shows a page as the user's click does (false when refused).
  bool ChoisirPage(Integer page);

 protected:
  bool Construire() override;

 private:
  void LibererSousFiches();
  TFicheAffichageInfosEleveIdent* ident_ = nullptr;
  TFicheAffichageInfosEleveScola* scola_ = nullptr;
  TControlesNommes controles_{this, TControlesNommes::TPropriete::Parent};
};
