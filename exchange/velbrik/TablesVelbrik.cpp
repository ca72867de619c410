/*
 * Writes the base out as a set of dBase files, one per table, each named by FichierTableVelbrik.
 * EcrireTablesVelbrik calls the writers in a fixed order and stops at the first one that fails.
 * Writers backed by a base table go through EcrireTable, which walks an index and lets a lambda
 * fill the fields; the constants and the hour labels produce their own rows. Files refer to each
 * other mainly by a record's rank in an index, so the IDENT of one file and the references in
 * another must use the same index. The shared parameter `p` gathers the failure, its first message
 * and the capped numbers.
 */
#include "exchange/velbrik/TablesVelbrik.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "application/SupNetBase.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupPartition.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "exchange/files/DBase.h"
#include "framework/Traduction.h"
#include "data/resources/SupParametres.h"
#include "placement/SupDiscipline.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

// One column of a file. `Nom` is a borrowed pointer: names built at run time must stay alive and
// unmoved until the table is written.
struct TChampVelbrik {
  const char* Nom;
  TypeChampDBase Type;
  int Longueur;
};

// Writes `f` through the writer's routines and frees it whatever ends the
// writing (`apres` runs then too); a dBase error fails the run with its
// message, the first one kept.
bool EcrireFichierVelbrik(TypeParametreEcritureDBase& p, TypeFichierDBase& f, const TRoutineDBase& avant,
                          const TEnregistrementSuivantDBase& suivant, const TRoutineDBase& fin,
                          const std::function<void()>& apres = nullptr) {
  // The same cleanup serves the three ways out: success, dBase error and other exception. The file
  // is freed before `apres` runs.
  const auto terminer = [&] {
    LibererFichierDBase(f);
    if (apres) apres();
  };
  try {
    EcrireFichierDBase(f, avant, suivant, fin);
  } catch (const EDBError& e) {
    // A dBase error becomes a false result, with p.Reussi and p.Erreur set, so the caller can stop
    // without an exception.
    terminer();
    p.Reussi = false;
    if (p.Erreur.empty()) p.Erreur = e.Message;
    return false;
  } catch (...) {
    // Other exceptions are not turned into a message: the file is freed and the exception goes on
    // to the run, which puts the base back.
    terminer();
    throw;
  }
  terminer();
  return true;
}

// Numbers too wide for their fields are capped and listed under the table.
void PlafonnerNombres(TypeParametreEcritureDBase& p, TypeFichierDBase& f, const std::string& table) {
  // The callback holds `f` by reference, so `f` must stay in place while it is written. The record
  // number is read at the moment a value is capped; the table name is copied.
  f.SurNombrePlafonne = [&p, &f, table](const std::string& champ, double valeur) {
    p.ValeursPlafonnees.push_back({table, Integer(f.NumeroEnregistrement), champ, valeur});
  };
}

// Writes the records of `table` in the order of `index` (each record made
// current while `ecrire` fills the fields), the table's current record
// kept.
bool EcrireTable(TypeParametreEcritureDBase& p, const std::string& nom, const std::vector<TChampVelbrik>& champs,
                 void* table, Integer index, const std::function<void(TypeFichierDBase&)>& ecrire,
                 const std::function<bool()>& retenue = nullptr) {
  TypeFichierDBase f;
  InitialiserFichierDBase(f, FichierTableVelbrik(p, nom));
  PlafonnerNombres(p, f, nom);
  for (const TChampVelbrik& c : champs) AjouterChampDBase(f, c.Nom, c.Type, c.Longueur, 0);
  // `lu` says that a retained record is current and waiting to be written; `empilee` says that the
  // table's position is on the stack.
  bool lu = false, empilee = false;
  // Called at the end of the writing and again by the cleanup. The flag makes the second call do
  // nothing, so the position is popped once, and also when an error prevents the normal end.
  const auto depiler = [&] {
    if (empilee) XiDepilerPosition(table);
    empilee = false;
  };
  return EcrireFichierVelbrik(
      p, f,
      [&](TypeFichierDBase&) {
        // The position is saved before XiPremier moves it. The loop then stops on the first record
        // that `retenue` accepts, or leaves `lu` false when there is none, which gives a file
        // without rows.
        XiEmpilerPosition(table);
        empilee = true;
        lu = XiPremier(table, index);
        while (lu && retenue && !retenue()) lu = XiSuivant(table, index);
      },
      [&](TypeFichierDBase& fichier) {
        // True tells the writer that no record is left; false means that one has just been filled.
        if (!lu) return true;
        ecrire(fichier);
        // Reads ahead to the next retained record. With A, B and C in the index and B refused, the
        // first call writes A and moves to C, the second writes C, and the third returns true. The
        // walk goes on from the current record, so `ecrire` must leave this table where it was.
        do lu = XiSuivant(table, index);
        while (lu && retenue && !retenue());
        return false;
      },
      [&](TypeFichierDBase&) { depiler(); }, depiler);
}

void Chaine(TypeFichierDBase& f, const char* nom, const Byte* chaineCourte, int longueur) {
  EcrireChaineDBase(f, nom, LireChaineCourte(chaineCourte, longueur));
}

}  // namespace

// Turns a record number into its rank in an index: record 57 that comes third is written as 3.
// Ranks start at 1, so 0 is free to mean no reference. A rank holds only while the table is
// unchanged, so the files of one run must be written without adding or removing records between
// them.
Cardinal IdentVelbrik(void* table, Cardinal numero, Integer index) {
  if (!table || numero == 0) return 0;
  return XiPositionDeFiche(table, numero, index);
}

