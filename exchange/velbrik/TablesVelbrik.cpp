#include "exchange/velbrik/TablesVelbrik.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupPartition.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "exchange/files/DBase.h"
#include "placement/SupDiscipline.h"

namespace {

struct TChampVelbrik {
  const char* Nom;
  TypeChampDBase Type;
  int Longueur;
};

// Writes the records of `table` in the order of `index` (each record made
// current while `ecrire` fills the fields), the table's current record
// kept.
bool EcrireTable(TypeParametreEcritureDBase& p, const std::string& nom, const std::vector<TChampVelbrik>& champs,
                 void* table, Integer index, const std::function<void(TypeFichierDBase&)>& ecrire,
                 const std::function<bool()>& retenue = nullptr) {
  TypeFichierDBase f;
  InitialiserFichierDBase(f, FichierTableVelbrik(p, nom));
  for (const TChampVelbrik& c : champs) AjouterChampDBase(f, c.Nom, c.Type, c.Longueur, 0);
  bool lu = false, empilee = false;
  const auto depiler = [&] {
    if (empilee) XiDepilerPosition(table);
    empilee = false;
  };
  try {
    EcrireFichierDBase(
        f,
        [&](TypeFichierDBase&) {
          XiEmpilerPosition(table);
          empilee = true;
          lu = XiPremier(table, index);
          while (lu && retenue && !retenue()) lu = XiSuivant(table, index);
        },
        [&](TypeFichierDBase& fichier) {
          if (!lu) return true;
          ecrire(fichier);
          do lu = XiSuivant(table, index);
          while (lu && retenue && !retenue());
          return false;
        },
        [&](TypeFichierDBase&) { depiler(); });
  } catch (const EDBError& e) {
    LibererFichierDBase(f);
    depiler();
    p.Reussi = false;
    if (p.Erreur.empty()) p.Erreur = e.Message;
    return false;
  } catch (...) {
    LibererFichierDBase(f);
    depiler();
    throw;
  }
  LibererFichierDBase(f);
  return true;
}

void Chaine(TypeFichierDBase& f, const char* nom, const Byte* chaineCourte, int longueur) {
  EcrireChaineDBase(f, nom, LireChaineCourte(chaineCourte, longueur));
}

}  // namespace

Cardinal IdentVelbrik(void* table, Cardinal numero, Integer index) {
  if (!table || numero == 0) return 0;
  return XiPositionDeFiche(table, numero, index);
}

Integer MinutesDePlaces(Integer places) {
  const Integer parHeure = BlocPreferencesBase.PlacesParHeure();
  if (places == -1 || parHeure <= 0) return 0;
  return places * (60 / parHeure);
}

std::string FichierTableVelbrik(const TypeParametreEcritureDBase& p, const std::string& table) {
  return (std::filesystem::path(p.RepertoireDestination) / ("OWK_" + table + ".DBF")).string();
}

bool EcrireTableMatieresVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheMatiere* m = TableMatieres();
  return EcrireTable(p, "MATIERE",
                     {{"IDENT", T::ChampNumerique, 6},
                      {"CODE", T::ChampCaractere, 16},
                      {"LIBELLE", T::ChampCaractere, 30},
                      {"LIBLONG", T::ChampCaractere, 65},
                      {"MH", T::ChampNumerique, 10},
                      {"MHHEBDO", T::ChampNumerique, 10},
                      {"COULEUR", T::ChampNumerique, 10}},
                     m, IndexMatieres::NomCode, [m](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(m, IndexMatieres::NomCode));
                       Chaine(f, "CODE", m->Code, 16);
                       Chaine(f, "LIBELLE", m->Nom, 30);
                       Chaine(f, "LIBLONG", m->NomComplet, 65);
                       EcrireNombreDBase(f, "MH", MinutesDePlaces(m->MaxHeuresJour));
                       EcrireNombreDBase(f, "MHHEBDO", MinutesDePlaces(m->MaxHeuresSemaine));
                       EcrireNombreDBase(f, "COULEUR", double(Integer(m->Couleur)));
                     });
}

bool EcrireTableCivilitesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheCivilite* c = Civilites();
  return EcrireTable(p, "CIVILITE", {{"IDENT", T::ChampNumerique, 6}, {"NOM", T::ChampCaractere, 5}}, c,
                     IndexCivilites::Texte, [c](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(c, IndexCivilites::Texte));
                       Chaine(f, "NOM", c->Texte, 5);
                     });
}

bool EcrireTableDisciplinesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheDiscipline* d = TableDisciplines();
  return EcrireTable(p, "DISCIPLINE",
                     {{"IDENT", T::ChampNumerique, 6},
                      {"CODE", T::ChampCaractere, 19},
                      {"LIBELLE", T::ChampCaractere, 19}},
                     d, IndexDisciplines::Code, [d](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(d, IndexDisciplines::Code));
                       Chaine(f, "CODE", d->Code, 27);
                       Chaine(f, "LIBELLE", d->Libelle, 19);
                     });
}

