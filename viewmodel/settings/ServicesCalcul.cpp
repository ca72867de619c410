// The computation of the services rows: the courses the requests take, one
// detail row per course, entity and group of weeks with the same partners,
// then the subtotal rows of the list's levels and the teachers' totals.
#include <algorithm>
#include <map>
#include <set>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/PeriodeCours.h"
#include "viewmodel/settings/Services_p.h"

using namespace services;

namespace {

using Semaines = TypeDomaineHebdomadaire;

// Built once and used to restrict sums and tests to the 52 stored weeks.
const Semaines& Annee() {
  static const Semaines annee = Semaines::Intervalle(1, 52);
  return annee;
}

const TValeursParametresUtilisateur& Preferences() { return ParametresUtilisateur()->Valeurs(); }
const Semaines& DomaineTravail() { return Preferences().DomaineTravail; }

// Set for the duration of CalculerServices. The wait lets the application handle messages, so a
// second call can arrive while the first is still running.
bool calculEnCours = false;

// One computation: the wait window's stop request, the family columns,
// the family of the list.
struct TCalcul {
  std::function<bool()> Arreter;
  bool Interrompu = false;
  Integer Colonnes = 0;       // C: family columns of the rows
  Byte GenreColonnes = 0;     // their family kind
  Cardinal FamilleListe = 0;  // the family whose values the rows carry (0: none)