std::string TexteGenreVelbrik(Byte genre) {
  // The high bit is masked off before the choice, so 0x82 gives "Classe" just as 2 does. Kinds 3
  // and 4, the two sorts of parts, share one text.
  switch (genre & 0x7F) {
    case 0: return "Professeur";
    case 1: return "Groupe";
    case 2: return "Classe";
    case 3:
    case 4: return "PartieDivision";
    case 5: return "Salle";
    default: return "???";
  }
}

// The start of the day in minutes after midnight, read from the label of the first place: a label
// read as 8 hours 30 gives 8 * 60 + 30 = 510.
Integer CalculerDebutJournee() {
  Integer heures = 0, minutes = 0;
  LireHeure(TexteLibelleHeure(LigneLibellesDebut, 0), heures, minutes);
  return heures * 60 + minutes;
}

// Minutes from the start of the week's first day. With 20 places a day, 2 an hour and a day
// starting at 480, place 23 on day 2 gives 1440 + 480 + 3 * 30 = 2010, the second day at 9:30.
Int64 MinutesDePlace(Integer place, Integer debutJournee) {
  const Integer parHeure = BlocPreferencesBase.PlacesParHeure();
  const Integer parJour = BlocPreferencesBase.PlacesParJour;
  // These tests also protect the division and the modulo below from a zero divisor. The value
  // returned does not fit a signed 32-bit integer, hence the Int64 result.
  if (place < 0 || place >= BlocPreferencesBase.PlacesSemaine() || parHeure <= 0 || parJour <= 0 || !ParametresBase())
    return 4294967295LL;  // -1 as an unsigned 32-bit value
  return Int64(ParametresBase()->JourDePlace(place) - 1) * 1440 + debutJournee + (place % parJour) * (60 / parHeure);
}

// Converts a number of places, not a position: 3 places at 2 an hour make 90 minutes. The value -1
// gives 0, as does a base without places per hour.
Integer MinutesDePlaces(Integer places) {
  const Integer parHeure = BlocPreferencesBase.PlacesParHeure();
  if (places == -1 || parHeure <= 0) return 0;
  return places * (60 / parHeure);
}

std::string TexteValeurPlafonneeVelbrik(const TValeurPlafonneeVelbrik& v) {
  // The invariant format keeps the decimal separator the same whatever the regional settings of
  // the machine.
  return TraduireCleFormat("SupDBaseValeurPlafonnee_SDSS",
                           {v.Table, v.Enregistrement, v.Champ, FloatToStr(v.Valeur, TFormatSettings::Invariant())});
}

// Table "COURS" in folder "/srv/velbrik" gives "/srv/velbrik/OWK_COURS.DBF"; the path library
// supplies the separator.
std::string FichierTableVelbrik(const TypeParametreEcritureDBase& p, const std::string& table) {
  return (std::filesystem::path(p.RepertoireDestination) / ("OWK_" + table + ".DBF")).string();
}

bool EcrireTableMatieresVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheMatiere* m = TableMatieres();
  return EcrireTable(p, "MATIERE",
                     {{"IDENT", T::ChampNumerique, 6},
                      {"CODE", T::ChampCaractere, 16},
                      {"LIBELLE", T::ChampCaractere, 30},
                      {"LIBLONG", T::ChampCaractere, 65},
                      {"MH", T::ChampNumerique, 10},
                      {"MHHEBDO", T::ChampNumerique, 10},
                      {"COULEUR", T::ChampNumerique, 10}},
                     m, IndexMatieres::NomCode, [m](TypeFichierDBase& f) {
                       // The rank in the very index that orders the file, and no record is
                       // filtered out, so the rows are numbered 1, 2, 3 as they come.
                       EcrireNombreDBase(f, "IDENT", XiPosition(m, IndexMatieres::NomCode));
                       Chaine(f, "CODE", m->Code, 16);
                       Chaine(f, "LIBELLE", m->Nom, 30);
                       Chaine(f, "LIBLONG", m->NomComplet, 65);
                       // Both limits are held as places, despite their names, and leave as
                       // minutes; a limit of -1 is written as 0.
                       EcrireNombreDBase(f, "MH", MinutesDePlaces(m->MaxHeuresJour));
                       EcrireNombreDBase(f, "MHHEBDO", MinutesDePlaces(m->MaxHeuresSemaine));
                       EcrireNombreDBase(f, "COULEUR", double(Integer(m->Couleur)));
                     });
}

bool EcrireTableCivilitesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheCivilite* c = Civilites();
  return EcrireTable(p, "CIVILITE", {{"IDENT", T::ChampNumerique, 6}, {"NOM", T::ChampCaractere, 5}}, c,
                     IndexCivilites::Texte, [c](TypeFichierDBase& f) {
                       // The teachers' CIVILITE field refers to a title by rank, so changing the
                       // index here means changing that reference too.
                       EcrireNombreDBase(f, "IDENT", XiPosition(c, IndexCivilites::Texte));
                       Chaine(f, "NOM", c->Texte, 5);
                     });
}

bool EcrireTableDisciplinesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheDiscipline* d = TableDisciplines();
  return EcrireTable(p, "DISCIPLINE",
                     {{"IDENT", T::ChampNumerique, 6},
                      {"CODE", T::ChampCaractere, 19},
                      {"LIBELLE", T::ChampCaractere, 19}},
                     d, IndexDisciplines::Code, [d](TypeFichierDBase& f) {
                       // Courses point to a discipline by rank in their DISCIPLINE field, so this
                       // index and that lookup must agree.
                       EcrireNombreDBase(f, "IDENT", XiPosition(d, IndexDisciplines::Code));
                       Chaine(f, "CODE", d->Code, 27);
                       Chaine(f, "LIBELLE", d->Libelle, 19);
                     });
}

