/*
 * Turns a resource's curriculum contributions into editable rows and, at the end, into courses. A
 * header governs the subject rows behind it up to the next header, so ticks and selections work by
 * position and the sorted order must be kept. Building reads the tables under position guards and
 * works out each row's hours, lessons and weeks. The editing functions change only the rows in
 * memory and call RecalculerLigneCursus whenever lessons, duration or copies move, because the
 * total and gap are stored. Creation takes the rows as they stand and is the one step here that
 * writes courses.
 */
#include "viewmodel/curricula/CreationCoursCursus.h"

#include <algorithm>
#include <memory>

#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "viewmodel/courses/CreationCoursDonnees.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

using Dom = TypeDomaineHebdomadaire;
using Ligne = TAffichageCreationCoursDuCursus;

constexpr std::size_t LongueurCleTri = 99;
// Replaces the module label in the sort keys of contributions outside modules, which puts them
// behind the labels that compare below it.
const char* const CleHorsModules = "zzzzzzzzzz";

Integer NombreSemaines(const Dom& d) { return TMethodesDomaine::NombreSemaines(d); }

// Reading a typology moves the table's current record, and the label is then taken from that
// record; the guard gives the caller its position back.
std::string NomTypologieCursus(Cardinal type) {
  if (type == 0 || !TableTypologies()) return {};
  TGardePosition garde(UniteTypologies);
  return LireTypologie(type) ? LibelleTypologieCourante() : std::string();
}

// Answers 0 without a typology or when the number is not found. A row then starts with duration 0,
// hence 0 lessons, until the planner sets both.
Integer DureeTypologiePlaces(Cardinal type) {
  if (type == 0 || !TableTypologies()) return 0;
  return UniteTypologies.SurNumero(type, Integer(0), [] { return TableTypologies()->Duree; });
}

// The weeks of period 1 to 5 of a calendar; empty when either is missing.
Dom SemainesPeriode(Cardinal calendrier, Integer periode) {
  // Period 0 (none) is an ordinary input from the rows and gives the empty set; the upper bound
  // protects the array access below, where period 1 is element 0.
  if (calendrier == 0 || periode < 1 || periode > NombrePeriodesCalendrier_ || !Calendriers()) return {};
  TFicheCalendrier fiche{};
  if (!XiCopierFiche(Calendriers(), calendrier, &fiche)) return {};
  return fiche.Periodes[periode - 1].Semaines;
}

struct TRessourceCursus {
  Byte Genre = 0;
  Cardinal Cursus = 0;
  Cardinal Calendrier = 0;
};
// An unknown resource gives the zeroed structure. ConstruireLignesCreationCursus relies on this:
// curriculum 0 ends it with an empty list.
TRessourceCursus LireRessourceCursus(Cardinal ressource) {
  TRessourceCursus r;
  if (ressource == 0 || !Ressources()) return r;
  TFicheRessource fiche{};
  if (!XiCopierFiche(Ressources(), ressource, &fiche)) return r;
  r.Genre = fiche.Genre;
  r.Cursus = Cardinal(fiche.Cursus());
  r.Calendrier = Cardinal(fiche.Calendrier());
  return r;
}

struct TRelation {
  bool Existe = false;
  bool Coche = false;
  Cardinal Calendrier = 0;
  Integer Periode = 0;
};
// The relation is looked up by resource and contribution together. Existe separates a missing
// relation from one that is present but unticked, or present without a period.
TRelation LireRelation(Cardinal ressource, Cardinal apport) {
  TRelation r;
  if (!RelationsApportPeriode()) return r;
  TGardePosition garde(UniteRelationsApportPeriode);
  if (!AllerRelationApportPeriode(ressource, apport)) return r;
  r.Existe = true;
  r.Coche = RelationsApportPeriode()->Coche != 0;
  r.Calendrier = RelationsApportPeriode()->Calendrier;
  r.Periode = RelationsApportPeriode()->Periode;
  return r;
}

