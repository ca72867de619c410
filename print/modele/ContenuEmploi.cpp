/*
 * Supplies a printed timetable grid with its columns and labels, its course blocks, and each
 * block's colours and text. TCoursDansGrilleEmploi::Initialiser walks the courses of its
 * resources, and AjouterCoursDeRessource turns those that fall in the printed weeks, days and
 * hours into blocks; CouleursCours and TexteCours then work on the course of the current block.
 * Much of the reading goes through the current record of the shared course, resource and subject
 * tables. The order of the reads therefore matters: guards surround them, and the course is read
 * again where another read may have moved it.
 */
#include "print/modele/ContenuEmploi.h"

#include <algorithm>
#include <array>
#include <functional>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/Sites.h"
#include "data/resources/SupSite.h"
#include "containers/TableIndices.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRessource.h"
#include "framework/Calendrier.h"
#include "platform/SysUtils.h"
#include "print/modele/CouleursImpression.h"
#include "print/modele/DefinitionsProgramme.h"
#include "print/options/OptionsGrilleZV.h"
#include "print/options/OptionsImpressionCommun.h"
#include "viewmodel/settings/Ponderations.h"

namespace {

// At least 1, since callers divide by it.
Integer PlacesDuJour() { return std::max<Integer>(PlacesParJour(), 1); }

std::string Rogner(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  // Only spaces are trimmed. A text of nothing but spaces becomes empty, and
  // TRedactionCours::Ajouter drops empty pieces.
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

bool Bit(Byte rendu, Integer bit) { return (rendu >> bit) & 1; }

// A resource's position in the resources table's sorted order (kind,
// partition, name): the order of the lists.
Cardinal PositionTriee(Cardinal ressource) {
  return ::Ressources() ? XiPositionDeFiche(::Ressources(), ressource, IndexRessources::GenrePartitionNom) : 0;
}

// The fields of the pieces: a piece joins the previous one with ", " when
// both belong to the same field, else follows " - ".
enum Champ { ChampDates, ChampEnseignants, ChampGroupes, ChampClasses, ChampTD, ChampOptions, ChampSalles,
             ChampSites, ChampCommun };

}  // namespace

TypeDomaineHebdomadaire SemainesDuMois(Integer m) {
  TypeDomaineHebdomadaire d;
  Word annee, mois, premier, dernier;
  // A month without valid bounds gives a domain to which no week was added.
  if (!BornesMoisImpression(m, annee, mois, premier, dernier) || dernier < premier) return d;
  const TDateTime debut = PremiereDateBase();
  const Integer s1 = TMethodesCalendrier::SemaineDeLaDate(false, EncodeDate(annee, mois, premier), debut);
  const Integer s2 = TMethodesCalendrier::SemaineDeLaDate(false, EncodeDate(annee, mois, dernier), debut);
  // The month may begin before the first week of the base or end after its last one; the clamp
  // keeps the interval within the weeks that exist.
  d.InclureIntervalle(std::max(s1, kPremiereSemaine), std::min(s2, kDerniereSemaine));
  return d;
}

// --- Coordinates ------------------------------------------------------------------

TCoordsUtilesGrilleZV::TCoordsUtilesGrilleZV(const TypeDomaineHebdomadaire& domaine)
    : TCoordsUtilesGrille(domaine.EstVide() ? 0 : Cardinal(PlacesDuJour())), domaine_(domaine) {}

std::string TCoordsUtilesGrilleZV::LibelleHoraire(Integer genre, Cardinal position, bool force) {
  const Integer parJour = PlacesDuJour();
  // Any position of the week is brought back to its slot in the day: at 20 a day, 45 gives 5.
  const std::size_t creneau = std::size_t(Integer(position) % parJour);
  const auto& debuts = BlocPreferencesBase.LibellesDebut;
  const auto& fins = BlocPreferencesBase.LibellesFin;
  const auto& table = genre == LibelleFinCreneau ? fins : debuts;
  if (creneau >= table.size()) return "";
  std::string texte = force || table[creneau].Impression ? table[creneau].Texte : "";
  // An end label that reads the same as the start label of the next slot is left out, unless
  // forced. The last slot of the day has no next one and keeps its own.
  if (!force && genre == LibelleFinCreneau && !texte.empty() && Integer(creneau) + 1 < parJour &&
      creneau + 1 < debuts.size() && debuts[creneau + 1].Texte == texte)
    texte.clear();
  // "08h00" is printed "8h00".
  if (!texte.empty() && texte[0] == '0') texte.erase(0, 1);
  return texte;
}

std::string TCoordsUtilesGrilleZV::LibelleJourGrille(Integer jour, bool long_) {
  const TParametresBase* b = ParametresBase();
  // A rank with no working day has no name (never the first day's).
  if (b && (jour < 0 || jour >= b->NombreJoursOuvres())) return "";
  // jour is a rank among the working days, from 0. If the working days are 1, 2, 4 and 5, rank 2
  // is day 4. Without base settings ranks are taken as consecutive days, 0 being day 1.
  const Integer j = b ? b->JourOuvreDeRang(jour) : jour + 1;
  return NomDuJour(j, long_, true, false);
}

// The numbers put in colonnes depend on the grid: ranks of working days, week numbers or days of
// the month. AjouterCoursDeRessource stores the same kind of number in Colonne, and DomaineCours
// reads weeks and month days back from it, so the three must change together.
void TCoordsUtilesEmploi::ColonnesUtiles(const TOptionsImprimableGrille& options, std::vector<Integer>& colonnes) {
  colonnes.clear();
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  const Byte genre = o ? o->GrilleAImprimer : Byte(GrillePeriode);
  switch (genre) {
    case GrillePeriode:
    case GrillePeriodesInchangees:
    case GrilleSemaine:
      for (Cardinal j : options.RenduGrille.JoursUtiles) colonnes.push_back(Integer(j));
      break;
    case GrilleLigneParSemaine:
      for (Integer s = kPremiereSemaine; s <= kDernierePosition; ++s)
        if (Domaine().Contient(s)) colonnes.push_back(s);
      break;
    case GrilleMois: {
      Word annee, mois, premier, dernier;
      if (!BornesMoisImpression(Integer(mois_), annee, mois, premier, dernier) || dernier < premier) break;
      const TParametresBase* b = ParametresBase();
      const auto& jours = options.RenduGrille.JoursUtiles;
      if (!b || jours.empty()) break;
      // The first and last displayed ranks become day numbers, to be compared with the weekday of
      // each date; JoursUtiles must therefore be in increasing order.
      const Integer premierJour = b->JourOuvreDeRang(Integer(jours.front()));
      const Integer dernierJour = b->JourOuvreDeRang(Integer(jours.back()));
      for (Word d = premier; d <= dernier; ++d) {
        const Integer j = JourDeDate(EncodeDate(annee, mois, d));
        if (b->EstJourOuvre(j) && j >= premierJour && j <= dernierJour) colonnes.push_back(d);
      }
      break;
    }
    default:
      break;
  }
}

// --- Courses: colours and texts ----------------------------------------------------------

TCoursDansGrilleZV::TCoursDansGrilleZV(std::unique_ptr<TCoordsUtilesGrille> coords,
                                       const TypeDomaineHebdomadaire& domaine, bool eleve)
    : TCoursDansGrille(std::move(coords)), domaine_(domaine), eleve_(eleve) {}

// The outputs are to be used only after true: creneau and duree then describe the part of the
// course inside the printed hours. duree comes in as the full length, and parJour must not be 0.
bool TCoursDansGrilleZV::CouperAuxHeuresImprimees(const TRenduGrille& rg, Integer place, Integer parJour,
                                                  Integer& jour, Integer& creneau, Integer& duree) {
  jour = place / parJour;
  creneau = place % parJour;
  // HeureDebut and HeureFin are both printed slots. A course of 2 slots at slot 4 ends with slot
  // 5, so with HeureDebut 6 the test 6 < 6 fails and it is left out.
  if (!(Integer(rg.HeureDebut) < creneau + duree && creneau <= Integer(rg.HeureFin))) return false;
  if (std::find(rg.JoursUtiles.begin(), rg.JoursUtiles.end(), Cardinal(jour)) == rg.JoursUtiles.end()) return false;
  // With slots 4 to 9 printed, 10 slots from slot 2 are first cut at the end to 9 - 2 + 1 = 8,
  // then at the start to 8 - 2 = 6, and begin at slot 4.
  if (creneau + duree - 1 > Integer(rg.HeureFin)) duree = Integer(rg.HeureFin) - creneau + 1;
  if (creneau < Integer(rg.HeureDebut)) {
    duree -= Integer(rg.HeureDebut) - creneau;
    creneau = Integer(rg.HeureDebut);
  }
  return true;
}

void TCoursDansGrilleZV::CouleursCours(const TOptionsImprimableGrille& options, Integer& fond, Integer& texte) {
  // White with black text stays the answer when the options are of another type or the course
  // cannot be read.
  fond = 0xFFFFFF;
  texte = 0;
  const auto* o = dynamic_cast<const TOptionsImprimableGrilleZV*>(&options);
  if (!o) return;
  TGardeCours garde;
  if (!LireCours(NumeroCours())) return;
  auto couleurMatiere = [&]() -> Integer {
    TGardeMatiere garde;
    if (!LireMatiere(TableCours()->Matiere)) return Integer(0xFFFFFF);
    return Integer(ColorToRGB(TableMatieres()->Couleur) & 0xFFFFFF);
  };
  auto contraste = [&](Integer f) {
    fond = f;
    texte = Integer(CouleurTexteContrastee(TColor(f)));
  };
  // Modes 1, 3, 4 and 6 colour the background and derive a contrasting text colour; 2, 5 and 7
  // colour the text and leave the background white.
  switch (o->CouleurCours) {
    case 1: contraste(couleurMatiere()); break;
    case 2: texte = couleurMatiere(); break;
    case 3: contraste(Integer(options.RenduGrille.CouleurCoursUni & 0xFFFFFF)); break;
    case 4: contraste(Integer(ColorToRGB(CouleurTypologieCours()) & 0xFFFFFF)); break;
    case 5: texte = Integer(ColorToRGB(CouleurTypologieCours()) & 0xFFFFFF); break;
    case 6:
    case 7: {
      TypeDomaineHebdomadaire d;
      DomaineCours(options, d);
      bool salle = false;
      {
        TGardePosition garde(UniteRessources);
        salle = LireRessourceCours(RessourceCours()) && ::Ressources()->Genre == GenreSalle;
      }
      // Reading the grid's resource may have moved the current course, so it is read again before
      // CouleurSiteDuDomaine, which is given the weeks but not the course.
      LireCours(NumeroCours());
      const Integer site = Integer(ColorToRGB(CouleurSiteDuDomaine(d, salle)) & 0xFFFFFF);
      if (o->CouleurCours == 6) contraste(site);
      else texte = site;
      break;
    }
    default: break;
  }
}

namespace {

// The resources of the current course by kind (GenreProfesseur to
// GenreSalle), each list in the resources' sorted order.
using TRessourcesParGenre = std::array<std::vector<Cardinal>, 6>;

// The resources of the current course over the weeks w, of the kinds
// shown (teachers and rooms as the rendering asks, every other kind).
TRessourcesParGenre RessourcesDuCours(const TRenduCoursZV& r, const TypeDomaineHebdomadaire& w) {
  TRessourcesParGenre listes;
  // This array and the lists are both indexed by kind, so GenreProfesseur must be 0 and GenreSalle
  // 5.
  const bool avec[6] = {r.Enseignant.Actif, true, true, true, true, r.Salle.Actif};
  for (Byte genre = GenreProfesseur; genre <= GenreSalle; ++genre) {
    if (!avec[genre]) continue;
    ParcourirRessourcesDuCoursDeGenre(
        genre,
        [&] {
          const Cardinal n = XiNumeroCourant(Ressources());
          // A resource met several times during the walk is listed once.
          if (std::find(listes[genre].begin(), listes[genre].end(), n) == listes[genre].end())
            listes[genre].push_back(n);
          return false;
        },
        w, false);
    std::stable_sort(listes[genre].begin(), listes[genre].end(),
                     [](Cardinal a, Cardinal b) { return PositionTriee(a) < PositionTriee(b); });
  }
  return listes;
}

// What the grid of a resource of kind genreG names of the course's
// resources: a group's grid shows no class or part when the course has a
// group; only a group's grid shows groups; the class of a class's or part's
// grid only when the rendering shows classes. A student's grid shows all,
// but classes and parts give way to groups there too.
void FiltrerRessourcesDuCours(const TRenduCoursZV& r, bool eleve, Byte genreG, TRessourcesParGenre& listes) {
  auto sansClassesNiParties = [&] {
    listes[GenreClasse].clear();
    listes[GenrePartieTD].clear();
    listes[GenrePartieOption].clear();
  };
  if (!eleve) {
    if (genreG == GenreGroupe && !listes[GenreGroupe].empty()) sansClassesNiParties();
    if (genreG != GenreGroupe) listes[GenreGroupe].clear();
    if ((genreG == GenreClasse || genreG == GenrePartieTD || genreG == GenrePartieOption) && !r.Diplome.Actif)
      listes[GenreClasse].clear();
  }
  // Groups have by now been cleared from all grids but a group's or a student's, so this test must
  // come last. For a course with class A and group G, a teacher's grid loses G and keeps A, while
  // a student's grid keeps G and loses A.
  if (!listes[GenreGroupe].empty()) sansClassesNiParties();
}

// The text of the current resource by a rendering's bits: its code (bit
// 0), and its name (bit 1, or without a code).
std::string CodeEtNom(Byte rendu) {
  const std::string code = Rogner(CodeRessourceCourante());
  const std::string n = Rogner(NomRessourceCourante());
  std::string t = Bit(rendu, 0) ? code : "";
  // With code AB and name Latin, bits 0 and 1 give "AB Latin" and bit 0 alone "AB"; without a
  // code, bit 0 alone still gives "Latin". With a code but neither bit the text is empty and the
  // piece is dropped.
  if (Bit(rendu, 1) || code.empty()) t += (t.empty() ? "" : " ") + n;
  return t;
}

// The pieces of the current course's text on the grid of resource g (of
// kind genreG), item by item of the rendering's content order.
class TRedactionCours {
 public:
  // w, listes and infos are kept as references, so the object must not outlive them; TexteCours
  // uses it as a temporary. infos must arrive empty for the first piece to begin a new line.
  TRedactionCours(const TRenduCoursZV& r, Cardinal cours, Cardinal g, Byte genreG, bool eleve,
                  const TypeDomaineHebdomadaire& w, const TRessourcesParGenre& listes, TypeInfosCours& infos)
      : r_(r), cours_(cours), g_(g), genreG_(genreG), eleve_(eleve), w_(w), listes_(listes), infos_(infos) {}

