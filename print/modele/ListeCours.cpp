/*
 * Builds the entries of one printed resource, then lets the caller step through them in sorted
 * order. The constructor does all the work: it finds the resources that carry the courses, cuts
 * each of their courses into entries by weeks, and sorts a list of indexes rather than the
 * entries. The data tables work through a shared current record that walks and reads move, so
 * numbers are collected first and records read afterwards. Once built, the methods move nothing
 * but rang_, the place in the sorted order, from which the heading tests and the total are worked
 * out.
 */
#include "print/modele/ListeCours.h"

#include <algorithm>
#include <tuple>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPreci.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "platform/Collation.h"
#include "framework/Traduction.h"

namespace {

using Semaines = TypeDomaineHebdomadaire;

// A guard against a group holding itself through its members.
constexpr Integer ProfondeurMaximale = 8;

std::string Couper(const std::string& texte, std::size_t capacite) {
  return texte.size() > capacite ? texte.substr(0, capacite) : texte;
}

Cardinal PositionRessource(Cardinal ressource) {
  return Ressources() ? XiPositionDeFiche(Ressources(), ressource, IndexRessources::GenrePartitionNom) : 0;
}

Byte GenreDe(Cardinal ressource) {
  TFicheRessource f{};
  return XiCopierFiche(Ressources(), ressource, &f) ? f.Genre : Byte(0xFF);
}

// A course without a place whose lessons are counted rather than placed.
bool EstParSeances(const TypeCours& c, bool place) {
  // With 10 lessons over 8 weeks the count cannot mean one lesson a week, so the course goes by
  // lessons; with 8 over 8, or a count of 0, it goes by weeks like a placed course.
  if (place) return false;
  if (c.ModePlace == MP_VariableCumulable) return true;
  return c.NombreSeances != 0 && Integer(c.NombreSeances) != TMethodesDomaine::NombreSemaines(c.Semaines);
}

TDateTime DateDuJour(Integer jour, Integer semaine) {
  return DateDuJourDeSemaineNumero(jour, semaine, PremiereDateBase());
}

// The weeks 1 to 52 of a set, in order.
std::vector<Integer> ListeSemaines(const Semaines& s) {
  std::vector<Integer> v;
  for (Integer w = 1; w <= 52; ++w)
    if (s.Contient(w)) v.push_back(w);
  return v;
}

std::string Duree(Int64 secondes) {
  // The sign is written apart so that the formatter gets a positive number: -5400 gives "-" and
  // then the text of 5400 seconds.
  if (secondes < 0) return "-" + TCustomTime::DureeEnTexte("", false, false, "", false, -secondes);
  return TCustomTime::DureeEnTexte("", false, false, "", false, secondes);
}

// Needs v already sorted, and keeps it sorted without duplicates: 5 put into {3, 7} gives {3, 5,
// 7}, and a second 5 changes nothing.
void InsererTrie(std::vector<Cardinal>& v, Cardinal x) {
  auto i = std::lower_bound(v.begin(), v.end(), x);
  if (i == v.end() || *i != x) v.insert(i, x);
}

}  // namespace

// The options are kept by reference, so they must outlive the list. Without the resource or course
// table the list stays empty.
TListeCours::TListeCours(TGenreImpCours genre, bool avecJoursFeries, const TOptionsOWK& options, Cardinal ressource)
    : Genre(genre), Ressource(ressource), AvecJoursFeries(avecJoursFeries), options_(options) {
  if (!Ressources() || !TableCours()) return;
  TGardePosition garde(UniteRessources);
  std::vector<Cardinal> porteuses;
  if (genre == TGenreImpCours::Etudiants) {
    PourChaqueRessourceDeEleve(ressource, [&] {
      const Cardinal r = XiNumeroCourant(Ressources());
      if (std::find(porteuses.begin(), porteuses.end(), r) == porteuses.end()) porteuses.push_back(r);
      return false;
    });
    // n is fixed before the loop, so the groups appended here are not searched for groups of their
    // own. Indexes are used because push_back can move the vector's storage.
    for (std::size_t i = 0, n = porteuses.size(); i < n; ++i)
      PourChaqueGroupeDeRessource(GenreDe(porteuses[i]), porteuses[i], [&] {
        const Cardinal g = XiNumeroCourant(Ressources());
        if (std::find(porteuses.begin(), porteuses.end(), g) == porteuses.end()) porteuses.push_back(g);
        return false;
      });
  } else {
    AjouterRessourcesRepresentees(ressource, porteuses, 0);
    // Set before the courses are read, since AjouterCours fills Groupe only for a composite list.
    // It stays false for students.
    Composite = porteuses.size() > 1;
  }
  for (Cardinal r : porteuses)
    if (XiLire(Ressources(), r)) AjouterCoursDeRessource(r);
  Trier();
}