// A contribution's typology names the resource's kind (1 class, 2 TD, 3
// option) or none; for a part, its period relation must tick it.
bool ApportConcerne(const TFicheApportMatiere& apport, Cardinal numero, Cardinal ressource, Byte genre) {
  // A contribution without typology skips the kind test and suits every kind. Otherwise the
  // structure is one less than the resource's kind: structure 1 goes with kind 2 and is refused
  // for kinds 1 and 3.
  const Byte structure = apport.Typologie != 0 ? StructureDeTypologie(apport.Typologie) : StructureAucune;
  if (structure != StructureAucune && Integer(structure) + 1 != Integer(genre)) return false;
  // A class needs no relation here; its relation, if there is one, only supplies the period and
  // calendar in LigneMatiere.
  if (genre == GenrePartieTD || genre == GenrePartieOption) {
    const TRelation r = LireRelation(ressource, numero);
    if (!r.Existe || !r.Coche) return false;
  }
  return true;
}

// Hundredths of the resource's courses of the subject and typology
// (parents stand for their children).
Integer HeuresExistantes(Cardinal ressource, Cardinal matiere, Cardinal type) {
  if (!TableCours()) return 0;
  Integer places = 0;
  TGardeCours garde;
  PourChaqueCoursDeRessource(ressource, [&](Cardinal) {
    const TypeCours& c = *TableCours();
    // The typology must match exactly: a contribution with typology 0 counts only courses that
    // have none. Child courses are skipped so that their hours are not added on top of their
    // parent's.
    if (c.Genre != GC_Fils && c.Matiere == matiere && c.Typologie == type)
      places += Integer(c.Duree) * Integer(c.NombreSeances);
    return false;
  });
  // Places are summed first and converted once, so the division truncates only once. At 12 places
  // per hour, three courses of 1 place give 300 / 12 = 25, where converting each would give 3 x 8
  // = 24.
  return CentiemesDePlaces(places);
}

std::string CoupeCle(std::string cle) {
  if (cle.size() > LongueurCleTri) cle.resize(LongueurCleTri);
  return cle;
}

// The order of the steps matters: the weeks come from the period, the lessons from the duration,
// copies and hours, and the splitting rule compares lessons with weeks, so it must run after both
// are known.
Ligne LigneMatiere(const TFicheApportMatiere& apport, Cardinal numero, Cardinal ressource,
                   const TRessourceCursus& res, Cardinal module) {
  Ligne l;
  l.Genre = LigneCursusMatiere;
  l.Module = module;
  l.Type = apport.Typologie;
  l.Matiere = apport.Matiere;
  const TRelation r = LireRelation(ressource, numero);
  l.Periode = r.Existe ? r.Periode : 0;
  // The relation's own calendar wins; the resource's is the fallback when there is no relation or
  // it names no calendar. The period number has a meaning only within the calendar chosen here.
  l.Calendrier = r.Existe && r.Calendrier != 0 ? r.Calendrier : res.Calendrier;
  l.Semaines = SemainesPeriode(l.Calendrier, l.Periode);
  l.NombreSemaines = NombreSemaines(l.Semaines);
  l.Duree = CentiemesDePlaces(DureeTypologiePlaces(l.Type));
  l.Exemplaires = 1;
  l.Existant = HeuresExistantes(ressource, l.Matiere, l.Type);
  l.HeuresCursus = apport.Valeur;
  CalculerSeancesLigneCursus(l);
  l.SansPeriode = l.Periode == 0 && l.NombreSemaines == 0;
  AppliquerRegleFractionnement(l);
  const std::string suite = NomMatiere(l.Matiere) + " " + NomTypologieCursus(l.Type);
  // The key starts with exactly the text used for the header's key, which is what groups the rows
  // of a module under its header after sorting.
  l.CleTri = CoupeCle((module != 0 ? LibelleModule(module) : std::string(CleHorsModules)) + " " + suite);
  return l;
}

