/*
 * Walks the records of one catalogue kind and hands them line by line to a file component, for a
 * file, a preview or the clipboard. The constructor ties that component to the walk: its
 * first-record hook runs Premier and its advance hook runs Suivant. Both leave the database units
 * and the global CurseurExport on the record of the coming line, and the value getters read that
 * state rather than arguments. Exporter therefore settles format, field types and columns before
 * the walk begins. The free functions around the class prepare catalogue fields, file names and
 * the kind to export.
 */
#include "exchange/export/ExecutionExport.h"

#include <algorithm>
#include <filesystem>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPartition.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "exchange/catalogue/CatalogueDonnees.h"
#include "exchange/export/ValeursExport.h"
#include "exchange/files/EcrivainsExport.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/CodePages.h"
#include "platform/SysUtils.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/settings/Services.h"

TServicesExport ServicesExport;

namespace {

TListeDonneesImportExportZV& Liste() { return ListeDonneesImportExport(); }

// The duration fields of each kind, typed by the format.
bool EstChampDuree(int donnee, int id) {
  // Field numbers are local to a kind: 7 is a duration for subjects and rooms but a date for
  // courses, so a number means nothing without its kind.
  switch (donnee) {
    case DonneeMatieres: return id == 5 || id == 7;
    case DonneeProfesseurs: return (id >= 5 && id <= 9) || id == 13 || id == 14 || (id >= 100 && id <= 103);
    case DonneeGroupes: return id == 4;
    case DonneeDiplomes: return id == 6 || id == 7 || id == 10;
    case DonneeSalles: return id == 7;
    case DonneeCours: return id == 2 || id == 3;
    case DonneeServicesProfs: return (id >= 6 && id <= 10) || id == 12 || id == 13;
    case DonneeServicesClasses:
    case DonneeServicesMatieres: return id >= 7 && id <= 12;
    case DonneeServicesSalles: return id >= 7 && id <= 9;
    default: return false;
  }
}

// The fields whose values are dates (the others of type 7 are times and
// durations).
bool EstChampDate(int donnee, int id) {
  switch (donnee) {
    case DonneeProfesseurs: return id == 17;
    case DonneeEtudiants: return id == 4;
    case DonneeCours: return id == 7 || id == 8;
    default: return false;
  }
}

// Sub-fields are numbered from their parent's number times 256, as
// DefinirChampsFamillesServicesProfs assigns them. Parent 101 starts at 25856 and parent 102 at
// 26112, so one half-open range covers the sub-fields of all the family parents.
bool EstSousChampFamille(const TChampImportExport& c) {
  return c.Niveau() == 2 && c.Identifiant >= C_PremierChampFamille * 256 &&
         c.Identifiant < (C_PremierChampFamille + C_NbChampsFamille) * 256;
}

// A kind that lacks the field answers false, so a caller may ask for a number without checking the
// catalogue first.
bool ChampPlace(const TDonneeImportExport& d, int id) {
  const TChampImportExport* c = d.ChercherChampParIdentifiant(id);
  return c && c->Actif(GIE_Export) && c->EstPlace(GIE_Export, 0);
}

Integer CompterRessourcesCours(std::initializer_list<Byte> genres, const TypeDomaineHebdomadaire& semaines) {
  Integer n = 0;
  // The walk changes the current resource; the guard keeps that from reaching the getters. The
  // callback returns false to go on to the next resource, and the count runs on across the kinds.
  TGardePosition garde(UniteRessources);
  for (Byte g : genres)
    ParcourirRessourcesDuCoursDeGenre(
        g,
        [&] {
          ++n;
          return false;
        },
        semaines, false);
  return n;
}

}  // namespace

// --- settings of a run ---------------------------------------------------------------------------

Byte ListeColonnesExport(Byte typeListe, bool services, Byte listeServices) {
  // The mask keeps the services list within 0 to 3, giving 16, 18, 20 or 22: list 3 gives 16 + 2 *
  // 3 = 22. The other lists stay at 14 or below, so the two groups cannot collide.
  if (services) return Byte(16 + 2 * (listeServices & 3));
  switch (typeListe) {
    case 1: return 0;
    case 3: return 4;
    case 4: return 8;
    case 5: return 12;
    case 6: return 6;
    case 7: return 10;
    case 8: return 14;
    default: return 255;
  }
}