// Adds to liste, without duplicates and in the order met, the resources whose courses are printed
// for r. The options decide how far a class, a part or a group spreads to its relatives.
void TListeCours::AjouterRessourcesRepresentees(Cardinal r, std::vector<Cardinal>& liste, Integer profondeur) const {
  auto ajouter = [&liste](Cardinal x) {
    if (x != 0 && std::find(liste.begin(), liste.end(), x) == liste.end()) liste.push_back(x);
  };
  const Byte genre = GenreDe(r);
  switch (genre) {
    case GenreGroupe: {
      ajouter(r);
      // The members are copied out first: the recursive calls below do their own reads and walks,
      // which would disturb one still under way.
      std::vector<Cardinal> membres;
      PourChaqueMembreDuGroupe(r, [&] {
        membres.push_back(XiNumeroCourant(Ressources()));
        return false;
      });
      if (options_.AvecRegroupementCoursComposante)
        for (Cardinal m : membres) ajouter(m);
      // The recursion runs whatever the option above says, so a member part always brings itself
      // in, while a member class does so only under its own option. The duplicate test does not
      // stop a loop between groups; the depth does, with calls at depths 0 to 8.
      if (profondeur < ProfondeurMaximale)
        for (Cardinal m : membres) AjouterRessourcesRepresentees(m, liste, profondeur + 1);
      break;
    }
    case GenreClasse: {
      if (options_.AvecPourDiplomeCoursDiplome) ajouter(r);
      // The child walks take no resource number: they start from the current record, so the class
      // must be read first.
      if (!XiLire(Ressources(), r)) break;
      if (options_.AvecPourDiplomeCoursTD)
        PourChaqueRessourceFilleDeGenre(GenrePartieTD, 0, [&] {
          ajouter(XiNumeroCourant(Ressources()));
          return false;
        });
      if (options_.AvecPourDiplomeCoursOption)
        PourChaqueRessourceFilleDeGenre(GenrePartieOption, 0, [&] {
          ajouter(XiNumeroCourant(Ressources()));
          return false;
        });
      break;
    }
    case GenrePartieTD:
    case GenrePartieOption: {
      const bool td = genre == GenrePartieTD;
      ajouter(r);
      // TD and option parts follow the same path, each with its own pair of options. A part
      // without a class yields 0, which ajouter drops.
      if (td ? options_.AvecPourTDCoursDiplome : options_.AvecPourOptionCoursDiplome) ajouter(ClasseDeRessource(r));
      if (td ? options_.AvecPourTDCoursPartiesLies : options_.AvecPourOptionCoursPartiesLies) {
        std::vector<Cardinal> liees;
        ServicesRelations.PartiesLiees(r, liees);
        for (Cardinal p : liees) ajouter(p);
      }
      break;
    }
    case GenreProfesseur:
    case GenreSalle: ajouter(r); break;
    default: break;
  }
}

// The course numbers are gathered before any is handled, because AjouterCours walks the relations
// itself. LireCours then makes each course current, which AjouterCours and AjouterEntree both rely
// on.
void TListeCours::AjouterCoursDeRessource(Cardinal porteuse) {
  std::vector<Cardinal> cours;
  ParcourirCoursLiesARessource(
      porteuse,
      [&] {
        cours.push_back(CoursCourant());
        return false;
      },
      options_.Semaines, false, false, false);
  for (Cardinal c : cours)
    if (LireCours(c)) AjouterCours(porteuse, c);
}

