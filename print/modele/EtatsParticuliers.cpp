/*
 * Turns courses into the text rows of the special reports, and loads and saves the options that
 * steer them. Candidate courses are filtered and ordered first, then ChampsCoursEtat gathers one
 * course's texts, and a TMiseEnPageEtat object places them as fields on a page or as blocks of
 * table rows. Absence reports go through TListeProfAbsent, which must be built, then updated for
 * the period, before its lines are laid out. Much of the course data comes from the current record
 * of the shared course table, so LireCours has to succeed before the listing calls that follow it.
 */
#include "print/modele/EtatsParticuliers.h"

#include <algorithm>

#include "containers/TableIndices.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/TypeCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupSite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "database/Proprietes.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/Collation.h"
#include "platform/SysUtils.h"
#include "print/options/ProprietesImpression.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/LibellesSemaines.h"

namespace {

// Indexed by the report kind, in the same order as Titres below. These strings are also the names
// of the saved option groups, so changing one detaches the settings already stored under it.
const char* const Groupes[NombreGenresEtat] = {"Absences", "SeancesRattrapage", "ReservationSalles",
                                               "ChangementHoraire", "Autres"};
const char* const Titres[NombreGenresEtat] = {"SupConstAbsence7", "EcrImpEtatsParticuliersRATTRAPAGE",
                                              "EcrImpEtatsParticuliersRESERVATION",
                                              "EcrImpEtatsParticuliersNOUVELHORAIRE",
                                              "EcrImpEtatsParticuliersAUTRETITRE"};

// Keeps both array lookups within bounds: -1 or 5 gives the texts of kind 0.
Integer Borne(Integer genre) { return genre >= 0 && genre < NombreGenresEtat ? genre : 0; }

// The record numbers of a list of positions in the resources' first index.
std::vector<Cardinal> Fiches(const TypeTableIndices& positions) {
  // The positions only have meaning in the GenrePartitionNom index, so the lookup must use that
  // same index. The order of the list is kept.
  std::vector<Cardinal> fiches;
  for (Cardinal i = 0; i < Cardinal(positions.NombreElements); ++i)
    fiches.push_back(XiFicheALaPosition(Ressources(), positions.Elements[i], IndexRessources::GenrePartitionNom));
  return fiches;
}

// The day of the course's first place and of its last.
void JoursDuCours(const TypeCours& c, Integer& premier, Integer& dernier) {
  TParametresBase* p = ParametresBase();
  premier = p ? p->JourDePlace(Integer(c.Place)) : 0;
  // The last place is inclusive: place 10 with duration 4 ends on place 13. A duration of 0 counts
  // as 1, otherwise the end would fall before the start.
  dernier = p ? p->JourDePlace(Integer(c.Place + std::max<Cardinal>(c.Duree, 1) - 1)) : 0;
}

// Takes one run of consecutive weeks off the set on each pass and writes it as one line, until no
// week is left. If the first run found in weeks 3, 4, 5 and 8 is 3 to 5, week 8 remains for a
// second line. The loop ends only because each run found removes at least one week. An empty set
// gives no line at all, which the table layouts rely on to print no block.
std::vector<std::string> TextesPeriodes(const TypeCours& c, TypeDomaineHebdomadaire semaines, bool parPage) {
  std::vector<std::string> lignes;
  Integer premier = 0, dernier = 0;
  JoursDuCours(c, premier, dernier);
  const std::string jour = parPage ? NomDuJour(premier, true, true, false) : std::string();
  const std::string style = parPage ? "duau dd mmmm yy" : "duau dd mmm yy";
  while (!semaines.EstVide()) {
    Integer debut = 0, fin = 0;
    bool continu = false;
    TMethodesDomaine::AnalyserContinuite(semaines, debut, fin, continu);
    const TypeDomaineHebdomadaire run = TypeDomaineHebdomadaire::Intervalle(debut, fin);
    semaines = semaines - run;
    std::string texte =
        TMethodesDomaineZV::LibelleDomainePeriode(run, premier, PremiereDateBase(), dernier, style);
    if (!jour.empty()) texte = jour + ", " + texte;
    lignes.push_back(texte);
  }
  return lignes;
}

// The teachers (record numbers) of a course over weeks within its own.
std::vector<Cardinal> ProfesseursDuCours(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  TGardeCours garde;
  // ListerProfesseursCours is given no course number: it works on the course that LireCours has
  // just made current. A course that cannot be read yields no teachers, and returning here leaves
  // no index list to release.
  if (!LireCours(cours)) return {};
  TypeTableIndices liste;
  // Callers may pass any weeks, even the whole 1 to 52, since they are cut down to the course's
  // own here.
  ListerProfesseursCours(semaines * TableCours()->Semaines, &liste);
  std::vector<Cardinal> professeurs = Fiches(liste);
  TableIndLiberer(liste);
  return professeurs;
}

void Booleen(TProprietes& g, const std::string& cle, bool valeur) {
  TypeValeurProp v;
  BooleenEnValeurProp(valeur, v);
  g.EcrireValeur(cle, v);
}

}  // namespace

