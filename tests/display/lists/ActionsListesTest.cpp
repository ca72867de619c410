// The resource lists' actions: the deletion report and question read with a
// translator that answers the keys, the removal of group components, the
// count texts, the drop on the zoomed grid's panels (a fake frame), the
// drag phantom's colours and the family names (the count texts, the first
// selected resource, the subjects and the family names are
// viewmodel/lists/SelectionListes.h's, read over the same base).
#include "display/lists/ActionsListes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/SupMatiere.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "display/HotesAffichageFactices.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/WinTypes.h"
#include "support/HookGuard.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/SelectionListes.h"

namespace {

// The arguments follow the order of the report's lines: rooms of a group, protected resources,
// used resources.
TBilanSuppression Bilan(Integer k, Integer j, Integer u) {
  TBilanSuppression b;
  b.SallesDeGroupe = k;
  b.Protegees = j;
  b.Utilisees = u;
  return b;
}

TEST(ActionsListes, TheDeletionReportShowsEveryLineThatApplies) {
  testsupport::HookGuard hooks;
  // With each key as its own text, the expected strings show which keys were chosen, whatever the
  // language.
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  // The room line carries its own line break, unlike the two other kinds. That is why the combined
  // cases below add "\r\n" between protected and used, but nothing after a room line.
  const std::string salle1 = "1 SupAffRessourceSalleAppartientAGroupe\r\n";
  const std::string salles2 = "2 SupAffRessourceSallesAppartientAGroupe\r\n";
  const std::string protegee1 = "SupConstVous_navez_pas_de_droit_daccés_sur8 1 SupAffRessourceSupAffRessourceProtegee";
  const std::string protegees3 =
      "SupConstVous_navez_pas_de_droit_daccés_sur8 3 SupAffRessourcesSupAffRessourceProtegees";
  const std::string utilisee1 = "1 SupAffRessource SupAffRessourceUtilisee";
  const std::string utilisees2 = "2 SupAffRessources SupAffRessourceUtilisees";
  struct Cas {
    Integer k, j, u;
    std::string attendu;
  };
  // A count of 0 drops its line, 1 takes the singular key and a larger count the plural. For {0,
  // 3, 2} the result is the plural protected line, a line break and the plural used line.
  const Cas cas[] = {
      {0, 0, 0, ""},
      {1, 0, 0, salle1},
      {2, 0, 0, salles2},
      {0, 1, 0, protegee1},
      {0, 3, 2, protegees3 + "\r\n" + utilisees2},
      {0, 0, 1, utilisee1},
      // Rooms of a group and protected resources: both lines.
      {1, 1, 0, salle1 + protegee1},
      {2, 3, 1, salles2 + protegees3 + "\r\n" + utilisee1},
      {1, 0, 2, salle1 + utilisees2},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteBilanSuppression(Bilan(c.k, c.j, c.u)), c.attendu) << c.k << " " << c.j << " " << c.u;
}

TEST(ActionsListes, ThePhantomIsRedOnlyWhereTheDropWouldDelete) {
  struct Cas {
    bool suppression, dedans, panneau, consultation;
    TColor attendu;
  };
  // The conditions rank in this order: no deletion possible gives green; inside the list gives
  // navy, even with a panel under the cursor; over a panel gives green, even in consultation;
  // consultation gives navy. Red is what remains, as in {true, false, false, false}.
  const Cas cas[] = {
      {false, false, false, false, CouleurFantomeVert}, {false, true, false, false, CouleurFantomeVert},
      {true, true, false, false, CouleurFantomeMarine}, {true, true, true, false, CouleurFantomeMarine},
      {true, false, true, false, CouleurFantomeVert},   {true, false, true, true, CouleurFantomeVert},
      {true, false, false, true, CouleurFantomeMarine}, {true, false, false, false, CouleurFantomeRouge},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CouleurFantome(c.suppression, c.dedans, c.panneau, c.consultation), c.attendu)
        << c.suppression << c.dedans << c.panneau << c.consultation;
  // Both start at 0 so that the checks prove the call writes the two colours even for a null list.
  TColor c1 = 0, c2 = 0;
  CouleursFantomeListeRessources(nullptr, c1, c2);
  EXPECT_EQ(c1, CouleurFantomeVert);
  EXPECT_EQ(c2, CouleurFantomeTexte);
}

// A small base of resources with the supervisor connected; messages and
// questions go to the fake screens, keys are their own texts.
class ActionsBase : public ::testing::Test {
 protected:
  // The fake screens are a member, so they are already in place when this runs. The supervisor is
  // connected before the tables are made, and each table is created before its default records are
  // added.
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks_.Keep(ReferencesRessource);
    hooks_.Keep(ServicesRelations);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(PanneauxGrilleZoom);
    hooks_.Keep(ServicesCompositionGroupes);
    hooks_.Keep(PositionCurseurEcranHook);
    InstallerCascadeRessource();
    hooks_.Keep(CascadeRessource);
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableStatuts();
    CreerStatutsParDefaut();
    CreerTableCalendriers();
    CreerCalendriersParDefaut();
    CreerTableCivilites();
    CreerRessourcesParDefaut();
    // Counts the signals that data changed; a test can then check that a deletion was reported.
    hooks_.Replace(SignalerModificationHook, [this] { ++modifications; });
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  // The tables go in the reverse order of their creation. The connected user's code and the
  // identifier counter are globals, so they are reset here to give the next test the same start.
  void TearDown() override {
    LibererTableCivilites();
    LibererTableCalendriers();
    LibererTableStatuts();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
    CodeUtilisateurConnecte.clear();
    CompteurIdentifiantsRessources = 0;
  }
  Cardinal Creer(TGenreRessource genre, const std::string& nom) {
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // Creation leaves the new resource current, which is how its number is obtained.
    EXPECT_TRUE(CreerRessource(genre, "", nom, 0, false, 0, "")) << nom;
    return XiNumeroCourant(Ressources());
  }
  // A part written straight into the table (no partition needed here).
  Cardinal CreerPartie(TGenreRessource genre, Cardinal classe, const std::string& nom) {
    // The table's shared record is prepared first, then filled, then added. The identifier comes
    // from the global counter so that it differs from those already handed out.
    InitialiserRessource(genre, 0);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    const Cardinal partie = XiNumeroCourant(Ressources());
    // A part is reached through its class, so the link runs from class to part; tests later select
    // it with Relation(classe, partie).
    EXPECT_TRUE(CreerRelation(classe, partie)) << nom;
    return partie;
  }
  // The relation line resource 1 -> resource 2.
  static Cardinal Relation(Cardinal r1, Cardinal r2) {
    // A plain walk over the links from a zeroed key, comparing both ends. The result is the link's
    // record number, or 0 when there is none, which the tests use to check that a link is gone.
    // Relation(r, r) finds the line a resource has for itself.
    TFicheRelationRessource cle{};
    TypeParcoursXi parcours;
    XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
    TFicheRelationRessource f{};
    while (XiParcoursSuivant(parcours, &f))
      if (f.Ressource1 == r1 && f.Ressource2 == r2) return parcours.Numero;
    return 0;
  }
  static bool Existe(Cardinal r) {
    TFicheRessource f{};
    return XiCopierFiche(Ressources(), r, &f);
  }
  static TypeTableIndices Selection(std::initializer_list<Cardinal> relations) {
    // A selection holds the numbers of relation lines, not of resources. The table returned
    // belongs to the caller, who frees it with TableIndLiberer.
    TypeTableIndices t{};
    for (Cardinal v : relations) TableIndAjouter(v, t);
    return t;
  }
  void GroupeDeSalles(Cardinal groupe, std::initializer_list<Cardinal> salles) {
    // The group must be read first, since Modifier writes back the current record. SlotA receives
    // the number of rooms, and one link per room then joins the group to its members.
    ASSERT_TRUE(XiLire(Ressources(), groupe));
    Ressources()->SlotA = Integer(salles.size());
    ASSERT_TRUE(UniteRessources.Modifier());
    for (Cardinal s : salles) ASSERT_TRUE(CreerRelation(groupe, s));
  }

