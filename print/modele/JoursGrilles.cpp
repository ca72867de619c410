/*
 * Cuts the chosen resources into planning grids and answers questions about the grid the walk
 * stands on. Preparation makes one set of lines, cuts it for each day or once for chained days,
 * stores the results as entries and moves to the first. Titles, labels, course iterators and
 * availability all go through the current entry, so they depend on the walk's position. Two states
 * are shared with other code: the options' useful days, rewritten here although the options arrive
 * const, and the position of the resources table, which is guarded around direct reads.
 */
#include "print/modele/JoursGrilles.h"

#include <algorithm>

#include "data/courses/SupParco.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "print/modele/RessourcesAImprimer.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// Trims spaces only. Once a first non-space character is found, the search for the last one cannot
// fail.
std::string Rogner(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Trimming the result lets either part be empty without leaving a stray space: "" and "B" give
// "B".
std::string Joindre(const std::string& a, const std::string& b) { return Rogner(a + " " + b); }

Integer NombreSemaines(const TypeDomaineHebdomadaire& d) {
  Integer n = 0;
  for (Integer s = 0; s <= kDernierePosition; ++s) n += d.Contient(s);
  return n;
}

bool UnSeulIntervalle(const TypeDomaineHebdomadaire& d) { return IntervallesDeDomaine(d).size() == 1; }

// Gives 0 for an empty day set, which callers must not use as an array index.
Integer PremierJour(Byte jours) {
  for (Integer j = 1; j <= 7; ++j)
    if (JourDansPlanning(jours, j)) return j;
  return 0;
}
Integer DernierJour(Byte jours) {
  for (Integer j = 7; j >= 1; --j)
    if (JourDansPlanning(jours, j)) return j;
  return 0;
}

// The day (1 Monday .. 7) of a grid rank.
Integer JourDeRang(Integer rang) {
  const TParametresBase* b = ParametresBase();
  return b ? b->JourOuvreDeRang(rang) : rang + 1;
}

bool EstPartieDeClasse(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// Whether the day is a public holiday in every week of the domain.
bool FerieChaqueSemaine(Integer jour, const TypeDomaineHebdomadaire& domaine) {
  // An empty domain is refused first, otherwise the loop would find no contrary week and answer
  // true.
  if (jour < 1 || jour > 7 || domaine.EstVide()) return false;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (domaine.Contient(s) && !EstJourFerie(DateDuJourDeSemaineNumero(jour, s, PremiereDateBase()))) return false;
  return true;
}

// The days are chained along the lines of one grid.
bool JoursEnchaines(const TOptionsImprimablePlanning& o) { return o.EstUneLigneParSemaine(); }

}  // namespace

std::vector<Cardinal> TJoursGrilles::RangsDesJours(Byte jours) {
  std::vector<Cardinal> rangs;
  const TParametresBase* b = ParametresBase();
  for (Integer j = 1; j <= 7; ++j) {
    if (!JourDansPlanning(jours, j)) continue;
    // A day the base does not work has no column of its own.
    if (b && !b->EstJourOuvre(j)) continue;
    // Without base settings, a set holding days 1 and 3 (bits 1 and 3, value 10) gives ranks 0 and
    // 2.
    rangs.push_back(Cardinal(b ? b->RangJourOuvre(j) : j - 1));
  }
  return rangs;
}

// --- Preparation --------------------------------------------------------------------------

Integer TJoursGrilles::Preparer(const TOptionsImprimableGrille& options) {
  // The planning's days are the rendering's useful days of the grids being
  // cut, as the course iterators read them.
  auto& o = const_cast<TOptionsImprimablePlanning&>(dynamic_cast<const TOptionsImprimablePlanning&>(options));
  const TTableauIndices& choisies = RessourcesAImprimer();
  if (choisies.NombreElements() == 0) return 0;
  Vider();
  TLignesPlanning lignes;
  {
    TypeRessourcesParGrille grilles;
    ListerRessourcesParGrille(choisies, o.FiltreCours, grilles);
    for (const TRessourcesGrille& g : grilles) lignes.push_back(g.Ressources);
  }
  // An empty print period or an empty list of lines gives no grid at all.
  if (!PeriodeImpression(o).EstVide() && !lignes.empty()) {
    if (o.GrilleAImprimer != PlanningJoursMemePage || o.SansEnchainementDesJours) {
      // Each day is cut separately, so all the grids of one day come before those of the next. Day
      // 3 is passed as the set with bit 3 alone, value 8.
      for (Integer d = 1; d <= 7; ++d)
        if (JourDansPlanning(o.JoursPlanning, d)) DecouperLignes(o, lignes, Byte(1 << d));
    } else if (NombreJoursPlanning(o.JoursPlanning) > 0) {
      DecouperLignes(o, lignes, o.JoursPlanning);
    }
  }
  // Being at -1 makes the step below land on the first entry without flagging a new resource; with
  // no entries, the same step ends the walk at once.
  courante_ = -1;
  fin_ = 0;
  GrilleSuivante();
  return Integer(entrees_.size());
}

void TJoursGrilles::DecouperLignes(TOptionsImprimablePlanning& o, const TLignesPlanning& lignes, Byte jours) {
  // Works on a copy, because the lines dropped for one day may be needed for the next.
  TLignesPlanning restantes = lignes;
  // Must come before the trial iterators below, which are initialised from these options.
  o.RenduGrille.JoursUtiles = RangsDesJours(jours);
  const TypeDomaineHebdomadaire periode = PeriodeImpression(o);
  if (o.RenduGrille.SeulementTranchesUtiles) {
    // The resources without a course that day are left out.
    std::erase_if(restantes, [&](const TLignePlanning& l) {
      // Each line is tried alone over the whole print period, and is dropped only if its iterator
      // comes out empty.
      TCoursDansGrillePlanning essai({l}, JoursEnchaines(o), periode);
      essai.Initialiser(o, true);
      return essai.EstVide();
    });
  }
  std::vector<TLigneDecoupe> decoupe;
  {
    TGardePosition garde(UniteRessources);
    for (const TLignePlanning& l : restantes) {
      TLigneDecoupe d;
      if (!l.empty() && XiLire(::Ressources(), l.front())) {
        d.Ressource = l.front();
        d.Classe = ::Ressources()->Genre == GenreClasse;
        if (EstPartieDeClasse(::Ressources()->Genre)) d.ClasseDeLaPartie = ClasseDeRessourceCourante();
      }
      // Pushed even when the resource could not be read: the cut's counts are applied to the lines
      // by position, so both lists must keep the same length and order.
      decoupe.push_back(d);
    }
  }
  std::size_t debut = 0;
  for (Integer n : DecouperLignesEnGrilles(decoupe, o.NbLignesParGrille, o.AutoriserSautPageAnticipe)) {
    TEntreeJours e;
    e.Jours = jours;
    e.Lignes.assign(restantes.begin() + std::ptrdiff_t(debut), restantes.begin() + std::ptrdiff_t(debut + n));
    e.Domaine = periode;
    entrees_.push_back(std::move(e));
    debut += std::size_t(n);
  }
}

void TJoursGrilles::Vider() {
  entrees_.clear();
  courante_ = -1;
  // Leaves the walk finished, so a loop testing this flag does not enter an empty source.
  fin_ = 1;
  nouvelleRessource_ = 1;
}

// --- Walking --------------------------------------------------------------------------------

void TJoursGrilles::GrilleSuivante() {
  const Integer n = Integer(entrees_.size());
  if (courante_ >= 0) {
    ++courante_;
    nouvelleRessource_ = courante_ < n;
  } else {
    courante_ = 0;
    nouvelleRessource_ = 0;
  }
  fin_ = courante_ >= n;
  // Holds the position one past the last entry, however many more times the walk is advanced.
  if (fin_) courante_ = n;
}

// Keys count from 1, like those GrilleCourante gives; a key outside the entries leaves the
// position unchanged.
void TJoursGrilles::AllerAGrille(Integer cle) {
  const Integer i = cle - 1;
  if (i < 0 || i >= Integer(entrees_.size())) return;
  // Stands one entry before the target and lets the normal step set the flags: key 3 goes to index
  // 1, then advances to 2.
  courante_ = i - 1;
  GrilleSuivante();
}

// Null before the first grid and after the last. The pointer refers into the entries, so it must
// not be kept across Preparer or Vider.
const TEntreeJours* TJoursGrilles::EntreeCourante() const {
  return courante_ >= 0 && courante_ < Integer(entrees_.size()) ? &entrees_[std::size_t(courante_)] : nullptr;
}

void TJoursGrilles::DomaineCourant(TypeDomaineHebdomadaire& domaine) {
  const TEntreeJours* e = EntreeCourante();
  domaine = e ? e->Domaine : TypeDomaineHebdomadaire{};
}

void TJoursGrilles::NoterPageGrille(Integer page) {
  // The page goes to the current entry, so it has to be noted before the walk advances.
  if (courante_ >= 0 && courante_ < Integer(entrees_.size())) entrees_[std::size_t(courante_)].Page = page;
}

Byte TJoursGrilles::JoursCourants() const {
  const TEntreeJours* e = EntreeCourante();
  return e ? e->Jours : Byte(0);
}

std::unique_ptr<TCoursDansGrille> TJoursGrilles::CreerCoursDansGrille(const TOptionsImprimableGrille& options) {
  auto& o = const_cast<TOptionsImprimablePlanning&>(dynamic_cast<const TOptionsImprimablePlanning&>(options));
  const TEntreeJours* e = EntreeCourante();
  // Outside the grids the caller still gets an iterator, one without lines, rather than null.
  if (!e) return std::make_unique<TCoursDansGrillePlanning>(TLignesPlanning{}, false, TypeDomaineHebdomadaire{});
  // Preparation left the days of the last set it cut, so they are put back to this grid's before
  // the iterator is made.
  o.RenduGrille.JoursUtiles = RangsDesJours(e->Jours);
  return std::make_unique<TCoursDansGrillePlanning>(e->Lignes, JoursEnchaines(o), e->Domaine);
}

// --- Texts of the current grid ------------------------------------------------------------

std::string TJoursGrilles::TitreGrille(const TOptionsImprimableGrille& options, Integer variante, bool force) {
  // Cleared before any early return, so the flags never describe an earlier title.
  IndicateursTitre = 0;
  const TEntreeJours* e = EntreeCourante();
  const auto* o = dynamic_cast<const TOptionsImprimablePlanning*>(&options);
  if (!e || !o) return "";
  const TypeDomaineHebdomadaire& D = e->Domaine;
  const Byte S = e->Jours;
  const Integer nombreJours = NombreJoursPlanning(S);
  const Integer premier = PremierJour(S);
  const bool enchaines = JoursEnchaines(*o);
  const bool sans = o->SansEnchainementDesJours;
  std::string titre;
  // The singular wording needs at most one week, and either fewer than two days or chaining turned
  // off.
  if (NombreSemaines(D) <= 1 && (nombreJours < 2 || sans)) {
    titre = TraduireCle("SupConstPlanning1");
    if (nombreJours == 1) {
      titre = TraduireCle("SupImpressionJoursGrillePlanningDu");
      if (!enchaines) titre += " " + NomDuJour(premier, true, false, false);
    }
  } else if (enchaines) {
    titre = TraduireCle("SupConstPlanning1");
  } else {
    static const char* const kPluriels[7] = {"SupConstLundis",    "SupConstMardis",  "SupConstMercredis",
                                             "SupConstJeudis",    "SupConstVendredis", "SupConstSamedis",
                                             "SupConstDimanches"};
    titre = TraduireCle("SupImpressionJoursGrillePlanningDes") + " " +
            (premier >= 1 ? TraduireCle(kPluriels[premier - 1]) : std::string());
  }
  // A domain with gaps has no single run to write, so its dates and weeks are left out and flagged
  // unless the caller forces them.
  const bool unSeul = force || UnSeulIntervalle(D);
  if (o->ContenuTitre & TitrePlanningDates) {
    if (unSeul) {
      static const char* const kFormats[] = {"dd mmmm yyyy", "dd mmm yy", "dd mm yy"};
      std::string dates;
      // Several weeks, or several chained days, need a date range; otherwise one date is written,
      // with the variant brought into 0 to 2.
      if (NombreSemaines(D) > 1 || (nombreJours > 1 && !sans)) {
        const bool entre = o->GrilleAImprimer != PlanningJoursMemePage || sans;
        dates = LibelleDatesImpression(premier, DernierJour(S), D, variante, entre ? "entrele" : "duau");
      } else {
        dates = TMethodesDomaineZV::LibelleDomaineJour(D, premier, PremiereDateBase(),
                                                       kFormats[std::clamp<Integer>(variante, 0, 2)]);
      }
      titre = Joindre(titre, dates);
    } else {
      IndicateursTitre |= TitreSansDates;
    }
  }
  if (o->ContenuTitre & TitrePlanningSemaines) {
    if (unSeul) titre += " (" + LibelleSemainesImpression(D, o->SemainesCalendaires) + ")";
    else IndicateursTitre |= TitreSansSemaines;
  }
  return titre;
}

std::string TJoursGrilles::DesignationLigne(Cardinal ressource, Byte bits) {
  // Restores the table's position on return, since this function may be called while a caller is
  // reading resources.
  TGardePosition garde(UniteRessources);
  if (ressource == 0 || !XiLire(::Ressources(), ressource)) return "";
  const Byte genre = ::Ressources()->Genre;
  std::string libelle;
  if (bits & IdentLibelleLong) {
    if (genre == GenreClasse || EstPartieDeClasse(genre)) LibelleClasseDe(ressource, libelle);
    else if (genre == GenreSalle) LibelleSalleDe(ressource, libelle);
    libelle = Rogner(libelle);
    // Read again so that the code and name below come from this resource even if the label lookup
    // moved the table.
    XiLire(::Ressources(), ressource);
  }
  const std::string code = (bits & IdentCode) ? Rogner(CodeRessourceCourante()) : "";
  std::string nom;
  // The name also serves as a fallback when neither code nor long label gave any text.
  if ((bits & IdentNom) || (code.empty() && libelle.empty())) nom = Rogner(NomRessourceCourante());
  if (genre == GenreProfesseur) {
    // The fuller form replaces the plain name only when the name was asked for; a teacher's
    // fallback stays plain.
    if (bits & IdentNom) nom = Rogner(NomCompletProfesseur(bits & IdentCivilite, bits & IdentPrenom));
    return Joindre(code, nom);
  }
  return Joindre(code, Joindre(nom, libelle));
}

// Lines count from 1, and the first resource of a line is the one it stands for. A part whose
// class is 0 keeps its own number.
Cardinal TJoursGrilles::RessourceDeLigne(Integer ligne, const TOptionsImprimablePlanning& o) const {
  const TEntreeJours* e = EntreeCourante();
  if (!e || ligne < 1 || ligne > Integer(e->Lignes.size()) || e->Lignes[std::size_t(ligne - 1)].empty()) return 0;
  Cardinal r = e->Lignes[std::size_t(ligne - 1)].front();
  if (o.FiltreCours & FiltreRegrouperParCle) {
    TGardePosition garde(UniteRessources);
    if (XiLire(::Ressources(), r) && EstPartieDeClasse(::Ressources()->Genre)) {
      const Cardinal classe = ClasseDeRessourceCourante();
      if (classe != 0) r = classe;
    }
  }
  return r;
}

std::string TJoursGrilles::LibelleJour(Integer ligne, bool /*long_*/, const TOptionsImprimableGrille& options) {
  const auto* o = dynamic_cast<const TOptionsImprimablePlanning*>(&options);
  if (!o || o->GrilleAImprimer > PlanningGrillesParPage) return "";
  const Cardinal r = RessourceDeLigne(ligne, *o);
  if (r == 0) return "";
  // Selects which set of identification bits applies: 1 for classes and parts, 2 for rooms, 0 for
  // other kinds.
  Integer index = 0;
  {
    TGardePosition garde(UniteRessources);
    if (!XiLire(::Ressources(), r)) return "";
    const Byte genre = ::Ressources()->Genre;
    if (genre == GenreClasse || EstPartieDeClasse(genre)) index = 1;
    else if (genre == GenreSalle) index = 2;
  }
  return DesignationLigne(r, o->RessourceTitreDeGenre(index));
}

Byte TJoursGrilles::StylePoliceGrille(Integer ligne, const TOptionsImprimableGrille& options) {
  const auto* o = dynamic_cast<const TOptionsImprimablePlanning*>(&options);
  if (!o) return options.StylePoliceGrille;
  // The class may already have replaced the part here, in which case a merged part's line comes
  // out bold, not italic.
  const Cardinal r = RessourceDeLigne(ligne, *o);
  TGardePosition garde(UniteRessources);
  if (r != 0 && XiLire(::Ressources(), r)) {
    if (::Ressources()->Genre == GenreClasse) return StyleGras;
    if (EstPartieDeClasse(::Ressources()->Genre)) return StyleItalique;
  }
  return options.StylePoliceGrille;
}

std::string TJoursGrilles::MentionJour(Integer /*colonne*/, Integer jour, const TOptionsImprimableGrille& options) {
  const auto* o = dynamic_cast<const TOptionsImprimablePlanning*>(&options);
  const TEntreeJours* e = EntreeCourante();
  if (!o || !e) return "";
  if (o->GrilleAImprimer == PlanningJoursMemePage)
    return FerieChaqueSemaine(JourDeRang(jour), e->Domaine) ? TraduireCle("SupGrilleFerie") : "";
  // Grids per page: the printable asked first.
  if (o->GrilleAImprimer == PlanningGrillesParPage) return TraduireCle("SupGrilleFerie");
  return "";
}

std::unique_ptr<TMatriceDisponibilites> TJoursGrilles::CreerMatriceDisponibilites(const TOptionsImprimableGrille& options,
                                                                                 TCoordsUtilesGrille& coords) {
  const TEntreeJours* e = EntreeCourante();
  if (!e || !(options.RenduGrille.Disponibilites & (DispoIndisponibilites | DispoVoeux))) return nullptr;
  auto m = std::make_unique<TMatriceDisponibilitesZV>();
  const Integer colonnes = coords.NombreColonnes(), lignes = coords.NombreLignes();
  m->Dimensionner(colonnes, lignes);
  // At least 1, so that days never collapse to a zero stride in the place calculation.
  const Integer parJour = std::max<Integer>(PlacesParJour(), 1);
  // A grid of one day: its rows are that day's slots.
  Integer jourDefaut = 0;
  if (NombreJoursPlanning(e->Jours) == 1) {
    const std::vector<Cardinal> rangs = RangsDesJours(e->Jours);
    if (!rangs.empty()) jourDefaut = Integer(rangs.front());
  }
  const std::vector<Integer>& tranches = coords.Tranches();
  for (Integer c = 0; c < colonnes && c < Integer(tranches.size()); ++c) {
    // The slice value is a line number counted from 1; columns matching no line keep their cells
    // as dimensioned.
    const Integer ligne = tranches[std::size_t(c)];
    if (ligne < 1 || ligne > Integer(e->Lignes.size()) || e->Lignes[std::size_t(ligne - 1)].empty()) continue;
    const Cardinal propre = e->Lignes[std::size_t(ligne - 1)].front();
    // Whose availability the line shows: a part shows its class's, a group
    // nobody's.
    std::vector<Cardinal> ressources;
    {
      TGardePosition garde(UniteRessources);
      if (!XiLire(::Ressources(), propre)) continue;
      const Byte genre = ::Ressources()->Genre;
      if (EstPartieDeClasse(genre)) {
        // Unlike the labels, this substitution does not depend on the course filter. A part
        // without a class adds nothing, and its column is skipped below.
        if (const Cardinal classe = ClasseDeRessourceCourante(); classe != 0) ressources.push_back(classe);
      } else if (genre != GenreGroupe) {
        ressources.push_back(propre);
      }
    }
    if (ressources.empty()) continue;
    for (Integer l = 0; l < lignes; ++l) {
      // Places run through the week day by day: with 20 places a day, day rank 2 and slot 5 give
      // place 45.
      const Integer place = coords.JourLigne(jourDefaut, l) * parJour + Integer(coords.CreneauLigne(l));
      if (auto* cellule = dynamic_cast<TDisponibilitesImp*>(m->Cellule(c, l)))
        CalculerDisponibilite(options, ressources, place, e->Domaine, *cellule);
    }
  }
  return m;
}
