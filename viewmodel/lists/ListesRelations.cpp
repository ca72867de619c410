/*
 * Keeps the lists' selections in step with the current resource and carries out the select-all and
 * delete commands on the current list. ChoisirGenreRelationsCourant sets GenreListeCourante, then
 * ConstruireRelationsCourantes looks up the resource's relation and records it in InfosListes;
 * ActualiserListeExtraction later turns that record back into selected rows. The relations table
 * has a single current record used both as search key and as result, so the functions that move it
 * hold a position guard. Screen work goes through ServicesListesGrille and ServicesHotesAffichage.
 */
#include "viewmodel/lists/ListesRelations.h"

#include "containers/EnsembleNumeros.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/grid/DonneesGrilleZoom.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

// Both values are refreshed only when a room becomes the current resource; after another kind they
// still describe the last room.
Integer OccurrencesSalleCourante = 0;
bool SalleCourantePartagee = false;

TServicesListesGrille ServicesListesGrille;

namespace {

bool DeuxDrapeaux(const TFicheRelationRessource& r) { return r.Extraction != 0 && r.Listee != 0; }

// The relation (kind 2, resource 2) <- (kind 1, resource 1) by key 2, the
// first one not below the key; nullptr when it is not that resource's.
TFicheRelationRessource* ChercherRelation(Byte genre, Cardinal ressource, Byte genreListe) {
  TFicheRelationRessource* r = RelationsRessources();
  InitialiserRelationRessource();
  r->Genre2 = genre;
  r->Ressource2 = ressource;
  r->Genre1 = genreListe;
  // The record buffer serves as the search key, and 0 here starts below the resource's first
  // relation. Whatever relation the buffer held is lost, hence the guards in the callers.
  r->Ressource1 = 0;
  XiChercher(r, IndexRelationsRessources::Ressource2Ressource1);
  // The search can stop on the next key, which may belong to another resource or kind.
  if (XiNumeroCourant(r) == 0 || r->Ressource2 != ressource || r->Genre2 != genre) return nullptr;
  return r;
}

}  // namespace

Integer RangRelationCourante(Byte) {
  // The position is that of the current relation in the displayed order; the argument plays no
  // part.
  return RelationsRessources() ? Integer(XiPosition(RelationsRessources(), IndexRelationsRessources::ListeeCles)) : 0;
}

void ConstruireRelationsCourantes(bool viderDAbord) {
  if (!Ressources() || !RelationsRessources() || UniteRessources.Courant() == 0) return;
  const Byte genre = Ressources()->Genre;
  const Cardinal ressource = UniteRessources.Courant();
  const Byte k = TypeListeDuGenre(genre);
  TypeInfosListe& infos = InfosListes[k];
  infos.ElementCourant = ressource;
  // Without this the relation is added to those already selected, which lets several resources
  // accumulate.
  if (viderDAbord) {
    TableIndVider(infos.Selection);
    TableIndVider(infos.SelectionAffichee);
  }
  TGardePosition garde(UniteRelationsRessources);
  TFicheRelationRessource* r = ChercherRelation(genre, ressource, GenreDuTypeListe(k));
  if (r) {
    const Cardinal relation = XiNumeroCourant(r);
    // Selection takes the relation whether or not it shows; SelectionAffichee takes it only when
    // it has a visible row or its class has one.
    TableIndInsererTrie(relation, infos.Selection);
    if (DeuxDrapeaux(*r)) {
      TableIndInsererTrie(relation, infos.SelectionAffichee);
    } else if (!OptionsComposition[std::size_t(GenreListeCourante % NombreOptionsComposition)] &&
               (r->Genre2 == GenrePartieTD || r->Genre2 == GenrePartieOption)) {
      // The part shows under its class only with the classes' composition.
      const Byte genreAutre = r->Genre1;
      // Copied before the next search, because ChercherRelation refills the very buffer r points
      // to.
      const Cardinal autre = r->Ressource1;
      bool visible = false;
      {
        TGardePosition retour(UniteRelationsRessources);
        // The other resource is looked up as resource 2 under its own kind; its Extraction flag
        // alone decides, Listee is not asked for.
        const TFicheRelationRessource* inverse = ChercherRelation(genreAutre, autre, genreAutre);
        visible = inverse && inverse->Extraction != 0;
      }
      if (visible) {
        TableIndInsererTrie(relation, infos.SelectionAffichee);
        if (TQSSkinListe* classes = InfosListes[TypeListeClasses].Liste->Liste())
          ServicesListesGrille.Notifier(classes);
        else
          BasculerAffichageComposition();
      }
    }
  }
  // Done even when no relation was found, so that a list just emptied also drops its old
  // selection.
  if (infos.Liste) infos.Liste->AppliquerSelection(infos.SelectionAffichee);
}