  testsupport::HookGuard hooks_;
  testsupport::HotesAffichageFactices hotes;
  Integer modifications = 0;
};

TEST_F(ActionsBase, RoomsOfARoomGroupAreReportedAndNothingIsAsked) {
  const Cardinal labos = Creer(GenreSalle, "Labos"), l1 = Creer(GenreSalle, "L1"), l2 = Creer(GenreSalle, "L2");
  GroupeDeSalles(labos, {l1, l2});
  // The deletion takes its rules from this global, not from an argument, so it has to be set
  // before the call.
  TypeListeCourante = TypeListeSalles;
  TypeTableIndices selection = Selection({Relation(l1, l1), Relation(l2, l2)});
  SupprimerSelectionRessources(selection);
  // Both rooms are held back by their group, so nothing is left to delete and the report is not
  // followed by a question.
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "2 SupAffRessourceSallesAppartientAGroupe\r\n");
  EXPECT_EQ(hotes.messages[0].genre, GMS_Information);
  EXPECT_TRUE(Existe(l1) && Existe(l2));
  TableIndLiberer(selection);
}

TEST_F(ActionsBase, AProtectedRoomIsReportedBesideTheRoomsOfAGroup) {
  const Cardinal labos = Creer(GenreSalle, "Labos"), l1 = Creer(GenreSalle, "L1");
  const Cardinal privee = Creer(GenreSalle, "Salle privée");
  GroupeDeSalles(labos, {l1});
  ASSERT_TRUE(XiLire(Ressources(), privee));
  Ressources()->SlotB = 1;  // protected
  ASSERT_TRUE(UniteRessources.Modifier());
  TypeListeCourante = TypeListeSalles;
  TypeTableIndices selection = Selection({Relation(l1, l1), Relation(privee, privee)});
  // Classified as a user without any right on the room.
  const std::string connecte = CodeUtilisateurConnecte;
  // The user is changed just around the classification and put back at once, so the rest of the
  // test and the clean-up run as the supervisor.
  CodeUtilisateurConnecte = "ZZZ";
  const TBilanSuppression bilan = ClasserSelectionSuppression(selection, TypeListeSalles);
  CodeUtilisateurConnecte = connecte;
  // Each of the two rooms falls in its own category: L1 because the group holds it, the other
  // because this user has no right on it. None is left to delete.
  EXPECT_EQ(bilan.SallesDeGroupe, 1);
  EXPECT_EQ(bilan.Protegees, 1);
  EXPECT_TRUE(bilan.Supprimables.empty());
  EXPECT_EQ(TexteBilanSuppression(bilan),
            "1 SupAffRessourceSalleAppartientAGroupe\r\n"
            "SupConstVous_navez_pas_de_droit_daccés_sur8 1 SupAffRessourceSupAffRessourceProtegee");
  TableIndLiberer(selection);
}

