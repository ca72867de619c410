// The users administration window: one modal window whose skinned tab
// strip holds one tab ("UTLS") of three displays, each showing its page in
// the rounded panel: the users list (accounts made through a code entry, the selected one's name,
// password and flags changed through the entries and buttons below the
// list, deleted with the Delete key, and the import of an older users file
// for the supervisor), the
// profiles with their kind and, for the selected one, its categories of
// rights, each a captioned group box of check boxes, and the profiles of the current base entry each
// followed by its assigned users (a drag between rows moves a user to
// another profile, a click on a profile's row opens the user-selection
// dialog, the Delete key removes an assignment). Every rule is the
// data half's (viewmodel/users/AdministrationUtilisateurs.h); the window shows
// its rows and forwards the user's gestures. Qt-free.
//
//   OuvrirAdministrationUtilisateurs();  // the login, then the window
//
// The users administration and the access-rights dialog of rooms and courses
// (users/FicheProtection.h) show the rules of the data half
// (viewmodel/users/AdministrationUtilisateurs.h, viewmodel/users/DroitsAcces.h) and forward
// the user's gestures. The course creation dialog (screens/courses/, below this
// library) opens the access-rights dialog in creation mode through
// ModifierDroitsCreationCoursHook (viewmodel/users/DroitsAcces.h, filled by
// InstallerEcransReglages) and gives each created course the kept rights with
// AppliquerDroitsCreationCours. The owner dialog is the curricula screens'
// (screens/curricula/curricula/FicheProprio.h, installed by
// InstallerEcransCursus). The small rounded dialogs' frame, owner combo, button
// pair and made-used-freed guard are ui/skin/dialogs/FichesSimples.h.
#pragma once

#include <string>
#include <vector>

#include <array>
#include <memory>
#include <optional>

#include "display/AffichageZV.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FormArrondie.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/users/AdministrationUtilisateurs.h"

class TFicheAffectationUtilisateurs : public TQSSkinFormArrondie {
  Q_CLASS(TFicheAffectationUtilisateurs, TQSSkinFormArrondie)
 public:
  explicit TFicheAffectationUtilisateurs(TComponent* owner = nullptr);
  ~TFicheAffectationUtilisateurs() override;
  // The height of the pages' title bands; the pages' size as made (the
  // rounded panel's inside).
  static constexpr Integer HauteurBandeauTitre = 22, LargeurPage = 794, HauteurPage = 433;

