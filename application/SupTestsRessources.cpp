// The checks of the base's resources and of the records that classify or
// tie them: families and their relations, the resources themselves, and
// the links between parts (SupTests.h). Anomalies are recorded against the
// current resource.
#include <algorithm>
#include <string>
#include <vector>

#include "application/SupTests.h"
#include "application/SupTests_p.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"

using suptests::Arreter;
using suptests::Etat;
using suptests::Numeros;
using suptests::Reparer;

namespace {

Byte GenreRessource(Cardinal ressource) {
  TFicheRessource r{};
  return UniteRessources.Existe() && XiCopierFiche(Ressources(), ressource, &r) ? r.Genre : Byte(0xFF);
}

// The relations of a family whose element does not belong there. Elements
// of the student, curriculum and module families live in their own tables:
// only the resource families (teachers, classes, rooms) are judged by the
// kind of the resource their element names, and a resource that is gone
// belongs to none (the next opening would refuse the relation).
bool ElementHorsFamille(Byte genreFamille, Cardinal element) {
  if (genreFamille == GF_Matiere) return !ExisteMatiere(element);
  if (genreFamille != GF_Professeur && genreFamille != GF_Classe && genreFamille != GF_Salle) return false;
  const Byte genre = GenreRessource(element);
  return genre == 0xFF || (genre == GenreProfesseur && genreFamille != GF_Professeur) ||
         (genre == GenreClasse && genreFamille != GF_Classe) || (genre == GenreSalle && genreFamille != GF_Salle);
}

// A resource's name cut to 26 characters and numbered from 2 to 999: the
// first the store accepts; false when none.
bool RenommerAvecNumero(TFicheRessource& r) {
  const std::string nom = LireChaineCourte(r.Nom, 30).substr(0, 26);
  for (Integer n = 2; n <= 999; ++n) {
    EcrireChaineCourte(r.Nom, 30, nom + "_" + std::to_string(n));
    if (UniteRessources.Modifier()) return true;
  }
  return false;
}

// Removes the course links of a resource (before the resource goes).
void RetirerLiensDeRessource(Cardinal ressource) {
  if (!TableRelationsCours()) return;
  std::vector<Cardinal> liens;
  UniteRelationsCours.PourChaque([&] {
    if (TableRelationsCours()->Ressource == ressource) liens.push_back(UniteRelationsCours.Courant());
    return false;
  });
  for (Cardinal l : liens) (void)RetirerRelation(l, false);
}

// A resource the repair deletes goes with every record that points to it:
// left, those would be refused at the next opening. Its course links go
// even where a course's own operation would refuse to lose them.
// Its relations are found by its number: those of a damaged kind byte
// carry the kind it had.
void SupprimerAvecCeQuiLaDesigne(Cardinal ressource) {
  RetirerLiensDeRessource(ressource);
  if (XiLire(Ressources(), ressource)) (void)SupprimerRessourceEnReparation();
  std::vector<Cardinal> relations;
  UniteRelationsRessources.PourChaque([&] {
    const TFicheRelationRessource& r = *RelationsRessources();
    if (r.Ressource1 == ressource || r.Ressource2 == ressource) relations.push_back(UniteRelationsRessources.Courant());
    return false;
  });
  for (Cardinal r : relations) {
    TGardePosition garde(UniteRelationsRessources);
    if (XiLire(RelationsRessources(), r)) (void)UniteRelationsRessources.Supprimer();
  }
}

// The protections of a room by users and profiles.
std::vector<Cardinal> ProtectionsDeSalle(Cardinal salle) {
  std::vector<Cardinal> protections;
  if (!UniteProtectionsRessource.Existe()) return protections;
  UniteProtectionsRessource.PourChaque([&] {
    if (ProtectionsRessource()->Ressource == salle) protections.push_back(UniteProtectionsRessource.Courant());
    return false;
  });
  return protections;
}

const char* const NomRecuperation = "##Récupération§§";

bool ClasseAvecNom(Cardinal ressource) {
  TFicheRessource r{};
  return XiCopierFiche(Ressources(), ressource, &r) && r.Genre == GenreClasse && r.Nom[0] != 0;
}

// The class that takes in the parts left without one, made when missing.
Cardinal ClasseDeRecuperation() {
  Cardinal trouvee = 0;
  UniteRessources.PourChaque([&] {
    if (Ressources()->Genre == GenreClasse && LireChaineCourte(Ressources()->Nom, 30) == NomRecuperation)
      trouvee = UniteRessources.Courant();
    return trouvee != 0;
  });
  if (trouvee != 0) return trouvee;
  TGardePosition garde(UniteRessources);
  return CreerRessource(GenreClasse, "", NomRecuperation, 0, false, 0, "") ? UniteRessources.Courant() : 0;
}

// The named class that a part's relations still hang from (the first), or 0.
Cardinal ClasseLieeAPartie(Cardinal partie) {
  Cardinal classe = 0;
  UniteRelationsRessources.PourChaque([&] {
    const TFicheRelationRessource& r = *RelationsRessources();
    if (r.Ressource2 == partie && r.Genre1 == GenreClasse && r.Ressource1 != partie && ClasseAvecNom(r.Ressource1))
      classe = r.Ressource1;
    return classe != 0;
  });
  return classe;
}

// The part made one of the class's: an option part joins the class's
// option partition, a TD part a partition of the class named for the
// recovery ("##Récupération§§", then numbered when a part of the same name
// is there already), each made when missing. A part's class is the class of
// its partition: a part linked to a class without one would be without it
// again at the next check.
bool RattacherPartieAClasse(Cardinal partie, Cardinal classe) {
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), partie)) return false;
  const bool option = Ressources()->Genre == GenrePartieOption;
  for (Integer essai = 1; essai <= (option ? 1 : 99); ++essai) {
    const std::string nom = option ? std::string() : essai == 1 ? NomRecuperation
                                                                 : std::string(NomRecuperation) + " " + std::to_string(essai);
    Cardinal partition = NumeroPartitionParClasseEtNom(classe, nom);
    if (partition == 0 && CreerPartition(nom, classe)) partition = NumeroPartitionParClasseEtNom(classe, nom);
    if (partition == 0 || !XiLire(Ressources(), partie)) return false;
    Ressources()->Partition = NumeroDePartition(partition);
    if (UniteRessources.Modifier()) return true;
  }
  return false;
}