TEST_F(ActionsBase, UsedResourcesAreKeptAndTheOthersGoOnYes) {
  const Cardinal dupont = Creer(GenreProfesseur, "Dupont"), martin = Creer(GenreProfesseur, "Martin");
  const Cardinal leroy = Creer(GenreProfesseur, "Leroy");
  ServicesAppartenances.ParcourirCoursDeRessource =
      [dupont](Cardinal r, const std::function<bool(const TCoursDeRessource&)>& routine) {
        // Dupont is given one blank course and the others none. One course is enough for a
        // resource to count as used.
        return r == dupont && routine(TCoursDeRessource{});
      };
  TypeListeCourante = TypeListeProfesseurs;
  TypeTableIndices selection = Selection({Relation(dupont, dupont), Relation(martin, martin)});
  // The first answer closes the report on Dupont; the second says no to the question about Martin.
  hotes.reponsesMessages = {RM_Ok, RM_Non};
  SupprimerSelectionRessources(selection);
  ASSERT_EQ(hotes.messages.size(), 2u);
  EXPECT_EQ(hotes.messages[0].texte, "1 SupAffRessource SupAffRessourceUtilisee");
  EXPECT_EQ(hotes.messages[1].texte, "SupConstVoulez-vous_supprimer_la_sélection_?8");
  EXPECT_EQ(hotes.messages[1].genre, GMS_Confirmation);
  EXPECT_TRUE(Existe(martin));  // no
  hotes.messages.clear();
  // The scripted answers are used up, so the fake falls back on its defaults: RM_Ok for a message
  // with an OK button, RM_Oui otherwise. The question is therefore accepted.
  SupprimerSelectionRessources(selection);  // yes
  EXPECT_EQ(hotes.messages.size(), 2u);
  EXPECT_TRUE(Existe(dupont));
  EXPECT_FALSE(Existe(martin));
  // Leroy was never selected and shows that the deletion keeps to the selection.
  EXPECT_TRUE(Existe(leroy));
  EXPECT_GT(modifications, 0);
  TableIndLiberer(selection);
  // An empty selection does nothing.
  hotes.messages.clear();
  TypeTableIndices vide{};
  SupprimerSelectionRessources(vide);
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ActionsBase, GroupsListRemovesComponentsAndDeletesNoResource) {
  const Cardinal chorale = Creer(GenreGroupe, "Chorale");
  const Cardinal a = Creer(GenreClasse, "3A"), b = Creer(GenreClasse, "3B"), c = Creer(GenreClasse, "3C");
  // Each class becomes a component through a link from the group to the class; these links are
  // what the first two selections hold.
  for (Cardinal classe : {a, b, c}) ASSERT_TRUE(AjouterComposanteAuGroupe(classe, chorale));
  TypeListeCourante = TypeListeGroupes;
  GenreListeCourante = GenreGroupe;

  // One link: one question, then that component leaves.
  TypeTableIndices un = Selection({Relation(chorale, a)});
  // No answer is scripted, so the question gets the default yes.
  SupprimerSelectionRessources(un);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "SupConstVoulez-vous_supprimer3 SupAffGroupeComposanteSelectionnee");
  EXPECT_EQ(Relation(chorale, a), 0u);
  TableIndLiberer(un);

  // Several links: no question.
  hotes.messages.clear();
  TypeTableIndices deux = Selection({Relation(chorale, b), Relation(chorale, c)});
  // Two links leave in one call, without the question a single link brings.
  SupprimerSelectionRessources(deux);
  EXPECT_TRUE(hotes.messages.empty());
  EXPECT_EQ(Relation(chorale, b), 0u);
  EXPECT_EQ(Relation(chorale, c), 0u);
  // Removing components deletes links, never the resources at either end: the group and its three
  // classes are still there.
  for (Cardinal r : {chorale, a, b, c}) EXPECT_TRUE(Existe(r));
  TableIndLiberer(deux);

  // The group's own line: the groups' question.
  TypeTableIndices propre = Selection({Relation(chorale, chorale)});
  // A line whose two ends are the same stands for the group itself. Here the group is deleted,
  // after a question of its own that the default answer accepts.
  SupprimerSelectionRessources(propre);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte,
            "SupAffRessourceTousRegroupementsSupprimes\r\n\r\nSupAffRessourceConfirmezSuppressionRegroupements");
  EXPECT_FALSE(Existe(chorale));
  TableIndLiberer(propre);
}