int DonneeDeAffichageCourant() {
  // The services display takes precedence: while it is current, the key of the tab is not
  // consulted at all.
  if (ServicesExport.AffichageServicesCourant()) {
    switch (ListeServices) {
      case 1: return DonneeServicesProfs;
      case 2: return DonneeServicesClasses;
      case 3: return DonneeServicesSalles;
      default: return DonneeServicesMatieres;
    }
  }
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant();
  if (onglet == "COURS") return DonneeCours;
  if (onglet == "SALLES") return DonneeSalles;
  if (onglet == "GROUPES") return DonneeGroupes;
  if (onglet == "ETUDIANTS") return DonneeEtudiants;
  if (onglet == "CLASSES") return DonneeDiplomes;
  if (onglet == "PROFESSEURS") return DonneeProfesseurs;
  return DonneeMatieres;
}

std::string NomFichierExportParDefaut(const std::string& dossier, int donnee) {
  const char* nom = "EXP_MAT";
  switch (donnee) {
    case DonneeProfesseurs: nom = "EXP_ENS"; break;
    case DonneeGroupes: nom = "EXP_GRP"; break;
    case DonneeDiplomes: nom = "EXP_DIP"; break;
    case DonneeSalles: nom = "EXP_SAL"; break;
    case DonneeCours: nom = "EXP_CRS"; break;
    case DonneeServicesProfs: nom = "EXP_S_E"; break;
    case DonneeServicesClasses: nom = "EXP_S_D"; break;
    case DonneeServicesSalles: nom = "EXP_S_S"; break;
    case DonneeServicesMatieres: nom = "EXP_S_M"; break;
    case DonneeEtudiants: nom = "EXP_ELE"; break;
    default: break;
  }
  // Without a folder the bare name is returned, which makes it a path relative to the working
  // directory.
  return dossier.empty() ? std::string(nom) : (std::filesystem::path(dossier) / nom).string();
}

// A name the user chose with an extension of its own ("export.csv") keeps
// it; only a name without one gets the format's.
std::string NomFichierExportChoisi(const std::string& nom, bool dbase) {
  // The library reports "" for "export" and "." for "export.". Both get the format's ending, the
  // second after its dot is dropped, so it becomes "export.TXT" and not "export..TXT". For
  // "plan.v2" the extension is ".v2", so that name is returned unchanged.
  const std::string extension = std::filesystem::path(nom).extension().string();
  if (!extension.empty() && extension != ".") return nom;
  std::string base = nom;
  if (extension == ".") base.pop_back();
  return base + (dbase ? ".DBF" : ".TXT");
}

bool DureesServicesSurJoursOuvres() {
  return ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().CompterJoursFeries;
}

void PreparerChampsDureesServices(TListeDonneesImportExport& liste) {
  struct TChamps {
    int Donnee, Place, Feries;
  };
  for (const TChamps& c : {TChamps{DonneeServicesMatieres, 7, 8}, TChamps{DonneeServicesProfs, 8, 9},
                           TChamps{DonneeServicesClasses, 7, 8}}) {
    TDonneeImportExport* d = liste.ChercherDonnee(c.Donnee);
    // A list that lacks one of these kinds is accepted; the remaining kinds are still prepared.
    if (!d) continue;
    const bool ouvres = DureesServicesSurJoursOuvres();
    if (TChampImportExport* place = d->ChercherChampParIdentifiant(c.Place)) {
      place->NomCourt = TraduireCle(ouvres ? Q_CLE_TRADUCTION("SupImportExportPlacesOuvresC")
                                           : Q_CLE_TRADUCTION("SupImportExportPlacesC"));
      place->Libelle =
          TraduireCle(ouvres ? Q_CLE_TRADUCTION("SupConstPlacesOuvres") : Q_CLE_TRADUCTION("SupConstPlacés2"));
    }
    if (TChampImportExport* feries = d->ChercherChampParIdentifiant(c.Feries)) {
      feries->SetActif(GIE_Export, ouvres);
      // Deactivating alone would leave the old column position on the field, so the position is
      // cleared too. Turning the preference on again makes the field available but does not place
      // it.
      if (!ouvres) feries->SetPosition(GIE_Export, 0, 0);
    }
  }
}