  void Rediger() {
    for (Integer item : r_.OrdreContenu) {
      Item(item);
      // An item may have moved the current records, and the next one reads the course's fields
      // through TableCours().
      LireCours(cours_);
    }
  }

 private:
  void Item(Integer item) {
    switch (item) {
      case 0: Dates(); break;
      case 1: Matiere(); break;
      case 2:
        for (Cardinal p : listes_[GenreProfesseur]) {
          // A teacher's own grid does not repeat that teacher, while a student's grid names them
          // all. Rooms follow the same rule below.
          if (!eleve_ && genreG_ == GenreProfesseur && p == g_) continue;
          const Byte b = r_.RenduEnseignant;
          Ajouter(Nom(p, [&] { return NomAfficheProfesseur(Bit(b, 0), Bit(b, 3), Bit(b, 1), " ", Bit(b, 2)); }), 0,
                  ChampEnseignants);
        }
        break;
      case 3:
        if (r_.Regroupement.Actif)
          for (Cardinal p : listes_[GenreGroupe])
            Ajouter(Nom(p, [&] { return CodeEtNom(r_.RenduRegroupement); }), 0, ChampGroupes);
        break;
      case 4: Classes(); break;
      case 5: Parties(true); break;
      case 6: Parties(false); break;
      case 7:
        for (Cardinal p : listes_[GenreSalle]) {
          if (!eleve_ && genreG_ == GenreSalle && p == g_) continue;
          const Byte b = r_.RenduSalle;
          Ajouter(Nom(p, [&] { return NomAfficheSalle(Bit(b, 0), Bit(b, 1), Bit(b, 2), " ", false); }), StyleItalique,
                  ChampSalles);
        }
        break;
      case 8: Sites(); break;
      case 9:
        if (r_.Typologie.Actif) Ajouter(LibelleTypologieCours(), 0, ChampCommun);
        break;
      case 10:
        // In the user's display mode of weightings (fraction or decimal).
        if (r_.Ponderation.Actif) Ajouter(FormaterPonderationNumero(TableCours()->Ponderation, 0, false), 0, ChampCommun);
        break;
      case 11:
        if (r_.Memo.Actif) Ajouter(LibelleMemoCours(0), 0, ChampCommun);
        break;
      default:
        break;
    }
  }

