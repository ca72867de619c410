// Replacing a resource of a course while its block is dragged.
#include "placement/SupRemplacementRessource.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCoursTemporaires.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/SupCalcu.h"

// The defaults: the course card when there is one, the engine's valuation.
TServicesRemplacementRessource ServicesRemplacementRessource = [] {
  TServicesRemplacementRessource s;
  s.ChargerCoursCourantDansFiche = [] {
    if (DonneesFicheCours* fiche = FicheCoursCourante())
      ChargerCoursCourantDansFiche(true, ParametresUtilisateur()->Valeurs().DomaineTravail, true, *fiche, true);
  };
  // The user's placement settings, with diagnostics, over the weeks the
  // user may change.
  s.EvaluerPlacesCoursCourant = [] {
    const TReglagesPlacement r = ReglagesUtilisateurPlacement();
    EvaluerPlacesCours(true, true, false, r.JoursFeriesAutorises, r.EtatsProteges, r.SansDeplacementParSemaines,
                       r.Poids, ParametresTraitement()->DomaineModifiable(true));
  };
  s.RemplacerRessourceDansFiche = [](Cardinal remplacee, Cardinal cible) {
    if (!FicheCoursCourante()) return Integer(1);
    TEditionFiche& edition = EditionFiche();
    edition.RessourceRemplacee = remplacee;
    edition.Genre = GenreDeRessource(remplacee);
    edition.ModeAjout = false;
    Integer resultat = 1;
    ModifierRessourcesCoursSelectionnes({cible}, false, false, resultat);
    return resultat;
  };
  s.ReconstruireFicheCours = [] {
    if (DonneesFicheCours* fiche = FicheCoursCourante()) ReconstruireFicheCours(*fiche);
  };
  return s;
}();

using Dom = TypeDomaineHebdomadaire;

Cardinal CreerCopieTransitoireCours(Cardinal cours) {
  if (!TableCours() || !TableRelationsCours()) return 0;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  if (!XiLire(TableCours(), cours)) return 0;
  const std::vector<Cardinal> liens = LiensDeCours(cours);
  TypeCours copie = *TableCours();
  copie.Adresse = 0;
  copie.Semaines = copie.Semaines * Dom::Intervalle(1, 52);
  copie.SemainesPotentielles = copie.SemainesPotentielles * Dom::Intervalle(1, 52);
  copie.Transitoire = 1;
  copie.CoursCopie = cours;
  *TableCours() = copie;
  if (!XiAjouter(TableCours())) return 0;
  const Cardinal numero = XiNumeroCourant(TableCours());
  for (Cardinal l : liens) {
    if (!XiLire(TableRelationsCours(), l)) continue;
    TypeRelationCours lien = *TableRelationsCours();
    lien.Adresse = 0;
    lien.Cours = numero;
    lien.Transitoire = 1;
    *TableRelationsCours() = lien;
    if (!XiAjouter(TableRelationsCours())) {
      SupprimerCopieTransitoireCours(numero);
      return 0;
    }
  }
  return numero;
}

void SupprimerCopieTransitoireCours(Cardinal copie) { SupprimerCoursTemporaire(copie); }

TRemplacementRessource::TRemplacementRessource(Cardinal cours, const TypeTableIndices& ressources, Cardinal ligne)
    : cours_(cours) {
  for (Cardinal i = 0; i < ressources.NombreElements; ++i) ressources_.push_back(ressources.Elements[i]);
  std::sort(ressources_.begin(), ressources_.end());
  ChoisirLigne(ligne);
}

TRemplacementRessource::~TRemplacementRessource() {
  SupprimerCopieTransitoireCours(temporaire_);
  ServicesRemplacementRessource.ReconstruireFicheCours();
}

bool TRemplacementRessource::Listee(Cardinal ressource) const {
  return std::binary_search(ressources_.begin(), ressources_.end(), ressource);
}

void TRemplacementRessource::ChoisirLigne(Cardinal ligne) {
  if (!Listee(ligne)) return;
  ligne_ = ligne;
  Commencer(ligne);
}

void TRemplacementRessource::Commencer(Cardinal ressource) {
  remplacee_ = cible_ = liee_ = ressource;
  const Byte genre = GenreDeRessource(ressource);
  const bool parties = genre == GenreGroupe || genre == GenrePartieTD || genre == GenrePartieOption;
  const bool liees = genre >= GenreGroupe && genre <= GenrePartieOption;
  SemainesRelationRessource(ressource, cours_, true, semainesRemplacees_, parties, liees);
  TGardeCours garde;
  SupprimerCopieTransitoireCours(temporaire_);
  temporaire_ = CreerCopieTransitoireCours(cours_);
}

bool TRemplacementRessource::AllerLienTemporaire(Cardinal ressource) {
  if (temporaire_ == 0) return false;
  Cardinal trouve = 0;
  UniteRelationsCours.PourChaqueDepuis(
      IndexRelationsCours::CoursGenre, [&] { TableRelationsCours()->Cours = temporaire_; },
      [&] { return TableRelationsCours()->Cours == temporaire_; },
      [&] {
        if (TableRelationsCours()->Ressource != ressource) return false;
        trouve = UniteRelationsCours.Courant();
        return true;
      });
  return trouve != 0 && XiLire(TableRelationsCours(), trouve);
}