// A named part hangs from its carrying class, and from no other class. A
// part that has none (its partition lost, or a class's without a name) is
// given the named class it is still related to, or the recovery class.
void VerifierClasseDePartie(Cardinal partie) {
  Cardinal porteur = RessourceDeRattachement(partie);
  bool porteurValide = porteur != partie && ClasseAvecNom(porteur);
  if (!porteurValide && porteur != 0 && porteur != partie && ExisteRelation(porteur, partie)) {
    SignalerAnomalie(AN_RelationRessourceInvalide, CibleRessource, false);
    if (Reparer()) {
      (void)SupprimerRelationsEntre(porteur, partie);
      (void)SupprimerRelationsEntre(partie, porteur);
    }
  }
  if (!porteurValide) {
    SignalerAnomalie(AN_RelationRessourceInvalide, CibleRessource, false);
    if (Reparer()) {
      Cardinal classe = ClasseLieeAPartie(partie);
      if (classe == 0) classe = ClasseDeRecuperation();
      if (classe != 0 && RattacherPartieAClasse(partie, classe)) {
        porteur = classe;
        porteurValide = true;
      }
    }
  }
  std::vector<Cardinal> autres;
  UniteRelationsRessources.PourChaque([&] {
    const TFicheRelationRessource& r = *RelationsRessources();
    if (r.Ressource2 == partie && r.Genre1 == GenreClasse && r.Ressource1 != porteur)
      autres.push_back(UniteRelationsRessources.Courant());
    return false;
  });
  for (Cardinal r : autres) {
    SignalerAnomalie(AN_RelationRessourceInvalide, CibleRessource, false);
    TGardePosition garde(UniteRelationsRessources);
    if (Reparer() && XiLire(RelationsRessources(), r)) (void)SupprimerRelationCourante();
  }
  if (!porteurValide || ExisteRelation(porteur, partie)) return;
  SignalerAnomalie(AN_RelationRessourceInvalide, CibleRessource, false);
  if (Reparer()) (void)CreerRelation(porteur, partie);
}

}  // namespace