const char* GroupeEtat(Integer genre) { return Groupes[Borne(genre)]; }
const char* CleTitreEtat(Integer genre) { return Titres[Borne(genre)]; }

Integer InitialiserProprietesEtat(TProprietes& p) {
  Integer genre = p.LireEntier("EtatAImprimer", 0);
  // An out-of-range number is read as kind 0 but stays as stored; only a missing key is written
  // below.
  if (genre < 0 || genre >= NombreGenresEtat) genre = 0;
  if (!p.Existe("EtatAImprimer")) {
    TypeValeurProp v;
    EntierEnValeurProp(genre, v);
    p.EcrireValeur("EtatAImprimer", v);
  }
  // Called for its side effect, the creation of the missing groups, so the result is ignored.
  for (const char* g : Groupes) props_imp::SousArbre(p, g);
  return genre;
}

// Genre is left untouched: the group belongs to one kind, and the caller sets that field itself.
void LireOptionsEtat(TProprietes& groupe, TOptionsEtat& o) {
  o.UnCoursParPage = groupe.LireBooleen("AvecUnCoursParPage", false);
  o.AvecMemo = groupe.LireBooleen("InfosOpt.AvecMemo", false);
  o.AvecType = groupe.LireBooleen("InfosOpt.AvecType", false);
  o.AvecCommentaire = groupe.LireBooleen("InfosOpt.AvecCommentaire", false);
  o.Commentaire = groupe.LireChaine("InfosOpt.Commentaire", "").substr(0, 250);
}

void EcrireOptionsEtat(TProprietes& groupe, const TOptionsEtat& o) {
  // Emptying removes keys that are not rewritten below too, so a caller with options of its own in
  // this group must write them after this call.
  groupe.Vider();
  Booleen(groupe, "AvecUnCoursParPage", o.UnCoursParPage);
  Booleen(groupe, "InfosOpt.AvecMemo", o.AvecMemo);
  Booleen(groupe, "InfosOpt.AvecType", o.AvecType);
  Booleen(groupe, "InfosOpt.AvecCommentaire", o.AvecCommentaire);
  TypeValeurProp v;
  ChaineEnValeurProp(o.Commentaire.substr(0, 250), v);
  groupe.EcrireValeur("InfosOpt.Commentaire", v);
}

// Always returns at least one line: an empty text gives one empty line, and a text ending in a
// line break gives a last empty line. A lone line feed stays inside its line.
std::vector<std::string> CouperLignesEtat(const std::string& texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find("\r\n", debut);
    lignes.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    // Skips both characters of the break: in "A\r\nB" the break is at 1, so the next line starts
    // at 3.
    debut = fin + 2;
  }
  return lignes;
}