void DefinirChampsFamillesServicesProfs(TDonneeImportExport& donnee, int genreFamilles) {
  for (int n = 1; n <= C_NbChampsFamille; ++n) {
    TChampImportExport* pere = donnee.ChercherChampParIdentifiant(C_PremierChampFamille + n - 1);
    if (!pere) continue;
    // Sub-fields of an earlier call are dropped before anything else, so repeated calls do not
    // pile up values, and a parent that is disabled below keeps none.
    pere->ViderSousChamps();
    // The kind is checked before the cast to Byte; a value such as -1 would otherwise become 255
    // and be looked up as a family kind.
    const bool existe = (genreFamilles == 0 || genreFamilles == 2) && UniteFamilles.Existe() &&
                        ExisteFamilleDeRang(n, Byte(genreFamilles));
    pere->SetActif(GIE_Export, existe);
    if (!existe) continue;
    TGardePosition garde(UniteFamilles);
    if (!AllerFamilleDeRang(n, Byte(genreFamilles))) continue;
    const std::string famille = NomFamille();
    pere->Nom = famille;
    // Ids run on from the parent's block: for parent 101 the first value gets 25856, the second
    // 25857. EstSousChampFamille relies on this numbering to recognise them.
    int id = pere->Identifiant * 256;
    PourChaqueSousFamille([&] {
      const std::string valeur = LireChaineCourte(SousFamilles()->Nom, 13);
      // Each value carries its family's name in the field name and the long caption, since two
      // families may hold the same value; the short caption is the value alone.
      pere->AjouterSousChamp(id++, Format("%s/%s", {famille, valeur}), valeur,
                             Format("%s (%s)", {valeur, famille}), false, ExporterDureeFamilleService, 10,
                             TypeChampTexte, {});
      return false;
    });
  }
}

void TypesChampsSelonFormat(TDonneeImportExport& donnee, bool decimal, bool dbase) {
  for (TChampImportExport* c : donnee.ChampsActifs(GIE_Export)) {
    if (!c->EstPlace(GIE_Export, 0)) continue;
    const bool famille = donnee.Identifiant == DonneeServicesProfs && EstSousChampFamille(*c);
    // Durations are assigned in both directions, so a run in hours and minutes undoes the decimal
    // type left in the catalogue by an earlier run. This test comes before the dBase one, which
    // must not see durations.
    if (famille || EstChampDuree(donnee.Identifiant, c->Identifiant)) c->TypeDonnee = decimal ? TypeChampDecimal : TypeChampTexte;
    // A date stays a dBase date (the writer reads the getter's text back);
    // a time or a duration as the screens show it is a character field.
    else if (dbase && c->TypeDonnee == TypeChampDate && !EstChampDate(donnee.Identifiant, c->Identifiant))
      c->TypeDonnee = TypeChampTexte;
  }
}

// --- the run -------------------------------------------------------------------------------------

TExecutionExport::TExecutionExport(int donnee) : Donnee(donnee) {
  // The hooks capture this. Copying the run is disabled in the class, so the pointer stays valid
  // for as long as fichier_ exists.
  fichier_.SurAccederAuPremier = [this](TOWKFichierImportExport&) { return Premier(); };
  fichier_.SurAvancer = [this](TOWKFichierImportExport&) {
    // The line just composed is still in fichier_.Ligne here, so it goes to the preview before
    // Suivant moves the cursor on. Empty lines are left out of the preview.
    if (sortie_ == SortieApercu && !fichier_.Ligne.empty()) AjouterLigneApercu(fichier_.Ligne);
    Avancer();
    return Suivant();
  };
  fichier_.SurSauverPointeurs = [](TOWKFichierImportExport&) {
    UniteRessources.SauverPointeur();
    UniteRelationsRessources.SauverPointeur();
    UnitePartitions.SauverPointeur();
    UniteMatieres.SauverPointeur();
    UniteEleves.SauverPointeur();
    UniteCours.SauverPointeur();
  };
  // The units are restored in the reverse of the order in which they were saved.
  fichier_.SurRestaurerPointeurs = [](TOWKFichierImportExport&) {
    UniteCours.RestaurerPointeur();
    UniteEleves.RestaurerPointeur();
    UniteMatieres.RestaurerPointeur();
    UnitePartitions.RestaurerPointeur();
    UniteRelationsRessources.RestaurerPointeur();
    UniteRessources.RestaurerPointeur();
  };
}

