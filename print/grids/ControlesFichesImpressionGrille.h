// The controls and option frames the grid print screens (timetables,
// plannings, occupation) hold by pointer, declared once for their headers,
// and the screens' named controls: each control a screen builds takes its
// form name and is found again by it; the view the rules leave is copied
// back onto them without running their handlers.
//
//   TControlesNommes controles_{this};
//   auto* g = controles_.Groupe(this, "GroupBoxTitre", 4, 4, 500, 44);
//   controles_.Appliquer(Vue);
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Types.h"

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

class TControlesNommes {
 public:
  // The controls built are owned by `proprietaire` (the screen).
  explicit TControlesNommes(TComponent* proprietaire) : proprietaire_(proprietaire) {}

  // `c` takes the name `nom` and is filed under it.
  void Nommer(const std::string& nom, TControl* c);
  // The control named `nom`, nullptr when none.
  TControl* Controle(const std::string& nom) const;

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

  // Each control of the view shown or hidden, enabled or not, ticked or
  // not (without its handler) and given the view's caption when it has one.
  void Appliquer(const TVueEmploi& vue) const;

 private:
  TComponent* proprietaire_;
  std::map<std::string, TControl*> controles_;
};

// The combo's items made `elements` (left alone when they are the same),
// then item `index` selected, without running its OnChange.
void AppliquerElementsCombo(TQSbsSkinComboBox* combo, const std::vector<std::string>& elements, Integer index);