// A coefficient of 10 (360,000) is 10000 thousandths: too wide for its
// field, written "9999" and listed (never cut to "1000").
bool EcrireTablePonderationsVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheValeurPonderation* w = Ponderations();
  return EcrireTable(p, "PONDERATION", {{"IDENT", T::ChampNumerique, 6}, {"VALEUR", T::ChampNumerique, 4}}, w,
                     IndexPonderations::Valeur, [w](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(w, IndexPonderations::Valeur));
                       // Converts the stored value to thousandths: 36000, a coefficient of 1,
                       // gives 1000, and 18000 gives 500.
                       EcrireNombreDBase(f, "VALEUR", double(w->Valeur / 36));
                     });
}

namespace {

// The resources of some kinds, in index 1 order (kind first).
bool EcrireTableRessources(TypeParametreEcritureDBase& p, const std::string& nom,
                           const std::vector<TChampVelbrik>& champs, std::initializer_list<Byte> genres,
                           const std::function<void(TypeFichierDBase&)>& ecrire) {
  // Common part of the five resource files: it fills IDENT and NOM, then lets `ecrire` add the
  // rest, so `champs` must declare both. The rank counts resources of all kinds, which makes IDENT
  // unique across the five files: if 40 resources sort before the first group, that group is 41.
  // The numbers in one file therefore need not start at 1.
  TFicheRessource* r = Ressources();
  const std::vector<Byte> retenus(genres);
  return EcrireTable(
      p, nom, champs, r, IndexRessources::GenrePartitionNom,
      [r, &ecrire](TypeFichierDBase& f) {
        EcrireNombreDBase(f, "IDENT", XiPosition(r, IndexRessources::GenrePartitionNom));
        Chaine(f, "NOM", r->Nom, 30);
        ecrire(f);
      },
      [r, &retenus] {
        for (Byte g : retenus)
          if (r->Genre == g) return true;
        return false;
      });
}

// A country's name by record number, the countries' current record kept.
std::string NomPaysVelbrik(Cardinal pays) {
  // A place or student without a country, or a number that cannot be read, gives an empty text
  // instead of an error.
  if (!Pays() || pays == 0) return {};
  TFichePays fiche{};
  return XiCopierFiche(Pays(), pays, &fiche) ? LireChaineCourte(fiche.Nom, 30) : std::string();
}

// The headcount comes from a service that takes no argument, so the resource concerned must be
// current; while no service is installed, the result is 0.
double Effectif() { return ServicesRelations.EffectifRessource ? ServicesRelations.EffectifRessource() : 0; }

}  // namespace

bool EcrireTableGroupesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  // EFFECTIF is four characters wide here and three for classes and parts, so a group can show
  // 1000 or more where those files would cap the number at 999 and list it.
  return EcrireTableRessources(
      p, "GROUPE",
      {{"IDENT", T::ChampNumerique, 6}, {"NOM", T::ChampCaractere, 30}, {"EFFECTIF", T::ChampNumerique, 4}},
      {GenreGroupe}, [](TypeFichierDBase& f) { EcrireNombreDBase(f, "EFFECTIF", Effectif()); });
}

bool EcrireTablePartiesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  return EcrireTableRessources(p, "PARTIE",
                               {{"IDENT", T::ChampNumerique, 6},
                                {"NOM", T::ChampCaractere, 30},
                                {"EFFECTIF", T::ChampNumerique, 3},
                                {"PARTITION", T::ChampNumerique, 6}},
                               {GenrePartieTD, GenrePartieOption}, [](TypeFichierDBase& f) {
                                 EcrireNombreDBase(f, "EFFECTIF", Effectif());
                                 // Written as stored, not as a rank: the PARTITION file uses the
                                 // partition's own number as its IDENT.
                                 EcrireNombreDBase(f, "PARTITION", Ressources()->Partition);
                               });
}

bool EcrireTableSallesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  return EcrireTableRessources(p, "SALLE",
                               {{"IDENT", T::ChampNumerique, 6},
                                {"NOM", T::ChampCaractere, 30},
                                {"CAPACITE", T::ChampNumerique, 3},
                                {"NBOCCUR", T::ChampNumerique, 5}},
                               {GenreSalle}, [](TypeFichierDBase& f) {
                                 // For a room, the service that counts people elsewhere supplies
                                 // the capacity.
                                 EcrireNombreDBase(f, "CAPACITE", Effectif());
                                 EcrireNombreDBase(f, "NBOCCUR", Ressources()->Occurrences());
                               });
}

bool EcrireTablePartitionsVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFichePartition* t = TablePartitions();
  return EcrireTable(
      p, "PARTITION",
      {{"IDENT", T::ChampNumerique, 6}, {"NOM", T::ChampCaractere, 30}, {"CLASSE", T::ChampNumerique, 6}}, t,
      IndexPartitions::ClasseNom, [t](TypeFichierDBase& f) {
        // An exception to the ranks used elsewhere: the partition's own number, which PARTIE and
        // RELATIONRESSOURCE write without conversion. Using a rank here alone would break both
        // references.
        EcrireNombreDBase(f, "IDENT", t->Numero);
        Chaine(f, "NOM", t->Nom, 30);
        // The class, in contrast, is referred to by rank, like other resources.
        EcrireNombreDBase(f, "CLASSE", IdentVelbrik(Ressources(), t->Classe));
      });
}

bool EcrireTableJoursFeriesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheJourFerie* j = JoursFeries();
  return EcrireTable(p, "JOURFERIE",
                     {{"IDENT", T::ChampNumerique, 6}, {"DEBUT", T::ChampDate, 8}, {"FIN", T::ChampDate, 8}}, j,
                     IndexJoursFeries::Adresse, [j](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(j, IndexJoursFeries::Adresse));
                       EcrireDateDBase(f, "DEBUT", j->Debut);
                       EcrireDateDBase(f, "FIN", j->Fin);
                     });
}

bool EcrireTableRelationsRessourcesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheRelationRessource* r = RelationsRessources();
  return EcrireTable(p, "RELATIONRESSOURCE",
                     {{"IDENT", T::ChampNumerique, 6},
                      {"RESSOURCE1", T::ChampNumerique, 6},
                      {"GENRE1", T::ChampCaractere, 15},
                      {"RESSOURCE2", T::ChampNumerique, 6},
                      {"GENRE2", T::ChampCaractere, 15},
                      {"PARTITION", T::ChampNumerique, 6}},
                     r, IndexRelationsRessources::Ressource1Ressource2, [r](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(r, IndexRelationsRessources::Ressource1Ressource2));
                       // Both ends go through IdentVelbrik because the resource files number their
                       // rows by rank; a raw record number would point to another row.
                       EcrireNombreDBase(f, "RESSOURCE1", IdentVelbrik(Ressources(), r->Ressource1));
                       EcrireChaineDBase(f, "GENRE1", TexteGenreVelbrik(r->Genre1));
                       EcrireNombreDBase(f, "RESSOURCE2", IdentVelbrik(Ressources(), r->Ressource2));
                       EcrireChaineDBase(f, "GENRE2", TexteGenreVelbrik(r->Genre2));
                       // Only a part belongs to a partition, so for a second resource of another
                       // kind the field is 0.
                       const bool partie = r->Genre2 == GenrePartieTD || r->Genre2 == GenrePartieOption;
                       // The partition is looked up on the second resource itself; if that
                       // resource cannot be reached, the 0 given as default is written.
                       EcrireNombreDBase(f, "PARTITION",
                                         partie ? UniteRessources.SurNumero(r->Ressource2, Integer(0),
                                                                            [] { return Ressources()->Partition; })
                                                : 0);
                     });
}

