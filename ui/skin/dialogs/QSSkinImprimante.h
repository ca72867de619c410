// The print-settings panel of the list print screens: what is printed
// (selection, extraction or all), where it goes (printer, e-mail or PDF
// file) with the printer's copies, paper and colour or the image format of
// the e-mail and PDF targets, the page's orientation, margins and font, the
// header and footer, the columns, and the preview, print and close
// buttons. Every change goes at once into the options (TOptionsRapportListe)
// and into the list report the screen gives (Etat); the options are saved
// and restored through the screen's property tree. What each target, the
// e-mail boxes, the counts and the report mode show, enable and tick are
// the rules of VueImprimante.h. Qt-free.
//
// The panel owns its unit converter, installed for its lifetime
// (TPorteeConvertisseurUnitesImp): a report run or another panel installs
// its own, and none is freed by anyone but its owner.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "database/Proprietes.h"
#include "platform/qt/ExtCtrls.h"
#include "print/options/RapportListe.h"
#include "print/options/ReglesImprimante.h"
#include "ui/skin/Arrondi.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/Skinnable.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinListeParametrable.h"

// The current printer as the print options see it (name, resolution,
// physical offsets), from the layer's printer; what the application puts in
// EtatImprimanteHook at start-up.
TEtatImprimante EtatImprimanteCourante();

// X of the target radio buttons on the title band (-500: not offered).
struct TPositionsCibles {
  Integer Imprimante = -500, Email = -500, PDF = -500;
};
TPositionsCibles PositionsCibles(bool imprimante, bool email, bool pdf);

class TQSSkinImprimante : public TCustomPanel, public ISkinnable {
  Q_CLASS(TQSSkinImprimante, TCustomPanel)
 public:
  explicit TQSSkinImprimante(TComponent* owner = nullptr);
  ~TQSSkinImprimante() override;
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override;
  TQSCustomSkinnable* QSSkinInformations() const { return skin_.get(); }

  // --- properties ---
  TQSSkinListeParametrable* ListeParametrable = nullptr;
  TQRVCLReport* Etat = nullptr;
  std::string A_Titre;
  std::string A_TitrePage() const { return options_.TexteEntete; }
  void SetA_TitrePage(const std::string& t);
  std::string A_TitrePrecisPage() const { return titrePrecis_; }
  void SetA_TitrePrecisPage(const std::string& t);
  std::string A_PiedPage() const { return options_.TextePied; }
  void SetA_PiedPage(const std::string& t);
  std::string A_NomEtablissement() const { return nomEtablissement_; }
  void SetA_NomEtablissement(const std::string& t);
  bool ImprimerNoirEtBlanc() const { return options_.CibleImprimante.NoirEtBlanc; }
  void SetImprimerNoirEtBlanc(bool v);
  bool SelectionPortrait() const { return options_.Orientation == 0; }
  void SetSelectionPortrait(bool v);
  void SetMiseEnPageAffichage(bool v);
  void SetMargesAffichage(bool v);
  void SetPoliceAffichage(bool v);
  bool RessourcesAffichage() const { return ressourcesAffichage_; }
  void SetRessourcesAffichage(bool v);
  bool EnteteAffichage() const { return options_.AvecEntete; }
  void SetEnteteAffichage(bool v);
  bool PiedAffichage() const { return options_.AvecPied; }
  void SetPiedAffichage(bool v);
  bool RessourceSelection() const { return choix_.Selection; }
  void SetRessourceSelection(bool v);
  bool RessourceExtraction() const { return choix_.Extraction; }
  void SetRessourceExtraction(bool v);
  bool RessourceTout() const { return choix_.Tout; }
  void SetRessourceTout(bool v);
  void SetContenu_Affichage(bool v);
  void SetOptions_Affichage(bool v);
  void SetOptions2_Affichage(bool v);
  Integer TailleFontMin() const { return tailleMin_; }
  void SetTailleFontMin(Integer v);
  Integer TailleFontMax() const { return tailleMax_; }
  void SetTailleFontMax(Integer v);
  bool DateAffichage() const { return options_.ImprimerDate; }
  void SetDateAffichage(bool v);
  bool EtablissementAffichage() const { return options_.ImprimerEtablissement; }
  void SetEtablissementAffichage(bool v);
  bool NumeroPageAffichage() const { return options_.ImprimerNumPage; }
  void SetNumeroPageAffichage(bool v);
  bool B_DetailRessources() const { return detailRessources_; }
  void SetB_DetailRessources(bool v);
  // The detail line's text of each resource choice; the line shows the
  // checked choice's one.
  const std::string& DetailSelection() const { return detailSelection_; }
  void SetDetailSelection(const std::string& t);
  const std::string& DetailExtraction() const { return detailExtraction_; }
  void SetDetailExtraction(const std::string& t);
  const std::string& DetailTout() const { return detailTout_; }
  void SetDetailTout(const std::string& t);
  bool AffichageSortieImprimante() const { return sortieImprimante_; }
  void SetAffichageSortieImprimante(bool v);
  bool AffichageSortieEmail() const { return sortieEmail_; }
  void SetAffichageSortieEmail(bool v);
  bool AffichageSortiePDF() const { return sortiePDF_; }
  void SetAffichageSortiePDF(bool v);
  bool AffichagePDFUnDocumentParRessource() const { return pdfParRessource_; }
  void SetAffichagePDFUnDocumentParRessource(bool v);