void TExecutionExport::Avancer() {
  // A run with a line limit has no wait window, and its progress is then not counted either.
  if (attente_) attente_->SetValeur(++progression_);
}

TExecutionExport::~TExecutionExport() {
  // The catalogue outlives the run and holds a raw pointer to fichier_. It is cleared only while
  // it still points here, so that the file of another run on the same kind is left in place.
  if (TDonneeImportExport* d = DonneeExport(); d && d->FichierExport == &fichier_) d->FichierExport = nullptr;
}

TDonneeImportExport* TExecutionExport::DonneeExport() const { return Liste().ChercherDonnee(Donnee); }

// Prepares the component and the catalogue, settles the questions to the user, then lets fichier_
// drive the walk. MessageErreur is cleared first, so false with an empty message covers an unknown
// kind or a refused replacement.
bool TExecutionExport::Exporter(std::uint8_t sortie, std::int32_t limite) {
  TDonneeImportExport* donnee = DonneeExport();
  MessageErreur.clear();
  if (!donnee) return false;
  sortie_ = sortie;
  // A preview starts a new preview table.
  if (sortie == SortieApercu) CreerTableApercuExport();
  fichier_.Sortie = sortie;
  // The dBase layout applies to files alone; a preview or the clipboard gets text even when
  // Format.DBase is set.
  fichier_.FormatFichier = sortie == SortieFichier && Format.DBase ? 1 : 0;
  fichier_.Separateur = Format.Separateur;
  // A tab would not be visible in the preview, so an arrow stands for it there.
  if (sortie == SortieApercu && fichier_.Separateur == "\t") fichier_.Separateur = "->";
  // Previewing a dBase format shows the captions even if no header was asked for.
  fichier_.AvecEntete = Format.AvecEntete || (sortie == SortieApercu && Format.DBase);
  fichier_.NomFichier = NomFichier;
  // The getters pad and align by the format's type.
  Liste().Type =
      Format.DBase ? FormatExportDBase : Format.Separateur.empty() ? FormatExportLargeurFixe : FormatExportSepare;
  donnee->FichierExport = &fichier_;
  TypesChampsSelonFormat(*donnee, Liste().DureesEnDecimal, fichier_.FormatFichier == 1);
  donnee->PreparerColonnes(GIE_Export, -1, nullptr, 10);
  // A format without a field writes nothing: the user is told, no file is
  // made or replaced.
  if (sortie == SortieFichier && fichier_.NombreColonnes() == 0) {
    MessageErreur = TraduireCle("EcrExportAucunChampPlace");
    AfficherMessage(0, MessageErreur, "", MB_Ok);
    return false;
  }
  // Asked after the check for columns, so the user is not made to confirm a replacement that could
  // not take place.
  if (sortie == SortieFichier && std::filesystem::exists(NomFichier)) {
    const std::string question =
        TraduireCleFormat("EcrExporFormatUnFichierPresentSurDisque", {FileNameToAnsi(fichier_.NomCourtFichier())}) + " " +
        TraduireCle("EcrExporConfirmationRemplacementFichier");
    if (AfficherMessage(1, question, "", MB_Oui | MB_Non) != ID_Oui) return false;
  }
  // A whole run shows its progress in a wait window.
  struct TFinAttente {
    // Holds a reference to attente_ and not a copy, so it can be declared before the window is
    // created and still closes it on whichever return is taken.
    std::unique_ptr<TFenetreAttenteDonnees>& Attente;
    ~TFinAttente() {
      if (Attente) Attente->Masquer();
      Attente.reset();
    }
  } finAttente{attente_};
  progression_ = 0;
  if (limite == 0) {
    attente_ = CreerFenetreAttenteHook(
        TraduireCle(sortie == SortieApercu ? "SupConstTraitement_en_cours_...7" : "EcrExportExportEnCours"));
    if (attente_) attente_->Afficher();
  }
  // The cursor is global and keeps the values of the previous run; it is reset before the
  // component calls Premier.
  CurseurExport = {};
  CurseurExport.Donnee = Donnee;
  fichier_.Exporter(0, limite);
  // The reason comes from the component and is copied to MessageErreur, where the caller can still
  // read it after the message is closed.
  if (fichier_.Statut == StatutOuvertureImpossible) {
    MessageErreur = fichier_.MessageErreur;
    AfficherMessage(0, TraduireCleFormat("EcrExportEchecFichier_SS", {FileNameToAnsi(fichier_.NomCourtFichier()), MessageErreur}), "",
                    MB_Ok);
    return false;
  }
  if (sortie == SortieFichier) AfficherMessage(0, TraduireCle("EcrExportExportTermine"), "", MB_Ok);
  return fichier_.Statut == StatutFait;
}

