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
class TGroupeDeTravail;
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

// The demonstration of a scheme: a title band, a button, an empty combo box
// and a container in the scheme's fourth colour.
class TFrameDemoCouleurs : public TQSSkinFrame {
  Q_CLASS(TFrameDemoCouleurs, TQSSkinFrame)
 public:
  TFrameDemoCouleurs(TComponent* owner, const TJeuxCouleurs& jeu);
  ~TFrameDemoCouleurs() override;
  const TJeuxCouleurs& Jeu() const { return jeu_; }

  TPanel* PanelContainer = nullptr;
  TQSSkinPanelTitre* PanelTitre = nullptr;
  TQSbsSkinButton* Button = nullptr;
  TComboBox* ComboBox = nullptr;

 private:
  TJeuxCouleurs jeu_;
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
  void CreerLigne(const char* cleLibelle, const char* nom, Integer haut, const std::string& nomJeu);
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
