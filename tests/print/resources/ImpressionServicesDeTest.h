// Test support for the services prints of the resources: a small course base
// with the services computed as the program does (holidays not counted, the
// courses not placed counted, every course), the print libraries installed,
// messages recorded instead of shown, the wait run at once; the print
// opened through the registry (see tests/print/lists/OuvertureImpression.h).
//
//   class ImpressionServiceSalles : public impressionservices::BaseImpressionServices {
//    protected:
//     ImpressionServiceSalles() : BaseImpressionServices(3) {}   // the services list shown
//   };
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "grid/NotationGrille.h"
#include "print/framework/InstallationImpression.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclDialogue.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/settings/Services.h"

namespace impressionservices {

class BaseImpressionServices : public coursdetest::BaseDeCours {
 protected:
  // `liste`: the services list the print shows.
  explicit BaseImpressionServices(Integer liste) : liste_(liste) {}

  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCalculServices);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                   TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                   Integer, bool) {
      messages_.push_back(titre + " / " + texte);
      return Integer(RM_Ok);
    });
    hooks_.Replace(CrochetFairePatienterAvecParametre,
                   [](const std::string&, const TRoutinePatience& routine) { routine(); });
    hooks_.Keep(HauteurPoliceAjustee);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(BlocsReglagesUtilisateur);
    if (!TableColonnes) InitialiserCatalogueColonnes(false);
    ListeServices = liste_;
    ProfondeurServices = {3, 3, 3, 3};
    TableDemandesServices.clear();
    ParametresUtilisateur()->ModifierCompterJoursFeries(false);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(false);
    InstallerImpression();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    LibererServices();
    TableDemandesServices.clear();
    ListeServices = 0;
    BaseDeCours::TearDown();
  }
  TDefinitionImpressionClientGraphique& Registre() {
    return *static_cast<TDefinitionImpressionClientGraphique*>(DefinitionImpressionProgramme());
  }
  // The text of a PDF cut at its page breaks.
  static std::vector<std::string> Pages(const std::string& texte) {
    std::vector<std::string> v;
    std::size_t debut = 0;
    for (std::size_t p = texte.find('\f'); p != std::string::npos; p = texte.find('\f', debut)) {
      v.push_back(texte.substr(debut, p - debut));
      debut = p + 1;
    }
    return v;
  }

  std::vector<std::string> messages_;
  testsupport::TempDir dir_;

 private:
  Integer liste_;
};

}  // namespace impressionservices