  // Two teachers followed by a room come out as "A, B - S". An empty text leaves champPrecedent_
  // alone, so a resource that cannot be read does not break the run of commas. ChampCommun pieces
  // are never joined by a comma.
  void Ajouter(const std::string& texte, Byte style, Champ champ) {
    const std::string t = Rogner(texte);
    if (t.empty()) return;
    const Byte genre = champ != ChampCommun && champ == champPrecedent_ ? InfoSuiteVirgule : InfoSuiteTiret;
    infos_.push_back({t, style, infos_.empty() ? Byte(InfoNouvelleLigne) : genre});
    champPrecedent_ = champ;
  }

  static std::string Nom(Cardinal ressource, const std::function<std::string()>& lire) {
    // lire names the current resource, so it runs only once that resource has been read; otherwise
    // the text is empty.
    return LireRessourceCours(ressource) ? lire() : std::string();
  }

  void Matiere() {
    if (!r_.Matiere.Actif) return;
    std::string t;
    {
      TGardeMatiere garde;
      if (LireMatiere(TableCours()->Matiere))
        t = LibelleMatiere(Bit(r_.RenduMatiere, 0), Bit(r_.RenduMatiere, 1), Bit(r_.RenduMatiere, 2), " ");
    }
    Ajouter(t, StyleGras, ChampCommun);
  }