std::vector<Cardinal> CoursDuContexteEtat() {
  std::vector<Cardinal> cours;
  if (TypeListeCourante == TypeListeCours) {
    if (IAffichageListe* liste = InfosListe(TypeListeCours)) {
      TypeTableIndices selection;
      liste->LireSelection(selection);
      for (Cardinal i = 0; i < Cardinal(selection.NombreElements); ++i) cours.push_back(selection.Elements[i]);
      TableIndLiberer(selection);
    }
    // Returned even when the selection is empty; the course card is not used as a fallback while
    // the course list is the one displayed.
    return cours;
  }
  if (const DonneesFicheCours* fiche = FicheCoursCourante()) cours = fiche->Cours;
  return cours;
}

std::vector<Cardinal> SelectionnerCoursEtat(const std::vector<Cardinal>& candidats,
                                            const TypeDomaineHebdomadaire& periode) {
  std::vector<Cardinal> retenus;
  const Cardinal places = PlaceIndefinie();
  for (Cardinal numero : candidats) {
    // Tested before the copy, because a candidate number may belong to a course that no longer
    // exists.
    if (!ExisteCours(numero)) continue;
    const TypeCours c = CopieCours(numero);
    if (!EtatPlace(c.Etat)) continue;
    if ((c.Semaines * periode).EstVide()) continue;
    if (c.Place + c.Duree >= places) continue;
    retenus.push_back(numero);
  }
  // Sorting by number comes first because unique only removes neighbouring duplicates. The list
  // order is applied afterwards.
  std::sort(retenus.begin(), retenus.end());
  retenus.erase(std::unique(retenus.begin(), retenus.end()), retenus.end());
  // In the course list's order (the table's third index).
  std::vector<std::pair<Cardinal, Cardinal>> positions;
  for (Cardinal numero : retenus)
    positions.emplace_back(XiPositionDeFiche(TableCours(), numero, IndexCours::Liste), numero);
  // Pairs compare by list position, then by number. There are as many pairs as kept courses, so
  // the sorted numbers can be written back in place.
  std::stable_sort(positions.begin(), positions.end());
  for (std::size_t i = 0; i < positions.size(); ++i) retenus[i] = positions[i].second;
  return retenus;
}

// The teachers, diplomas and rooms are those of the course's weeks within the period; the absences
// narrow the dates alone. For a course on weeks 1 to 10, a period of 5 to 20 and absences on 8 to
// 9, names are taken over weeks 5 to 10 and dates over 8 to 9. A course that cannot be read gives
// empty fields.
TChampsCoursEtat ChampsCoursEtat(Cardinal cours, const TypeDomaineHebdomadaire& periode, bool parPage,
                                 const TypeDomaineHebdomadaire& absences) {
  TChampsCoursEtat f;
  TGardeCours garde;
  if (!LireCours(cours)) return f;
  // A copy, so that c does not depend on which record the table holds later. The listing calls and
  // the type label below receive no course number and still use the current record.
  const TypeCours c = *TableCours();
  const TypeDomaineHebdomadaire semaines = periode * c.Semaines;
  TypeTableIndices liste;
  ListerProfesseursCours(semaines, &liste);
  for (Cardinal p : Fiches(liste)) f.Professeurs.push_back(NomCompletProfesseurNumero(p, true, true));
  TableIndLiberer(liste);
  TypeTableIndices groupes;
  ListerGroupesCours(semaines, &groupes);
  const bool classe = ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().AfficherParenteClasses : true;
  for (Cardinal g : Fiches(groupes)) {
    std::string nom = NomAvecParenteNumero(g, true, true, classe);
    const std::size_t debut = nom.find_first_not_of(' ');
    // A name made only of blanks becomes an empty entry. Without the npos test, substr would throw
    // on it.
    f.Diplomes.push_back(debut == std::string::npos ? std::string() : nom.substr(debut));
  }
  TableIndLiberer(groupes);
  TypeTableIndices salles;
  ListerSallesCours(semaines, &salles);
  for (Cardinal s : Fiches(salles)) f.Salles.push_back(NomSalleAvecGroupeNumero(s, false));
  TableIndLiberer(salles);
  f.Matiere = c.Matiere != 0 ? NomMatiere(c.Matiere) : std::string();
  const std::string memo = LibelleMemoCours(0);
  // The test matters because cutting an empty text gives one empty line, whereas a course without
  // a memo must have no memo line.
  if (!memo.empty()) f.Memo = CouperLignesEtat(memo);
  f.Type = LibelleTypologieCours();
  f.Place = TextePlaceCoursEtat(c.Place, c.Duree);
  f.Periodes = TextesPeriodes(c, semaines * absences, parPage);
  return f;
}