bool EcrireTableConstantesVelbrik(TypeParametreEcritureDBase& p, TDateTime dateExport) {
  using T = TypeChampDBase;
  TypeFichierDBase f;
  InitialiserFichierDBase(f, FichierTableVelbrik(p, "CONSTANTE"));
  PlafonnerNombres(p, f, "CONSTANTE");
  // In the order of the day numbers 1 to 7 passed to EstJourOuvre: day 1 is jours[0], "LUNDI". The
  // same names serve to declare the fields and to fill them.
  static const char* const jours[] = {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI", "SAMEDI", "DIMANCHE"};
  AjouterChampDBase(f, "PREMDATE", T::ChampDate, 8, 0);
  AjouterChampDBase(f, "DERDATE", T::ChampDate, 8, 0);
  for (const char* j : jours) AjouterChampDBase(f, j, T::ChampNumerique, 1, 0);
  for (const auto& [nom, longueur] : std::initializer_list<std::pair<const char*, int>>{
           {"DEBPENSION", 2}, {"FINPENSION", 2}, {"PLACEPARJ", 6}, {"PLACEPARH", 6}, {"DEBMNPENSI", 5},
           {"FINMNPENSI", 5}})
    AjouterChampDBase(f, nom, T::ChampNumerique, longueur, 0);
  AjouterChampDBase(f, "VERPROD", T::ChampCaractere, 255, 0);
  for (const char* nom : {"VERVERS", "VERSOUS", "VERREAL", "VERSSRE"}) AjouterChampDBase(f, nom, T::ChampNumerique, 4, 0);
  AjouterChampDBase(f, "IMPDATE", T::ChampDate, 8, 0);
  // The file has a single row and no table behind it: the first call fills the row and returns
  // false, the second sees the flag and ends the file.
  bool ecrit = false;
  return EcrireFichierVelbrik(
      p, f, nullptr,
      [&](TypeFichierDBase& fichier) {
        if (ecrit) return true;
        ecrit = true;
        const TParametresBase* b = ParametresBase();
        const TDateTime premiere = b ? b->PremiereDate() : 0;
        EcrireDateDBase(fichier, "PREMDATE", premiere);
        // The year is 52 weeks, or 364 days, so its last day is the first plus 363.
        EcrireDateDBase(fichier, "DERDATE", premiere + 363);
        for (Integer j = 1; j <= 7; ++j)
          EcrireNombreDBase(fichier, jours[j - 1], b && b->EstJourOuvre(j) ? 1 : 0);
        const TDemiPensionBase& d = BlocPreferencesBase.DemiPension;
        // Computed once and passed to both conversions below, so that the two limits are counted
        // from the same start of day.
        const Integer debut = CalculerDebutJournee();
        EcrireNombreDBase(fichier, "DEBPENSION", d.PremierePlace);
        EcrireNombreDBase(fichier, "FINPENSION", d.DernierePlace);
        EcrireNombreDBase(fichier, "PLACEPARJ", BlocPreferencesBase.PlacesParJour);
        EcrireNombreDBase(fichier, "PLACEPARH", BlocPreferencesBase.PlacesParHeure());
        // The places of the two limits were written above as they are; here they become minutes
        // from the start of the week. Day 7 at 23:59 is 6 * 1440 + 1439 = 10079, which fits the
        // five characters.
        EcrireNombreDBase(fichier, "DEBMNPENSI", double(MinutesDePlace(d.PremierePlace, debut)));
        EcrireNombreDBase(fichier, "FINMNPENSI", double(MinutesDePlace(d.DernierePlace, debut)));
        const TypeVersionBase v = VersionProduit();
        EcrireChaineDBase(fichier, "VERPROD", UpperCase(v.Nom));
        EcrireNombreDBase(fichier, "VERVERS", v.Majeur);
        EcrireNombreDBase(fichier, "VERSOUS", v.Mineur);
        EcrireNombreDBase(fichier, "VERREAL", v.Release);
        EcrireNombreDBase(fichier, "VERSSRE", v.Build);
        // The date the run was given, already brought back into the base's year, and not the
        // clock's date.
        EcrireDateDBase(fichier, "IMPDATE", dateExport);
        return false;
      },
      nullptr);
}

bool EcrireTableLibellesHeuresVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TypeFichierDBase f;
  InitialiserFichierDBase(f, FichierTableVelbrik(p, "LIBELLEHEURE"));
  PlafonnerNombres(p, f, "LIBELLEHEURE");
  const std::vector<TChampVelbrik> champs = {
      {"STRHEURDEB", T::ChampCaractere, 6}, {"HEUREDEB", T::ChampDate, 8},    {"ECRANDEB", T::ChampNumerique, 1},
      {"IMPRDEB", T::ChampNumerique, 1},    {"STRHEURFIN", T::ChampCaractere, 6}, {"HEUREFIN", T::ChampDate, 8},
      {"ECRANFIN", T::ChampNumerique, 1},   {"IMPRFIN", T::ChampNumerique, 1},  {"NOMSEQ", T::ChampCaractere, 6},
      {"ECRANSEQ", T::ChampNumerique, 1},   {"IMPRSEQ", T::ChampNumerique, 1},  {"AFFICHSEQ", T::ChampNumerique, 1}};
  for (const TChampVelbrik& c : champs) AjouterChampDBase(f, c.Nom, c.Type, c.Longueur, 0);
  // The place being written, from 0, kept between calls of the routine: the file gets one row per
  // place of the day, and none when PlacesParJour is 0.
  Integer position = 0;
  return EcrireFichierVelbrik(
      p, f, nullptr,
      [&](TypeFichierDBase& fichier) {
        if (position >= BlocPreferencesBase.PlacesParJour) return true;
        // The start and end labels differ only by the line read and the field names, so one loop
        // body fills both sets.
        for (const auto& [ligne, texte, ecran, impression] :
             {std::tuple{LigneLibellesDebut, "STRHEURDEB", "ECRANDEB", "IMPRDEB"},
              std::tuple{LigneLibellesFin, "STRHEURFIN", "ECRANFIN", "IMPRFIN"}}) {
          // A place without an entry gives an empty text and both flags at 0.
          const TLibelleHeure* l = EntreeLibelleHeure(ligne, position);
          EcrireChaineDBase(fichier, texte, l ? l->Texte : std::string());
          EcrireNombreDBase(fichier, ecran, l && l->Ecran ? 1 : 0);
          EcrireNombreDBase(fichier, impression, l && l->Impression ? 1 : 0);
        }
        // The sequence name is the place's number from 1, and only the first HeuresParJour rows
        // get one: with 20 places and 10 hours, rows 1 to 10 hold "1" to "10".
        if (position < BlocPreferencesBase.HeuresParJour)
          EcrireChaineDBase(fichier, "NOMSEQ", std::to_string(position + 1));
        for (const char* nom : {"ECRANSEQ", "IMPRSEQ", "AFFICHSEQ"}) EcrireNombreDBase(fichier, nom, 0);
        // Moves on only after the row is filled; the test at the top then ends the file once the
        // last place is done.
        ++position;
        return false;
      },
      nullptr);
}

bool EcrireTableLieuxVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheLieu* l = Lieux();
  return EcrireTable(p, "LIEU",
                     {{"NDEP", T::ChampNumerique, 6}, {"PAYS", T::ChampCaractere, 30}, {"LIBELLE", T::ChampCaractere, 30}},
                     l, IndexLieux::Libelle, [l](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "NDEP", 0);
                       // The country's name is written in full, not as a reference: the PAYS file
                       // has no IDENT to point to.
                       EcrireChaineDBase(f, "PAYS", NomPaysVelbrik(l->Pays));
                       Chaine(f, "LIBELLE", l->Libelle, 30);
                     });
}

bool EcrireTablePaysVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFichePays* c = Pays();
  // Has no rank column either: the students' file carries the names of countries and places as
  // text, so nothing refers to these rows by number.
  return EcrireTable(p, "PAYS",
                     {{"CODE", T::ChampCaractere, 3}, {"NOM", T::ChampCaractere, 30}, {"NAT", T::ChampCaractere, 30}},
                     c, IndexPays::Nom, [c](TypeFichierDBase& f) {
                       Chaine(f, "CODE", c->Code, 3);
                       Chaine(f, "NOM", c->Nom, 30);
                       Chaine(f, "NAT", c->Nationalite, 30);
                     });
}

namespace {

// The search needs an ascending list; with an unsorted one, courses would be missing from the
// files without any error. AjouterTrie keeps the run's list in order.
bool Collecte(const std::vector<Cardinal>& cours, Cardinal numero) {
  return std::binary_search(cours.begin(), cours.end(), numero);
}

std::string TexteEtatVelbrik(Byte etat) {
  static const char* const textes[] = {"Echec", "Impose", "Pose", "APoser", "NonPlacable", "TjsPose"};
  // The texts cover states 0 to 5, so 2 gives "Pose"; the test keeps a larger value from reading
  // past the array and writes an empty text.
  return etat < 6 ? textes[etat] : "";
}

}  // namespace