  void Classes() {
    if (!r_.Diplome.Actif || eleve_) return;
    if (genreG_ == GenrePartieTD || genreG_ == GenrePartieOption) {
      // A part's grid names the class that carries the part, when that
      // class is linked to the course.
      const Cardinal classe = RessourceDeRattachement(g_);
      // The link is looked for from kPremiereSemaine to kDernierePosition, not just over w_, so
      // the class may be linked in weeks other than those of the block.
      if (classe != 0 && classe != g_ &&
          RessourceLieeAuCours(classe, cours_, TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDernierePosition),
                               false))
        Ajouter(Nom(classe, [] { return Rogner(NomRessourceCourante()); }), 0, ChampClasses);
      return;
    }
    for (Cardinal p : listes_[GenreClasse]) {
      const Byte b = r_.RenduDiplome;
      Ajouter(Nom(p, [&] { return NomAfficheClasse(Bit(b, 0), Bit(b, 1), Bit(b, 2), " ", false, false); }), 0,
              ChampClasses);
    }
  }

  // Whether a part listed on this grid is shown.
  bool PartieAffichable(Cardinal q, Byte genreQ) const {
    // On a part's grid, a part of the other kind is shown when it hangs on the same class as g_;
    // one of the same kind only when it is linked to g_ and is not g_ itself.
    switch (genreG_) {
      case GenreClasse:
        return RessourceDeRattachement(q) == g_;
      case GenrePartieTD:
      case GenrePartieOption:
        if (genreQ != genreG_) return RessourceDeRattachement(q) == RessourceDeRattachement(g_);
        return q != g_ && SontRessourcesLiees(q, g_);
      default:
        return true;
    }
  }