void TListeCours::AjouterCours(Cardinal porteuse, Cardinal numero) {
  const TypeCours c = *TableCours();
  // Only the printed states, ordinary subjects, and child or simple courses.
  if (!EtatDansEnsemble(c.Etat, options_.EtatsCoursImprimes) || TypeMatiere(c.Matiere) || c.Genre == GC_Pere) return;
  const bool place = EtatPlace(c.Etat) && c.Place < PlaceIndefinie();
  const bool parSeances = EstParSeances(c, place);

  TEntreeCours e;
  e.Cours = numero;
  e.Matiere = c.Matiere;
  e.Etat = c.Etat;
  e.ParSeances = parSeances;
  e.Place = c.Place;
  e.Duree = c.Duree;
  if (TableMatieres() && XiLire(TableMatieres(), c.Matiere)) {
    // The low three bits of RenduMatiere are separate switches for the parts of the label: 5 turns
    // on the first and the third.
    const Byte r = options_.RenduCours.RenduMatiere;
    e.LibelleMatiere = Couper(LibelleMatiere(r & 1, (r >> 1) & 1, (r >> 2) & 1, "-"), 50);
  }
  if (Genre == TGenreImpCours::Diplomes || Genre == TGenreImpCours::Regroupements) {
    e.LibelleRessource = Couper(NomAfficheClasseNumero(porteuse, options_.AvecTitreCode, options_.AvecTitreNom,
                                                       options_.AvecTitreLibelleLong, "-", true, false),
                                50);
    // The position in the name index is stored, not the record number, so that sorting on Groupe
    // follows the order of that index.
    if (Composite) e.Groupe = PositionRessource(porteuse);
  }

  Semaines semaines;
  if (parSeances) {
    // A count of lessons cannot be shared out between weeks, so the course is kept only if all its
    // weeks are printed: weeks 3 to 10 with 1 to 8 printed give no entry.
    if (!c.Semaines.InclusDans(options_.Semaines)) return;
    semaines = options_.Semaines * c.Semaines;
  } else {
    // A resource may be tied to a course for part of its weeks, through several relations, so
    // their weeks are united first. Printed weeks 1 to 20, relations over 5 to 12 and a course
    // over 10 to 30 leave 10 to 12.
    Semaines liens{};
    ParcourirRelationsRessourceCours(porteuse, numero, [&] {
      liens += TableRelationsCours()->Semaines;
      return false;
    });
    semaines = options_.Semaines * liens * c.Semaines;
  }
  const Integer jour = place ? ParametresBase()->JourDePlace(Integer(c.Place)) : 0;
  if (!AvecJoursFeries && !parSeances) {
    // Weeks that are holidays throughout go for any course handled by weeks; a placed course also
    // loses the weeks where its own day is a holiday.
    semaines -= SemainesEntierementFeriees(semaines);
    if (place) semaines -= DomaineJoursFeries(jour, semaines, PremiereDateBase());
  }
  // A bound may fall inside a week: with DateDebut on a Wednesday, a Monday course loses that week
  // and a Friday one keeps it. One week at most is dropped at each end, so options_.Semaines has
  // to match the bounds to within a week.
  if (place && !semaines.EstVide()) {
    const Integer premiere = TMethodesDomaine::PremiereSemaine(semaines);
    if (options_.DateDebut > 0 && DateDuJour(jour, premiere) < options_.DateDebut) semaines.Exclure(premiere);
  }
  // Emptiness is tested again because the step above may have removed the only week.
  if (place && !semaines.EstVide()) {
    const Integer derniere = TMethodesDomaine::DerniereSemaine(semaines);
    if (options_.DateFin > 0 && DateDuJour(jour, derniere) > options_.DateFin) semaines.Exclure(derniere);
  }
  const std::vector<Integer> liste = ListeSemaines(semaines);
  if (liste.empty()) return;
  if (place) {
    const Integer parJour = NombrePlacesParJour();
    // Places are numbered through the days one after another: with 10 places a day, place 23 is
    // slot 3 of its day.
    e.Creneau = parJour > 0 ? c.Place % Cardinal(parJour) : 0;
  }
  if (parSeances) {
    e.NombreSeances = c.NombreSeances;
    e.NombreSemaines = Cardinal(liste.size());
    AjouterEntree(e, porteuse, semaines, place);
    return;
  }
  // One entry per week, or per unbroken run of weeks.
  std::size_t debut = 0;
  // i goes one past the last index so that the final run is closed too; testing the end first
  // keeps liste[i] from being read there. Weeks 3, 4, 5, 8 give 3 to 5 and 8 alone, or four
  // entries with AvecParSeanceEnseignement.
  for (std::size_t i = 1; i <= liste.size(); ++i) {
    const bool coupe = i == liste.size() || options_.AvecParSeanceEnseignement || liste[i] != liste[i - 1] + 1;
    if (!coupe) continue;
    Semaines bloc = Semaines::Intervalle(liste[debut], liste[i - 1]);
    AjouterEntree(e, porteuse, bloc, place);
    debut = i;
  }
}