// The order returned is the print order, while the values are cell numbers that do not follow it.
// The comment has no column: it reaches the table through the layout object.
std::vector<Integer> ColonnesImprimeesEtat(const TOptionsEtat& o) {
  std::vector<Integer> colonnes =
      o.Genre == 0 ? std::vector<Integer>{ColEtatEnseignant, ColEtatPeriode, ColEtatPlace, ColEtatDiplome,
                                          ColEtatMatiere, ColEtatSalle}
                   : std::vector<Integer>{ColEtatDiplome, ColEtatMatiere, ColEtatEnseignant, ColEtatPeriode,
                                          ColEtatPlace, ColEtatSalle};
  if (o.AvecMemo) colonnes.push_back(ColEtatMemo);
  if (o.AvecType) colonnes.push_back(ColEtatType);
  return colonnes;
}

// Example with a width of 1900, 6 columns, a period text of 400 and a place text of 340: the equal
// share is 316, too narrow for the period, which gets 400 and leaves 1500 / 5 = 300. That is too
// narrow for the place, which gets 340, and the four others get 1160 / 4 = 290. Cells of unprinted
// columns receive a width too, which only counts if the column is printed.
std::array<Integer, NombreCellulesEtat> LargeursColonnesEtat(Integer largeur, Integer n, Integer periode,
                                                             Integer place) {
  std::array<Integer, NombreCellulesEtat> l{};
  // The divisions below use n, n - 1 and n - 2, so fewer than three columns returns zero widths.
  if (n < 3) return l;
  Integer s = largeur / n;
  if (s >= periode) {
    l[ColEtatPeriode] = s;
  } else {
    l[ColEtatPeriode] = periode;
    s = std::max<Integer>(0, (largeur - periode) / (n - 1));
  }
  if (s >= place) {
    l[ColEtatPlace] = s;
  } else {
    l[ColEtatPlace] = place;
    // When the two measured columns use up the whole width, the others get 0 and not a negative
    // width.
    s = std::max<Integer>(0, (largeur - l[ColEtatPeriode] - place) / (n - 2));
  }
  for (Integer c = 0; c < Integer(NombreCellulesEtat); ++c)
    if (c != ColEtatPeriode && c != ColEtatPlace) l[std::size_t(c)] = s;
  return l;
}