void ChoisirGenreRelationsCourant(bool viderDAbord) {
  if (!Ressources() || UniteRessources.Courant() == 0) return;
  const Byte genre = Ressources()->Genre;
  if (genre == GenrePartieTD || genre == GenrePartieOption) {
    // Parts can stay in either list kind 1 or 2: the one in use is kept, and 2 is taken when
    // coming from any other.
    if (GenreListeCourante != 1 && GenreListeCourante != 2) GenreListeCourante = 2;
  } else {
    GenreListeCourante = genre;
    if (genre == GenreSalle) {
      OccurrencesSalleCourante = Ressources()->Occurrences();
      SalleCourantePartagee = OccurrencesSalleCourante > 1;
    }
  }
  // Must come after the kind is set, since the composition option is chosen by GenreListeCourante.
  ConstruireRelationsCourantes(viderDAbord);
}

void ActualiserListeExtraction() {
  IAffichageListe* liste = InfosListes[TypeListeCourante].Liste;
  if (!liste) return;
  TQSSkinListe* controle = liste->Liste();
  if (controle) ServicesListesGrille.ViderSelection(controle);
  // Starts true for the classes, and becomes true elsewhere as soon as one selected relation lacks
  // one of the two flags and so has no row to select.
  bool garder = TypeListeCourante == TypeListeClasses;
  TGardePosition garde(UniteRelationsRessources);
  const TypeTableIndices& relations = InfosListes[TypeListeCourante].SelectionAffichee;
  for (Cardinal i = 0; i < relations.NombreElements; ++i) {
    if (!XiLire(RelationsRessources(), relations.Elements[i])) continue;
    if (DeuxDrapeaux(*RelationsRessources())) {
      if (controle) ServicesListesGrille.SelectionnerLigne(controle, ServicesListesGrille.RangRelationDe(GenreListeCourante));
    } else
      garder = true;
  }
  liste->Actualiser(garder);
}

void SelectionnerTout() {
  IAffichageListe* liste = InfosListes[TypeListeCourante].Liste;
  if (ServicesListesGrille.SelectionDepuisGrille()) {
    ServicesListesGrille.CacherBlocsTemporaires();
    DonneesFicheCours* fiche = FicheCoursCourante();
    const TypeTableIndices& relations = InfosListes[TypeListeCourante].SelectionAffichee;
    if (fiche && relations.NombreElements > 0) {
      const TypeDomaineHebdomadaire semaines = ParametresUtilisateur()->Valeurs().DomaineTravail;
      // The card is reset before the walk, so it does not mix these courses with those of an
      // earlier selection.
      InitialiserFicheCours(semaines, *fiche);
      TGardePosition gardeRessource(UniteRessources);
      TGardeCours gardeCours;
      // Only the first displayed relation is followed, even when several are selected.
      if (AllerRessourceDeRelation(relations.Elements[0])) {
        // The callback captures nothing and receives its data through a void pointer, so the card
        // and the weeks travel in this local struct, which must outlive the walk.
        struct TDonnees {
          DonneesFicheCours* Fiche;
          TypeDomaineHebdomadaire Semaines;
        } donnees{fiche, semaines};
        TraiterRessourceSelonGenre(
            true, false,
            [](void* d) {
              auto* x = static_cast<TDonnees*>(d);
              ParcourirCoursDeRessource(
                  [x] {
                    // Courses whose state does not pass EtatPlace stay out of the card.
                    if (EtatPlace(TableCours()->Etat)) ChargerCoursCourantDansFiche(false, x->Semaines, false, *x->Fiche, false);
                    return false;
                  },
                  false, false, false, x->Semaines);
              return false;
            },
            &donnees);
      }
      CalculerSemainesFicheCours(*fiche);
      TEnsembleNumeros selection;
      TableIndInitialiser(selection);
      for (Cardinal c : fiche->Cours) TableIndInsererTrie(c, selection);
      // With no course found the card is still opened, with number 0, and the selection passed
      // next is empty.
      ServicesHotesAffichage.OuvrirFicheCours(fiche->Cours.empty() ? 0 : fiche->Cours.front(), 1);
      ServicesHotesAffichage.SelectionnerCours(selection, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
    }
  } else if (liste && liste->Liste()) {
    TQSSkinListe* controle = liste->Liste();
    ServicesListesGrille.ViderSelection(controle);
    const Integer n = ServicesListesGrille.NombreLignesDonnees(controle);
    // Data rows are numbered from 1 to n inclusive.
    for (Integer ligne = 1; ligne <= n; ++ligne) ServicesListesGrille.SelectionnerLigne(controle, ligne);
  }
  if (liste) liste->Actualiser(true);
}

void SupprimerSelectionListeCourante() {
  const std::string cle = ServicesHotesAffichage.CleOngletCourant();
  if (cle == "MATIERES")
    ServicesListesGrille.SupprimerMatieres();
  else if (cle == "COURS")
    ServicesHotesAffichage.SupprimerCoursSelectionnesOuExtraits(1, 0);
  else if (cle == "ETUDIANTS")
    ServicesListesGrille.SupprimerEtudiants();
  else if (cle == "MODULESCURSUS") {
    // Modules and curricula share one tab key, so the current list type tells them apart.
    if (TypeListeCourante == TypeListeModules)
      ServicesListesGrille.SupprimerModules();
    else
      ServicesListesGrille.SupprimerCursus();
  } else
    ServicesListesGrille.SupprimerRessources();
}