// Takes its own copy of e, since the caller reuses the same one for the next run of weeks. The
// course must still be the current record.
void TListeCours::AjouterEntree(TEntreeCours e, Cardinal porteuse, const Semaines& semaines, bool place) {
  const TypeCours c = *TableCours();
  e.Semaines = semaines;
  const Integer premiere = TMethodesDomaine::PremiereSemaine(semaines);
  const Integer derniere = TMethodesDomaine::DerniereSemaine(semaines);
  if (place) {
    const Integer jour = ParametresBase()->JourDePlace(Integer(c.Place));
    e.PremiereDate = DateDuJour(jour, premiere);
    e.DerniereDate = DateDuJour(jour, derniere);
  } else {
    e.PremiereDate = DateDuJour(ParametresBase()->PremierJourOuvre(), premiere);
    e.DerniereDate = DateDuJour(ParametresBase()->DernierJourOuvre(), premiere);
  }
  // Seen from the printed resource's own timetable (a student's through the
  // resource that carries the course).
  const Cardinal reference = Genre == TGenreImpCours::Etudiants ? porteuse : Ressource;
  TPrecisionsDuCours precisions;
  // Reruns the shared precisions object for one kind of resource over these weeks only, so two
  // runs of the same course can show different rooms or people. Its results count from 1.
  auto copier = [&](Integer genre, std::vector<Cardinal>& cible) {
    precisions.Calculer(genre, reference, semaines, 0);
    for (Cardinal i = 1; i <= precisions.NombreRessources(); ++i) cible.push_back(precisions.Ressource(i));
  };
  const TRenduCoursZV& rendu = options_.RenduCours;
  if (Genre == TGenreImpCours::Enseignants) {
    std::vector<Cardinal> groupes;
    // Worked out even when no group column is printed, because Groupes is filled from it. The
    // values are positions, so each is turned back into a record number to check its kind.
    copier(PrecisionGroupes, groupes);
    for (Cardinal p : groupes) {
      const Cardinal r = XiFicheALaPosition(Ressources(), p, IndexRessources::GenrePartitionNom);
      if (r != 0 && GenreDe(r) == GenreGroupe) InsererTrie(Groupes, p);
    }
    if (rendu.Diplome.Actif) e.Personnes = groupes;
  } else if (rendu.Enseignant.Actif) {
    copier(PrecisionProfesseurs, e.Personnes);
  }
  if (rendu.Salle.Actif) copier(PrecisionSalles, e.Salles);
  if (rendu.Site.Actif) copier(PrecisionSites, e.Sites);
  entrees_.push_back(std::move(e));
}

// The result is one more than TriCours, hence the tests on TriCours == 1 elsewhere mean index 2,
// by place. Any other setting gives 0, and Trier then keeps the order of insertion.
Byte TListeCours::IndexTri() const {
  switch (options_.TriCours) {
    case 0: return 1;
    case 1: return 2;
  }
  return 0;
}