// A coefficient of 10 (360,000) is 10000 thousandths: too wide for its
// field, the table fails instead of keeping "1000".
bool EcrireTablePonderationsVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFichePonderation* w = Ponderations();
  return EcrireTable(p, "PONDERATION", {{"IDENT", T::ChampNumerique, 6}, {"VALEUR", T::ChampNumerique, 4}}, w,
                     IndexPonderations::Valeur, [w](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(w, IndexPonderations::Valeur));
                       EcrireNombreDBase(f, "VALEUR", double(w->Valeur / 36));
                     });
}

namespace {

// The resources of some kinds, in index 1 order (kind first).
bool EcrireTableRessources(TypeParametreEcritureDBase& p, const std::string& nom,
                           const std::vector<TChampVelbrik>& champs, std::initializer_list<Byte> genres,
                           const std::function<void(TypeFichierDBase&)>& ecrire) {
  TFicheRessource* r = Ressources();
  const std::vector<Byte> retenus(genres);
  return EcrireTable(
      p, nom, champs, r, IndexRessources::GenrePartitionNom,
      [r, &ecrire](TypeFichierDBase& f) {
        EcrireNombreDBase(f, "IDENT", XiPosition(r, IndexRessources::GenrePartitionNom));
        Chaine(f, "NOM", r->Nom, 30);
        ecrire(f);
      },
      [r, &retenus] {
        for (Byte g : retenus)
          if (r->Genre == g) return true;
        return false;
      });
}

double Effectif() { return ServicesRelations.EffectifRessource ? ServicesRelations.EffectifRessource() : 0; }

}  // namespace

bool EcrireTableGroupesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  return EcrireTableRessources(
      p, "GROUPE",
      {{"IDENT", T::ChampNumerique, 6}, {"NOM", T::ChampCaractere, 30}, {"EFFECTIF", T::ChampNumerique, 4}},
      {GenreGroupe}, [](TypeFichierDBase& f) { EcrireNombreDBase(f, "EFFECTIF", Effectif()); });
}

bool EcrireTablePartiesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  return EcrireTableRessources(p, "PARTIE",
                               {{"IDENT", T::ChampNumerique, 6},
                                {"NOM", T::ChampCaractere, 30},
                                {"EFFECTIF", T::ChampNumerique, 3},
                                {"PARTITION", T::ChampNumerique, 6}},
                               {GenrePartieTD, GenrePartieOption}, [](TypeFichierDBase& f) {
                                 EcrireNombreDBase(f, "EFFECTIF", Effectif());
                                 EcrireNombreDBase(f, "PARTITION", Ressources()->Partition);
                               });
}

bool EcrireTableSallesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  return EcrireTableRessources(p, "SALLE",
                               {{"IDENT", T::ChampNumerique, 6},
                                {"NOM", T::ChampCaractere, 30},
                                {"CAPACITE", T::ChampNumerique, 3},
                                {"NBOCCUR", T::ChampNumerique, 5}},
                               {GenreSalle}, [](TypeFichierDBase& f) {
                                 EcrireNombreDBase(f, "CAPACITE", Effectif());
                                 EcrireNombreDBase(f, "NBOCCUR", Ressources()->SlotA);
                               });
}

bool EcrireTablePartitionsVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFichePartition* t = TablePartitions();
  return EcrireTable(
      p, "PARTITION",
      {{"IDENT", T::ChampNumerique, 6}, {"NOM", T::ChampCaractere, 30}, {"CLASSE", T::ChampNumerique, 6}}, t,
      IndexPartitions::ClasseNom, [t](TypeFichierDBase& f) {
        EcrireNombreDBase(f, "IDENT", t->Numero);
        Chaine(f, "NOM", t->Nom, 30);
        EcrireNombreDBase(f, "CLASSE", IdentVelbrik(Ressources(), t->Classe));
      });
}

bool EcrireTableJoursFeriesVelbrik(TypeParametreEcritureDBase& p) {
  using T = TypeChampDBase;
  TFicheJourFerie* j = JoursFeries();
  return EcrireTable(p, "JOURFERIE",
                     {{"IDENT", T::ChampNumerique, 6}, {"DEBUT", T::ChampDate, 8}, {"FIN", T::ChampDate, 8}}, j,
                     IndexJoursFeries::Adresse, [j](TypeFichierDBase& f) {
                       EcrireNombreDBase(f, "IDENT", XiPosition(j, IndexJoursFeries::Adresse));
                       EcrireDateDBase(f, "DEBUT", j->Debut);
                       EcrireDateDBase(f, "FIN", j->Fin);
                     });
}
