#include "display/lists/FicheListeSalle.h"

#include <iterator>

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/SupRessource.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/HotesAffichage.h"

namespace {

constexpr Byte CatalogueSalles = 10;

// The key table of the rooms list: a sort criterion is a key's number.
const char* const ClesSalles[] = {"ColSalleBidon",       "ColSalleCode",    "ColSalleNom",     "ColSalleSite",
                                  "ColSalleLibelleLong", "ColSalleFamille", "ColSalleEff",     "ColSalleNb",
                                  "ColSalleOcc",         "ColSalleAcces",   "ColSalleVisible", "ColSallePubliable",
                                  "ColSalleIdentifiant"};

// The columns in their order, with their width at creation.
struct TColonneSalle {
  const char* cle;
  Integer largeur;
};
constexpr TColonneSalle ColonnesSalles[] = {
    {"ColSalleCode", 62},    {"ColSalleNom", 92}, {"ColSalleIdentifiant", 62}, {"ColSalleFamille", 92},
    {"ColSalleEff", 42},     {"ColSalleNb", 42},  {"ColSalleOcc", 42},         {"ColSalleAcces", 45},
    {"ColSalleVisible", 42}, {"ColSallePubliable", 42}};

std::string TexteCapacite() {
  const Integer effectif = EffectifRessource();
  return effectif == 0 ? std::string() : IntToStr(effectif);
}

}  // namespace

TFicheListeSalle::TFicheListeSalle(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeSalles, CatalogueSalles, GenreSalle, "EcrSalleRessourceExistante") {}

bool TFicheListeSalle::Construire() {
  ConstruireListe(TraduireCle("SupConstNouvelle1"), TraduireCle("EcrListeSalleCliquez"), 19);
  ListeSalles = ListeRessources;
  DefinirColonnes();
  return true;
}

void TFicheListeSalle::DefinirColonnes() {
  TQSSkinListe* l = ListeSalles;
  if (!l) return;
  l->SupprimerColonnes();
  for (const TColonneSalle& c : ColonnesSalles) {
    const std::string cle = c.cle;
    TRoutinesColonne r = RoutinesColonneRessource(cle);
    if (cle == "ColSalleEff") r.Donnee = DessinTexte(TexteCapacite, true);
    if (cle == "ColSalleNb") r.Donnee = DessinTexte(TexteNombreOccurrencesSalle, true);
    AjouterColonne(cle, c.largeur, r);
  }
  // The creation line enters the name, then the code.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColSalleNom"), 1);
  l->SetOrdreEditionColonne(l->NumeroColonne("ColSalleCode"), 2);
  PreparerEdition();
  AppliquerColonnes(false);
}

bool TFicheListeSalle::DroitSuppression() const { return DroitSupprimerSalle(); }

std::string TFicheListeSalle::CleDeCritere(Byte critere) const {
  return critere < std::size(ClesSalles) ? ClesSalles[critere] : std::string();
}

void TFicheListeSalle::Trier() { TrierListeSalles(Criteres[0], true, false); }

std::string TFicheListeSalle::Titre() const { return TraduireCle("SupConstSalles1"); }

bool TFicheListeSalle::CreationPermise() const { return !EnConsultation() && DroitCreerSalle(); }

bool TFicheListeSalle::ColonneToujoursEditable(const std::string& cle) const {
  return cle == "ColSalleVisible" || cle == "ColSallePubliable";
}

bool TFicheListeSalle::DroitModification() const { return DroitModifierSalle(); }
