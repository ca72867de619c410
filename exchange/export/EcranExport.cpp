/*
 * Keeps the state behind the export settings and applies each change to a borrowed settings list.
 * Almost every operation looks up the chosen kind, works on its fields' export positions, where 0
 * means not placed and 1 upwards is the output column, then passes through the modified flag,
 * which tells the listener only on a change. Initialiser fills in the current file and format, and
 * a kind must be accepted before the field moves have any effect. Placed columns are meant to run
 * from 1 without gaps, which the moves rely on and preserve.
 */
#include "exchange/export/EcranExport.h"

#include <algorithm>
#include <vector>

#include "application/NomFichierComplet.h"
#include "application/Registre.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ExecutionExport.h"
#include "exchange/files/EcrivainsExport.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"

namespace {

constexpr std::uint8_t Sens = GIE_Export;

// A range test: it holds only while the services kinds keep consecutive identifiers, with the
// teachers' first and the subjects' last.
bool EstServices(int id) { return id >= DonneeServicesProfs && id <= DonneeServicesMatieres; }

const char* InformationServices(int id) {
  switch (id) {
    case DonneeServicesProfs: return Q_CLE_TRADUCTION("EcrExportDoitEtreDansServiceEnseignant");
    case DonneeServicesClasses: return Q_CLE_TRADUCTION("EcrExportDoitEtreDansServiceDiplome");
    case DonneeServicesSalles: return Q_CLE_TRADUCTION("EcrExporDoitEtreDansServiceSalle");
    default: return Q_CLE_TRADUCTION("EcrExportDoitEtreDansServiceMatiere");
  }
}

// The family field of the kinds that have one, else 0.
int ChampFamille(int id) {
  switch (id) {
    case DonneeMatieres:
    case DonneeProfesseurs:
    case DonneeDiplomes:
    case DonneeSalles: return 4;
    case DonneeEtudiants: return 22;
    default: return 0;
  }
}

// Only the end of the name is put in capitals, so the extension must be passed in capitals with
// its dot. A name shorter than the extension never matches.
bool ExtensionEgale(const std::string& nom, const char* extension) {
  const std::string e = extension;
  return nom.size() >= e.size() && UpperCase(nom.substr(nom.size() - e.size())) == e;
}

}  // namespace

TOptionsExportVisibles OptionsExportVisibles(int donnee, std::uint8_t type) {
  TOptionsExportVisibles v;
  v.PremiereLigne = type != FormatExportDBase;
  v.CoursDeployes = donnee == DonneeGroupes || donnee == DonneeCours;
  v.NomsComplets = donnee == DonneeCours || donnee == DonneeEtudiants;
  v.DetaillerSeances = v.NomsProfs = v.CapValley = donnee == DonneeCours;
  v.ExtraireDiplomes = donnee == DonneeEtudiants;
  v.Familles = ChampFamille(donnee) != 0;
  return v;
}

// Removes the other format's extension and adds none: for dBase "Plan.txt" becomes "Plan", while
// "Plan.dbf" stays as it is. The cut of 4 fits both extensions.
std::string NomFichierSelonType(const std::string& nom, std::uint8_t type) {
  const char* extension = type == FormatExportDBase ? ".TXT" : ".DBF";
  return ExtensionEgale(nom, extension) ? nom.substr(0, nom.size() - 4) : nom;
}

void TEtatEcranExport::Initialiser() {
  FichierExportCourant = LireFichierSession("Fichier Export");
  if (FichierExportCourant.empty()) FichierExportCourant = ExtractFilePath(NomBaseOuverte());
  FichierFormatExport = LireFichierSession("Format Export");
  // Comes after the export file is settled, because the default format is looked for in that
  // file's folder.
  if (FichierFormatExport.empty()) FichierFormatExport = ExtractFilePath(FichierExportCourant) + "Defaut.FEX";
  if (FileExists(FichierFormatExport)) liste_.ChargerFichier(Sens, FichierFormatExport);
  PreparerChampsDureesServices(liste_);
  // SignalerParametresModifies ignores an unchanged value, so the flag is first forced to true.
  // The listener is then told of the unmodified state even on a fresh object.
  modifie_ = true;
  SignalerParametresModifies(false);
}

// Searched by identifier at each call, so no pointer to a kind is kept while a format is loaded.
TDonneeImportExport* TEtatEcranExport::DonneeChoisie() const {
  return donnee_ < 0 ? nullptr : liste_.ChercherDonnee(donnee_);
}

