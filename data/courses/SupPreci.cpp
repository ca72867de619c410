// Course details of timetable cells.
#include "data/courses/SupPreci.h"

#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/Sites.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"

TPrecisionsDuCours::TPrecisionsDuCours() { TableIndInitialiser(liste_); }
TPrecisionsDuCours::~TPrecisionsDuCours() = default;

void TPrecisionsDuCours::Vider() { TableIndVider(liste_); }

void TPrecisionsDuCours::Supprimer(Cardinal position) {
  if (position >= 1 && position <= liste_.NombreElements) TableIndSupprimerALaPosition(position, liste_);
}

void TPrecisionsDuCours::CopierDans(TypeTableIndices& cible) const {
  TableIndLiberer(cible);
  TableIndCopier(liste_, cible);
}

Cardinal TPrecisionsDuCours::Ressource(Cardinal position) const {
  return position >= 1 && position <= liste_.NombreElements ? liste_.Elements[position - 1] : 0;
}

// Inserts the position in resource index 1 of each resource of the kind
// linked to the current course over the weeks; with a class, only the parts
// that the class carries.
void TPrecisionsDuCours::AjouterGenre(Byte genre, const TypeDomaineHebdomadaire& semaines, Cardinal classe) {
  ParcourirRessourcesDuCoursDeGenre(
      genre,
      [&] {
        const Cardinal r = UniteRessources.Courant();
        if (classe != 0) {
          TGardePosition garde(UniteRelationsRessources);
          if (!ExisteRelation(classe, r)) return false;
        }
        TableIndInsererTrie(XiPosition(Ressources(), IndexRessources::GenrePartitionNom), liste_);
        return false;
      },
      semaines, false);
}

void TPrecisionsDuCours::Calculer(Integer genre, Cardinal reference, const TypeDomaineHebdomadaire& semaines,
                                  Cardinal extra) {
  Vider();
  if (!Ressources() || !TableCours()) return;
  TGardePosition garde(UniteRessources);
  Byte genreReference = GenreClasse;
  if (reference != 0 && XiLire(Ressources(), reference)) genreReference = Ressources()->Genre;
  switch (genre) {
    case PrecisionProfesseurs:
      if (genreReference != GenreProfesseur) AjouterGenre(GenreProfesseur, semaines);
      break;
    case PrecisionGroupes:
      switch (genreReference & 0x7F) {
        case GenreProfesseur:
        case GenreSalle:
          AjouterGenre(GenreGroupe, semaines);
          if (liste_.NombreElements == 0)
            for (Byte g : {GenreClasse, GenrePartieTD, GenrePartieOption}) AjouterGenre(g, semaines);
          break;
        case GenreGroupe: {
          AjouterGenre(GenreGroupe, semaines);
          // The groups only tell whether the course has any.
          const bool avecGroupes = liste_.NombreElements > 0;
          Vider();
          if (!avecGroupes)
            for (Byte g : {GenreClasse, GenrePartieTD, GenrePartieOption}) AjouterGenre(g, semaines);
          break;
        }
        case GenreClasse:
          if (extra != 0) {
            for (Byte g : {GenreClasse, GenrePartieTD, GenrePartieOption}) AjouterGenre(g, semaines);
          } else if (const Cardinal classe = UniteRessources.Courant(); classe != 0) {
            for (Byte g : {GenrePartieTD, GenrePartieOption}) AjouterGenre(g, semaines, classe);
          }
          break;
        case GenrePartieTD:
        case GenrePartieOption:
          if (const Cardinal classe = RessourceDeRattachementCourante(); classe != 0)
            for (Byte g : {GenrePartieTD, GenrePartieOption}) AjouterGenre(g, semaines, classe);
          break;
        default:
          break;
      }
      break;
    case PrecisionSalles:
      if (genreReference != GenreSalle) AjouterGenre(GenreSalle, semaines);
      break;
    case PrecisionSites: {
      const bool salle = UniteRessources.Courant() != 0 && Ressources()->Genre == GenreSalle;
      AjouterSitesDuDomaine(liste_, semaines, salle);
      break;
    }
    default:
      break;
  }
}

void TPrecisionsDuCours::CalculerPourCours(Integer genre, Cardinal cours, const TypeDomaineHebdomadaire& semaines,
                                           Cardinal reference) {
  TGardeCours garde;
  if (!XiLire(TableCours(), cours)) {
    Vider();
    return;
  }
  Calculer(genre, reference, semaines, 0);
}

void TPrecisionsDuCours::CalculerPourCoursSansReference(Integer genre, Cardinal extra,
                                                        const TypeDomaineHebdomadaire& semaines, Cardinal cours) {
  TGardeCours garde;
  if (!XiLire(TableCours(), cours)) {
    Vider();
    return;
  }
  Calculer(genre, 0, semaines, extra);
}

void LibellePrecisionCours(Integer genreGrille, Integer ligne, std::string& texte) {
  const char* cle = nullptr;
  switch (ligne & 0x7F) {
    case 0: cle = "SupConstMatière2"; break;
    case 1: cle = "SupConstProfesseur1"; break;
    case 2:
      if (genreGrille == GenreProfesseur || genreGrille == GenreGroupe || genreGrille == GenreSalle)
        cle = "SupConstDiplomeTDOption";
      else if (genreGrille == GenreClasse)
        cle = "SupConstTd/option4";
      break;
    case 3: cle = "SupConstSalle1"; break;
    case 4: cle = "SupConstPondération2"; break;
    case 5: cle = "SupConstMémo2"; break;
    case 6: cle = "SupConstTypologie1"; break;
    case 7: cle = "SupConstSite1"; break;
    default: break;
  }
  if (cle) texte = TraduireCle(cle);
}