TEST_F(ActionsBase, CountTextsOfAMultipleSelection) {
  const Cardinal chorale = Creer(GenreGroupe, "Chorale");
  const Cardinal a = Creer(GenreClasse, "3A"), b = Creer(GenreClasse, "3B");
  const Cardinal td1 = CreerPartie(GenrePartieTD, a, "3A g1"), td2 = CreerPartie(GenrePartieTD, a, "3A g2");
  const Cardinal latin = CreerPartie(GenrePartieOption, a, "3A latin");
  ASSERT_TRUE(AjouterComposanteAuGroupe(b, chorale));
  // Replaces the selection of the given list type. InfosListes is global, so what one case leaves
  // there would reach the next.
  auto remplir = [](Byte type, std::initializer_list<Cardinal> relations) {
    TableIndVider(InfosListes[type].Selection);
    for (Cardinal r : relations) TableIndAjouter(r, InfosListes[type].Selection);
  };
  struct Cas {
    Byte type;
    std::vector<Cardinal> relations;
    Integer nombre;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {TypeListeSalles, {}, 3, "3 SupConstSalles"},
      {TypeListeProfesseurs, {}, 1, "1 SupConstEnseignants"},
      {TypeListeEtudiants, {}, 25, "25 SupConstEtudiants"},
      {TypeListeModules, {}, 2, "2 SupConstModules3"},
      {TypeListeCursus, {}, 2, "2 SupConstCursus"},
      {TypeListeMatieres, {}, 2, "???"},
      {TypeListeClasses, {Relation(a, a), Relation(a, td1), Relation(a, td2)}, 3, "1 SupConstDiplome1, 2 SupConstTd2"},
      {TypeListeClasses, {Relation(a, a), Relation(b, b), Relation(a, latin)}, 3,
       "2 SupConstDiplomes1, 1 SupConstOption2"},
      // Only the first n lines count.
      {TypeListeClasses, {Relation(a, td1), Relation(a, a)}, 1, "1 SupConstTd2"},
      {TypeListeGroupes, {Relation(chorale, chorale)}, 1, "1 SupConstRegroupement"},
      {TypeListeGroupes, {Relation(chorale, b), Relation(a, td1)}, 2, "2 SupConstComposantes2"},
      {TypeListeGroupes, {Relation(chorale, chorale), Relation(chorale, b)}, 2,
       "1 SupConstRegroupement, 1 SupConstComposante2"},
  };
  for (const Cas& c : cas) {
    // Emptied before each case, otherwise the lines of the case before would be counted too.
    TableIndVider(InfosListes[c.type].Selection);
    for (Cardinal r : c.relations) TableIndAjouter(r, InfosListes[c.type].Selection);
    EXPECT_EQ(TexteNombreRessources(c.type, c.nombre), c.attendu) << int(c.type) << " " << c.nombre;
  }
  // The selections of both lists are emptied again, as the cases filled them with links of this
  // base.
  remplir(TypeListeClasses, {});
  remplir(TypeListeGroupes, {});
}