void TListeCours::Trier() {
  ordre_.resize(entrees_.size());
  for (std::size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = i;
  const Byte index = IndexTri();
  if (index == 0) return;
  // The key holds references into entrees_, which stays still while ordre_ is sorted.
  auto cle = [&](std::size_t i) {
    const TEntreeCours& e = entrees_[i];
    return std::tie(e.Groupe, e.PremiereDate, e.DerniereDate, e.Creneau, e.NombreSemaines);
  };
  std::stable_sort(ordre_.begin(), ordre_.end(), [&](std::size_t a, std::size_t b) {
    const TEntreeCours& x = entrees_[a];
    const TEntreeCours& y = entrees_[b];
    if (index == 1) {
      if (x.Groupe != y.Groupe) return x.Groupe < y.Groupe;
      if (const int k = AnsiCompareStr(x.LibelleMatiere, y.LibelleMatiere)) return k < 0;
      // Groupe is equal by now, so this in effect orders by dates, slot and number of weeks.
      return cle(a) < cle(b);
    }
    if (cle(a) != cle(b)) return cle(a) < cle(b);
    return AnsiCompareStr(x.LibelleMatiere, y.LibelleMatiere) < 0;
  });
}

bool TListeCours::Suivant() {
  if (rang_ + 1 >= Integer(ordre_.size())) {
    // Resting one past the end makes EntreeCourante return the blank entry while Precedente still
    // gives the last one; further calls keep returning false.
    rang_ = Integer(ordre_.size());
    return false;
  }
  ++rang_;
  return true;
}

const TEntreeCours& TListeCours::EntreeCourante() const {
  static const TEntreeCours vide{};
  if (rang_ < 0 || rang_ >= Integer(ordre_.size())) return vide;
  return entrees_[ordre_[std::size_t(rang_)]];
}

const TEntreeCours* TListeCours::Precedente() const {
  if (rang_ <= 0 || rang_ > Integer(ordre_.size())) return nullptr;
  return &entrees_[ordre_[std::size_t(rang_ - 1)]];
}

bool TListeCours::ChangementDeGroupe() const {
  if (!Composite || (Genre != TGenreImpCours::Diplomes && Genre != TGenreImpCours::Regroupements)) return false;
  const TEntreeCours* p = Precedente();
  return !p || p->Groupe != EntreeCourante().Groupe;
}

bool TListeCours::NouveauGroupe() const {
  if (ChangementDeGroupe()) return true;
  const TEntreeCours* p = Precedente();
  if (!p) return true;
  const TEntreeCours& e = EntreeCourante();
  // By place, a heading covers entries with the same dates and the same lesson count; the slot is
  // not compared, so two courses of one day at different hours share it.
  if (options_.TriCours == 1)
    return e.PremiereDate != p->PremiereDate || e.DerniereDate != p->DerniereDate || e.ParSeances != p->ParSeances ||
           e.NombreSeances != p->NombreSeances;
  return e.Matiere != p->Matiere;
}

Cardinal TListeCours::NombreLignesRessources() const {
  const TEntreeCours& e = EntreeCourante();
  return Cardinal(std::max<std::size_t>({std::size_t(1), e.Personnes.size(), e.Salles.size(), e.Sites.size()}));
}

// Adds up from the current entry to the end of its heading, so it gives the whole heading only
// when called on its first entry.
std::string TListeCours::TexteDureeTotale() const {
  if (options_.TriCours == 1 || rang_ < 0 || rang_ >= Integer(ordre_.size())) return {};
  const Integer pph = NombrePlacesParHeure();
  if (pph <= 0) return {};
  Int64 total = 0, pondere = 0;
  // NouveauGroupe looks at rang_, so the loop moves it for each entry and puts it back afterwards;
  // leaving the function in between would lose the caller's place.
  TListeCours& moi = const_cast<TListeCours&>(*this);
  const Integer garde = rang_;
  for (Integer k = rang_; k < Integer(ordre_.size()); ++k) {
    moi.rang_ = k;
    // The starting entry is exempt, as it normally begins the heading itself and would end the
    // loop at once.
    if (k != garde && NouveauGroupe()) break;
    const TEntreeCours& e = EntreeCourante();
    TypeCours c{};
    if (!XiCopierFiche(TableCours(), e.Cours, &c)) continue;
    // Slots to seconds: 3 slots at 2 an hour make 5400.
    const Int64 d = Int64(c.Duree) * 3600 / pph;
    Int64 w = ValeurPonderation(c.Ponderation);
    if (w == 0) w = PonderationNormaleValeur;
    if (e.ParSeances) {
      const Int64 montant = Int64(e.NombreSeances) * d;
      total += montant;
      pondere += montant * w / 36000;
    } else {
      // The entry's own weeks count, not the course's, so a course split into runs is not added
      // several times over.
      const Int64 semaines = TMethodesDomaine::NombreSemaines(e.Semaines);
      total += semaines * d;
      pondere += semaines * (d * w / 36000);
    }
  }
  moi.rang_ = garde;
  if (total <= 0) return {};
  std::string texte = Duree(total);
  // Only the gap is shown, and only if there is one: 7200 seconds weighted to 10800 give "+" and
  // the text of 3600. Duree supplies the minus sign itself.
  if (options_.RenduCours.Ponderation.Actif && pondere != total)
    texte += " - " + TraduireCle("SupConstPonderation") + " : " + (pondere > total ? "+" : "") +
             Duree(pondere - total);
  return " (" + TraduireCle("SupConstDurée2") + " : " + texte + ")";
}