namespace suptests {

void VerifierFamilles() {
  if (!UniteFamilles.Existe() || !UniteRelationsFamille.Existe()) return;
  for (Cardinal famille : Numeros(UniteFamilles, 0)) {
    TGardePosition garde(UniteFamilles);
    if (!XiLire(Familles(), famille)) continue;
    const Byte genre = Familles()->Genre;
    std::vector<Cardinal> relations;
    UniteRelationsFamille.PourChaque([&] {
      if (RelationsFamille()->Famille == famille &&
          (genre >= NombreGenresFamille || ElementHorsFamille(genre, RelationsFamille()->Element)))
        relations.push_back(UniteRelationsFamille.Courant());
      return false;
    });
    for (Cardinal r : relations) (void)SupprimerRelationFamilleNumero(r);
    if (genre < NombreGenresFamille) continue;
    // Its sub-families go with it: the next save would refuse them.
    std::vector<Cardinal> sousFamilles;
    UniteSousFamilles.PourChaque([&] {
      if (SousFamilles()->Famille == famille) sousFamilles.push_back(UniteSousFamilles.Courant());
      return false;
    });
    for (Cardinal sf : sousFamilles) {
      TGardePosition gardeSousFamille(UniteSousFamilles);
      if (XiLire(SousFamilles(), sf)) (void)UniteSousFamilles.Supprimer();
    }
    if (XiLire(Familles(), famille)) (void)UniteFamilles.Supprimer();
  }
  // The same element twice in one family: the later relations go.
  Cardinal element = 0, famille = 0;
  bool premiere = true;
  for (Cardinal r : Numeros(UniteRelationsFamille, IndexRelationsFamille::ElementFamilleSousFamille)) {
    TGardePosition garde(UniteRelationsFamille);
    if (!XiLire(RelationsFamille(), r)) continue;
    const TFicheRelationFamille f = *RelationsFamille();
    if (!premiere && f.Element == element && f.Famille == famille) {
      (void)SupprimerRelationFamilleNumero(r);
      continue;
    }
    premiere = false;
    element = f.Element;
    famille = f.Famille;
  }
}

void VerifierRessources() {
  if (!UniteRessources.Existe()) return;
  bool sansNomVu[GenreSalle + 1] = {};
  for (Cardinal n : Numeros(UniteRessources, 0)) {
    if (Arreter()) break;
    TGardePosition garde(UniteRessources);
    if (!XiLire(Ressources(), n)) continue;
    TFicheRessource& r = *Ressources();
    // 1: an unknown kind; nothing else about it can be judged.
    if (r.Genre > GenreSalle) {
      SignalerAnomalie(AN_GenreInvalide, CibleRessource, false);
      if (Reparer()) SupprimerAvecCeQuiLaDesigne(n);
      continue;
    }
    const bool sansNom = r.Nom[0] == 0;
    // 2: the first record without name and code of a kind is its model;
    // any further one is an error.
    if (sansNom && r.Code[0] == 0) {
      if (!sansNomVu[r.Genre]) {
        sansNomVu[r.Genre] = true;
        continue;
      }
      SignalerAnomalie(AN_NomRessourceVide, CibleRessource, false);
      if (Reparer()) SupprimerAvecCeQuiLaDesigne(n);
      continue;
    }
    // 3: a code but no name: the code becomes the name.
    if (sansNom) {
      SignalerAnomalie(AN_NomRessourceVide, CibleRessource, false);
      if (Reparer()) {
        EcrireChaineCourte(r.Nom, 30, LireChaineCourte(r.Code, 16));
        if (!UniteRessources.Modifier() && XiLire(Ressources(), n)) {
          EcrireChaineCourte(Ressources()->Nom, 30, "##Récupération§§");
          (void)UniteRessources.Modifier();
        }
        if (!XiLire(Ressources(), n)) continue;
      }
    }
    TFicheRessource& f = *Ressources();
    // 4: only parts belong to a partition.
    if (f.Genre != GenrePartieTD && f.Genre != GenrePartieOption && f.Partition != 0) {
      SignalerAnomalie(AN_NumeroPartitionInvalide, CibleRessource, false);
      if (Reparer()) {
        f.Partition = 0;
        (void)UniteRessources.Modifier();
      }
    }
    // 5: a class has its partition of empty name.
    if (f.Genre == GenreClasse && !EstRessourceSansNom() && !TrouverPartitionParClasseEtNom(n, "")) {
      SignalerAnomalie(AN_PartitionClasseManquante, CibleRessource, false);
      if (Reparer()) (void)CreerPartition("", n);
      if (!XiLire(Ressources(), n)) continue;
    }
    // 6: only teachers have a first name.
    if (f.Genre != GenreProfesseur && f.Prenom[0] != 0) {
      SignalerAnomalie(AN_PrenomRessource, CibleRessource, false);
      if (Reparer()) {
        f.Prenom[0] = 0;
        if (!UniteRessources.Modifier() && XiLire(Ressources(), n)) {
          Ressources()->Prenom[0] = 0;
          (void)RenommerAvecNumero(*Ressources());
        }
        if (!XiLire(Ressources(), n)) continue;
      }
    }
    // 7: a room that nobody owns is protected by nobody.
    if (f.Genre == GenreSalle && f.Proprietaire[0] == 0) {
      if (f.Protection() != 0) {
        SignalerAnomalie(AN_ProtectionInvalide, CibleRessource, false);
        if (Reparer()) {
          f.DefinirProtection(0);
          (void)UniteRessources.Modifier();
        }
      }
      const std::vector<Cardinal> protections = ProtectionsDeSalle(n);
      if (!protections.empty() && !Reparer()) SignalerAnomalie(AN_ProtectionInvalide, CibleRessource, false);
      for (Cardinal p : protections) {
        if (!Reparer()) break;
        SignalerAnomalie(AN_ProtectionInvalide, CibleRessource, false);
        TGardePosition gardeProtection(UniteProtectionsRessource);
        if (XiLire(ProtectionsRessource(), p)) (void)SupprimerProtectionCourante();
      }
      if (!XiLire(Ressources(), n)) continue;
    }
    // 8: a resource with a name is related to itself.
    if (!EstRessourceSansNom() && !ExisteRelation(n, n)) {
      SignalerAnomalie(AN_RelationRessourceInvalide, CibleRessource, false);
      if (Reparer()) (void)CreerRelation(n, n);
      if (!XiLire(Ressources(), n)) continue;
    }
    // 9
    if ((Ressources()->Genre == GenrePartieTD || Ressources()->Genre == GenrePartieOption) &&
        Ressources()->Nom[0] != 0) {
      VerifierClasseDePartie(n);
      if (!XiLire(Ressources(), n)) continue;
    }
    // 10: a room of a room group is on the group's site.
    if (Ressources()->Genre == GenreSalle) {
      const Cardinal groupe = GroupeDeSalleCourante();
      if (groupe != 0 && groupe != n) {
        TFicheRessource g{};
        if (XiCopierFiche(Ressources(), groupe, &g) && g.Site() != Ressources()->Site()) {
          SignalerAnomalie(AN_RelationRessourceInvalide, CibleRessource, false);
          if (Reparer()) (void)ModifierSiteSalle(g.Site());
        }
      }
    }
  }
}

void VerifierLiensParties() {
  if (!UniteLiensPartie.Existe()) return;
  for (Cardinal l : Numeros(UniteLiensPartie, IndexLiensPartie::AB)) {
    if (Arreter()) break;
    TGardePosition garde(UniteLiensPartie);
    if (!XiLire(LiensPartie(), l)) continue;
    const Cardinal a = LiensPartie()->RessourceA, b = LiensPartie()->RessourceB;
    const Cardinal porteurA = RessourceDeRattachement(a), porteurB = RessourceDeRattachement(b);
    const bool classeEtSaPartie = porteurA == b || porteurB == a;
    const bool porteursDifferents = porteurA != porteurB;
    if (!classeEtSaPartie && !porteursDifferents) continue;
    if (!classeEtSaPartie && GestionParElevesDeLEtablissement()) {
      TEnsembleNumeros elevesA, elevesB;
      const bool communs = PartiesOntElevesEnCommun(a, b, elevesA, elevesB);
      if (communs) continue;
    }
    {
      TGardePosition gardeRessource(UniteRessources);
      if (XiLire(Ressources(), a)) SignalerAnomalie(AN_LienPartiesInvalide, CibleRessource, false);
    }
    if (Reparer() && XiLire(LiensPartie(), l)) (void)UniteLiensPartie.Supprimer();
  }
}

}  // namespace suptests