  // --- events ---
  TNotifyEvent OnInitialiserLesParametres;
  std::function<void(TObject* sender, Cardinal bouton)> OnClickButton;
  TNotifyEvent PortraitOnClickButton, PaysageOnClickButton, NoirEtBlancOnClickButton;
  TNotifyEvent MargeHautOnExit, MargeDroiteOnExit, MargeBasOnExit, MargeGaucheOnExit;
  TNotifyEvent OnChkSelectionClick, OnChkExtractionClick, OnChkToutClick;
  TNotifyEvent ConfigurationOnClickButton;
  // The column chooser's events, relayed with the chooser (`selection`):
  // to these when the screen set them, else to the column manager; without
  // either a request answers true and a notice does nothing.
  std::function<void(TObject* sender, TObject* selection)> OnOWKSelectionListeChange;
  std::function<bool(TObject* sender, TObject* selection, Cardinal element)> OnOWKSelectionSurRequetePassage;
  std::function<bool(TObject* sender, TObject* selection)> OnOWKSelectionSurAutoriserBoutonBas,
      OnOWKSelectionSurAutoriserBoutonHaut;
  std::function<void(TObject* sender, TObject* selection, Cardinal inf, Cardinal sup)> OnOWKSelectionClickBoutonBas,
      OnOWKSelectionClickBoutonHaut;
  void RelayerListeChange(TObject* selection);
  bool RelayerRequetePassage(TObject* selection, Cardinal element);
  bool RelayerAutoriserBoutonBas(TObject* selection);
  bool RelayerAutoriserBoutonHaut(TObject* selection);
  void RelayerClickBoutonBas(TObject* selection, Cardinal inf, Cardinal sup);
  void RelayerClickBoutonHaut(TObject* selection, Cardinal inf, Cardinal sup);

  // --- operations of the screens ---
  // Restores the options (nullptr: the screen sets its defaults). A
  // missing value fires OnInitialiserLesParametres; with `relancer` the
  // error then goes on and the options are not applied.
  void LireProprietes(TProprietes* arbre, bool relancer = false);
  void EcrireProprietes(TProprietes* arbre);
  void DefinirCible(Integer cible);
  Integer Cible() const { return choix_.Cible; }
  void DefinirNombreSelection(Cardinal n, bool afficher);
  void DefinirNombreExtraction(Cardinal n, bool afficher);
  void DefinirNombreTout(Cardinal n, bool afficher);
  void DefinirGestionnaireColonnes(IGestionnaireColonnes* g);
  void DefinirModeRapport(Byte mode);
  void AutoriserTout(bool v);
  void AutoriserMarges(bool v);
  void AfficherEntetePied(bool v);
  void AutoriserEntete(bool v);
  void CocherEntete(bool v);
  void AjouterControleOptions(TControl* c, TAlign a);
  void AjouterControleEmail(TControl* c, TAlign a);
  void AjouterControleMiseEnPage(TControl* c, TAlign a);

