#include "app/exemple/EtablissementExemple.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "application/NouvelleBase.h"
#include "application/SupFichiers.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/PlacementHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "framework/Semaines.h"
#include "framework/Traduction.h"
#include "placement/SupCalcu.h"
#include "platform/Colors.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"

namespace {

// --- the week and the year --------------------------------------------------------------------

// Monday to Friday, ten hours of one place from 08h00.
constexpr Integer Heures = 10;
constexpr Integer Jours = 5;
// The lunch break: one free hour between 11h00 and 14h00 for the teachers,
// the classes and their parts.
constexpr Integer DebutPause = 3, FinPause = 6;
// Wednesday afternoon, from 13h00, is free for the students.
constexpr Integer Mercredi = 2, DebutApresMidi = 5;

TDateTime LundiAPartirDe(TDateTime date) {
  // DayOfWeek: 1 Sunday .. 7 Saturday; Monday is 2.
  const Integer decalage = (9 - DayOfWeek(date)) % 7;
  return date + decalage;
}

TDateTime Paques(Integer annee) {
  // The Gregorian computus (Meeus, Jones, Butcher).
  const Integer a = annee % 19, b = annee / 100, c = annee % 100, d = b / 4, e = b % 4, f = (b + 8) / 25,
                g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4,
                l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451,
                mois = (h + l - 7 * m + 114) / 31, jour = (h + l - 7 * m + 114) % 31 + 1;
  return EncodeDate(Word(annee), Word(mois), Word(jour));
}

// The school year's dates, from its first Monday.
struct TAnneeScolaire {
  TDateTime Rentree = 0;
  Integer DerniereSemaine = 0;     // the last week of courses (early July)
  TypeDomaineHebdomadaire Scolaires;  // the weeks of the year out of the holidays
  TypeDomaineHebdomadaire Cours;   // those without a public holiday either
  TypeDomaineHebdomadaire A, B;    // every other week of courses
  TypeDomaineHebdomadaire T1, T2, T3;  // the three terms
};

Integer SemaineDeDate(TDateTime rentree, TDateTime date) { return Integer((date - rentree) / 7) + 1; }

// A fortnight of holidays from the Saturday before a Monday to the Sunday
// two weeks later.
void Quinzaine(TDateTime lundi) { (void)AjouterJoursFeries(lundi - 2, lundi + 13); }

TAnneeScolaire PreparerAnnee(TDateTime aujourdhui) {
  TAnneeScolaire a;
  a.Rentree = RentreeExemple(aujourdhui);
  Word an, mois, jour;
  DecodeDate(a.Rentree, an, mois, jour);
  const Integer suivante = an + 1;
  (void)ParametresBase()->ModifierPremiereDate(a.Rentree);
  // The holidays of a French school year: All Saints', Christmas, winter
  // and spring fortnights, the public holidays in term, and the summer from
  // the Saturday after the last week to the end of the base's year.
  const TDateTime toussaint = LundiAPartirDe(EncodeDate(an, 10, 19));
  const TDateTime noel = LundiAPartirDe(EncodeDate(an, 12, 18));
  const TDateTime hiver = LundiAPartirDe(EncodeDate(Word(suivante), 2, 15));
  const TDateTime printemps = LundiAPartirDe(EncodeDate(Word(suivante), 4, 12));
  for (TDateTime lundi : {toussaint, noel, hiver, printemps}) Quinzaine(lundi);
  const TDateTime paques = Paques(suivante);
  for (TDateTime jourFerie : {EncodeDate(an, 11, 11), paques + 1, EncodeDate(Word(suivante), 5, 1),
                              EncodeDate(Word(suivante), 5, 8), paques + 39, paques + 40, paques + 50})
    (void)AjouterUnJourFerie(jourFerie);
  // Courses end with the week of the first Friday of July.
  TDateTime vendredi = EncodeDate(Word(suivante), 7, 1);
  while (DayOfWeek(vendredi) != 6) vendredi += 1;
  a.DerniereSemaine = SemaineDeDate(a.Rentree, vendredi);
  (void)AjouterJoursFeries(vendredi + 1, a.Rentree + 364);

  // A weekly course keeps its place every week: the placement refuses a
  // day in a week where it is a public holiday, so the courses leave out
  // the weeks of a holiday on a working day as well as the holidays'.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, a.DerniereSemaine);
  a.Scolaires = annee - SemainesEntierementFeriees(annee);
  a.Cours = annee;
  PourChaqueJourFerieDeLaGrille(annee, Jours, [&a](Integer semaine, Integer) { a.Cours.Exclure(semaine); });
  Integer rang = 0;
  for (Integer s = 1; s <= a.DerniereSemaine; ++s) {
    if (!a.Cours.Contient(s)) continue;
    (rang++ % 2 == 0 ? a.A : a.B).Inclure(s);
  }
  const Integer finT1 = SemaineDeDate(a.Rentree, noel) - 1, finT2 = SemaineDeDate(a.Rentree, printemps) - 1;
  a.T1 = a.Scolaires * TypeDomaineHebdomadaire::Intervalle(1, finT1);
  a.T2 = a.Scolaires * TypeDomaineHebdomadaire::Intervalle(finT1 + 1, finT2);
  a.T3 = a.Scolaires * TypeDomaineHebdomadaire::Intervalle(finT2 + 1, 52);
  return a;
}

// The default calendar: the year and its three terms.
void NommerPeriodes(const TAnneeScolaire& a) {
  const Cardinal defaut = CalendrierParDefaut();
  if (defaut == 0 || !XiLire(Calendriers(), defaut)) return;
  TFicheCalendrier fiche = *Calendriers();
  const std::pair<const char*, const TypeDomaineHebdomadaire*> periodes[NombrePeriodesCalendrier_] = {
      {"Année", &a.Scolaires}, {"Trimestre 1", &a.T1}, {"Trimestre 2", &a.T2}, {"Trimestre 3", &a.T3}, {"", nullptr}};
  for (Integer i = 0; i < NombrePeriodesCalendrier_; ++i) {
    fiche.Periodes[i].Semaines = periodes[i].second ? *periodes[i].second : TypeDomaineHebdomadaire{};
    EcrireChaineCourte(fiche.Periodes[i].Nom, 12, periodes[i].first);
  }
  (void)ModifierCalendrier(fiche);
}

// --- subjects -----------------------------------------------------------------------------------

struct TMatiereExemple {
  const char* Code;
  const char* Nom;
  TColor Couleur;
};
const TMatiereExemple MatieresExemple[] = {
    {"FRA", "Français", RGB(70, 110, 200)},
    {"MATH", "Mathématiques", RGB(220, 60, 50)},
    {"HG", "Histoire-géographie", RGB(190, 140, 60)},
    {"HGGSP", "Géopolitique", RGB(160, 110, 50)},
    {"ANG", "Anglais", RGB(80, 170, 220)},
    {"ESP", "Espagnol", RGB(240, 170, 40)},
    {"ALL", "Allemand", RGB(150, 150, 150)},
    {"PC", "Physique-chimie", RGB(140, 80, 190)},
    {"SVT", "SVT", RGB(80, 170, 80)},
    {"ENSC", "Enseignement scientifique", RGB(110, 190, 160)},
    {"SES", "SES", RGB(230, 120, 150)},
    {"SNT", "SNT", RGB(90, 120, 140)},
    {"NSI", "NSI", RGB(60, 80, 110)},
    {"PHILO", "Philosophie", RGB(120, 60, 60)},
    {"EPS", "EPS", RGB(250, 210, 60)},
    {"EMC", "Enseignement moral et civique", RGB(200, 180, 150)},
    {"VDC", "Vie de classe", RGB(210, 210, 210)},
};
// The long names of the subjects whose name is their acronym.
const std::pair<const char*, const char*> NomsComplets[] = {
    {"HGGSP", "Histoire-géographie, géopolitique et sciences politiques"},
    {"SVT", "Sciences de la vie et de la Terre"},
    {"SES", "Sciences économiques et sociales"},
    {"SNT", "Sciences numériques et technologie"},
    {"NSI", "Numérique et sciences informatiques"},
    {"EPS", "Éducation physique et sportive"},
};

// --- teachers -----------------------------------------------------------------------------------

struct TProfesseurExemple {
  bool Madame;
  const char* Prenom;
  const char* Nom;
  const char* Code;
  const char* Email;  // "" for none
  std::array<const char*, 3> Matieres;  // what he teaches, by subject code
  bool MercrediLibre;  // part-time, never on Wednesday
};
const TProfesseurExemple ProfesseursExemple[] = {
    {true, "Claire", "Martin", "MARTIN", "claire.martin@exemple.org", {"FRA"}, false},
    {false, "Julien", "Bernard", "BERNARD", "julien.bernard@exemple.org", {"FRA"}, false},
    {true, "Sophie", "Lefèvre", "LEFEVRE", "sophie.lefevre@exemple.org", {"FRA"}, true},
    {false, "Thomas", "Durand", "DURAND", "thomas.durand@exemple.org", {"MATH"}, false},
    {true, "Isabelle", "Moreau", "MOREAU", "isabelle.moreau@exemple.org", {"MATH"}, false},
    {false, "Nicolas", "Laurent", "LAURENT", "nicolas.laurent@exemple.org", {"MATH"}, false},
    {true, "Camille", "Girard", "GIRARD", "", {"MATH"}, false},
    {false, "Antoine", "Roux", "ROUX", "antoine.roux@exemple.org", {"HG", "EMC", "HGGSP"}, false},
    {true, "Nathalie", "Fournier", "FOURNIER", "nathalie.fournier@exemple.org", {"HG", "EMC"}, false},
    {false, "Olivier", "Blanc", "BLANC", "olivier.blanc@exemple.org", {"HG", "EMC", "HGGSP"}, true},
    {true, "Émilie", "Chevalier", "CHEVALIER", "emilie.chevalier@exemple.org", {"ANG"}, false},
    {false, "David", "Robin", "ROBIN", "david.robin@exemple.org", {"ANG"}, false},
    {true, "Laura", "Garnier", "GARNIER", "laura.garnier@exemple.org", {"ANG"}, false},
    {true, "Inès", "Morel", "MOREL", "ines.morel@exemple.org", {"ESP"}, false},
    {false, "Marc", "Schmitt", "SCHMITT", "marc.schmitt@exemple.org", {"ALL"}, false},
    {false, "François", "Lambert", "LAMBERT", "francois.lambert@exemple.org", {"PC", "ENSC"}, false},
    {true, "Aurélie", "Bonnet", "BONNET", "aurelie.bonnet@exemple.org", {"PC", "ENSC"}, false},
    {false, "Sébastien", "Faure", "FAURE", "", {"PC", "ENSC"}, false},
    {true, "Céline", "Rousseau", "ROUSSEAU", "celine.rousseau@exemple.org", {"SVT", "ENSC"}, false},
    {false, "Mathieu", "Vincent", "VINCENT", "mathieu.vincent@exemple.org", {"SVT", "ENSC"}, false},
    {true, "Hélène", "Muller", "MULLER", "helene.muller@exemple.org", {"SES"}, false},
    {false, "Yannick", "Lemoine", "LEMOINE", "yannick.lemoine@exemple.org", {"EPS"}, false},
    {true, "Sandrine", "Gauthier", "GAUTHIER", "sandrine.gauthier@exemple.org", {"EPS"}, false},
    {false, "Kévin", "Perrin", "PERRIN", "kevin.perrin@exemple.org", {"SNT", "NSI"}, false},
    {true, "Manon", "Clément", "CLEMENT", "", {"SNT", "NSI"}, false},
    {false, "Bertrand", "Dumas", "DUMAS", "bertrand.dumas@exemple.org", {"PHILO"}, false},
};

// --- rooms --------------------------------------------------------------------------------------

// The kinds of rooms, as the sub-families of the rooms' family.
enum TGenreSalle : Integer { SalleCours, PetiteSalle, LaboPC, LaboSVT, SalleInfo, SalleSport, Amphi, NombreGenresSalle };
const char* const NomsGenresSalle[NombreGenresSalle] = {"Salle de cours", "Petite salle", "Labo physique",
                                                        "Labo SVT",       "Informatique", "Sport",
                                                        "Amphithéâtre"};
constexpr const char* FamilleSalles = "Type de salle";

struct TSalleExemple {
  const char* Code;
  const char* Nom;
  TGenreSalle Genre;
  Integer Capacite;
};
const TSalleExemple SallesExemple[] = {
    {"S101", "Salle 101", SalleCours, 35},      {"S102", "Salle 102", SalleCours, 35},
    {"S103", "Salle 103", SalleCours, 35},      {"S104", "Salle 104", SalleCours, 35},
    {"S105", "Salle 105", SalleCours, 35},      {"S106", "Salle 106", SalleCours, 35},
    {"S107", "Salle 107", SalleCours, 35},      {"S108", "Salle 108", SalleCours, 35},
    {"S109", "Salle 109", SalleCours, 35},      {"S110", "Salle 110", SalleCours, 35},
    {"S111", "Salle 111", SalleCours, 35},      {"S112", "Salle 112", SalleCours, 35},
    {"S201", "Salle 201", PetiteSalle, 20},     {"S202", "Salle 202", PetiteSalle, 20},
    {"S203", "Salle 203", PetiteSalle, 20},     {"S204", "Salle 204", PetiteSalle, 20},
    {"S205", "Salle 205", PetiteSalle, 20},     {"S206", "Salle 206", PetiteSalle, 20},
    {"LPC1", "Labo physique 1", LaboPC, 24},    {"LPC2", "Labo physique 2", LaboPC, 24},
    {"LSVT1", "Labo SVT 1", LaboSVT, 24},       {"LSVT2", "Labo SVT 2", LaboSVT, 24},
    {"INFO1", "Salle informatique 1", SalleInfo, 18},
    {"INFO2", "Salle informatique 2", SalleInfo, 18},
    {"GYM", "Gymnase", SalleSport, 60},         {"PLAT", "Plateau sportif", SalleSport, 60},
    {"AMPHI", "Amphithéâtre", Amphi, 150},
};

// --- what each level is taught ------------------------------------------------------------------

// A course of the weekly plan: a subject (or the class's second language,
// "LV2", or its specialities "SPE1", "SPE2"), for the whole class or for
// each of its halves, a duration in hours, every week or every other.
enum TPublic : Integer { Classe, Demis };
enum TRythme : Integer { Hebdomadaire, SemainesA, SemainesB };
struct TEnseignement {
  const char* Matiere;
  TPublic Public;
  Integer Duree;
  TRythme Rythme;
};

const TEnseignement PlanSeconde[] = {
    {"FRA", Classe, 2, Hebdomadaire}, {"FRA", Classe, 1, Hebdomadaire}, {"FRA", Demis, 1, Hebdomadaire},
    {"MATH", Classe, 2, Hebdomadaire}, {"MATH", Classe, 1, Hebdomadaire}, {"MATH", Demis, 1, Hebdomadaire},
    {"HG", Classe, 2, Hebdomadaire}, {"HG", Classe, 1, Hebdomadaire},
    {"ANG", Classe, 2, Hebdomadaire}, {"ANG", Demis, 1, Hebdomadaire},
    {"LV2", Classe, 2, Hebdomadaire}, {"LV2", Classe, 1, SemainesA},
    {"PC", Classe, 2, Hebdomadaire}, {"PC", Demis, 1, Hebdomadaire},
    {"SVT", Classe, 1, Hebdomadaire}, {"SVT", Demis, 1, Hebdomadaire},
    {"SES", Classe, 1, Hebdomadaire}, {"SES", Classe, 1, SemainesB},
    {"EPS", Classe, 2, Hebdomadaire}, {"SNT", Demis, 1, Hebdomadaire},
    {"EMC", Classe, 1, SemainesA},    {"VDC", Classe, 1, SemainesB},
};
const TEnseignement PlanPremiere[] = {
    {"FRA", Classe, 2, Hebdomadaire}, {"FRA", Classe, 1, Hebdomadaire}, {"FRA", Demis, 1, Hebdomadaire},
    {"HG", Classe, 2, Hebdomadaire},  {"HG", Classe, 1, SemainesA},
    {"ANG", Classe, 1, Hebdomadaire}, {"ANG", Demis, 1, Hebdomadaire},
    {"LV2", Classe, 2, Hebdomadaire},
    {"ENSC", Classe, 1, Hebdomadaire}, {"ENSC", Demis, 1, Hebdomadaire},
    {"EPS", Classe, 2, Hebdomadaire}, {"EMC", Classe, 1, SemainesB},
    {"MATH", Classe, 2, Hebdomadaire}, {"MATH", Classe, 2, Hebdomadaire},
    {"SPE1", Classe, 2, Hebdomadaire}, {"SPE1", Demis, 2, Hebdomadaire},
    {"SPE2", Classe, 2, Hebdomadaire}, {"SPE2", Demis, 2, SemainesA},
    {"VDC", Classe, 1, SemainesA},
};
const TEnseignement PlanTerminale[] = {
    {"PHILO", Classe, 2, Hebdomadaire}, {"PHILO", Classe, 2, Hebdomadaire},
    {"HG", Classe, 2, Hebdomadaire},    {"HG", Classe, 1, Hebdomadaire},
    {"ANG", Classe, 1, Hebdomadaire},   {"ANG", Demis, 1, Hebdomadaire},
    {"LV2", Classe, 2, Hebdomadaire},   {"ENSC", Classe, 2, Hebdomadaire},
    {"EPS", Classe, 2, Hebdomadaire},   {"EMC", Classe, 1, SemainesA},
    {"MATH", Classe, 2, Hebdomadaire},  {"MATH", Classe, 2, Hebdomadaire}, {"MATH", Demis, 2, SemainesB},
    {"SPE1", Classe, 2, Hebdomadaire},  {"SPE1", Classe, 2, Hebdomadaire}, {"SPE1", Demis, 2, Hebdomadaire},
    {"VDC", Classe, 1, SemainesB},
};

struct TClasseExemple {
  const char* Code;
  const char* Nom;
  const char* Lv2;
  const char* Specialite1;
  const char* Specialite2;
};
struct TNiveauExemple {
  const char* Code;
  const char* Nom;  // the level's group
  Integer Naissance;  // its students' age at the start of the year
  const TEnseignement* Plan;
  std::size_t TaillePlan;
  std::array<TClasseExemple, 4> Classes;
  // The course of the whole level in the amphitheatre, every other week.
  const char* MatiereNiveau;
};
const TNiveauExemple NiveauxExemple[] = {
    {"2NDE", "Secondes", 15, PlanSeconde, std::size(PlanSeconde),
     {{{"2A", "Seconde A", "ESP", "", ""},
       {"2B", "Seconde B", "ALL", "", ""},
       {"2C", "Seconde C", "ESP", "", ""},
       {"2D", "Seconde D", "ESP", "", ""}}},
     "EMC"},
    {"1RE", "Premières", 16, PlanPremiere, std::size(PlanPremiere),
     {{{"1A", "Première A", "ESP", "PC", "SVT"},
       {"1B", "Première B", "ALL", "PC", "NSI"},
       {"1C", "Première C", "ESP", "SES", "HGGSP"},
       {"1D", "Première D", "ESP", "SVT", "SES"}}},
     "ENSC"},
    {"TLE", "Terminales", 17, PlanTerminale, std::size(PlanTerminale),
     {{{"TA", "Terminale A", "ESP", "PC", ""},
       {"TB", "Terminale B", "ALL", "NSI", ""},
       {"TC", "Terminale C", "ESP", "SES", ""},
       {"TD", "Terminale D", "ESP", "SVT", ""}}},
     "PHILO"},
};

// The students: a few in each class, half in each of its halves.
const char* const PrenomsFilles[] = {"Léa", "Chloé", "Manon", "Inès", "Jade", "Louise", "Zoé", "Lina", "Emma", "Alice"};
const char* const PrenomsGarcons[] = {"Lucas", "Hugo", "Louis", "Nathan", "Gabriel", "Arthur", "Jules", "Adam",
                                      "Raphaël", "Théo"};
const char* const NomsEleves[] = {"Petit",   "Dubois",  "Leroy",    "Fontaine", "Chevallier", "Lopez",
                                  "Mathieu", "Masson",  "Denis",    "Caron",    "Picard",     "Renaud",
                                  "Barbier", "Arnaud",  "Marchand", "Brun",     "Dufour",     "Blanchard",
                                  "Giraud",  "Joly",    "Rivière",  "Lucas",    "Brunet",     "Gaillard"};
constexpr Integer ElevesParClasse = 6;

// --- making -------------------------------------------------------------------------------------

// The subjects made, by code.
std::map<std::string, Cardinal> matieres;

// The record number of the civility of that text, of the typology of that
// name (0 when none).
Cardinal Civilite(const std::string& texte) {
  Cardinal trouvee = 0;
  UniteCivilites.PourChaque([&] {
    if (LireChaineCourte(Civilites()->Texte, 5) != texte) return false;
    trouvee = UniteCivilites.Courant();
    return true;
  });
  return trouvee;
}

Cardinal Typologie(const std::string& nom) {
  Cardinal trouvee = 0;
  UniteTypologies.PourChaque([&] {
    if (LibelleTypologieCourante() != nom) return false;
    trouvee = UniteTypologies.Courant();
    return true;
  });
  return trouvee;
}

Cardinal CreerSousFamilleDe(Cardinal famille, const std::string& nom) {
  return CreerSousFamille(nom, famille) ? UniteSousFamilles.Courant() : 0;
}

void CreerMatieres() {
  for (const TMatiereExemple& m : MatieresExemple) {
    if (!CreerMatiere(m.Code, m.Nom)) continue;
    matieres[m.Code] = MatiereCourante();
    (void)ModifierCouleurMatiereCourante(m.Couleur);
    for (const auto& [code, complet] : NomsComplets)
      if (std::string(code) == m.Code) (void)ModifierLibelleLongMatiereCourante(complet);
  }
}

struct TProfesseur {
  Cardinal Numero = 0;
  const TProfesseurExemple* Fiche = nullptr;
  Integer Charge = 0;  // hours a week given so far
};

std::vector<TProfesseur> CreerProfesseurs() {
  std::vector<TProfesseur> profs;
  const Cardinal monsieur = Civilite(TraduireCle("SupCivilite/DefautM").substr(0, 5));
  const Cardinal madame = Civilite(TraduireCle("SupCivilite/DefautMme").substr(0, 5));
  for (const TProfesseurExemple& p : ProfesseursExemple) {
    if (!CreerRessource(GenreProfesseur, p.Code, p.Nom, 0, false, 0, p.Prenom)) continue;
    const Cardinal numero = UniteRessources.Courant();
    (void)ModifierCiviliteProfesseur(p.Madame ? madame : monsieur);
    if (*p.Email) (void)ModifierEmailProfesseur(p.Email);
    profs.push_back({numero, &p, 0});
  }
  return profs;
}

std::array<std::vector<Cardinal>, NombreGenresSalle> CreerSalles() {
  std::array<std::vector<Cardinal>, NombreGenresSalle> salles;
  std::array<Cardinal, NombreGenresSalle> sousFamilles{};
  if (CreerFamille(GF_Salle, FamilleSalles)) {
    const Cardinal famille = UniteFamilles.Courant();
    for (Integer g = 0; g < NombreGenresSalle; ++g) sousFamilles[std::size_t(g)] = CreerSousFamilleDe(famille, NomsGenresSalle[g]);
  }
  for (const TSalleExemple& s : SallesExemple) {
    if (!CreerRessource(GenreSalle, s.Code, s.Nom, s.Capacite, false, 0, "")) continue;
    const Cardinal numero = UniteRessources.Courant();
    salles[std::size_t(s.Genre)].push_back(numero);
    if (sousFamilles[std::size_t(s.Genre)] != 0) (void)CreerRelationFamille(sousFamilles[std::size_t(s.Genre)], numero);
  }
  return salles;
}

struct TClasse {
  Cardinal Numero = 0;
  std::array<Cardinal, 2> Demis{};
  const TClasseExemple* Fiche = nullptr;
  const TNiveauExemple* Niveau = nullptr;
  Cardinal Salle = 0;  // its own classroom
};

// Each class (its headcount) with its partition in two halves, each level
// a group of its classes, the curriculum they follow.
std::vector<TClasse> CreerClasses(const std::array<std::vector<Cardinal>, NombreGenresSalle>& salles,
                                  std::vector<Cardinal>& groupes) {
  std::vector<TClasse> classes;
  Cardinal cursus = 0;
  if (CreerCursus("Baccalauréat général", "BACGEN")) cursus = UniteCursus.Courant();
  for (const TNiveauExemple& n : NiveauxExemple) {
    Cardinal groupe = 0;
    if (CreerRessource(GenreGroupe, n.Code, n.Nom, 0, false, 0, "")) groupe = UniteRessources.Courant();
    groupes.push_back(groupe);
    for (const TClasseExemple& c : n.Classes) {
      if (!CreerRessource(GenreClasse, c.Code, c.Nom, 34, false, 0, "")) continue;
      TClasse classe;
      classe.Numero = UniteRessources.Courant();
      classe.Fiche = &c;
      classe.Niveau = &n;
      if (cursus != 0) (void)ModifierCursusRessource(cursus);
      if (CreerPartition("Demi-groupes", classe.Numero)) {
        const Integer partition = Integer(PartitionCourante());
        for (Integer i = 0; i < 2; ++i) {
          const std::string numero = std::to_string(i + 1);
          if (CreerRessource(GenrePartieTD, std::string(c.Code) + "G" + numero, std::string(c.Code) + " groupe " + numero,
                             0, false, partition, ""))
            classe.Demis[std::size_t(i)] = UniteRessources.Courant();
        }
      }
      const std::vector<Cardinal>& sallesDeCours = salles[SalleCours];
      if (!sallesDeCours.empty()) classe.Salle = sallesDeCours[classes.size() % sallesDeCours.size()];
      if (groupe != 0) (void)AjouterComposanteAuGroupe(classe.Numero, groupe);
      classes.push_back(classe);
    }
  }
  return classes;
}

void CreerEleves(const std::vector<TClasse>& classes, TDateTime rentree) {
  Word an, mois, jour;
  DecodeDate(rentree, an, mois, jour);
  Integer k = 0;
  for (const TClasse& c : classes) {
    for (Integer i = 0; i < ElevesParClasse; ++i, ++k) {
      const bool fille = k % 2 == 0;
      const std::string prenom = fille ? PrenomsFilles[(k / 2) % std::size(PrenomsFilles)]
                                       : PrenomsGarcons[(k / 2) % std::size(PrenomsGarcons)];
      const std::string nom = NomsEleves[(k * 7) % std::size(NomsEleves)];
      const TDateTime naissance =
          EncodeDate(Word(an - c.Niveau->Naissance - 1), Word(1 + (k * 5) % 12), Word(1 + (k * 11) % 28));
      if (!CreerEleve(nom, prenom, naissance)) continue;
      const Cardinal eleve = UniteEleves.Courant();
      (void)ModifierSexeEleve(fille ? 1 : 0);
      (void)AjouterEleveARessource(eleve, c.Numero);
      if (c.Demis[std::size_t(i % 2)] != 0) (void)AjouterEleveARessource(eleve, c.Demis[std::size_t(i % 2)]);
    }
  }
}

// Where a half class has its courses of a subject.
TGenreSalle SalleDePratique(const std::string& matiere) {
  if (matiere == "PC") return LaboPC;
  if (matiere == "SVT" || matiere == "ENSC") return LaboSVT;
  if (matiere == "SNT" || matiere == "NSI") return SalleInfo;
  return PetiteSalle;
}

// The subject a line of the plan names for a class.
std::string MatiereDe(const TEnseignement& e, const TClasse& c) {
  const std::string m = e.Matiere;
  if (m == "LV2") return c.Fiche->Lv2;
  if (m == "SPE1") return c.Fiche->Specialite1;
  if (m == "SPE2") return c.Fiche->Specialite2;
  return m;
}

// The teacher of a subject in a class: the one who already teaches it
// there, else the least loaded of those who teach it.
class TAffectation {
 public:
  explicit TAffectation(std::vector<TProfesseur>& profs) : profs_(profs) {}
  Cardinal Professeur(const std::string& matiere, Cardinal classe, Integer heures) {
    const auto cle = std::make_pair(matiere, classe);
    if (const auto i = choix_.find(cle); i != choix_.end()) {
      profs_[i->second].Charge += heures;
      return profs_[i->second].Numero;
    }
    std::size_t meilleur = profs_.size();
    for (std::size_t i = 0; i < profs_.size(); ++i) {
      const auto& m = profs_[i].Fiche->Matieres;
      if (std::find_if(m.begin(), m.end(), [&](const char* x) { return x && matiere == x; }) == m.end()) continue;
      if (meilleur == profs_.size() || profs_[i].Charge < profs_[meilleur].Charge) meilleur = i;
    }
    if (meilleur == profs_.size()) return 0;
    choix_[cle] = meilleur;
    profs_[meilleur].Charge += heures;
    return profs_[meilleur].Numero;
  }

