// The frame the presence print screens share (teachers, students, classes):
// the three colours of the weeks of presence (presence, the two month
// backgrounds) with their group box, panels and "restore" button, kept
// under the print key by their names; the rows of a page framed as one
// block; the presence band column.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/Colors.h"
#include "print/lists/FicheImpressionListe.h"

class TGardePosition;
class TProprietes;
class TQSSkinCheckBox;
class TQSSkinCustomDomaine;
class TQSSkinGroupBox;
class TQSSkinPanel;
class TQSSkinRadioButton;
class TQSbsSkinButton;

// The presence colour by default: the skin's selection colour.
TColor CouleurPresenceParDefaut();

class TFicheImpDomaineDePresence : public TFicheImpressionListe {
  Q_CLASS(TFicheImpDomaineDePresence, TFicheImpressionListe)
 public:
  ~TFicheImpDomaineDePresence() override;

  // The three colours: presence, first and second month background.
  TColor Couleur(Integer i) const { return couleurs_[std::size_t(i)]; }
  void DefinirCouleur(Integer i, TColor c);
  void CouleursParDefaut();

  TQSSkinGroupBox* GroupColorBox = nullptr;
  std::array<TQSSkinPanel*, 3> PanelsCouleur{};
  TQSbsSkinButton* Button1 = nullptr;

 protected:
  // The title lines of the weeks mode.
  static constexpr Cardinal LignesTitre = 2;

  // presenceParDefaut gives the presence colour the defaults restore.
  TFicheImpDomaineDePresence(TComponent* owner, TColor (*presenceParDefaut)());

  // The colour group box: the panels from `gauches` at `haut`, the button
  // from `gaucheBouton` with `largeurBouton`, on the same line.
  void CreerBoiteCouleurs(const std::array<Integer, 3>& gauches, Integer haut, Integer gaucheBouton,
                          Integer largeurBouton);
  // The group box's caption, the button's and the panels' colours.
  void AfficherCouleurs();
  // The colours the settings hold (the others left); all three written.
  void LireCouleurs(TProprietes& proprietes);
  void EcrireCouleurs(TProprietes& proprietes) const;

  void Regler() override;
  // The number of rows of the current print (resources, not lines).
  virtual std::size_t NombreDomaines() const = 0;
  // The row frame: the rows of a page one block, the last row closed.
  void TracerBords(TCanvas* c, const TRect& r, Integer ligne) const;

  using TTitrePresence = std::function<std::string(TCanvas*, const TRect&)>;
  // The presence band column: its title over the first title line, the
  // month names over the second, on each row read the month backgrounds
  // and the week bars of DessinerSemainesLigne.
  void AjouterColonnePresence(TQRVCLBande& bande, Extended largeur, TTitrePresence titre);
  // The title of the column `cle` of the print list `liste`, fitted to its
  // cell less two "i".
  static TTitrePresence TitreArrangement(Byte liste, const std::string& cle);
  // The week bars of the current row: the current resource's weeks.
  virtual void DessinerSemainesLigne(TQRVCLBande& b, TCanvas* c, bool noirEtBlanc, const TRect& semaines);

  std::array<TColor, 3> couleurs_{};
  Cardinal courant_ = 0;  // the row (from 1) read
  std::unique_ptr<TGardePosition> position_;

 private:
  void ChoixCouleur(Integer i);
  TColor (*presenceParDefaut_)();
};

// The presence prints in two modes: weeks of presence (the colours, the
// columns) or calendar of presence days (one page per resource, its months
// and week numbers). The mode is kept under the print key, each mode with
// its own group of options ("SemainePresence", "Calendrier").
class TFicheImpDomaineDePresenceEnModes : public TFicheImpDomaineDePresence {
  Q_CLASS(TFicheImpDomaineDePresenceEnModes, TFicheImpDomaineDePresence)
 public:
  bool EstCalendrier() const { return calendrier_; }
  // The mode buttons' click: the options of the mode left written, those of
  // the other read, the controls placed again.
  void ChoisirMode(bool calendrier);

  TQSSkinGroupBox* GroupBoxMode = nullptr;
  TQSSkinRadioButton* RBSemainePresence = nullptr;
  TQSSkinRadioButton* RBCalendrier = nullptr;
  TQSSkinGroupBox* GroupBoxContenuDetaille = nullptr;
  TQSSkinCheckBox* CheckBoxNumeroSemaine = nullptr;
  TQSSkinGroupBox* GroupBoxMoisAImprimer = nullptr;
  TQSSkinCustomDomaine* DomaineMoisImp = nullptr;
  // The calendar mode's months (ranks 1 to 13 of a 16-bit mask).
  Word MoisAImprimer() const { return mois_; }

 protected:
  using TFicheImpDomaineDePresence::TFicheImpDomaineDePresence;

  // The mode group box with its two buttons.
  void CreerBoiteMode();
  // The calendar's contents group box (week numbers).
  void CreerBoiteContenu();
  // The calendar's months chooser, at the bottom of the options page.
  void CreerBoiteMois();
  void ParametresParDefaut() override;
  void LireOptions() override;
  void EcrireOptions() override;
  // The captions, the buttons and boxes of the mode, the list's columns.
  virtual void DisposerOptions();

  bool calendrier_ = false;
  bool avecNumeroSemaine_ = true;
  Word mois_ = 0;
  // The mode's, contents' and months' controls by their names, bound to the
  // view's members (print/modele/ReglesDomaineDePresence.h).
  TControlesNommes modes_{this, TControlesNommes::TPropriete::Parent};
};