bool EcrireTableCoursVelbrik(TypeParametreEcritureDBase& p, const std::vector<Cardinal>& cours) {
  using T = TypeChampDBase;
  TypeCours* c = TableCours();
  std::vector<TChampVelbrik> champs = {
      {"IDENT", T::ChampNumerique, 6},      {"STATUT", T::ChampCaractere, 20},   {"ETAT", T::ChampCaractere, 10},
      {"PLACEMN", T::ChampNumerique, 10},   {"DUREEMN", T::ChampNumerique, 10},  {"PLACE", T::ChampNumerique, 10},
      {"DUREE", T::ChampNumerique, 10},     {"PERIODE", T::ChampCaractere, 15},  {"MATIERE", T::ChampNumerique, 6},
      {"DISCIPLINE", T::ChampNumerique, 6}, {"MODEREPART", T::ChampCaractere, 15}, {"PARENTE", T::ChampCaractere, 15},
      {"COURSPERE", T::ChampNumerique, 6},  {"PONDERAT", T::ChampNumerique, 6}};
  // Built once and never changed: the field descriptions hold pointers into these strings, and the
  // writing lambda uses the same names to fill the weeks. "D_1" is at index 0 and "D_52" at index
  // 51.
  static const std::vector<std::string> semaines = [] {
    std::vector<std::string> noms;
    for (int w = 1; w <= 52; ++w) noms.push_back("D_" + std::to_string(w));
    return noms;
  }();
  for (const std::string& nom : semaines) champs.push_back({nom.c_str(), T::ChampNumerique, 1});
  // Read once before the walk, since the start of the day is the same for every course.
  const Integer debut = CalculerDebutJournee();
  return EcrireTable(
      p, "COURS", champs, c, IndexCours::Extraction,
      [c, debut](TypeFichierDBase& f) {
        // The rank counts all courses, exported or not, so the numbers in the file can have gaps.
        // The relations' COURS field must use the same index.
        const Cardinal ident = XiPosition(c, IndexCours::Extraction);
        EcrireNombreDBase(f, "IDENT", ident);
        EcrireChaineDBase(f, "STATUT", "Enseignement");
        EcrireChaineDBase(f, "ETAT", TexteEtatVelbrik(c->Etat));
        // A place outside the week gives 4294967295, whose ten digits just fit the ten characters
        // of the field.
        EcrireNombreDBase(f, "PLACEMN", double(MinutesDePlace(Integer(c->Place), debut)));
        // The length goes out twice, in minutes here and in places below; with 2 places an hour, a
        // length of 3 is 90 and 3.
        EcrireNombreDBase(f, "DUREEMN", MinutesDePlaces(Integer(c->Duree)));
        EcrireNombreDBase(f, "PLACE", c->Place);
        EcrireNombreDBase(f, "DUREE", c->Duree);
        EcrireChaineDBase(f, "PERIODE", "SemaineAB");
        // Subject, discipline and weighting are referred to by rank; a course without one has
        // number 0 and keeps 0.
        EcrireNombreDBase(f, "MATIERE", IdentVelbrik(TableMatieres(), c->Matiere));
        EcrireNombreDBase(f, "DISCIPLINE", IdentVelbrik(TableDisciplines(), c->Discipline));
        EcrireNombreDBase(f, "COURSPERE", ident);
        EcrireNombreDBase(f, "PONDERAT", IdentVelbrik(Ponderations(), c->Ponderation));
        // One flag per week. A course the preparation split down has a single 1; one whose split
        // was refused keeps several.
        for (int w = 1; w <= 52; ++w) EcrireNombreDBase(f, semaines[w - 1], c->Semaines.Contient(w) ? 1 : 0);
      },
      [c, &cours] { return Collecte(cours, XiNumeroCourant(c)); });
}

bool EcrireTableRelationsCoursVelbrik(TypeParametreEcritureDBase& p, const std::vector<Cardinal>& cours) {
  using T = TypeChampDBase;
  TypeRelationCours* l = TableRelationsCours();
  return EcrireTable(p, "RELATIONCOURS",
                     {{"IDENT", T::ChampNumerique, 6},
                      {"RESSOURCE", T::ChampNumerique, 6},
                      {"GENRE", T::ChampCaractere, 15},
                      {"COURS", T::ChampNumerique, 6},
                      {"NOMGROUPE", T::ChampCaractere, 16},
                      {"MATIERE", T::ChampNumerique, 6},
                      {"ALTERNANCE", T::ChampNumerique, 6},
                      {"PONDERAT", T::ChampNumerique, 6},
                      {"OBLIGAT", T::ChampNumerique, 1}},
                     l, IndexRelationsCours::RessourceCours,
                     [l](TypeFichierDBase& f) {
                       // The course is copied, so that reading its subject and weighting does not
                       // move the current record of the courses; the copy starts at zero, which
                       // IdentVelbrik would turn into 0.
                       TypeCours fiche{};
                       XiCopierFiche(TableCours(), l->Cours, &fiche);
                       EcrireNombreDBase(f, "IDENT", XiPosition(l, IndexRelationsCours::RessourceCours));
                       EcrireNombreDBase(f, "RESSOURCE", IdentVelbrik(Ressources(), l->Ressource));
                       EcrireChaineDBase(f, "GENRE", TexteGenreVelbrik(l->Genre));
                       // The index is named because the COURS file takes its IDENT from this
                       // order; a rank from another index would designate the wrong course.
                       EcrireNombreDBase(f, "COURS", IdentVelbrik(TableCours(), l->Cours, IndexCours::Extraction));
                       EcrireNombreDBase(f, "MATIERE", IdentVelbrik(TableMatieres(), fiche.Matiere));
                       EcrireNombreDBase(f, "PONDERAT", IdentVelbrik(Ponderations(), fiche.Ponderation));
                     },
                     [l, &cours] {
                       TypeCours fiche{};
                       // Keeps a relation only if its course can be read and is in the exported
                       // list. The links to groups added by the preparation pass this test,
                       // because the restoration removes them only after the tables are written.
                       return XiCopierFiche(TableCours(), l->Cours, &fiche) && Collecte(cours, l->Cours);
                     });
}