 private:
  std::vector<TProfesseur>& profs_;
  std::map<std::pair<std::string, Cardinal>, std::size_t> choix_;
};

// Makes a course of the subject, of the typology, over the weeks, with its
// resources (a nil one left out); answers whether it was made.
bool CreerCoursExemple(const std::string& matiere, Cardinal typologie, Integer duree,
                       const TypeDomaineHebdomadaire& semaines, const std::vector<Cardinal>& ressources) {
  const auto m = matieres.find(matiere);
  if (m == matieres.end() || duree <= 0) return false;
  if (!CreerCours(m->second, Cardinal(duree), 0, false, semaines, semaines)) return false;
  const Cardinal cours = CoursCourant();
  if (typologie != 0) (void)ModifierTypologieCours(typologie, semaines);
  for (Cardinal r : ressources)
    if (r != 0) (void)AjouterRessourceACours(cours, r, semaines, false);
  return true;
}

}  // namespace

TDateTime RentreeExemple(TDateTime aujourdhui) {
  Word an, mois, jour;
  DecodeDate(aujourdhui, an, mois, jour);
  const Word annee = mois >= 8 ? an : Word(an - 1);
  return LundiAPartirDe(EncodeDate(annee, 9, 1));
}

TBilanExemple PeuplerEtablissementExemple(TDateTime aujourdhui) {
  TBilanExemple bilan;
  matieres.clear();
  ParametresEtablissement.NomEtablissement = "Lycée des Exemples";
  const TAnneeScolaire annee = PreparerAnnee(aujourdhui);
  NommerPeriodes(annee);
  // The supervisor works over the weeks of courses: a course he makes
  // takes them, and the placement finds it a place as it does the others.
  if (ParametresUtilisateur()) (void)ParametresUtilisateur()->ModifierDomaineTravail(annee.Cours);
  // The lunch break, as the establishment's settings set it: its window,
  // then the teachers ticked, then the classes and their parts.
  (void)ModifierDebutDemiPension(DebutPause);
  (void)ModifierFinDemiPension(FinPause);
  (void)ModifierDureeServiceDemiPension(1);
  const Byte enseignants = Byte(1u << GenreProfesseur);
  (void)ModifierGenresRessourcesDemiPension(enseignants);
  (void)ModifierGenresRessourcesDemiPension(
      Byte(enseignants | (1u << GenreClasse) | (1u << GenrePartieTD) | (1u << GenrePartieOption)));
  (void)ModifierPlaceDemiJournee(DebutPause);
  ServicesPlacement.AppliquerPauseDejeuner();

  CreerMatieres();
  std::vector<TProfesseur> profs = CreerProfesseurs();
  const auto salles = CreerSalles();
  std::vector<Cardinal> groupes;
  const std::vector<TClasse> classes = CreerClasses(salles, groupes);
  CreerEleves(classes, annee.Rentree);

  // Wednesday afternoon is free for the classes; a part-time teacher never
  // comes on Wednesdays.
  const TypeDomaineHebdomadaire toute = TypeDomaineHebdomadaire::Intervalle(1, 52);
  for (const TClasse& c : classes)
    (void)AjouterIndisponibilite(c.Numero, 1, Mercredi * Heures + DebutApresMidi, Mercredi * Heures + Heures - 1, toute);
  for (const TProfesseur& p : profs)
    if (p.Fiche->MercrediLibre)
      (void)AjouterIndisponibilite(p.Numero, 1, Mercredi * Heures, Mercredi * Heures + Heures - 1, toute);

  const Cardinal cours = Typologie("Cours"), td = Typologie("TD"), tp = Typologie("TP");
  TAffectation affectation(profs);
  // The rooms of a kind taken in turn.
  std::array<std::size_t, NombreGenresSalle> tour{};
  auto salleDe = [&](TGenreSalle genre) {
    const std::vector<Cardinal>& s = salles[std::size_t(genre)];
    return s.empty() ? Cardinal(0) : s[tour[std::size_t(genre)]++ % s.size()];
  };
  auto semainesDe = [&](TRythme r) { return r == SemainesA ? annee.A : r == SemainesB ? annee.B : annee.Cours; };
  for (const TClasse& c : classes) {
    // The class's first teacher is its head teacher, who has its class hour.
    Cardinal principal = 0;
    for (std::size_t i = 0; i < c.Niveau->TaillePlan; ++i) {
      const TEnseignement& e = c.Niveau->Plan[i];
      const std::string matiere = MatiereDe(e, c);
      if (matiere.empty()) continue;
      const TypeDomaineHebdomadaire semaines = semainesDe(e.Rythme);
      const Integer heures = e.Duree * (e.Public == Demis ? 2 : 1);
      const Cardinal prof = matiere == "VDC" ? principal
                                             : affectation.Professeur(matiere, c.Numero,
                                                                      e.Rythme == Hebdomadaire ? heures : heures / 2);
      if (principal == 0) principal = prof;
      if (e.Public == Classe) {
        const Cardinal salle = matiere == "EPS" ? salleDe(SalleSport) : c.Salle;
        if (CreerCoursExemple(matiere, cours, e.Duree, semaines, {prof, c.Numero, salle})) ++bilan.Cours;
        continue;
      }
      // Each half of the class: a practical work in a laboratory or a
      // computer room, a tutorial in a small room.
      const TGenreSalle genre = SalleDePratique(matiere);
      for (Cardinal demi : c.Demis)
        if (CreerCoursExemple(matiere, genre == PetiteSalle ? td : tp, e.Duree, semaines, {prof, demi, salleDe(genre)}))
          ++bilan.Cours;
    }
  }
  // Each level once in two weeks in the amphitheatre, with one of its
  // teachers of the subject.
  for (std::size_t n = 0; n < std::size(NiveauxExemple) && n < groupes.size(); ++n) {
    const TNiveauExemple& niveau = NiveauxExemple[n];
    const Cardinal prof = affectation.Professeur(niveau.MatiereNiveau, groupes[n], 1);
    if (CreerCoursExemple(niveau.MatiereNiveau, cours, 1, n % 2 == 0 ? annee.A : annee.B,
                          {prof, groupes[n], salleDe(Amphi)}))
      ++bilan.Cours;
  }

  // Two passes of the failure resolution place the level courses, which
  // need an hour free in four classes at once.
  LancerPlacementAutomatique(2);
  PourChaqueCours([&bilan] {
    const Byte etat = TableCours()->Etat;
    if (EtatPlace(etat))
      ++bilan.Places;
    else if (etat == EC_EnEchec)
      ++bilan.Echecs;
    return false;
  });
  return bilan;
}

std::string CreerBaseExemple(const std::string& nom, TDateTime aujourdhui, TBilanExemple* bilan) {
  TChoixGrilleHoraire grille;
  grille.JoursOuvres = 62;  // Monday to Friday
  grille.HeuresParJour = Heures;
  grille.PlacesParHeure = 1;
  if (!AppliquerGrilleHoraire(grille, false)) return "the week's grid was refused";
  if (!NouvelleBaseNommee(nom)) return "the new base could not be made";
  // The supervisor's own visibility preference before anything is made:
  // each resource and student then takes it (visible), as the program's
  // first opening of a base gives it, and a reduction of the lists leaves
  // the sample's elements shown.
  InitialiserPreferencesVisibilite();
  const TBilanExemple fait = PeuplerEtablissementExemple(aujourdhui);
  if (bilan) *bilan = fait;
  // The supervisor's settings: the base opens on the courses' list beside
  // their timetable grids, with what is extracted now (every course and
  // resource) extracted again.
  ParametresUtilisateur()->ModifierOngletEtAffichagePrincipal("COURS", "GRILLEOWK");
  const bool ecrite = EnregistrerBase(true, true);
  FermerBase(false);
  if (!ecrite) return "the base could not be written";
  return {};
}