// Both refusals come before any change to the state, so the previous kind and its file stay
// current. The information text is filled only for a services kind outside its display, and stays
// empty for a kind not offered.
bool TEtatEcranExport::ChoisirDonnee(int id, std::string& information) {
  information.clear();
  TDonneeImportExport* d = liste_.ChercherDonnee(id);
  if (!d || !d->FGenreDonnee[Sens]) return false;
  if (EstServices(id) && !(ServicesExport.AffichageServicesCourant() && DonneeDeAffichageCourant() == id)) {
    information = InformationServices(id);
    return false;
  }
  // The outgoing kind's file name is stored before the lookup, so coming back to that kind, or
  // choosing it again, finds the name last used. A kind seen for the first time gets a default
  // name in the current folder.
  if (donnee_ >= 0) fichiers_[donnee_] = FichierExportCourant;
  auto it = fichiers_.find(id);
  if (it == fichiers_.end())
    it = fichiers_.emplace(id, NomFichierExportParDefaut(ExtractFilePath(FichierExportCourant), id)).first;
  donnee_ = id;
  FichierExportCourant = it->second;
  return true;
}

int TEtatEcranExport::NombreDisponibles() const {
  const TDonneeImportExport* d = DonneeChoisie();
  return d ? d->NombreChampsNonPlaces(Sens, 0) : 0;
}

int TEtatEcranExport::NombreAExporter() const {
  const TDonneeImportExport* d = DonneeChoisie();
  return d ? d->NombreChampsPlaces(Sens, 0) : 0;
}

std::string TEtatEcranExport::LibelleDisponible(int ligne) const {
  const TDonneeImportExport* d = DonneeChoisie();
  const TChampImportExport* c = d ? d->NiemeChampNonPlace(Sens, 0, ligne) : nullptr;
  return c ? c->NomCourt : "???";
}

std::string TEtatEcranExport::LibelleAExporter(int ligne) const {
  const TDonneeImportExport* d = DonneeChoisie();
  const TChampImportExport* c = d ? d->ChampEnPosition(Sens, 0, ligne) : nullptr;
  return c ? c->NomCourt : "???";
}

// Any earlier order is lost: the enabled fields are renumbered from 1.
void TEtatEcranExport::Tous() {
  TDonneeImportExport* d = DonneeChoisie();
  if (!d) return;
  int rang = 0;
  for (TChampImportExport* c : d->ChampsActifs(Sens)) c->SetPosition(Sens, 0, ++rang);
  SignalerParametresModifies(true);
}

void TEtatEcranExport::Aucun() {
  TDonneeImportExport* d = DonneeChoisie();
  if (!d) return;
  for (TChampImportExport* c : d->ChampsActifs(Sens)) c->SetPosition(Sens, 0, 0);
  if (!FamilleExportee()) liste_.ExportToutesFamilles = false;
  SignalerParametresModifies(true);
}

int TEtatEcranExport::Ajouter(int ligneDisponible) {
  TDonneeImportExport* d = DonneeChoisie();
  TChampImportExport* c = d ? d->NiemeChampNonPlace(Sens, 0, ligneDisponible) : nullptr;
  if (!c) return 0;
  // The count gives the next column only because there are no gaps: with 3 fields placed, the new
  // one goes to column 4.
  const int colonne = d->NombreChampsPlaces(Sens, 0) + 1;
  c->SetPosition(Sens, 0, colonne);
  SignalerParametresModifies(true);
  return colonne;
}

void TEtatEcranExport::Retirer(int colonne) {
  TDonneeImportExport* d = DonneeChoisie();
  TChampImportExport* c = d ? d->ChampEnPosition(Sens, 0, colonne) : nullptr;
  if (!c) return;
  c->SetPosition(Sens, 0, 0);
  // Closes the gap: removing column 2 of 4 turns 3 into 2 and 4 into 3.
  for (TChampImportExport* autre : d->ChampsActifs(Sens))
    if (autre->Position(Sens, 0) > colonne) autre->SetPosition(Sens, 0, autre->Position(Sens, 0) - 1);
  if (!FamilleExportee()) liste_.ExportToutesFamilles = false;
  SignalerParametresModifies(true);
}

