// The print registry of the graphical client: for every printable display of
// the main window (its dotted path, such as PROFESSEURS.LISTE) which print
// screen prints it and which saved settings that screen receives.
//
// The screens are made by class name through the factory table below, which
// the libraries of the screens fill from their installers (the list print
// forms from print/lists/, the grid print screens from print/grids/). A
// registered path whose screen's class has no factory yet shows the message
// "ImpRegistreImpressionIndisponible" and opens nothing.
//
//   EnregistrerFabriqueImpression("TFicheImpMatiereListe",
//       [](TComponent* o, const TArgumentsEcranImprimable&) { return new TFicheImpMatiereListe(o); });
//   registre->ImprimerChemin({"MATIERES", "LISTE"}, nullptr);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Semaines.h"
#include "platform/Hook.h"
#include "print/framework/DefinitionImpressionClient.h"

class TComponent;
class TQSSkinFormImpression;

// One row of the registry's table.
struct TLigneRegistreImpression {
  const char* Chemin;
  Byte Genre;  // DefinitionFiche or DefinitionImprimable
  const char* Classe;
  Byte GenreEcran;  // for DefinitionImprimable
  Byte GenreImpression;
  bool Publication;
  const char* Cle;
};
// The whole table, in registration order.
const std::vector<TLigneRegistreImpression>& LignesRegistreImpression();
// The settings key declared without a path (the manual export to the
// school-records program).
inline constexpr const char* CleExportManuelVelbrik = "ImpExportManuelVelbrik";

// What a grid print screen is made with (a list print form ignores it).
struct TArgumentsEcranImprimable {
  Byte GenreImpression = 0;
  bool Publication = false;
  // Whether the current resource list shows the parts of classes and the
  // components of groupings.
  bool Composition = false;
  bool SemainesCalendaires = false;
  TypeDomaineHebdomadaire DomaineTravail;
  // A publishing timetable screen sets it when it generated pages.
  bool* PagesGenerees = nullptr;
  // The user's preference for the lessons' order numbers in the courses
  // (the timetable, day planning and weekly planning screens).
  bool NumeroSeance = false;
};

using TFabriqueImpression = std::function<TQSSkinFormImpression*(TComponent* owner, const TArgumentsEcranImprimable&)>;
// Fills (or, with an empty factory, empties) the entry of a class name.
void EnregistrerFabriqueImpression(const std::string& classe, TFabriqueImpression fabrique);
// The entry of a class name, empty when unfilled.
TFabriqueImpression FabriqueImpression(const std::string& classe);

// Puts an entry of the factory table back as it was when it goes (tests).
class TGardeFabriqueImpression {
 public:
  explicit TGardeFabriqueImpression(std::string classe);
  TGardeFabriqueImpression(std::string classe, TFabriqueImpression fabrique);
  ~TGardeFabriqueImpression();
  TGardeFabriqueImpression(const TGardeFabriqueImpression&) = delete;
  TGardeFabriqueImpression& operator=(const TGardeFabriqueImpression&) = delete;

 private:
  std::string classe_;
  TFabriqueImpression ancienne_;
};

// What the registry asks of the screens above it.
struct TServicesRegistreImpression {
  // The resource kind (TGenreRessource) of the first resource the course
  // display's grid shows, -1 when it shows none.
  THook<Integer()> GenrePremiereRessourceGrilleCours;
  // The web-page supervision window, after a publication generated pages.
  THook<void()> SuperviserPublication;
};
extern TServicesRegistreImpression ServicesRegistreImpression;

class TDefinitionImpressionClientGraphique : public TDefinitionImpressionClientSW {
  Q_CLASS(TDefinitionImpressionClientGraphique, TDefinitionImpressionClientSW)
 public:
  TDefinitionImpressionClientGraphique() = default;

  // Registers the whole table, then the key without a path.
  void DeclarerDefinitions() override;
  // Whether the current display's print path is registered; the course
  // display's grid only while it shows a resource.
  bool ImpressionPossible() override;
  // Prints the current display (no parameter); answers ImpressionPossible.
  bool Imprimer() override;
  // The parameter reaches the screen as a pointer to its value, valid while
  // the screen is open.
  bool ImprimerDefinition(const std::vector<std::string>& cles, Integer nombre, Integer parametre) override;

  // False when the joined path is not registered; otherwise opens its
  // screen with the parameter, true.
  bool ImprimerChemin(const std::vector<std::string>& chemin, void* parametre);
  // The print path of the current display.
  std::string CleImpressionCourante();
  // Opens the screen of a registered path.
  void Imprimer(const std::string& chemin, void* parametre);

 private:
  void OuvrirEcranImprimable(const TDefFormImpression& definition, const std::string& chemin);
};