// The rows of the contributions of one element (a module, or the
// curriculum itself), with their header when one applies.
void AjouterLignesElement(TListeAffichage& lignes, Cardinal element, Byte genreElement, Cardinal ressource,
                          const TRessourceCursus& res, Cardinal module) {
  // The contributions are copied with their numbers before any row is built, since building a row
  // reads several other tables and should not depend on the walk's current record.
  std::vector<std::pair<TFicheApportMatiere, Cardinal>> apports;
  PourChaqueApportMatiereElement(element, genreElement, [&] {
    apports.emplace_back(*ApportsMatiere(), XiNumeroCourant(ApportsMatiere()));
    return false;
  });
  bool une = false;
  for (const auto& [apport, numero] : apports) {
    if (!ApportConcerne(apport, numero, ressource, res.Genre)) continue;
    lignes.push_back(LigneMatiere(apport, numero, ressource, res, module));
    une = true;
  }
  // An element whose contributions all concern other kinds or parts gets no header, so a header
  // never stands alone in the built list.
  if (!une) return;
  // The header keeps the defaults ticked and not mixed, which agrees with its rows, all built
  // ticked. Its zero copies and weeks keep it neutral in the calculations.
  Ligne entete;
  entete.Genre = LigneCursusEntete;
  entete.Module = module;
  entete.Exemplaires = 0;
  entete.CleTri = CoupeCle(module != 0 ? LibelleModule(module) : std::string(CleHorsModules));
  lignes.push_back(entete);
}

bool Contient(const std::vector<std::size_t>& v, std::size_t i) { return std::find(v.begin(), v.end(), i) != v.end(); }

// The header above a row (the row itself for a header).
std::size_t EnteteDe(const TListeAffichage& lignes, std::size_t ligne) {
  std::size_t i = ligne;
  while (i > 0 && lignes[i].Genre != LigneCursusEntete) --i;
  return i;
}

}  // namespace

// --- rules on one row ---------------------------------------------------------------------------

Integer CentiemesDePlaces(Integer places) {
  // At 4 places per hour, 6 places give 600 / 4 = 150 hundredths, and PlacesDeCentiemes gives 4 x
  // 150 / 100 = 6 back. The round trip is exact when the places per hour divide 100. An hour of 0
  // places gives 0 instead of a division by zero.
  const Integer parHeure = NombrePlacesParHeure();
  return parHeure > 0 ? places * 100 / parHeure : 0;
}

Integer PlacesDeCentiemes(Integer centiemes) { return NombrePlacesParHeure() * centiemes / 100; }

// A negative gap means hours still missing from the curriculum, a positive one hours in excess.
void RecalculerLigneCursus(Ligne& l) {
  l.Total = l.Seances * l.Duree * l.Exemplaires;
  l.Ecart = l.Total + l.Existant - l.HeuresCursus;
}

void CalculerSeancesLigneCursus(Ligne& l) {
  // Protects the division below; both factors must be positive.
  if (l.Duree <= 0 || l.Exemplaires <= 0) {
    // Nothing can be divided: no lesson, the row creates nothing.
    l.Seances = 0;
  } else {
    // With 3000 hundredths in the curriculum, 600 existing, a duration of 150 and 1 copy, this
    // gives 2400 / 150 = 16 lessons and a gap of 0. With 2950 existing, 50 / 150 truncates to 0:
    // the row keeps 1 lesson with 0 copies, its total is 0 and its gap -50.
    l.Seances = (l.HeuresCursus - l.Existant) / (l.Duree * l.Exemplaires);
    // Also catches a negative result, when the existing courses already exceed the curriculum's
    // hours.
    if (l.Seances < 1) {
      l.Seances = 1;
      l.Exemplaires = 0;
    }
  }
  RecalculerLigneCursus(l);
}

// For 10 weeks, 12 lessons give variable place and cumulable lessons, 8 give mobile lessons and 10
// give one lesson a week. A row with lessons but no weeks yet falls in the first case.
void AppliquerRegleFractionnement(Ligne& l, Integer place, Integer propriete) {
  if (l.NombreSemaines < l.Seances) {
    l.GenrePlace = PlaceCursusVariable;
    l.ProprieteSeances = SeancesCursusCumulables;
    return;
  }
  l.ProprieteSeances = l.Seances < l.NombreSemaines ? SeancesCursusMobiles : SeancesCursusAucune;
  l.GenrePlace = place;
  // SeancesCursusAucune means that nothing was chosen, so it cannot cancel the mobile property
  // found above.
  if (propriete != SeancesCursusAucune) l.ProprieteSeances = propriete;
}