void ConstruireLignesEtat(const TOptionsEtat& o, const std::vector<Cardinal>& cours,
                          const TypeDomaineHebdomadaire& periode, Cardinal lignesParPage,
                          TTableLignes<TLigneEtat>& lignes) {
  const std::vector<std::string> commentaire =
      o.AvecCommentaire ? CouperLignesEtat(o.Commentaire) : std::vector<std::string>{};
  const std::string titre = TraduireCle("EcrImpEtatsParticuliersCOMMENTAIRE") + " :";
  TMiseEnPageEtat m(lignesParPage, commentaire, titre, lignes);
  // Returning here leaves the table without any line, neither heading nor comment added by the
  // calls below.
  if (!m.Possible() || cours.empty()) return;
  auto libelle = [](const char* cle) { return TraduireCle(cle) + " :"; };
  bool premier = true;
  for (Cardinal numero : cours) {
    const TChampsCoursEtat f = ChampsCoursEtat(numero, periode, o.UnCoursParPage);
    if (o.UnCoursParPage) {
      // The page is completed before each course except the first, and the last one is completed
      // after the loop, so no blank page comes in front or between.
      if (!premier) m.CompleterPage();
      m.AjouterChamp(libelle("SupConstDiplome7"), f.Diplomes);
      m.AjouterChamp(libelle("SupConstMatiere7"), {f.Matiere});
      m.AjouterChamp(libelle("SupConstEnseignant10"), f.Professeurs);
      m.AjouterChamp(libelle("EcrImpEtatsParticuliersDATE"), f.Periodes);
      m.AjouterChamp(libelle("EcrImpEtatsParticuliersHORAIRE"), {f.Place});
      m.AjouterChamp(libelle("SupConstSalle5"), f.Salles);
      if (o.AvecMemo) m.AjouterChamp(libelle("EcrImpEtatsParticuliersMemo"), f.Memo);
      if (o.AvecType) m.AjouterChamp(libelle("EcrImpEtatsParticuliersTYPE"), {f.Type});
      if (o.AvecCommentaire) m.AjouterChamp(libelle("EcrImpEtatsParticuliersCOMMENTAIRE"), commentaire);
    } else {
      // The block is as tall as its longest list: 2 teachers, 3 diplomas and 1 room take 3 rows.
      // The minimum of 1 guarantees the first row written below. The memo only adds height when
      // its column is printed.
      const std::size_t n = std::max({f.Professeurs.size(), f.Diplomes.size(), f.Salles.size(),
                                      o.AvecMemo ? f.Memo.size() : std::size_t(0), std::size_t(1)});
      // The whole block is repeated for each run of weeks, so a course with no run in the period
      // adds no row.
      for (const std::string& run : f.Periodes) {
        std::vector<std::array<std::string, NombreCellulesEtat>> bloc(n);
        for (std::size_t i = 0; i < n; ++i) {
          auto& r = bloc[i];
          if (i < f.Professeurs.size()) r[ColEtatEnseignant] = f.Professeurs[i];
          if (i < f.Diplomes.size()) r[ColEtatDiplome] = f.Diplomes[i];
          if (i < f.Salles.size()) r[ColEtatSalle] = f.Salles[i];
          // Filled even when the memo is not wanted, as far as the rows go; ColonnesImprimeesEtat
          // then leaves the column out.
          if (i < f.Memo.size()) r[ColEtatMemo] = f.Memo[i];
        }
        bloc[0][ColEtatMatiere] = f.Matiere;
        bloc[0][ColEtatPeriode] = run;
        bloc[0][ColEtatPlace] = f.Place;
        bloc[0][ColEtatType] = f.Type;
        m.AjouterBloc(bloc);
      }
    }
    premier = false;
  }
  if (o.UnCoursParPage)
    m.CompleterPage();
  else
    m.TerminerTableau();
}

// Starts from nothing, so earlier ticks, absence weeks and editors are lost. New entries are
// marked as having no course in the period, hence no teacher counts as concerned until
// ActualiserPeriode has run.
void TListeProfAbsent::Construire(const std::vector<Cardinal>& cours) {
  entrees_.clear();
  for (Cardinal c : cours)
    for (Cardinal p : ProfesseursDuCours(c, TypeDomaineHebdomadaire::Intervalle(1, 52))) {
      // Teachers are matched by record number, so two with the same name stay separate entries.
      auto e = std::find_if(entrees_.begin(), entrees_.end(), [p](const TProfAbsent& x) { return x.Professeur == p; });
      if (e == entrees_.end()) {
        TProfAbsent n;
        n.Professeur = p;
        n.Nom = NomCompletProfesseurNumero(p, false, true).substr(0, 50);
        entrees_.push_back(n);
        // The iterator is taken again because push_back may have moved the entries.
        e = entrees_.end() - 1;
      }
      if (std::find(e->Cours.begin(), e->Cours.end(), c) == e->Cours.end()) {
        // Inserting at the upper bound keeps the numbers ascending, and the search above prevents
        // a course listed twice.
        e->Cours.insert(std::upper_bound(e->Cours.begin(), e->Cours.end(), c), c);
      }
    }
  Trier();
}