TEST_F(ActionsBase, ADraggedLineIsShownInTheExtraPanelsUnderTheCursor) {
  const Cardinal dupont = Creer(GenreProfesseur, "Dupont");
  const Cardinal salle = Creer(GenreSalle, "101");
  struct Affiche {
    Integer panneau;
    Byte genre;
    Cardinal numero;
  };
  std::vector<Affiche> affiches;
  // Captured by reference, so the test can open and close panels by changing this number without
  // filling the hook again.
  Integer panneaux = 0;
  TPoint curseur{500, 120};
  PanneauxGrilleZoom.Nombre = [&panneaux] { return panneaux; };
  // Panel 1 covers everything; 2 and 3 overlap at x 400-499; 4 lies apart.
  PanneauxGrilleZoom.RectangleEcran = [](Integer p) {
    // Right edges are outside the rectangle: a cursor at x = 500 misses panel 2 (0 to 499) and
    // hits panel 3 (400 to 899). Panel 1 covers every position used here, so it would show up in
    // the results if the main panel were not skipped.
    switch (p) {
      case 1: return TRect{0, 0, 2000, 2000};
      case 2: return TRect{0, 0, 500, 400};
      case 3: return TRect{400, 0, 900, 400};
      default: return TRect{1000, 0, 1400, 400};
    }
  };
  PanneauxGrilleZoom.Afficher = [&affiches](Integer p, Byte g, Cardinal n) { affiches.push_back({p, g, n}); };
  PositionCurseurEcranHook = [&curseur] { return curseur; };
  TypeListeCourante = TypeListeSalles;
  TableIndAjouter(Relation(salle, salle), InfosListes[TypeListeSalles].Selection);
  // Showing the dragged resource means looking it up; the current record noted here must be the
  // same afterwards.
  const Cardinal courante = XiNumeroCourant(Ressources());

  EXPECT_FALSE(DeposerSurPanneauGrille());  // the frame is not open
  panneaux = 1;
  EXPECT_FALSE(DeposerSurPanneauGrille());  // only the main panel
  panneaux = 4;
  // Panel 1 is under the cursor too but is left out, so a single panel receives the room.
  EXPECT_TRUE(DeposerSurPanneauGrille());
  ASSERT_EQ(affiches.size(), 1u);
  EXPECT_EQ(affiches[0].panneau, 3);
  EXPECT_EQ(affiches[0].genre, GenreSalle);
  EXPECT_EQ(affiches[0].numero, salle);
  EXPECT_EQ(XiNumeroCourant(Ressources()), courante);

  affiches.clear();
  // x = 450 lies in both rectangles, so the drop shows the resource in each of them, in panel
  // order.
  curseur = {450, 10};  // over panels 2 and 3
  TypeListeCourante = TypeListeProfesseurs;
  TableIndAjouter(Relation(dupont, dupont), InfosListes[TypeListeProfesseurs].Selection);
  EXPECT_TRUE(CurseurSurPanneauGrille());
  EXPECT_TRUE(DeposerSurPanneauGrille());
  ASSERT_EQ(affiches.size(), 2u);
  EXPECT_EQ(affiches[0].panneau, 2);
  EXPECT_EQ(affiches[1].panneau, 3);
  EXPECT_EQ(affiches[1].genre, GenreProfesseur);
  EXPECT_EQ(affiches[1].numero, dupont);

  // The students list hands the student's own number.
  affiches.clear();
  TypeListeCourante = TypeListeEtudiants;
  TableIndAjouter(77, InfosListes[TypeListeEtudiants].Selection);
  EXPECT_TRUE(DeposerSurPanneauGrille());
  ASSERT_EQ(affiches.size(), 2u);
  EXPECT_EQ(affiches[0].genre, GenreEleve);
  EXPECT_EQ(affiches[0].numero, 77u);

  // Panel 3 ends at 900 and panel 4 starts at 1000, so just the main panel lies under x = 950, and
  // that does not count.
  curseur = {950, 10};  // between the panels
  EXPECT_FALSE(CurseurSurPanneauGrille());
  EXPECT_FALSE(DeposerSurPanneauGrille());

  // Installed, the panels are those of the zoomed grid frame: none while it
  // does not exist.
  hooks_.Keep(ServicesListesGrille);
  // This replaces the fake panel functions set above, so it has to stay the last part of the test.
  InstallerActionsListes();
  EXPECT_EQ(PanneauxGrilleZoom.Nombre(), 0);
  EXPECT_FALSE(DeposerSurPanneauGrille());
}

