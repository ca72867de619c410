// The controls and option frames the grid print screens (timetables,
// plannings, occupation) hold by pointer, declared once for their headers,
// and the screens' named controls: each control a screen builds takes its
// form name and is found again by it; the view the rules leave is copied
// back onto them without running their handlers.
//
// A screen's controls are described as data: a table with one line per
// control (its kind, name, parent, bounds, caption, options), in the order
// they are built, which is the order of each parent's children and of its
// tab stops. Construire walks it; what cannot be data (the handlers other
// than the check boxes', what follows from the frames) is code after it.
//
//   const TDescriptionControle kTitre[] = {
//       {kGroupe, "GroupBoxTitre", nullptr, 4, 4, 500, 44, "EcrImpressionEmploiTitre"},
//       {kCase, "CheckBoxTitreDate", "GroupBoxTitre", 10, 18, 200, 0, "SupConstDate1"}};
//   TControlesNommes controles_{this};
//   controles_.SurCase = [this](TQSSkinCheckBox* c, const std::string& nom) { ... };
//   controles_.Construire(kTitre);
//   controles_.Lier(GroupBoxTitre, "GroupBoxTitre");
//   controles_.Appliquer(Vue);
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/qt/Controls.h"

class TComponent;
class TControl;
class TEdit;
class TLabel;
class TPanel;
class TWinControl;
class TFrameImpDomaine;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePresentation;
class TFrameImpGrillePage;
class TQSbsSkinButton;
class TQSbsSkinComboBox;
class TQSbsSkinPageControl;
class TQSbsSkinTabSheet;
class TQSSkinCheckBox;
class TQSSkinGroupBox;
class TQSSkinImpressionPrevi;
class TQSSkinRadioButton;
class TQSSkinTreeControl;
class TVueEmploi;

// The kinds of control a table describes. A label is 16 high, a check box,
// a radio button, a combo and an entry 20, whatever the line says; a frame,
// an image, a preview or a scroll box given no width keeps its own bounds
// (it is aligned). Trees,
// previews and month domains belong to their parent, the others to the
// screen.
enum TGenreControle : Byte {
  kGroupe,            // TQSSkinGroupBox, its caption between two blanks
  kPanneau,           // TPanel without caption, without its outer bevel when Option is 1
  kPanneauArrondi,    // TQSPanelArrondi
  kLibelle,           // TLabel
  kCase,              // TQSSkinCheckBox, its clicks to SurCase
  kRadio,             // TQSSkinRadioButton of the group Option
  kListe,             // TQSbsSkinComboBox
  kSaisie,            // TEdit of at most Option characters
  kPages,             // TQSbsSkinPageControl
  kOnglet,            // TQSbsSkinTabSheet of the page control Parent
  kDefilement,        // TQSbsSkinScrollBox filling its parent, without border
  kArbre,             // TQSSkinTreeControl, its nodes dragged when Option is 1
  kImage,             // TImage
  kPrevisualisation,  // TQSSkinImpressionPrevi
  kDomaineMois,       // TQSSkinCustomDomaine
  kCadre,             // the option frame Option (TCadreImpression)
  kPartie,            // a frame's panel, by its member's name, moved into Parent
  // The print buttons' row: the panel, and in it "ButtonApercu" and
  // "ButtonFermer" 60 wide, then "ButtonImprimer" taking the rest, 4 apart,
  // 26 high, a pixel above the middle, outside the skin's standard look;
  // the first two captioned "Aperçu" and "Fermer".
  kBoutonsImpression,
};

// The option frames of the grid print screens (a kCadre's Option). The
// frames of the lines, the period, the output and the e-mail header belong
// to their parent; those of the layout and the presentation only hold the
// panels placed in the screen's groups (kPartie), and are hidden.
enum TCadreImpression : Byte {
  kCadreChoixDonnees,   // TFrameImpGrilleChoixDonnees
  kCadreDomaine,        // TFrameImpDomaine
  kCadreCible,          // TFrameImpGrilleCible
  kCadrePage,           // TFrameImpGrillePage
  kCadreDisposition,    // TFrameImpGrilleDisposition: PanelDefinitionAxes, PanelOrientation, PanelDefinitionPlage
  kCadrePresentation,   // TFrameImpGrillePresentation: PanelPolice, PanelHoraire, PanelCouleurs, PanelLigneGrille
  kCadreEnTeteEmail,    // TFrameImpEnTeteEmail
};