void TListeProfAbsent::ActualiserPeriode(const TypeDomaineHebdomadaire& periode) {
  for (TProfAbsent& e : entrees_) {
    bool concerne = false;
    for (Cardinal c : e.Cours) {
      // Asks for the teachers over the period, not just for the course's weeks: a teacher linked
      // to the course only outside the period is not concerned by it.
      const std::vector<Cardinal> p = ProfesseursDuCours(c, periode);
      if (std::find(p.begin(), p.end(), e.Professeur) != p.end()) {
        concerne = true;
        break;
      }
    }
    // An intersection can only remove weeks: after a period of 10 to 20, a period of 15 to 30
    // leaves 15 to 20.
    e.Absences = e.Absences * periode;
    e.SansCoursDansPeriode = !concerne;
  }
  // The flags have just changed, and NombreProfesseursConcernes needs the concerned teachers in
  // front. Positions held by a caller may no longer point at the same teacher.
  Trier();
}

void TListeProfAbsent::Trier() {
  std::stable_sort(entrees_.begin(), entrees_.end(), [](const TProfAbsent& a, const TProfAbsent& b) {
    if (a.SansCoursDansPeriode != b.SansCoursDansPeriode) return !a.SansCoursDansPeriode;
    const int c = AnsiCompareText(a.Nom, b.Nom);
    // The record number settles equal names, so the order does not depend on how the list was
    // filled.
    return c != 0 ? c < 0 : a.Professeur < b.Professeur;
  });
}

Cardinal TListeProfAbsent::NombreProfesseursConcernes() const {
  // Stops at the first teacher not concerned, which gives the right count only because Trier puts
  // those last.
  Cardinal n = 0;
  while (n < entrees_.size() && !entrees_[n].SansCoursDansPeriode) ++n;
  return n;
}

// Ticks on teachers not concerned are ignored, and an empty list answers true.
bool TListeProfAbsent::AucunCoche() const {
  for (Cardinal i = 0; i < NombreProfesseursConcernes(); ++i)
    if (entrees_[i].Coche) return false;
  return true;
}

