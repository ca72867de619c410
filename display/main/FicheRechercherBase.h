// The base search window: a folder and all its subfolders searched for the
// files of a pattern ("*.Smp" by default), listed with their folder, size
// and date; a column click sorts the list, the Delete key deletes a found
// file after a question, Open (or a double click) opens the chosen base
// and closes the window once it is loaded. The search itself is
// application/RechercheBase.h, the buttons' rules
// viewmodel/main/EtatRechercheBase.h. Qt-free.
//
//   AfficherRechercheBase();   // the menus' search command
#pragma once

#include <string>

#include "application/RechercheBase.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "viewmodel/main/EtatRechercheBase.h"
#include "ui/skin/FormArrondie.h"

class TLabel;
class TListItem;
class TListView;
class TPanel;
class TQSbsSkinButton;
class TQSbsSkinEdit;

class TFicheRechercherBase : public TQSSkinFormArrondie {
  Q_CLASS(TFicheRechercherBase, TQSSkinFormArrondie)
 public:
  explicit TFicheRechercherBase(TComponent* owner = nullptr);
  ~TFicheRechercherBase() override;

  TQSbsSkinEdit *EditNom = nullptr, *EditPath = nullptr;
  TQSbsSkinButton *BtnModifier = nullptr, *Rechercher = nullptr, *Arreter = nullptr, *OuvrirFichier = nullptr,
                  *Annuler = nullptr;
  TListView* ListeRecherche = nullptr;
  TLabel* PanelTrouve = nullptr;
  TPanel* PanelverrouillageAuto = nullptr;

  // The folder searched (the root of the current folder at first).
  std::string DossierDepart() const { return recherche_.DossierDepart; }
  void SetDossierDepart(const std::string& dossier);

  void RechercherClick();
  void ArreterClick();
  void ListeRechercheColumnClick(Integer colonne);
  void ListeRechercheChange();
  void OuvrirFichierClick();
  void SupprimerSelection();
  void EditNomChange();

 private:
  void AjouterLigne(const TFichierTrouve& fichier, bool apresTri);
  std::string NomCompletSelection() const;
  // The buttons' enabling from the search's state.
  void AppliquerEtat();
  TRechercheBase recherche_;
  TControlesNommes controles_{this};
  TEtatRechercheBase etat_;
};

// The window, modal, its auto-lock notice hidden.
void AfficherRechercheBase();
// The window while it is shown (tests), else nullptr.
TFicheRechercherBase* FicheRechercherBaseOuverte();