// Both fields are fetched before either is moved, since after the first write two fields share a
// column. When no move is possible the same column is returned and the flag is left alone.
int TEtatEcranExport::Monter(int colonne) {
  TDonneeImportExport* d = DonneeChoisie();
  if (!d || colonne <= 1) return colonne;
  TChampImportExport* c = d->ChampEnPosition(Sens, 0, colonne);
  TChampImportExport* dessus = d->ChampEnPosition(Sens, 0, colonne - 1);
  if (!c || !dessus) return colonne;
  c->SetPosition(Sens, 0, colonne - 1);
  dessus->SetPosition(Sens, 0, colonne);
  SignalerParametresModifies(true);
  return colonne - 1;
}

// Mirror of Monter; the last column is the one that cannot move.
int TEtatEcranExport::Descendre(int colonne) {
  TDonneeImportExport* d = DonneeChoisie();
  if (!d || colonne >= NombreAExporter()) return colonne;
  TChampImportExport* c = d->ChampEnPosition(Sens, 0, colonne);
  TChampImportExport* dessous = d->ChampEnPosition(Sens, 0, colonne + 1);
  if (!c || !dessous) return colonne;
  c->SetPosition(Sens, 0, colonne + 1);
  dessous->SetPosition(Sens, 0, colonne);
  SignalerParametresModifies(true);
  return colonne + 1;
}

// False also when no kind is chosen or the kind has no family field.
bool TEtatEcranExport::FamilleExportee() const {
  const TDonneeImportExport* d = DonneeChoisie();
  const int id = ChampFamille(donnee_);
  const TChampImportExport* c = d && id ? d->ChercherChampParIdentifiant(id) : nullptr;
  return c && c->EstPlace(Sens, 0);
}

void TEtatEcranExport::ChoisirType(std::uint8_t type) {
  // Choosing the current type again must neither touch the file name nor mark the format modified.
  if (type == liste_.Type) return;
  liste_.Type = type;
  FichierExportCourant = NomFichierSelonType(FichierExportCourant, type);
  SignalerParametresModifies(true);
}

void TEtatEcranExport::ChoisirSeparateur(std::uint8_t code) {
  liste_.Separateur = code;
  SignalerParametresModifies(true);
}

void TEtatEcranExport::PreparerExportCapValley() {
  TDonneeImportExport* cours = liste_.ChercherDonnee(DonneeCours);
  if (!cours) return;
  cours->ReinitialiserPositions(false);
  int colonne = 0;
  // The order of this list is the column order. A field the kind lacks uses up no column: without
  // 7, field 11 would take column 2.
  for (int id : {5, 7, 11, 12, 13, 15, 20, 22})
    if (TChampImportExport* c = cours->ChercherChampParIdentifiant(id)) {
      // Enabled as well as placed, because the moves walk through the enabled fields only.
      c->SetActif(Sens, true);
      c->SetPosition(Sens, 0, ++colonne);
    }
}

bool TEtatEcranExport::PresetsCapValley() const { return liste_.ExportCapValley && donnee_ == DonneeCours; }

void TEtatEcranExport::AppliquerPresetsCapValley() {
  if (!PresetsCapValley()) return;
  liste_.CoursDeployes = liste_.CoursParSeance = true;
  liste_.DureesEnDecimal = liste_.NomsComplets = liste_.DiplomeSeulement = liste_.AvecEntete = false;
  liste_.FormatNomsProfs = 1;  // first name, no civility
  liste_.Type = FormatExportSepare;
  liste_.Separateur = 9;
  FichierExportCourant = NomFichierSelonType(FichierExportCourant, FormatExportSepare);
}

std::string TEtatEcranExport::NomFormat() const { return ChangeFileExt(ExtractFileName(FichierFormatExport), ""); }

bool TEtatEcranExport::EnregistrerFormat(const std::string& fichier) {
  // Written first: on failure the current format, the session and the modified flag stay as they
  // were.
  if (!liste_.EnregistrerFichier(Sens, fichier)) return false;
  FichierFormatExport = fichier;
  EcrireFichierSession("Format Export", fichier);
  SignalerParametresModifies(false);
  return true;
}

void TEtatEcranExport::ChargerFormat(const std::string& fichier) {
  liste_.ChargerFichier(Sens, fichier);
  FichierFormatExport = fichier;
  EcrireFichierSession("Format Export", fichier);
  SignalerParametresModifies(false);
}

void TEtatEcranExport::SignalerParametresModifies(bool modifie) {
  if (modifie == modifie_) return;
  modifie_ = modifie;
  if (SurFormatModifie) SurFormatModifie(modifie);
}