  // --- the page rules ---
  void AppliquerOptions();
  void LireParametresImprimante(bool copiesEtOrientation);
  void AppliquerFormatCible(Integer cible);
  void ActualiserMarges();
  Extended LimiterMargeHaut(Extended x);
  Extended LimiterMargeBas(Extended x);
  Extended LimiterMargeGauche(Extended x);
  Extended LimiterMargeDroite(Extended x);
  // A margin entry (index 0 left, 1 top, 2 right, 3 bottom) as the numeric
  // entry hands it back; a text that is not a number changes nothing.
  void SaisirMarge(Integer indice, const std::string& texte);
  // A custom size entry of the e-mail (2) or PDF (3) image.
  void SaisirTailleRendu(Integer cible, bool largeur, const std::string& texte);
  void ChoisirFormatRendu(Integer cible, Integer format);
  void ChoisirUniteRendu(Integer cible, Integer unite);

  // The buttons: 1 preview, 2 print, 3 close, and the printer set-up.
  void Cliquer(Integer bouton);
  void ConfigurerImprimante();
  // The two e-mail boxes and the resource choices as the user clicks them.
  void CliquerVersionImprimable(bool coche);
  void CliquerApercuEmail(bool coche);
  void CliquerRessource(Integer choix);
  void ChoisirTaillePolice(Integer indice);
  void ChoisirPolice(const std::string& nom);

  TOptionsRapportListe& Options() { return options_; }
  const TMarges* MargesMinimales() const { return margesMinimales_; }
  bool Pret() const { return pret_; }

  // The child controls the screens and tests reach.
  TQSSkinRadioButton* RbSelection = nullptr;
  TQSSkinRadioButton* RbExtraction = nullptr;
  TQSSkinRadioButton* RbTout = nullptr;
  TQSSkinRadioButton* RbImprimante = nullptr;
  TQSSkinRadioButton* RbEmail = nullptr;
  TQSSkinRadioButton* RbPDF = nullptr;
  TQSSkinCheckBox* ChkVersionImprimable = nullptr;
  TQSSkinCheckBox* ChkApercuEmail = nullptr;
  TQSSkinCheckBox* ChkAjuster = nullptr;
  TQSSkinCheckBox* ChkNoirEtBlanc = nullptr;
  TQSSkinCheckBox* ChkUnDocumentParRessource = nullptr;
  TQSSkinCheckBox* ChkOuvertureDossier = nullptr;
  TQSbsSkinComboBox* CbPolices = nullptr;
  TQSbsSkinComboBox* CbTailles = nullptr;
  TQSbsSkinComboBox* CbCopies = nullptr;
  std::array<TQSbsSkinEdit*, 4> EdMarges{};  // left, top, right, bottom
  TQSbsSkinButton* BtnApercu = nullptr;
  TQSbsSkinButton* BtnImprimer = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;
  TQSbsSkinButton* BtnConfiguration = nullptr;
  TQSbsSkinPageControl* Onglets = nullptr;
  std::array<TQSbsSkinTabSheet*, 5> Pages{};
  TLabel* LblNomImprimante = nullptr;
  TLabel* LblFormat = nullptr;
  TLabel* LblDetail = nullptr;

  void Disposer();
  // Getting a parent fills the unit lists, attaches the tabs and shows the
  // target.
  void SetParent(TWinControl* parent) override;

  // What loading does, for a panel built in code once its properties are set
  // (lists filled, ready, captions translated).
  void Charger() { Loaded(); }

  // The heights of the group of the data to print (without and with its
  // detail line), of the page layout's row of groups and of the header's
  // group: a group is 33 pixels higher than its lines, which stand in its
  // client area under its caption.
  static constexpr Integer HauteurRessources = 52, HauteurRessourcesDetail = 70, HauteurRangeeMiseEnPage = 73,
                           HauteurEntete = 95;

 protected:
  void Loaded() override;