void ConstruireLignesAbsences(const TOptionsEtat& o, const TListeProfAbsent& liste,
                              const TypeDomaineHebdomadaire& periode, Cardinal lignesParPage,
                              TTableLignes<TLigneEtat>& lignes) {
  const std::vector<std::string> commentaire =
      o.AvecCommentaire ? CouperLignesEtat(o.Commentaire) : std::vector<std::string>{};
  TMiseEnPageEtat m(lignesParPage, commentaire, TraduireCle("EcrImpEtatsParticuliersCOMMENTAIRE") + " :", lignes);
  if (!m.Possible() || liste.AucunCoche()) return;
  auto libelle = [](const char* cle) { return TraduireCle(cle) + " :"; };
  const std::string suite = " " + TraduireCle("SupConstSuiteEntreParentheses");
  bool ecrit = false;
  for (Cardinal i = 0; i < liste.NombreProfesseursConcernes(); ++i) {
    const TProfAbsent& e = liste.Entree(i);
    if (!e.Coche) continue;
    const std::string nom = NomCompletProfesseurNumero(e.Professeur, true, true);
    // Lines are numbered from 1, so this is the first line the teacher is about to receive. The
    // pass over the names below starts there and leaves earlier teachers alone.
    const Cardinal premiere = lignes.Nombre() + 1;
    for (Cardinal c : e.Cours) {
      const TypeCours cours = CopieCours(c);
      // All three sets must share a week: a course on weeks 1 to 5 is left out for a teacher
      // absent on 8 to 9, even if the period covers both.
      if ((cours.Semaines * periode * e.Absences).EstVide()) continue;
      const TChampsCoursEtat f = ChampsCoursEtat(c, periode, o.UnCoursParPage, e.Absences);
      if (o.UnCoursParPage) {
        m.AjouterChamp(libelle("SupConstEnseignant10"), {nom});
        m.AjouterChamp(libelle("EcrImpEtatsParticuliersSERAABSENT"), f.Periodes);
        m.AjouterChamp(libelle("EcrImpEtatsParticuliersHORAIRE"), {f.Place});
        m.AjouterChamp(libelle("SupConstDiplome7"), f.Diplomes);
        m.AjouterChamp(libelle("SupConstMatiere7"), {f.Matiere});
        m.AjouterChamp(libelle("SupConstSalle5"), f.Salles);
        if (o.AvecMemo) m.AjouterChamp(libelle("EcrImpEtatsParticuliersMemo"), f.Memo);
        if (o.AvecType) m.AjouterChamp(libelle("EcrImpEtatsParticuliersTYPE"), {f.Type});
        if (o.AvecCommentaire) m.AjouterChamp(libelle("EcrImpEtatsParticuliersCOMMENTAIRE"), commentaire);
        m.CompleterPage();
        ecrit = true;
        continue;
      }
      // Teachers are not counted as they are in ConstruireLignesEtat, since only the absent
      // teacher's name is printed.
      const std::size_t n = std::max({f.Diplomes.size(), f.Salles.size(),
                                      o.AvecMemo ? f.Memo.size() : std::size_t(0), std::size_t(1)});
      for (const std::string& run : f.Periodes) {
        std::vector<std::array<std::string, NombreCellulesEtat>> bloc(n);
        for (std::size_t k = 0; k < n; ++k) {
          auto& r = bloc[k];
          // The name on every row for now: kept below on the teacher's
          // first row and on the first row of each further page.
          r[ColEtatEnseignant] = nom;
          if (k < f.Diplomes.size()) r[ColEtatDiplome] = f.Diplomes[k];
          if (k < f.Salles.size()) r[ColEtatSalle] = f.Salles[k];
          if (k < f.Memo.size()) r[ColEtatMemo] = f.Memo[k];
        }
        bloc[0][ColEtatMatiere] = f.Matiere;
        bloc[0][ColEtatPeriode] = run;
        bloc[0][ColEtatPlace] = f.Place;
        bloc[0][ColEtatType] = f.Type;
        m.AjouterBloc(bloc, false);
        ecrit = true;
      }
      m.AjouterLigneSeparation();
    }
    if (o.UnCoursParPage) continue;
    const Cardinal r = lignesParPage;
    Cardinal pagePrecedente = 0;
    bool premier = true;
    for (Cardinal l = premiere; l <= lignes.Nombre(); ++l) {
      TLigneEtat& x = lignes.Modifier(l);
      if (x.Genre != LigneEtatTexte || x.Cellules[ColEtatEnseignant].empty()) continue;
      const Cardinal page = (l - 1) / r;
      if (premier) {
        premier = false;
      } else if (page != pagePrecedente) {
        x.Cellules[ColEtatEnseignant] = (nom + suite).substr(0, 70);
      } else {
        x.Cellules[ColEtatEnseignant].clear();
      }
      pagePrecedente = page;
    }
  }
  // Ticked teachers may have no course within their absence weeks; the table is then not closed,
  // as nothing was written to it.
  if (ecrit && !o.UnCoursParPage) m.TerminerTableau();
}

// Compares lengths in characters, so the result is not necessarily the widest text in a
// proportional font.
std::string TexteLePlusLong(const std::vector<std::string>& textes) {
  std::string plusLong;
  bool trouve = false;
  for (const std::string& t : textes)
    if (!trouve || t.size() >= plusLong.size()) {
      plusLong = t;
      trouve = true;
    }
  return plusLong;
}

std::string TextePlaceCoursEtat(Cardinal place, Cardinal duree) {
  // The literal is split because a hexadecimal escape takes in all hex digits after it, so the 3
  // would otherwise join the escape.
  if (place >= PlaceIndefinie()) return TraduireCle("SupConstNon_plac\xE9" "3");
  // At least 1, to avoid dividing by zero. With 24 places per day, place 50 is slot 2 of day 2,
  // and a duration of 4 ends on slot 5.
  const Integer parJour = std::max<Integer>(1, NombrePlacesParJour());
  const Integer p = Integer(place), jour = p / parJour, creneau = p % parJour;
  // The regional day names start on Sunday.
  const std::string nom = FormatSettings.LongDayNames[std::size_t((jour + 1) % 7)];
  return nom + "  " + ServicesAffichage.LibelleDebutPlace(creneau) + "-" +
         ServicesAffichage.LibelleFinPlace(creneau + Integer(std::max<Cardinal>(duree, 1)) - 1);
}
