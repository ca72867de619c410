// The candidates of the selection kinds read from the open base, and the
// course data the preparation adapts the settings to (viewmodel/courses/SupSelection.h).
#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupEquipePedagogique.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/courses/SupSelection.h"

namespace {

// The resources of a course card heading (their record numbers).
std::vector<Cardinal> RessourcesRubrique(const DonneesFicheCours& fiche, Byte rubrique) {
  std::vector<Cardinal> r;
  // Null entries and entries whose resource is 0 are skipped. Repeats are kept, so a resource
  // entered twice under one heading counts as two for the callers that test the size.
  for (const auto& e : fiche.Entrees)
    if (e && e->Rubrique == rubrique && e->Ressource != 0) r.push_back(e->Ressource);
  return r;
}

// The one class, TD part or option part of the course data, when it holds
// exactly one of them and nothing else of the three kinds; else 0.
Cardinal ClasseOuPartieUnique(const DonneesFicheCours& fiche) {
  // The three headings are pooled before counting: class 12 alone gives 12, while class 12 with TD
  // part 40 makes two entries and gives 0. Callers can thus treat 0 both as "none" and as
  // "several".
  std::vector<Cardinal> toutes;
  for (Byte r : {RF_Classes, RF_PartiesTD, RF_PartiesOption}) {
    const std::vector<Cardinal> x = RessourcesRubrique(fiche, r);
    toutes.insert(toutes.end(), x.begin(), x.end());
  }
  return toutes.size() == 1 ? toutes.front() : 0;
}

// A rank in one fixed index, so the values of two resources can be compared with each other and
// used as parts of a sort key.
Integer PositionRessource(Cardinal numero) {
  return Integer(XiPositionDeFiche(Ressources(), numero, IndexRessources::GenrePartitionNom));
}

// The candidate of a resource (made current here).
TCandidatSelection Candidat(Cardinal numero) {
  TCandidatSelection c;
  c.Ressource = numero;
  // The read must come first: EstRessourceSansNom, EffectifRessource and RangPartieDansPartition
  // take no number and answer for the current record. Callers must expect the current resource to
  // have moved.
  XiLire(Ressources(), numero);
  // A copy, not a reference, so the genre, occupation, owner and partition used below stay those
  // of this resource even if a later call moves the current record.
  const TFicheRessource f = *Ressources();
  c.SansNom = EstRessourceSansNom();
  c.Cle.Genre = f.Genre;
  c.Cle.Position = PositionRessource(numero);
  c.Cle.Effectif = EffectifRessource();
  c.Cle.Occupation = f.Occupation;
  c.Modifiable = !RessourceInaccessibleNumero(numero);
  c.Proprietaire = LireChaineCourte(f.Proprietaire, 3);
  if (f.Genre == GenreSalle) {
    c.Cle.Occurrences = f.Occurrences();
    c.Site = SiteDeSalleNumero(numero);
    // Rank 0 stands for a base without a sites instance.
    c.Cle.RangSite = SitesInstance() ? SitesInstance()->RangDuSite(Cardinal(c.Site)) : 0;
    const Cardinal groupe = GroupeDeSalle(numero);
    // A room outside any group keeps the default group position of its key.
    if (groupe != 0) c.Cle.PositionGroupe = PositionRessource(groupe);
  }
  if (f.Genre == GenrePartieTD || f.Genre == GenrePartieOption) {
    c.Classe = ClasseDeRessource(numero);
    c.Partition = PartitionDeNumero(f.Partition);
    // A part without a class or partition gets position 0 for it, rather than a lookup of record
    // 0.
    c.Cle.PositionClasse = c.Classe ? PositionRessource(c.Classe) : 0;
    c.Cle.PositionPartition =
        c.Partition ? Integer(XiPositionDeFiche(TablePartitions(), c.Partition, IndexPartitions::ClasseNom)) : 0;
    // The class and partition lookups above may have left another record current, and the rank of
    // the part is taken from the current one, so the part is read again first.
    XiLire(Ressources(), numero);
    c.Cle.RangPartie = RangPartieDansPartition();
    // Each class position opens a block of BlocCleSelection key values: position 3 starts at 3
    // times that constant. The widening to Int64 comes before the product so that it is not
    // computed in the narrower type.
    c.CleClasse = Int64(c.Cle.PositionClasse) * BlocCleSelection;
    c.CleLignePartition = ClePartition(c.Cle.PositionClasse, c.Cle.PositionPartition);
  }
  c.VisiblePreference = EstRessourceAffichee(numero);
  c.Extraite = RessourceExtraite(numero);
  return c;
}

// The numbers are gathered before anything is done with them, because the callers then read other
// records, which would disturb a walk still in progress. A closed resource table gives an empty
// list.
std::vector<Cardinal> RessourcesDeGenre(Byte genre) {
  std::vector<Cardinal> r;
  if (!Ressources()) return r;
  PourChaqueRessourceDeGenre(TGenreRessource(genre), [&] {
    r.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  return r;
}

// The free-time answer of a resource over the course card's courses.
TLibreRessource LibreSurFiche(Cardinal ressource, const DonneesFicheCours* fiche, Byte usage,
                              const TypeDomaineHebdomadaire& semaines) {
  TLibreRessource l;
  l.Contexte = usage;
  l.AvecDonneesCours = fiche != nullptr && !fiche->Cours.empty();
  // Without a card, or with a card that has no course, only the context and this flag are set; the
  // counts keep their defaults.
  if (!l.AvecDonneesCours) return l;
  l.NombreCoursFiche = Integer(fiche->Cours.size());
  // The classification works on the current resource, so this one is made current for the call and
  // the caller's position is put back afterwards.
  XiEmpilerPosition(Ressources());
  XiLire(Ressources(), ressource);
  const TClassementCours c = ClasserCoursPourRessource(fiche->Cours, 0, semaines, false, true, false);
  XiDepilerPosition(Ressources());
  l.Concernes = Integer(c.Gardes.size());
  l.Libres = Integer(c.Libres.size());
  // Courses missing a full answer count as partly free only when some free week was found; with no
  // free week at all the count is 0.
  l.PartiellementLibres = c.SemainesLibres.EstVide() ? 0 : Integer(c.Manquantes.size());
  l.LibresEgalConcernes = c.Libres.size() == c.Gardes.size();
  // One free course is enough for the line, and so is having no course concerned. With 3 courses
  // concerned and 2 free, the line counts as free although LibresEgalConcernes is false.
  l.LibrePourLigne = l.Libres > 0 || l.Concernes == 0;
  return l;
}

}  // namespace

DonneesFicheCours* FicheCoursSelectionParDefaut() { return FicheCoursCourante(); }

TypeDomaineHebdomadaire SemainesDeLAnnee() {
  TypeDomaineHebdomadaire d;
  // Both ends are included, so the domain holds weeks 1 to 52.
  for (Integer s = 1; s <= 52; ++s) d.Inclure(s);
  return d;
}

namespace {

bool SitesEnUsage() { return SitesInstance() && SitesInstance()->SitesUtilises(); }



// The subjects a class or part has contributions for (sorted, once each).
std::vector<Cardinal> MatieresDesApports(Cardinal classe) {
  // Class 0 is accepted and gives an empty list, which is what a card without a single class or
  // part leads to.
  std::vector<Cardinal> matieres;
  if (classe == 0 || !ApportsMatiere()) return matieres;
  PourChaqueApportMatiereDeRessource(classe, [&] {
    matieres.push_back(ApportsMatiere()->Matiere);
    return false;
  });
  // The sort serves twice: std::unique removes only neighbouring repeats, and the subject filter
  // looks numbers up with a binary search.
  std::sort(matieres.begin(), matieres.end());
  matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
  return matieres;
}

bool ClasseAvecApports(Cardinal classe) {
  if (!ApportsMatiere()) return false;
  bool avec = false;
  PourChaqueApportMatiereDeRessource(classe, [&] {
    avec = true;
    // Returning true ends the walk at the first contribution, since one is enough for the answer;
    // the walks that gather everything return false.
    return true;
  });
  return avec;
}

}  // namespace

Integer SiteCommunDesCours(const DonneesFicheCours& fiche) {
  // A card without courses has no common site. This is distinct from a result of 0, which can come
  // out when each course gives site 0.
  if (fiche.Cours.empty()) return SiteIndefiniSelection;
  // The site is read from the services' current course, so the loop has to move it. The former
  // course is remembered here and put back at the end, unless there was none.
  const Cardinal avant = ServicesSites.CoursCourant();
  Cardinal commun = 0;
  bool premier = true, meme = true;
  for (Cardinal c : fiche.Cours) {
    // A course that cannot be reached makes the answer undefined, rather than being passed over
    // and letting the others decide.
    if (!ServicesSites.AllerCours(c)) {
      meme = false;
      break;
    }
    const Cardinal site = ServicesSites.SiteDuCours();
    // The first course sets the reference and the others are compared with it: sites 3, 3 give 3,
    // while 3, 5 stop the loop and give SiteIndefiniSelection.
    if (premier) commun = site;
    else if (site != commun) meme = false;
    premier = false;
    if (!meme) break;
  }
  if (avant != 0) ServicesSites.AllerCours(avant);
  return meme ? Integer(commun) : SiteIndefiniSelection;
}

// Turns the family rank kept in the settings into a record number. 0 means no sorting by family,
// and the filling code tests that value to choose its keys and headings.
Cardinal FamilleDeTri(Integer genre, const TypeReglagesSelection& reglages) {
  if (reglages.FamilleTri == 0 || !Familles()) return 0;
  const Byte type = TypeFamilleSelection(genre);
  // Finding the family moves the current family record, hence the save here and the restore before
  // returning, whether or not the rank was found.
  SauverPointeurFamille();
  Cardinal famille = 0;
  if (ExisteFamilleDeRang(reglages.FamilleTri, type) && AllerFamilleDeRang(reglages.FamilleTri, type))
    famille = XiNumeroCourant(Familles());
  RestaurerPointeurFamille();
  return famille;
}

namespace {

// The sub-families of a family in rank order, for its headings.
std::vector<TSousFamilleSelection> SousFamillesDeTri(Cardinal famille) {
  std::vector<TSousFamilleSelection> r;
  if (famille == 0 || !SousFamilles()) return r;
  SauverPointeurSousFamille();
  // Ranks run from 1 to this count. A rank that cannot be reached is left out, and the others keep
  // their own rank in the heading.
  const Integer n = NombreSousFamillesDeFamille(famille);
  for (Integer rang = 1; rang <= n; ++rang)
    if (AllerSousFamilleDeRang(rang, famille)) r.push_back({rang, XiNumeroCourant(SousFamilles())});
  RestaurerPointeurSousFamille();
  return r;
}

// No family, or no family relations open, gives 0, so callers need not test for a family before
// asking.
Cardinal SousFamilleDe(Cardinal famille, Cardinal element) {
  return famille != 0 && RelationsFamille() ? SousFamilleDElement(famille, element) : 0;
}

// Rank 0 is kept for elements without a sub-family.
Integer RangDe(Cardinal sousFamille) { return sousFamille != 0 ? RangSousFamille(sousFamille) : 0; }

// The classes with their partitions and parts, keyed under the family
// chosen (0 none), as kinds 8 and 9 and the planning's classes offer them.
std::vector<TClasseGroupe> ClassesAvecParties(Cardinal famille) {
  std::vector<TClasseGroupe> classes;
  for (Cardinal c : RessourcesDeGenre(GenreClasse)) {
    TCandidatSelection cc = Candidat(c);
    // Nameless classes are dropped here together with their parts.
    if (cc.SansNom) continue;
    TClasseGroupe g;
    g.Classe = c;
    g.SousFamille = SousFamilleDe(famille, c);
    cc.Cle.RangSousFamille = RangDe(g.SousFamille);
    cc.Cle.PositionRelation = cc.Cle.Position;
    // Sub-family rank and position must be in the key fields before this call, as the key is built
    // from them; the last argument tells whether the family takes part.
    g.Cle = CleTriRessource(cc.Cle, CS_Nom, famille != 0);
    g.VisiblePreference = cc.VisiblePreference;
    g.Extraite = cc.Extraite;
    // The parts are listed first and examined afterwards, because Candidat changes the current
    // resource that this walk relies on.
    std::vector<Cardinal> parties;
    PourChaquePartieTD(c, [&] {
      parties.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    for (Cardinal p : parties) {
      const TCandidatSelection cp = Candidat(p);
      // Parts are grouped by partition number, in the order partitions are first met. Parts of
      // partitions 5, 8, 5 give two groups, the first holding two parts.
      auto it = std::find_if(g.Partitions.begin(), g.Partitions.end(),
                             [&](const TPartitionGroupe& x) { return x.Partition == cp.Partition; });
      if (it == g.Partitions.end()) {
        g.Partitions.push_back({cp.Partition, false, cp.CleLignePartition, {}});
        // push_back may move the vector's storage and invalidate the iterator, so it is taken
        // again on the group just added.
        it = g.Partitions.end() - 1;
      }
      it->Parties.push_back({p, cp.VisiblePreference, CleTriRessource(cp.Cle, CS_Nom, false)});
    }
    classes.push_back(std::move(g));
  }
  return classes;
}

// The subjects' kind: the empty choice when asked, then the subjects shown
// that the settings, the subjects list's selection and the one class's
// curriculum let through, keyed by name or code, or under the family chosen.
bool RemplirMatieres(TTableSelection& table, const TDemandeSelection& d, const TypeReglagesSelection& reglages,
                     TContexteRemplissage& contexte, Cardinal famille) {
  if (!TableMatieres()) return false;
  const Cardinal sansNom = NumeroMatiereSansNom();
  const Integer index = reglages.CritereTri == CS_CodeOuCapacite ? IndexMatieres::CodeNom : IndexMatieres::NomCode;
  const TypeTableIndices& choisies = InfosListes[1].Selection;
  // The list's selection filters the subjects only while list 1 is the current one, and not for
  // uses 1 and 3.
  const bool filtreListe = contexte.UsageListesFiche != 1 && contexte.UsageListesFiche != 3 && TypeListeCourante == 1;
  // The curriculum box: only the subjects the one class or part of the
  // course data has contributions for.
  const DonneesFicheCours* ficheCursus = ServicesSelection.FicheEnUsage();
  // When the box is on but the card has no single class or part, the curriculum list is empty and
  // the filter then lets no subject through.
  const bool filtreCursus = reglages.AvecCursus && reglages.CursusUniquement && ficheCursus != nullptr;
  const std::vector<Cardinal> matieresCursus =
      filtreCursus ? MatieresDesApports(ClasseOuPartieUnique(*ficheCursus)) : std::vector<Cardinal>{};
  // The walk leaves out the first subject, the empty choice.
  std::vector<Cardinal> matieres;
  if (d.AvecAucun && sansNom != 0) matieres.push_back(sansNom);
  ParcourirMatieres([&] {
    matieres.push_back(MatiereCourante());
    return false;
  });
  for (Cardinal m : matieres) {
    // Guards the empty choice a second time, in case the walk yields it although it was not asked
    // for.
    if (m == sansNom && !d.AvecAucun) continue;
    if (!LireMatiere(m) || !MatiereCouranteAffichee()) continue;
    if (reglages.ExtraitsUniquement && !TableMatieres()->Extraite) continue;
    // A subject stays if at least one selected subject differs from it and is not yet related to
    // it. With 4 and 7 selected, a subject related to 4 alone stays thanks to 7; one related to
    // both goes. An empty selection lets none through.
    if (filtreListe) {
      bool libre = false;
      for (Cardinal i = 0; i < choisies.NombreElements && !libre; ++i)
        libre = choisies.Elements[i] != m && !ExisteRelationMatieres(choisies.Elements[i], m);
      if (!libre) continue;
    }
    if (filtreCursus && !std::binary_search(matieresCursus.begin(), matieresCursus.end(), m)) continue;
    // Read again because the relation tests may have moved the current subject, and the code or
    // name below comes from the current one.
    LireMatiere(m);
    const std::string texte =
        reglages.CritereTri == CS_CodeOuCapacite ? CodeMatiereCourante() : LibelleMatiereCourante();
    // Without a family, the initial of the displayed text gives the block under which the subject
    // is placed; under a family the sub-family rank takes that role.
    const Integer bloc = RangInitiale(texte);
    const Cardinal sousFamille = SousFamilleDe(famille, m);
    TypeLigneSelection l;
    l.Element = m;
    l.Selectionnable = l.Selectionnable2 = true;
    // Under a family the subjects are ordered by name even when the criterion is the code; the
    // chosen index counts only without a family.
    l.Cle = famille != 0
                ? CleTriMatiere(Integer(XiPositionDeFiche(TableMatieres(), m, IndexMatieres::NomCode)), RangDe(sousFamille))
                : CleTriMatiere(Integer(XiPositionDeFiche(TableMatieres(), m, index)), bloc);
    l.Visible =
        VisibiliteLigneSelection(contexte.RubriquesOuvertes, famille != 0, GS_Matieres, 0, sousFamille, bloc);
    // Trouve records that a line was really accepted by the table, and becomes the result of the
    // filling.
    if (table.Ajouter(l)) contexte.Trouve = true;
  }
  // Subjects get headings with or without a family. Resources differ: their headings are created
  // only when a family is chosen.
  CreerRubriquesSelection(table, famille == 0, SousFamillesDeTri(famille));
  return contexte.Trouve;
}

// The typologies in name order: those of a category for kind 10, and for
// kind 11 with its box those of the one class's contributions.
bool RemplirTypologies(TTableSelection& table, const TDemandeSelection& d, const TypeReglagesSelection& reglages) {
  // No typology table is not a failure here: the selection stays empty and the answer is true.
  if (!TableTypologies()) return true;
  // Kind 11 with its box: the typologies of the one class's subject
  // contributions (with its teacher when the card has one teacher).
  std::vector<Cardinal> adequates;
  const DonneesFicheCours* fiche = ServicesSelection.FicheEnUsage();
  const Cardinal classe = fiche ? ClasseOuPartieUnique(*fiche) : 0;
  // The filter needs a single class or part. Otherwise the box has no effect and the typologies
  // are listed unfiltered, unlike the curriculum box of the subjects, which then empties its list.
  const bool filtre = d.Genre == GS_TypologiesDuCours && reglages.AvecTypesAdequats &&
                      reglages.TypesAdequatsUniquement && classe != 0 && ApportsMatiere();
  if (filtre)
    PourChaqueApportMatiereDeRessource(classe, [&] {
      // Contributions without a typology carry 0 and are left out. Repeats may remain, which the
      // plain search below tolerates.
      if (ApportsMatiere()->Typologie != 0) adequates.push_back(ApportsMatiere()->Typologie);
      return false;
    });
  std::vector<Cardinal> typologies;
  XiPourChaqueMethode(
      TableTypologies(), IndexTypologies::Nom, nullptr,
      [&](void*) {
        typologies.push_back(XiNumeroCourant(TableTypologies()));
        return false;
      },
      nullptr, nullptr, true);
  for (Cardinal t : typologies) {
    XiLire(TableTypologies(), t);
    // Category 0 excludes a typology for GS_Typologies alone; GS_TypologiesDuCours keeps it.
    if (d.Genre == GS_Typologies && TableTypologies()->Categorie == 0) continue;
    if (filtre && std::find(adequates.begin(), adequates.end(), t) == adequates.end()) continue;
    TypeLigneSelection l;
    l.Element = t;
    l.Selectionnable = l.Selectionnable2 = l.Visible = true;
    // The position in the name index is the whole key, so the lines sort by name without blocks or
    // headings.
    l.Cle = Integer(XiPositionDeFiche(TableTypologies(), t, IndexTypologies::Nom));
    table.Ajouter(l);
  }
  return true;
}

}  // namespace

TContextePreparation ContextePreparationSelection(bool contexteCours, bool avecRestrictions) {
  TContextePreparation c;
  c.ContexteCours = contexteCours;
  c.AvecRestrictions = avecRestrictions;
  c.UsageListesFiche = ServicesSelection.UsageListesFiche();
  c.SitesUtilises = SitesEnUsage();
  c.SiteCreation = ServicesSelection.SiteChoisi();
  const DonneesFicheCours* fiche = ServicesSelection.FicheEnUsage();
  // Without a card, only the fields that do not depend on courses are filled; the rest keep their
  // defaults.
  if (!fiche) return c;
  c.NombreCours = Integer(fiche->Cours.size());
  // One course counted as unplaced, failed or unplaceable is enough to make this false.
  c.CoursPlace = fiche->Etats[CE_NonPlace] == 0 && fiche->Etats[CE_EnEchec] == 0 && fiche->Etats[CE_NonPlacable] == 0;
  const Cardinal classe = ClasseOuPartieUnique(*fiche);
  c.UneSeuleClasseOuPartie = classe != 0;
  c.UnSeulProfesseur = RessourcesRubrique(*fiche, RF_Professeurs).size() == 1;
  // The common site is worked out only when sites are in use, since it means visiting the courses
  // one after another.
  if (c.SitesUtilises) c.SiteCommunCours = SiteCommunDesCours(*fiche);
  c.ClasseAvecApports = classe != 0 && ClasseAvecApports(classe);
  return c;
}

bool RemplirSelection(const TDemandeSelection& d, const TypeReglagesSelection& reglages) {
  TTableSelection& table = TableSelection();
  // The table is shared, so the former lines go first, before any early return: a filling that
  // fails leaves an empty table and not the previous kind's lines.
  table.Vider();
  TContexteRemplissage contexte;
  contexte.Genre = d.Genre;
  contexte.AvecAucun = d.AvecAucun;
  contexte.RubriquesOuvertes = d.RubriquesOuvertes;
  contexte.UsageListesFiche = ServicesSelection.UsageListesFiche();
  // This kind gets no lines here; the caller receives an emptied table and true.
  if (d.Genre == GS_Liste) return true;

  const Cardinal famille = FamilleDeTri(d.Genre, reglages);
  // Must be set before the filling functions run, as they receive this context.
  contexte.AvecFamille = famille != 0;

  if (d.Genre == GS_Matieres) return RemplirMatieres(table, d, reglages, contexte, famille);

  if (d.Genre == GS_Typologies || d.Genre == GS_TypologiesDuCours) return RemplirTypologies(table, d, reglages);

  const Byte genre = GenreRessourceDeSelection(d.Genre);
  // Kinds that do not map to a resource genre up to GenreSalle are refused, as is a base without
  // resources.
  if (!Ressources() || genre > GenreSalle) return false;
  DonneesFicheCours* fiche = ServicesSelection.FicheEnUsage();

  if (d.Genre == GS_ClassesDuGroupe || d.Genre == GS_PartiesTDEleves) {
    const std::vector<TClasseGroupe> classes = ClassesAvecParties(famille);
    std::vector<Cardinal> classesPrises, partiesPrises;
    if (d.Genre == GS_ClassesDuGroupe) {
      // The group is the current element of the list shown.
      const Cardinal groupe = InfosListes[TypeListeCourante % NombreTypesListe].ElementCourant;
      std::vector<Cardinal> membres;
      if (groupe != 0)
        PourChaqueMembreDuGroupe(groupe, [&] {
          membres.push_back(XiNumeroCourant(Ressources()));
          return false;
        });
      // A class that is a member takes all its parts with it, so class 10 with parts 21 and 22
      // puts 10 in the classes and 10, 21, 22 in the parts. Another member adds just itself to the
      // parts.
      for (Cardinal m : membres) {
        const Byte g = GenreDeRessource(m);
        if (g == GenreClasse) {
          classesPrises.push_back(m);
          partiesPrises.push_back(m);
          TypeTableIndices parties;
          // The index table is initialised and released by hand around its use, once for each
          // class; an exit added between the two calls must release it too.
          TableIndInitialiser(parties);
          EnsemblePartiesDeClasse(m, parties);
          for (Cardinal i = 0; i < parties.NombreElements; ++i) partiesPrises.push_back(parties.Elements[i]);
          TableIndLiberer(parties);
        } else {
          partiesPrises.push_back(m);
        }
      }
    } else {
      // For the students' parts the list of taken classes stays empty.
      partiesPrises = ServicesSelection.PartiesDesElevesSelectionnes();
    }
    std::sort(classesPrises.begin(), classesPrises.end());
    std::sort(partiesPrises.begin(), partiesPrises.end());
    RemplirClassesEtParties(table, reglages, contexte, classes, classesPrises, partiesPrises,
                            d.Genre == GS_ClassesDuGroupe);
    if (famille != 0) CreerRubriquesSelection(table, false, SousFamillesDeTri(famille));
    return contexte.Trouve;
  }

  // Tested before the general case, since outside a course GS_Classes would otherwise be filled as
  // a simple list of resources. Here the classes come with their partitions and parts.
  if (!d.ContexteCours && d.Genre == GS_Classes && ServicesSelection.PlanningOuvert()) {
    // The day planning's own add command: what it shows already is taken.
    std::vector<Cardinal> classesPrises, partiesPrises;
    for (Cardinal r : ServicesSelection.RessourcesDuPlanning()) {
      const Byte g = GenreDeRessource(r);
      // Resources of the planning that are neither classes nor parts are ignored.
      if (g == GenreClasse) classesPrises.push_back(r);
      else if (g == GenrePartieTD || g == GenrePartieOption) partiesPrises.push_back(r);
    }
    std::sort(classesPrises.begin(), classesPrises.end());
    std::sort(partiesPrises.begin(), partiesPrises.end());
    RemplirClassesPourPlanning(table, reglages, contexte, ClassesAvecParties(famille), classesPrises, partiesPrises);
    if (famille != 0) CreerRubriquesSelection(table, false, SousFamillesDeTri(famille));
    return contexte.Trouve;
  }

  std::vector<TCandidatSelection> candidats;
  for (Cardinal r : RessourcesDeGenre(genre)) {
    TCandidatSelection c = Candidat(r);
    c.SousFamille = SousFamilleDe(famille, r);
    c.Cle.RangSousFamille = RangDe(c.SousFamille);
    // The relation position starts as the resource's own position, so sorting on it gives the same
    // order until something sets it otherwise.
    c.Cle.PositionRelation = c.Cle.Position;
    candidats.push_back(c);
  }
  // Shared by the two endings below. It runs after the lines are in the table, and does nothing
  // without a family.
  const auto rubriques = [&] {
    if (famille != 0) CreerRubriquesSelection(table, false, SousFamillesDeTri(famille));
  };
  // Outside a course no free time, team or site test is computed, which spares one classification
  // of the courses per resource.
  if (!d.ContexteCours) {
    RemplirRessourcesSimples(table, reglages, contexte, candidats);
    rubriques();
    return contexte.Trouve;
  }

  // A course context: free time over the weeks the treatment may change,
  // the course headcount per week, the teaching team of the one class.
  const TypeDomaineHebdomadaire semaines =
      ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : TypeDomaineHebdomadaire{};
  contexte.EffectifsParSemaine = ServicesSelection.EffectifsParSemaineFiche();
  const Cardinal classe = fiche ? ClasseOuPartieUnique(*fiche) : 0;
  contexte.UneSeuleClasseOuPartie = classe != 0;
  std::vector<Cardinal> equipe;
  // The team is looked up for teachers alone, with a single class or part and the setting on. In
  // the other cases it stays empty and DansEquipe comes out false for every candidate.
  if (genre == GenreProfesseur && classe != 0 && reglages.AvecIntervenants)
    equipe = EquipePedagogiqueDeClasse(classe);
  // The order is required by the binary search in the loop below.
  std::sort(equipe.begin(), equipe.end());
  const std::vector<Cardinal> matieres = fiche ? RessourcesRubrique(*fiche, RF_Matiere) : std::vector<Cardinal>{};
  for (TCandidatSelection& c : candidats) {
    c.Libre = LibreSurFiche(c.Ressource, fiche, contexte.UsageListesFiche, semaines);
    c.Libre.Extraite = c.Extraite;
    c.Libre.Visible = c.VisiblePreference;
    // SiteIndefiniSelection in the settings means no site restriction. Otherwise a room is marked
    // incompatible as soon as its site differs, and kept among the candidates.
    if (genre == GenreSalle && reglages.Site != SiteIndefiniSelection)
      c.SiteIncompatible = c.Site != reglages.Site;
    c.DansEquipe = std::binary_search(equipe.begin(), equipe.end(), c.Ressource);
    // Only the first subject of the card is compared; with no subject the flag is false and no
    // relation is looked up.
    c.CoursDansMatiere = !matieres.empty() && ExisteRelationProfesseurMatiere(matieres.front(), c.Ressource);
  }
  RemplirRessourcesPourCours(table, reglages, contexte, candidats);
  rubriques();
  return contexte.Trouve;
}

// The caller's current record is kept by pushing and popping the position around the read. A
// missing table or a record that cannot be read gives an empty name.
std::string NomRechercheSelection(Integer genre, Integer critere, const TypeLigneSelection& ligne) {
  std::string nom;
  if (genre == GS_Matieres) {
    if (!TableMatieres()) return nom;
    XiEmpilerPosition(TableMatieres());
    if (LireMatiere(ligne.Element))
      nom = critere == CS_CodeOuCapacite ? CodeMatiereCourante() : LibelleMatiereCourante();
    XiDepilerPosition(TableMatieres());
    return nom;
  }
  if (!Ressources()) return nom;
  XiEmpilerPosition(Ressources());
  if (XiLire(Ressources(), ligne.Element)) nom = NomRessourceCourante();
  XiDepilerPosition(Ressources());
  return nom;
}

std::vector<Cardinal> EquipePedagogiqueDeClasse(Cardinal classe) {
  std::vector<Cardinal> equipe;
  XiEmpilerPosition(RelationsRessources());
  // The class's own team hangs on the relation of the class with itself, so the same number is
  // passed on both sides. Without that relation the team is empty.
  const bool relation = AllerRelationRessources(classe, classe);
  const Cardinal numero = relation ? XiNumeroCourant(RelationsRessources()) : 0;
  // The position is restored before the test, so that both ways out leave the relations where they
  // were; the number has already been taken.
  XiDepilerPosition(RelationsRessources());
  if (!relation) return equipe;
  // The display table may already exist for another user. It is created only when absent, and
  // released at the end only if it was created here.
  const bool creee = UniteAffichageIntervenants.Fiche() == nullptr;
  if (creee) CreerTableAffichageIntervenants();
  RemplirAffichageIntervenants({numero}, true, SemainesDeLAnnee(), false);
  XiPourChaqueMethode(
      UniteAffichageIntervenants.Fiche(), IndexAffichageIntervenants::ParProfesseur, nullptr,
      [&](void*) {
        // One number is added per row walked and repeats are not removed, so the size of the
        // result is not a count of distinct teachers.
        equipe.push_back(UniteAffichageIntervenants.Fiche()->CNumeroProfesseur);
        return false;
      },
      nullptr, nullptr, true);
  std::sort(equipe.begin(), equipe.end());
  if (creee) LibererTableAffichageIntervenants();
  return equipe;
}

bool OccupationAnnuelleSelection() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters the annual reading is the default, here and for the volumes below.
  return !p || p->Valeurs().OccupationAnnuelle;
}

bool VolumesAnnuelsSelection() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Any mode other than 0 counts as annual.
  return !p || p->Valeurs().ModeCalculVolumeHoraire != 0;
}

bool ChoisirModeCalculSelection(Integer genre, Integer tag) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  if (!p) return false;
  // Tag 0 chooses annual and any other tag the opposite. For classes, tag 0 therefore stores mode
  // 1, which VolumesAnnuelsSelection reads as annual, and tag 1 stores mode 0.
  const Byte annuel = tag == 0 ? 1 : 0;
  if (genre == GS_Professeurs) {
    p->ModifierOccupationAnnuelle(annuel != 0);
    return true;
  }
  if (genre == GS_Classes || genre == GS_PartiesTD || genre == GS_PartiesOption) {
    p->ModifierModeCalculVolumeHoraire(annuel);
    return true;
  }
  // The other kinds have no calculation mode: nothing is changed, and false tells the caller so.
  return false;
}

