// The course card's legend: a small always-on-top sheet of labels and
// pictures explaining the card's colours, pictures and marks, its texts
// translated when it is made, each explanation placed after its mark
// (viewmodel/settings/PlacementFenetres.h) so that a longer text of any language
// stays beside it. One live window, kept here: MontrerLegende makes it on
// the first request and places it beside the card; CacherLegende (also its
// own close box, which puts the course card's legend button up) hides and
// forgets it. The program's installers put these
// behind InterfaceApplication.MontrerLegende and CacherLegende.
//
// The course card's legend is one live window kept by its module;
// InstallerEcransReglages puts it behind the application's
// InterfaceApplication.MontrerLegende and CacherLegende
// (application/ApplicationZV.h), and the card learns of its closing by its own
// box through LegendeFermeeHook. Its placement beside the card and the left
// edges of its explanations are pure rules (viewmodel/settings/PlacementFenetres.h). The
// folder's gallery/ adds its pages to ui_gallery; test_screens_settings reads
// the program's pictures from the build tree (QUILLON_DOSSIER_PARTAGE).
#pragma once

#include <memory>
#include <vector>

#include "platform/WinTypes.h"
#include "ui/skin/FormArrondie.h"

class TGraphic;
class TImage;
class TLabel;
class TPanel;

class TFicheLegende : public TQSSkinFormArrondie {
  Q_CLASS(TFicheLegende, TQSSkinFormArrondie)
 public:
  explicit TFicheLegende(TComponent* owner = nullptr);
  ~TFicheLegende() override;

  TPanel *PanelPrincipal = nullptr, *PanelLegende = nullptr, *PanelLegendeSite = nullptr;
  TLabel *LabelRessourceVerrouilleeRouge = nullptr, *LabelLegendePlus1 = nullptr,
         *LabelRessourceVerrouilleeRougeInfo = nullptr, *LabelRessourceProtegeeRouge = nullptr,
         *LabelLegendePlus2 = nullptr, *LabelRessourceProtegeeRougeInfo = nullptr, *LabelEffectif = nullptr,
         *LabelIncompatibiliteMatiereInfo = nullptr, *LabelLegendeCapaciteSalleInsuffisanteInfo = nullptr,
         *LabelLegendeGroupeDeSalle = nullptr;
  TImage *ImageRessourceVerrouillee = nullptr, *ImageRessourceVerrouilleeSouple = nullptr,
         *ImageRessourceProtegee = nullptr, *Panel1 = nullptr;

 protected:
  void DoClose(TCloseAction& action) override;

 private:
  void Construire();
  std::vector<std::unique_ptr<TGraphic>> images_;
};

// The live legend, nullptr when none.
TFicheLegende* LegendeCourante();
// Shows the legend beside the card's window rectangle (screen pixels): made
// and placed by force on the first request; afterwards placed only while it
// still overlaps the card.
void MontrerLegende(const TRect& fiche);
// Hides and forgets the legend.
void CacherLegende();
