// The colours page of the preferences window: a colour scheme for each of
// the main window's work group, the windows and the course card, chosen
// among the named schemes and shown on a demonstration frame, and the
// colour of the active period. The work group takes its scheme at once;
// the windows' and the course card's go to the preferences window, which
// applies them when it is freed.
//
//   auto* f = new TFramePreferenceCouleur(fenetrePreferences);
//   f->SetParent(fenetrePreferences);    // shows the first row's scheme
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/JeuxCouleurs.h"
#include "platform/Types.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

class TComboBox;
class TControlesNommes;
class TGroupeDeTravail;
class TGroupeDeTravailZV;
class TOWKCustomList;
class TQSControleOngletsEtAffichages;
class TQSSkinListe;
class TQSbsSkinData;
class TLabel;
class TPanel;
class TQSSkinPanel;
class TQSSkinPanelTitre;
class TQSSkinRadioButton;
class TQSbsSkinButton;

// The six colours of the active period, in the order of their list.
struct TCouleurPeriodeActive {
  const char* Cle;
  TColor Couleur;
};
extern const std::array<TCouleurPeriodeActive, 6> CouleursPeriodeActive;
// The position of a colour among the six, -1 for any other.
Integer IndiceCouleurPeriodeActive(TColor couleur);
// The names of the schemes in name order (case ignored).
std::vector<std::string> NomsJeuxCouleursTries();
// The work group and all its parents visible and enabled (false for none).
bool GroupeAccessible(const TGroupeDeTravail* groupe);

// A cell of the demonstration list (rows 1 to LignesDemoCouleurs under the
// heading row, columns 1 to 4): its text, its background (0 the list's line
// colour, -1 white, 5 to 7 the scheme's colour of that number), bold, in
// white. The total row's text runs over the columns 1 to 3.
struct TCelluleDemoCouleurs {
  std::string Texte;
  Integer Fond = 0;
  bool Gras = false, Blanc = false;
};
constexpr Integer LignesDemoCouleurs = 12;
TCelluleDemoCouleurs CelluleDemoCouleurs(Integer ligne, Integer colonne);

// The demonstration of a scheme: a title band, a private work group ("GR")
// with its tab strip (the tabs "CLASSE" and "COURS" and their displays), a
// sample courses list, a button and an empty combo box, on a container in
// the scheme's fourth colour; with a skin file, a private copy of the skin
// recoloured into the scheme.
class TFrameDemoCouleurs : public TQSSkinFrame {
  Q_CLASS(TFrameDemoCouleurs, TQSSkinFrame)
 public:
  // `fichierSkin` empty: no private skin.
  TFrameDemoCouleurs(TComponent* owner, const TJeuxCouleurs& jeu, const std::string& fichierSkin = {});
  ~TFrameDemoCouleurs() override;
  // A parent given: the tab strip shows the private work group's tabs.
  void SetParent(TWinControl* parent) override;
  const TJeuxCouleurs& Jeu() const { return jeu_; }
  TGroupeDeTravail* Groupe() const;
  // The private skin (nullptr without the skin file).
  TQSbsSkinData* DonneesSkinPrivees() const { return skin_; }

  TPanel* PanelContainer = nullptr;
  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSControleOngletsEtAffichages* QSControleOngletsEtAffichages = nullptr;
  TQSSkinListe* Liste = nullptr;
  TQSbsSkinButton* Button = nullptr;
  TComboBox* ComboBox = nullptr;

 private:
  void DessinerCellule(TOWKCustomList* liste, Integer col, Integer row, TRect& r);
  TJeuxCouleurs jeu_;
  std::unique_ptr<TGroupeDeTravailZV> groupe_;
  TQSbsSkinData* skin_ = nullptr;  // owned as a component, made first so freed last
};

class TFramePreferenceCouleur : public TQSSkinFrame {
  Q_CLASS(TFramePreferenceCouleur, TQSSkinFrame)
 public:
  // The rows made at once: the main window's only while its work group is
  // accessible.
  explicit TFramePreferenceCouleur(TComponent* owner = nullptr);
  ~TFramePreferenceCouleur() override;
  // A parent given: the first row's scheme shown.
  void SetParent(TWinControl* parent) override;

  TQSSkinPanelTitre* PanelTitre = nullptr;
  TLabel *LabelChoixCouleurs = nullptr, *LabelNomCouleur = nullptr;
  TLabel *LabelChoixCouleurPeriodeActive = nullptr, *LabelPeriodeActive = nullptr;
  TQSSkinPanel *PanelContainer = nullptr, *PanelDemo = nullptr;
  TComboBox* CBChoixCouleurPeriode = nullptr;
  TQSbsSkinButton* ButtonCouleursParDefaut = nullptr;

  // A scheme row: its radio button and its combo box ("IDSKINGT",
  // "IDSKINGRIS", "IDSKINFC").
  struct TLigneSchema {
    TQSSkinRadioButton* Radio = nullptr;
    TComboBox* Combo = nullptr;
  };
  const std::vector<TLigneSchema>& Lignes() const { return lignes_; }
  // The row of that combo box name, nullptr when absent.
  const TLigneSchema* Ligne(const std::string& nom) const;
  TFrameDemoCouleurs* Demo() const { return demo_; }

  void RadioClick(const TLigneSchema& ligne);
  void ComboEnter(const TLigneSchema& ligne);
  void ComboChange(const TLigneSchema& ligne);
  void CBChoixCouleurPeriodeChange();
  void ButtonCouleursParDefautClick();

 private:
  // The row of the combo box `nom` (built from the page's table) made ready
  // to choose among the schemes, `nomJeu` chosen.
  void PreparerLigne(const TControlesNommes& controles, const std::string& nom, const std::string& nomJeu);
  void Montrer(const TJeuxCouleurs& jeu);
  TJeuxCouleurs JeuChoisi(const TLigneSchema& ligne) const;
  // The default of the row, selected and handed on as a user's choice.
  void Defaut(const char* nom, Integer look);

  std::vector<TLigneSchema> lignes_;
  std::vector<std::string> noms_;
  TFrameDemoCouleurs* demo_ = nullptr;
  std::string nomGroupeInitial_;
  bool groupeRetenu_ = false;
};
