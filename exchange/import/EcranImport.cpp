/*
 * Adjusts the import side of the import/export settings and answers the questions the import
 * screen asks about them. Each function that takes the settings looks its kind up in the list it
 * is given, and changes or returns nothing when that kind is absent. PreparerDonneesImport has to
 * run first: the column menu and the choice of a field both go by the active flags it sets.
 */
#include "exchange/import/EcranImport.h"

#include <filesystem>
#include <system_error>

#include "data/resources/Sites.h"
#include "data/resources/SupParametres.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "netlib/NetHooks.h"

namespace {

constexpr std::uint8_t Sens = GIE_Import;

void Offrir(TListeDonneesImportExport& liste, int genre, int champ, bool offert) {
  TDonneeImportExport* d = liste.ChercherDonnee(genre);
  TChampImportExport* c = d ? d->ChercherChampParIdentifiant(champ) : nullptr;
  if (!c) return;
  c->SetActif(Sens, offert);
  // Withdrawing a field also frees its column, so a placement made earlier does not survive on a
  // field that is no longer offered.
  if (!offert) c->SetPosition(Sens, 0, 0);
}

}  // namespace

std::string NomFichierImportChoisi(const std::string& nom) {
  std::error_code e;
  // The error_code overload makes an unreadable path count as "no such file" instead of throwing.
  if (nom.empty() || std::filesystem::is_regular_file(nom, e)) return nom;
  const std::string extension = std::filesystem::path(nom).extension().string();
  if (!extension.empty() && extension != ".") return nom;
  // Both "notes" and "notes." become "notes.TXT"; "notes.csv" was already returned unchanged, even
  // if no such file exists.
  return (extension == "." ? nom.substr(0, nom.size() - 1) : nom) + ".TXT";
}

void PreparerDonneesImport(TListeDonneesImportExport& liste) {
  if (TDonneeImportExport* eleves = liste.ChercherDonnee(DonneeEtudiants))
    eleves->SetGenreDonnee(Sens, ParametresEtablissement.GestionParEleves);
  Offrir(liste, DonneeCours, 27, ParametresBase() && ParametresBase()->CFA());
  const bool sites = SitesInstance() && SitesInstance()->AvecSites();
  Offrir(liste, DonneeSalles, 11, sites);
  Offrir(liste, DonneeCours, 36, sites);
  // A password is a secret: only the base's administrator imports them.
  Offrir(liste, DonneeProfesseurs, 28, ConnecteEstAdministrateurNet());
}

int DonneeImportPreselectionnee(const TContextePreselectionImport& c) {
  if (c.AffichageServices) {
    if (c.Onglet == "PROFESSEURS") return DonneeProfesseurs;
    if (c.Onglet == "CLASSES") return DonneeDiplomes;
    if (c.Onglet == "SALLES") return DonneeSalles;
    return DonneeMatieres;
  }
  if (c.AffichagePlanning) return DonneeMatieres;
  switch (c.GenreListe) {
    case 2:
    case 9: return DonneeModules;
    case 3: return DonneeProfesseurs;
    case 4: return c.AffichageLiens ? DonneeLiensParties : DonneeDiplomes;
    case 5: return DonneeEtudiants;
    case 6: return DonneeGroupes;
    case 7: return DonneeSalles;
    case 8: return DonneeCours;
    default: return DonneeMatieres;
  }
}

std::vector<TChoixColonneImport> ChoixColonnesImport(const TListeDonneesImportExport& liste, int genre) {
  std::vector<TChoixColonneImport> choix;
  const TDonneeImportExport* d = liste.ChercherDonnee(genre);
  if (!d) return choix;
  // Kind 3 with field 28 gives tag 3 * 256 + 28 = 796, and 796 % 256 gives 28 back, so field
  // identifiers must stay below 256.
  for (const TChampImportExport* c : d->ChampsActifs(Sens))
    choix.push_back({genre * 256 + c->Identifiant, LibelleChamp(c, 2, Sens)});
  return choix;
}

void ChoisirChampColonneImport(TListeDonneesImportExport& liste, int genre, int colonne, int tag) {
  TDonneeImportExport* d = liste.ChercherDonnee(genre);
  if (!d || colonne <= 0) return;
  // Only the field part of the tag is used; the kind comes from `genre`. A field that is not found
  // acts like tag 0.
  TChampImportExport* choisi = tag != 0 ? d->ChercherChampParIdentifiant(tag % 256) : nullptr;
  // Leaving here, before anything is moved, keeps the present field in its column when the choice
  // is refused.
  if (choisi && !choisi->Actif(Sens)) return;
  if (TChampImportExport* avant = d->ChampEnPosition(Sens, 0, colonne)) {
    if (avant == choisi) return;
    avant->SetPosition(Sens, 0, 0);
  }
  if (choisi) choisi->SetPosition(Sens, 0, colonne);
}