 private:
  friend struct TLignesFiche<TQSSkinImprimante>;
  struct TBlocFormat {
    TPanel* Panneau = nullptr;
    std::array<TQSSkinRadioButton*, 4> Formats{};
    TQSbsSkinEdit* Largeur = nullptr;
    TQSbsSkinEdit* Hauteur = nullptr;
    TQSbsSkinComboBox* UniteL = nullptr;
    TQSbsSkinComboBox* UniteH = nullptr;
    std::array<TLabel*, 3> Etiquettes{};
  };
  // The panel's controls built from their tables (QSSkinImprimanteControles.cpp),
  // then their handlers.
  void Construire();
  void LierGestionnaires();
  void AfficherBlocFormat(Integer cible);
  // A count of choice `choix` (0 selection, 1 extraction, 2 all): its
  // button enabled, and another ticked when nothing is left to print.
  void CompterRessource(Integer choix, Cardinal n);
  // An e-mail box clicked: the other ticked when both would be off.
  void CliquerCaseEmail(bool imprimable, bool coche);
  TRenduImage& Rendu(Integer cible);
  void Traduire();
  void RemplirPolices();
  void RemplirTailles();
  void RemplirCopies();
  void PlacerCibles();
  void AfficherCible();
  void MettreAJourZone();
  void MettreAJourDetail();
  void AppliquerSkin(TQSbsSkinData* donnees);
  void Garde(const std::function<void()>& travail);
  Extended Limiter(Integer indice, Extended x);
  void AppliquerOrientationRapport();

  std::unique_ptr<TQSCustomSkinnable> skin_;
  TControlesNommes controles_{this};
  std::unique_ptr<TPorteeConvertisseurUnitesImp> convertisseur_;
  TOptionsRapportListe options_;
  TChoixImprimante choix_;
  TMarges* margesMinimales_ = nullptr;
  IGestionnaireColonnes* gestionnaire_ = nullptr;
  Byte modeRapport_ = 0;
  bool chargementEnCours_ = false;
  bool pret_ = false;
  bool ressourcesAffichage_ = false, detailRessources_ = false;
  bool sortieImprimante_ = true, sortieEmail_ = false, sortiePDF_ = true, pdfParRessource_ = false;
  bool contenuAffichage_ = false, optionsAffichage_ = false, options2Affichage_ = false;
  Integer tailleMin_ = 1, tailleMax_ = 40;
  std::string titrePrecis_, nomEtablissement_;
  std::string detailSelection_, detailExtraction_, detailTout_;
  Cardinal nombreSelection_ = 0, nombreExtraction_ = 0, nombreTout_ = 0;

  TPanel* client_ = nullptr;
  TQSSkinGroupBox* groupeRessources_ = nullptr;
  TPanel* groupeSortie_ = nullptr;
  TQSSkinPanelArrondi* bandeSortie_ = nullptr;
  TPanel* panneauImprimante_ = nullptr;
  TPanel* panneauEmail_ = nullptr;
  TPanel* panneauPDF_ = nullptr;
  TPanel* espace_ = nullptr;
  TPanel* barreBoutons_ = nullptr;
  TQSSkinGroupBox* groupePolice_ = nullptr;
  TQSSkinGroupBox* groupeOrientation_ = nullptr;
  TQSSkinGroupBox* groupeMarges_ = nullptr;
  TQSSkinGroupBox* groupeEntete_ = nullptr;
  TQSSkinGroupBox* groupeColonnes_ = nullptr;
  TPanel* rangeeMiseEnPage_ = nullptr;
  std::array<TPanel*, 5> panneauxPages_{};
  TQSSkinRadioButton* rbPortrait_ = nullptr;
  TQSSkinRadioButton* rbPaysage_ = nullptr;
  TQSSkinRadioButton* rbMhtml_ = nullptr;
  TQSSkinRadioButton* rbPdfDoc_ = nullptr;
  TQSSkinCheckBox* chkEntete_ = nullptr;
  TQSSkinCheckBox* chkPied_ = nullptr;
  TQSSkinCheckBox* chkDate_ = nullptr;
  TQSSkinCheckBox* chkNumPage_ = nullptr;
  TQSSkinCheckBox* chkEtablissement_ = nullptr;
  TQSbsSkinEdit* edEntete_ = nullptr;
  TQSbsSkinEdit* edPied_ = nullptr;
  TBlocFormat blocEmail_, blocPDF_;
  std::array<TLabel*, 4> lblMarges_{};
};