TEST_F(ActionsBase, TheFirstSelectedResourceIsTheHighestInTheList) {
  // Bernard is created before Arnaud, so the order of creation is the opposite of the order by
  // name.
  const Cardinal b = Creer(GenreProfesseur, "Bernard"), a = Creer(GenreProfesseur, "Arnaud");
  TypeListeCourante = TypeListeProfesseurs;
  // Nothing is selected yet: the call reports failure.
  EXPECT_FALSE(AllerPremiereRessourceSelectionnee());
  TableIndAjouter(Relation(b, b), InfosListes[TypeListeProfesseurs].Selection);
  ASSERT_TRUE(AllerPremiereRessourceSelectionnee());
  EXPECT_EQ(XiNumeroCourant(Ressources()), b);
  // Arnaud is added last and still comes first, so neither the order of selection nor the record
  // number decides.
  TableIndAjouter(Relation(a, a), InfosListes[TypeListeProfesseurs].Selection);
  ASSERT_TRUE(AllerPremiereRessourceSelectionnee());
  EXPECT_EQ(XiNumeroCourant(Ressources()), a);  // by name, the keys being equal
}

TEST_F(ActionsBase, ProtectedCoursesMessage) {
  // No protected course means no message at all. One course takes a fixed singular text; four take
  // the plural text, with the number in it. The caller's line is added after a line break in both.
  AfficherMessageCoursProteges(0, "ligne");
  EXPECT_TRUE(hotes.messages.empty());
  AfficherMessageCoursProteges(1, "ligne");
  AfficherMessageCoursProteges(4, "ligne");
  ASSERT_EQ(hotes.messages.size(), 2u);
  EXPECT_EQ(hotes.messages[0].texte, "SupAffCoursProtegeAucuneModifAffectee\r\nligne");
  EXPECT_EQ(hotes.messages[1].texte,
            "SupConstAttention_:3 SupConstVous_navez_pas_de_droit_daccés_sur8 4 "
            "SupAffCoursDesCoursProtegesAucuneModifAffectees\r\nligne");
}