// The records of the kind, gathered at the first step in the lists' order.
bool TExecutionExport::Premier() {
  // Data lines are added to the preview on advancing from them, so the header added here precedes
  // them all.
  if (sortie_ == SortieApercu && fichier_.AvecEntete) AjouterEnteteApercu(fichier_.Entete);
  // One object may run several times, for instance a preview and then a file, so the list and rank
  // of the previous run are discarded.
  elements_.clear();
  rang_ = 0;
  nombreFamilles_ = 1;
  const bool toutes = Liste().ExportToutesFamilles;
  // The relations of a kind in an index's order (with `extraites`, those
  // listed and extracted only).
  const auto relations = [&](Byte genre, Integer index, bool extraites) {
    if (!UniteRelationsRessources.Existe()) return;
    UniteRelationsRessources.PourChaque(
        [&] {
          // Only record numbers are gathered; Courant or Suivant loads the record again when its
          // turn comes. Returning false keeps the walk going.
          const TFicheRelationRessource* r = RelationsRessources();
          if (r->Genre1 == genre && (!extraites || (r->Listee && r->Extraction)))
            elements_.push_back(UniteRelationsRessources.Courant());
          return false;
        },
        index);
  };
  switch (Donnee) {
    case DonneeMatieres: {
      // Every listed and extracted subject but the built-in nameless one,
      // wherever the index puts it (it leads only while it is extracted).
      if (UniteMatieres.Existe())
        UniteMatieres.PourChaque(
            [&] {
              if (TableMatieres()->Listee && TableMatieres()->Extraite && !EstMatiereSansNom())
                elements_.push_back(UniteMatieres.Courant());
              return false;
            },
            IndexMatieres::ListeeExtraite);
      // The floor of 1 gives a kind without families its single pass per record.
      if (toutes) nombreFamilles_ = std::max<Integer>(1, NombreFamillesDeGenre(0));
      break;
    }
    case DonneeProfesseurs:
    case DonneeSalles:
    case DonneeDiplomes: {
      const Byte genre = Donnee == DonneeProfesseurs ? GenreProfesseur : Donnee == DonneeSalles ? GenreSalle : GenreClasse;
      relations(genre, IndexRelationsRessources::ExtractionCles, true);
      const Byte famille = Donnee == DonneeProfesseurs ? 1 : Donnee == DonneeSalles ? 4 : 2;
      if (toutes) nombreFamilles_ = std::max<Integer>(1, NombreFamillesDeGenre(famille));
      break;
    }
    // Groups outside the extraction are gathered as well. Their members follow them in this order,
    // and Suivant can tell whose members they are only if it meets the group first.
    case DonneeGroupes: relations(GenreGroupe, IndexRelationsRessources::Cles, false); break;
    case DonneeEtudiants:
      if (UniteEleves.Existe())
        UniteEleves.PourChaque(
            [&] {
              if (Eleves()->Visible && Eleves()->Marque) elements_.push_back(UniteEleves.Courant());
              return false;
            },
            IndexEleves::VisibleMarqueNom);
      if (toutes) nombreFamilles_ = std::max<Integer>(1, NombreFamillesDeGenre(3));
      break;
    case DonneeCours:
      if (UniteCours.Existe())
        UniteCours.PourChaque(
            [&] {
              const TypeCours* c = TableCours();
              if (c->Visible && c->DansPeriode && c->Extrait) elements_.push_back(UniteCours.Courant());
              return false;
            },
            IndexCours::Liste);
      if (attente_) attente_->SetValeurMax(Integer(elements_.size()));
      // Courses leave here because they keep their own cursor: CoursSuivant sets the session and
      // sub-line, and ExporterNumeroCours advances the line counter.
      return CoursSuivant(true);
    default: {  // the services rows in display order
      // The walk over the rows changes the current one, so it is noted and selected again
      // afterwards; 0 means there was none to return to.
      const Cardinal avant = NumeroLigneServiceCourante();
      ParcourirLignesServices(
          [&](void*) {
            elements_.push_back(NumeroLigneServiceCourante());
            return false;
          },
          nullptr);
      if (avant) AllerLigneService(avant);
      break;
    }
  }
  if (attente_) attente_->SetValeurMax(Integer(elements_.size()) * nombreFamilles_);
  CurseurExport.CompteurLignes = 1;
  CurseurExport.IndiceSousLigne = Donnee == DonneeGroupes || Donnee == DonneeDiplomes ? 0 : 1;
  CurseurExport.IndiceFamilleDiplome = 1;
  CurseurExport.IndicePartie = 0;
  partitionPrecedente_ = 0;
  membresPermis_ = true;
  if (Donnee == DonneeGroupes || Donnee == DonneeDiplomes) {
    // The first line is a group (a class) of the extraction.
    while (rang_ < elements_.size() && !Courant()) ++rang_;
    return rang_ < elements_.size();
  }
  return !elements_.empty() && Courant();
}