namespace {

// The name of a record of places or countries (`Nom` for countries,
// `Libelle` for places), the table's current record kept.
std::string NomLieuVelbrik(Cardinal lieu) {
  if (!Lieux() || lieu == 0) return {};
  TFicheLieu fiche{};
  return XiCopierFiche(Lieux(), lieu, &fiche) ? LireChaineCourte(fiche.Libelle, 30) : std::string();
}

// The student's relations to classes and parts, in the relations' index 4
// order (kind, student).
std::vector<TFicheRelationRessourceEleve> RelationsEleve(Cardinal eleve) {
  std::vector<TFicheRelationRessourceEleve> relations;
  TFicheRelationRessourceEleve* table = RelationsRessourceEleve();
  // Without a relations table the student simply has no class and no group; the file is still
  // written.
  if (!table) return relations;
  // One search per kind, because the index sorts by kind before student: the relations of one
  // student form a separate run under each kind. The classes come first in the result, then the
  // parts.
  for (Byte genre : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption)}) {
    TFicheRelationRessourceEleve cle{};
    cle.Genre = genre;
    cle.Eleve = eleve;
    TypeParcoursXi parcours;
    // Starts at the key of this kind and student; the loop below ends at the first relation that
    // differs in either, so the rest of the index is not read.
    XiDebutParcours(parcours, table, IndexRelationsRessourceEleve::GenreEleve, &cle);
    TFicheRelationRessourceEleve r{};
    while (XiParcoursSuivant(parcours, &r) && r.Genre == genre && r.Eleve == eleve) relations.push_back(r);
  }
  return relations;
}

// Gives the number of IG columns of the students' file. Groups with an empty name are left out;
// those the run created before the writing are counted.
Integer NombreGroupesHorsDefaut() {
  Integer n = 0;
  TFicheRessource* r = Ressources();
  if (!r) return 0;
  TFicheRessource fiche{};
  // Goes by position, from 1 to the number of records, and works on copies, so the current
  // resource does not move.
  for (Cardinal i = 1; i <= XiNombreFiches(r); ++i)
    if (XiCopierFiche(r, XiFicheALaPosition(r, i, IndexRessources::GenrePartitionNom), &fiche) &&
        fiche.Genre == GenreGroupe && fiche.Nom[0] != 0)
      ++n;
  return n;
}

}  // namespace

bool EcrireTableElevesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheEleve* e = Eleves();
  std::vector<TChampVelbrik> champs = {
      {"IDENT", T::ChampNumerique, 6}, {"NOM", T::ChampCaractere, 25},   {"PRENOM", T::ChampCaractere, 25},
      {"NNA", T::ChampCaractere, 16},  {"DATEN", T::ChampDate, 8},       {"LIEUN", T::ChampCaractere, 30},
      {"NAT", T::ChampCaractere, 30},  {"SEXE", T::ChampNumerique, 1},   {"RED", T::ChampNumerique, 1},
      {"MAIL", T::ChampCaractere, 60}, {"ICLASSE", T::ChampNumerique, 6}};
  const Integer groupes = NombreGroupesHorsDefaut();
  std::vector<std::string> noms;
  // All the names are built before the next loop takes their addresses: a later push_back could
  // move the strings and leave the field descriptions pointing at freed memory. Three groups give
  // IG1, IG2 and IG3.
  for (Integer i = 1; i <= groupes; ++i) noms.push_back("IG" + std::to_string(i));
  for (const std::string& nom : noms) champs.push_back({nom.c_str(), T::ChampNumerique, 6});
  return EcrireTable(p, "ELEVE", champs, e, IndexEleves::NomPrenomDate, [e, &noms](TypeFichierDBase& f) {
    const Cardinal eleve = XiNumeroCourant(e);
    EcrireNombreDBase(f, "IDENT", XiPosition(e, IndexEleves::NomPrenomDate));
    Chaine(f, "NOM", e->Nom, 25);
    Chaine(f, "PRENOM", e->Prenom, 25);
    Chaine(f, "NNA", e->NumeroNational, 16);
    // An unknown birth date, stored as 0, leaves the field unfilled instead of writing the date
    // that 0 stands for.
    if (e->DateNaissance > 0) EcrireDateDBase(f, "DATEN", e->DateNaissance);
    EcrireChaineDBase(f, "LIEUN", NomLieuVelbrik(e->LieuNaissance));
    EcrireChaineDBase(f, "NAT", NomPaysVelbrik(e->Pays));
    EcrireNombreDBase(f, "SEXE", e->Sexe ? 1 : 0);
    EcrireNombreDBase(f, "RED", e->Redoublant ? 1 : 0);
    Chaine(f, "MAIL", e->EMail, 60);
    Cardinal classe = 0;
    // A set, because the same group can be reached through the student's class and through a part;
    // it counts once, and the groups come out in order of record number.
    std::set<Cardinal> groupesEleve;
    for (const TFicheRelationRessourceEleve& r : RelationsEleve(eleve)) {
      // If a student has several class relations, the last one read is the one exported.
      if (r.Genre == GenreClasse) classe = r.Ressource;
      PourChaqueGroupeDeRessource(r.Genre, r.Ressource, [&] {
        groupesEleve.insert(UniteRessources.Courant());
        return false;
      });
    }
    // A student without a class has 0 here, which IdentVelbrik writes as 0.
    EcrireNombreDBase(f, "ICLASSE", IdentVelbrik(Ressources(), classe));
    std::size_t i = 0;
    // The columns are filled from the left and do not stand for fixed groups: a student in groups
    // 40 and 75 has their ranks in IG1 and IG2, whatever the other students have there.
    for (Cardinal g : groupesEleve) {
      // The columns were counted on named groups only, while the set may also hold an unnamed one;
      // this keeps the index inside `noms`.
      if (i >= noms.size()) break;
      EcrireNombreDBase(f, noms[i++], IdentVelbrik(Ressources(), g));
    }
  });
}