  // The tab strip over the work group "PRNCP" (tab "UTLS", displays
  // "LST_UTIL", "LST_PRF_UTIL" and "AFF_UTL"), the container and its
  // rounded panel, in which the active display's page shows.
  TQSControleOngletsEtAffichages* ControleOnglets = nullptr;
  TQSSkinPanel* PanelContainer = nullptr;
  TQSSkinPanelArrondi* SkinPanelArrondi = nullptr;
  TPanel* OngletListe = nullptr;
  TPanel* OngletProfils = nullptr;
  TPanel* OngletAffectations = nullptr;
  TGroupeDeTravailZV* Groupe() const { return groupe_.get(); }
  // The key of the active display ("" before any).
  std::string AffichageActif() const;
  // Activates the display of that key as its button does (refused while an
  // in-place entry is under way, which ends cancelled). Whether it is active.
  bool ActiverAffichage(const std::string& cle);
  // The active display's page shown, the others hidden.
  void ControleOngletsAffichageActivate(TObjetAffichage* objet);
  void PanelContainerPreResize();
  // Users list page: a skinned list of the accounts in code order, its
  // cells edited in place (columns "00" code, "01" name, "02" potential
  // administrator, "03" password, "04" lock), a new account on its creation
  // line, the Delete key for the selected one.
  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSSkinListe* ListeUtilisateurs = nullptr;
  TQSbsSkinButton* BtnRecupererPRS50 = nullptr;
  TQSbsSkinButton* BtnRecupererPRS40 = nullptr;
  // Under the buttons: the users who have no profile for the base yet, whom
  // the login will refuse (hidden when there are none).
  TLabel* LabelSansProfil = nullptr;
  // Under the list: the accounts that may not change their own password
  // (their red lock set; hidden when there are none).
  TLabel* LabelSansChangementMotDePasse = nullptr;
  // Profiles page: a skinned list of the profiles by name (columns "00"
  // name, typed in place, a new profile on the creation line; "01" kind,
  // switched by a click); Delete removes the selected one.
  TQSSkinListe* ListeProfils = nullptr;
  // The selected profile's categories of rights and, beside them, the
  // group box of the selected category: twelve captioned boxes, seven for
  // the profiles of kind administrator or modification, five for the
  // consultation ones, each a check box per right (disabled where the data
  // half says so). The title band names the profile and its kind.
  TQSSkinListe* ListeCategorie = nullptr;
  TQSSkinPanelTitre* TitreListeProfils = nullptr;
  TQSSkinPanelTitre* PanelTitreAutorisations = nullptr;
  std::array<TQSSkinGroupBox*, 12> GroupesDroits{};
  // The group box shown (nullptr when none) and its rights, in order.
  TQSSkinGroupBox* GroupeDroitsAffiche() const { return groupeAffiche_; }
  const std::vector<int>& DroitsAffiches() const { return droitsAffiches_; }
  // The shown group box's check box of that right (nullptr when none).
  TQSSkinCheckBox* CaseDroit(int octet) const;
  // Assignments page: a skinned list of the profiles, each followed by its
  // users for the base entry.
  TQSSkinPanelTitre* PanelTitreUtilisateurs = nullptr;
  TQSSkinListe* ListeProfilsUtilEtUtil = nullptr;
  TQSbsSkinButton* BtnFermer = nullptr;

  TListeUtilisateursAdmin& Utilisateurs() { return liste_; }
  const std::vector<TLigneAffectation>& LignesAffectation() const { return affectations_; }

  void FormCreate(TObject* sender);
  // Rebuilds the three lists from the users base.
  void Actualiser();
  // The in-place entry of a users cell (the creation line's code makes a
  // new account); the flag columns switch on a click. Every rule is the
  // data half's; a refusal shows its message and changes nothing.
  void EditerCelluleUtilisateur(Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche);
  // A click on a user's flag (not the creation line): on the lock ("04")
  // the data half switches whether he may change his own password, on the
  // administrators' column ("02") whether he is a potential administrator,
  // or refuses it with its message. The list's entry of a flag (its double
  // click, whose first press is a click too) switches it as well.
  void ListeUtilisateursCliquerDrapeau(int ligne, TColonneUtilisateurs colonne);
  // Where an entry that goes on continues: the same column, the next user
  // below who lacks its value; nowhere after the last.
  void ListeUtilisateursSurContinuerEdition(TListCoord cellule, TListCoord& pas);
  // Delete on the selected row: that user goes (after the data half's question).
  void ListeUtilisateursSurSuppression();
  // The data row (0 based) of the first selected row, -1 when none.
  int LigneUtilisateurSelectionnee() const;
  // The import buttons: a file dialog in the home directory, then the
  // data half's import.
  void BtnRecupererClick(bool edition2006);
  // The profile remembered: the only selected row of the profiles page (0
  // when none).
  Cardinal ProfilSelectionne() const;
  // That profile's row selected alone, as a click selects it.
  void SelectionnerProfil(Cardinal numero);
  const std::vector<Cardinal>& Profils() const { return profils_; }
  void ListeProfilsSurSelection();
  // The name entry (the creation line's makes a new profile, of kind
  // modification with every right but the exclusive use); a click on the
  // kind switches it after the question. The data half refuses the
  // administration profile and, for a non-supervisor, profiles in use.
  void EditerCelluleProfil(Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche);
  // Delete on the selected profile (after the data half's question).
  void ListeProfilsSurSuppression();
  // The categories of the selected profile: their count, the selected
  // row (-1 when none), a row chosen as a click chooses it.
  int NombreCategories() const { return int(categories_.size()); }
  int CategorieChoisie() const;
  void ChoisirCategorie(int rang);
  // A category chosen: its rights shown (the category is remembered across
  // profiles, as the kind allows).
  void ListeCategorieSurSelection();
  // A right's box clicked: written with its cascades, then shown again.
  void CaseDroitClick(int octet, TQSSkinCheckBox* caseDroit);
  // The end of a drag on the assignments list, from row `depart` to row
  // `arrivee`; the same row is a click (below).
  void ListeProfilsUtilEtUtilDeplacer(int depart, int arrivee);
  // A click on a profile's row: the user-selection dialog of the users who
  // may be given that profile (EcranSelec.h), then the lists rebuilt; a
  // click on a user's row does nothing.
  void ListeProfilsUtilEtUtilCliquer(int ligne);
  // Delete on the selected user row: his assignment goes, without a question.
  void ListeProfilsUtilEtUtilSurSuppression();
  void ListeProfilsUtilEtUtilMouseDown(TObject* sender, TMouseButton b, TShiftState s, Integer x, Integer y);
  void ListeProfilsUtilEtUtilMouseUp(TObject* sender, TMouseButton b, TShiftState s, Integer x, Integer y);