// --- the rows of a resource ---------------------------------------------------------------------

TListeAffichage ConstruireLignesCreationCursus(Cardinal ressource) {
  TListeAffichage lignes;
  const TRessourceCursus res = LireRessourceCursus(ressource);
  // Only the three kinds that can follow a curriculum pass; the comparison relies on their
  // constants being consecutive.
  if (res.Cursus == 0 || res.Genre < GenreClasse || res.Genre > GenrePartieOption) return lignes;
  if (!Cursus() || !Modules() || !ApportsMatiere()) return lignes;
  // The guards live until the function returns, because the module walk, the contribution walks
  // and the label lookups below all move current records.
  TGardePosition gardeRessources(UniteRessources);
  TGardePosition gardeCursus(UniteCursus);
  TGardePosition gardeModules(UniteModules);
  TGardePosition gardeApports(UniteApportsMatiere);
  std::vector<Cardinal> modules;
  PourChaqueModuleDuCursusNumero(res.Cursus, [&] {
    modules.push_back(XiNumeroCourant(Modules()));
    return false;
  });
  for (Cardinal m : modules) AjouterLignesElement(lignes, m, GenreApportModule, ressource, res, m);
  AjouterLignesElement(lignes, res.Cursus, GenreApportCursus, ressource, res, 0);
  // Each header's key is a prefix of its rows' keys, so it sorts first.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const Ligne& a, const Ligne& b) { return AnsiCompareText(a.CleTri, b.CleTri) < 0; });
  return lignes;
}

std::string NomTypeLigneCursus(const Ligne& l) { return NomTypologieCursus(l.Type); }

bool ContientLigneMatiere(const TListeAffichage& lignes) {
  return std::any_of(lignes.begin(), lignes.end(), [](const Ligne& l) { return l.EstMatiere(); });
}

std::string TextePeriodeLigneCursus(const Ligne& l, Cardinal) {
  if (!l.EstMatiere()) return {};
  // The period is named only while the row still holds exactly that period's weeks. Once
  // AppliquerSemaines has changed them, Periode keeps its number but the text becomes the personal
  // one with the week count.
  if (l.Periode != 0 && l.Semaines == SemainesPeriode(l.Calendrier, l.Periode) && Calendriers()) {
    TGardePosition garde(UniteCalendriers);
    if (XiLire(Calendriers(), l.Calendrier))
      return NomPeriodeCalendrier(l.Periode - 1) + "(" + std::to_string(l.NombreSemaines) + ")";
  }
  if (l.Periode != 0 || l.NombreSemaines != 0)
    return TraduireCle("EcrLstCreationCoursDuCursusPerso") + " (" + std::to_string(NombreSemaines(l.Semaines)) + ")";
  return TraduireCle("EcrLstCreationCoursDuCursusPersoARenseigner");
}

// Any kind other than the two parts, including that of a resource not found, takes the class
// wording.
std::string TexteAucuneMatiereCursus(Cardinal ressource) {
  const Byte genre = LireRessourceCursus(ressource).Genre;
  const char* cle = genre == GenrePartieTD       ? "EcrLstCreationCoursDuCursusAuTdSelectionne"
                    : genre == GenrePartieOption ? "EcrLstCreationCoursDuCursusALOptionSelectionnee"
                                                 : "EcrLstCreationCoursDuCursusAuDiplomeSelectionne";
  return TraduireCle("EcrLstCreationCoursDuCursusAucuneMatiereAffectee") + " " + TraduireCle(cle);
}

// --- ticks ----------------------------------------------------------------------------------------

