#include "display/lists/FicheListeGroupe.h"

#include <iterator>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupParco.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

namespace {

constexpr Byte CatalogueGroupes = 6;

// The key table of the groups list: a sort criterion is a key's number.
const char* const ClesGroupes[] = {"ColGroupeBidon",        "ColGroupeCode",       "ColGroupeNom",
                                   "ColGroupeOcc",          "ColGroupeEffSaisi",   "ColGroupeEffCalcule",
                                   "ColGroupeProprietaire", "ColGroupeVisible",    "ColGroupeIdentifiant"};

struct TColonneGroupe {
  const char* cle;
  Integer largeur;
};
constexpr TColonneGroupe ColonnesGroupes[] = {
    {"ColGroupeCode", 62},       {"ColGroupeNom", 92},          {"ColGroupeIdentifiant", 62},
    {"ColGroupeEffCalcule", 42}, {"ColGroupeEffSaisi", 42},     {"ColGroupeOcc", 42},
    {"ColGroupeProprietaire", 50}, {"ColGroupeVisible", 42}};

}  // namespace

TFicheListeGroupe::TFicheListeGroupe(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeGroupes, CatalogueGroupes, GenreGroupe, "EcrGroupeRessourceExistante") {}

bool TFicheListeGroupe::Construire() {
  ConstruireListe(TraduireCle("SupConstNouveau1"), TraduireCle("EcrListeGroupeCliquez"), 16);
  ListeGroupes = ListeRessources;
  DefinirColonnes();
  return true;
}

void TFicheListeGroupe::DefinirColonnes() {
  TQSSkinListe* l = ListeGroupes;
  if (!l) return;
  l->SupprimerColonnes();
  const bool cfa = ParametresBase() && ParametresBase()->CFA();
  for (const TColonneGroupe& c : ColonnesGroupes) {
    const std::string cle = c.cle;
    TRoutinesColonne r = RoutinesColonneRessource(cle);
    // The occupation: the hours of the period under the apprentice-centre
    // management, else the year's occupation.
    if (cle == "ColGroupeOcc")
      r.Donnee = DessinCelluleRessource(cfa ? TypeCelluleRessource::OccPeriode : TypeCelluleRessource::OccAnnuel);
    AjouterColonne(cle, c.largeur, r);
  }
  l->SetOrdreEditionColonne(l->NumeroColonne("ColGroupeNom"), 1);
  PreparerEdition();
  AppliquerColonnes(false);
}

Integer TFicheListeGroupe::NombreElements() const {
  return DonneesPresentes() ? NombreRessourcesDeGenre(GenreGroupe, 2, true) : 0;
}

Integer TFicheListeGroupe::NombreElementsAffiches() const {
  return DonneesPresentes() ? CompterRessourcesDeGenre(GenreGroupe, 2) : 0;
}

void TFicheListeGroupe::AppliquerSelection(const TypeTableIndices& selection) {
  if (!ListeGroupes) return;
  TEnsembleNumeros propres;
  if (DonneesPresentes()) {
    TGardePosition garde(UniteRelationsRessources);
    for (Cardinal n = 0; n < selection.NombreElements; ++n) {
      const Cardinal relation = selection.Elements[n];
      if (XiLire(RelationsRessources(), relation) &&
          RelationsRessources()->Ressource1 == RelationsRessources()->Ressource2)
        TableIndInsererTrie(relation, propres);
    }
  }
  TFicheListeRessource::AppliquerSelection(propres);
}

std::string TFicheListeGroupe::CleDeCritere(Byte critere) const {
  return critere < std::size(ClesGroupes) ? ClesGroupes[critere] : std::string();
}

void TFicheListeGroupe::Trier() { TrierListeGroupes(Criteres[0], true, false); }

std::string TFicheListeGroupe::Titre() const { return TraduireCle("SupConstGroupes1"); }

bool TFicheListeGroupe::CreationPermise() const { return !EnConsultation(); }

bool TFicheListeGroupe::ColonneToujoursEditable(const std::string& cle) const { return cle == "ColGroupeVisible"; }

bool TFicheListeGroupe::DroitModification() const { return true; }

void TFicheListeGroupe::ApresCreation(Cardinal relation) {
  if (relation == 0) return;
  TypeInfosListe& infos = InfosListes[TypeListeGroupes];
  TableIndInsererTrie(relation, infos.SelectionAffichee);
  AppliquerSelection(infos.SelectionAffichee);
  ServicesHotesAffichage.ActiverAffichage("GROUPES", "COMPOSANTE", true, true);
}