// Makes the element of rank_ current; false when it does not count.
bool TExecutionExport::Courant() {
  // Requires rang_ to be below the size of elements_; the callers test that first. What the number
  // designates depends on the kind: a record, a relation or a services row.
  const Cardinal n = elements_[rang_];
  switch (Donnee) {
    case DonneeMatieres: return XiLire(TableMatieres(), n);
    case DonneeEtudiants: return XiLire(Eleves(), n);
    case DonneeProfesseurs:
    case DonneeSalles:
      return AllerRessourceDeRelation(n) && Ressources()->Genre == (Donnee == DonneeSalles ? GenreSalle : GenreProfesseur);
    case DonneeDiplomes:
    case DonneeGroupes: {
      if (!XiLire(RelationsRessources(), n)) return false;
      // The flags belong to the relation, so they are read before moving on to its resource.
      const bool extraite = RelationsRessources()->Listee && RelationsRessources()->Extraction;
      if (!AllerRessourceDeRelation(n)) return false;
      const Byte genre = Ressources()->Genre;
      // A part's partition is made current along with it, so that both are in place when the line
      // is composed.
      if (genre == GenrePartieTD || genre == GenrePartieOption) TrouverPartition(Ressources()->Partition);
      if (Donnee == DonneeDiplomes) {
        if (genre == GenreClasse) {
          partitionPrecedente_ = 0;
          return true;
        }
        // A part needs a class ahead of it, so it cannot open the list; Premier skips such leading
        // parts.
        return rang_ > 0 && (genre == GenrePartieTD || genre == GenrePartieOption);
      }
      // Accepts groups alone. Premier uses this to find the first line, while Suivant handles
      // members itself and does not come through here.
      return genre == GenreGroupe && extraite;
    }
    default: return AllerLigneService(n);
  }
}

