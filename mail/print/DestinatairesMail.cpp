#include "mail/print/DestinatairesMail.h"

#include "data/resources/SupAppartenances.h"
#include "framework/Traduction.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"

namespace {

bool EstClasseOuPartie(Byte genre) { return genre == GenreClasse || genre == 3 || genre == 4; }

}  // namespace

void AjouterElevesDeRessource(Cardinal ressource, TListeDestinataireMail& eleves, bool visibles) {
  const Byte genre = LireGenreRessource(ressource);
  if (!EstClasseOuPartie(genre)) return;
  PourChaqueEleveDeRessource(genre, ressource, [&] {
    if (!visibles || Eleves()->Visible != 0) eleves.Ajouter(XiNumeroCourant(Eleves()));
    return false;
  });
}

void AjouterElevesDeLaListe(Integer source, TListeDestinataireMail& eleves) {
  if (!Eleves()) return;
  TGardePosition garde(UniteEleves);
  for (bool encore = XiPremier(Eleves(), 1); encore; encore = XiSuivant(Eleves(), 1))
    if (Eleves()->Visible != 0 && (source == 2 || Eleves()->Marque != 0)) eleves.Ajouter(XiNumeroCourant(Eleves()));
}

void AjouterElevesDeRegroupement(Cardinal groupe, TListeDestinataireMail& eleves, bool visibles) {
  if (LireGenreRessource(groupe) != GenreGroupe) {
    AjouterElevesDeRessource(groupe, eleves, visibles);
    return;
  }
  std::vector<Cardinal> membres;
  PourChaqueMembreDuGroupe(groupe, [&] {
    membres.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  for (Cardinal m : membres) AjouterElevesDeRessource(m, eleves, visibles);
}

void RemplirDestinatairesCours(DonneesFicheCours& fiche, TListeDestinataireMail& professeurs,
                               TListeDestinataireMail& eleves) {
  professeurs.Vider();
  eleves.Vider();
  const bool avecEleves = ServicesAppartenances.GestionParEleves();
  ParcourirRessourcesFicheCours(fiche, [&](EntreeFicheCours& e) {
    if (e.Ressource == 0 || e.HorsSemaines) return false;
    if (e.Rubrique == RF_Professeurs) professeurs.Ajouter(e.Ressource);
    if (avecEleves && (e.Rubrique == RF_Classes || e.Rubrique == RF_PartiesTD || e.Rubrique == RF_PartiesOption))
      AjouterElevesDeRessource(e.Ressource, eleves);
    return false;
  });
}

bool AlerteActivable(const TListeDestinataireMail& professeurs, const TListeDestinataireMail& eleves) {
  if (ServicesAppartenances.GestionParEleves()) return professeurs.Nombre() > 0 || eleves.Nombre() > 0;
  return professeurs.Nombre() > 0;
}

bool DestinataireValideDisponible(const TListeDestinataireMail& professeurs, const TListeDestinataireMail& eleves) {
  return professeurs.NombreAvecAdresse() > 0 || eleves.NombreAvecAdresse() > 0;
}

void AjouterDestinatairesDeListe(Byte genreListe, Integer source, const std::vector<Cardinal>& selection,
                                 TListeDestinataireMail& liste) {
  if (!RelationsRessources() || !Ressources()) return;
  std::vector<Cardinal> ressources;
  {
    TGardePosition relations(UniteRelationsRessources), table(UniteRessources);
    if (source == 0) {
      for (Cardinal r : selection)
        if (AllerRessourceDeRelation(r)) ressources.push_back(XiNumeroCourant(Ressources()));
    } else if (genreListe == GenreClasse) {
      // The classes' list with its parts: every relation of the source.
      ParcourirRelationsRessourcesDeGenre(source == 1 ? 2 : 1, GenreClasse, true, [&] {
        if (AllerRessourceDeRelation(XiNumeroCourant(RelationsRessources())))
          ressources.push_back(XiNumeroCourant(Ressources()));
        return false;
      });
    } else {
      const Integer mode = source == 1 ? 2 : 1;
      const Integer n = CompterRessourcesDeGenre(genreListe, mode);
      for (Integer i = 1; i <= n; ++i)
        if (AllerRelationDeRang(genreListe, mode, i) &&
            AllerRessourceDeRelation(XiNumeroCourant(RelationsRessources())))
          ressources.push_back(XiNumeroCourant(Ressources()));
    }
  }
  for (Cardinal r : ressources) {
    if (liste.Genre == DestinatairesProfesseurs) {
      if (LireGenreRessource(r) == GenreProfesseur) liste.Ajouter(r);
    } else if (genreListe == GenreGroupe) {
      AjouterElevesDeRegroupement(r, liste, true);
    } else {
      AjouterElevesDeRessource(r, liste, true);
    }
  }
}

void EquipePedagogiqueDeRessource(Cardinal ressource, TTableauIndices& professeurs) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  PourChaqueCoursDeRessource(ressource, [&](Cardinal) {
    ParcourirRessourcesDuCoursDeGenre(
        GenreProfesseur,
        [&] {
          professeurs.AjouterTrie(XiNumeroCourant(Ressources()));
          return false;
        },
        annee, true);
    return false;
  });
}

TCompteursSource CompterSource(Byte genreListe, Integer source, const std::vector<Cardinal>& selection) {
  TCompteursSource c;
  auto compter = [&c](Byte genre, Integer n) {
    switch (genre) {
      case GenreGroupe: c.Regroupements += n; break;
      case GenreClasse: c.Diplomes += n; break;
      case 3: c.TD += n; break;
      case 4: c.Options += n; break;
      default: break;
    }
  };
  if (source == 0) {
    if (!RelationsRessources() || !Ressources()) return c;
    TGardePosition relations(UniteRelationsRessources), table(UniteRessources);
    for (Cardinal r : selection)
      if (AllerRessourceDeRelation(r)) compter(Ressources()->Genre, 1);
    return c;
  }
  const Integer mode = source == 1 ? 2 : 1;
  for (Byte g : {Byte(GenreGroupe), Byte(GenreClasse), Byte(3), Byte(4)}) {
    if (genreListe == GenreClasse && g == GenreGroupe) continue;
    compter(g, genreListe == GenreGroupe ? CompterRelations(g, mode) : CompterRessourcesDeGenre(g, mode));
  }
  return c;
}

std::string DescriptionSource(const TCompteursSource& c, Integer eleves, bool avecParties) {
  std::string texte;
  auto partie = [&texte](Integer n, const char* un, const char* plusieurs) {
    if (n <= 0) return;
    texte += (texte.empty() ? "" : ", ") + std::to_string(n) + " " + TraduireCle(n < 2 ? un : plusieurs);
  };
  if (avecParties) {
    partie(c.Regroupements, "SupConstRegroupement", "SupConstRegroupements");
    partie(c.Diplomes, "SupConstDiplome1", "SupConstDiplomes1");
    partie(c.TD, "SupConstTd2", "SupConstTd2");
    partie(c.Options, "SupConstOption2", "SupConstOptions2");
  }
  const bool ecrit = !texte.empty();
  texte += ecrit ? " (" : " ";
  texte += eleves == 0 ? TraduireCle("EcrEnvoiMailAucunEtudiant")
                       : std::to_string(eleves) + " " + TraduireCle(eleves == 1 ? "SupConstEtudiant" : "SupConstEtudiants");
  if (ecrit) texte += ")";
  return texte;
}