  void Parties(bool td) {
    if (!(td ? r_.TD.Actif : r_.Option.Actif)) return;
    const Byte b = td ? r_.RenduTD : r_.RenduOption;
    const Byte genre = td ? GenrePartieTD : GenrePartieOption;
    for (Cardinal p : listes_[genre]) {
      if (!eleve_ && !PartieAffichable(p, genre)) continue;
      Ajouter(Nom(p, [&] { return CodeEtNom(b); }), 0, td ? ChampTD : ChampOptions);
    }
  }

  // Each run of weeks as its dates on the course's day.
  void Dates() {
    if (!r_.DateSeance.Actif || w_.EstVide()) return;
    const TParametresBase* b = ParametresBase();
    // Place counts slots through the week: at 20 a day, place 45 gives rank 2, the third working
    // day.
    const Integer rang = Integer(TableCours()->Place) / PlacesDuJour();
    const Integer jour = b ? b->JourOuvreDeRang(rang) : rang + 1;
    // s advances inside the body. Weeks 3, 4, 5 and 8 give two pieces, one for 3 to 5 and one for
    // 8; both are ChampDates, so a comma joins them.
    for (Integer s = kPremiereSemaine; s <= kDernierePosition;) {
      if (!w_.Contient(s)) {
        ++s;
        continue;
      }
      TypeDomaineHebdomadaire run;
      while (s <= kDernierePosition && w_.Contient(s)) run.Inclure(s++);
      Ajouter(TMethodesDomaineZV::LibelleDomainePeriode(run, jour, PremiereDateBase(), jour, "duau dd mmm"),
              StyleSouligne, ChampDates);
    }
  }