TEST_F(ActionsBase, GroupComponentsAddedAndRemovedWithTheirRefusals) {
  const Cardinal chorale = Creer(GenreGroupe, "Chorale");
  const Cardinal a = Creer(GenreClasse, "3A"), prof = Creer(GenreProfesseur, "Dupont");
  EXPECT_TRUE(AjouterComposanteGroupe(a, chorale));
  // A link number other than 0 shows the class really joined the group.
  EXPECT_NE(Relation(chorale, a), 0u);
  EXPECT_TRUE(hotes.messages.empty());  // no protected course
  // Already a member: refused with its message.
  EXPECT_FALSE(AjouterComposanteGroupe(a, chorale));
  // The refusal adds one message and leaves the existing link alone.
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "SupAffGroupeAjoutImpossibleComposanteLiee");
  EXPECT_EQ(hotes.messages[0].titre, "SupAffGroupeAjoutImpossible");
  // Not a component: refused silently.
  EXPECT_FALSE(AjouterComposanteGroupe(prof, chorale));
  EXPECT_EQ(hotes.messages.size(), 1u);
  // The only component of a group with courses stays.
  ServicesCompositionGroupes.ParcourirCoursDeRessource = [chorale](Cardinal r,
                                                                   const std::function<bool(Cardinal)>& routine) {
    // The group is given one course, and its result is passed on as the walk's own; other
    // resources have none.
    return r == chorale && routine(1);
  };
  // Removing 3A would leave a group that has courses without any component, so the call fails and
  // explains why.
  EXPECT_FALSE(RetirerComposanteGroupe(a, chorale));
  ASSERT_EQ(hotes.messages.size(), 2u);
  EXPECT_EQ(hotes.messages[1].texte, "SupAffGroupeSuppressionComposanteImpossible");
  // With no function to walk the courses, the group counts as having none and the same removal
  // goes through.
  ServicesCompositionGroupes.ParcourirCoursDeRessource = nullptr;
  EXPECT_TRUE(RetirerComposanteGroupe(a, chorale));
  EXPECT_EQ(Relation(chorale, a), 0u);
  // An empty selection asks nothing; a "no" keeps the components.
  TypeTableIndices vide{};
  // False means nothing was removed, the same result as when the user says no.
  EXPECT_FALSE(ConfirmerRetraitComposantes(vide));
  ASSERT_TRUE(AjouterComposanteGroupe(a, chorale));
  TypeTableIndices lien = Selection({Relation(chorale, a)});
  // Without this scripted answer the fake would say yes and the link would be removed.
  hotes.reponsesMessages = {RM_Non};
  EXPECT_FALSE(ConfirmerRetraitComposantes(lien));
  EXPECT_NE(Relation(chorale, a), 0u);
  TableIndLiberer(lien);
}