 private:
  void CreerListeUtilisateurs();
  void DessinerCelluleUtilisateur(TOWKCustomList* l, Integer col, Integer row, TRect& rect);
  // The lists rebuilt, the user of that number (0: none) selected again.
  void ActualiserEnGardant(Cardinal numero);
  // A user's flag cell: its data row (0 based, -1: none) and column.
  struct TDrapeauEnPosition {
    int Ligne = -1;
    TColonneUtilisateurs Colonne = TColonneUtilisateurs::Verrou;
    bool operator==(const TDrapeauEnPosition&) const = default;
  };
  // The flag cell at that point of the users list, none elsewhere.
  TDrapeauEnPosition DrapeauEnPosition(Integer x, Integer y) const;
  // The flag pressed by the left button, none when none.
  TDrapeauEnPosition drapeauEnfonce_;
  TGraphic* cocheVerte_ = nullptr;
  TGraphic* verrouRouge_ = nullptr;
  // A page's title band given its help button, opening `aide`.
  static void AideBandeau(TQSSkinPanelTitre* bandeau, const std::string& aide);
  void CreerPageProfils();
  void CreerListeAffectations();
  // The data row (0 based) of the grid row of a list, -1 outside.
  static int LigneEnPosition(TQSSkinListe* liste, Integer x, Integer y);
  std::vector<Cardinal> profils_;  // the profiles page's rows
  void AfficherCategories();
  void AfficherDroits();
  void CreerGroupesDroits(Integer x, Integer y, Integer largeur);
  std::vector<int> categories_, droitsAffiches_;
  // Per group box, its check boxes and their rights.
  std::array<std::vector<std::pair<int, TQSSkinCheckBox*>>, 12> cases_;
  TQSSkinGroupBox* groupeAffiche_ = nullptr;
  bool enAffichage_ = false;
  std::unique_ptr<TGroupeDeTravailZV> groupe_;
  int categorieMemorisee_ = 0;
  TListeUtilisateursAdmin liste_;
  std::vector<TLigneAffectation> affectations_;
  int ligneEnfoncee_ = -1;
  // The window's controls by name, for its layout (PanelContainerPreResize),
  // and those of the users list's page; their states from the window's
  // view (viewmodel/users/FicheUtilisateursVue.h).
  TControlesNommes controles_{this};
  std::optional<TControlesNommes> boutons_;
  // Only the page of that display's key shown.
  void AfficherPages(const std::string& affichage);
};

// The menu command: the administrator's confirmation for the current base
// entry, then the window, modal, freed when it closes.
void OuvrirAdministrationUtilisateurs();