  void Sites() {
    if (!r_.Site.Actif) return;
    TypeTableIndices sites;
    TableIndInitialiser(sites);
    AjouterSitesDuDomaine(sites, w_, genreG_ == GenreSalle && !eleve_);
    std::vector<Cardinal> liste = NumerosDe(sites);
    TableIndLiberer(sites);
    for (Cardinal site : liste)
      if (site != 0) Ajouter(NomDeSite(site), StyleItalique, ChampSites);
  }

  const TRenduCoursZV& r_;
  const Cardinal cours_, g_;
  const Byte genreG_;
  const bool eleve_;
  const TypeDomaineHebdomadaire& w_;
  const TRessourcesParGenre& listes_;
  TypeInfosCours& infos_;
  Integer champPrecedent_ = -1;
};

}  // namespace

void TCoursDansGrilleZV::TexteCours(const TOptionsImprimableGrille& options, TypeInfosCours& infos) {
  infos.clear();
  const auto* o = dynamic_cast<const TOptionsImprimableGrilleZV*>(&options);
  if (!o) return;
  TGardeCours gardeCours;
  TGardePosition gardeRessource(UniteRessources);
  const Cardinal cours = NumeroCours();
  if (!LireCours(cours)) return;
  const TRenduCoursZV& r = RenduCours(*o);
  Cardinal g = RessourceCours();
  TypeDomaineHebdomadaire domaine;
  DomaineCours(options, domaine);
  // The weeks the texts consider: the course's in the grid's domain, or
  // those of its relation with the grid's resource.
  TypeDomaineHebdomadaire w;
  Byte genreG = 0;
  if (eleve_) {
    w = TableCours()->Semaines * domaine;
  } else {
    if (LireRessourceCours(g)) genreG = Ressources()->Genre;
    // Lines merged under their class: a part's grid is its class's.
    if ((genreG == GenrePartieTD || genreG == GenrePartieOption) && (o->FiltreCours & FiltreRegrouperParCle)) {
      // g changes only once the class has been read, so g and genreG stay in step if it cannot be.
      // From here on the part's block is worded as on the class's own grid.
      const Cardinal classe = RessourceDeRattachement(g);
      if (classe != 0 && classe != g && LireRessourceCours(classe)) {
        g = classe;
        genreG = Ressources()->Genre;
      }
    }
    SemainesRelationRessource(g, cours, true, w, true, true);
    w = w * domaine;
  }
  // The reads of the resource and of its relation may have moved the course, and RessourcesDuCours
  // works on the current one.
  LireCours(cours);
  TRessourcesParGenre listes = RessourcesDuCours(r, w);
  FiltrerRessourcesDuCours(r, eleve_, genreG, listes);
  TRedactionCours(r, cours, g, genreG, eleve_, w, listes, infos).Rediger();
}