TEST_F(ActionsBase, FamilyNamesByRank) {
  EXPECT_EQ(NomFamilleDeRang(1, 1), "SupConstFamille1");  // no table
  CreerTableFamilles();
  // Ranks start at 1 and follow the names within one kind of resource. Ancienneté is created
  // second but has rank 1, and Statut has rank 2. Bâtiment, a room family, does not shift them.
  ASSERT_TRUE(CreerFamille(GF_Professeur, "Statut"));
  ASSERT_TRUE(CreerFamille(GF_Professeur, "Ancienneté"));
  ASSERT_TRUE(CreerFamille(GF_Salle, "Bâtiment"));
  // Makes the room family current, so the checks after the lookups can tell whether its place was
  // kept.
  ASSERT_TRUE(AllerFamille("Bâtiment", GF_Salle));
  const Cardinal courante = XiNumeroCourant(Familles());
  EXPECT_EQ(NomFamilleDeRang(1, GF_Professeur), "Ancienneté");
  EXPECT_EQ(NomFamilleDeRang(2, GF_Professeur), "Statut");
  // A rank past the last family, or a kind without families, gives the default text rather than an
  // empty one.
  EXPECT_EQ(NomFamilleDeRang(3, GF_Professeur), "SupConstFamille1");
  EXPECT_EQ(NomFamilleDeRang(1, GF_Classe), "SupConstFamille1");
  EXPECT_EQ(XiNumeroCourant(Familles()), courante);
  // This reads the current record, so it depends on the lookups by rank having put it back.
  EXPECT_EQ(NomFamilleCourante(), "Bâtiment");
  LibererTableFamilles();
}

TEST_F(ActionsBase, TheSubjectsOfAResourceInLabelOrder) {
  hooks_.Keep(ServicesMatieres);
  // The shared set-up does not make these two tables; the test creates them and frees them itself,
  // the relations first.
  CreerTableMatieres();
  CreerTableRelationsRessourceMatiere();
  auto matiere = [](const char* code, const char* nom) {
    EXPECT_TRUE(CreerMatiere(code, nom, true)) << nom;
    return XiNumeroCourant(TableMatieres());
  };
  const Cardinal maths = matiere("MA", "Maths"), anglais = matiere("AN", "Anglais");
  // Linked to nobody, so it must not appear in any of the texts below.
  matiere("FR", "Français");
  const Cardinal dupont = Creer(GenreProfesseur, "Dupont"), martin = Creer(GenreProfesseur, "Martin");
  // Maths is linked before Anglais, while the expected text has them the other way round: the
  // order comes from the labels, not from the links.
  ASSERT_TRUE(CreerRelationRessourceMatiere(dupont, maths, GenreProfesseur));
  ASSERT_TRUE(CreerRelationRessourceMatiere(dupont, anglais, GenreProfesseur));
  // The text is built for the current resource, so that resource has to be read first.
  ASSERT_TRUE(XiLire(Ressources(), dupont));
  // The names are taken from NomMatiere, so the check covers order and separator and does not
  // depend on how a label is written.
  EXPECT_EQ(TexteMatieresRessource(), NomMatiere(anglais) + ", " + NomMatiere(maths));
  EXPECT_EQ(XiNumeroCourant(Ressources()), dupont);
  ASSERT_TRUE(XiLire(Ressources(), martin));
  // A resource without subjects gives an empty text, with no stray separator.
  EXPECT_EQ(TexteMatieresRessource(), "");
  LibererTableRelationsRessourceMatiere();
  LibererTableMatieres();
}

}  // namespace