bool EcrireTableProfesseursVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  return EcrireTableRessources(p, "PROFESSEUR",
                               {{"IDENT", T::ChampNumerique, 6},
                                {"CIVILITE", T::ChampNumerique, 6},
                                {"NOM", T::ChampCaractere, 30},
                                {"PRENOM", T::ChampCaractere, 30},
                                {"QUOTITE", T::ChampNumerique, 6},
                                {"MH", T::ChampNumerique, 10},
                                {"STATUT", T::ChampCaractere, 12},
                                {"INFOSPROF", T::ChampCaractere, 10},
                                {"NBOCCUR", T::ChampNumerique, 5}},
                               {GenreProfesseur}, [](TypeFichierDBase& f) {
                                 const TFicheRessource* r = Ressources();
                                 // The stored title is tested as a signed number before the cast:
                                 // a negative one would become a huge record number, so it is
                                 // written as 0, like no title.
                                 EcrireNombreDBase(
                                     f, "CIVILITE",
                                     r->Civilite() > 0 ? IdentVelbrik(Civilites(), Cardinal(r->Civilite())) : 0);
                                 Chaine(f, "PRENOM", r->Prenom, 30);
                                 EcrireNombreDBase(f, "QUOTITE", r->QuotiteService());
                                 EcrireNombreDBase(f, "MH", MinutesDePlaces(r->MaxJour));
                                 // Takes no argument: it relies on the teacher being written being
                                 // the current resource.
                                 EcrireChaineDBase(f, "STATUT", LibelleStatutProfesseur());
                                 // A teacher counts as one occurrence, while a room's number is
                                 // read from its record.
                                 EcrireNombreDBase(f, "NBOCCUR", 1);
                               });
}

bool EcrireTableClassesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  return EcrireTableRessources(p, "CLASSE",
                               {{"IDENT", T::ChampNumerique, 6},
                                {"NOM", T::ChampCaractere, 30},
                                {"EFFECTIF", T::ChampNumerique, 3},
                                {"NIVEAUCP", T::ChampNumerique, 2},
                                {"PPRINCIP1", T::ChampNumerique, 6},
                                {"PPRINCIP2", T::ChampNumerique, 6},
                                {"MH", T::ChampNumerique, 10}},
                               {GenreClasse}, [](TypeFichierDBase& f) {
                                 EcrireNombreDBase(f, "EFFECTIF", Effectif());
                                 for (const char* nom : {"NIVEAUCP", "PPRINCIP1", "PPRINCIP2"})
                                   EcrireNombreDBase(f, nom, 0);
                                 // The daily maximum is held in places and written in minutes, as
                                 // for the teachers; -1 gives 0.
                                 EcrireNombreDBase(f, "MH", MinutesDePlaces(Ressources()->MaxJour));
                               });
}

bool EcrireTablesVelbrik(TypeParametreEcritureDBase& p, const std::vector<Cardinal>& cours, TDateTime dateExport) {
  // Cleared at the start, so that the result and the list describe this writing alone when `p` has
  // served before.
  p.Reussi = true;
  p.ValeursPlafonnees.clear();
  const std::function<bool()> tables[] = {
      [&] { return EcrireTableMatieresVelbrik(p); },
      [&] { return EcrireTableCivilitesVelbrik(p); },
      [&] { return EcrireTableDisciplinesVelbrik(p); },
      [&] { return EcrireTablePonderationsVelbrik(p); },
      [&] { return EcrireTableProfesseursVelbrik(p); },
      [&] { return EcrireTableGroupesVelbrik(p); },
      [&] { return EcrireTableClassesVelbrik(p); },
      [&] { return EcrireTablePartitionsVelbrik(p); },
      [&] { return EcrireTablePartiesVelbrik(p); },
      [&] { return EcrireTableSallesVelbrik(p); },
      [&] { return EcrireTableRelationsRessourcesVelbrik(p); },
      [&] { return EcrireTableCoursVelbrik(p, cours); },
      [&] { return EcrireTableRelationsCoursVelbrik(p, cours); },
      [&] { return EcrireTableJoursFeriesVelbrik(p); },
      [&] { return EcrireTableConstantesVelbrik(p, dateExport); },
      [&] { return EcrireTableLibellesHeuresVelbrik(p); },
      [&] { return EcrireTableLieuxVelbrik(p); },
      [&] { return EcrireTablePaysVelbrik(p); },
      [&] { return EcrireTableElevesVelbrik(p); },
  };
  // The first failure ends the loop: the later tables are not attempted, while the files already
  // finished stay in the folder. An exception other than a dBase error leaves the function instead
  // of setting p.Reussi.
  for (const auto& table : tables)
    if (!table()) break;
  return p.Reussi;
}