void BasculerCoche(TListeAffichage& lignes, std::size_t ligne) {
  if (ligne >= lignes.size()) return;
  if (lignes[ligne].Genre == LigneCursusEntete) {
    Ligne& e = lignes[ligne];
    // A mixed header is stored unticked, so a click on it ticks all its rows.
    e.Coche = !e.Coche;
    e.Mixte = false;
    for (std::size_t i = ligne + 1; i < lignes.size() && lignes[i].EstMatiere(); ++i) lignes[i].Coche = e.Coche;
    return;
  }
  lignes[ligne].Coche = !lignes[ligne].Coche;
  const std::size_t h = EnteteDe(lignes, ligne);
  if (h == ligne || lignes[h].Genre != LigneCursusEntete) return;
  Ligne& e = lignes[h];
  e.Mixte = false;
  // The row just clicked serves as the reference: the header takes its tick, and the first sibling
  // that differs makes it mixed and unticked. With three ticked rows, unticking one gives a mixed
  // header; unticking the other two then gives a plain unticked one.
  e.Coche = lignes[ligne].Coche;
  for (std::size_t i = h + 1; i < lignes.size() && lignes[i].EstMatiere(); ++i)
    if (lignes[i].Coche != e.Coche) {
      e.Mixte = true;
      e.Coche = false;
      break;
    }
}

bool UneLigneMatiereCochee(const TListeAffichage& lignes) {
  return std::any_of(lignes.begin(), lignes.end(), [](const Ligne& l) { return l.EstMatiere() && l.Coche; });
}

// --- the selection and the week editor ------------------------------------------------------------

TSaisieSeancesCursus SaisieSeancesSelection(const TListeAffichage& lignes, const std::vector<std::size_t>& selection) {
  TSaisieSeancesCursus s;
  if (selection.empty()) return s;
  if (selection.size() == 1) {
    if (selection[0] >= lignes.size()) return s;
    const Ligne& l = lignes[selection[0]];
    if (!l.Qualifiee()) return s;
    s.Valeur = l.Seances;
    // A single row of one lesson a week hides the entry but still enables the pencils. With
    // several rows the entry is shown whatever their properties, and AppliquerSeancesSaisies sorts
    // them out.
    s.Visible = l.ProprieteSeances != SeancesCursusAucune;
    s.Crayons = true;
    return s;
  }
  bool premiere = true;
  for (std::size_t i : selection) {
    if (i >= lignes.size() || !lignes[i].Qualifiee()) continue;
    if (premiere) {
      s.Valeur = lignes[i].Seances;
      s.Visible = s.Crayons = true;
      premiere = false;
    } else if (lignes[i].Seances != s.Valeur) {
      // Stays at -1 for the remaining rows, and AppliquerSeancesSaisies reads -1 as nothing typed,
      // so validating an untouched entry leaves differing rows alone.
      s.Valeur = -1;
    }
  }
  return s;
}

TSemainesSelectionCursus SemainesSelection(const TListeAffichage& lignes, const std::vector<std::size_t>& selection) {
  TSemainesSelectionCursus s;
  // The full year is the neutral start for the intersection. Rows holding weeks 1 to 10 and 5 to
  // 12 give the union 1 to 12, the common part 5 to 10 and the particular weeks 1 to 4 and 11 to
  // 12.
  Dom commun = Dom::Intervalle(1, 52);
  bool une = false;
  for (std::size_t i : selection) {
    if (i >= lignes.size()) continue;
    const Ligne& l = lignes[i];
    if (l.EstMatiere()) s.AvecMatiere = true;
    if (l.EstMatiere() && l.ProprieteSeances != SeancesCursusAucune) s.AvecPropriete = true;
    une = true;
    if (l.Semaines.EstVide()) {
      commun = Dom();
      continue;
    }
    s.Semaines += l.Semaines;
    commun = commun * l.Semaines;
  }
  if (une) s.Particulieres = s.Semaines - commun;
  return s;
}

std::string AppliquerSeancesSaisies(TListeAffichage& lignes, const std::vector<std::size_t>& selection, Integer valeur,
                                    Integer& affichee) {
  std::string message;
  if (valeur == -1) return message;
  for (std::size_t i : selection) {
    if (i >= lignes.size()) continue;
    Ligne& l = lignes[i];
    // The tick is not tested here, unlike in the pencils' selection: an unticked row with a period
    // takes the new count too.
    if (!l.EstMatiere() || l.SansPeriode) continue;
    const Integer v = std::max<Integer>(valeur, 1);
    if (l.ProprieteSeances == SeancesCursusAucune) {
      if (v != l.Seances) {
        message = "EcrLstCreationCoursDuCursusDomaineEgalNbSeance";
        affichee = -1;
      }
      continue;
    }
    // Mobile lessons need a week each, so a count above the row's weeks is dropped without a
    // message and the old one stays.
    if (l.ProprieteSeances == SeancesCursusCumulables || v <= l.NombreSemaines) l.Seances = v;
    RecalculerLigneCursus(l);
  }
  return message;
}