  // The answer is latched: after the first request to stop, Arreter is not called again and every
  // later test answers true. An empty Arreter never stops anything.
  bool Stop() {
    if (!Interrompu && Arreter && Arreter()) Interrompu = true;
    return Interrompu;
  }
};

// --- what the rows are made of ------------------------------------------------------------

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// True for a part (TD or option) flagged HorsEnseignement. Other kinds, and a record that cannot
// be copied, answer false.
bool HorsServices(Cardinal ressource) {
  TFicheRessource f{};
  return XiCopierFiche(Ressources(), ressource, &f) && EstPartie(f.Genre) && f.HorsEnseignement != 0;
}

// The entity carries the teaching: its course's own weighting applies and
// its partners are the course's classes.
bool EntitePorteEnseignement() {
  // With the default orders this holds for subjects (2, 3, 4) and not for rooms (5, 2, 3, 4).
  // Swapping the two entity columns reverses both answers. The diplomas list never qualifies.
  return ListeServices == 1 || (ListeServices == 0 && Genre(2) == 3) || (ListeServices == 3 && Genre(3) == 4);
}

// Parts count as diplomas: when the list's entities are classes, a part linked to the course gets
// its own rows.
bool GenreDEntite(Byte genre) {
  const Byte g = GenreEntiteServices();
  if (g == GenreClasse) return genre == GenreClasse || EstPartie(genre);
  return genre == g;
}

// The position depends on the index named by MatiereParCode, so positions are comparable only
// within one computation. 0 stands for no subject.
Cardinal PositionMatiere(Cardinal matiere) {
  if (!TableMatieres() || matiere == 0) return 0;
  return XiPositionDeFiche(TableMatieres(), matiere,
                           MatiereParCode == 2 ? IndexMatieres::CodeNom : IndexMatieres::NomCode);
}

// The position (sub-families index 1) of the value an element has in the
// list's family; 0 when none.
Cardinal PositionRubrique(const TCalcul& calcul, Cardinal element) {
  if (calcul.FamilleListe == 0 || element == 0 || !SousFamilles()) return 0;
  const Cardinal sf = SousFamilleDElement(calcul.FamilleListe, element);
  return sf == 0 ? 0 : XiPositionDeFiche(SousFamilles(), sf, IndexSousFamilles::FamilleNom);
}

// Turns the rank of the displayed family among those of its kind into a record number, 0 when
// there is none. The guard restores the current family that the search moves.
Cardinal FamilleDeRang(Cardinal rang, Byte genre) {
  if (!Familles()) return 0;
  TGardePosition garde(UniteFamilles);
  return AllerFamilleDeRang(Integer(rang), genre) ? XiNumeroCourant(Familles()) : 0;
}

// Sets the kind only when the list has family columns; otherwise it answers 0 and leaves the
// argument alone. The diplomas list always uses subject families, whatever
// RubriquesServicesEnseignants says.
Integer NombreColonnes(Byte& genre) {
  if (ListeServices == 1 && RubriquesServicesEnseignants == 1) genre = GF_Matiere;
  else if (ListeServices == 1 && RubriquesServicesEnseignants == 2) genre = GF_Classe;
  else if (ListeServices == 2) genre = GF_Matiere;
  else return 0;
  return Familles() && SousFamilles() ? NombreTotalSousFamillesDeGenre(genre) : 0;
}

// Tells whether rows without a family value are kept. They must be when no sub-family of the kind
// exists, or else the whole list would be empty.
bool RubriqueFacultative() {
  return ServicesSansRubrique() || !SousFamilles() || NombreTotalSousFamillesDeGenre(GenreFamilleServices()) == 0;
}

// The weeks of the current list's period in which the course counts.
Semaines SemainesPeriodeServices(const TypeCours& c) {
  const TPeriodeTravail& periode = Preferences().PeriodesTravail[ListeServices & 3];
  return SemainesPeriodeCours(c, periode.Debut, periode.Fin);
}

// Weeks of a resource's links with the course.
Semaines SemainesLiens(Cardinal cours, Cardinal ressource) {
  // A resource may have several links with one course, so their weeks are united.
  Semaines s{};
  ParcourirRelationsRessourceCours(ressource, cours, [&] {
    s += TableRelationsCours()->Semaines;
    return false;
  });
  return s;
}

// The course's linked resources (each once, with its weeks) that pass the
// test.
std::map<Cardinal, Semaines> RessourcesDuCours(Cardinal cours, const std::function<bool(Byte genre)>& test) {
  // Repeated links of a resource merge into one entry: links over weeks 1 to 10 and 20 to 30 give
  // one resource with both ranges.
  std::map<Cardinal, Semaines> r;
  ParcourirRelationsDeCours(cours, [&] {
    const TypeRelationCours& l = *TableRelationsCours();
    if (test(l.Genre)) r[l.Ressource] += l.Semaines;
    return false;
  });
  return r;
}

// The partners of a course for an entity (relation positions by resource):
// mode 1 the course's groups, or its classes and parts without group
// (parts of the same class for a class or part entity); mode 0 its
// teachers, none for a teacher entity.
std::map<Cardinal, Semaines> Partenaires(Cardinal cours, Cardinal entite, Integer mode) {
  // 0xFF marks the absence of an entity. 0 would not do, since it is the teachers' kind and would
  // wrongly suppress the partners in mode 0.
  const Byte genreEntite = entite ? GenreDeRessource(entite) : Byte(0xFF);
  if (mode == 0) {
    // Without the right to consult courses the teachers are left out here, just as
    // AjouterLignesCours leaves them out as entities.
    if (genreEntite == GenreProfesseur || !DroitConsulterCours()) return {};
    return RessourcesDuCours(cours, [](Byte g) { return g == GenreProfesseur; });
  }
  if (genreEntite == GenreClasse || EstPartie(genreEntite)) {
    const Cardinal classe = genreEntite == GenreClasse ? entite : ClasseDeRessource(entite);
    auto parties = RessourcesDuCours(cours, [](Byte g) { return EstPartie(g); });
    // The entity itself and the parts of other classes are dropped, so a class sees its own parts
    // and a part sees its sister parts.
    std::erase_if(parties, [&](const auto& p) { return p.first == entite || ClasseDeRessource(p.first) != classe; });
    return parties;
  }
  // Groups take precedence: as soon as one is linked, the classes and parts of the course are not
  // listed.
  auto groupes = RessourcesDuCours(cours, [](Byte g) { return g == GenreGroupe; });
  if (!groupes.empty()) return groupes;
  return RessourcesDuCours(cours, [](Byte g) { return g == GenreClasse || EstPartie(g); });
}

// Scales by the coefficient over 36000: 3600 seconds at 45000 give 4500.
Integer Ponderer(Integer x, Integer coefficient) {
  return MulDivArrondi(x, coefficient, Integer(PonderationNormaleValeur));
}

// The weekly durations of a row over its weeks W (the course current).
void CalculerDureesLigne(const TypeCours& c, TypeLigneService& ligne, TListesLigneService& listes, const Semaines& w,
                         Cardinal entite) {
  // Converts a duration in places to seconds: 3 places at 2 places per hour give 3 x 3600 / 2 =
  // 5400. No places per hour gives 0 instead of a division by zero.
  const Integer pph = NombrePlacesParHeure();
  const Integer d = pph > 0 ? Integer(c.Duree) * 3600 / pph : 0;
  Cardinal valeur = ValeurPonderation(ligne.Ponderation);
  // A weighting without a value counts as 1, so the supplement is 0 rather than the whole duration
  // taken away.
  if (valeur == 0) valeur = PonderationNormaleValeur;
  const Integer coefficient = Integer(valeur);
  const bool ponderer = ListeServices == 0 || ListeServices == 1;
  // A course is either placed or not, so a row fills SurOuvres and SurFeries or else NonPlaces.
  // RemplirColonnesRubriques relies on this.
  if (c.Place < PlaceIndefinie()) {
    Semaines h{};
    // In the rooms list, and for parts outside the services, no week is treated as a holiday: h
    // stays empty and the full duration goes to working days.
    if (ListeServices != 3 && !(entite != 0 && HorsServices(entite)))
      h = DomaineJoursFeries(ParametresBase()->JourDePlace(Integer(c.Place)), w, PremiereDateBase());
    for (Integer s = 1; s <= 52; ++s) {
      if (!w.Contient(s)) continue;
      Integer ouvres = 0, feries = 0;
      // In a holiday week the duration leaves the working days; it is recorded as holiday time
      // only when the option counts it, and is otherwise lost to the row.
      if (!h.Contient(s)) ouvres = d;
      else if (ComptabiliserJoursFeries()) feries = d;
      listes.SurOuvres.Fixer(s, ouvres);
      listes.SurFeries.Fixer(s, feries);
      // Only the supplement is stored, so raw and weighted totals can both be rebuilt. A 3600
      // second week at 45000 stores 900; a coefficient below 36000 gives a negative value.
      if (ponderer) listes.Ponderes.Fixer(s, Ponderer(ouvres + feries, coefficient) - ouvres - feries);
    }
  } else {
    // The minutes are asked for one week at a time, because the course may not have the same
    // amount in each. The call takes no course number and works on the current course, which the
    // caller must have read.
    for (Integer s = 1; s <= 52; ++s) {
      if (!w.Contient(s)) continue;
      Semaines une{};
      une.Inclure(s);
      const Integer np = 60 * MinutesCoursDansSemaines(une, CompterCoursNonPlaces());
      listes.NonPlaces.Fixer(s, np);
      if (ponderer) listes.Ponderes.Fixer(s, Ponderer(np, coefficient) - np);
    }
  }
  ligne.Domaine = w;
}

// The family columns of a row: every sub-family of every family of the
// columns' kind, the row's duration under the value its subject (or its
// first partner) has.
void RemplirColonnesRubriques(const TCalcul& calcul, const TypeCours& c, TListesLigneService& listes) {
  // Each row gets the same columns in the same order, with its duration in those of its own values
  // and 0 elsewhere. This lets Cumuler add rows index by index without comparing names.
  if (calcul.Colonnes <= 0) return;
  Cardinal element = c.Matiere;
  // With diploma families the value comes from the first partner alone, the lowest position in the
  // sorted list. A row without partners fills no column.
  if (ListeServices == 1 && RubriquesServicesEnseignants == 2)
    element = listes.Partenaires.empty() ? 0 : RessourceDePosition(listes.Partenaires.front());
  // One of the two sums is 0, so the maximum picks the one that applies. Holiday time is not part
  // of it.
  const Int64 duree = std::max(listes.SurOuvres.SommeSurDomaine(Annee()), listes.NonPlaces.SommeSurDomaine(Annee()));
  // The two nested walks move the current family and sub-family, which the guards put back.
  TGardePosition gardeF(UniteFamilles);
  TGardePosition gardeS(UniteSousFamilles);
  PourChaqueFamilleDeGenre(calcul.GenreColonnes, [&] {
    const Cardinal famille = XiNumeroCourant(Familles());
    const std::string nomFamille = NomFamille();
    const bool cfa = EstFamilleCFA();  // "CFA" is the family's stored name
    const Cardinal valeur = element ? SousFamilleDElement(famille, element) : 0;
    PourChaqueSousFamille([&] {
      if (Integer(listes.ColonnesRubriques.size()) >= calcul.Colonnes) return true;
      const std::string nom = NomSousFamille();
      TypeColonneRubrique colonne;
      colonne.Nom = (nomFamille + "/" + nom).substr(0, 30);
      // In a family accepted by EstFamilleCFA, the value named NomsSousFamillesCFA[1] keeps its
      // column but with a duration of 0. The clamp makes the 64-bit sum fit the 32-bit field.
      if (valeur != 0 && valeur == XiNumeroCourant(SousFamilles()) && !(cfa && nom == NomsSousFamillesCFA[1]))
        colonne.Duree = Integer(std::clamp<Int64>(duree, -2147483647LL, 2147483647LL));
      listes.ColonnesRubriques.push_back(colonne);
      return false;
    });
    return Integer(listes.ColonnesRubriques.size()) >= calcul.Colonnes;
  });
  // Pads with empty columns when the walk gave fewer than expected, so the size matches
  // NombreColonnesRubriques.
  listes.ColonnesRubriques.resize(std::size_t(calcul.Colonnes));
}

// The detail rows of a course for an entity (0: the rows without entity)
// over the weeks D.
void AjouterLignesCoursEntite(TCalcul& calcul, const TypeCours& c, Cardinal cours, Cardinal entite, Cardinal position,
                              const Semaines& d) {
  // Holds what the rows of this course and entity share; each group of weeks below starts from a
  // copy of it.
  TypeLigneService modele;
  modele.Entite = position;
  modele.NombreColonnesRubriques = calcul.Colonnes;
  TFicheRessource r{};
  const bool existe = entite != 0 && XiCopierFiche(Ressources(), entite, &r);
  // Hundredths of an hour to seconds: 1800, or 18 hours, gives 64800. The conversion comes before
  // the product so that it is done in 64 bits.
  if (existe && r.Genre == GenreProfesseur) modele.Quota = Int64(r.QuotiteService()) * 36;
  if (ColonneMatiere() || ListeServices != 0) modele.Matiere = PositionMatiere(c.Matiere);
  if (ListeServices == 0)
    modele.Rubrique = PositionRubrique(calcul, c.Matiere);
  else if (existe)
    modele.Rubrique = PositionRubrique(calcul, entite);
  const bool porte = EntitePorteEnseignement();
  // When the entity does not carry the teaching, the normal weighting replaces the course's own.
  modele.Ponderation = porte ? c.Ponderation : PonderationNormale();

  // Partners week by week, then the weeks with the same partners together.
  std::map<Cardinal, Semaines> partenaires = Partenaires(cours, entite, porte ? 1 : 0);
  if (entite == 0 && porte) std::erase_if(partenaires, [](const auto& p) { return HorsServices(p.first); });
  // Slot 0 is unused so that weeks index directly. Each list is kept sorted without duplicates,
  // which makes equal sets of partners equal as map keys.
  std::array<std::vector<Cardinal>, 53> parSemaine;
  for (const auto& [ressource, semaines] : partenaires) {
    const Semaines s = semaines * d;
    if (s.EstVide()) continue;
    const Cardinal p = PositionRelationRessource(ressource);
    if (p == 0) continue;
    for (Integer w = 1; w <= 52; ++w) {
      if (!s.Contient(w)) continue;
      auto& v = parSemaine[std::size_t(w)];
      auto i = std::lower_bound(v.begin(), v.end(), p);
      if (i == v.end() || *i != p) v.insert(i, p);
    }
  }
  // With partner A all year and partner B in weeks 1 to 20, this gives two groups: A and B over
  // weeks 1 to 20, A over weeks 21 to 52. Weeks without partners form a group of their own, so
  // their hours are not lost.
  std::map<std::vector<Cardinal>, Semaines> groupes;
  for (Integer w = 1; w <= 52; ++w)
    if (d.Contient(w)) groupes[parSemaine[std::size_t(w)]].Inclure(w);

  for (auto& [ensemble, semaines] : groupes) {
    TypeLigneService ligne = modele;
    // A detail row is shown at full depth only; otherwise it just feeds the subtotals.
    ligne.Affichee = ProfondeurServices[ListeServices & 3] == 3 ? 1 : 0;
    ligne.Cours = cours;
    ligne.Niveau = 3;
    TListesLigneService listes;
    listes.Partenaires = ensemble;
    CalculerDureesLigne(c, ligne, listes, semaines, entite);
    const Semaines annee = Annee();
    // When holidays are not counted, a group falling entirely on holidays would be a row of zeros,
    // so it is left out.
    if (!ComptabiliserJoursFeries() && listes.SurOuvres.SommeSurDomaine(annee) < 1 &&
        listes.NonPlaces.SommeSurDomaine(annee) < 1)
      continue;
    // A row without a family value is dropped unless such rows are optional, so its hours reach no
    // subtotal either.
    if (ligne.Rubrique == 0 && !RubriqueFacultative()) continue;
    if (ListeServices == 3) {
      // The fourth column completes the partners: diplomas when it is of that kind, teachers
      // otherwise. Resources sharing no week with this group are passed over.
      const bool diplomes = Genre(4) == 4;
      for (const auto& [ressource, sem] : RessourcesDuCours(cours, [&](Byte g) {
             return diplomes ? (g == GenreClasse || EstPartie(g)) : g == GenreProfesseur;
           })) {
        if ((sem * semaines).EstVide()) continue;
        const Cardinal p = PositionRelationRessource(ressource);
        if (p != 0) listes.Salles.push_back(p);
      }
      std::sort(listes.Salles.begin(), listes.Salles.end());
      listes.Salles.erase(std::unique(listes.Salles.begin(), listes.Salles.end()), listes.Salles.end());
    }
    RemplirColonnesRubriques(calcul, c, listes);
    Table().Ajouter(ligne, std::move(listes));
  }
}

// The rows of one course.
void AjouterLignesCours(TCalcul& calcul, Cardinal cours) {
  TypeCours c{};
  // GC_Pere courses give no rows. The copy keeps the fields stable while later walks move the
  // current record.
  if (!XiCopierFiche(TableCours(), cours, &c) || c.Genre == GC_Pere) return;
  TGardePosition garde(UniteCours);
  // Makes the course current, as the duration calculation for unplaced courses requires.
  if (!LireCours(cours)) return;
  const Semaines p = SemainesPeriodeServices(c) * DomaineTravail();
  // Starts with all the weeks that count and loses those covered by an entity. With a teacher in
  // weeks 1 to 30 out of 1 to 36, weeks 31 to 36 end up in a row without entity.
  Semaines reste = p;
  const bool professeurs = GenreEntiteServices() == GenreProfesseur;
  if (professeurs && !DroitConsulterCours()) {
    // The teachers are not shown: every week goes to the rows without entity.
  } else {
    std::vector<std::pair<Cardinal, Cardinal>> entites;  // position, resource
    for (const auto& [ressource, semaines] : RessourcesDuCours(cours, GenreDEntite)) {
      if ((semaines * Annee()).EstVide()) continue;
      entites.emplace_back(PositionRelationRessource(ressource), ressource);
    }
    // Sorting by position makes the creation order follow the names index rather than record
    // numbers.
    std::sort(entites.begin(), entites.end());
    for (const auto& [position, ressource] : entites) {
      const Semaines d = DomaineTravail() * p * SemainesLiens(cours, ressource);
      if (d.EstVide()) continue;
      // Must come before the test on the next line: the weeks of an entity left out of the
      // services are still covered, and must not reappear as weeks without entity.
      reste -= d;
      if (HorsServices(ressource) && ListeServices != 0) continue;
      AjouterLignesCoursEntite(calcul, c, cours, ressource, position, d);
    }
  }
  if (!reste.EstVide()) AjouterLignesCoursEntite(calcul, c, cours, 0, 0, reste);
}

// --- the courses of the requests ---------------------------------------------------------------

void RecreerTableServices() {
  // Rows and grand totals are cleared together, so totals never describe rows that are gone.
  Table().Vider();
  Totaux() = TTotauxServices{};
}

// Numbers are gathered first and processed afterwards, so the course walk is finished before the
// row building reads other courses. Stopping is possible between two courses, and a course already
// started is completed.
void CalculerTousLesCours(TCalcul& calcul) {
  RecreerTableServices();
  std::vector<Cardinal> cours;
  PourChaqueCours([&] {
    const TypeCours& c = *TableCours();
    if (c.Visible && c.Genre != GC_Pere) cours.push_back(CoursCourant());
    return false;
  });
  for (Cardinal n : cours) {
    if (calcul.Stop()) return;
    AjouterLignesCours(calcul, n);
  }
}

// Adds to a set, so a course reached through several resources appears once.
void CoursDeRessource(Cardinal ressource, std::set<Cardinal>& cours) {
  ParcourirCoursLiesARessource(
      ressource,
      [&] {
        if (TableCours()->Genre != GC_Pere) cours.insert(CoursCourant());
        return false;
      },
      DomaineTravail(), false, false, false);
}

std::set<Cardinal> CoursDeDemande(const TypeDemandeService& d) {
  std::set<Cardinal> cours;
  TGardePosition garde(UniteCours);
  TGardePosition gardeR(UniteRessources);
  // Four empty sets mean all courses, not none. Drapeau is read in this case alone.
  if (d.Matieres.empty() && d.Enseignants.empty() && d.Diplomes.empty() && d.SallesDemande.empty()) {
    const bool nonPlaces = CompterCoursNonPlaces();
    PourChaqueCours([&] {
      const TypeCours& c = *TableCours();
      // Unplaced courses take part only when the option counts them.
      if (c.Visible && c.DansPeriode && (!d.Drapeau || c.Extrait) && c.Genre != GC_Pere &&
          (nonPlaces || EtatPlace(c.Etat)))
        cours.insert(CoursCourant());
      return false;
    });
    return cours;
  }
  for (Cardinal r : d.Enseignants) CoursDeRessource(r, cours);
  for (Cardinal r : d.Diplomes) {
    // A diploma brings its own courses and those of the parts attached to it, except the parts
    // outside the services.
    CoursDeRessource(r, cours);
    TEnsembleNumeros portees;
    ReferencesRessource.RessourcesPortees(r, portees);
    for (Cardinal i = 0; i < portees.NombreElements; ++i)
      if (!HorsServices(portees.Elements[i])) CoursDeRessource(portees.Elements[i], cours);
  }
  for (Cardinal r : d.SallesDemande) CoursDeRessource(r, cours);
  for (Cardinal m : d.Matieres) {
    PourChaqueCours([&] {
      if (TableCours()->Matiere == m && TableCours()->Genre != GC_Pere) cours.insert(CoursCourant());
      return false;
    });
  }
  return cours;
}

bool Contient(const std::vector<Cardinal>& v, Cardinal x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// A row of a collected course that a removal request also meets.
bool DemandeRencontre(const TypeDemandeService& d, Cardinal numero) {
  const TypeLigneService& l = Table().Ligne(numero);
  TypeCours c{};
  XiCopierFiche(TableCours(), l.Cours, &c);
  if (Contient(d.Matieres, c.Matiere)) return true;
  // The row's own entity is compared according to its kind, so a number is looked up only in the
  // set it belongs to.
  const Cardinal entite = RessourceDePosition(l.Entite);
  if (entite != 0) {
    const Byte g = GenreDeRessource(entite);
    if (g == GenreProfesseur && Contient(d.Enseignants, entite)) return true;
    if (g == GenreSalle && Contient(d.SallesDemande, entite)) return true;
    if ((g == GenreClasse || EstPartie(g) || g == GenreGroupe) && Contient(d.Diplomes, entite)) return true;
  }
  bool rencontre = false;
  // Looks beyond the row's entity to all resources linked to the course: if teachers A and B share
  // a course, a removal naming A also meets B's row.
  ParcourirRelationsDeCours(l.Cours, [&] {
    const Cardinal r = TableRelationsCours()->Ressource;
    rencontre = Contient(d.Enseignants, r) || Contient(d.Diplomes, r) || Contient(d.SallesDemande, r);
    return rencontre;
  });
  return rencontre;
}

// Runs the requests and leaves detail rows only, subtotals coming afterwards. Alongside, it keeps
// in `entites` the teachers the requests retain, so that HierarchiserServices can list those with
// a quota but no course.
void CollecterServices(TCalcul& calcul, std::vector<Cardinal>& entites) {
  calcul.GenreColonnes = 0;
  calcul.Colonnes = NombreColonnes(calcul.GenreColonnes);
  const Byte genreFamille = GenreFamilleServices();
  calcul.FamilleListe = FamilleDeRang(FamilleAfficheeParGenre[genreFamille], genreFamille);
  // The requests in their order, the marker of the extracted courses last.
  std::vector<const TypeDemandeService*> demandes;
  for (const TypeDemandeService& d : TableDemandesServices)
    if (!EstMarqueCoursExtraits(d)) demandes.push_back(&d);
  for (const TypeDemandeService& d : TableDemandesServices)
    if (EstMarqueCoursExtraits(d)) demandes.push_back(&d);
  // Operations 1, 2 and 3 act on existing rows, so they need a starting set unless the first
  // request extracts afresh. With the marker alone, all courses are computed and then reduced to
  // the extracted ones.
  if (demandes.empty() || demandes.front()->Operation != 0) CalculerTousLesCours(calcul);
  for (const TypeDemandeService* demande : demandes) {
    const TypeDemandeService& d = *demande;
    if (calcul.Stop()) return;
    const std::set<Cardinal> cours = CoursDeDemande(d);
    // The entities of the teachers list.
    std::vector<Cardinal> enseignants;
    // When a request names no teacher, the extracted teachers stand in for them. They are read
    // from the relations linking a resource to itself, so each gives one teacher rather than a
    // pair.
    if (!d.Enseignants.empty()) {
      for (Cardinal r : d.Enseignants)
        if (GenreDeRessource(r) == GenreProfesseur) enseignants.push_back(r);
    } else if (RelationsRessources()) {
      TGardePosition garde(UniteRelationsRessources);
      UniteRelationsRessources.PourChaque([&] {
        const TFicheRelationRessource& f = *RelationsRessources();
        if (f.Genre1 == GenreProfesseur && f.Ressource1 == f.Ressource2 && f.Extraction) enseignants.push_back(f.Ressource2);
        return false;
      });
    }
    // The teachers follow the same operations as the rows: intersection for 1, removal for 3,
    // union without duplicates otherwise.
    if (d.Operation == 1) {
      std::erase_if(entites, [&](Cardinal e) { return !Contient(enseignants, e); });
    } else if (d.Operation == 3) {
      std::erase_if(entites, [&](Cardinal e) { return Contient(enseignants, e); });
    } else {
      for (Cardinal e : enseignants)
        if (!Contient(entites, e)) entites.push_back(e);
    }
    switch (d.Operation) {
      case 0:
        RecreerTableServices();
        [[fallthrough]];
      case 2:
        for (Cardinal n : cours) {
          if (calcul.Stop()) return;
          AjouterLignesCours(calcul, n);
        }
        break;
      case 1:
        // Keeps the rows whose course the request also gives. No subtotal exists yet, so testing
        // Cours is valid for every row.
        for (Cardinal n : Table().OrdreAffichage())
          if (!cours.contains(Table().Ligne(n).Cours)) Table().Supprimer(n);
        break;
      case 3:
        for (Cardinal n : Table().LignesDeDetail())
          if (cours.contains(Table().Ligne(n).Cours) && DemandeRencontre(d, n)) Table().Supprimer(n);
        break;
      default:
        break;
    }
  }
  // An interrupted collection keeps its rows as they are, without the visibility reduction.
  if (calcul.Interrompu) return;
  // The list-content reduction: only the courses of the resources the user sees.
  if (FiltrageVisibiliteActif()) {
    for (Cardinal n : Table().LignesDeDetail()) {
      // One displayed resource is enough to keep a course; a course linked to none is removed.
      bool vue = false;
      ParcourirRelationsDeCours(Table().Ligne(n).Cours, [&] {
        vue = EstRessourceAffichee(TableRelationsCours()->Ressource);
        return vue;
      });
      if (!vue) Table().Supprimer(n);
    }
  }
}

// --- subtotals -----------------------------------------------------------------------------------

// The subtotal row of a key, created when absent.
Cardinal LigneDeTotal(const TypeLigneService& cle, const std::vector<Cardinal>& partenaires, Byte affichee,
                      Integer colonnes) {
  // The key is the family, entity, subject, level and partners. Visibility is not part of it:
  // `affichee` applies at creation, and an existing row keeps its own flag.
  const TCleLigne k{cle.Rubrique, cle.Entite, cle.Matiere, cle.Niveau, partenaires, {}, 0};
  if (const Cardinal n = Table().Chercher(k)) return n;
  TypeLigneService l;
  l.Rubrique = cle.Rubrique;
  l.Entite = cle.Entite;
  l.Matiere = cle.Matiere;
  l.Niveau = cle.Niveau;
  l.Affichee = affichee;
  l.NombreColonnesRubriques = colonnes;
  TListesLigneService listes;
  listes.Partenaires = partenaires;
  // The slots must exist before anything is added, since Cumuler stops at the shorter list. Their
  // names are empty until the first source row supplies them.
  listes.ColonnesRubriques.resize(std::size_t(std::max(colonnes, 0)));
  return Table().Ajouter(l, std::move(listes));
}

// The weeks limit the four arrays but not the family columns, which have no weekly split and are
// added whole. A source row must therefore be added once to a given subtotal.
void Cumuler(Cardinal cible, const TListesLigneService& source, const Semaines& semaines) {
  TListesLigneService& t = Table().Listes(cible);
  t.SurOuvres.Cumuler(source.SurOuvres, semaines);
  t.SurFeries.Cumuler(source.SurFeries, semaines);
  t.NonPlaces.Cumuler(source.NonPlaces, semaines);
  t.Ponderes.Cumuler(source.Ponderes, semaines);
  for (std::size_t i = 0; i < t.ColonnesRubriques.size() && i < source.ColonnesRubriques.size(); ++i) {
    if (t.ColonnesRubriques[i].Nom.empty()) t.ColonnesRubriques[i].Nom = source.ColonnesRubriques[i].Nom;
    t.ColonnesRubriques[i].Duree += source.ColonnesRubriques[i].Duree;
  }
}

// A subtotal of this level is visible when the list's stored depth reaches it.
Byte Montree(Integer niveau) { return ProfondeurServices[ListeServices & 3] >= niveau ? 1 : 0; }

struct TQuota {
  Int64 Quota = 0;
};

// Adds up the visible family rows alone. Adding level 1, 2 or 3 rows too would count the same
// hours several times.
void CalculerTotauxServices(const std::map<std::pair<Cardinal, Cardinal>, TQuota>& quotas) {
  TTotauxServices& t = Totaux();
  t = TTotauxServices{};
  const std::vector<Cardinal> detail = Table().LignesDeDetail();
  const Integer colonnes = detail.empty() ? 0 : Table().Ligne(detail.front()).NombreColonnesRubriques;
  t.Colonnes.resize(std::size_t(std::max(colonnes, 0)));
  for (Cardinal n : Table().OrdreAffichage()) {
    TypeLigneService& l = Table().Ligne(n);
    if (l.Affichee == 0 || l.Niveau != 0 || l.Entite != 0) continue;
    l.Quota = 0;
    // The map has one entry per family and teacher, so a quota of 64800 seconds enters once,
    // however many detail rows the teacher has.
    for (const auto& [cle, q] : quotas)
      if (cle.first == l.Rubrique) l.Quota += q.Quota;
    const TListesLigneService& s = Table().Listes(n);
    t.SurOuvres += s.SurOuvres.SommeSurDomaine(Annee());
    t.NonPlaces += s.NonPlaces.SommeSurDomaine(Annee());
    t.Ponderes += s.Ponderes.SommeSurDomaine(Annee());
    t.SurFeries += s.SurFeries.SommeSurDomaine(Annee());
    t.Quota += l.Quota;
    for (std::size_t i = 0; i < t.Colonnes.size() && i < s.ColonnesRubriques.size(); ++i) {
      t.Colonnes[i].Nom = s.ColonnesRubriques[i].Nom;
      t.Colonnes[i].Duree += s.ColonnesRubriques[i].Duree;
    }
  }
}

// Builds family, entity and level 2 rows above each detail row and links them upwards. The list of
// detail rows is taken before anything is created, so subtotals are never accumulated into other
// subtotals.
void HierarchiserServices(const std::vector<Cardinal>& entites) {
  const std::vector<Cardinal> detail = Table().LignesDeDetail();
  // Teachers listed with their quota, courses or not.
  if (ListeServices == 1 && !UniquementCoursExtraits()) {
    TCalcul calcul;
    const Byte genreFamille = GenreFamilleServices();
    calcul.FamilleListe = FamilleDeRang(FamilleAfficheeParGenre[genreFamille], genreFamille);
    const Integer colonnes = detail.empty() ? 0 : Table().Ligne(detail.front()).NombreColonnesRubriques;
    for (Cardinal e : entites) {
      TFicheRessource r{};
      if (!XiCopierFiche(Ressources(), e, &r) || r.Genre != GenreProfesseur || r.QuotiteService() == 0) continue;
      TypeLigneService cle;
      cle.Rubrique = PositionRubrique(calcul, e);
      if (cle.Rubrique == 0 && !RubriqueFacultative()) continue;
      cle.Niveau = 1;
      cle.Entite = PositionRelationRessource(e);
      // Uses the same key as the level 1 rows created in the loop below, so a teacher who also has
      // courses gets one row, not two.
      const Cardinal n = LigneDeTotal(cle, {}, ProfondeurServices[1] != 0 ? 1 : 0, colonnes);
      Table().Ligne(n).Quota = Int64(r.QuotiteService()) * 36;
    }
  }
  std::map<std::pair<Cardinal, Cardinal>, TQuota> quotas;
  for (Cardinal n : detail) {
    // Row and lists are copied because LigneDeTotal may add to the table while they are still
    // being read.
    const TypeLigneService ligne = Table().Ligne(n);
    const TListesLigneService acc = Table().Listes(n);
    // try_emplace keeps the first entry, so further rows of the same teacher do not raise the
    // quota.
    quotas.try_emplace({ligne.Rubrique, ligne.Entite}, TQuota{ligne.Quota});
    TypeLigneService cle;
    cle.Rubrique = ligne.Rubrique;
    const Cardinal famille = LigneDeTotal(cle, {}, 1, ligne.NombreColonnesRubriques);
    // The arrays are 0 outside the row's weeks, so adding over Domaine here and over the whole
    // year below gives equal sums.
    if (!ligne.Domaine.EstVide()) Cumuler(famille, acc, ligne.Domaine);
    Table().Ligne(famille).Quota = 0;
    cle.Niveau = 1;
    cle.Entite = ligne.Entite;
    const Cardinal entite = LigneDeTotal(cle, {}, Montree(1), ligne.NombreColonnesRubriques);
    Cumuler(entite, acc, Annee());
    // Assigned, not added: the quota is yearly and already complete in each detail row.
    Table().Ligne(entite).Quota = ligne.Quota;
    Table().Ligne(entite).LigneParente = famille;
    cle.Niveau = 2;
    std::vector<Cardinal> partenaires;
    // The second entity column decides how level 2 groups: by subject when it is the subject, by
    // partners otherwise. The rooms list uses both, so the same subject with other partners makes
    // another row.
    if (ListeServices == 3 || Genre(2) == 2) cle.Matiere = ligne.Matiere;
    if (ListeServices == 3 || Genre(2) != 2) partenaires = acc.Partenaires;
    const Cardinal niveau2 = LigneDeTotal(cle, partenaires, Montree(2), ligne.NombreColonnesRubriques);
    Cumuler(niveau2, acc, Annee());
    Table().Ligne(niveau2).LigneParente = entite;
    Table().Ligne(n).LigneParente = niveau2;
  }
  if (ListeServices == 1) CalculerTotauxServices(quotas);
}

// The tree has two shapes. With the subject column it is family, subject, entity, detail; without
// it, family, entity, partners, detail. `parent` moves down one level at each step and ends as the
// detail row's parent.
void HierarchiserServicesMatieres() {
  const bool colonneMatiere = ColonneMatiere();
  for (Cardinal n : Table().LignesDeDetail()) {
    const TypeLigneService ligne = Table().Ligne(n);
    const TListesLigneService acc = Table().Listes(n);
    TypeLigneService cle;
    cle.Rubrique = ligne.Rubrique;
    Cardinal parent = LigneDeTotal(cle, {}, 1, ligne.NombreColonnesRubriques);
    Cumuler(parent, acc, ligne.Domaine);
    if (colonneMatiere) {
      cle.Niveau = 1;
      cle.Matiere = ligne.Matiere;
      const Cardinal m = LigneDeTotal(cle, {}, Montree(1), ligne.NombreColonnesRubriques);
      Cumuler(m, acc, ligne.Domaine);
      Table().Ligne(m).LigneParente = parent;
      parent = m;
    }
    // Without the subject column the key must have no subject, otherwise one entity would be split
    // into a row per subject.
    cle.Matiere = colonneMatiere ? ligne.Matiere : 0;
    cle.Entite = ligne.Entite;
    cle.Niveau = colonneMatiere ? 2 : 1;
    const Cardinal e = LigneDeTotal(cle, {}, Montree(Integer(cle.Niveau)), ligne.NombreColonnesRubriques);
    Cumuler(e, acc, Annee());
    Table().Ligne(e).LigneParente = parent;
    parent = e;
    if (!colonneMatiere) {
      cle.Niveau = 2;
      const Cardinal p = LigneDeTotal(cle, acc.Partenaires, Montree(2), ligne.NombreColonnesRubriques);
      Cumuler(p, acc, Annee());
      Table().Ligne(p).LigneParente = parent;
      parent = p;
    }
    Table().Ligne(n).LigneParente = parent;
  }
}

}  // namespace

bool CalculServicesEnCours() { return calculEnCours; }

// Collects the detail rows, then builds the subtotals of the current list, all under the wait. An
// interruption during collection skips the subtotals.
bool CalculerServices() {
  if (calculEnCours) return false;
  calculEnCours = true;
  // The destructor clears the flag on every exit, exceptions included; a flag left set would
  // refuse all later computations.
  struct TFin {
    ~TFin() { calculEnCours = false; }
  } fin;
  // Must be set before any row is built, since subject positions are taken in the index it names.
  MatiereParCode = Preferences().AfficherCodeMatiere ? 2 : 1;
  TGardePosition gardeC(UniteCours);
  TGardePosition gardeR(UniteRessources);
  TGardePosition gardeL(UniteRelationsRessources);
  TGardePosition gardeM(UniteMatieres);
  std::vector<Cardinal> entites;
  TCalcul calcul;
  const bool complet = ServicesCalculServices.PatienterAvecCompteurInterruptible(
      TraduireCle(Q_CLE_TRADUCTION("SupConstCalcul_des_services_en_cours_...9")), [&](const std::function<bool()>& arreter) {
        calcul.Arreter = arreter;
        CollecterServices(calcul, entites);
        if (calcul.Interrompu) return;
        if (ListeServices == 0)
          HierarchiserServicesMatieres();
        else
          HierarchiserServices(entites);
      });
  // Either sign is enough: the wait may report the interruption, or the treatment may have seen it
  // itself. The flag is still set during the hook, so CalculServicesEnCours answers true there.
  if (!complet || calcul.Interrompu) {
    ServicesCalculServices.CalculInterrompu();
    return false;
  }
  return true;
}