// --- Timetable courses --------------------------------------------------------------

TCoursDansGrilleEmploi::TCoursDansGrilleEmploi(bool eleve, Cardinal ressource, const std::vector<Cardinal>& ressources,
                                               bool ligneParSemaine, const TypeDomaineHebdomadaire& domaine, Byte mois)
    : TCoursDansGrilleZV(std::make_unique<TCoordsUtilesEmploi>(
                             ligneParSemaine ? domaine : TypeDomaineHebdomadaire{},
                             ligneParSemaine || !domaine.EstVide() ? 0 : mois),
                         domaine.EstVide() ? SemainesDuMois(mois) : domaine, eleve),
      ressource_(ressource),
      ressources_(ressources),
      mois_(domaine.EstVide() ? mois : 0) {}

void TCoursDansGrilleEmploi::DomaineCours(const TOptionsImprimableGrille& options, TypeDomaineHebdomadaire& domaine) {
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  const Byte genre = o ? o->GrilleAImprimer : Byte(GrillePeriode);
  domaine = {};
  if (genre == GrilleLigneParSemaine) {
    domaine.Inclure(ColonneCours());
  } else if (genre == GrilleMois) {
    // In the month grid the column is a day of the month, so the week is that of its date; an
    // invalid month leaves the domain empty.
    Word annee, mois, premier, dernier;
    if (BornesMoisImpression(mois_, annee, mois, premier, dernier))
      domaine.Inclure(TMethodesCalendrier::SemaineDeLaDate(
          false, EncodeDate(annee, mois, Word(ColonneCours())), PremiereDateBase()));
  } else {
    domaine = domaine_;
  }
}

void TCoursDansGrilleEmploi::Initialiser(const TOptionsImprimableGrille& options, bool arretPremier) {
  arretPremier_ = arretPremier;
  const auto* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  if (!o) return;
  TGardeRessourceCours gardeRessource;
  TGardeCours gardeCours;
  auto parcourir = [&](const TypeDomaineHebdomadaire& semaines, Integer semaine) {
    for (Cardinal r : ressources_) {
      if (!LireRessourceCours(r)) continue;
      ParcourirCoursDeRessource([&] { return AjouterCoursDeRessource(*o, semaines, semaine); }, false, false, false,
                                semaines);
    }
  };
  // In the other grids one block stands for the whole domain, and 0 means no particular week. In
  // the week-per-line and month grids the walk is repeated for each week, so a course held in 5 of
  // them can give 5 blocks.
  if (o->GrilleAImprimer != GrilleLigneParSemaine && o->GrilleAImprimer != GrilleMois) {
    parcourir(domaine_, 0);
  } else {
    for (Integer s = kPremiereSemaine; s <= kDernierePosition; ++s)
      if (domaine_.Contient(s)) parcourir(TypeDomaineHebdomadaire().Inclure(s), s);
  }
}