bool TExecutionExport::Suivant() {
  switch (Donnee) {
    case DonneeCours: return CoursSuivant(false);
    case DonneeGroupes: {
      // Members follow their group in the relations' order; those of a
      // group outside the extraction are skipped.
      while (++rang_ < elements_.size()) {
        if (!XiLire(RelationsRessources(), elements_[rang_])) continue;
        const bool extraite = RelationsRessources()->Listee && RelationsRessources()->Extraction;
        if (!AllerRessourceDeRelation(elements_[rang_])) continue;
        const Byte genre = Ressources()->Genre;
        if (genre == GenreGroupe) {
          // Remembered for the members that follow, up to the next group. With A extracted and
          // holding two members, B not extracted, then C extracted, the line and sub-line indexes
          // run (1,0), (1,1), (1,2), (2,0).
          membresPermis_ = extraite;
          if (!extraite) continue;
          ++CurseurExport.CompteurLignes;
          CurseurExport.IndiceSousLigne = 0;
          return true;
        }
        // The range test relies on the class and part kinds having consecutive values from
        // GenreClasse to GenrePartieOption.
        if (genre < GenreClasse || genre > GenrePartieOption || !membresPermis_ || !Liste().CoursDeployes) continue;
        if (genre != GenreClasse) TrouverPartition(Ressources()->Partition);
        ++CurseurExport.IndiceSousLigne;
        return true;
      }
      return false;
    }
    case DonneeDiplomes: {
      // The same class or part is repeated once per family before the walk moves on. The family
      // has its own index here, as IndiceSousLigne already counts the partitions.
      if (Liste().ExportToutesFamilles && CurseurExport.IndiceFamilleDiplome < nombreFamilles_) {
        ++CurseurExport.IndiceFamilleDiplome;
        return Courant();
      }
      CurseurExport.IndiceFamilleDiplome = 1;
      while (++rang_ < elements_.size()) {
        if (!Courant()) continue;
        if (Ressources()->Genre == GenreClasse) {
          ++CurseurExport.CompteurLignes;
          CurseurExport.IndiceSousLigne = 0;
          partitionPrecedente_ = 0;
        } else {
          const Cardinal partition = Cardinal(Ressources()->Partition);
          // Parts of one partition share a sub-line index and are told apart by IndicePartie. A
          // class with two parts in one partition and one in another gives (1,1), (1,2), (2,1).
          // Resetting partitionPrecedente_ at each class makes its first part open a new
          // partition.
          if (partition != partitionPrecedente_) {
            ++CurseurExport.IndiceSousLigne;
            CurseurExport.IndicePartie = 0;
            partitionPrecedente_ = partition;
          }
          ++CurseurExport.IndicePartie;
        }
        return true;
      }
      return false;
    }
    case DonneeMatieres:
    case DonneeProfesseurs:
    case DonneeSalles:
    case DonneeEtudiants:
      // With two teachers and three families the indexes run (1,1), (1,2), (1,3), (2,1), (2,2),
      // (2,3).
      if (Liste().ExportToutesFamilles && CurseurExport.IndiceSousLigne < nombreFamilles_) {
        ++CurseurExport.IndiceSousLigne;
        return Courant();
      }
      // Advanced once before the search, so elements skipped below leave no gap in the numbering.
      ++CurseurExport.CompteurLignes;
      CurseurExport.IndiceSousLigne = 1;
      while (++rang_ < elements_.size())
        if (Courant()) return true;
      return false;
    default:
      ++CurseurExport.CompteurLignes;
      return ++rang_ < elements_.size() && Courant();
  }
}

// --- courses -------------------------------------------------------------------------------------

// The number of lines of a deployed course line: the most resources of an
// exported column that adds lines (teachers, rooms, diplomas), at least 1.
Integer TExecutionExport::LignesDeployees() const {
  const TDonneeImportExport* d = DonneeExport();
  const TypeDomaineHebdomadaire& semaines = CurseurExport.SemainesLigne;
  Integer n = 1;
  if (ChampPlace(*d, 13) || ChampPlace(*d, 28)) n = std::max(n, CompterRessourcesCours({GenreProfesseur}, semaines));
  if (ChampPlace(*d, 15)) n = std::max(n, CompterRessourcesCours({GenreSalle}, semaines));
  const bool capValley = ChampPlace(*d, 20) || ChampPlace(*d, 22);
  if (capValley || ChampPlace(*d, 14) || ChampPlace(*d, 18) || ChampPlace(*d, 19)) {
    // Groups count first and classes with parts stand in when there are none, which is the choice
    // Diplomes makes for its column. CapValley ignores groups, so its columns need the classes and
    // parts counted even when a group exists.
    Integer diplomes = CompterRessourcesCours({GenreGroupe}, semaines);
    if (diplomes == 0 || capValley)
      diplomes = CompterRessourcesCours({GenreClasse, GenrePartieTD, GenrePartieOption}, semaines);
    n = std::max(n, diplomes);
  }
  return n;
}

// The weeks of the current course within the user period, and its first
// line.
bool TExecutionExport::PreparerCours() {
  // The product is the intersection of the course's weeks with the user period. If it is empty,
  // false makes CoursSuivant pass to the next course.
  const TypeDomaineHebdomadaire semaines = TableCours()->Semaines * DomaineTravailExport();
  semainesRestantes_.clear();
  for (Integer w = 1; w <= 52; ++w)
    if (semaines.Contient(w)) semainesRestantes_.push_back(w);
  if (semainesRestantes_.empty()) return false;
  if (Liste().CoursParSeance) {
    nombreSeances_ = Integer(semainesRestantes_.size());
    CurseurExport.IndiceSeance = 1;
    CurseurExport.SemainesLigne = TypeDomaineHebdomadaire::Intervalle(semainesRestantes_[0], semainesRestantes_[0]);
  } else {
    CurseurExport.SemainesLigne = semaines;
  }
  // Must follow the choice of SemainesLigne, because LignesDeployees counts the resources present
  // in those weeks.
  nombreDeployees_ = Liste().CoursDeployes ? LignesDeployees() : 1;
  CurseurExport.IndiceSousLigne = 1;
  return true;
}