// One control of a form's table.
struct TDescriptionControle {
  TGenreControle Genre;
  const char* Nom;
  const char* Parent = nullptr;  // by its name; nullptr: the form
  Integer X = 0, Y = 0, L = 0, H = 0;
  const char* Legende = nullptr;  // the caption's translation key
  const char* Suite = nullptr;    // written after the caption
  Integer Option = 0;
  TAlign Aligne = alNone;  // set after the bounds
  Cardinal Si = 0;         // not 0: built only when the walk's conditions hold one of these bits
};

// The lines of a frame's panel moved into a group, and of an option frame
// filling or aligned in its parent.
constexpr TDescriptionControle LignePartie(const char* nom, const char* parent, TAlign aligne = alClient) {
  return {kPartie, nom, parent, 0, 0, 0, 0, nullptr, nullptr, 0, aligne};
}
constexpr TDescriptionControle LigneCadre(TCadreImpression cadre, const char* nom, const char* parent,
                                          TAlign aligne = alNone, Cardinal si = 0) {
  return {kCadre, nom, parent, 0, 0, 0, 0, nullptr, nullptr, cadre, aligne, si};
}

class TControlesNommes {
 public:
  // The controls built are owned by `proprietaire` (the screen).
  explicit TControlesNommes(TComponent* proprietaire) : proprietaire_(proprietaire) {}

  // `c` takes the name `nom` and is filed under it.
  void Nommer(const std::string& nom, TControl* c);
  // The control named `nom`, nullptr when none.
  TControl* Controle(const std::string& nom) const;

  // Each line of `table` built in turn, but those whose Si holds none of
  // the bits of `conditions`.
  void Construire(std::span<const TDescriptionControle> table, Cardinal conditions = 0);
  // An option frame's panel kPartie places, by its member's name (once
  // the frame is built).
  TControl* Partie(const std::string& nom) const { return parties_.at(nom); }
  // Called with each check box built from a table and its name.
  std::function<void(TQSSkinCheckBox*, const std::string&)> SurCase;
  // `membre` made the control named `nom` (nullptr when none of that name
  // and type).
  template <class T>
  void Lier(T*& membre, const std::string& nom) const {
    membre = dynamic_cast<T*>(Controle(nom));
  }

  // Each control of the view shown or hidden, enabled or not, ticked or
  // not (without its handler) and given the view's caption when it has one.
  void Appliquer(const TVueEmploi& vue) const;

 private:
  // Built in `parent` at (x, y), `l` wide and `h` high, and named. A panel
  // has no caption; a label is 16 high, a check box and a radio button 20.
  TQSSkinGroupBox* Groupe(TWinControl* parent, const char* nom, Integer x, Integer y, Integer l, Integer h);
  TPanel* Panneau(TWinControl* parent, const char* nom, Integer x, Integer y, Integer l, Integer h);
  TLabel* Libelle(TWinControl* parent, const char* nom, Integer x, Integer y, Integer l);
  TQSSkinCheckBox* CaseACocher(TWinControl* parent, const std::string& nom, Integer x, Integer y, Integer l);
  TQSSkinRadioButton* Radio(TWinControl* parent, const char* nom, Integer groupeIndex, Integer x, Integer y,
                            Integer l);
  // A tab of `pages`, named.
  TQSbsSkinTabSheet* Onglet(TQSbsSkinPageControl* pages, const char* nom);
  TControl* Creer(const TDescriptionControle& d, TWinControl* parent);
  TControl* CreerCadre(const TDescriptionControle& d, TWinControl* parent);

  TComponent* proprietaire_;
  std::map<std::string, TControl*> controles_;
  // The option frames' panels kPartie places, by their members' names.
  std::map<std::string, TControl*> parties_;
};

// The combo's items made `elements` (left alone when they are the same),
// then item `index` selected, without running its OnChange.
void AppliquerElementsCombo(TQSbsSkinComboBox* combo, const std::vector<std::string>& elements, Integer index);