bool TCoursDansGrilleEmploi::AjouterCoursDeRessource(const TOptionsImprimableEmploi& o,
                                                     const TypeDomaineHebdomadaire& semaines, Integer semaine) {
  // c is the shared course record itself, not a copy: its fields are right only while this course
  // is current.
  const TypeCours& c = *TableCours();
  if (!EtatPlace(c.Etat) || TypeMatiere(c.Matiere)) return false;
  // This first test, on the course's own weeks, spares the relation read; the second one, on
  // liees, drops a course to which the resource is linked only in other weeks.
  if ((semaines * c.Semaines).EstVide()) return false;
  const Cardinal ressource = XiNumeroCourant(Ressources());
  const Cardinal numero = CoursCourant();
  TypeDomaineHebdomadaire liees;
  SemainesRelationRessource(ressource, numero, true, liees, true, true);
  // The relation read may move both records. c below needs this course to be current, so the
  // course and the resource are both read again.
  LireCours(numero);
  LireRessourceCours(ressource);
  if ((semaines * liees).EstVide()) return false;
  TCoursGrille k;
  k.Cours = numero;
  // CleA is the first week in which the grid has this course: weeks 5 to 8 in a domain of 3 to 10
  // give 5. It is taken from domaine_, not semaines, so that the blocks a course gets week by week
  // share one key.
  const TypeDomaineHebdomadaire premiere = domaine_ * c.Semaines;
  for (Integer s = kPremiereSemaine; s <= kDernierePosition; ++s)
    if (premiere.Contient(s)) {
      k.CleA = Cardinal(s);
      break;
    }
  k.CleB = PositionTriee(ressource);
  // Block optimisation (a shared print option) places the courses by
  // themselves, without the week and resource order.
  if (const TOptionsImpressionCommun* communes = OptionsCommunesProgramme(); communes && communes->OptimiserBloc)
    k.CleA = k.CleB = 0;
  const Integer parJour = PlacesDuJour();
  Integer jour = 0, creneau = 0, duree = Integer(c.Duree);
  if (!CouperAuxHeuresImprimees(o.RenduGrille, Integer(c.Place), parJour, jour, creneau, duree)) return false;
  k.Duree = Cardinal(duree);
  switch (o.GrilleAImprimer) {
    case GrillePeriode:
    case GrillePeriodesInchangees:
    case GrilleSemaine:
      k.Colonne = jour;
      k.Debut = Cardinal(creneau);
      break;
    case GrilleLigneParSemaine:
      if (!c.Semaines.Contient(semaine)) return false;
      k.Colonne = semaine;
      // The line of a week runs through all its days: at 20 slots a day, slot 5 of day rank 2
      // starts at 45.
      k.Debut = Cardinal(creneau + parJour * jour);
      break;
    case GrilleMois: {
      if (!c.Semaines.Contient(semaine)) return false;
      Word annee, mois, premier, dernier;
      if (!BornesMoisImpression(mois_, annee, mois, premier, dernier)) return false;
      const TParametresBase* b = ParametresBase();
      const Integer jourSemaine = b ? b->JourOuvreDeRang(jour) : jour + 1;
      const TDateTime date = DateDuJourDeSemaineNumero(jourSemaine, semaine, PremiereDateBase());
      const TDateTime debutMois = EncodeDate(annee, mois, 1);
      const TDateTime finMois = EncodeDate(annee, mois, Word(TMethodesCalendrier::NombreJoursDuMois(annee, mois)));
      // A week may straddle two months: its days outside the printed month give no block.
      if (date < debutMois || date > finMois) return false;
      // Days since the first of the month, plus 1: the 14th gives 13 + 1 = 14, the number
      // ColonnesUtiles uses for it.
      k.Colonne = Integer(date - debutMois) + 1;
      k.Debut = Cardinal(creneau);
      break;
    }
    default:
      return false;
  }
  AjouterCours(k);
  return arretPremier_;
}