// The link to the linked resource gets its own weeks back.
void TRemplacementRessource::RendreSemainesSauvees() {
  if (!AllerLienTemporaire(liee_)) return;
  TableRelationsCours()->Semaines = semainesSauvees_;
  XiModifier(TableRelationsCours());
}

// The replaced weeks go into the temporary course's link to a resource the
// course already has, whose own weeks are kept aside.
void TRemplacementRessource::FusionnerDansLien(Cardinal ressource) {
  if (!AllerLienTemporaire(ressource)) return;
  semainesSauvees_ = TableRelationsCours()->Semaines;
  TableRelationsCours()->Semaines = semainesRemplacees_ + semainesSauvees_;
  XiModifier(TableRelationsCours());
}

void TRemplacementRessource::AjouterLienTemporaire(Cardinal ressource) {
  if (temporaire_ == 0) return;
  UniteRelationsCours.ViderTampon();
  TableRelationsCours()->Ressource = ressource;
  TableRelationsCours()->Cours = temporaire_;
  TableRelationsCours()->Genre = GenreDeRessource(ressource);
  TableRelationsCours()->Semaines = semainesRemplacees_;
  TableRelationsCours()->Transitoire = 1;
  XiAjouter(TableRelationsCours());
}

// The cases, with O the replaced resource, C the current target, L the
// linked resource and T the new target; "listed": one of the course's
// resources of that kind.
//   1  T is C: nothing.
//   2  C is O, T not listed: the link to L goes to T with the replaced weeks.
//   6  C is O, T listed: the link to L goes; the replaced weeks join T's.
//   4  T is O, C not listed: the dragged course is valued again.
//   8  T is O, C listed: L's link gets its weeks back, T's link comes back.
//   3, 5  T neither, C not listed: as 2 and 6.
//   7  T neither, C listed, T not: L's weeks back, a link to T added.
//   9  T neither, both listed: L's weeks back, the replaced weeks join T's.
Integer TRemplacementRessource::Remplacer(Cardinal cible) {
  if (cible == cible_) return 1;
  const Cardinal o = remplacee_, c = cible_;
  Integer cas;
  if (c == o)
    cas = Listee(cible) ? 6 : 2;
  else if (cible == o)
    cas = Listee(c) ? 8 : 4;
  else if (!Listee(c))
    cas = Listee(cible) ? 5 : 3;
  else
    cas = Listee(cible) ? 9 : 7;

  TGardeRelationCours gardeLien;
  bool temporaireCourant = true;
  switch (cas) {
    case 2:
    case 3:
      if (AllerLienTemporaire(liee_)) {
        TableRelationsCours()->Ressource = cible;
        TableRelationsCours()->Genre = GenreDeRessource(cible);
        TableRelationsCours()->Semaines = semainesRemplacees_;
        XiModifier(TableRelationsCours());
      }
      liee_ = cible;
      break;
    case 5:
    case 6:
      if (AllerLienTemporaire(liee_)) XiSupprimer(TableRelationsCours());
      FusionnerDansLien(cible);
      liee_ = cible;
      break;
    case 4:
      temporaireCourant = false;
      break;
    case 8:
      RendreSemainesSauvees();
      AjouterLienTemporaire(cible);
      liee_ = cible;
      temporaireCourant = false;
      break;
    case 7:
      RendreSemainesSauvees();
      AjouterLienTemporaire(cible);
      liee_ = cible;
      break;
    case 9:
      RendreSemainesSauvees();
      FusionnerDansLien(cible);
      liee_ = cible;
      break;
  }
  gardeLien.Restaurer();
  cible_ = cible;
  const Cardinal courant = temporaireCourant && temporaire_ != 0 ? temporaire_ : cours_;
  XiLire(TableCours(), courant);
  ServicesRemplacementRessource.ChargerCoursCourantDansFiche();
  ServicesRemplacementRessource.EvaluerPlacesCoursCourant();
  return cas;
}

Integer TRemplacementRessource::Valider() {
  if (RessourceInaccessibleNumero(cible_)) {
    AfficherMessage(0, TraduireCle("SupRemplacementRessourceAccesSalleLimite"),
                    TraduireCle("SupEditeModificationImpossible"), MB_Ok);
    return 1;
  }
  {
    TGardeCours garde;
    XiLire(TableCours(), cours_);
    ServicesRemplacementRessource.ChargerCoursCourantDansFiche();
  }
  const Integer resultat = ServicesRemplacementRessource.RemplacerRessourceDansFiche(remplacee_, cible_);
  if (resultat == 0 && temporaire_ != 0) {
    TGardeCours garde;
    XiLire(TableCours(), temporaire_);
    ServicesRemplacementRessource.ChargerCoursCourantDansFiche();
  }
  return resultat;
}
