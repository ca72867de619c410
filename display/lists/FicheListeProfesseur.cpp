#include "display/lists/FicheListeProfesseur.h"

#include <map>

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "display/lists/SupTriListesAttente.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/ListeProfesseursRegles.h"
#include "viewmodel/SaisiesListes.h"
#include "viewmodel/TablesColonnes.h"

namespace {

constexpr Byte CatalogueProfesseurs = 4;

// The width of a column at creation (the catalogue then gives its own).
Integer LargeurInitiale(const std::string& cle) {
  static const std::map<std::string, Integer> largeurs = {
      {"ColProfCode", 62},     {"ColProfNom", 92},        {"ColProfPrenom", 92},     {"ColProfIdentifiant", 62},
      {"ColProfMotDePasse", 92}, {"ColProfEmail", 92},    {"ColProfFamille", 92},    {"ColProfProprietaire", 50},
      {"ColProfMatiere", 50},  {"ColProfPresents", 480}};
  auto it = largeurs.find(cle);
  return it == largeurs.end() ? 42 : it->second;
}

std::string Email() { return Ressources() ? LireChaineCourte(Ressources()->EMail, 50) : std::string(); }
std::string Apport() { return TexteQuotiteProfesseur(true, false); }
std::string HeuresPlacees() { return TexteHeuresPlaceesProfesseur(true, false); }
std::string Ecart() { return TexteEcartHoraireProfesseur(true, false); }

// The first name: on the creation line kept for the creation, on a row
// written (the row's teacher is current once entered).
void EditerPrenom(TOWKCustomList* l, Integer col, Integer row, bool& continuer, TypeToucheDeValidation& touche) {
  const bool creation = l->ModeInteraction == ModeListeCreation;
  std::string texte = LireChaineCourte(RessourceEnSaisie.Prenom, 30);
  const bool valide =
      EditerCelluleListe(l, edtText, col, row, 30, true, false, ValiderSurTabulationOuRetour, touche, texte);
  continuer = !(DrapeauxSaisie & (DS_Annule | DS_Sortie));
  if (!valide) return;
  texte = Trim(texte).substr(0, 30);
  EcrireChaineCourte(RessourceEnSaisie.Prenom, 30, texte);
  if (!creation && ModifierPrenomProfesseur(texte)) {
    SignalerModificationDonnees();
    l->RedessinerCellule(col, row);
  }
}

// The first name typed on the creation line, on white.
void DessinerPrenomCreation(TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& rect) {
  TCelluleRessource c;
  c.Texte = LireChaineCourte(RessourceEnSaisie.Prenom, 30);
  c.Fond = true;
  PeindreCelluleRessource(l, rect, c);
}

// The texts the frame draws itself (the others are the resource lists' routines).
void CellulesPropres(const std::string& cle, TRoutinesColonne& r) {
  using F = TFicheListeRessource;
  if (cle == "ColProfCivilite") r.Donnee = F::DessinTexte(LibelleCiviliteProfesseur, false);
  if (cle == "ColProfPrenom") {
    r.Donnee = F::DessinTexte(PrenomProfesseur, false);
    r.Creation = DessinerPrenomCreation;
    r.Edition = EditerPrenom;
  }
  if (cle == "ColProfEmail") r.Donnee = F::DessinTexte(Email, false);
  if (cle == "ColProfApportAnnuel") r.Donnee = F::DessinTexte(Apport, true);
  if (cle == "ColProfOccPond") r.Donnee = F::DessinTexte(HeuresPlacees, true);
  if (cle == "ColProfEcartAnnuel") r.Donnee = F::DessinTexte(Ecart, true);
  if (cle == "ColProfNbJoursPresent") r.Donnee = F::DessinTexte(TexteNombreJoursDePresence, true);
}

}  // namespace

TFicheListeProfesseur::TFicheListeProfesseur(TComponent* owner)
    : TFicheListeRessource(owner, TypeListeProfesseurs, CatalogueProfesseurs, GenreProfesseur,
                           "EcrProfesseurRessourceExistante") {}

bool TFicheListeProfesseur::Construire() {
  ConstruireListe(TraduireCle("SupConstNouveau1"), TraduireCle("EcrListeProfesseurCliquez"), 16);
  ListeProfesseurs = ListeRessources;
  DefinirColonnes();
  return true;
}

void TFicheListeProfesseur::DefinirColonnes() {
  TQSSkinListe* l = ListeProfesseurs;
  if (!l) return;
  l->SupprimerColonnes();
  TContexteListeProfesseurs contexte;
  contexte.ModeCFA = ParametresBase() && ParametresBase()->CFA();
  contexte.DroitOccupation = DroitConsulterOccupationEnseignants();
  contexte.Administrateur = ConnecteEstAdministrateur();
  for (const std::string& cle : ColonnesListeProfesseurs(contexte)) {
    TRoutinesColonne r = RoutinesColonneRessource(cle);
    CellulesPropres(cle, r);
    AjouterColonne(cle, LargeurInitiale(cle), r);
  }
  // The creation line enters the name, then the first name.
  l->SetOrdreEditionColonne(l->NumeroColonne("ColProfNom"), 1);
  l->SetOrdreEditionColonne(l->NumeroColonne("ColProfPrenom"), 2);
  PreparerEdition();
  AppliquerColonnes(false);
}

bool TFicheListeProfesseur::DroitSuppression() const { return DroitSupprimerProf(); }

std::string TFicheListeProfesseur::CleDeCritere(Byte critere) const {
  const auto table = TableCleColonnes(CatalogueProfesseurs);
  return critere < table.size() && table[critere].Cle ? table[critere].Cle : std::string();
}

void TFicheListeProfesseur::Trier() { TrierListeProfesseurs(Criteres[0], true, false); }

std::string TFicheListeProfesseur::Titre() const { return TraduireCle("SupConstEnseignants1"); }

bool TFicheListeProfesseur::CreationPermise() const { return !EnConsultation() && DroitCreerProf(); }

bool TFicheListeProfesseur::ColonneToujoursEditable(const std::string& cle) const {
  return ColonneProfesseurEditable(cle, true, false);
}

bool TFicheListeProfesseur::DroitModification() const { return DroitModifierProf(); }