// Uses up the sub-lines first, then the sessions, then moves to the next course. On the first call
// nothing has been written yet, so the current rank is tried as it stands.
bool TExecutionExport::CoursSuivant(bool premier) {
  if (!premier) {
    if (Liste().CoursDeployes && CurseurExport.IndiceSousLigne < nombreDeployees_) {
      ++CurseurExport.IndiceSousLigne;
      return true;
    }
    if (Liste().CoursParSeance && CurseurExport.IndiceSeance < nombreSeances_) {
      // IndiceSeance counts from 1 and the vector from 0, so the finished session's index points
      // at the next week. With weeks 3, 5 and 9, index 1 after the first session gives week 5.
      const Integer w = semainesRestantes_[std::size_t(CurseurExport.IndiceSeance)];
      ++CurseurExport.IndiceSeance;
      CurseurExport.IndiceSousLigne = 1;
      CurseurExport.SemainesLigne = TypeDomaineHebdomadaire::Intervalle(w, w);
      // Resources may differ from week to week, so the number of sub-lines is counted again for
      // the new session.
      nombreDeployees_ = Liste().CoursDeployes ? LignesDeployees() : 1;
      return true;
    }
    ++rang_;
  }
  // A parent course is never written (its children are), nor a course
  // without a week in the user period.
  for (; rang_ < elements_.size(); ++rang_) {
    if (!LireCours(elements_[rang_]) || EstCoursPere()) continue;
    if (PreparerCours()) return true;
  }
  return false;
}

// --- the current list ---------------------------------------------------------------------------

bool ExporterListeCouranteVersPressePapiers() {
  const int id = DonneeDeAffichageCourant();
  TDonneeImportExport* donnee = Liste().ChercherDonnee(id);
  if (!donnee) return false;
  if (id == DonneeServicesProfs)
    DefinirChampsFamillesServicesProfs(donnee[0], RubriquesServicesEnseignants == 1   ? 0
                                                  : RubriquesServicesEnseignants == 2 ? 2
                                                                                      : -1);
  // Every field unplaced, then the list's columns in display order.
  donnee->ReinitialiserPositions(false);
  // Runs before the columns are placed, because it may take away the position of a holiday field.
  PreparerChampsDureesServices(Liste());
  const std::vector<std::string> colonnes = ServicesExport.ColonnesListeAffichee();
  int position = 0;
  for (const std::string& cle : colonnes) {
    TChampImportExport* champ = donnee->ChercherChampParNom(cle);
    // A column without an exportable field is skipped without using up a position, so the exported
    // columns stay contiguous.
    if (!champ || !champ->FGenreChamp[GIE_Export]) continue;
    champ->SetActif(GIE_Export, true);
    champ->SetPosition(GIE_Export, 0, ++position);
  }
  const bool deployes = Liste().CoursDeployes;
  // The group list takes its members along according to its composition option; the course list
  // below is written without sub-lines. Both change a shared setting, which is put back after the
  // run.
  if (TypeListeCourante == 6) Liste().CoursDeployes = OptionsComposition[GenreGroupe];
  if (TypeListeCourante == 8) Liste().CoursDeployes = false;
  TExecutionExport run(id);
  run.Format.Separateur = "\t";
  run.Format.AvecEntete = true;
  // Exporter overwrites the catalogue's format type, so it is noted here and restored with the
  // other setting, whether or not the run succeeds.
  const std::uint8_t type = Liste().Type;
  // Exporter refuses a run without columns for files alone, so that case is caught here for the
  // clipboard.
  const bool ecrit = position > 0 && run.Exporter(SortiePressePapiers, 0);
  Liste().Type = type;
  Liste().CoursDeployes = deployes;
  return ecrit;
}