std::vector<std::string> AppliquerSemaines(TListeAffichage& lignes, const std::vector<std::size_t>& selection,
                                           const Dom& editeur, const Dom& particulieres, Integer& affichee) {
  std::vector<std::string> messages;
  const auto signaler = [&](const char* cle) {
    // The list's strings are compared with the key by content, so several refused rows report the
    // same message once.
    if (std::find(messages.begin(), messages.end(), cle) == messages.end()) messages.emplace_back(cle);
  };
  // Particular weeks are held by some rows only and must not spread to the others. With rows on
  // weeks 1 to 10 and 5 to 12, adding week 20 in the editor adds 5 to 10 and 20 to each: the first
  // becomes 1 to 10 and 20, the second 5 to 12 and 20.
  const Dom ajoutees = editeur - particulieres;
  const Dom retirees = Dom::Intervalle(0, kDernierePosition) - editeur;
  for (std::size_t i : selection) {
    if (i >= lignes.size() || !lignes[i].EstMatiere()) continue;
    Ligne& l = lignes[i];
    const Dom nouvelles = (l.Semaines - retirees) + ajoutees;
    const Integer n = NombreSemaines(nouvelles);
    // Sets the lessons before the weeks are stored, keeping one lesson per week. With no week left
    // the count is untouched, since the change is refused below.
    if (l.ProprieteSeances == SeancesCursusAucune && n > 0) {
      l.Seances = n;
      if (affichee != -1) affichee = n;
      RecalculerLigneCursus(l);
    }
    // Tested before emptiness, so mobile lessons that lose all their weeks report this message
    // rather than the empty one. Cumulable lessons may have fewer weeks than lessons and pass.
    if (l.ProprieteSeances == SeancesCursusMobiles && n < l.Seances) {
      signaler("EcrLstCreationCoursDuCursusAlerte1");
    } else if (nouvelles.EstVide()) {
      signaler("EcrLibreDomaineDoitPasEtreVide");
    } else {
      l.Semaines = nouvelles;
      l.NombreSemaines = n;
    }
    l.SansPeriode = l.Periode == 0 && l.NombreSemaines == 0;
  }
  return messages;
}

// --- the pencils ----------------------------------------------------------------------------------

std::vector<std::size_t> LignesQualifiees(const TListeAffichage& lignes, const std::vector<std::size_t>& selection) {
  std::vector<std::size_t> cibles;
  for (std::size_t i : selection)
    if (i < lignes.size() && lignes[i].Qualifiee() && !Contient(cibles, i)) cibles.push_back(i);
  return cibles;
}

// The number of lessons is not recomputed: a longer duration raises the total and shows in the
// gap.
void AppliquerDureePlaces(TListeAffichage& lignes, const std::vector<std::size_t>& cibles, Integer places) {
  for (std::size_t i : cibles) {
    lignes[i].Duree = CentiemesDePlaces(places);
    RecalculerLigneCursus(lignes[i]);
  }
}

void AppliquerExemplaires(TListeAffichage& lignes, const std::vector<std::size_t>& cibles, Integer exemplaires) {
  for (std::size_t i : cibles) {
    lignes[i].Exemplaires = std::max<Integer>(exemplaires, 0);
    RecalculerLigneCursus(lignes[i]);
  }
}

// Total and gap need no refresh, as the rule touches neither lessons, duration nor copies.
void AppliquerFractionnement(TListeAffichage& lignes, const std::vector<std::size_t>& cibles, Integer place,
                             Integer propriete) {
  for (std::size_t i : cibles) AppliquerRegleFractionnement(lignes[i], place, propriete);
}

Integer ExemplairesDeTexte(const std::string& texte) {
  // Nine digits at most keep the value within a 32-bit integer. "12" gives 12 and "0" gives 0, a
  // row that creates nothing; a sign, a space or a tenth digit gives 1.
  if (texte.empty() || texte.size() > 9) return 1;
  Integer v = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return 1;
    v = v * 10 + (c - '0');
  }
  return v;
}

// --- the creation ---------------------------------------------------------------------------------

TResultatCreationCursus CreerCoursDuCursus(const TListeAffichage& lignes, Cardinal ressource) {
  TResultatCreationCursus r;
  if (!CreationCoursPermise() || !TableCours()) {
    r.Refusee = true;
    return r;
  }
  const Byte genre = LireRessourceCursus(ressource).Genre;
  TGardeCours gardeCours;
  TGardePosition gardeRessources(UniteRessources);
  // Without a parameters record no week counts as locked.
  const Dom verrouillees = ParametresBase() ? ParametresBase()->DomaineVerrouillage() : Dom();
  for (const Ligne& l : lignes) {
    if (!l.EstMatiere() || !l.Coche) continue;
    const Integer places = PlacesDeCentiemes(l.Duree);
    // A row that cannot give a course counts once, whatever its number of copies. A row with 0
    // copies but valid values passes this test and is neither created nor counted.
    if (l.Seances <= 0 || l.NombreSemaines <= 0 || places <= 0) {
      ++r.NonCrees;
      continue;
    }
    // Each copy gets its own fresh card. A failed save does not stop the others: 3 copies with one
    // failure give 2 created courses and 1 in NonCrees.
    for (Integer n = 0; n < l.Exemplaires; ++n) {
      std::unique_ptr<DonneesFicheCours> fiche = AllouerDonneesFicheCours();
      InitialiserFicheCours(l.Semaines, *fiche);
      AjouterRessourceFicheCours(l.Matiere, 0, 0, *fiche, false, false, l.Semaines, l.Semaines, RF_Matiere);
      AjouterRessourceFicheCours(ressource, 0, 0, *fiche, true, false, l.Semaines, l.Semaines,
                                 OrdreGenreFicheCours(genre));
      fiche->Duree = places;
      fiche->SemainesCours = l.Semaines;
      fiche->SemainesPotentielles = l.Semaines;
      fiche->NombreSeances = l.Seances;
      fiche->PlaceVariable =
          l.GenrePlace == PlaceCursusVariable || l.ProprieteSeances == SeancesCursusCumulables ? 1 : 0;
      fiche->ModeSeances = Byte(l.ProprieteSeances);
      if (!EnregistrerFicheCours(*fiche, false)) {
        // A course that could not be written is reported with the rows.
        ++r.NonCrees;
        continue;
      }
      // The saved course is read as the current one straight after the save; the typology change
      // that follows is given no course number either, so nothing that moves the current course
      // may come between.
      const Cardinal cours = CoursCourant();
      if (l.Type != 0) ModifierTypologieCours(l.Type, Dom::Intervalle(1, 52) - verrouillees);
      r.Crees.push_back(cours);
    }
  }
  return r;
}

std::string TexteRapportCreationCursus(const TResultatCreationCursus& r) {
  if (r.NonCrees == 0) return {};
  return Format(TraduireCle("EcrLstCreationCoursDuCursusRapportErreur"), {r.NonCrees});
}

void AfficherCrayonsCreationCursus(const TSaisieSeancesCursus& saisie, TVueCreationCoursCursus& v) {
  for (TEtatControle* c : {&v.BtnCrayonDuree, &v.BtnCrayonSP, &v.BtnCrayonMb, &v.BtnCrayonExemplaire})
    c->Actif = saisie.Crayons;
}

void AfficherValidationCreationCursus(const TListeAffichage& lignes, TVueCreationCoursCursus& v) {
  // Headers do not count, so the button depends on the subject rows' own ticks and must be
  // refreshed after every BasculerCoche.
  v.BtnValider.Actif = UneLigneMatiereCochee(lignes);
}
